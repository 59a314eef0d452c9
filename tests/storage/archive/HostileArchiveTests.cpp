/*
 * Changes a valid backup archive in many ways and checks that a refused import leaves no trace.
 * SetUp exports a small real store and keeps the opened container, the plain list of named entries
 * inside the envelope. The tests then alter one of two layers: sealWithTags and direct byte edits
 * change the envelope, while sealPlain wraps a changed container in an intact envelope, so that a
 * refusal has to come from the container checks. One harness serves refusal after refusal, but
 * must be replaced once a restore succeeds.
 */
#include "ArchiveTestSupport.h"
#include "HostileArchiveHarness.h"
#include "storage/ContentHash.h"
#include "storage/StoreTestSupport.h"
#include "storage/archive/ArchiveFiles.h"
#include "storage/archive/ArchiveJobs.h"
#include "storage/archive/ArchiveManifest.h"

#include <QTemporaryDir>

#include <random>
#include <sodium.h>

namespace tovanel {
namespace {

using testing::le32;
using testing::le64;

struct Entry {
    QByteArray name;
    QByteArray data;
};

// Reads a 32-bit count, then per entry a 32-bit name length, the name, a 64-bit data length and
// the data. Lengths are taken as they stand, so pass only a well-formed container. A 9-byte name
// with 2 bytes of data moves the position on by 12 + 9 + 2 = 23.
QList<Entry> parseContainer(const QByteArray& c)
{
    QList<Entry> entries;
    const quint32 n = archive::readLittleEndian<std::uint32_t>(c.constData());
    qsizetype at = 4;
    for (quint32 i = 0; i < n; ++i) {
        const auto k = archive::readLittleEndian<std::uint32_t>(c.constData() + at);
        Entry entry;
        entry.name = c.mid(at + 4, k);
        const auto d = archive::readLittleEndian<std::uint64_t>(c.constData() + at + 4 + k);
        entry.data = c.mid(at + 12 + k, static_cast<qsizetype>(d));
        at += 12 + k + static_cast<qsizetype>(d);
        entries.append(entry);
    }
    return entries;
}

QByteArray serialise(const QList<Entry>& entries)
{
    QByteArray c = le32(static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        c += testing::rawEntry(entry.name, entry.data);
    }
    return c;
}

// The manifest of the entries with a checksum per entry after it.
QList<Entry> withFreshManifest(QList<Entry> entries)
{
    auto manifest = ArchiveManifest::fromJSON(entries[0].data).value();
    manifest.checksums.clear();
    // Starts at 1 because the manifest, which must be entry 0, cannot hold a checksum of itself.
    for (qsizetype i = 1; i < entries.size(); ++i) {
        manifest.checksums.insert(QString::fromUtf8(entries[i].name), sha256HexString(entries[i].data));
    }
    entries[0].data = manifest.toJSON();
    return entries;
}

class HostileArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The source: a text, a note, an image of some 200 KB (so the envelope has several chunks) and sidecars.
        auto source = SQLiteHistoryStore::create(
            m_source.path() + QStringLiteral("/tovanel.sqlite"), std::nullopt, std::nullopt, std::nullopt);
        ASSERT_TRUE(source.ok());
        QByteArray picture(200000, Qt::Uninitialized);
        randombytes_buf(picture.data(), static_cast<size_t>(picture.size()));
        ASSERT_TRUE(source.value()->blobStore().write(picture, QStringLiteral("picture.png")));
        ProcessedClip image = testing::textClip(QStringLiteral("picture"), 100);
        image.kind = ClipboardContentType::Image;
        image.blobPath = QStringLiteral("picture.png");
        ASSERT_TRUE(testing::await(source.value()->recordCopy(image)).ok());
        ASSERT_TRUE(testing::await(source.value()->recordCopy(testing::textClip(QStringLiteral("words"), 200))).ok());
        const QString path = m_source.path() + QStringLiteral("/source.tovanelbak");
        auto done = exportArchive(*source.value(), ExportFilter::everything(),
            {{QStringLiteral("collections.json"), "[]"}, {QStringLiteral("contexts.json"), "[]"}}, path,
            ArchiveKey::none());
        done.waitForFinished();
        ASSERT_TRUE(done.result().ok());
        ASSERT_TRUE(archive::readArchive(path, m_source.path() + QStringLiteral("/c.bin"), ArchiveKey::none()));
        m_container = testing::readBytes(m_source.path() + QStringLiteral("/c.bin"));
        m_harness = std::make_unique<testing::HostileArchiveHarness>(m_scratch.path());
        ASSERT_TRUE(m_harness->ready());
    }

    // Both working files are overwritten by the next call, so the result is returned as bytes. The
    // checks are EXPECT because ASSERT needs a function returning void.
    QByteArray sealPlain(const QByteArray& container)
    {
        const QString in = m_source.path() + QStringLiteral("/m.bin");
        const QString out = m_source.path() + QStringLiteral("/m.tovanelbak");
        EXPECT_TRUE(testing::writeBytes(in, container));
        EXPECT_TRUE(archive::writeArchive(in, out, ArchiveKey::none()).ok());
        return testing::readBytes(out);
    }

    // A raw-key archive of the container whose chunk tags follow the plan (one per chunk, the last repeated).
    QByteArray sealWithTags(const QByteArray& container, const QList<unsigned char>& tags)
    {
        crypto_secretstream_xchacha20poly1305_state state;
        QByteArray streamHeader(24, Qt::Uninitialized);
        crypto_secretstream_xchacha20poly1305_init_push(&state, reinterpret_cast<unsigned char*>(streamHeader.data()),
            reinterpret_cast<const unsigned char*>(m_key.constData()));
        // Must come after init_push, which fills in the stream header. The encoded header then
        // becomes the additional data of the first chunk.
        const QByteArray header = archive::encodeHeader(archive::KeyKind::RawKey, {}, 0, 0, streamHeader);
        QByteArray out = header;
        qsizetype done = 0;
        int index = 0;
        do {
            const qsizetype length = std::min<qsizetype>(container.size() - done, 65536);
            // The 17 extra bytes are what secretstream adds to a message, so a full chunk of 65536
            // is stored as 65553 bytes after its length prefix.
            QByteArray message(length + 17, Qt::Uninitialized);
            // Past the end of the plan the last tag goes on: {message} marks each chunk as
            // MESSAGE, so that stream has no FINAL. The plan must not be empty.
            const unsigned char tag = tags[std::min<qsizetype>(index, tags.size() - 1)];
            crypto_secretstream_xchacha20poly1305_push(&state, reinterpret_cast<unsigned char*>(message.data()),
                nullptr, reinterpret_cast<const unsigned char*>(container.constData() + done),
                static_cast<unsigned long long>(length),
                index == 0 ? reinterpret_cast<const unsigned char*>(header.constData()) : nullptr,
                index == 0 ? static_cast<unsigned long long>(header.size()) : 0, tag);
            out += le32(static_cast<std::uint32_t>(message.size())) + message;
            done += length;
            ++index;
        } while (done < container.size());
        return out;
    }

    // The archive must be refused, leaving the data folder as it was and nothing else behind.
    void expectRefused(const QByteArray& archive, const ArchiveKey& key, const std::string& what)
    {
        // The harness is not renewed here, because a refused import has to leave it as it was.
        const auto outcome = m_harness->run(archive, ImportMode::Merge, key);
        EXPECT_FALSE(outcome.restored) << what;
        EXPECT_TRUE(outcome.untouchedWhenRefused) << what;
        EXPECT_TRUE(outcome.nothingElseWritten) << what;
    }

    const QByteArray m_key = QByteArray(32, 'K');
    QTemporaryDir m_source;
    QTemporaryDir m_scratch;
    QByteArray m_container;
    // Declared after the folders, so it is destroyed before they are removed.
    std::unique_ptr<testing::HostileArchiveHarness> m_harness;
};

TEST_F(HostileArchiveTest, EnvelopeMutations)
{
    const ArchiveKey key = ArchiveKey::fromRecoveryKey(m_key);
    const auto final = static_cast<unsigned char>(crypto_secretstream_xchacha20poly1305_TAG_FINAL);
    const auto message = static_cast<unsigned char>(crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
    // FINAL falls on the last chunk only if the container fills five chunks, that is 262145 to
    // 327680 bytes; a fixture of another size needs another plan. The assertion below proves the
    // baseline, without which the later refusals would show nothing.
    const QByteArray valid = sealWithTags(m_container, {message, message, message, message, final});
    ASSERT_TRUE(m_harness->run(valid, ImportMode::Merge, key).restored);
    // The first harness has taken a restore, so the refusals start from a fresh one in its own
    // folder.
    m_harness = std::make_unique<testing::HostileArchiveHarness>(m_scratch.path() + QStringLiteral("/2"));

    // Truncation at every chunk boundary and one byte either side of it.
    for (qsizetype at = 55; at < valid.size();) {
        // The first boundary is 55, the end of the header, giving cuts at 54, 55 and 56; after a
        // full chunk the next is 55 + 4 + 65553 = 65612. The loop stops before the full length,
        // which would restore.
        for (const qsizetype cut : {at - 1, at, at + 1}) {
            expectRefused(valid.left(cut), key, "cut at " + std::to_string(cut));
        }
        at += 4 + archive::readLittleEndian<std::uint32_t>(valid.constData() + at);
    }
    // No FINAL at all, FINAL first, the tags swapped.
    expectRefused(sealWithTags(m_container, {message}), key, "no final");
    expectRefused(sealWithTags(m_container, {final, message}), key, "final first");
    expectRefused(sealWithTags(m_container, {message, final, message}), key, "final in the middle");
    // Every header byte; a chunk length beyond the limit.
    for (qsizetype offset = 0; offset < 55; ++offset) {
        QByteArray changed = valid;
        // A changed byte that still parses has to fail at the first chunk, which was sealed with
        // the whole header as additional data.
        changed[offset] = static_cast<char>(changed[offset] ^ 0x20);
        expectRefused(changed, key, "header byte " + std::to_string(offset));
    }
    QByteArray oversized = valid;
    oversized.replace(55, 4, le32(0x40001));
    expectRefused(oversized, key, "oversized chunk");
    expectRefused(valid, ArchiveKey::fromRecoveryKey(QByteArray(32, 'X')), "wrong key");
}

TEST_F(HostileArchiveTest, PassphraseSaltChange)
{
    const QString in = m_source.path() + QStringLiteral("/p.bin");
    const QString out = m_source.path() + QStringLiteral("/p.tovanelbak");
    ASSERT_TRUE(testing::writeBytes(in, m_container));
    const ArchiveKey key = ArchiveKey::fromPassphrase(QStringLiteral("passphrase"));
    ASSERT_TRUE(archive::writeArchive(in, out, key).ok());
    QByteArray changed = testing::readBytes(out);
    // Flips one bit of the salt while the passphrase stays right, so the refusal comes from the
    // altered header alone.
    changed[20] = static_cast<char>(changed[20] ^ 1);
    expectRefused(changed, key, "salt");
}

TEST_F(HostileArchiveTest, ContainerMutations)
{
    const QList<Entry> entries = parseContainer(m_container);
    ASSERT_GE(entries.size(), 5);
    // Truncation at every entry boundary (and inside every header).
    qsizetype at = 4;
    for (const Entry& entry : entries) {
        // Cuts before the entry, inside its name length and inside its data length. For a 9-byte
        // name in an entry starting at 4 these are 4, 6 and 20, while the count still promises the
        // full list.
        for (const qsizetype cut : {at, at + 2, at + 4 + entry.name.size() + 3}) {
            expectRefused(sealPlain(m_container.left(cut)), ArchiveKey::none(), "container cut " + std::to_string(cut));
        }
        at += 12 + entry.name.size() + entry.data.size();
    }
    // Oversized counts and lengths.
    QByteArray changed = m_container;
    changed.replace(0, 4, le32(10000000));
    expectRefused(sealPlain(changed), ArchiveKey::none(), "count");
    changed = m_container;
    changed.replace(0, 4, le32(static_cast<std::uint32_t>(entries.size() + 1)));
    expectRefused(sealPlain(changed), ArchiveKey::none(), "one entry too many");
    at = 4;
    for (const Entry& entry : entries) {
        QByteArray longer = m_container;
        // This is 2 to the power of 62, still positive as a signed 64-bit size, so a check for
        // negative lengths would not catch it.
        longer.replace(at + 4 + entry.name.size(), 8, le64(0x4000000000000000ULL));
        expectRefused(sealPlain(longer), ArchiveKey::none(), "length of " + entry.name.toStdString());
        QByteArray longName = m_container;
        // At the first entry this many bytes really follow, so running out of data is not a reason
        // to refuse the name there.
        longName.replace(at, 4, le32(65536));
        expectRefused(sealPlain(longName), ArchiveKey::none(), "name length of " + entry.name.toStdString());
        at += 12 + entry.name.size() + entry.data.size();
    }
    // Duplicates with other bytes, hostile names, an oversized sidecar.
    for (qsizetype i = 1; i < entries.size(); ++i) {
        QList<Entry> twice = entries;
        twice.append({entries[i].name, entries[i].data + "x"});
        expectRefused(sealPlain(serialise(twice)), ArchiveKey::none(), "duplicate " + entries[i].name.toStdString());
    }
    qsizetype blobIndex = -1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].name.startsWith("blobs/")) {
            blobIndex = i;
        }
    }
    ASSERT_GE(blobIndex, 0);
    // The explicit 9 keeps the zero byte and the b after it, which the constructor would otherwise
    // drop.
    for (const QByteArray& name : {QByteArray("blobs/a/b"), QByteArray("blobs/.."), QByteArray("blobs/a\0b", 9),
             QByteArray("blobs/../../escape"), QByteArray("blobs/")}) {
        QList<Entry> renamed = entries;
        renamed[blobIndex].name = name;
        // The picture stays present under its real name and the manifest is made anew, so neither
        // a missing blob nor a stale checksum can be the reason for the refusal.
        renamed.append({QByteArray("blobs/picture.png"), entries[blobIndex].data});
        expectRefused(
            sealPlain(serialise(withFreshManifest(renamed))), ArchiveKey::none(), "name " + name.toStdString());
    }
    QList<Entry> big = withFreshManifest(entries);
    auto manifest = ArchiveManifest::fromJSON(big[0].data).value();
    manifest.checksums.insert(QStringLiteral("huge.json"), QString(64, QLatin1Char('0')));
    big[0].data = manifest.toJSON();
    QByteArray withHuge = serialise(big);
    // The count is raised by hand because serialise did not see the entry appended next. That
    // entry claims 16 MiB plus one byte, but only 1000 bytes follow.
    withHuge.replace(0, 4, le32(static_cast<std::uint32_t>(big.size() + 1)));
    withHuge += le32(9) + "huge.json" + le64(16777217) + QByteArray(1000, 'h');
    expectRefused(sealPlain(withHuge), ArchiveKey::none(), "oversized sidecar");
    EXPECT_FALSE(QDir(m_scratch.path()).exists(QStringLiteral("escape")));
}

TEST_F(HostileArchiveTest, SeededRandomMutations)
{
    // The fixed seed and plain remainders give the same sequence of numbers on each run. The
    // picture's bytes are drawn afresh in SetUp, so the containers still differ.
    std::mt19937 random(0x7a11eu);
    int restored = 0;
    for (int round = 0; round < 150; ++round) {
        QByteArray container = m_container;
        switch (random() % 3) {
        case 0: // a few flipped bytes
            for (unsigned flips = 1 + random() % 6; flips > 0; --flips) {
                const auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(container.size()));
                // The mask is 1 to 255 and never 0, so each flip really changes its byte.
                container[at] = static_cast<char>(container[at] ^ (1 + random() % 255));
            }
            break;
        case 1: // cut anywhere
            container.truncate(static_cast<qsizetype>(random() % static_cast<unsigned>(container.size())));
            break;
        default: { // a random run of bytes copied over another place
            const auto from = static_cast<qsizetype>(random() % static_cast<unsigned>(container.size()));
            const auto to = static_cast<qsizetype>(random() % static_cast<unsigned>(container.size()));
            // Limited by the later of the two places, so that the copy stays inside the container
            // and its size does not change: with 1000 bytes, from 990 and to 100, at most 10 are
            // copied. Equal places change nothing, and such a container restores.
            const qsizetype length = std::min<qsizetype>(1 + random() % 64, container.size() - std::max(from, to));
            container.replace(to, length, container.mid(from, length));
        }
        }
        const auto outcome = m_harness->run(sealPlain(container), ImportMode::Merge, ArchiveKey::none());
        EXPECT_TRUE(outcome.nothingElseWritten) << round;
        if (outcome.restored) {
            // A change no checksum covers (the manifest's own description): a whole, committed restore.
            ++restored;
            m_harness = std::make_unique<testing::HostileArchiveHarness>(
                m_scratch.path() + QStringLiteral("/r%1").arg(round));
        } else {
            EXPECT_TRUE(outcome.untouchedWhenRefused) << round;
        }
    }
    // Fewer than 30 of the 150 rounds may restore; more would mean that damage gets past the
    // checks.
    EXPECT_LT(restored, 30);
}

} // namespace
} // namespace tovanel
