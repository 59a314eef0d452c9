/*
 * Checks the archive's inner container and its manifest. A container is a 32-bit entry count
 * followed by entries, each a 32-bit name length, the name, a 64-bit data length and the data,
 * with manifest.json first. The writing side appends entries to a body file and then puts count
 * and manifest in front; ContainerReader walks the result forward, one nextEntry at a time, with
 * the data taken in between. Handmade bytes from le32, le64 and rawEntry probe the reader's
 * limits, and the last test covers the manifest's JSON.
 */
#include "ArchiveTestSupport.h"
#include "storage/ContentHash.h"
#include "storage/archive/ArchiveContainer.h"
#include "storage/archive/ArchiveManifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace archive;
using testing::le32;
using testing::le64;
using testing::rawEntry;
using testing::readBytes;
using testing::writeBytes;

class ArchiveContainerTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.path() + QLatin1Char('/') + QLatin1String(name); }

    // Every call writes the same c.bin, so finish with one reader before making the next. Returns
    // null, with the failure recorded, if the container does not open.
    std::unique_ptr<ContainerReader> reader(const QByteArray& bytes)
    {
        EXPECT_TRUE(writeBytes(path("c.bin"), bytes));
        auto opened = ContainerReader::open(path("c.bin"));
        EXPECT_TRUE(opened.ok()) << (opened ? QString() : opened.error().text).toStdString();
        return opened ? std::move(opened).value() : nullptr;
    }
    // For bytes that must be refused on opening. If they open after all, the failure is recorded
    // and a default error returned, so the caller's comparison still runs.
    StorageError openError(const QByteArray& bytes)
    {
        EXPECT_TRUE(writeBytes(path("c.bin"), bytes));
        auto opened = ContainerReader::open(path("c.bin"));
        EXPECT_FALSE(opened.ok());
        return opened ? StorageError() : opened.error();
    }
    // For places where an entry must follow. At the end or on an error it records a failure and
    // returns an empty entry, so the test goes on without touching a missing value.
    static ContainerReader::Entry next(ContainerReader& r)
    {
        auto entry = r.nextEntry();
        EXPECT_TRUE(entry.ok() && entry.value().has_value());
        return entry.ok() ? entry.value().value_or(ContainerReader::Entry {}) : ContainerReader::Entry {};
    }
    static StorageError verification(const char* text) { return StorageError::verificationFailed(QLatin1String(text)); }

    QTemporaryDir m_dir;
};

TEST_F(ArchiveContainerTest, WritesTheLayoutAndReadsItBack)
{
    // Five bytes over 3 MiB, so a copy made in blocks of a power of two ends with a short one.
    ASSERT_TRUE(writeBytes(path("source"), QByteArray(3 * 1048576 + 5, 's')));
    ASSERT_TRUE(writeBytes(path("empty"), {}));
    QFile body(path("body.bin"));
    ASSERT_TRUE(body.open(QIODevice::WriteOnly));
    // Each call appends one entry to the open body and returns the SHA-256 of its data in hex, as
    // the manifest's checksums need it.
    auto fileSum = appendFileEntry(QStringLiteral("snapshot.sqlite"), path("source"), body);
    auto emptySum = appendFileEntry(QStringLiteral("blobs/empty"), path("empty"), body);
    auto dataSum = appendDataEntry(QStringLiteral("blobs/é"), QByteArray("data"), body);
    // Closing flushes what is still buffered; writeContainer reads the body by its path and would
    // otherwise miss the end.
    body.close();
    ASSERT_TRUE(fileSum.ok() && emptySum.ok() && dataSum.ok());
    EXPECT_EQ(fileSum.value(), sha256HexString(QByteArray(3 * 1048576 + 5, 's')));
    EXPECT_EQ(emptySum.value(), QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(dataSum.value(), sha256HexString(QByteArray("data")));

    // The 3 counts the body's entries only. The manifest is added to it, so the file begins with
    // 4.
    ASSERT_TRUE(writeContainer(path("container.bin"), QByteArray("{}"), path("body.bin"), 3).ok());
    const QByteArray bytes = readBytes(path("container.bin"));
    EXPECT_EQ(bytes.left(4), le32(4));
    // After the 4-byte count: 4 bytes of name length, 13 for "manifest.json", 8 of data length and
    // 2 for "{}".
    EXPECT_EQ(bytes.mid(4, 4 + 13 + 8 + 2), rawEntry("manifest.json", "{}"));
    EXPECT_TRUE(bytes.endsWith(rawEntry("blobs/\xc3\xa9", "data")));

    auto r = reader(bytes);
    ASSERT_TRUE(r);
    auto manifest = r->nextEntry();
    ASSERT_TRUE(manifest.ok() && manifest.value());
    EXPECT_EQ(manifest.value()->name, QStringLiteral("manifest.json"));
    EXPECT_EQ(r->readData(manifest.value()->length).value(), QByteArray("{}"));
    const auto snapshot = next(*r);
    EXPECT_EQ(snapshot.length, 3 * 1048576 + 5);
    // The copy returns the digest of what it copied, the same one the writer returned, so an
    // import can verify an entry while extracting it.
    EXPECT_EQ(r->copyEntry(snapshot.length, path("copy")).value(), fileSum.value());
    EXPECT_EQ(readBytes(path("copy")).size(), 3 * 1048576 + 5);
    const auto empty = next(*r);
    EXPECT_EQ(empty.length, 0);
    EXPECT_EQ(r->readData(0).value(), QByteArray());
    const auto data = next(*r);
    EXPECT_EQ(data.name, QStringLiteral("blobs/é"));
    EXPECT_TRUE(r->skip(data.length).ok());
    // The end of the container is a successful result without an entry, not an error.
    EXPECT_FALSE(r->nextEntry().value().has_value());

    // An empty body gives a container of the manifest alone.
    ASSERT_TRUE(writeBytes(path("nobody"), {}));
    ASSERT_TRUE(writeContainer(path("c2"), QByteArray("{}"), path("nobody"), 0).ok());
    EXPECT_EQ(readBytes(path("c2")), le32(1) + rawEntry("manifest.json", "{}"));
    // The message names the entry, not the path of the source file.
    EXPECT_EQ(
        appendFileEntry(QStringLiteral("x"), path("missing"), body).error(), verification("unreadable export part: x"));

    // A file's digest without the copy, as the export takes its snapshot's.
    const auto digest = fileDigest(QStringLiteral("snapshot.sqlite"), path("source"));
    ASSERT_TRUE(digest.ok());
    EXPECT_EQ(digest.value().hex, fileSum.value());
    EXPECT_EQ(digest.value().length, 3 * 1048576 + 5);
    EXPECT_EQ(fileDigest(QStringLiteral("x"), path("missing")).error(), verification("unreadable export part: x"));
}

TEST_F(ArchiveContainerTest, ReaderLimits)
{
    for (const QByteArray& tiny : {QByteArray(), QByteArray(1, '\0'), QByteArray(3, '\0')}) {
        EXPECT_EQ(openError(tiny), verification("truncated archive"));
    }
    // The count is checked on opening, and 9999999 is the highest taken. That the entries
    // themselves are missing shows only when nextEntry looks for the first.
    EXPECT_EQ(openError(le32(10000000)), verification("bad entry count"));
    auto accepted = reader(le32(9999999));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->nextEntry().error(), verification("truncated archive"));
    EXPECT_FALSE(reader(le32(0))->nextEntry().value().has_value());

    const QByteArray longName(65535, 'n');
    // 65535 bytes is the longest name accepted; the next check goes one over and is refused.
    auto named = reader(le32(1) + rawEntry(longName, "v"));
    EXPECT_EQ(next(*named).name.size(), 65535);
    EXPECT_EQ(reader(le32(1) + le32(65536) + QByteArray(65536, 'n') + le64(0))->nextEntry().error(),
        verification("bad entry name"));
    EXPECT_EQ(next(*reader(le32(1) + rawEntry("", ""))).name, QString());
    // This is 2^63, one more than a signed 64-bit length can hold.
    EXPECT_EQ(reader(le32(1) + le32(1) + "a" + le64(0x8000000000000000ULL))->nextEntry().error(),
        verification("bad entry length"));
    // The literal is split because a hex escape takes in every hex digit that follows, and "\xffa"
    // would be read as one escape.
    EXPECT_EQ(next(*reader(le32(1)
                       + rawEntry("\xff"
                                  "a",
                           "")))
                  .name,
        QStringLiteral("\ufffda"));

    // Duplicates come back twice; bytes after the last entry are never read.
    auto twice = reader(le32(2) + rawEntry("x", "1") + rawEntry("x", "2") + "garbage");
    for (const char* expected : {"1", "2"}) {
        const auto entry = next(*twice);
        EXPECT_EQ(entry.name, QStringLiteral("x"));
        EXPECT_EQ(twice->readData(entry.length).value(), QByteArray(expected));
    }
    EXPECT_FALSE(twice->nextEntry().value().has_value());
}

TEST_F(ArchiveContainerTest, DeclaredLengthsBeyondTheFileFailBeforeAllocating)
{
    // The largest signed 64-bit length passes nextEntry, but only 4 bytes follow. Adding it to a
    // file position would overflow, and allocating it would fail, so it has to be held against the
    // bytes that remain.
    const QByteArray huge = le32(1) + le32(1) + "a" + le64(0x7fffffffffffffffULL) + "tiny";
    for (int consume = 0; consume < 3; ++consume) {
        // A new reader for each round, as each way of taking the data starts from the same entry.
        auto r = reader(huge);
        const auto entry = next(*r);
        const auto result = consume == 0 ? r->readData(entry.length).error()
            : consume == 1               ? r->copyEntry(entry.length, path("dest")).error()
                                         : r->skip(entry.length).error();
        EXPECT_EQ(result, verification("truncated archive")) << consume;
    }
    EXPECT_EQ(reader(le32(1) + le32(100) + "ab")->nextEntry().error(), verification("truncated archive"));
}

TEST(ArchiveManifestTest, RoundTripAndStrictDecoding)
{
    ArchiveManifest manifest;
    manifest.schemaVersion = QStringLiteral("v5.richBlobPath");
    manifest.appVersion = QStringLiteral("dev");
    // A quarter second is exact in binary, so the time can be compared for equality after the
    // round trip.
    manifest.createdAt = Timestamp::fromReferenceSeconds(787000000.25);
    manifest.clipCount = 3;
    manifest.filterDescription = QStringLiteral("mode=fullContent includePrivate=true");
    manifest.metadataOnly = true;
    manifest.checksums.insert(QStringLiteral("snapshot.sqlite"), QString(64, QLatin1Char('a')));
    const QByteArray json = manifest.toJSON();
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_EQ(ArchiveManifest::fromJSON(json).value(), manifest);

    const QJsonObject object = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(object.size(), 8);
    // Every key is required and typed. Each one is removed in turn, then replaced by an array,
    // which none of the eight accepts.
    for (const QString& key : object.keys()) {
        QJsonObject without = object;
        without.remove(key);
        EXPECT_FALSE(ArchiveManifest::fromJSON(QJsonDocument(without).toJson()).ok()) << key.toStdString();
        QJsonObject wrongType = object;
        wrongType.insert(key, QJsonValue(QJsonArray()));
        EXPECT_FALSE(ArchiveManifest::fromJSON(QJsonDocument(wrongType).toJson()).ok()) << key.toStdString();
    }
    // Unknown keys are ignored, and a createdAt without a fraction is accepted as well.
    QJsonObject extra = object;
    extra.insert(QStringLiteral("future"), 1);
    extra.insert(QStringLiteral("createdAt"), 787000000);
    auto decoded = ArchiveManifest::fromJSON(QJsonDocument(extra).toJson());
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value().createdAt, Timestamp::fromReferenceSeconds(787000000.0));
    EXPECT_EQ(ArchiveManifest::fromJSON("not json").error(),
        StorageError::importFailed(QStringLiteral("manifest could not be decoded")));
}

} // namespace
} // namespace tovanel
