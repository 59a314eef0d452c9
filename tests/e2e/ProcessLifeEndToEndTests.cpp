// How the real tovanel starts and ends as a process: started with a standard descriptor closed (as desktops and
// launchers may start it) it runs and captures all the same; a second start for the same history never runs beside
// the first, even when a foreign runtime folder leaves the two no way to talk; and a termination says why in the log.

#include "E2eCapture.h"
#include "E2eSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <list>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel::e2e {
namespace {

class ProcessLifeEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
    }
};

bool historyHas(const TovanelHome& home, const QString& text)
{
    const std::optional<QList<ClipboardEntry>> history = readHistory(home, nullptr, StoreChoice {true, false});
    if (!history)
        return false;
    return std::any_of(
        history->cbegin(), history->cend(), [&](const ClipboardEntry& entry) { return entry.text == text; });
}

// With standard input, output or error closed at the start, tovanel keeps running, captures the copies made into
// it and quits on SIGTERM saying why (with stderr closed nothing of the log reaches the test: the history shows it
// ran).
TEST_F(ProcessLifeEndToEnd, StartedWithAStandardDescriptorClosedItRunsCapturesAndQuitsSayingWhy)
{
    for (const int closed : {0, 1, 2}) {
        SCOPED_TRACE(closed);
        TovanelHome home;
        TovanelProcess tovanel(home, kPlainDiagnostics);
        tovanel.closeAtStart(closed);
        ASSERT_TRUE(tovanel.start());
        std::list<XclipCopy> owners;
        QString copied;
        int round = 0;
        // Until the capture runs: a copy made before it is not one of the history's.
        const bool captured = waitUntil(
            [&] {
                if (!tovanel.running())
                    return true;
                if (!copied.isEmpty() && historyHas(home, copied))
                    return true;
                if (round % 5 == 0) {
                    copied = QStringLiteral("copied with descriptor %1 closed, %2").arg(closed).arg(round);
                    owners.emplace_back(copied.toUtf8());
                }
                ++round;
                QThread::msleep(200);
                return false;
            },
            40000);
        ASSERT_TRUE(captured && tovanel.running())
            << "tovanel ended (status " << tovanel.exitCode() << ") or captured nothing:\n"
            << tovanel.logText().toStdString();
        ASSERT_TRUE(tovanel.terminate());
        EXPECT_EQ(tovanel.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tovanel.exitCode(), 0) << tovanel.logText().toStdString();
        if (closed != 2) {
            const QStringList lines = tovanel.messages(QStringLiteral("app"));
            EXPECT_TRUE(lines.contains(
                QStringLiteral("started with %1 closed: opened on /dev/null")
                    .arg(closed == 0 ? QStringLiteral("standard input") : QStringLiteral("standard output"))))
                << tovanel.logText().toStdString();
            EXPECT_TRUE(lines.contains(QStringLiteral("quit: SIGTERM received"))) << tovanel.logText().toStdString();
        }
    }
}

// Without XDG_RUNTIME_DIR the runtime folder falls back to one under the temporary folder; another user made it
// first, so it is refused and the running tovanel cannot listen. Every later start for the same history (plain,
// --toggle, --show, an archive to open) finds the history's lock, says that it cannot reach the running one and
// leaves; the running one goes on alone.
TEST_F(ProcessLifeEndToEnd, WithAForeignRuntimeFolderASecondStartForTheSameHistoryLeaves)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        GTEST_SKIP() << "no user nobody to own the foreign runtime folder";
    }
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString foreign = temporary.filePath(QStringLiteral("tovanel-runtime-%1").arg(::geteuid()));
    ASSERT_TRUE(QDir().mkdir(foreign));
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), nobody->pw_uid, nobody->pw_gid), 0);

    TovanelHome home;
    QMap<QString, QString> environment = kPlainDiagnostics;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    TovanelProcess first(home, environment);
    ASSERT_TRUE(first.start());
    ASSERT_GE(first.waitForLine(bootstrapLinePattern(), 30000), 0) << first.logText().toStdString();
    EXPECT_GE(first.waitForLine(QRegularExpression(QStringLiteral("Checking the runtime folder .* failed: it belongs "
                                                                  "to user")),
                  0),
        0)
        << first.logText().toStdString();

    const QString refusal
        = QStringLiteral("Another Tovanel (process %1) is running for the history in %2, and without a "
                         "private runtime folder this start cannot reach it; not starting a second "
                         "one.")
              .arg(first.pid())
              .arg(QDir::toNativeSeparators(home.dataDirectory()));
    const QList<QStringList> starts {{}, {QStringLiteral("--toggle")}, {QStringLiteral("--show")},
        {temporary.filePath(QStringLiteral("Tovanel Manual Backup 2025-01-01 10.00.00.tovanelbak"))}};
    for (const QStringList& arguments : starts) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        TovanelProcess later(home, environment);
        ASSERT_TRUE(later.start(arguments));
        ASSERT_TRUE(waitUntil([&] { return !later.running(); }, 15000)) << "a second tovanel runs on the history";
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 1) << later.logText().toStdString();
        EXPECT_TRUE(later.lines().contains(refusal)) << later.logText().toStdString();
        EXPECT_LT(later.waitForLine(bootstrapLinePattern(), 0), 0) << "the second start opened the storage";
    }
    EXPECT_TRUE(first.running());
    ASSERT_TRUE(first.terminate());
    EXPECT_EQ(first.exitCode(), 0) << first.logText().toStdString();
}

// What lies at the history's lock path is never trusted on its word: a symbolic link to nowhere, an hour old, or a
// fresh file of garbage leaves a start that runs, captures and stores its copies; the link is removed, not followed.
TEST_F(ProcessLifeEndToEnd, ALockPathHoldingALinkToNowhereOrGarbageLeavesARunningTovanelThatStoresCopies)
{
    const struct {
        const char* name;
        bool link;
    } plants[] = {{"a dangling symbolic link an hour old", true}, {"a fresh file of garbage", false}};
    for (const auto& plant : plants) {
        SCOPED_TRACE(plant.name);
        TovanelHome home;
        ASSERT_TRUE(QDir().mkpath(home.dataDirectory()));
        const QString lock = home.dataDirectory() + QStringLiteral("/instance.lock");
        const QString nowhere = home.dataDirectory() + QStringLiteral("/gone/instance.lock");
        if (plant.link) {
            ASSERT_TRUE(QFile::link(nowhere, lock));
            const struct timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lock).constData(), anHourAgo, AT_SYMLINK_NOFOLLOW), 0);
        } else {
            QFile garbage(lock);
            ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
            garbage.write("\x7f\x01 nothing a lock would say \n\xff\xfe");
        }
        SourceWindow source(kPermittedName, kPermittedId);
        TovanelProcess tovanel(home, kPlainDiagnostics);
        QString why;
        ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
        const QString text = QStringLiteral("stored past %1").arg(QLatin1String(plant.name));
        ASSERT_EQ(copyVerdict(tovanel,
                      [&] {
                          source.offer({{QStringLiteral("UTF8_STRING"), text.toUtf8()}});
                      }),
            QStringLiteral("CAPTURED kind=text"))
            << tovanel.logText().toStdString();
        EXPECT_TRUE(waitUntil([&] { return historyHas(home, text); }, 20000)) << tovanel.logText().toStdString();
        EXPECT_FALSE(QFileInfo::exists(nowhere)) << "the link was followed";
        EXPECT_FALSE(QFileInfo(lock).isSymLink());
        ASSERT_TRUE(tovanel.terminate());
        EXPECT_EQ(tovanel.exitCode(), 0) << tovanel.logText().toStdString();
    }
}

} // namespace
} // namespace tovanel::e2e
