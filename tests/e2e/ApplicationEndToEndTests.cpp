// The application as a user runs it: its storage start-up and the store it chooses, quitting on SIGTERM with
// everything written, a relaunch over the same history, and one instance per session, which a second start on a
// desktop without a tray brings forward.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

class ApplicationEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
    }
};

struct StoreCase {
    const char* name;
    QMap<QString, QString> environment;
    StoreChoice choice;
    QString bootstrapSuffix; // the bootstrap line up to "dataDir="
};

// Each store of the choice table keeps the history across a relaunch: the second run loads the first run's copy and
// writes it out again at quit beside its own (the JSON store rewrites the whole file, so a history not loaded would
// be lost).
TEST_F(ApplicationEndToEnd, EachStoreLogsItsBootstrapLineQuitsCleanlyOnSigtermAndKeepsTheHistoryAcrossARelaunch)
{
    const QList<StoreCase> cases {
        {"database sealed at rest", {}, {true, true}, QStringLiteral("sqliteEnabled=yes atRest=sealed")},
        {"database in plain text", {{QStringLiteral("TOVANEL_ATREST"), QStringLiteral("0")}}, {true, false},
            QStringLiteral("sqliteEnabled=yes atRest=plaintext")},
        {"JSON history", {{QStringLiteral("TOVANEL_SQLITE_STORE"), QStringLiteral("0")}}, {false, true},
            QStringLiteral("sqliteEnabled=no atRest=sealed")},
    };
    SourceWindow source(kPermittedName, kPermittedId);
    for (const StoreCase& storeCase : cases) {
        SCOPED_TRACE(storeCase.name);
        TovanelHome home;
        const QString bootstrap
            = QStringLiteral("bootstrap: %1 dataDir=%2").arg(storeCase.bootstrapSuffix, home.dataDirectory());
        const QString backend = QStringLiteral("storage backend: SQLite at ") + home.databasePath();

        for (const QByteArray& copy : {QByteArray("e2e first run"), QByteArray("e2e second run")}) {
            TovanelProcess tovanel(home, storeCase.environment);
            QString why;
            ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
            const QStringList storage = tovanel.messages(QStringLiteral("storage"));
            EXPECT_TRUE(storage.contains(bootstrap)) << tovanel.logText().toStdString();
            EXPECT_EQ(storage.contains(backend), storeCase.choice.sqlite) << tovanel.logText().toStdString();
            EXPECT_FALSE(tovanel.logText().contains(QStringLiteral("falling back to JSON")));

            std::list<XclipCopy> owners;
            EXPECT_EQ(copyVerdict(tovanel, [&] { owners.emplace_back(copy); }), QStringLiteral("CAPTURED kind=text"));

            ASSERT_TRUE(tovanel.terminate()) << "tovanel did not quit on SIGTERM";
            EXPECT_EQ(tovanel.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(tovanel.exitCode(), 0) << tovanel.logText().toStdString();
        }

        EXPECT_EQ(QFileInfo::exists(home.databasePath()), storeCase.choice.sqlite);
        QString error;
        const std::optional<QList<ClipboardEntry>> history = readHistory(home, &error, storeCase.choice);
        ASSERT_TRUE(history.has_value()) << error.toStdString();
        QString dump;
        for (const ClipboardEntry& entry : *history) {
            dump += QStringLiteral("%1 created %2 copied %3\n")
                        .arg(entry.text)
                        .arg(entry.createdAt.sinceReferenceDate, 0, 'f', 3)
                        .arg(entry.copiedAt.sinceReferenceDate, 0, 'f', 3);
        }
        SCOPED_TRACE(dump.toStdString());
        ASSERT_EQ(history->size(), 2);
        EXPECT_EQ(history->at(0).text, QStringLiteral("e2e first run"));
        EXPECT_EQ(history->at(1).text, QStringLiteral("e2e second run"));
    }
}

TEST_F(ApplicationEndToEnd, ASecondStartLeavesTheRunningInstanceAlone)
{
    TovanelHome home;
    TovanelProcess first(home);
    ASSERT_TRUE(first.start());
    ASSERT_GE(first.waitForLine(bootstrapLinePattern(), 30000), 0) << first.logText().toStdString();

    TovanelProcess second(home);
    ASSERT_TRUE(second.start());
    EXPECT_TRUE(waitUntil([&] { return !second.running(); }, 20000)) << "the second start kept running";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_LT(second.waitForLine(bootstrapLinePattern(), 0), 0) << "the second start opened the storage";
    EXPECT_TRUE(first.running());

    ASSERT_TRUE(first.terminate());
    EXPECT_EQ(first.exitCode(), 0);
}

// The test desktop has no tray: there, starting tovanel again is a way to the popup, as the welcome window says.
TEST_F(ApplicationEndToEnd, OnADesktopWithoutATrayASecondStartOpensThePopup)
{
    TovanelHome home;
    TovanelProcess first(home);
    ASSERT_TRUE(first.start());
    ASSERT_GE(first.waitForLine(bootstrapLinePattern(), 30000), 0) << first.logText().toStdString();
    ASSERT_GE(first.waitForLine(QRegularExpression(QStringLiteral("tray: none")), 20000), 0)
        << first.logText().toStdString();
    EXPECT_TRUE(visibleWindowsOf(first.pid()).isEmpty());

    TovanelProcess second(home);
    ASSERT_TRUE(second.start());
    EXPECT_TRUE(waitUntil([&] { return !second.running(); }, 20000)) << "the second start kept running";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitForActiveWindowOf(first.pid(), 20000)) << "the popup did not open";
    ASSERT_TRUE(first.terminate());
}

} // namespace
} // namespace tovanel::e2e
