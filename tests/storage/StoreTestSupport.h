/*
 * Gives the history database tests their keys, clips and stores. A test derives from the fixture,
 * opens a store on a file in its own temporary directory, hands it clips made here and waits for
 * the store's futures. Opening again uses the same path, so a test can check what persisted.
 */
#pragma once

// Shared fixtures of the history database tests.

#include "storage/ContentHash.h"
#include "storage/SQLiteHistoryStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel::testing {

inline QByteArray testKey(char fill)
{
    return QByteArray(32, fill);
}

// Blocks the calling thread until the future has finished.
template<typename T> T await(QFuture<T> future)
{
    future.waitForFinished();
    return future.result();
}

// A text clip as the history writer would hand it over.
inline ProcessedClip textClip(const QString& text, double copiedAtUnix, const QUuid& id = QUuid::createUuid())
{
    ProcessedClip clip;
    clip.id = id;
    clip.kind = ClipboardContentType::Text;
    clip.contentText = text;
    clip.preview = text.left(280);
    clip.contentHash = textContentHash(text, clip.kind);
    clip.firstCopiedAt = Timestamp::fromUnixSeconds(copiedAtUnix);
    clip.lastCopiedAt = clip.firstCopiedAt;
    // Counts UTF-8 bytes, not characters: "é" has length 1 but adds 2.
    clip.byteSize = text.toUtf8().size();
    return clip;
}

// A store in a fresh temporary directory.
class StoreFixture : public ::testing::Test {
protected:
    QString databasePath() const { return m_directory.path() + QStringLiteral("/tovanel.sqlite"); }
    QString directory() const { return m_directory.path(); }

    std::shared_ptr<SQLiteHistoryStore> openStore(
        std::optional<QByteArray> atRestKey = std::nullopt, std::optional<QByteArray> fileKey = std::nullopt)
    {
        // A failed open is recorded as a test failure and returns null, so callers must check the
        // pointer before use.
        auto store = SQLiteHistoryStore::create(databasePath(), std::nullopt, std::move(atRestKey), std::move(fileKey));
        EXPECT_TRUE(store.ok()) << (store ? QString() : store.error().description()).toStdString();
        return store ? store.value() : nullptr;
    }

    QTemporaryDir m_directory;
};

} // namespace tovanel::testing
