#include "SendTestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/testing/LogCapture.h"
#include "popup/views/send/SaveCommand.h"
#include "popup/views/send/SaveDialogs.h"
#include "support/FileListFixture.h"
#include "ui/FileDialogPlaces.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <unistd.h>

namespace tovanel::testing {
namespace {

// Dialogs answered by the test: each records how it was asked and gives the prepared answer.
class AnsweringDialogs final : public SaveDialogs {
public:
    std::optional<QString> saveFile(QWidget* parent, const QString& proposedName) override
    {
        asked.append("save:" + proposedName);
        parents.append(parent);
        return fileAnswer;
    }
    std::optional<QString> chooseFolder(QWidget* parent, int count, Counting counting) override
    {
        asked.append(QStringLiteral("folder:%1%2").arg(count).arg(counting == Counting::files ? " files" : ""));
        parents.append(parent);
        return folderAnswer;
    }
    std::optional<QString> fileAnswer;
    std::optional<QString> folderAnswer;
    QStringList asked;
    QList<QWidget*> parents;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The names of a folder's entries as the disk has them, sorted.
QList<QByteArray> entryBytes(const QString& folder)
{
    QList<QByteArray> names;
    if (DIR* listing = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray readBytes(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return "<unreadable>";
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

class SaveCommandTest : public SendFixture {
protected:
    SaveCommand& command()
    {
        if (!m_command) {
            m_command = std::make_unique<SaveCommand>(*host, dialogs, [this](const QString& name) {
                std::lock_guard lock(mutex);
                readThreads.append(QThread::currentThread());
                return name.startsWith("good") ? std::optional<QByteArray>("PNG:" + name.toUtf8()) : std::nullopt;
            });
            QObject::connect(m_command.get(), &SaveCommand::finished, [this] { finished += 1; });
        }
        return *m_command;
    }

    // Saves the active clip and waits for the task when a dialog was answered.
    void save(const ClipboardEntry& entry)
    {
        const int before = finished;
        command().saveToFile(entry);
        const bool answered = dialogs.asked.isEmpty()
            ? false
            : (dialogs.asked.last().startsWith("save:") ? dialogs.fileAnswer.has_value()
                                                        : dialogs.folderAnswer.has_value());
        if (answered) {
            ASSERT_TRUE(waitUntil([&] { return finished > before; }));
        }
    }

    ClipboardEntry image(const QString& blob, const QString& app = "Shot")
    {
        ClipboardEntry entry = item("", false, ClipboardContentType::Image);
        entry.blobFilename = blob;
        entry.imageFormat = QStringLiteral("png");
        entry.sourceApp = app;
        return entry;
    }

    ClipboardEntry note(const QString& text)
    {
        ClipboardEntry entry = item(text);
        entry.sourceApp = QStringLiteral("Note");
        return entry;
    }

    bool readOffTheGuiThread()
    {
        std::lock_guard lock(mutex);
        return std::none_of(
            readThreads.cbegin(), readThreads.cend(), [](QThread* thread) { return thread == qApp->thread(); });
    }

    QTemporaryDir dir;
    AnsweringDialogs dialogs;
    std::mutex mutex;
    QList<QThread*> readThreads;
    int finished = 0;
    std::unique_ptr<SaveCommand> m_command;
};

TEST_F(SaveCommandTest, SingleSaveThroughTheDialog)
{
    const ClipboardEntry text = note("hello");
    const ClipboardEntry other = note("marked");
    useHistory({text, other});
    const QString target = dir.filePath("picked.txt");
    dialogs.fileAnswer = target;

    // Marks exist but the active clip is not among them: the save dialog, for the clip alone.
    model->actionTargets().toggleMark(other.id);
    model->selection().setSelectedID(text.id);
    save(text);
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked.first().startsWith("save:Note ")) << dialogs.asked.first().toStdString();
    EXPECT_EQ(dialogs.parents.first(), panel.get()) << "the dialog stays above the panel";
    EXPECT_EQ(readAll(target), "hello");
    // The toast says where the file went: the dialog that showed it is gone.
    EXPECT_EQ(toastText(), QStringLiteral("Saved to ") + QDir::cleanPath(target));
    EXPECT_EQ(toast()->systemImage, "square.and.arrow.down");

    // One marked clip that is the active one also goes through the save dialog; it replaces the file.
    model->actionTargets().clearMarks();
    model->actionTargets().toggleMark(other.id);
    save(other);
    EXPECT_TRUE(dialogs.asked.last().startsWith("save:"));
    EXPECT_EQ(readAll(target), "marked");

    // Cancelled: no toast, no log line, nothing written.
    model->toasts().dismissToast();
    LogCapture logs;
    dialogs.fileAnswer.reset();
    save(text);
    EXPECT_EQ(readAll(target), "marked");
    EXPECT_EQ(toast(), std::nullopt);
    EXPECT_TRUE(logs.messages("save").isEmpty());
}

TEST_F(SaveCommandTest, SingleSaveFailuresAndRefusals)
{
    const QString target = dir.filePath("existing.png");
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    dialogs.fileAnswer = target;

    // An unreadable blob: the toast, and the old file whole.
    const ClipboardEntry broken = image("broken");
    useHistory({broken});
    save(broken);
    EXPECT_EQ(toastText(), "Couldn't save the file");
    EXPECT_EQ(toast()->systemImage, "exclamationmark.triangle.fill");
    EXPECT_EQ(readAll(target), "old");

    // A write that fails half-way leaves the old file whole too.
    const ClipboardEntry good = image("good-1");
    useHistory({good});
    setAtomicWriteFailureForTesting(AtomicWriteStep::Write);
    save(good);
    setAtomicWriteFailureForTesting(AtomicWriteStep::None);
    EXPECT_EQ(toastText(), "Couldn't save the file");
    EXPECT_EQ(readAll(target), "old");
    save(good);
    EXPECT_EQ(readAll(target), "PNG:good-1");
    EXPECT_TRUE(readOffTheGuiThread());

    // Nothing to save: no dialog.
    const ClipboardEntry empty = item("", false, ClipboardContentType::Image);
    useHistory({empty});
    dialogs.asked.clear();
    save(empty);
    EXPECT_EQ(toastText(), "Nothing to save");
    EXPECT_TRUE(dialogs.asked.isEmpty());

    // A name that is no single safe component is not proposed.
    const ClipboardEntry root = item("/", false, ClipboardContentType::File);
    useHistory({root});
    dialogs.fileAnswer.reset();
    save(root);
    EXPECT_EQ(dialogs.asked, QStringList {"save:"});
}

TEST_F(SaveCommandTest, FolderSaveNamesAgainstTheFolderAndReportsCounts)
{
    QFile taken(dir.filePath("note.TXT"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    ClipboardEntry first = note("one");
    ClipboardEntry second = note("two");
    second.copiedAt = first.copiedAt; // the same second: the same proposed name
    ClipboardEntry nothing = item("", false, ClipboardContentType::Image);
    nothing.sourceApp = QStringLiteral("Note");
    // Their plans both propose "Note … .txt"; rename the taken file to clash with it.
    const QString proposed = SaveAsExport::plan(first)->suggestedName;
    ASSERT_TRUE(QFile::rename(dir.filePath("note.TXT"), dir.filePath(proposed.toUpper())));
    useHistory({first, nothing, second});
    for (const ClipboardEntry& entry : {first, nothing, second})
        model->actionTargets().toggleMark(entry.id);
    dialogs.folderAnswer = dir.path();

    save(first);
    EXPECT_EQ(dialogs.asked, QStringList {"folder:2"}) << "the clip without a plan is not counted";
    const QString base = proposed.chopped(4);
    QStringList expected {base + " 2.txt", base + " 3.txt", proposed.toUpper()};
    expected.sort();
    EXPECT_EQ(entries(dir.path()), expected);
    EXPECT_EQ(readAll(dir.filePath(base + " 2.txt")), "one");
    EXPECT_EQ(readAll(dir.filePath(base + " 3.txt")), "two");
    EXPECT_EQ(toastText(), "Saved 2 files");
    EXPECT_EQ(toast()->tint, ToastTint::statusGreen());
    EXPECT_FALSE(model->marks().hasMarks()) << "the marks were unchanged, so they are cleared";
}

// A clip of several files saves every one of them into the chosen folder, byte for byte, each under its own name's
// bytes (UTF-8 or not), numbered against the folder and against each other; a file that is gone fails alone.
TEST_F(SaveCommandTest, AClipOfSeveralFilesSavesEveryFileIntoTheChosenFolder)
{
    const QList<QByteArray> names {"a/report.txt", "b/Report.txt", "a/caf\xE9.txt", "missing/gone.txt"};
    FileListFixture files(names);
    ASSERT_TRUE(files.written);
    const ClipboardEntry text = note("text");
    useHistory({files.entry, text});
    const QByteArray folder = QFile::encodeName(dir.path());
    QFile taken(dir.filePath("REPORT.TXT"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("kept");
    taken.close();
    dialogs.folderAnswer = dir.path();

    // The list is read on the pool before the folder is asked for: the save ends later.
    command().saveToFile(files.entry);
    ASSERT_TRUE(waitUntil([&] { return finished == 1; }));
    EXPECT_EQ(dialogs.asked, QStringList {"folder:4 files"});
    EXPECT_EQ(
        entryBytes(dir.path()), (QList<QByteArray> {"REPORT.TXT", "Report 3.txt", "caf\xE9.txt", "report 2.txt"}));
    EXPECT_EQ(readBytes(folder + "/report 2.txt"), FileListFixture::contentsOf(names.at(0)));
    EXPECT_EQ(readBytes(folder + "/Report 3.txt"), FileListFixture::contentsOf(names.at(1)));
    EXPECT_EQ(readBytes(folder + "/caf\xE9.txt"), FileListFixture::contentsOf(names.at(2)));
    EXPECT_EQ(readBytes(folder + "/REPORT.TXT"), "kept");
    EXPECT_EQ(toastText(), "Saved 3 of 4 files");
    EXPECT_EQ(toast()->systemImage, "exclamationmark.triangle.fill");
    EXPECT_TRUE(readOffTheGuiThread());
    ::unlink((folder + "/caf\xE9.txt").constData());

    // Among marked clips it brings every file of its own; the dialog counts the clips.
    QTemporaryDir other;
    dialogs.folderAnswer = other.path();
    model->actionTargets().toggleMark(files.entry.id);
    model->actionTargets().toggleMark(text.id);
    command().saveToFile(text);
    ASSERT_TRUE(waitUntil([&] { return finished == 2; }));
    EXPECT_EQ(dialogs.asked.last(), "folder:2");
    EXPECT_EQ(entryBytes(other.path()).size(), 4);
    EXPECT_EQ(toastText(), "Saved 4 of 5 files");
    EXPECT_EQ(model->marks().markedIDs(), QSet<QUuid> {files.entry.id}) << "the clip whose file failed stays marked";
    ::unlink((QFile::encodeName(other.path()) + "/caf\xE9.txt").constData());
}

// A folder save of many files syncs them together rather than one by one, yet every file it wrote is synced once,
// the folder after them; a file whose sync fails counts as not saved, and the toast counts files, not clips.
TEST_F(SaveCommandTest, AFolderSaveSyncsEveryFileItWroteAndCountsTheFilesThatFailed)
{
    FileListFixture files({"a/one.txt", "missing/x.txt", "b/two.txt", "missing/y.txt", "c/three.txt"});
    ASSERT_TRUE(files.written);
    useHistory({files.entry});
    dialogs.folderAnswer = dir.path();
    const QByteArray folder = QFile::encodeName(QDir(dir.path()).canonicalPath());
    QList<QByteArray> synced;
    command().setSync([&](int fd) {
        char target[4096];
        const ssize_t length
            = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, sizeof target);
        std::lock_guard lock(mutex);
        synced.append(length > 0 ? QByteArray(target, length) : QByteArray());
        return synced.last().endsWith("/three.txt") ? -1 : 0;
    });

    command().saveToFile(files.entry);
    ASSERT_TRUE(waitUntil([&] { return finished == 1; }));
    EXPECT_EQ(synced, (QList<QByteArray> {folder + "/one.txt", folder + "/two.txt", folder + "/three.txt", folder}));
    EXPECT_EQ(toastText(), "Saved 2 of 5 files");
    EXPECT_EQ(model->marks().markedIDs(), QSet<QUuid> {}) << "a clip alone is not marked";
}

TEST_F(SaveCommandTest, FailedJobsAreMarkedAgainWhenTheMarksDidNotChange)
{
    const ClipboardEntry good = image("good-a");
    const ClipboardEntry broken = image("broken-b", "Other");
    const ClipboardEntry unsafe = item("/tmp/..", false, ClipboardContentType::File);
    const ClipboardEntry text = note("text");
    dialogs.folderAnswer = dir.path();

    const struct Case {
        const char* name;
        QList<ClipboardEntry> marked;
        std::function<void()> meanwhile;
        QSet<QUuid> marksAfter;
        std::optional<QUuid> selectedAfter;
        QString toast;
    } cases[] = {
        {"an unreadable blob stays marked and selected", {good, broken, text}, {}, {broken.id}, broken.id,
            "Saved 2 of 3 files"},
        {"an unsafe name fails its job, nothing outside the folder", {good, unsafe}, {}, {unsafe.id}, unsafe.id,
            "Saved 1 of 2 files"},
        {"marks changed meanwhile: left as the user left them", {good, broken, text},
            [&] { model->actionTargets().toggleMark(text.id); }, {good.id, broken.id}, text.id, "Saved 2 of 3 files"},
        // Hidden meanwhile, the popup's list stays as it was, so the marks count as unchanged; the failed clip was
        // deleted by then and is not marked again.
        {"a failed clip deleted meanwhile is not marked again", {good, broken},
            [&] {
                model->suspendUI();
                history.deleteEntries({broken.id});
            },
            {}, good.id, "Saved 1 of 2 files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        useHistory({good, broken, unsafe, text});
        for (const ClipboardEntry& entry : c.marked)
            model->actionTargets().toggleMark(entry.id);
        model->selection().setSelectedID(c.marked.first().id);
        m_command.reset();
        // Hold the jobs back until the test's change is made.
        QList<std::pair<std::function<bool()>, std::function<void(bool)>>> held;
        command().setBackground([&held](std::function<bool()> work, std::function<void(bool)> then) {
            held.append({std::move(work), std::move(then)});
        });
        command().saveToFile(c.marked.first());
        if (c.meanwhile)
            c.meanwhile();
        while (!held.isEmpty()) {
            auto [work, then] = held.takeFirst();
            bool result = false;
            QThread* worker = QThread::create([&] { result = work(); });
            worker->start();
            worker->wait();
            delete worker;
            then(result);
        }
        EXPECT_EQ(model->marks().markedIDs(), c.marksAfter);
        EXPECT_EQ(model->selection().selectedID(), c.selectedAfter);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(toast()->systemImage, "exclamationmark.triangle.fill");
        for (const QString& name : entries(dir.path()))
            EXPECT_FALSE(name.startsWith(".")) << name.toStdString();
        EXPECT_TRUE(QDir(QDir::tempPath()).exists()) << "the folder above is untouched";
    }
}

TEST_F(SaveCommandTest, TheDialogsAsConfigured)
{
    std::unique_ptr<QFileDialog> folder(QtSaveDialogs::makeFolderDialog(panel.get(), 3));
    EXPECT_TRUE(folder->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(folder->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(folder->fileMode(), QFileDialog::Directory);
    EXPECT_EQ(folder->labelText(QFileDialog::Accept), "Save 3 Clips");
    EXPECT_EQ(folder->windowTitle(), "Save 3 Clips");
    EXPECT_TRUE(folder->filter() & QDir::Hidden);
    EXPECT_TRUE(folder->filter() & QDir::System);
    EXPECT_EQ(folder->parentWidget(), panel.get());

    std::unique_ptr<QFileDialog> single(QtSaveDialogs::makeSaveDialog(panel.get(), "Note.txt"));
    EXPECT_EQ(single->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(single->selectedFiles().value(0).section('/', -1), "Note.txt");
}

// The dialogs start in Downloads, else in home, never in the folder the program was started from.
TEST_F(SaveCommandTest, TheDialogsStartInDownloadsElseHome)
{
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(home.isValid() && elsewhere.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString oldCurrent = QDir::currentPath();
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    QDir::setCurrent(elsewhere.path());

    std::unique_ptr<QFileDialog> noDownloads(QtSaveDialogs::makeSaveDialog(panel.get(), "Note.txt"));
    const QString startNoDownloads = noDownloads->directory().absolutePath();
    QDir(home.path()).mkdir("Downloads");
    std::unique_ptr<QFileDialog> withDownloads(QtSaveDialogs::makeFolderDialog(panel.get(), 2));
    const QString startWithDownloads = withDownloads->directory().absolutePath();

    QDir::setCurrent(oldCurrent);
    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    EXPECT_EQ(startNoDownloads, QDir(home.path()).absolutePath());
    EXPECT_EQ(startWithDownloads, QDir(home.path() + "/Downloads").absolutePath());
}

// Both dialogs open in Downloads every time: after a single save or a folder save accepted elsewhere, and whatever
// dialog of another kind came between.
TEST_F(SaveCommandTest, TheDialogsOpenInDownloadsWhereverTheLastSaveWent)
{
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(home.isValid() && elsewhere.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    QDir(home.path()).mkdir("Downloads");
    const QString downloads = QDir(home.path() + "/Downloads").absolutePath();
    FileDialogPlaces::remember(FileDialogPlaces::kApplication, elsewhere.path());

    // The dialog that is run is accepted in the other folder, as a user would pick it.
    const auto acceptElsewhere = [&](const QString& chosen) {
        QTimer::singleShot(0, [&, chosen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(elsewhere.path());
            dialog->selectFile(chosen);
            static_cast<QDialog*>(dialog)->accept(); // as its button does
        });
    };
    QtSaveDialogs dialogs;
    const struct {
        const char* name;
        std::function<std::optional<QString>()> save;
        QString chosen;
    } cases[] = {
        {"a single save", [&] { return dialogs.saveFile(panel.get(), "Note.txt"); }, elsewhere.filePath("Note.txt")},
        {"a folder save", [&] { return dialogs.chooseFolder(panel.get(), 2, SaveDialogs::Counting::clips); },
            elsewhere.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        acceptElsewhere(c.chosen);
        const std::optional<QString> saved = c.save();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(QFileInfo(*saved).absoluteFilePath(), QFileInfo(c.chosen).absoluteFilePath());
        std::unique_ptr<QFileDialog> single(QtSaveDialogs::makeSaveDialog(panel.get(), "Note.txt"));
        std::unique_ptr<QFileDialog> folder(QtSaveDialogs::makeFolderDialog(panel.get(), 2));
        EXPECT_EQ(single->directory().absolutePath(), downloads);
        EXPECT_EQ(folder->directory().absolutePath(), downloads);
    }

    FileDialogPlaces::forgetAll();
    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

} // namespace
} // namespace tovanel::testing
