/*
 * Exercises saving a clip as a file, from proposing a name to writing the bytes. plan() turns an
 * entry into a suggested name and a payload, isSafeFileName() and folderNames() decide which names
 * may be used in a folder, and writePayload() or copyFileReplacing() does the work on disk. The
 * disk tests use temporary folders with real links, modes and pipes, and after failures they check
 * both that the old content survived and that no temporary was left.
 */
#include "history/SaveAsExport.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tovanel {
namespace {

using namespace SaveAsExport;

ClipboardEntry clip(ClipboardContentType kind, const QString& text, std::optional<QString> app = QStringLiteral("Foo"))
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    if (app)
        entry.sourceApp = *app;
    // Built in local time because the file names show local time; the expected 14.05.09 then holds
    // in whatever time zone the tests run.
    entry.copiedAt = Timestamp::fromDateTime(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9), Qt::LocalTime));
    return entry;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened from comparing equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed assertion in here returns from this helper only; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

mode_t modeOf(const QString& path)
{
    // Zeroed first, so a failed lstat yields mode 0 instead of stray memory. lstat also describes
    // a link itself, not its target.
    struct stat info { };
    ::lstat(QFile::encodeName(path).constData(), &info);
    // Masks off the file type and keeps the permission bits with setuid, setgid and sticky.
    return info.st_mode & 07777;
}

QStringList entries(const QString& folder)
{
    // Hidden and System bring in dot files, dangling links and pipes, so leftovers cannot escape
    // the checks. Sorting by name gives a stable order to compare.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(SaveAsExportTest, NameBasesAndDatedNames)
{
    // The suffix is removed regardless of case and the rest trimmed, so "Foo .app" gives Foo. When
    // nothing remains, as with ".app" or blanks, the fallback is used. Slash and colon each become
    // a hyphen.
    const struct {
        std::optional<QString> app;
        QString base;
    } cases[] = {
        {std::nullopt, "Tovanel"},
        {"", "Tovanel"},
        {"   ", "Tovanel"},
        {"Foo.app", "Foo"},
        {"Foo.APP", "Foo"},
        {".app", "Tovanel"},
        {"Foo .app", "Foo"},
        {"A/B: C", "A-B- C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileNameBase(c.app), c.base) << c.app.value_or("(absent)").toStdString();

    EXPECT_EQ(datedFileName(clip(ClipboardContentType::Text, "x"), "txt"), "Foo 2025-03-07 at 14.05.09.txt");
    // Two clips of one application copied in the same second propose the same name.
    EXPECT_EQ(plan(clip(ClipboardContentType::Text, "a"))->suggestedName,
        plan(clip(ClipboardContentType::Code, "b"))->suggestedName);
}

TEST(SaveAsExportTest, PlansByKind)
{
    ClipboardEntry jpeg = clip(ClipboardContentType::Image, "");
    jpeg.blobFilename = QStringLiteral("blob-1");
    jpeg.imageFormat = QStringLiteral("jpg");
    ClipboardEntry capturedPng = jpeg;
    capturedPng.imageFormat = QStringLiteral("PNG");
    ClipboardEntry noFormat = jpeg;
    noFormat.imageFormat = QString();
    ClipboardEntry recognised = clip(ClipboardContentType::Image, "");
    recognised.ocrText = QStringLiteral("  hello  ");
    ClipboardEntry blank = clip(ClipboardContentType::Image, "");
    blank.ocrText = QStringLiteral(" \n ");

    const QString stamp = QStringLiteral("Foo 2025-03-07 at 14.05.09");
    EXPECT_EQ(plan(clip(ClipboardContentType::Color, "#FFAA00")), (Plan {stamp + ".txt", Payload::text("#FFAA00")}));
    EXPECT_EQ(plan(jpeg), (Plan {stamp + ".jpg", Payload::imageBlob("blob-1")}));
    EXPECT_EQ(plan(capturedPng)->suggestedName, stamp + ".png");
    // An image without a recorded format is named as PNG.
    EXPECT_EQ(plan(noFormat)->suggestedName, stamp + ".png");
    // Blankness is judged on trimmed text, but the payload keeps the recognised text with its
    // outer spaces. An image with neither blob nor usable text has no plan.
    EXPECT_EQ(plan(recognised), (Plan {stamp + ".txt", Payload::text("  hello  ")}));
    EXPECT_EQ(plan(blank), std::nullopt);
    EXPECT_EQ(plan(clip(ClipboardContentType::Image, "")), std::nullopt);
    EXPECT_EQ(plan(clip(ClipboardContentType::File, "/home/u/Report.pdf")),
        (Plan {"Report.pdf", Payload::copyFile("/home/u/Report.pdf")}));
    EXPECT_EQ(plan(clip(ClipboardContentType::File, "/home/u/Photos/"))->suggestedName, "Photos");
    // An empty path still gives a plan, but with an empty name, which isSafeFileName refuses.
    EXPECT_EQ(plan(clip(ClipboardContentType::File, ""))->suggestedName, "");
}

TEST(SaveAsExportTest, OnlyOneSafeComponentIsEverUsedAsAName)
{
    // Only "." and ".." are special to the file system, so three dots are an ordinary name. A NUL
    // would cut the name short once it reached a C call.
    const struct {
        QString name;
        bool safe;
    } cases[] = {
        {"Report.pdf", true},
        {".profile", true},
        {"...", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/", false},
        {QString("a") + QChar(u'\0') + "b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSafeFileName(c.name), c.safe) << c.name.toStdString();

    // An image format written by another client cannot climb out of the folder either.
    ClipboardEntry image = clip(ClipboardContentType::Image, "");
    image.blobFilename = QStringLiteral("blob");
    image.imageFormat = QStringLiteral("png/../../evil");
    // plan() passes the odd format on into its suggestion, so it is the name check that refuses
    // it; run that check before joining the name to a folder.
    EXPECT_FALSE(isSafeFileName(plan(image)->suggestedName));
    EXPECT_FALSE(isSafeFileName(plan(clip(ClipboardContentType::File, "/"))->suggestedName));
    EXPECT_FALSE(isSafeFileName(plan(clip(ClipboardContentType::File, "/tmp/.."))->suggestedName));
}

TEST(SaveAsExportTest, FolderNamesAgainstARealFolder)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("note.TXT"), "x");
    writeFile(dir.filePath(".hidden"), "x");
    writeFile(dir.filePath("Plain"), "x");
    // The link's target does not exist, so a test for existence that follows links would call this
    // name free although the folder has it.
    ASSERT_EQ(::symlink("/nonexistent/target", QFile::encodeName(dir.filePath("Dangling.png")).constData()), 0);

    const QSet<QString> taken = takenNames(dir.path());
    // Names are stored in lower case so that clashes are found regardless of case.
    EXPECT_EQ(taken, (QSet<QString> {"note.txt", ".hidden", "plain", "dangling.png"}));
    EXPECT_TRUE(takenNames(dir.filePath("missing")).isEmpty()) << "an unreadable folder counts as empty";

    // The first Note.txt clashes with note.TXT and becomes "Note 2.txt"; the second must also
    // avoid that new name and becomes "Note 3.txt". The leading dot of .hidden does not start an
    // extension, so the number goes at the end. Refused names keep an empty slot, so results line
    // up with the inputs.
    const QList<std::optional<QString>> names
        = folderNames({"Note.txt", "Note.txt", "plain", ".hidden", "dangling.PNG", "..", "a/b", "fresh.txt"}, taken);
    const QList<std::optional<QString>> expected {QString("Note 2.txt"), QString("Note 3.txt"), QString("plain 2"),
        QString(".hidden 2"), QString("dangling 2.PNG"), std::nullopt, std::nullopt, QString("fresh.txt")};
    EXPECT_EQ(names, expected);
}

TEST(SaveAsExportTest, WritingTextAndImagesIsAtomicAndKeepsModes)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath("fresh.txt");
    ASSERT_TRUE(writePayload(Payload::text("héllo"), fresh, {}));
    EXPECT_EQ(readAll(fresh), QString("héllo").toUtf8());
    // umask can only be read by setting it, so the old value is put back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(modeOf(fresh), 0666 & ~mask) << "a new file: 0666 less the umask";

    const QString existing = dir.filePath("existing.txt");
    writeFile(existing, "old");
    ::chmod(QFile::encodeName(existing).constData(), 0640);
    ASSERT_TRUE(writePayload(Payload::text("new"), existing, {}));
    EXPECT_EQ(readAll(existing), "new");
    EXPECT_EQ(modeOf(existing), 0640) << "a replaced file keeps its mode";

    // Stands in for the blob store: one name has bytes, and any other reads as missing.
    const auto blobs = [](const QString& name) -> std::optional<QByteArray> {
        if (name == "good")
            return QByteArray("\x89PNG bytes");
        return std::nullopt;
    };
    ASSERT_TRUE(writePayload(Payload::imageBlob("good"), dir.filePath("a.png"), blobs));
    EXPECT_EQ(readAll(dir.filePath("a.png")), QByteArray("\x89PNG bytes"));
    // The blob cannot be read, so the write fails and the existing destination keeps its content.
    EXPECT_FALSE(writePayload(Payload::imageBlob("unreadable"), existing, blobs));
    EXPECT_EQ(readAll(existing), "new");

    // A write that fails at any step leaves the old file whole and no temporary beside it.
    for (AtomicWriteStep step :
        {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write, AtomicWriteStep::Sync, AtomicWriteStep::Rename}) {
        // The setting stays in force for both writes and is shared state, so it must go back to
        // None before the next round.
        setAtomicWriteFailureForTesting(step);
        EXPECT_FALSE(writePayload(Payload::text("lost"), existing, {}));
        EXPECT_FALSE(writePayload(Payload::imageBlob("good"), existing, blobs));
        setAtomicWriteFailureForTesting(AtomicWriteStep::None);
        EXPECT_EQ(readAll(existing), "new");
    }
    // The listing includes hidden files, so a temporary left by one of the eight failed writes
    // would appear here.
    EXPECT_EQ(entries(dir.path()), (QStringList {"a.png", "existing.txt", "fresh.txt"}));
}

TEST(SaveAsExportTest, CopyReplacingFilesFoldersAndLinks)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source.txt");
    writeFile(source, "copy me");
    ::chmod(QFile::encodeName(source).constData(), 0604);
    const QString out = dir.filePath("out");
    QDir().mkpath(out);

    // Nothing there: a plain copy with the source's mode.
    EXPECT_TRUE(copyFileReplacing(source, out + "/a.txt"));
    EXPECT_EQ(readAll(out + "/a.txt"), "copy me");
    // A new file made with the usual umask of 022 would have 0644, so 0604 shows that the mode
    // came from the source.
    EXPECT_EQ(modeOf(out + "/a.txt"), 0604);

    // Over an existing file: replaced, no hidden temporary left.
    writeFile(out + "/b.txt", "old");
    EXPECT_TRUE(copyFileReplacing(source, out + "/b.txt"));
    EXPECT_EQ(readAll(out + "/b.txt"), "copy me");

    // A missing source fails and leaves the destination untouched.
    EXPECT_FALSE(copyFileReplacing(dir.filePath("gone.txt"), out + "/b.txt"));
    EXPECT_EQ(readAll(out + "/b.txt"), "copy me");

    // A folder with a file, a subfolder and a link, over an existing folder and over a file.
    const QString tree = dir.filePath("tree");
    QDir().mkpath(tree + "/sub");
    writeFile(tree + "/sub/inner.txt", "inner");
    ASSERT_EQ(::symlink("sub/inner.txt", QFile::encodeName(tree + "/link").constData()), 0);
    QDir().mkpath(out + "/tree/stale");
    writeFile(out + "/tree/stale/old.txt", "old");
    EXPECT_TRUE(copyFileReplacing(tree, out + "/tree"));
    // The old "stale" folder is gone: an existing destination folder is replaced as a whole, not
    // merged with the source.
    EXPECT_EQ(entries(out + "/tree"), (QStringList {"link", "sub"}));
    EXPECT_EQ(readAll(out + "/tree/sub/inner.txt"), "inner");
    // The link's target is relative, so the copied link points at the copied inner.txt and not
    // back into the source tree.
    EXPECT_EQ(QFileInfo(out + "/tree/link").symLinkTarget(), QFileInfo(out + "/tree/sub/inner.txt").filePath());
    EXPECT_TRUE(QFileInfo(out + "/tree/link").isSymLink()) << "a link is copied as a link";
    EXPECT_TRUE(copyFileReplacing(tree, out + "/a.txt"));
    EXPECT_TRUE(QFileInfo(out + "/a.txt").isDir());

    // A folder is never copied into itself, nor over what contains it.
    EXPECT_FALSE(copyFileReplacing(tree, tree + "/sub/copy"));
    EXPECT_FALSE(copyFileReplacing(tree + "/sub", tree));
    EXPECT_EQ(entries(tree), (QStringList {"link", "sub"}));

    // A failed copy onto an existing file leaves it whole: an unreadable source entry (a socket) fails the copy.
    const QString withSocket = dir.filePath("withfifo");
    QDir().mkpath(withSocket);
    // The entry made here is a named pipe. Opening one for plain reading waits for a writer, so a
    // copy that tried to read it could hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(withSocket + "/pipe").constData(), 0600), 0);
    writeFile(out + "/keep.txt", "keep");
    EXPECT_FALSE(copyFileReplacing(withSocket, out + "/keep.txt"));
    EXPECT_EQ(readAll(out + "/keep.txt"), "keep");
    EXPECT_FALSE(copyFileReplacing(withSocket, out + "/new-folder"));
    EXPECT_FALSE(QFileInfo::exists(out + "/new-folder")) << "a failed fresh copy removes its own work";

    // Looks for names with the temporary prefix after every copy above, whether it succeeded or
    // failed.
    for (const QString& name : entries(out))
        EXPECT_FALSE(name.startsWith(".tovanel-saveas-")) << name.toStdString();
}

} // namespace
} // namespace tovanel
