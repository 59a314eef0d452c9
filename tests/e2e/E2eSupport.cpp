// clang-format off
#include "E2eSupport.h"
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>
// clang-format on

#include "E2eDesktop.h"
#include "clipboard/RichPasteboardPayload.h"
#include "history/HistoryPersistence.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/JsonFileUserDefaults.h"
#include "platform/linux/LibsecretSecretStore.h"
#include "storage/BlobStore.h"
#include "storage/HistoryMigration.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/StorageKeys.h"
#include "support/InstrumentedBuild.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tovanel::e2e {

namespace {

// Collects the names of the absent variables and tools. An empty list is what desktopAvailable()
// takes as a usable desktop, and desktopMissingReason() prints the same list, so a new requirement
// belongs here only.
QStringList missingPieces()
{
    QStringList missing;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        missing << QStringLiteral("DISPLAY");
    }
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        missing << QStringLiteral("DBUS_SESSION_BUS_ADDRESS");
    }
    for (const char* tool : {"xclip", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            missing << QString::fromLatin1(tool);
        }
    }
    return missing;
}

// "HH:mm:ss.zzz io.tovanel.Tovanel [category] level: message"
const QRegularExpression& linePattern()
{
    // Capture 1 is the category, 2 the level and 3 the message. Lines of another shape, such as a
    // sanitizer's report, do not match and so stay out of messages().
    static const QRegularExpression pattern(QStringLiteral(R"(^\S+ \S+ \[([^\]]+)\] (\w+): (.*)$)"));
    return pattern;
}

// The buffer writes straight into the byte array, so the PNG is made in memory and no file is
// needed.
QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

bool desktopAvailable()
{
    return missingPieces().isEmpty();
}

QString desktopMissingReason()
{
    return QStringLiteral("needs the test desktop (run under scripts/with-desktop.sh); missing: ")
        + missingPieces().join(QStringLiteral(", "));
}

// Polls the condition on the calling thread while keeping Qt's events moving, which QProcess needs
// to notice output and exits. The condition runs at least once even with a timeout of 0. It may
// itself wait, as nested calls do, and the whole then overruns the limit by as much as that inner
// wait takes.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    // The instrumented build does the same work several times slower: its waits are stretched alike.
    const QDeadlineTimer deadline(qint64(timeoutMs) * testing::kInstrumentedSlowdown);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (condition()) {
            return true;
        }
        if (deadline.hasExpired()) {
            // One last look after the time is up, so that a condition that came true between the
            // check above and the expiry still counts.
            return condition();
        }
        QThread::msleep(5);
    }
}

// Asks the process to end and kills it only when it is still there after graceMs. The call blocks
// for at most the two times together, and these are not stretched for the instrumented build as
// those of waitUntil() are.
void endProcess(QProcess& process, int graceMs, int killWaitMs)
{
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(graceMs)) {
        process.kill();
        process.waitForFinished(killWaitMs);
    }
}

// --- TovanelHome ---

TovanelHome::TovanelHome()
    : m_root(QDir::tempPath() + QStringLiteral("/tovanel-e2e-XXXXXX"))
{
    QDir root(m_root.path());
    root.mkpath(QStringLiteral("data"));
    root.mkpath(QStringLiteral("config/tovanel"));
    root.mkpath(QStringLiteral("runtime"));
    // The XDG base directory rules want the runtime directory open to its owner alone, and Qt
    // checks this.
    QFile::setPermissions(runtimeDirectory(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A finished first run, so no onboarding window comes up in front of the source windows.
    setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
    // No side preview: its card is a window of tovanel's beside the popup, which tests looking for a menu or another
    // window of tovanel's would take for theirs. The side preview's own tests turn it on.
    setDefault(QStringLiteral("sidePreviewEnabled"), DefaultsValue(false));
    // A hot key nobody holds (Ctrl+Alt+Shift+K): openbox holds the default Alt+Space, whose alert would come up in
    // front of everything.
    setDefault(QStringLiteral("hotKeyCode"), DefaultsValue(qint64(40)));
    // pressHotKey() sends this same chord through xdotool: a change to the code or the modifiers
    // here has to be made there as well, or openPopup() waits for a popup that is not called.
    setDefault(QStringLiteral("hotKeyModifiers"), DefaultsValue(qint64(0x0100 | 0x0800 | 0x0200)));
    setDefault(QStringLiteral("hotKeyLabel"), DefaultsValue(QStringLiteral("K")));
}

// The folder is the "tovanel" one below the path that start() passes as XDG_CONFIG_HOME, so the
// started program and the test work on the same settings.
void TovanelHome::setDefault(const QString& key, const DefaultsValue& value)
{
    JsonFileUserDefaults defaults(configHome() + QStringLiteral("/tovanel"));
    defaults.setValue(key, value);
}

namespace {

// Creates the parent folders first, because callers name files in folders such as
// data/applications that nothing else has made yet.
void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

// Puts a recording script in place of the browser and the mail program. A link opened by tovanel
// is resolved through mimeapps.list to a desktop entry, which runs the script, which appends the
// link to the log of its scheme; recorded() reads that log. The desktop entries lie in this
// object's own folder, so they are found only by a process started with environment().
LinkRecorders::LinkRecorders(const TovanelHome& home)
{
    const QString apps = m_folder.filePath(QStringLiteral("data/applications"));
    // xdg-open splits Exec= at blanks, so each recorder is a script of its own.
    for (const char* scheme : {"https", "mailto"}) {
        const QString log = m_folder.filePath(QStringLiteral("%1.log").arg(QLatin1String(scheme)));
        const QString script = m_folder.filePath(QStringLiteral("record-%1.sh").arg(QLatin1String(scheme)));
        // printf repeats its format for each argument, so each link ends up on a line of its own,
        // and ">>" keeps the links recorded earlier.
        writeWholeFile(script, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(log).toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeWholeFile(apps + QStringLiteral("/record-%1.desktop").arg(QLatin1String(scheme)),
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Recorder\nExec=%1 %u\n"
                           "MimeType=x-scheme-handler/%2;\n")
                .arg(script, QLatin1String(scheme))
                .toUtf8());
    }
    // The defaults name desktop entries by file name alone. The names must stay equal to those
    // written in the loop, where they are looked up below data/applications.
    writeWholeFile(home.configHome() + QStringLiteral("/mimeapps.list"),
        "[Default Applications]\nx-scheme-handler/https=record-https.desktop\n"
        "x-scheme-handler/mailto=record-mailto.desktop\n");
}

QMap<QString, QString> LinkRecorders::environment() const
{
    return {{QStringLiteral("XDG_DATA_HOME"), m_folder.filePath(QStringLiteral("data"))}};
}

QString LinkRecorders::recorded(const QString& scheme) const
{
    QFile file(m_folder.filePath(scheme + QStringLiteral(".log")));
    // The log comes into being with the first link, so an empty text also stands for a scheme that
    // has had no link yet.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TovanelHome::removeDefault(const QString& key)
{
    JsonFileUserDefaults defaults(configHome() + QStringLiteral("/tovanel"));
    defaults.removeValue(key);
}

// --- TovanelProcess ---

TovanelProcess::TovanelProcess(const TovanelHome& home, const QMap<QString, QString>& environment)
    : m_home(home)
    , m_environment(environment)
    , m_process(std::make_unique<QProcess>())
{ }

// Stops a process the test left running, then looks through its whole log. The order matters:
// lines() collects what is still in the pipe, including what was written just before the end.
TovanelProcess::~TovanelProcess()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    // Built with the sanitizers, tovanel writes a memory error, a leak at exit or undefined behaviour to its stderr:
    // the test that ran it fails with the report, which would otherwise stay in a log nobody reads.
    const QStringList log = lines();
    // The first form opens a report such as "==123==ERROR: AddressSanitizer"; the second stands
    // inside a line of the undefined behaviour sanitizer, after the place in the source.
    static const QRegularExpression reportStart(QStringLiteral(R"(^==\d+==ERROR: \w+Sanitizer|: runtime error: )"));
    const auto start = std::find_if(
        log.cbegin(), log.cend(), [](const QString& line) { return reportStart.match(line).hasMatch(); });
    if (start != log.cend()) {
        // ADD_FAILURE marks the test as failed without leaving the function, so it can be used in
        // a destructor. The report is cut at 80 lines from its first one.
        ADD_FAILURE() << "tovanel reported under the sanitizers:\n"
                      << log.mid(start - log.cbegin(), 80).join(QLatin1Char('\n')).toStdString();
    }
}

// Builds the environment in layers: the test's own, then the values that tie tovanel to its home
// and the X display, then those given to the constructor. True means only that the process runs; a
// test that needs it ready has to wait for a log line or a window.
bool TovanelProcess::start(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test runs offscreen; tovanel must meet the X display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TOVANEL_DATA_DIR"), m_home.dataDirectory());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.configHome());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.runtimeDirectory());
    // The diagnostic lines (bootstrap, capture verdicts) are what the tests wait on.
    environment.insert(QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1"));
    environment.insert(QStringLiteral("TOVANEL_LOG_DEBUG"), QStringLiteral("1"));
    // The tests read English off the screen: the desktop's own language list must not choose a translation.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US"));
    // Applied last, so that a test can override any value above. A null string removes the
    // variable, while an empty but not null one sets it to nothing.
    for (auto it = m_environment.cbegin(); it != m_environment.cend(); ++it) {
        if (it.value().isNull()) {
            environment.remove(it.key());
        } else {
            environment.insert(it.key(), it.value());
        }
    }
    m_process->setProcessEnvironment(environment);
    // Only standard error is kept: it carries the log that drain() reads. Standard output is
    // thrown away.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    // In the child, once its descriptors are set up: only a system call.
    m_process->setChildProcessModifier([descriptor = m_closedDescriptor] {
        // A negative number means that nothing is to be closed. The descriptor is captured by
        // value, so the child needs nothing from this object.
        if (descriptor >= 0)
            ::close(descriptor);
    });
    m_process->start(QStringLiteral(TOVANEL_E2E_EXECUTABLE), arguments);
    return m_process->waitForStarted(10000);
}

qint64 TovanelProcess::pid() const
{
    return m_process->processId();
}

bool TovanelProcess::running() const
{
    return m_process->state() == QProcess::Running;
}

// Moves what has arrived on standard error into whole lines. After "abc\nde" the list gains "abc",
// and "de" waits in m_partial for its line end. Bytes are decoded only once a line is complete, so
// a UTF-8 character split between two reads stays whole.
void TovanelProcess::drain()
{
    m_partial += m_process->readAllStandardError();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_partial.left(end));
        m_partial.remove(0, end + 1);
    }
}

QStringList TovanelProcess::lines()
{
    drain();
    return m_lines;
}

// Gives the index of the first matching line at or after `from`, or -1. Lines are only ever
// appended, so an index stays valid, and a test finds the next occurrence by passing the index
// plus one. Lines that came before the call count too, unless `from` skips them.
int TovanelProcess::waitForLine(const QRegularExpression& pattern, int timeoutMs, int from)
{
    int found = -1;
    waitUntil(
        [&] {
            drain();
            for (int index = std::max(from, 0); index < m_lines.size(); ++index) {
                if (pattern.match(m_lines.at(index)).hasMatch()) {
                    found = index;
                    return true;
                }
            }
            // No more lines are to be expected from a process that has ended, so the wait stops
            // early instead of running out its time.
            return m_process->state() == QProcess::NotRunning;
        },
        timeoutMs);
    return found;
}

// Goes through the whole log from the start on each call and keeps only the message part:
// "12:00:00.000 io.tovanel.Tovanel [demo] info: ready" gives "ready" for the category "demo".
QStringList TovanelProcess::messages(const QString& category)
{
    QStringList result;
    for (const QString& line : lines()) {
        const QRegularExpressionMatch match = linePattern().match(line);
        if (match.hasMatch() && match.captured(1) == category) {
            result << match.captured(3);
        }
    }
    return result;
}

// Asks tovanel to end by SIGTERM and tells whether it did so by itself. False means that it had to
// be killed; a process that had already ended counts as true, whatever its exit code. exitCode()
// and exitStatus() tell how it went.
bool TovanelProcess::terminate(int timeoutMs)
{
    if (m_process->state() == QProcess::NotRunning) {
        drain();
        return true;
    }
    ::kill(static_cast<pid_t>(m_process->processId()), SIGTERM);
    // Waiting through waitUntil() keeps events running, without which the state would not change,
    // and gives the instrumented build its longer time.
    const bool exited = waitUntil([&] { return m_process->state() == QProcess::NotRunning; }, timeoutMs);
    if (!exited) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    // Takes in the lines written during the shutdown, so that they can be read after the process
    // is gone.
    drain();
    return exited;
}

int TovanelProcess::exitCode() const
{
    return m_process->exitCode();
}

QProcess::ExitStatus TovanelProcess::exitStatus() const
{
    return m_process->exitStatus();
}

QString TovanelProcess::logText()
{
    return lines().join(QLatin1Char('\n'));
}

// --- SourceWindow ---

namespace {

// The test desktop starts its window manager beside the tests: a window mapped before it manages the screen is never
// made active, so the stand-in application waits until the manager announces itself on the root window.
void waitForWindowManager()
{
    // A connection of its own, closed at the end, so the wait does not depend on the platform
    // plugin the test itself runs with.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    waitUntil(
        [&] {
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long remaining = 0;
            unsigned char* data = nullptr;
            // Success alone is not enough: the call also succeeds when the property does not
            // exist, and then returns no items. Only a count of 1 shows that a manager has put its
            // window there.
            const bool announced = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                       XA_WINDOW, &type, &format, &count, &remaining, &data)
                    == Success
                && count == 1;
            if (data != nullptr)
                XFree(data);
            // Each look is a round trip to the X server, so the pause is made longer than the 5 ms
            // of waitUntil().
            if (!announced)
                QThread::msleep(50);
            return announced;
        },
        10000);
    XCloseDisplay(display);
}

} // namespace

SourceWindow::SourceWindow(const QString& name, const QString& appId)
    : m_process(std::make_unique<QProcess>())
{
    waitForWindowManager();
    // The first window of a fresh desktop session now and then goes away before it is mapped, while the session is
    // still settling: a stand-in that gives no answer is started again.
    for (int attempt = 0; attempt < 3 && m_window == 0; ++attempt) {
        if (attempt > 0) {
            if (m_process->state() != QProcess::NotRunning) {
                m_process->kill();
                m_process->waitForFinished(2000);
            }
            m_process = std::make_unique<QProcess>();
            QThread::msleep(500);
        }
        m_process->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        // Standard output carries the answers that command() reads. Errors go on to the test's own
        // output instead, where they cannot be taken for an answer.
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start(QStringLiteral(TOVANEL_E2E_SOURCE_WINDOW),
            {QStringLiteral("--class"), name, QStringLiteral("--app-id"), appId, QStringLiteral("--title"), name});
        if (!m_process->waitForStarted(10000))
            continue;
        const QString answer = command(QByteArray(), 15000);
        // The answer has the form "window 4194305", and the number starts after the 7 characters
        // of "window ". Any other answer, or none, leads to the next attempt.
        if (answer.startsWith(QStringLiteral("window ")))
            m_window = answer.mid(7).toULongLong();
    }
}

SourceWindow::~SourceWindow()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->write("quit\n");
        if (!m_process->waitForFinished(2000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
}

// Sends one line and takes the next line that comes back as its answer; an empty line sends
// nothing and only reads. The result is empty when the time runs out or the process ends without
// answering. Answers carry no mark of their question, so one left unread would be taken for that
// of the next command.
QString SourceWindow::command(const QByteArray& line, int timeoutMs)
{
    if (!line.isEmpty()) {
        m_process->write(line + '\n');
    }
    QString answer;
    waitUntil(
        [&] {
            if (m_process->canReadLine()) {
                answer = QString::fromUtf8(m_process->readLine()).trimmed();
                return true;
            }
            // Fetches output into the buffer that canReadLine() looks at on the next round.
            m_process->waitForReadyRead(5);
            return m_process->state() == QProcess::NotRunning;
        },
        timeoutMs);
    return answer;
}

bool SourceWindow::activate()
{
    return command("activate") == QStringLiteral("active");
}

bool SourceWindow::burst(int copies, int milliseconds, const QString& prefix)
{
    startBurst(copies, milliseconds, prefix);
    return finishBurst(copies);
}

// Returns without waiting, so the test can act while the copies are being made. The answer is
// still to come: finishBurst() has to read it before another command is sent.
void SourceWindow::startBurst(int copies, int milliseconds, const QString& prefix)
{
    m_process->write(QStringLiteral("burst %1 %2 %3\n").arg(copies).arg(milliseconds).arg(prefix).toUtf8());
}

bool SourceWindow::finishBurst(int copies, int timeoutMs)
{
    return command(QByteArray(), timeoutMs) == QStringLiteral("burst %1").arg(copies);
}

bool SourceWindow::offer(const QList<std::pair<QString, QByteArray>>& targets)
{
    for (const auto& [target, bytes] : targets) {
        // Base64 has neither blanks nor line ends, so any bytes fit into a protocol of lines.
        // These lines are not answered; only the closing "offer" is.
        m_process->write("target " + target.toUtf8() + ' ' + bytes.toBase64() + '\n');
    }
    return command("offer") == QStringLiteral("owned");
}

// --- XclipCopy ---

XclipCopy::XclipCopy(const QByteArray& bytes, const QString& target)
    : m_process(std::make_unique<QProcess>())
{
    // In the foreground ("-quiet"), so the process is ours to stop.
    QStringList arguments {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")};
    if (!target.isEmpty()) {
        arguments << QStringLiteral("-target") << target;
    }
    arguments << QStringLiteral("-in");
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->start(QStringLiteral("xclip"), arguments);
    m_process->waitForStarted(5000);
    m_process->write(bytes);
    // xclip reads its input to the end before it offers it, so the end has to be signalled by
    // closing the channel.
    m_process->closeWriteChannel();
}

// An X selection is served by the process that owns it. Killing xclip therefore ends the offer,
// and the object must live for as long as the copy is to be pasted or read.
XclipCopy::~XclipCopy()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

// --- Reading the history back ---

namespace {

// The first key goes to the entries and the blobs, the second to the database file alone.
struct SessionStorageKeys {
    QByteArray atRest;
    QByteArray file;
};

// The same keys as tovanel: the session's key store.
std::optional<SessionStorageKeys> sessionStorageKeys(QString* why)
{
    LibsecretSecretStore secrets;
    // Asked before the keys are read, so that the reason tells a key that is not there from one
    // that cannot be read. `why` is written without a check and must not be null.
    if (storageKeyItemMissing(secrets, QString::fromLatin1(kAtRestKeyAccount))
        || storageKeyItemMissing(secrets, QString::fromLatin1(kDatabaseFileKeyAccount))) {
        *why = QStringLiteral("the storage keys are not in the key store");
        return std::nullopt;
    }
    const std::optional<QByteArray> atRest = storageKey(secrets, QString::fromLatin1(kAtRestKeyAccount));
    const std::optional<QByteArray> file = storageKey(secrets, QString::fromLatin1(kDatabaseFileKeyAccount));
    if (!atRest || !file) {
        *why = QStringLiteral("the storage keys cannot be read");
        return std::nullopt;
    }
    return SessionStorageKeys {*atRest, *file};
}

} // namespace

// Reads one blob of the home, with the session's key when the choice says that the store is
// encrypted at rest. A missing key and an unreadable blob both come back as absent; the reason is
// not passed on.
std::optional<QByteArray> readBlob(const TovanelHome& home, const QString& name, StoreChoice choice)
{
    std::optional<QByteArray> atRestKey;
    if (choice.atRest) {
        QString why;
        const std::optional<SessionStorageKeys> keys = sessionStorageKeys(&why);
        if (!keys) {
            return std::nullopt;
        }
        atRestKey = keys->atRest;
    }
    return BlobStore(home.dataDirectory() + QStringLiteral("/blobs"), atRestKey).read(name);
}

// Opens the history as the test expects tovanel to have left it and returns the entries oldest
// first. The choice must match how tovanel ran, since it decides the file and the keys. `error`
// may be null; otherwise it gets the reason for an absent result.
std::optional<QList<ClipboardEntry>> readHistory(const TovanelHome& home, QString* error, StoreChoice choice)
{
    auto fail = [&](const QString& why) -> std::optional<QList<ClipboardEntry>> {
        if (error != nullptr) {
            *error = why;
        }
        return std::nullopt;
    };
    const QString path = choice.sqlite ? home.databasePath() : home.dataDirectory() + QStringLiteral("/history.json");
    // Checked before anything is opened: create() also makes a new database, as the seeding
    // functions use it, and a missing history would then read as an empty one.
    if (!QFileInfo::exists(path)) {
        return fail(QStringLiteral("no history at ") + path);
    }
    std::optional<QByteArray> atRestKey;
    std::optional<QByteArray> fileKey;
    if (choice.atRest) {
        QString why;
        const std::optional<SessionStorageKeys> keys = sessionStorageKeys(&why);
        if (!keys) {
            return fail(why);
        }
        atRestKey = keys->atRest;
        fileKey = keys->file;
    }
    QList<ClipboardEntry> entries;
    if (choice.sqlite) {
        // create(), not open(): a reader never sets a database aside.
        auto store = SQLiteHistoryStore::create(path, std::nullopt, atRestKey, fileKey);
        if (!store) {
            return fail(QStringLiteral("open: ") + store.error().text);
        }
        // The whole history is read as a single page, so the number is also the upper limit of
        // what a test can see.
        auto page = store.value()->loadPage(1000000).result();
        if (!page) {
            return fail(QStringLiteral("read: ") + page.error().text);
        }
        entries = page.value();
    } else {
        const HistoryPersistence persistence(path, home.dataDirectory() + QStringLiteral("/blobs"), atRestKey);
        entries = persistence.loadEntries();
    }
    // Both stores list the newest first; the history file keeps whole seconds only, so copies made within one second
    // keep that order between them.
    std::reverse(entries.begin(), entries.end());
    // Stored as C, B, A with B and C in the same second, the list is A, B, C after the reversal.
    // The stable sort leaves B before C, where a plain sort could swap them.
    std::stable_sort(entries.begin(), entries.end(), [](const ClipboardEntry& a, const ClipboardEntry& b) {
        return a.createdAt.sinceReferenceDate < b.createdAt.sinceReferenceDate;
    });
    return entries;
}

// Writes the entries straight into the home's database, without keys. Ids and times are replaced
// by new ones, so callers set only the content. The first entry is dated 60 seconds back and each
// later one a second after it, which gives the list a definite order; the 61st falls on the
// present moment.
bool seedEntries(const TovanelHome& home, QList<ClipboardEntry> oldestFirst)
{
    auto store = SQLiteHistoryStore::create(home.databasePath(), std::nullopt, std::nullopt, std::nullopt);
    if (!store) {
        return false;
    }
    const Timestamp now = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
    bool ok = true;
    int offset = 0;
    for (ClipboardEntry& entry : oldestFirst) {
        entry.id = QUuid::createUuid();
        entry.createdAt = now.addingSeconds(-60 + offset);
        entry.copiedAt = entry.createdAt;
        offset += 1;
        // The write stands before "&& ok", so the remaining entries are still written after one
        // has failed.
        ok = store.value()->upsertEntrySync(entry) && ok;
    }
    return ok;
}

SeededFiles::~SeededFiles()
{
    // Removes only the files that were really made; allPaths also names some that were not. The
    // paths are raw bytes, because several of the names are not valid UTF-8 and could be changed
    // by a trip through QString.
    for (const QByteArray& path : std::as_const(paths)) {
        ::unlink(path.constData());
    }
}

// Makes files with awkward names and one history entry that lists them all. The caller has to keep
// the returned object for as long as the files are needed, since its destructor deletes them; null
// means that some step failed.
std::unique_ptr<SeededFiles> seedFileItem(const TovanelHome& home, const QString& folder, int count)
{
    auto seeded = std::make_unique<SeededFiles>();
    const QByteArray root = QFile::encodeName(folder);
    QByteArray stored;
    for (int index = 0; index < count; ++index) {
        const QByteArray number = QByteArray::number(index);
        // In turn: a plain name with a blank, a byte that is not UTF-8, characters with a meaning
        // in URIs, an invalid UTF-8 sequence, and a line break. The number keeps the names apart.
        const QByteArray names[] = {"file " + number + ".txt", "caf\xe9 " + number, "#" + number + " 100% ?",
            "\xff\xfe\xc3(" + number, "two\nlines " + number};
        const QByteArray path = root + '/' + names[index % 5];
        const QByteArray uri = "file://" + path.toPercentEncoding("/");
        stored += uri + "\r\n";
        seeded->allPaths.append(path);
        // One in a hundred is listed but not created, so the entry also names missing files. A
        // count of 250 leaves out 99 and 199: 250 in allPaths, 248 in paths and uris.
        if (index % 100 == 99) {
            continue;
        }
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Returning here destroys `seeded`, which deletes the files made so far.
        if (fd < 0) {
            return nullptr;
        }
        ::close(fd);
        seeded->uris.append(uri);
        seeded->paths.append(path);
    }
    // The complete URI list is stored as the single value of one item, not as one item per file.
    const std::optional<QByteArray> blob
        = RichPasteboardPayload::encode(RichSnapshot {RichSnapshotItem {{QString(pasteboard_type::kFileURL), stored}}});
    QDir().mkpath(home.dataDirectory() + QStringLiteral("/blobs"));
    QFile list(home.dataDirectory() + QStringLiteral("/blobs/e2e-files.pbrich"));
    if (!blob || !list.open(QIODevice::WriteOnly) || list.write(*blob) != blob->size()) {
        return nullptr;
    }
    list.close();
    ClipboardEntry files;
    files.kind = ClipboardContentType::File;
    files.text = QFile::decodeName(seeded->allPaths.value(0));
    files.lineCount = count;
    // Has to be the name of the file written to the blobs folder above, as this is the entry's
    // only link to its list.
    files.richBlobFilename = QStringLiteral("e2e-files.pbrich");
    // Ownership passes to the caller only when the entry was stored; otherwise the files are
    // deleted on return.
    return seedEntries(home, {files}) ? std::move(seeded) : nullptr;
}

bool seedTexts(const TovanelHome& home, const QStringList& oldestFirst)
{
    QList<ClipboardEntry> entries;
    for (const QString& text : oldestFirst) {
        ClipboardEntry entry;
        entry.text = text;
        entries.append(entry);
    }
    return seedEntries(home, entries);
}

// Fills the database in batches, for histories too long to write entry by entry. Unlike in
// seedEntries(), index 0 is the newest: it is dated 60 seconds back and index 100 is dated 160
// seconds back. The first `pinned` entries, thus the newest, are pinned.
bool seedManyTexts(const TovanelHome& home, int count, const std::function<QString(int index)>& textOf, int pinned)
{
    auto store = SQLiteHistoryStore::create(home.databasePath(), std::nullopt, std::nullopt, std::nullopt);
    if (!store) {
        return false;
    }
    const BlobStore blobs(home.dataDirectory() + QStringLiteral("/blobs"));
    const Timestamp now = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
    QList<MigratedClip> batch;
    qint64 written = 0;
    for (int index = 0; index < count; ++index) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.text = textOf(index);
        entry.isPinned = index < pinned;
        entry.createdAt = now.addingSeconds(-60.0 - index);
        entry.copiedAt = entry.createdAt;
        batch.append(migratedClipFromEntry(entry, blobs).clip);
        // The second condition writes the last, shorter batch: 4500 entries go in as 2000, 2000
        // and 500.
        if (batch.size() == 2000 || index + 1 == count) {
            auto inserted = store.value()->insertMigrated(batch, 400).result();
            if (!inserted) {
                return false;
            }
            written += inserted.value();
            batch.clear();
        }
    }
    // Done once after the last batch, when all pinned entries are in the database, and left out
    // when there are none.
    if (pinned > 0 && !store.value()->normalizePinnedOrder().result()) {
        return false;
    }
    // Moves what is in SQLite's write-ahead log into the database file itself.
    store.value()->checkpointWAL();
    // Entries that the store did not insert show up as a lower sum and make the seeding fail.
    return written == count;
}

void pressHotKey()
{
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+shift+k")});
}

// Gives the popup's window once it has the keyboard, or nothing when that does not happen in time.
// The hot key is pressed only once, so tovanel must already be listening for it.
std::optional<quint64> openPopup(const TovanelProcess& tovanel)
{
    pressHotKey();
    const std::optional<quint64> panel = waitForActiveWindowOf(tovanel.pid());
    // The panel has the keyboard before its list is painted: a moment for the first frame before the screen is read.
    if (panel)
        QThread::msleep(300);
    return panel;
}

QByteArray renderTextImage(const QString& text, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size follows the height, so 200 pixels high gives letters of 50. The text is drawn on
    // one line unless it has breaks of its own, so the width must leave room for it.
    font.setPixelSize(height / 4);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    // Painting has to be finished before the image is encoded.
    painter.end();
    return encodePng(image);
}

QByteArray solidImage(int width, int height, quint32 rgb)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The colour is given as 0xRRGGBB, so 0xff0000 is red; fromRgb() ignores the alpha byte and
    // makes it opaque.
    image.fill(QColor::fromRgb(rgb));
    return encodePng(image);
}

} // namespace tovanel::e2e
