// Archives handed to the running tovanel by a later start ("tovanel a.tovanelbak b.tovanelbak", as a double click in
// the file manager does) open the settings window on the Storage tab with the restore sheet for each, one after the
// other.

#include "E2eDesktop.h"
#include "E2eSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

class BackupSheetsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
    }
};

TEST_F(BackupSheetsEndToEnd, ArchivesHandedToTheRunningInstanceGetTheirRestoreSheetsInTurn)
{
    TovanelHome home;
    TovanelProcess tovanel(home);
    ASSERT_TRUE(tovanel.start());
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 60000), 0)
        << tovanel.logText().toStdString();

    // Not archives at all: each sheet says it cannot read its file, and Escape closes it.
    QTemporaryDir outside;
    QStringList archives;
    for (const char* name : {"a.tovanelbak", "b.tovanelbak"}) {
        const QString path = outside.filePath(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("just some notes\n");
        archives.append(path);
    }
    TovanelProcess opener(home);
    ASSERT_TRUE(opener.start(archives));
    ASSERT_TRUE(waitUntil([&] { return !opener.running(); }, 20000));
    EXPECT_EQ(opener.exitCode(), 0);

    const int first = tovanel.waitForLine(QRegularExpression(QStringLiteral("restore sheet: a\\.tovanelbak$")), 20000);
    ASSERT_GE(first, 0) << tovanel.logText().toStdString();
    // The second waits while the first sheet is up.
    QThread::msleep(500);
    EXPECT_LT(tovanel.waitForLine(QRegularExpression(QStringLiteral("restore sheet: b\\.tovanelbak$")), 10, first), 0);

    // Escape on the sheet itself is Cancel; the window manager may take a moment to hand it the keyboard. The key
    // goes to the X server, not chained to the window found: the sheet closes on the press, and a release sent after
    // it to the gone window would leave Escape held on the desktop.
    const QRegularExpression second(QStringLiteral("restore sheet: b\\.tovanelbak$"));
    EXPECT_TRUE(waitUntil(
        [&] {
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QStringLiteral("Restore from Backup"), QStringLiteral("windowactivate"), QStringLiteral("--sync")});
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            return tovanel.waitForLine(second, 1000, first) >= 0;
        },
        20000))
        << tovanel.logText().toStdString();
    ASSERT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
