// The files tovanel keeps, as a user's disk holds them: folders and files no other user can read, and what a start
// does with the files a fault left behind (a lost database beside its blob files, plaintext copies beside an
// encrypted history, the export of an interrupted encryption, a history sealed with a key that cannot be read).

#include "E2eCapture.h"
#include "E2eSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>
#include <list>
#include <sys/stat.h>

namespace tovanel::e2e {
namespace {

class FileSafetyEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
    }
};

const QMap<QString, QString> kPlaintext {{QStringLiteral("TOVANEL_ATREST"), QStringLiteral("0")}};

unsigned modeOf(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return 0;
    }
    return info.st_mode & 07777;
}

void setMode(const QString& path, unsigned mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Copies made after this line are captured.
const QRegularExpression& finishedLine()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\[storage\] \w+: bootstrap: finished; capture )"));
    return pattern;
}

// One run of tovanel up to the end of its storage start-up, then SIGTERM. False (with the log) when it failed.
::testing::AssertionResult startAndQuit(
    const TovanelHome& home, const QMap<QString, QString>& environment = {}, QStringList* log = nullptr)
{
    TovanelProcess tovanel(home, environment);
    if (!tovanel.start() || tovanel.waitForLine(finishedLine(), 30000) < 0) {
        return ::testing::AssertionFailure() << "no finished start-up:\n" << tovanel.logText().toStdString();
    }
    if (!tovanel.terminate() || tovanel.exitCode() != 0) {
        return ::testing::AssertionFailure()
            << "no clean quit (status " << tovanel.exitStatus() << ", code " << tovanel.exitCode() << "):\n"
            << tovanel.logText().toStdString();
    }
    if (log != nullptr) {
        *log = tovanel.lines();
    }
    return ::testing::AssertionSuccess();
}

// A first run that captures a text and an image, so the data folder holds a database and a blob file.
::testing::AssertionResult captureTextAndImage(
    const TovanelHome& home, const QByteArray& text, const QMap<QString, QString>& environment = {})
{
    TovanelProcess tovanel(home, environment);
    if (!tovanel.start() || tovanel.waitForLine(finishedLine(), 30000) < 0) {
        return ::testing::AssertionFailure() << "no finished start-up:\n" << tovanel.logText().toStdString();
    }
    std::list<XclipCopy> owners;
    const QString image = copyVerdict(tovanel, [&] { owners.emplace_back(solidImage(64, 48, 0x22AA44), "image/png"); });
    const QString plain = copyVerdict(tovanel, [&] { owners.emplace_back(text); });
    if (image != QStringLiteral("CAPTURED kind=image") || plain != QStringLiteral("CAPTURED kind=text")) {
        return ::testing::AssertionFailure()
            << "verdicts " << image.toStdString() << ", " << plain.toStdString() << "\n"
            << tovanel.logText().toStdString();
    }
    if (!tovanel.terminate() || tovanel.exitCode() != 0) {
        return ::testing::AssertionFailure()
            << "no clean quit (status " << tovanel.exitStatus() << ", code " << tovanel.exitCode() << "):\n"
            << tovanel.logText().toStdString();
    }
    return ::testing::AssertionSuccess();
}

QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    return names;
}

bool containsLine(const QStringList& lines, const QString& category, const QString& fragment)
{
    for (const QString& line : lines) {
        if (line.contains(QStringLiteral("[%1]").arg(category)) && line.contains(fragment)) {
            return true;
        }
    }
    return false;
}

// The data, blobs, settings, runtime and backups folders are the user's alone, whether a start makes them or finds
// them left open by an older one; every file in them is readable by the user only.
TEST_F(FileSafetyEndToEnd, FoldersAreTheUsersAloneAndEveryFileInThemIsPrivate)
{
    struct Case {
        const char* name;
        bool leftOpen;
    };
    for (const Case& c : {Case {"a first start", false}, Case {"folders an older start left open", true}}) {
        SCOPED_TRACE(c.name);
        TovanelHome home;
        const QString data = home.dataDirectory();
        const QString settings = home.configHome() + QStringLiteral("/tovanel");
        const QString runtime = home.runtimeDirectory() + QStringLiteral("/tovanel");
        // Made at the first backup only: checked where an older start left it.
        const QString backups = data + QStringLiteral("/Backups");
        QStringList narrowed;
        if (c.leftOpen) {
            ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/blobs")));
            ASSERT_TRUE(QDir().mkpath(runtime));
            ASSERT_TRUE(QDir().mkpath(backups));
            const QList<std::pair<QString, unsigned>> modes {{data, 0755}, {data + QStringLiteral("/blobs"), 0775},
                {settings, 0755}, {runtime, 0755}, {backups, 0755}};
            for (const auto& [folder, mode] : modes) {
                setMode(folder, mode);
                narrowed << folder;
            }
        } else {
            ASSERT_TRUE(QDir(data).removeRecursively());
            setMode(settings, 0700); // the test made it to write the defaults file
        }

        QStringList log;
        {
            TovanelProcess tovanel(home);
            ASSERT_TRUE(tovanel.start());
            ASSERT_GE(tovanel.waitForLine(finishedLine(), 30000), 0) << tovanel.logText().toStdString();
            std::list<XclipCopy> owners;
            EXPECT_EQ(copyVerdict(tovanel, [&] { owners.emplace_back(solidImage(40, 30, 0x4455CC), "image/png"); }),
                QStringLiteral("CAPTURED kind=image"));
            EXPECT_EQ(copyVerdict(tovanel, [&] { owners.emplace_back("private words"); }),
                QStringLiteral("CAPTURED kind=text"));
            ASSERT_TRUE(tovanel.terminate());
            log = tovanel.lines();
        }
        const QString logText = log.join(u'\n');

        QStringList folders {data, data + QStringLiteral("/blobs"), settings, runtime};
        if (c.leftOpen)
            folders << backups;
        for (const QString& folder : folders) {
            EXPECT_EQ(modeOf(folder), 0700U) << folder.toStdString();
            const bool hasLine
                = containsLine(log, QStringLiteral("paths"), QStringLiteral("\"%1\" had mode").arg(folder));
            EXPECT_EQ(hasLine, narrowed.contains(folder)) << folder.toStdString() << "\n" << logText.toStdString();
        }
        QStringList seen;
        for (const QString& folder : {data, data + QStringLiteral("/blobs"), settings}) {
            for (const QString& name : filesIn(folder)) {
                const QString path = folder + QLatin1Char('/') + name;
                seen << name;
                EXPECT_EQ(modeOf(path), 0600U) << path.toStdString();
            }
        }
        // The database, a blob, the collections and contexts files and the settings were all there to be checked.
        for (const char* expected : {"tovanel.sqlite", "collections.json", "contexts.json"}) {
            EXPECT_TRUE(seen.contains(QString::fromLatin1(expected))) << expected;
        }
        EXPECT_FALSE(filesIn(data + QStringLiteral("/blobs")).isEmpty());
        EXPECT_FALSE(filesIn(settings).isEmpty());
    }
}

// A database that is missing or empty beside blob files is a lost history: its images survive this start and the
// next ones.
TEST_F(FileSafetyEndToEnd, ALostDatabaseKeepsTheBlobFilesOfItsHistory)
{
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "an empty database file" : "no database file");
        TovanelHome home;
        ASSERT_TRUE(captureTextAndImage(home, "text of the lost history"));
        const QString blobs = home.dataDirectory() + QStringLiteral("/blobs");
        const QStringList blobFiles = filesIn(blobs);
        ASSERT_FALSE(blobFiles.isEmpty());
        // The fault: the database and its journals are gone (or the file was cut to nothing).
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(home.databasePath() + QLatin1String(suffix));
        }
        if (empty) {
            putFile(home.databasePath(), QByteArray());
        }

        QStringList log;
        ASSERT_TRUE(startAndQuit(home, {}, &log));
        EXPECT_TRUE(containsLine(log, QStringLiteral("storage"), QStringLiteral("taken as lost, not new")))
            << log.join(u'\n').toStdString();
        EXPECT_EQ(filesIn(blobs), blobFiles);
        // Nor does a later start, on the new database, sweep them.
        ASSERT_TRUE(startAndQuit(home));
        EXPECT_EQ(filesIn(blobs), blobFiles);
    }
}

// With encryption at rest on, no readable copy of the history stays: the pre-migration and set-aside copies of the
// plaintext database are encrypted with it, and one that cannot be is removed.
TEST_F(FileSafetyEndToEnd, PlaintextCopiesAreEncryptedWithTheHistoryOrRemoved)
{
    TovanelHome home;
    const QByteArray secret = "words kept in the clear before encryption";
    ASSERT_TRUE(captureTextAndImage(home, secret, kPlaintext));
    const QString data = home.dataDirectory();
    ASSERT_TRUE(contentOf(home.databasePath()).startsWith("SQLite format 3"));
    ASSERT_TRUE(contentOf(home.databasePath()).contains(secret));
    // As the fault leaves them: a copy made before a schema migration, a database set aside whole, and one set
    // aside with its journal whose pages are damaged.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(QFile::copy(home.databasePath(), data + QStringLiteral("/tovanel.sqlite.premigration-%1").arg(now)));
    ASSERT_TRUE(QFile::copy(home.databasePath(), data + QStringLiteral("/tovanel.sqlite.corrupt-%1").arg(now)));
    putFile(data + QStringLiteral("/tovanel.sqlite.corrupt-%1").arg(now + 1),
        QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x7f') + secret);
    putFile(data + QStringLiteral("/tovanel.sqlite-wal.corrupt-%1").arg(now + 1), secret);

    QStringList log;
    ASSERT_TRUE(startAndQuit(home, {}, &log));
    const QString logText = log.join(u'\n');
    EXPECT_TRUE(containsLine(log, QStringLiteral("storage"), QStringLiteral("encrypted the plaintext copies")))
        << logText.toStdString();
    EXPECT_TRUE(containsLine(log, QStringLiteral("storage"), QStringLiteral("could not be encrypted")))
        << logText.toStdString();
    EXPECT_EQ(filesIn(data).filter(QStringLiteral(".corrupt-")),
        QStringList {QStringLiteral("tovanel.sqlite.corrupt-%1").arg(now)});
    EXPECT_EQ(filesIn(data).filter(QStringLiteral(".premigration-")).size(), 1);
    for (const QString& name : filesIn(data)) {
        const QByteArray bytes = contentOf(data + QLatin1Char('/') + name);
        EXPECT_FALSE(bytes.startsWith("SQLite format 3")) << name.toStdString();
        EXPECT_FALSE(bytes.contains(secret)) << name.toStdString();
    }
    // The history itself came along, encrypted.
    QString error;
    const auto history = readHistory(home, &error);
    ASSERT_TRUE(history.has_value()) << error.toStdString();
    ASSERT_FALSE(history->isEmpty());
    EXPECT_EQ(history->last().text, QString::fromUtf8(secret));
}

// An encryption that a crash interrupted left its partial export: the next start removes it, then encrypts anew.
TEST_F(FileSafetyEndToEnd, TheExportOfAnInterruptedEncryptionIsRemovedAtTheNextStart)
{
    TovanelHome home;
    ASSERT_TRUE(captureTextAndImage(home, "history of an interrupted encryption", kPlaintext));
    const QString data = home.dataDirectory();
    const QString partial
        = data + QStringLiteral("/tovanel.encrypting-%1.sqlite").arg(QDateTime::currentSecsSinceEpoch() - 60);
    putFile(partial, QByteArray(8192, '\x5a'));
    putFile(partial + QStringLiteral("-journal"), QByteArray(512, '\x5a'));

    QStringList log;
    ASSERT_TRUE(startAndQuit(home, {}, &log));
    EXPECT_TRUE(
        containsLine(log, QStringLiteral("storage"), QStringLiteral("removed what an interrupted encryption left")))
        << log.join(u'\n').toStdString();
    EXPECT_EQ(filesIn(data).filter(QStringLiteral("encrypting")), QStringList());
    EXPECT_FALSE(contentOf(home.databasePath()).startsWith("SQLite format 3"));
    QString error;
    const auto history = readHistory(home, &error);
    ASSERT_TRUE(history.has_value()) << error.toStdString();
    ASSERT_FALSE(history->isEmpty());
    EXPECT_EQ(history->last().text, QStringLiteral("history of an interrupted encryption"));
}

// Encryption at rest on but its key out of reach: the history stays sealed, and the start says so.
TEST_F(FileSafetyEndToEnd, TheBootstrapLineSaysSealedWhenTheKeyIsOutOfReach)
{
    TovanelHome home;
    ASSERT_TRUE(captureTextAndImage(home, "sealed history"));
    const QStringList before = filesIn(home.dataDirectory());
    TovanelProcess tovanel(home,
        {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
            QStringLiteral("unix:path=") + home.runtimeDirectory() + QStringLiteral("/no-bus")}});
    ASSERT_TRUE(tovanel.start());
    ASSERT_GE(tovanel.waitForLine(bootstrapLinePattern(), 30000), 0) << tovanel.logText().toStdString();
    EXPECT_TRUE(
        tovanel.messages(QStringLiteral("storage"))
            .contains(QStringLiteral("bootstrap: sqliteEnabled=yes atRest=sealed dataDir=") + home.dataDirectory()))
        << tovanel.logText().toStdString();
    tovanel.terminate();
    EXPECT_TRUE(contentOf(home.databasePath()).size() > 0);
    EXPECT_FALSE(contentOf(home.databasePath()).startsWith("SQLite format 3"));
}

// The data folder mounted read-only over itself while it lives (a bind mount: only where the test may mount).
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(QString folder)
        : m_folder(std::move(folder))
    {
        m_mounted = run({QStringLiteral("--bind"), m_folder, m_folder});
        if (m_mounted && !setWritable(false)) {
            run({QStringLiteral("-u"), m_folder}, QStringLiteral("umount"));
            m_mounted = false;
        }
    }
    ~ReadOnlyMount()
    {
        if (m_mounted)
            run({m_folder}, QStringLiteral("umount"));
    }
    bool mounted() const { return m_mounted; }
    bool setWritable(bool writable)
    {
        return run({QStringLiteral("-o"),
            writable ? QStringLiteral("remount,rw,bind") : QStringLiteral("remount,ro,bind"), m_folder});
    }

private:
    static bool run(const QStringList& arguments, const QString& program = QStringLiteral("mount"))
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    QString m_folder;
    bool m_mounted = false;
};

// Started on a read-only data folder, the real tovanel shows the history that is there (opened to be read, never a
// second, empty one in its place), says once why new copies cannot be saved, keeps the copies of the run, and writes
// them at the first copy once the folder can be written again.
TEST_F(FileSafetyEndToEnd, OnAReadOnlyDataFolderTheHistoryIsShownAndTheRunsCopiesAreWrittenOnceItCanBe)
{
    TovanelHome home;
    ASSERT_TRUE(seedTexts(home, {QStringLiteral("stored before")}));
    ReadOnlyMount readOnly(home.dataDirectory());
    if (!readOnly.mounted()) {
        GTEST_SKIP() << "the test cannot mount the data folder read-only here";
    }
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, kPlainDiagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    EXPECT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("opened to be read")), 0), 0)
        << tovanel.logText().toStdString();
    EXPECT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("storage: history rows in \\(1 items\\)")), 0), 0)
        << tovanel.logText().toStdString();
    EXPECT_GE(
        tovanel.waitForLine(
            QRegularExpression(QStringLiteral("The folder .* is read-only. Your history is shown as it was")), 20000),
        0)
        << tovanel.logText().toStdString();
    EXPECT_EQ(copyVerdict(tovanel,
                  [&] {
                      source.offer({{QStringLiteral("UTF8_STRING"), "copied while read-only"}});
                  }),
        QStringLiteral("CAPTURED kind=text"));
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("the copy is kept until it does")), 20000), 0)
        << tovanel.logText().toStdString();

    ASSERT_TRUE(readOnly.setWritable(true));
    EXPECT_EQ(copyVerdict(tovanel,
                  [&] {
                      source.offer({{QStringLiteral("UTF8_STRING"), "copied once writable"}});
                  }),
        QStringLiteral("CAPTURED kind=text"));
    EXPECT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("takes new copies again")), 20000), 0)
        << tovanel.logText().toStdString();
    ASSERT_TRUE(tovanel.terminate());
    const std::optional<QList<ClipboardEntry>> history = readHistory(home, nullptr, StoreChoice {true, false});
    ASSERT_TRUE(history);
    QStringList texts;
    for (const ClipboardEntry& entry : *history)
        texts.append(entry.text);
    EXPECT_EQ(texts,
        (QStringList {QStringLiteral("stored before"), QStringLiteral("copied while read-only"),
            QStringLiteral("copied once writable")}));
    EXPECT_FALSE(QFileInfo::exists(home.dataDirectory() + QStringLiteral("/history.json")));
}

} // namespace
} // namespace tovanel::e2e
