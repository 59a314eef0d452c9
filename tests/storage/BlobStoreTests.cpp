/*
 * Exercises BlobStore on real temporary folders: blobs are written plain or, with a key, sealed,
 * then read back, listed, removed and sealed in place. When a caller needs a plaintext file path,
 * the store hands out the blob itself or a copy in a stage folder, and the later tests pin down
 * which one, under what name and with what permissions. The stage root, the shared store's
 * settings and the injected write failure are static or global state, so the order of setting and
 * resetting them matters here.
 */
#include "platform/AtomicFile.h"
#include "storage/BlobStore.h"
#include "storage/Sealing.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Two different keys of the same length, so a failed read under the second comes from the key's
// value and not its size.
const QByteArray kKey = QByteArray(32, '\x11');
const QByteArray kOtherKey = QByteArray(32, '\x22');

// A missing file and an empty one both give an empty array; where the difference matters the tests
// ask QFileInfo::exists as well.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes past the store, for files it would refuse or must not seal itself. An existing file is
// truncated. The function returns void because ASSERT_TRUE needs that, and a failed assertion
// leaves only this helper, not the test that called it.
void putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Encodes a real picture, so the bytes carry the signature of the named format and content
// detection has something true to find.
QByteArray imageBytes(const char* format)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The executable form is for folders: without that bit the owner could not enter them.
QFileDevice::Permissions ownerOnly(bool executable)
{
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable) {
        permissions |= QFileDevice::ExeOwner;
    }
    return permissions;
}

QFileDevice::Permissions modeOf(const QString& path)
{
    // Qt reports the current user's bits alongside the owner's; compare the owner, group and other bits only.
    return QFile::permissions(path)
        & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther);
}

// Keeps data and stage under two separate temporary roots, so a test can tell from a path's
// beginning on which side a file landed. Both folders are deleted with the fixture.
class BlobStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        ASSERT_TRUE(m_runtime.isValid());
        // Must come before the first call to stage(), since the stage path is derived from this
        // root.
        BlobStore::setStageRootForTesting(m_runtime.path());
    }
    // The root is static and would outlive the fixture, leaving the next user with a deleted
    // folder. GoogleTest runs this even when an assertion in SetUp fails.
    void TearDown() override { BlobStore::setStageRootForTesting(QString()); }

    // Only a path: the folder does not exist until a test writes into it.
    QString blobs() const { return m_data.filePath(QStringLiteral("blobs")); }
    QString stage() const { return BlobStore::stageDirectory(blobs()); }

    QTemporaryDir m_data;
    QTemporaryDir m_runtime;
};

} // namespace

TEST_F(BlobStoreTest, WritesPlainOrSealedAndReadsBack)
{
    const BlobStore plain(blobs());
    ASSERT_TRUE(plain.write("abc", "one.png").ok()); // the missing folder is created
    EXPECT_EQ(fileBytes(blobs() + "/one.png"), QByteArray("abc"));
    EXPECT_EQ(plain.read("one.png"), QByteArray("abc"));

    const BlobStore sealed(blobs(), kKey);
    ASSERT_TRUE(sealed.write("secret", "two.png").ok());
    const QByteArray onDisk = fileBytes(blobs() + "/two.png");
    // The prefix at the start of the file is what tells a sealed blob from a plain one.
    EXPECT_TRUE(onDisk.startsWith("TVNS1"));
    EXPECT_EQ(modeOf(blobs() + "/two.png"), ownerOnly(false));
    EXPECT_EQ(sealed.read("two.png"), QByteArray("secret"));
    EXPECT_EQ(sealed.read("one.png"), QByteArray("abc")); // plain blobs open with a key too

    EXPECT_EQ(plain.read("two.png"), std::nullopt); // sealed, no key
    // The wrong key gives no value at all, the same answer as a missing key or a missing file,
    // rather than garbled bytes.
    EXPECT_EQ(BlobStore(blobs(), kOtherKey).read("two.png"), std::nullopt);
    EXPECT_EQ(plain.read("missing.png"), std::nullopt);
}

TEST_F(BlobStoreTest, NamesOutsideTheFolderNeverReachTheFileSystem)
{
    // Placed beside the blobs folder, so "../victim" from inside it really points at this file.
    const QString outside = m_data.filePath(QStringLiteral("victim"));
    putFile(outside, "keep me");
    const BlobStore store(blobs(), kKey);
    ASSERT_TRUE(store.write("x", "inside").ok());

    // Covers parent and current folder, a hidden file, a separator, an empty name, an embedded
    // null, at which a C file call would cut the name to "bad", and an absolute path.
    const QStringList unsafe {QStringLiteral("../victim"), QStringLiteral(".."), QStringLiteral("."),
        QStringLiteral(".hidden"), QStringLiteral("a/b"), QString(),
        QStringLiteral("bad") + QChar(u'\0') + QStringLiteral("name"), outside};
    for (const QString& name : unsafe) {
        EXPECT_FALSE(BlobStore::isSafeName(name)) << name.toStdString();
        EXPECT_FALSE(store.write("evil", name).ok());
        EXPECT_EQ(store.read(name), std::nullopt);
        EXPECT_EQ(BlobStore::plaintextFilePath(name, blobs(), kKey), std::nullopt);
        // Reports nothing back, so the checks after the loop prove its effect: the outside file
        // and the ordinary blob must both survive.
        store.removeFiles({name});
    }
    EXPECT_EQ(fileBytes(outside), QByteArray("keep me"));
    EXPECT_TRUE(QFileInfo::exists(blobs() + "/inside"));
    EXPECT_TRUE(BlobStore::isSafeName(QStringLiteral("abc-def.pbrich")));
}

TEST_F(BlobStoreTest, RemovesFilesOrphansAndOnlyUnreferencedNames)
{
    const BlobStore store(blobs());
    for (const char* name : {"a", "b", "c", "shared.png", "Case.png"}) {
        ASSERT_TRUE(store.write("x", name).ok());
    }
    // Written directly, because the store refuses names that begin with a dot.
    putFile(blobs() + "/.keep", "dot files are never listed");

    // The absent name stands in the middle to show that it does not stop "b" from being removed.
    store.removeFiles({"a", "missing", "b"});
    EXPECT_EQ(store.fileNames(), (QSet<QString> {"c", "shared.png", "Case.png"}));

    // A name another row still holds survives a deletion.
    store.removeUnreferencedFiles({"c", "shared.png"}, {"shared.png"});
    // "c" went because no other row holds it; "Case.png" stayed because it was not among the names
    // to delete.
    EXPECT_EQ(store.fileNames(), (QSet<QString> {"shared.png", "Case.png"}));

    // Names compare case-sensitively; an empty set removes everything listed.
    store.removeOrphans({"case.png"});
    // The argument lists names to keep. "case.png" does not protect "Case.png", and "shared.png"
    // is not listed, so both go.
    EXPECT_EQ(store.fileNames(), QSet<QString>());
    EXPECT_TRUE(QFileInfo::exists(blobs() + "/.keep"));
    // A folder that does not exist lists as empty instead of failing.
    EXPECT_EQ(BlobStore(m_data.filePath("nowhere")).fileNames(), QSet<QString>());
}

TEST_F(BlobStoreTest, SealsPlainFilesOnce)
{
    const BlobStore plain(blobs());
    for (const char* name : {"one", "two", "three"}) {
        ASSERT_TRUE(plain.write(QByteArray("plain ") + name, name).ok());
    }
    putFile(blobs() + "/short", "abc"); // shorter than the prefix: still sealed
    putFile(blobs() + "/lookalike", "TVNS1 but not really sealed"); // treated as sealed and skipped

    EXPECT_EQ(plain.sealUnsealedFiles(), 0); // no key
    const BlobStore sealed(blobs(), kKey);
    // Returning true from the callback ends the run. The keyless read on the next line proves that
    // the file was left plain.
    EXPECT_EQ(sealed.sealUnsealedFiles([] { return true; }), 0); // stopped (a quit) before the first file
    EXPECT_EQ(plain.read("two"), QByteArray("plain two"));
    // Counts "one", "two", "three" and "short"; "lookalike" is the fifth file and is passed over
    // for its prefix.
    EXPECT_EQ(sealed.sealUnsealedFiles(), 4);
    // Now each file starts with the prefix, so a repeated run changes nothing and no blob is
    // sealed twice.
    EXPECT_EQ(sealed.sealUnsealedFiles(), 0);
    EXPECT_EQ(sealed.read("two"), QByteArray("plain two"));
    EXPECT_EQ(sealed.read("short"), QByteArray("abc"));
    EXPECT_EQ(fileBytes(blobs() + "/lookalike"), QByteArray("TVNS1 but not really sealed"));
}

// The extension is replaced only when the content is recognised and disagrees with it. "JPEG"
// already fits and keeps its case, "a.b.png" loses just its last suffix, a name without one gains
// it, and unrecognised content leaves the name alone.
TEST_F(BlobStoreTest, StagedFileNamesFollowTheContent)
{
    const QByteArray jpeg = QByteArray::fromHex("FFD8FFE0");
    const QByteArray png = QByteArray::fromHex("89504E470D0A1A0A");
    EXPECT_EQ(stagedFileName("photo.png", jpeg), QStringLiteral("photo.jpg"));
    EXPECT_EQ(stagedFileName("photo.JPEG", jpeg), QStringLiteral("photo.JPEG"));
    EXPECT_EQ(stagedFileName("photo.png", png), QStringLiteral("photo.png"));
    EXPECT_EQ(stagedFileName("scan.tif", QByteArray::fromHex("49492A00")), QStringLiteral("scan.tif"));
    EXPECT_EQ(stagedFileName("a.b.png", jpeg), QStringLiteral("a.b.jpg"));
    EXPECT_EQ(stagedFileName("noext", jpeg), QStringLiteral("noext.jpg"));
    EXPECT_EQ(stagedFileName("data.pbrich", "rich payload"), QStringLiteral("data.pbrich"));
}

TEST_F(BlobStoreTest, PlainBlobsThatFitAreServedInPlace)
{
    const BlobStore store(blobs());
    ASSERT_TRUE(store.write(imageBytes("jpeg"), "photo.jpeg").ok());
    ASSERT_TRUE(store.write("rich payload", "x.pbrich").ok());
    EXPECT_EQ(BlobStore::plaintextFilePath("photo.jpeg", blobs(), std::nullopt), blobs() + "/photo.jpeg");
    // Having a key makes no difference to a blob that was stored plain.
    EXPECT_EQ(BlobStore::plaintextFilePath("x.pbrich", blobs(), kKey), blobs() + "/x.pbrich");
    // Checked before the mismatched name below, which does create the stage folder.
    EXPECT_FALSE(QFileInfo::exists(stage()));

    // A JPEG under a ".png" name gets a renamed copy.
    ASSERT_TRUE(store.write(imageBytes("jpeg"), "hash.png").ok());
    // No sealing is involved: a wrong extension alone is enough to force a copy.
    EXPECT_EQ(BlobStore::plaintextFilePath("hash.png", blobs(), std::nullopt), stage() + "/hash.jpg");
    EXPECT_EQ(BlobStore::plaintextFilePath("missing.png", blobs(), std::nullopt), std::nullopt);
}

TEST_F(BlobStoreTest, SealedBlobsAreStagedPrivatelyOutsideTheDataFolder)
{
    const QByteArray png = imageBytes("png");
    const BlobStore store(blobs(), kKey);
    ASSERT_TRUE(store.write(png, "hash.png").ok());

    const auto staged = BlobStore::plaintextFilePath("hash.png", blobs(), kKey);
    ASSERT_TRUE(staged);
    // The added slash keeps a sibling folder whose name merely starts the same from matching.
    EXPECT_TRUE(staged->startsWith(m_runtime.path() + "/"));
    EXPECT_FALSE(staged->startsWith(m_data.path() + "/"));
    EXPECT_EQ(QFileInfo(*staged).fileName(), QStringLiteral("hash.png"));
    EXPECT_EQ(fileBytes(*staged), png);
    EXPECT_EQ(modeOf(*staged), ownerOnly(false));
    EXPECT_EQ(modeOf(stage()), ownerOnly(true));

    // A second call reuses the copy without writing it again.
    putFile(*staged, "marker");
    // Had the call written again, the marker would be replaced by the picture. The existing copy
    // is taken without comparing its content.
    EXPECT_EQ(BlobStore::plaintextFilePath("hash.png", blobs(), kKey), staged);
    EXPECT_EQ(fileBytes(*staged), QByteArray("marker"));

    // Without the key a sealed blob cannot be staged.
    EXPECT_EQ(BlobStore::plaintextFilePath("hash.png", blobs(), std::nullopt), std::nullopt);

    // The copy is throw-away: staging never waits for the disk to sync (it would fail here if it tried).
    ASSERT_TRUE(store.write(png, "quick.png").ok());
    // Needs a blob not staged so far, since "hash.png" would be reused without any write. The
    // failure is switched off before the assertion, so that a failing test cannot leave it on for
    // the next.
    setAtomicWriteFailureForTesting(AtomicWriteStep::Sync);
    const auto quick = BlobStore::plaintextFilePath("quick.png", blobs(), kKey);
    setAtomicWriteFailureForTesting(AtomicWriteStep::None);
    ASSERT_TRUE(quick);
    EXPECT_EQ(fileBytes(*quick), png);
}

TEST_F(BlobStoreTest, StagedCopiesGoWithTheirBlobAndAtEveryWipe)
{
    const BlobStore store(blobs(), kKey);
    ASSERT_TRUE(store.write(imageBytes("jpeg"), "one.png").ok());
    ASSERT_TRUE(store.write(imageBytes("png"), "two.png").ok());
    const auto one = BlobStore::plaintextFilePath("one.png", blobs(), kKey);
    const auto two = BlobStore::plaintextFilePath("two.png", blobs(), kKey);
    ASSERT_TRUE(one && two);
    // The copy's name differs from the blob's, so removing "one.png" has to find "one.jpg" in the
    // stage folder.
    EXPECT_TRUE(one->endsWith("/one.jpg"));

    store.removeFiles({"one.png"});
    EXPECT_FALSE(QFileInfo::exists(*one));
    EXPECT_TRUE(QFileInfo::exists(*two));

    BlobStore::removeStagedCopies(blobs());
    // The folder itself goes, not just the copies in it.
    EXPECT_FALSE(QFileInfo::exists(stage()));

    // configureShared clears what a previous run left; the next staging makes the folder again, private.
    ASSERT_TRUE(BlobStore::plaintextFilePath("two.png", blobs(), kKey));
    // Sets the key and folder that shared(), sharedKey() and sharedDirectory() answer with from
    // here on, in addition to the wipe.
    BlobStore::configureShared(kKey, blobs());
    EXPECT_FALSE(QFileInfo::exists(stage()));
    EXPECT_EQ(BlobStore::sharedDirectory(), blobs());
    EXPECT_EQ(BlobStore::sharedKey(), kKey);
    EXPECT_EQ(BlobStore::shared().read("two.png"), imageBytes("png"));
    ASSERT_TRUE(BlobStore::plaintextFilePath("two.png", BlobStore::sharedDirectory(), BlobStore::sharedKey()));
    EXPECT_EQ(modeOf(stage()), ownerOnly(true));
    // Called without a folder, it clears the stage of the shared directory set above.
    BlobStore::removeStagedCopies();
    EXPECT_FALSE(QFileInfo::exists(stage()));
}
