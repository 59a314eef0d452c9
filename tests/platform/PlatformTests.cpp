/*
 * Tests the process-wide services: logging to captures, stderr and the journal, the clocks, and
 * the folders the program keeps its files in. Much of this is global state, such as environment
 * variables, file descriptor 2 and the installed log sinks, so the tests change it, call the code
 * and put it back, often with a scoped object. Folder tests point the XDG variables or TMPDIR at a
 * QTemporaryDir, then check the path, its mode bits or the log lines.
 */
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/LogSinks.h"
#include "platform/Paths.h"
#include "platform/linux/JournalLogSink.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ManualClock.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace tovanel;
using tovanel::testing::LogCapture;
using tovanel::testing::ManualClock;

namespace {

// Sets an environment variable for the life of the object and restores the old state afterwards.
class ScopedEnvironment {
public:
    // A null value unsets the variable. The old state is read in the initialisers, before the body
    // changes it; the name is kept as a bare pointer, so it must outlive the object, as a literal
    // does.
    ScopedEnvironment(const char* name, const QByteArray* value)
        : m_name(name)
        , m_hadValue(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value != nullptr) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
    ~ScopedEnvironment()
    {
        // An unset variable and an empty one are different states, and qgetenv gives an empty
        // array for both, hence the separate flag.
        if (m_hadValue) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }

private:
    const char* m_name;
    bool m_hadValue;
    QByteArray m_old;
};

// Gives the permission bits with setuid, setgid and sticky, without the file type. A path that
// cannot be examined gives 0, so a check for 0700 also proves that the path exists.
mode_t modeOf(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return 0;
    }
    return info.st_mode & 07777;
}

} // namespace

// ---- Log capture ----

TEST(LogCapture, CollectsExactLinesPerCategoryInOrder)
{
    LogCapture capture(LogCapture::Stderr::Silence);
    const log::Logger storage(QStringLiteral("storage"));
    const log::Logger settings(QStringLiteral("settings"));
    storage.info(QStringLiteral("Opened the database"));
    settings.notice(QStringLiteral("Loaded 3 settings"));
    // failed() joins its two texts into one line with the word "failed:" between them, at Error
    // level.
    storage.failed(QStringLiteral("Writing the item"), QStringLiteral("disk full"));
    log::write(log::Level::Debug, QStringLiteral("storage"), QStringLiteral("detail"));

    EXPECT_EQ(capture.messages(QStringLiteral("storage")),
        (QStringList {QStringLiteral("Opened the database"), QStringLiteral("Writing the item failed: disk full"),
            QStringLiteral("detail")}));
    EXPECT_EQ(capture.messages(QStringLiteral("settings")), QStringList {QStringLiteral("Loaded 3 settings")});
    EXPECT_TRUE(capture.contains(QStringLiteral("storage"), QStringLiteral("Writing the item failed: disk full")));
    EXPECT_FALSE(capture.contains(QStringLiteral("settings"), QStringLiteral("Opened the database")));
    EXPECT_FALSE(
        capture.contains(QStringLiteral("storage"), QStringLiteral("Writing the item"))); // exact, not a prefix
    EXPECT_TRUE(capture.containsFragment(QStringLiteral("storage"), QStringLiteral("disk full")));

    const auto records = capture.records();
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[2].level, log::Level::Error);
    EXPECT_EQ(records[3].level, log::Level::Debug);
    // Of the Info, Notice, Error and Debug records, only the second and third reach Notice.
    EXPECT_EQ(capture.recordsAtLeast(log::Level::Notice).size(), 2);

    capture.clear();
    EXPECT_TRUE(capture.records().isEmpty());
}

TEST(LogCapture, StopsCollectingWhenDestroyedAndCollectsFromThreads)
{
    // Captures nest: a line goes to each one alive, so this one ends with the 400 threaded lines
    // and the one written after the inner capture is gone.
    LogCapture outer(LogCapture::Stderr::Silence);
    {
        LogCapture inner(LogCapture::Stderr::Silence);
        std::vector<std::thread> writers;
        for (int t = 0; t < 4; ++t) {
            writers.emplace_back([t] {
                for (int i = 0; i < 100; ++i) {
                    // A category per thread lets the order be checked thread by thread, since
                    // lines of different threads may interleave.
                    log::write(log::Level::Info, QStringLiteral("thread-%1").arg(t), QString::number(i));
                }
            });
        }
        for (auto& writer : writers) {
            writer.join();
        }
        EXPECT_EQ(inner.records().size(), 400);
        for (int t = 0; t < 4; ++t) {
            const QStringList lines = inner.messages(QStringLiteral("thread-%1").arg(t));
            ASSERT_EQ(lines.size(), 100);
            for (int i = 0; i < 100; ++i) {
                EXPECT_EQ(lines[i], QString::number(i)); // each thread's order is kept
            }
        }
    }
    log::write(log::Level::Info, QStringLiteral("after"), QStringLiteral("only the outer capture sees this"));
    EXPECT_EQ(outer.records().size(), 401);
    EXPECT_EQ(
        outer.messages(QStringLiteral("after")), QStringList {QStringLiteral("only the outer capture sees this")});
}

// ---- Stderr ----

TEST(StderrLog, AReaderThatStopsReadingNeverHoldsUpTheThreadsThatLog)
{
    // stderr becomes a pipe nobody reads for a while: a terminal whose output is paused, a program that started us
    // and is busy. Far more is logged than the pipe holds, and than the log keeps for it.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Text already buffered belongs to the old stderr, so it is pushed out before the descriptor
    // is redirected.
    std::fflush(stderr);
    const int savedStderr = ::dup(STDERR_FILENO);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    log::setStderrEnabled(true);
    // At over 1000 characters a line, this comes to more than 40 million characters.
    constexpr int kLines = 40000;
    const QString padding(1000, QLatin1Char('x'));
    std::atomic<bool> done {false};
    std::thread writer([&] {
        for (int line = 0; line < kLines; ++line)
            log::write(
                log::Level::Notice, QStringLiteral("stalled-reader"), QStringLiteral("%1 %2").arg(line).arg(padding));
        done = true;
    });
    // A bound for a thread that would otherwise never return, not a measure of how fast it is.
    for (int wait = 0; wait < 1000 && !done; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Noted before the reader starts, for once the pipe is read even a blocked writer would
    // finish. The loop above waits at most 1000 times 10 ms, which is about 10 seconds.
    const bool returned = done;

    // The reader comes back: what waited is written, then a line saying how many lines could not wait.
    QByteArray read;
    std::atomic<bool> reading {true};
    std::thread reader([&] {
        char chunk[65536];
        while (reading) {
            pollfd descriptor {pipeEnds[0], POLLIN, 0};
            // The timeout lets the loop look at reading again every 50 ms. A plain read would
            // block on the empty pipe, whose write end stays open, and join() would hang.
            if (::poll(&descriptor, 1, 50) > 0) {
                const ssize_t got = ::read(pipeEnds[0], chunk, sizeof chunk);
                if (got > 0)
                    read.append(chunk, got);
            }
        }
    });
    // Joined only now that the pipe is being read, so that a writer stuck on a full pipe gets free
    // and the test can fail instead of hanging.
    writer.join();
    log::flushStderr(20000);
    // Flushed text may still lie in the pipe; 200 ms gives the reader time to take it before it is
    // told to stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    reading = false;
    reader.join();
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);

    EXPECT_TRUE(returned) << "logging waited for the reader of stderr";
    QList<int> numbers;
    qint64 dropped = 0;
    // The reader thread has been joined, so its buffer may be read here.
    for (const QByteArray& line : read.split('\n')) {
        const qsizetype at = line.indexOf("[stalled-reader] notice: ");
        // The marker is 25 characters long, so mid(at + 25) starts at the line number that the
        // writer put first.
        if (at >= 0)
            numbers.append(line.mid(at + 25).split(' ').first().toInt());
        else if (line.endsWith(" log lines were dropped here: the error output was not being read"))
            dropped += line.split(' ').first().toLongLong();
    }
    ASSERT_FALSE(numbers.isEmpty());
    EXPECT_EQ(numbers.first(), 0);
    // Gaps are allowed where lines were dropped; a line out of order is not.
    EXPECT_TRUE(std::is_sorted(numbers.cbegin(), numbers.cend()));
    EXPECT_GT(dropped, 0);
    // Each line is either written or counted as dropped: with 30000 written, the notices must add
    // up to 10000.
    EXPECT_EQ(dropped, kLines - numbers.size());
}

// The last line of a start that ends at once: on stderr when the call returns, even while start-up holds stderr and
// stderr's own thread has not written what came before; what was held goes as a terminal gets it (no info lines).
TEST(StderrLog, TheLastLineOfAProcessLeavingAtOnceIsWrittenBeforeTheCallReturns)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::fflush(stderr);
    const int savedStderr = ::dup(STDERR_FILENO);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    log::setStderrEnabled(true);
    // From here lines are kept back, so consoleAtExit() has to get its text out past the hold.
    log::holdStderr();
    log::write(log::Level::Info, QStringLiteral("held-start"), QStringLiteral("an info line while held"));
    log::consoleAtExit(QStringLiteral("Tovanel cannot go on."), 0);
    QByteArray read;
    char chunk[4096];
    // A poll timeout of 0 takes only what is in the pipe already. Nothing here waits for text that
    // comes later, so the line must have been written by the time consoleAtExit() returned.
    for (pollfd descriptor {pipeEnds[0], POLLIN, 0}; ::poll(&descriptor, 1, 0) > 0;) {
        const ssize_t got = ::read(pipeEnds[0], chunk, sizeof chunk);
        if (got <= 0)
            break;
        read.append(chunk, got);
    }
    log::setStderrVerbose(true);
    // Flushed while descriptor 2 is still the pipe, so that lines left over do not turn up on the
    // restored stderr. They come too late for read, which is already filled.
    log::flushStderr(2000);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);

    EXPECT_TRUE(read.contains("Tovanel cannot go on.\n")) << read.toStdString();
    EXPECT_FALSE(read.contains("an info line while held")) << read.toStdString();
}

// ---- Journal ----

TEST(JournalLogSink, InstallsOnlyWhenTheJournalSocketExists)
{
    QTemporaryDir dir;
    EXPECT_FALSE(JournalLogSink::install(dir.path() + QStringLiteral("/no-socket")));
    EXPECT_FALSE(JournalLogSink::isInstalled());
    EXPECT_FALSE(JournalLogSink::install(dir.path())); // a folder is not a socket

    // A socket standing in for the journal's: the sink installs, and writing through it never fails the caller.
    const QByteArray socketPath = QFile::encodeName(dir.path() + QStringLiteral("/socket"));
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    // Zeroed, which also ends the path: the memcpy below copies no terminator.
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // Strictly less, to leave room for the closing zero byte.
    ASSERT_LT(static_cast<size_t>(socketPath.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), static_cast<size_t>(socketPath.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    EXPECT_TRUE(JournalLogSink::install(QFile::decodeName(socketPath)));
    EXPECT_TRUE(JournalLogSink::isInstalled());
    EXPECT_FALSE(JournalLogSink::install(QFile::decodeName(socketPath))); // once only
    {
        // A capture works beside the installed sink, and the line reaches it unchanged.
        LogCapture capture(LogCapture::Stderr::Silence);
        log::Logger(QStringLiteral("journal-test")).error(QStringLiteral("a line for the journal"));
        EXPECT_TRUE(capture.contains(QStringLiteral("journal-test"), QStringLiteral("a line for the journal")));
    }
    // The sink is process-wide, so it is taken out before its socket is closed and later tests
    // log.
    JournalLogSink::uninstall();
    EXPECT_FALSE(JournalLogSink::isInstalled());
    ::close(fd);
}

// Syslog numbers fall as urgency rises, from 7 for debug to 2 for critical; none of these levels
// maps to 4, a warning.
TEST(JournalLogSink, MapsLevelsToSyslogPriorities)
{
    EXPECT_EQ(JournalLogSink::priorityOf(static_cast<int>(log::Level::Debug)), 7);
    EXPECT_EQ(JournalLogSink::priorityOf(static_cast<int>(log::Level::Info)), 6);
    EXPECT_EQ(JournalLogSink::priorityOf(static_cast<int>(log::Level::Notice)), 5);
    EXPECT_EQ(JournalLogSink::priorityOf(static_cast<int>(log::Level::Error)), 3);
    EXPECT_EQ(JournalLogSink::priorityOf(static_cast<int>(log::Level::Fault)), 2);
}

// ---- Clocks ----

TEST(Clock, SystemClockFollowsWallTimeAndNeverGoesBack)
{
    const Timestamp before = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
    const Timestamp now = Clock::system().now();
    // Allows 5 seconds for a slow machine between the two readings.
    EXPECT_NEAR(now.secondsSince(before), 0.0, 5.0);
    const double first = Clock::system().continuousSeconds();
    const double second = Clock::system().continuousSeconds();
    EXPECT_GT(first, 0.0);
    // Two readings this close may be equal, so only a step back fails.
    EXPECT_GE(second, first);
}

TEST(ManualClock, MovesOnlyWhenTold)
{
    // Two independent times: wall time starts at 100 and continuous time at 50. advance() moves
    // both, each setter only its own. All values are exact in binary, so plain equality holds.
    ManualClock clock(Timestamp::fromReferenceSeconds(100.0), 50.0);
    EXPECT_EQ(clock.now(), Timestamp::fromReferenceSeconds(100.0));
    EXPECT_EQ(clock.continuousSeconds(), 50.0);
    clock.advance(2.5);
    EXPECT_EQ(clock.now(), Timestamp::fromReferenceSeconds(102.5));
    EXPECT_EQ(clock.continuousSeconds(), 52.5);
    clock.setNow(Timestamp::fromReferenceSeconds(10.0)); // the wall clock jumps back
    EXPECT_EQ(clock.continuousSeconds(), 52.5);
    clock.setContinuousSeconds(3600.0); // a suspend
    EXPECT_EQ(clock.now(), Timestamp::fromReferenceSeconds(10.0));
}

// ---- Paths ----

TEST(Paths, ConfigDirectoryIsUnderXdgConfigHome)
{
    QTemporaryDir dir;
    const QByteArray home = QFile::encodeName(dir.path() + QStringLiteral("/config"));
    // Must be set before configDirectory() is called; the folder does not exist yet, so the
    // isDir() check shows that the call creates it.
    ScopedEnvironment config("XDG_CONFIG_HOME", &home);
    const QString path = paths::configDirectory();
    EXPECT_EQ(path, dir.path() + QStringLiteral("/config/tovanel"));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// The folders that hold the history and the settings are the user's alone: made 0700, or narrowed to it with a line.
TEST(Paths, DisplayPathsWriteTheHomeFolderAsATilde)
{
    // Paths are tidied as well as shortened: home plus /a/../b/ amounts to home plus /b, shown as
    // ~/b.
    const QString home = QDir::homePath();
    const struct {
        QString path;
        QString shown;
    } cases[] = {
        {home + QStringLiteral("/Downloads/Note.txt"), QStringLiteral("~/Downloads/Note.txt")},
        {home, QStringLiteral("~")},
        {home + QStringLiteral("/a/../b/"), QStringLiteral("~/b")},
        // A folder whose name only begins like the home folder's is not inside it.
        {home + QStringLiteral("2/x"), home + QStringLiteral("2/x")},
        {QStringLiteral("/tmp/x.txt"), QStringLiteral("/tmp/x.txt")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::displayPath(c.path), c.shown) << c.path.toStdString();
}

TEST(Paths, PrivateFoldersAreMadeOrNarrowedToTheOwner)
{
    struct Case {
        const char* name;
        std::optional<mode_t> existing; // absent: the folder is made
        bool narrowed;
    };
    const QList<Case> cases {
        {"made with its parents", std::nullopt, false},
        {"left readable by others", 0755, true},
        {"left writable by the group", 0770, true},
        {"already private", 0700, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/parent/tovanel");
        if (c.existing) {
            ASSERT_TRUE(QDir().mkpath(path));
            // Set by chmod, because the mode mkpath gives depends on the umask.
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), *c.existing), 0);
        }
        LogCapture capture(LogCapture::Stderr::Silence);
        EXPECT_TRUE(paths::makePrivateFolder(path, QStringLiteral("Data folder")));
        EXPECT_EQ(modeOf(path), 0700U);
        // Base 8 writes 0755 as 755, and the 0 in front of %2 restores the usual form. A folder
        // just made or already private must give no line at all.
        const QStringList expected = c.narrowed
            ? QStringList {QStringLiteral("Data folder \"%1\" had mode 0%2; set it to 0700")
                               .arg(path)
                               .arg(*c.existing, 0, 8)}
            : QStringList();
        EXPECT_EQ(capture.messages(QStringLiteral("paths")), expected);
    }
}

TEST(Paths, ConfigDirectoryIsPrivate)
{
    QTemporaryDir dir;
    const QByteArray home = QFile::encodeName(dir.path() + QStringLiteral("/config"));
    ScopedEnvironment config("XDG_CONFIG_HOME", &home);
    EXPECT_EQ(modeOf(paths::configDirectory()), 0700U);
}

TEST(Paths, RuntimeDirectoryIsCreatedPrivate)
{
    QTemporaryDir dir;
    const QByteArray runtime = QFile::encodeName(dir.path());
    ScopedEnvironment environment("XDG_RUNTIME_DIR", &runtime);
    const QString path = paths::runtimeDirectory();
    EXPECT_EQ(path, dir.path() + QStringLiteral("/tovanel"));
    EXPECT_EQ(modeOf(path), 0700U);
}

TEST(Paths, RuntimeDirectoryWithAWrongModeIsFixed)
{
    QTemporaryDir dir;
    const QString existing = dir.path() + QStringLiteral("/tovanel");
    ASSERT_TRUE(QDir().mkpath(existing));
    ASSERT_EQ(::chmod(QFile::encodeName(existing).constData(), 0755), 0);
    const QByteArray runtime = QFile::encodeName(dir.path());
    ScopedEnvironment environment("XDG_RUNTIME_DIR", &runtime);

    LogCapture capture(LogCapture::Stderr::Silence);
    EXPECT_EQ(paths::runtimeDirectory(), existing);
    EXPECT_EQ(modeOf(existing), 0700U);
    // The whole list is compared, so a second message would fail as well.
    EXPECT_EQ(capture.messages(QStringLiteral("paths")),
        QStringList {QStringLiteral("Runtime folder \"%1\" had mode 0755; set it to 0700").arg(existing)});
}

TEST(Paths, RuntimeDirectoryThatIsNotAFolderIsRefused)
{
    QTemporaryDir dir;
    const QString existing = dir.path() + QStringLiteral("/tovanel");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QByteArray runtime = QFile::encodeName(dir.path());
    ScopedEnvironment environment("XDG_RUNTIME_DIR", &runtime);

    LogCapture capture(LogCapture::Stderr::Silence);
    const QString path = paths::runtimeDirectory();
    // A file stands at the wanted name, so another private folder must be handed out instead of an
    // empty path.
    EXPECT_NE(path, existing);
    EXPECT_FALSE(path.isEmpty());
    EXPECT_EQ(modeOf(path), 0700U);
    EXPECT_TRUE(capture.contains(QStringLiteral("paths"),
        QStringLiteral("Checking the runtime folder \"%1\" failed: it is not a folder").arg(existing)));
}

TEST(Paths, RuntimeDirectoryOfAnotherOwnerIsRefused)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "handing a folder to another user needs root";
    }
    QTemporaryDir dir;
    const QString existing = dir.path() + QStringLiteral("/tovanel");
    ASSERT_TRUE(QDir().mkpath(existing));
    // Already 0700, so the owner is the only thing left to object to.
    ASSERT_EQ(::chmod(QFile::encodeName(existing).constData(), 0700), 0);
    ASSERT_EQ(::chown(QFile::encodeName(existing).constData(), 65534, 65534), 0);
    const QByteArray runtime = QFile::encodeName(dir.path());
    ScopedEnvironment environment("XDG_RUNTIME_DIR", &runtime);

    LogCapture capture(LogCapture::Stderr::Silence);
    const QString path = paths::runtimeDirectory();
    EXPECT_NE(path, existing);
    EXPECT_EQ(modeOf(path), 0700U);
    EXPECT_TRUE(capture.contains(QStringLiteral("paths"),
        QStringLiteral("Checking the runtime folder \"%1\" failed: it belongs to user 65534, not to user 0")
            .arg(existing)));
}

// Without a runtime folder, every process of the user uses one folder under the temporary folder, so that a launch
// finds what a killed one left. The temporary folder is shared: whatever else stands at that name is refused.
TEST(Paths, RuntimeDirectoryFallsBackToOneStablePrivateFolderOfTheUser)
{
    QTemporaryDir temporary;
    const QByteArray temporaryPath = QFile::encodeName(temporary.path());
    // Puts the fallback folder inside this test's own directory instead of the shared temporary
    // folder.
    ScopedEnvironment tmpdir("TMPDIR", &temporaryPath);
    ScopedEnvironment environment("XDG_RUNTIME_DIR", nullptr);
    const QString expected = temporary.path() + QStringLiteral("/tovanel-runtime-%1").arg(::geteuid());

    const QString path = paths::runtimeDirectory();
    EXPECT_EQ(path, expected);
    EXPECT_EQ(modeOf(path), 0700U);
    EXPECT_EQ(paths::runtimeDirectory(), path); // the same for every call, and every process of the user
    // Loosened by hand to show that the fallback folder's mode is put right on a later call too,
    // not only when it is made.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
    EXPECT_EQ(paths::runtimeDirectory(), path);
    EXPECT_EQ(modeOf(path), 0700U);
    // Frees the name for the things planted below.
    ASSERT_TRUE(QDir(path).removeRecursively());

    struct Planted {
        const char* what;
        std::function<void()> plant;
    };
    QTemporaryDir elsewhere;
    const QList<Planted> refused {
        {"a link to a folder", [&] { QFile::link(elsewhere.path(), expected); }},
        {"a file", [&] { QFile(expected).open(QIODevice::WriteOnly); }},
        {"a folder of another user",
            [&] {
                QDir().mkdir(expected);
                ASSERT_EQ(::chown(QFile::encodeName(expected).constData(), 65534, 65534), 0);
            }},
    };
    for (const Planted& planted : refused) {
        SCOPED_TRACE(planted.what);
        if (QByteArray(planted.what) == "a folder of another user" && ::geteuid() != 0) {
            continue; // handing a folder to another user needs root
        }
        planted.plant();
        LogCapture capture(LogCapture::Stderr::Silence);
        // There is nothing further to fall back to, so the refusal gives an empty path.
        EXPECT_EQ(paths::runtimeDirectory(), QString());
        EXPECT_TRUE(capture.containsFragment(QStringLiteral("paths"), QStringLiteral("Checking the runtime folder")));
        // Links and files go first. removeRecursively() on a path that is still a link would empty
        // the folder it points to.
        QFile::remove(expected);
        QDir(expected).removeRecursively();
        ::rmdir(QFile::encodeName(expected).constData());
    }
    EXPECT_TRUE(QDir(elsewhere.path()).exists()); // a link is never followed into
}
