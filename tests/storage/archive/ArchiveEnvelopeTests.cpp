/*
 * Checks the archive file around the container: a header that names format version and kind of
 * key, then the container cut into chunks, each behind a 32-bit length. With a recovery key or
 * passphrase the chunks form a libsodium secretstream whose first chunk also authenticates the
 * header; without a key they are stored as they are. Most tests seal bytes through the fixture,
 * change or cut the result at known offsets and open it again, expecting the container back or a
 * particular error. The rest cover containers given in parts, a full disk and the probe that reads
 * only the header's start.
 */
#include "ArchiveTestSupport.h"
#include "storage/archive/ArchiveEnvelope.h"
#include "storage/archive/ContainerParts.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

namespace tovanel {
namespace {

using namespace archive;
using testing::le32;
using testing::readBytes;
using testing::writeBytes;

class ArchiveEnvelopeTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.path() + QLatin1Char('/') + QLatin1String(name); }

    // Seals the bytes and returns the archive's bytes.
    QByteArray seal(const QByteArray& container, const ArchiveKey& key)
    {
        EXPECT_TRUE(writeBytes(path("container.bin"), container));
        auto written = writeArchive(path("container.bin"), path("archive"), key);
        EXPECT_TRUE(written.ok()) << (written ? QString() : written.error().description()).toStdString();
        return readBytes(path("archive"));
    }

    // Opens archive bytes; the recovered container, or the error.
    StorageResult<QByteArray> open(const QByteArray& archive, const ArchiveKey& key)
    {
        EXPECT_TRUE(writeBytes(path("in"), archive));
        // The output of an earlier call would otherwise be taken for this one's, and the check for
        // a failed read would find it.
        QFile::remove(path("out"));
        auto read = readArchive(path("in"), path("out"), key);
        if (!read) {
            EXPECT_FALSE(QFile::exists(path("out"))) << "a failed read leaves no container";
            return read.error();
        }
        return readBytes(path("out"));
    }

    // The tag of the chunk at `offset` of a raw-key archive.
    static int tagOfChunk(const QByteArray& archive, qsizetype offset, const QByteArray& key, qsizetype headerLength)
    {
        crypto_secretstream_xchacha20poly1305_state state;
        // The stream header is the last 24 bytes of the archive header.
        crypto_secretstream_xchacha20poly1305_init_pull(&state,
            reinterpret_cast<const unsigned char*>(archive.constData() + headerLength - 24),
            reinterpret_cast<const unsigned char*>(key.constData()));
        qsizetype at = headerLength;
        unsigned char tag = 0;
        bool first = true;
        // Chunks cannot be opened out of order: every pull moves the state on, so all those before
        // the wanted one are decrypted too.
        for (;;) {
            // Little-endian, with the top byte left out: the largest chunk written is 65536 + 17 =
            // 65553 bytes, stored as 11 00 01 00.
            const auto length = static_cast<unsigned char>(archive[at])
                | static_cast<unsigned char>(archive[at + 1]) << 8 | static_cast<unsigned char>(archive[at + 2]) << 16;
            QByteArray plain(length, Qt::Uninitialized);
            unsigned long long plainLength = 0;
            // The whole archive header goes in as additional data with the first chunk alone.
            // Leaving it out, or passing it again later, would make the pull fail.
            if (crypto_secretstream_xchacha20poly1305_pull(&state, reinterpret_cast<unsigned char*>(plain.data()),
                    &plainLength, &tag, reinterpret_cast<const unsigned char*>(archive.constData() + at + 4), length,
                    first ? reinterpret_cast<const unsigned char*>(archive.constData()) : nullptr,
                    first ? headerLength : 0)
                != 0) {
                return -1;
            }
            first = false;
            if (at == offset) {
                return tag;
            }
            at += 4 + length;
        }
    }

    const QByteArray m_rawKey = QByteArray(32, '\x5a');
    QTemporaryDir m_dir;
};

TEST_F(ArchiveEnvelopeTest, HeaderBytesPerKind)
{
    const QByteArray plain = seal({}, ArchiveKey::none());
    ASSERT_EQ(plain.size(), 35); // 31-byte header and one empty chunk
    EXPECT_EQ(plain.left(8), QByteArray("TVNLBAK1"));
    EXPECT_EQ(plain.mid(8, 3), QByteArray("\x01\x00\x02", 3));
    // Nothing to store without a key: 2 bytes of salt length, 8 and 8 of limits and 2 of stream
    // header length are all zero.
    EXPECT_EQ(plain.mid(11, 20), QByteArray(20, '\0'));
    EXPECT_EQ(plain.mid(31), le32(0));

    const QByteArray raw = seal({}, ArchiveKey::fromRecoveryKey(m_rawKey));
    // The header grows by the 24-byte stream header to 55. The one chunk has a 4-byte length and
    // the 17 bytes secretstream adds to any message, here an empty one.
    ASSERT_EQ(raw.size(), 55 + 4 + 17);
    EXPECT_EQ(raw.mid(8, 5), QByteArray("\x01\x00\x00\x00\x00", 5));
    EXPECT_EQ(raw.mid(13, 16), QByteArray(16, '\0')); // limits 0
    EXPECT_EQ(raw.mid(29, 2), QByteArray("\x18\x00", 2));
    EXPECT_EQ(raw.mid(55, 4), le32(17));
    // Even an empty container gets a chunk, since the FINAL tag is what marks the end as genuine.
    EXPECT_EQ(tagOfChunk(raw, 55, m_rawKey, 55), crypto_secretstream_xchacha20poly1305_TAG_FINAL);

    const QByteArray pass = seal(QByteArray("x"), ArchiveKey::fromPassphrase(QStringLiteral("pw")));
    // 31 fixed bytes, 16 of salt and 24 of stream header make 71; the single byte of content
    // becomes 18 in its chunk.
    ASSERT_EQ(pass.size(), 71 + 4 + 18);
    EXPECT_EQ(pass.mid(10, 3), QByteArray("\x01\x10\x00", 3));
    // The limits of the key derivation are stored, so the reader can derive the same key: 2 passes
    // and 64 MiB, libsodium's interactive values.
    EXPECT_EQ(pass.mid(29, 8), testing::le64(2));
    EXPECT_EQ(pass.mid(37, 8), testing::le64(67108864));
    EXPECT_EQ(pass.mid(45, 2), QByteArray("\x18\x00", 2));
    auto back = open(pass, ArchiveKey::fromPassphrase(QStringLiteral("pw")));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), QByteArray("x"));
    // A fresh salt and stream header every time.
    EXPECT_NE(seal(QByteArray("x"), ArchiveKey::fromPassphrase(QStringLiteral("pw"))), pass);
    EXPECT_EQ(open(pass, ArchiveKey::fromPassphrase(QStringLiteral("pW"))).error().code,
        StorageError::Code::DecryptionFailed);
}

TEST_F(ArchiveEnvelopeTest, ChunksAtThePieceBoundary)
{
    // Exactly one full chunk, one byte more, and several with a short last one: 200000 bytes make
    // 4 chunks, the last holding 3392.
    for (const qsizetype size : {qsizetype(65536), qsizetype(65537), qsizetype(200000)}) {
        QByteArray container(size, Qt::Uninitialized);
        randombytes_buf(container.data(), static_cast<size_t>(size));
        const QByteArray raw = seal(container, ArchiveKey::fromRecoveryKey(m_rawKey));
        // Division rounded up: 65536 gives 1 and 65537 gives 2.
        const qsizetype chunks = (size + 65535) / 65536;
        EXPECT_EQ(raw.size(), 55 + chunks * (4 + 17) + size) << size;
        EXPECT_EQ(raw.mid(55, 4), le32(static_cast<std::uint32_t>(std::min<qsizetype>(size, 65536) + 17)));
        // Only the last chunk may be FINAL, so the first one is only when it is the sole one.
        EXPECT_EQ(tagOfChunk(raw, 55, m_rawKey, 55),
            chunks == 1 ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
                        : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
        auto back = open(raw, ArchiveKey::fromRecoveryKey(m_rawKey));
        ASSERT_TRUE(back.ok()) << size;
        EXPECT_EQ(back.value(), container);

        const QByteArray plain = seal(container, ArchiveKey::none());
        // Without a key a chunk costs just its length field: 200000 bytes become 31 + 4 * 4 +
        // 200000 = 200047.
        EXPECT_EQ(plain.size(), 31 + chunks * 4 + size);
        EXPECT_EQ(open(plain, ArchiveKey::none()).value(), container);
    }
}

// A container handed over in parts seals to what the same bytes in one file seal to, with parts that end inside a
// chunk and across several; parts that cannot deliver their announced bytes fail the write.
TEST_F(ArchiveEnvelopeTest, SealsAContainerHandedOverInParts)
{
    // Ends 4464 bytes into the second chunk. The next part runs from there through the third and
    // into the fourth, where the last one ends.
    QByteArray head(70000, Qt::Uninitialized);
    randombytes_buf(head.data(), static_cast<size_t>(head.size()));
    const QByteArray first = QByteArray(150000, 'f') + "end";
    ASSERT_TRUE(writeBytes(path("first"), first));
    ASSERT_TRUE(writeBytes(path("empty"), {}));
    ASSERT_TRUE(writeBytes(path("last"), "last"));
    const QByteArray whole = head + first + "last";
    for (const ArchiveKey& key : {ArchiveKey::none(), ArchiveKey::fromRecoveryKey(m_rawKey)}) {
        ContainerParts parts;
        parts.appendBytes(head);
        ASSERT_TRUE(parts.appendFile(path("first"), first.size()));
        // Empty parts add nothing and must not be taken for the end of the container.
        ASSERT_TRUE(parts.appendFile(path("empty"), 0));
        parts.appendBytes({});
        ASSERT_TRUE(parts.appendFile(path("last"), 4));
        EXPECT_EQ(parts.size(), whole.size());
        ASSERT_TRUE(writeArchive(parts, path("parts.tovanelbak"), key).ok());
        const QByteArray sealed = readBytes(path("parts.tovanelbak"));
        EXPECT_EQ(open(sealed, key).value(), whole);
        // Only the form without a key can be compared byte for byte; a keyed one has a fresh
        // stream header each time.
        if (key.kind == ArchiveKey::Kind::None) {
            EXPECT_EQ(sealed, seal(whole, key));
        }
    }

    // A missing file is refused when it is added, even with an announced size of 0.
    EXPECT_FALSE(ContainerParts().appendFile(path("missing"), 0));
    ContainerParts shorter;
    // The file has 4 bytes but 5 are announced. Adding it succeeds; the shortfall comes out only
    // when the write asks for the fifth.
    ASSERT_TRUE(shorter.appendFile(path("last"), 5));
    EXPECT_EQ(writeArchive(shorter, path("short.tovanelbak"), ArchiveKey::none()).error(),
        StorageError::importFailed(QStringLiteral("container read failed")));
    ContainerParts shorterSealed;
    // One byte short again, but on the keyed path, which reports the failure in its own words.
    ASSERT_TRUE(shorterSealed.appendFile(path("first"), first.size() + 1));
    EXPECT_EQ(writeArchive(shorterSealed, path("short.tovanelbak"), ArchiveKey::fromRecoveryKey(m_rawKey)).error(),
        StorageError::importFailed(QStringLiteral("secretstream push failed")));
}

// A disk with no room left (the kernel's full device stands in for one) is told as such, naming the folder written to.
TEST_F(ArchiveEnvelopeTest, AWriteThatFindsTheDiskFullSaysSoNamingItsFolder)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full";
    }
    ASSERT_TRUE(writeBytes(path("container.bin"), QByteArray(200000, 'c')));
    for (const ArchiveKey& key : {ArchiveKey::none(), ArchiveKey::fromRecoveryKey(m_rawKey)}) {
        auto written = writeArchive(path("container.bin"), QStringLiteral("/dev/full"), key);
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error(), StorageError::diskFull(QStringLiteral("/dev")))
            << written.error().description().toStdString();
    }
}

TEST_F(ArchiveEnvelopeTest, AuthenticatedHeaderAndBody)
{
    const QByteArray container(70000, 'c');
    const QByteArray raw = seal(container, ArchiveKey::fromRecoveryKey(m_rawKey));
    const ArchiveKey key = ArchiveKey::fromRecoveryKey(m_rawKey);
    // Limits (ignored by the reader for this kind), the stream header and the body are all authenticated.
    for (const qsizetype offset :
        {qsizetype(13), qsizetype(27), qsizetype(31), qsizetype(54), qsizetype(60), raw.size() - 1}) {
        QByteArray damaged = raw;
        damaged[offset] = static_cast<char>(damaged[offset] ^ 0x01);
        auto result = open(damaged, key);
        ASSERT_FALSE(result.ok()) << offset;
        EXPECT_EQ(result.error().code, StorageError::Code::DecryptionFailed) << offset;
    }
    // Extra bytes after the FINAL chunk are never read; a cut before it fails.
    EXPECT_EQ(open(raw + QByteArray("tail"), key).value(), container);
    EXPECT_FALSE(open(raw.left(raw.size() - 1), key).ok());
    // Cuts exactly behind the first of two chunks. All that remains decrypts, but its tag is not
    // FINAL, so the archive is known to be incomplete.
    EXPECT_FALSE(open(raw.left(55 + 4 + 65536 + 17), key).ok());
}

TEST_F(ArchiveEnvelopeTest, PlainBodyLengths)
{
    // A real header to put handmade bodies behind.
    const QByteArray header = seal({}, ArchiveKey::none()).left(31);
    // Ends exactly after a chunk: fine; 1 to 3 stray bytes: refused.
    EXPECT_EQ(open(header + le32(3) + "abc", ArchiveKey::none()).value(), QByteArray("abc"));
    // This kind has no FINAL tag, so the file may end after any whole chunk. Fewer than 4 bytes
    // cannot be another length field, and are an error rather than an end.
    for (int stray = 1; stray <= 3; ++stray) {
        EXPECT_FALSE(open(header + le32(3) + "abc" + QByteArray(stray, '\0'), ArchiveKey::none()).ok());
    }
    // The reader takes chunks of up to 256 KiB, four times what the writer produces. One byte more
    // is refused although all the bytes are there.
    EXPECT_EQ(open(header + le32(262144) + QByteArray(262144, 'z'), ArchiveKey::none()).value().size(), 262144);
    EXPECT_EQ(open(header + le32(262145) + QByteArray(262145, 'z'), ArchiveKey::none()).error().code,
        StorageError::Code::DecryptionFailed);
    EXPECT_FALSE(open(header + le32(10) + "short", ArchiveKey::none()).ok());
}

TEST_F(ArchiveEnvelopeTest, RefusedHeadersAndKeys)
{
    const QByteArray plain = seal(QByteArray("data"), ArchiveKey::none());
    const QByteArray raw = seal(QByteArray("data"), ArchiveKey::fromRecoveryKey(m_rawKey));
    const QByteArray pass = seal(QByteArray("data"), ArchiveKey::fromPassphrase(QStringLiteral("pw")));
    const auto decryptionFailed = StorageError::decryptionFailed();

    QByteArray version2 = plain;
    version2[8] = 2;
    // A newer version gets a message of its own; damaged headers and keys that do not fit all
    // share one error below.
    EXPECT_EQ(open(version2, ArchiveKey::none()).error(),
        StorageError::importFailed(QStringLiteral("archive format v2 is newer than this app supports")));

    QByteArray kind3 = plain;
    kind3[10] = 3;
    QByteArray badMagic = plain;
    badMagic[0] = 'X';
    EXPECT_EQ(open(kind3, ArchiveKey::none()).error(), decryptionFailed);
    EXPECT_EQ(open(badMagic, ArchiveKey::none()).error(), decryptionFailed);
    // Cuts at 0, 5 and so on to 30, all short of the 31-byte header.
    for (qsizetype cut = 0; cut < 31; cut += 5) {
        EXPECT_EQ(open(plain.left(cut), ArchiveKey::none()).error(), decryptionFailed) << cut;
    }

    // Key and kind must pair up.
    EXPECT_EQ(open(plain, ArchiveKey::fromPassphrase(QStringLiteral("pw"))).error(), decryptionFailed);
    EXPECT_EQ(open(pass, ArchiveKey::none()).error(), decryptionFailed);
    EXPECT_EQ(open(raw, ArchiveKey::fromRecoveryKey(QByteArray(31, 'k'))).error(), decryptionFailed);
    EXPECT_EQ(open(raw, ArchiveKey::fromPassphrase(QStringLiteral("pw"))).error(), decryptionFailed);

    // A passphrase header asking for limits outside libsodium's interactive..sensitive range fails before deriving.
    const struct {
        std::uint64_t ops;
        std::uint64_t mem;
    } limits[] = {{1, 67108864}, {5, 67108864}, {2, 33554432}, {2, 2147483648ULL}};
    for (const auto& limit : limits) {
        QByteArray changed = pass;
        changed.replace(29, 8, testing::le64(limit.ops));
        changed.replace(37, 8, testing::le64(limit.mem));
        EXPECT_EQ(open(changed, ArchiveKey::fromPassphrase(QStringLiteral("pw"))).error(), decryptionFailed);
    }

    // The container is missing as well, but the key's length is reported: it is checked first.
    EXPECT_EQ(writeArchive(path("missing"), path("a"), ArchiveKey::fromRecoveryKey(QByteArray(16, 'k'))).error(),
        StorageError::importFailed(QStringLiteral("recovery key must be 32 bytes")));
    EXPECT_EQ(readArchive(path("missing"), path("out"), ArchiveKey::none()).error(), decryptionFailed);
}

TEST_F(ArchiveEnvelopeTest, Probe)
{
    const QByteArray plain = seal({}, ArchiveKey::none());
    // 11 bytes are enough, as the kind is the byte at offset 10. The result holds version, then
    // kind.
    EXPECT_EQ(probeHeader(plain.left(11)), (ProbeResult {1, 2}));
    EXPECT_EQ(probeHeader(plain.left(10)), std::nullopt);
    ASSERT_TRUE(writeBytes(path("ten"), plain.left(10)));
    EXPECT_EQ(probeFile(path("ten")), std::nullopt);
    QByteArray version7 = plain.left(11);
    // A version that opening refuses is still reported, so a caller can tell a newer archive from
    // a file that is none.
    version7[8] = 7;
    version7[10] = 9; // the kind's range is not the probe's business
    ASSERT_TRUE(writeBytes(path("seven"), version7 + "more"));
    EXPECT_EQ(probeFile(path("seven")), (ProbeResult {7, 9}));
    EXPECT_EQ(probeFile(path("absent")), std::nullopt);
    QByteArray other = plain.left(11);
    // The last byte of the magic, which has to match in full.
    other[7] = '2';
    EXPECT_EQ(probeHeader(other), std::nullopt);
}

} // namespace
} // namespace tovanel
