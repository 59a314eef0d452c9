#include "AppTestSupport.h"
#include "app/startup/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace tovanel {
namespace {

TEST(SingleInstanceTests, SecondStartForwardsItsAbsolutePathsToTheRunningOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.filePath(QStringLiteral("instance"));

    SingleInstance running(base);
    ASSERT_EQ(running.claim({}), SingleInstance::Role::primary);
    QList<QStringList> received;
    QObject::connect(
        &running, &SingleInstance::filesReceived, [&](const QStringList& paths) { received.append(paths); });
    int startedAgain = 0;
    QObject::connect(&running, &SingleInstance::startedAgain, [&] { ++startedAgain; });

    SingleInstance second(base);
    const QStringList paths {QStringLiteral("/home/user/Backups/one.tovanelbak"),
        QStringLiteral("/tmp/with space/två.TVNLBAK"), QStringLiteral("relative/ignored.tovanelbak")};
    EXPECT_EQ(second.claim(paths), SingleInstance::Role::forwarded);

    ASSERT_TRUE(testing::waitUntil([&] { return !received.isEmpty(); }));
    ASSERT_EQ(received.size(), 1);
    // Only absolute paths cross: the running process has another working directory.
    EXPECT_EQ(received.first(), paths.mid(0, 2));
    EXPECT_EQ(startedAgain, 0) << "a start with files only hands them over";

    // A start without files finds the running one, which hears that it was started again.
    SingleInstance third(base);
    EXPECT_EQ(third.claim({}), SingleInstance::Role::forwarded);
    ASSERT_TRUE(testing::waitUntil([&] { return startedAgain == 1; }));
    EXPECT_EQ(received.size(), 1);
}

TEST(SingleInstanceTests, ALaterStartsToggleAndShowReachTheRunningOneBesideItsFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.filePath(QStringLiteral("instance"));
    SingleInstance running(base);
    ASSERT_EQ(running.claim({}), SingleInstance::Role::primary);
    QList<SingleInstance::Command> commands;
    QList<QStringList> files;
    QObject::connect(
        &running, &SingleInstance::commandReceived, [&](SingleInstance::Command command) { commands.append(command); });
    QObject::connect(&running, &SingleInstance::filesReceived, [&](const QStringList& paths) { files.append(paths); });

    // As `tovanel --toggle`, `tovanel --show` and `tovanel --show /abs/one.tovanelbak` would start.
    const QList<QStringList> starts {{QStringLiteral("--toggle")}, {QStringLiteral("--show")},
        {QStringLiteral("--show"), QStringLiteral("/abs/one.tovanelbak")}};
    for (const QStringList& arguments : starts) {
        SingleInstance later(base);
        EXPECT_EQ(later.claim(SingleInstance::fileArguments(arguments), SingleInstance::commandArgument(arguments)),
            SingleInstance::Role::forwarded);
    }
    ASSERT_TRUE(testing::waitUntil([&] { return commands.size() == 3; }));
    EXPECT_EQ(commands,
        (QList<SingleInstance::Command> {
            SingleInstance::Command::toggle, SingleInstance::Command::show, SingleInstance::Command::show}));
    // The command is no file, and a file beside it still opens.
    EXPECT_EQ(files, (QList<QStringList> {{QStringLiteral("/abs/one.tovanelbak")}}));
}

TEST(SingleInstanceTests, CommandLinesAreReadOnlyWhenExact)
{
    struct Case {
        QByteArray message;
        std::optional<SingleInstance::Command> command;
        QStringList paths;
    };
    const QList<Case> cases {
        {"--toggle\n", SingleInstance::Command::toggle, {}},
        {"/a.tovanelbak\n--show\n", SingleInstance::Command::show, {QStringLiteral("/a.tovanelbak")}},
        // Neither a command nor an absolute path: nothing.
        {"--toggle \n-- toggle\n--TOGGLE\ntoggle\n", std::nullopt, {}},
        {"", std::nullopt, {}},
    };
    for (const Case& example : cases) {
        const SingleInstance::Received received = SingleInstance::parse(example.message);
        EXPECT_EQ(received.command, example.command) << example.message.constData();
        EXPECT_EQ(received.paths, example.paths) << example.message.constData();
    }
    // What a later start writes is what the running one reads.
    const SingleInstance::Received round = SingleInstance::parse(
        SingleInstance::message({QStringLiteral("/b.tvnlbak")}, SingleInstance::Command::toggle));
    EXPECT_EQ(round.command, SingleInstance::Command::toggle);
    EXPECT_EQ(round.paths, QStringList {QStringLiteral("/b.tvnlbak")});
    EXPECT_EQ(SingleInstance::commandArgument({QStringLiteral("--show"), QStringLiteral("--toggle")}),
        SingleInstance::Command::toggle);
    EXPECT_EQ(SingleInstance::commandArgument({QStringLiteral("--verbose")}), std::nullopt);
}

TEST(SingleInstanceTests, LeftoversOfARunThatEndedAbruptlyAreTakenOver)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.filePath(QStringLiteral("instance"));
    const QString history = folder.filePath(QStringLiteral("instance.lock.history"));
    {
        // A socket file with nobody listening, and lock files of a process that no longer exists.
        QFile socket(base);
        ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
        for (const QString& path : {base + QStringLiteral(".lock"), history}) {
            QFile lock(path);
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
            lock.write("999999999\ntovanel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
    }
    SingleInstance instance(base, history);
    EXPECT_EQ(instance.claim({}), SingleInstance::Role::primary);
    // Taken over, and the user's alone.
    EXPECT_EQ(QFile::permissions(history) & 0x0077, QFileDevice::Permissions());
}

// Whether some process holds a flock on the file.
bool lockedByAnother(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool busy = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return busy;
}

// The history's lock is the kernel's lock on the file, never what the file says: whatever lies at its path is taken
// over unless a start of this program holds it. A symbolic link goes without being followed, and a file that a process
// of another program locks is replaced.
TEST(SingleInstanceTests, AHistoryLockNotHeldByThisProgramNeverLocksAStartOut)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString data = folder.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    const QString history = SingleInstance::historyLockPathFor(data);
    const QString victim = folder.filePath(QStringLiteral("victim"));
    QProcess other;
    struct Case {
        const char* name;
        std::function<void()> plant;
    } const cases[] = {
        {"a dangling symbolic link",
            [&] { ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nowhere/at/all")), history)); }},
        {"a symbolic link to a file of the user's",
            [&] {
                QFile file(victim);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("keep me");
                file.close();
                ASSERT_TRUE(QFile::link(victim, history));
            }},
        {"a fresh file of garbage",
            [&] {
                QFile file(history);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("\x01\x02 not a lock \xff\n\n\n");
            }},
        {"a file naming a live process of another user",
            [&] {
                QFile file(history);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("1\ntovanel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
            }},
        {"a file locked by a live process of another program",
            [&] {
                other.start(QStringLiteral("flock"), {history, QStringLiteral("sleep"), QStringLiteral("60")});
                ASSERT_TRUE(other.waitForStarted(5000));
                ASSERT_TRUE(testing::waitUntil([&] { return lockedByAnother(history); }));
            }},
    };
    for (const Case& c : cases) {
        QFile::remove(history);
        c.plant();
        {
            SingleInstance instance({}, history, 300);
            EXPECT_EQ(instance.claim({}), SingleInstance::Role::unavailable) << c.name;
            const QFileInfo lock(history);
            EXPECT_TRUE(lock.isFile() && !lock.isSymLink()) << c.name;
            EXPECT_EQ(lock.permissions() & 0x0077, QFileDevice::Permissions()) << c.name;
            // A start while it runs is refused, naming this process.
            SingleInstance later({}, history, 300);
            EXPECT_EQ(later.claim({}), SingleInstance::Role::unanswered) << c.name;
            EXPECT_EQ(later.holderProcess(), QCoreApplication::applicationPid()) << c.name;
        }
        other.kill();
        other.waitForFinished(5000);
    }
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me") << "the link was followed";
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("nowhere")))) << "the link was followed";
}

// Where the lock file cannot be made at all (a full disk leaves no room for it; here something else is in its place)
// and no runtime folder lets two starts talk, the history's folder itself is locked: the second start still finds the
// first, says who it is and leaves.
TEST(SingleInstanceTests, WithoutALockFileOrARuntimeFolderTheHistorysFolderStillKeepsASecondStartOut)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString data = folder.filePath(QStringLiteral("data"));
    const QString history = SingleInstance::historyLockPathFor(data);
    ASSERT_TRUE(QDir().mkpath(history + QStringLiteral("/not a lock")));
    SingleInstance running({}, history, 300);
    ASSERT_EQ(running.claim({}), SingleInstance::Role::unavailable);
    SingleInstance later({}, history, 300);
    EXPECT_EQ(later.claim({}), SingleInstance::Role::unanswered);
    EXPECT_EQ(later.holderProcess(), QCoreApplication::applicationPid());
}

TEST(SingleInstanceTests, ARunningInstanceThatDoesNotAnswerIsNotJoinedByASecond)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.filePath(QStringLiteral("instance"));
    QLockFile held(base + QStringLiteral(".lock"));
    ASSERT_TRUE(held.tryLock(0));
    SingleInstance second(base, 300);
    EXPECT_EQ(second.claim({}), SingleInstance::Role::unanswered);
}

// The history's lock holds whatever the runtime folder: one start without a runtime folder, or with another one,
// never runs beside the start that holds it; the lock goes with the instance that held it.
TEST(SingleInstanceTests, OneHistoryHasOneRunningInstanceWhateverTheRuntimeFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString history = SingleInstance::historyLockPathFor(folder.filePath(QStringLiteral("data")));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("data"))));
    const QString runtimeOne = folder.filePath(QStringLiteral("instance-one"));
    const QString runtimeTwo = folder.filePath(QStringLiteral("instance-two"));
    struct Case {
        const char* name;
        QString running; // the running one's runtime base path; empty: none
        QString later;
        SingleInstance::Role runningRole;
        SingleInstance::Role laterRole;
    };
    const Case cases[] = {
        {"neither has a runtime folder", {}, {}, SingleInstance::Role::unavailable, SingleInstance::Role::unanswered},
        {"only the running one has one", runtimeOne, {}, SingleInstance::Role::primary,
            SingleInstance::Role::unanswered},
        {"only the later one has one", {}, runtimeOne, SingleInstance::Role::unavailable,
            SingleInstance::Role::unanswered},
        {"each has its own", runtimeOne, runtimeTwo, SingleInstance::Role::primary, SingleInstance::Role::unanswered},
        {"they share one", runtimeOne, runtimeOne, SingleInstance::Role::primary, SingleInstance::Role::forwarded},
    };
    for (const Case& c : cases) {
        {
            SingleInstance running(c.running, history);
            ASSERT_EQ(running.claim({}), c.runningRole) << c.name;
            for (const std::optional<SingleInstance::Command> command :
                {std::optional<SingleInstance::Command>(), std::optional(SingleInstance::Command::toggle)}) {
                SingleInstance later(c.later, history, 300);
                EXPECT_EQ(later.claim({QStringLiteral("/abs/one.tovanelbak")}, command), c.laterRole) << c.name;
            }
        }
        SingleInstance afterwards(c.later, history, 300);
        EXPECT_NE(afterwards.claim({}), SingleInstance::Role::unanswered) << c.name << ": the lock outlived its holder";
    }
}

TEST(SingleInstanceTests, InstancesAreKeptApartByDataDirectory)
{
    const QString one = SingleInstance::basePathFor(QStringLiteral("/data/one"));
    EXPECT_EQ(one, SingleInstance::basePathFor(QStringLiteral("/data/one/")));
    EXPECT_NE(one, SingleInstance::basePathFor(QStringLiteral("/data/two")));
}

TEST(SingleInstanceTests, FileArgumentsAreMadeAbsoluteAndOptionsLeftOut)
{
    const QStringList arguments {
        QStringLiteral("--verbose"), QStringLiteral("a.tovanelbak"), QStringLiteral("/abs/b.tvnlbak"), QString()};
    const QStringList files = SingleInstance::fileArguments(arguments);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files.at(0), QDir::current().absoluteFilePath(QStringLiteral("a.tovanelbak")));
    EXPECT_EQ(files.at(1), QStringLiteral("/abs/b.tvnlbak"));
}

} // namespace
} // namespace tovanel
