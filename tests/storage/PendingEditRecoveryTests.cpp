/*
 * Checks how text edits that were never saved outlive a run in a journal file, sealed when a key
 * is given. journalEdits merges the pending edits with those carried from an earlier run,
 * encodeEdits and decodeEdits turn them into JSON and back, and writeJournal, saveJournal and
 * readJournal move them to and from disk. replayJournal then hands them to a callback that returns
 * the edits it could not write, and those are journalled again. The merge and coding tests touch
 * no file; the others share one journal path in a temporary folder and must write the journal
 * before they read it.
 */
#include "storage/PendingEditRecovery.h"
#include "storage/Sealing.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;
using namespace tovanel::PendingEditRecovery;

namespace {

const QByteArray kKey = QByteArray(32, '\x33');
const QByteArray kOtherKey = QByteArray(32, '\x44');

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The history store's items as the journal sees them: current field values by item.
struct Items {
    QHash<QUuid, QHash<Field, QString>> values;

    CurrentValue lookup() const
    {
        // The function keeps a pointer to this object, so the Items must outlive it.
        return [this](const QUuid& clip, Field field) -> std::optional<Edit> {
            const auto item = values.constFind(clip);
            if (item == values.constEnd()) {
                return std::nullopt;
            }
            // A field the item does not hold becomes empty text, not nullopt, which is kept for a
            // deleted item. So c with Ocr gives an edit with no text, and gone gives nothing.
            return Edit {clip, field, item->value(field)};
        };
    }
};

class PendingEditRecoveryTest : public ::testing::Test {
protected:
    QString path() const { return journalPath(m_dir.path()); }
    QTemporaryDir m_dir;
};

} // namespace

TEST(PendingEditRecoveryMerge, PendingWinsAndCarriedEditsAreRefreshed)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QUuid c = QUuid::createUuid();
    const QUuid gone = QUuid::createUuid();
    Items items;
    items.values[a] = {{Field::Content, QStringLiteral("stored content")}};
    items.values[b] = {{Field::Note, QStringLiteral("note changed during the run")}};
    items.values[c] = {{Field::Content, QStringLiteral("whatever")}}; // no recognised text: empty

    const QList<Edit> pending {{a, Field::Content, QStringLiteral("typed")}};
    // Deletion outranks the blank rule: c's blank content stays although the item holds other
    // text, while gone's blank content is dropped with its item.
    const QList<Edit> carried {
        {a, Field::Content, QStringLiteral("carried content")}, // loses to the pending edit
        {b, Field::Note, QStringLiteral("old carried note")}, // refreshed from the item
        {c, Field::Content, QStringLiteral("   \n ")}, // blank content: kept as it is
        {c, Field::Ocr, QStringLiteral("old ocr")}, // refreshed: absent gives empty text
        {gone, Field::Note, QStringLiteral("n")}, // item deleted: dropped
        {gone, Field::Content, QStringLiteral("  ")},
    };
    // Pending edits come first, then the carried ones in their old order: one pending and six
    // carried make four, as one loses to the pending edit and two belong to the deleted item.
    const QList<Edit> expected {
        {a, Field::Content, QStringLiteral("typed")},
        {b, Field::Note, QStringLiteral("note changed during the run")},
        {c, Field::Content, QStringLiteral("   \n ")},
        {c, Field::Ocr, QString()},
    };
    EXPECT_EQ(journalEdits(pending, carried, items.lookup()), expected);
}

TEST(PendingEditRecoveryCoding, RoundTripsAndRefusesUnknownFields)
{
    // Lower case here, upper case in the JSON below: ids are written in upper case and read in
    // either.
    const QUuid id = QUuid::fromString(QStringLiteral("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"));
    const QList<Edit> edits {{id, Field::Note, QStringLiteral("a \"quoted\"/text\n")}, {id, Field::Ocr, QString()}};
    const auto json = encodeEdits(edits);
    ASSERT_TRUE(json);
    EXPECT_TRUE(json->contains("\"clip\":\"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE\""));
    EXPECT_EQ(decodeEdits(*json), edits);

    EXPECT_EQ(decodeEdits(R"([{"text":"t","field":"content","clip":"aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"}])"),
        (QList<Edit> {{id, Field::Content, QStringLiteral("t")}}));
    EXPECT_EQ(
        decodeEdits(R"([{"clip":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE","field":"title","text":"t"}])"), std::nullopt);
    EXPECT_EQ(decodeEdits(R"([{"clip":"not-a-uuid","field":"note","text":"t"}])"), std::nullopt);
    EXPECT_EQ(decodeEdits(R"([{"clip":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE","field":"note"}])"), std::nullopt);
    EXPECT_EQ(decodeEdits(R"({"clip":"x"})"), std::nullopt);
    // An empty array is a valid journal without edits, so it gives an empty list and not the
    // nullopt of refused input.
    EXPECT_EQ(decodeEdits("[]"), QList<Edit>());
}

TEST_F(PendingEditRecoveryTest, WritesSealedWithAKeyAndNeverPlainWhileEncryptionIsOn)
{
    const QList<Edit> edits {{QUuid::createUuid(), Field::Note, QStringLiteral("private note")}};

    // With encryption on and no key the write is refused, rather than falling back to plain JSON.
    EXPECT_FALSE(writeJournal(path(), edits, std::nullopt, true));
    EXPECT_FALSE(QFile::exists(path()));

    EXPECT_TRUE(writeJournal(path(), edits, kKey, true));
    const QByteArray sealed = fileBytes(path());
    EXPECT_TRUE(isSealedData(sealed));
    EXPECT_FALSE(sealed.contains("private note"));
    EXPECT_EQ(readJournal(path(), kKey), edits);
    // Without its key a sealed journal reads as an empty list, just as one without edits would.
    EXPECT_EQ(readJournal(path(), std::nullopt), QList<Edit>());

    EXPECT_TRUE(writeJournal(path(), edits, std::nullopt, false));
    EXPECT_TRUE(fileBytes(path()).startsWith("[{"));
    EXPECT_EQ(readJournal(path(), kKey), edits); // plain data reads with or without a key
}

TEST_F(PendingEditRecoveryTest, KeepsOnlyASealedJournalThatDoesNotOpen)
{
    const QList<Edit> edits {{QUuid::createUuid(), Field::Content, QStringLiteral("x")}};

    ASSERT_TRUE(writeJournal(path(), edits, kOtherKey, true));
    // An empty list asks for the journal's removal, which happens only if the file is plain or
    // opens with the given key.
    saveJournal(path(), {}, kKey, true); // another key: kept for a start with the right one
    EXPECT_TRUE(QFile::exists(path()));
    saveJournal(path(), {}, std::nullopt, true);
    EXPECT_TRUE(QFile::exists(path()));
    saveJournal(path(), {}, kOtherKey, true);
    EXPECT_FALSE(QFile::exists(path()));

    ASSERT_TRUE(writeJournal(path(), edits, std::nullopt, false));
    saveJournal(path(), {}, kKey, true); // plain: removed
    EXPECT_FALSE(QFile::exists(path()));

    saveJournal(path(), {}, kKey, true); // nothing there: nothing happens
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(PendingEditRecoveryTest, ReplayAppliesThenRemovesOrRewritesTheJournal)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QList<Edit> edits {{a, Field::Note, QStringLiteral("unsaved note")}, {b, Field::Ocr, QStringLiteral("o")}};
    ASSERT_TRUE(writeJournal(path(), edits, kKey, true));

    QList<Edit> applied;
    int flushes = 0;
    // An empty result means that each edit was written, so the journal goes; whatever is returned
    // instead stays unsaved.
    auto allWritten = [&](const QList<Edit>& list) {
        applied = list;
        return QList<Edit>();
    };
    EXPECT_EQ(replayJournal(path(), kKey, true, allWritten, [&] { ++flushes; }), QList<Edit>());
    EXPECT_EQ(applied, edits);
    EXPECT_EQ(flushes, 1);
    EXPECT_FALSE(QFile::exists(path()));

    // An edit whose write failed is carried and journalled again, sealed.
    ASSERT_TRUE(writeJournal(path(), edits, kKey, true));
    // Only the second edit comes back as failed, so the new journal holds b's Ocr text and no
    // longer a's note.
    auto secondFails = [&](const QList<Edit>& list) { return QList<Edit> {list.at(1)}; };
    EXPECT_EQ(replayJournal(path(), kKey, true, secondFails, [] {}), QList<Edit> {edits.at(1)});
    EXPECT_EQ(readJournal(path(), kKey), QList<Edit> {edits.at(1)});
    EXPECT_TRUE(isSealedData(fileBytes(path())));
}

TEST_F(PendingEditRecoveryTest, UnreadableJournalIsLeftUntouched)
{
    // Valid JSON, but decodeEdits refuses the field title, so the replay must give up before it
    // calls apply or changes the file.
    const QByteArray titleEdit = R"([{"clip":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE","field":"title","text":"t"}])";
    putFile(path(), titleEdit);
    bool applied = false;
    auto apply = [&](const QList<Edit>&) {
        applied = true;
        return QList<Edit>();
    };
    EXPECT_EQ(replayJournal(path(), kKey, true, apply, [] {}), QList<Edit>());
    EXPECT_FALSE(applied);
    EXPECT_EQ(fileBytes(path()), titleEdit);

    // A sealed journal of another run's key survives the start as well.
    ASSERT_TRUE(writeJournal(path(), {{QUuid::createUuid(), Field::Note, QStringLiteral("n")}}, kOtherKey, true));
    const QByteArray sealed = fileBytes(path());
    EXPECT_EQ(replayJournal(path(), kKey, true, apply, [] {}), QList<Edit>());
    EXPECT_FALSE(applied);
    EXPECT_EQ(fileBytes(path()), sealed);
}
