/*
 * Follows a copy into the two places it touches, the rows of the in-memory store and the files of
 * a blob directory in a temporary folder. Most calls build a new writer over the same store and
 * directory, so a later copy meets what an earlier one left there. The tests take the id from the
 * result, look up its row and compare the clip with the files on disk. Failures are switched on
 * either in the atomic file write or in the store; the first switch lives outside the fixture,
 * which therefore resets it after each test.
 */
#include "HistoryWriterTestStore.h"
#include "platform/AtomicFile.h"
#include "storage/ContentHash.h"
#include "storage/HistoryWriter.h"
#include "storage/Sealing.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;
using tovanel::testing::HistoryWriterTestStore;

namespace {

const QByteArray kKey = QByteArray(32, '\x55');
const Timestamp kCopiedAt = Timestamp::fromReferenceSeconds(750000000.0);

// Encodes the same 64 × 48 single-colour picture in the named format, so "png" and "bmp" differ in
// bytes but not in pixels.
QByteArray flatImage(const char* format)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

ClassifiedContent imageContent(const QByteArray& data, const char* format)
{
    ClassifiedContent content;
    content.kind = ClipboardContentType::Image;
    content.imageData = data;
    content.imageFormat = QString::fromLatin1(format);
    return content;
}

ClassifiedContent textContent(const QString& text)
{
    ClassifiedContent content;
    content.kind = ClipboardContentType::Text;
    content.text = text;
    return content;
}

class HistoryWriterTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves a test early, so a failure switched on there cannot leak
    // into the next test.
    void TearDown() override { setAtomicWriteFailureForTesting(AtomicWriteStep::None); }

    QString blobs() const { return m_dir.filePath(QStringLiteral("blobs")); }
    HistoryWriter writer(std::optional<QByteArray> key = std::nullopt) const
    {
        return HistoryWriter(m_store, BlobStore(blobs(), std::move(key)));
    }
    // Also empty when the directory does not exist, so a test for no blobs holds whether or not
    // the writer created it.
    QStringList blobFiles() const { return QDir(blobs()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
    // Shared with the writers, so the rows are still here to read after a temporary writer is
    // gone.
    std::shared_ptr<HistoryWriterTestStore> m_store = std::make_shared<HistoryWriterTestStore>();
};

} // namespace

TEST_F(HistoryWriterTest, TheSamePictureMeetsOneRowAndOneBlob)
{
    const auto first = writer().recordCopyBlocking(imageContent(flatImage("png"), "png"), QStringLiteral("Preview"),
        QStringLiteral("org.example.preview"), kCopiedAt, QByteArray("rich"));
    ASSERT_TRUE(first);
    // Points into the store's map, so the row is looked up again after the second copy instead of
    // being kept.
    const auto* row = m_store->rowWithID(first.value());
    ASSERT_TRUE(row);
    const ProcessedClip& clip = *row->processed;
    EXPECT_EQ(clip.blobPath, HistoryWriter::imageBlobName(clip.contentHash));
    EXPECT_EQ(clip.richBlobPath, std::nullopt); // an image with data never keeps the rich payload
    // The format went in as "png": the clip holds it in upper case.
    EXPECT_EQ(clip.imageFormat, QStringLiteral("PNG"));
    EXPECT_TRUE(clip.thumbnailData);
    EXPECT_EQ(clip.pixelWidth, 64);
    EXPECT_EQ(blobFiles(), QStringList {*clip.blobPath});

    // The existing file is trusted and not written again.
    const QString path = blobs() + "/" + *clip.blobPath;
    {
        // Overwrites the blob with other bytes, so that any later write by the writer would show.
        // The inner scope closes the file, which puts the marker on disk before the second copy.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("marker");
    }
    // The same picture as a BMP has the same PNG rendering: same hash, same row.
    const auto second = writer().recordCopyBlocking(
        imageContent(flatImage("bmp"), "bmp"), std::nullopt, std::nullopt, kCopiedAt.addingSeconds(5), std::nullopt);
    ASSERT_TRUE(second);
    EXPECT_EQ(second.value(), first.value());
    EXPECT_EQ(m_store->rowsByHash.size(), 1);
    EXPECT_EQ(m_store->rowWithID(first.value())->copyCount, 2);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("marker"));
}

TEST_F(HistoryWriterTest, RichPayloadIsStoredSealedUnderHashNames)
{
    const QByteArray payload("{\\rtf1 formatted}");
    const auto id = writer(kKey).recordCopyBlocking(
        textContent(QStringLiteral("formatted")), std::nullopt, std::nullopt, kCopiedAt, payload);
    ASSERT_TRUE(id);
    const ProcessedClip& clip = *m_store->rowWithID(id.value())->processed;
    EXPECT_EQ(clip.contentHash, textContentHash(QStringLiteral("formatted"), ClipboardContentType::Text));
    // The name joins the hash of the text and the hash of the payload, so the same text with other
    // formatting gets another file.
    EXPECT_EQ(clip.richBlobPath, clip.contentHash + "-" + sha256Hex(payload) + ".pbrich");
    EXPECT_EQ(clip.blobPath, std::nullopt);

    // Read past BlobStore to see the bytes as they lie on disk. A separate BlobStore with the same
    // key then has to give the payload back.
    QFile file(blobs() + "/" + *clip.richBlobPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray onDisk = file.readAll();
    EXPECT_TRUE(isSealedData(onDisk));
    EXPECT_EQ(BlobStore(blobs(), kKey).read(*clip.richBlobPath), payload);
}

TEST_F(HistoryWriterTest, PreviewOnlyImagesWriteNoBlob)
{
    // With a limit of 10 bytes neither the copied PNG nor a re-encoded one fits, so the row keeps
    // only the thumbnail.
    const HistoryWriter tight(m_store, BlobStore(blobs()), 10);
    const auto id = tight.recordCopyBlocking(
        imageContent(flatImage("png"), "png"), std::nullopt, std::nullopt, kCopiedAt, std::nullopt);
    ASSERT_TRUE(id);
    const ProcessedClip& clip = *m_store->rowWithID(id.value())->processed;
    EXPECT_TRUE(clip.isPreviewOnly);
    EXPECT_EQ(clip.blobPath, std::nullopt);
    EXPECT_TRUE(clip.thumbnailData);
    EXPECT_TRUE(blobFiles().isEmpty());
}

TEST_F(HistoryWriterTest, AFailedBlobWriteReachesNoRowAndADatabaseFailureIsReported)
{
    // The image blob is written before the row is recorded, so this failure has to stop the copy
    // while the store is still empty. No partial file may stay behind either.
    setAtomicWriteFailureForTesting(AtomicWriteStep::Sync);
    const auto blobFailure = writer().recordCopyBlocking(
        imageContent(flatImage("png"), "png"), std::nullopt, std::nullopt, kCopiedAt, std::nullopt);
    ASSERT_FALSE(blobFailure);
    EXPECT_EQ(blobFailure.error().source, HistoryWriteError::Source::BlobStore);
    EXPECT_TRUE(m_store->rowsByHash.isEmpty());
    EXPECT_TRUE(blobFiles().isEmpty());
    // The second half needs its blob write to succeed, or it would never reach the store's own
    // failure.
    setAtomicWriteFailureForTesting(AtomicWriteStep::None);

    // The rich payload is already on disk when the store refuses the row, which is why one file
    // remains.
    m_store->failRecord = true;
    const auto databaseFailure = writer().recordCopyBlocking(
        textContent(QStringLiteral("x")), std::nullopt, std::nullopt, kCopiedAt, QByteArray("rich"));
    ASSERT_FALSE(databaseFailure);
    EXPECT_EQ(databaseFailure.error().source, HistoryWriteError::Source::Database);
    ASSERT_TRUE(databaseFailure.error().storageError);
    EXPECT_EQ(databaseFailure.error().storageError->code, StorageError::Code::Database);
    EXPECT_EQ(blobFiles().size(), 1); // left for the orphan sweep
}

TEST_F(HistoryWriterTest, RecordsOffTheCallingThread)
{
    // The temporary writer is destroyed at the end of this statement, possibly before the work is
    // done, so the work must not depend on that object.
    auto future = writer().recordCopy(
        textContent(QStringLiteral("async")), QStringLiteral("Notes"), std::nullopt, kCopiedAt, std::nullopt);
    // Waits for the copy to finish; only then is the store read without its lock.
    const auto result = future.result();
    ASSERT_TRUE(result);
    const ProcessedClip& clip = *m_store->rowWithID(result.value())->processed;
    EXPECT_EQ(clip.contentText, QStringLiteral("async"));
    EXPECT_EQ(clip.sourceApp, QStringLiteral("Notes"));
    EXPECT_EQ(clip.firstCopiedAt, kCopiedAt);
}
