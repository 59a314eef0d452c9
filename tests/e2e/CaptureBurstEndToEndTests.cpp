// A fast burst of copies made by another application while the popup is shown over a large history: every copy is
// stored, with the popup idle and with a search typed into it. Each copy stays on the clipboard only until the next
// replaces it, so a copy that is not read in full within that time is lost for good.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eWindowPinger.h"
#include "support/InstrumentedBuild.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

constexpr int kHistoryItems = 20000;
constexpr int kCopies = 200;
// A copy every 20 ms; the sanitizer's instrumented build reads each several times slower, so its copies come as
// many times further apart.
constexpr int kCopyMs = 20 * testing::kInstrumentedSlowdown;

const QMap<QString, QString> kEnvironment {
    {QStringLiteral("TOVANEL_ATREST"), QStringLiteral("0")},
};

class CaptureBurstEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
    }
};

// How many copies the monitor captured since the log line `from`.
int capturedSince(TovanelProcess& tovanel, int from)
{
    const QStringList lines = tovanel.lines();
    int captured = 0;
    for (qsizetype index = from; index < lines.size(); ++index) {
        captured += lines.at(index).contains(QStringLiteral("→ CAPTURED")) ? 1 : 0;
    }
    return captured;
}

TEST_F(CaptureBurstEndToEnd, EveryCopyOfAFastBurstIsStoredWhileThePopupIsShownOverALargeHistory)
{
    TovanelHome home;
    ASSERT_TRUE(
        seedManyTexts(home, kHistoryItems, [](int index) { return QStringLiteral("seeded item %1").arg(index); }));
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, kEnvironment);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    ASSERT_TRUE(openPopup(tovanel)) << tovanel.logText().right(4000).toStdString();

    struct Phase {
        QString prefix;
        QString typed; // typed into the popup's search before the burst
    };
    const QList<Phase> phases {
        {QStringLiteral("idle"), QString()}, {QStringLiteral("typed"), QStringLiteral("item 1")}};
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.prefix.toStdString());
        if (!phase.typed.isEmpty()) {
            xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), phase.typed});
        }
        const int from = static_cast<int>(tovanel.lines().size());
        ASSERT_TRUE(source.burst(kCopies, kCopyMs, QStringLiteral("burst-%1").arg(phase.prefix)));
        // Waited for by the monitor's verdicts; what counts is the history read back below.
        waitUntil([&] { return capturedSince(tovanel, from) >= kCopies; }, 60000);
    }
    const QString log = tovanel.logText();
    ASSERT_TRUE(tovanel.terminate());

    QString error;
    const std::optional<QList<ClipboardEntry>> history = readHistory(home, &error, StoreChoice {true, false});
    ASSERT_TRUE(history) << error.toStdString();
    for (const Phase& phase : phases) {
        QSet<QString> stored;
        for (const ClipboardEntry& entry : *history) {
            if (entry.text.startsWith(QStringLiteral("burst-%1 ").arg(phase.prefix))) {
                stored.insert(entry.text);
            }
        }
        QStringList missing;
        for (int index = 0; index < kCopies; ++index) {
            const QString text = QStringLiteral("burst-%1 %2").arg(phase.prefix).arg(index, 3, 10, QLatin1Char('0'));
            if (!stored.contains(text)) {
                missing.append(text);
            }
        }
        EXPECT_TRUE(missing.isEmpty()) << missing.size()
                                       << " missing: " << missing.join(QStringLiteral(", ")).toStdString() << '\n'
                                       << log.right(6000).toStdString();
    }
}

// The stacks of every thread of a process, for a failure message: where a process that stopped answering waits.
QString threadStacks(qint64 pid)
{
    QProcess gdb;
    gdb.start(QStringLiteral("gdb"),
        {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"), QStringLiteral("-ex"),
            QStringLiteral("thread apply all bt 40")});
    if (!gdb.waitForFinished(60000)) {
        gdb.kill();
    }
    return QString::fromLocal8Bit(gdb.readAllStandardOutput());
}

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The log's error lines (every copy lost is one) and its last lines, for a failure message.
std::string errorsAndTail(TovanelProcess& tovanel)
{
    QStringList errors;
    for (const QString& line : tovanel.lines()) {
        if (line.contains(QStringLiteral("] error: "))) {
            errors.append(line);
        }
    }
    return (
        errors.join(QLatin1Char('\n')) + QStringLiteral("\n--- the log's end ---\n") + tovanel.logText().right(6000))
        .toStdString();
}

// A burst with the popup shown and typed into, hidden passively half-way through (another window takes the
// keyboard), while the popup's window is pinged every 20 ms as a window manager would: every copy is stored and every
// ping is answered. When pings go unanswered, the failure shows where each of tovanel's threads waits (or how it
// ended). By default 300 copies over 20,000 items; the environment sets the full reproduction of a capture that
// stopped: TOVANEL_E2E_TYPED_BURST_ITEMS=100000 TOVANEL_E2E_TYPED_BURST_COPIES=1000, TOVANEL_E2E_TYPED_BURST_SEALED=1
// for a history written as the application writes it (sealed, with images and notes: history-fill) under the
// default settings, TOVANEL_E2E_TYPED_BURST_SIDE_PREVIEW=1 with the side preview on, TOVANEL_E2E_TYPED_BURST_RUNS=N
// to repeat it.
TEST_F(CaptureBurstEndToEnd, ATypedIntoPopupHiddenMidBurstStoresEveryCopyAndAnswersEveryPing)
{
    const int historyItems = environmentNumber("TOVANEL_E2E_TYPED_BURST_ITEMS", 20000);
    const int copies = environmentNumber("TOVANEL_E2E_TYPED_BURST_COPIES", 300);
    const int runs = environmentNumber("TOVANEL_E2E_TYPED_BURST_RUNS", 1);
    const bool sealed = environmentNumber("TOVANEL_E2E_TYPED_BURST_SEALED", 0) == 1;
    const bool sidePreview = environmentNumber("TOVANEL_E2E_TYPED_BURST_SIDE_PREVIEW", 0) == 1;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(QStringLiteral("run %1").arg(run).toStdString());
        TovanelHome home;
        if (sidePreview) {
            home.setDefault(QStringLiteral("sidePreviewEnabled"), DefaultsValue(true));
        }
        if (sealed) {
            QProcess fill;
            fill.setProcessChannelMode(QProcess::ForwardedChannels);
            fill.start(QStringLiteral(TOVANEL_E2E_HISTORY_FILL), {home.dataDirectory(), QString::number(historyItems)});
            ASSERT_TRUE(fill.waitForFinished(600000) && fill.exitCode() == 0);
        } else {
            ASSERT_TRUE(seedManyTexts(
                home, historyItems, [](int index) { return QStringLiteral("seeded item %1").arg(index); }));
        }
        SourceWindow source(kPermittedName, kPermittedId);
        SourceWindow other(QStringLiteral("E2eOther"), QStringLiteral("org.tovanel.e2e.Other"));
        TovanelProcess tovanel(home, sealed ? QMap<QString, QString> {} : kEnvironment);
        QString why;
        ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
        const std::optional<quint64> panel = openPopup(tovanel);
        ASSERT_TRUE(panel) << tovanel.logText().right(4000).toStdString();
        typeText(QStringLiteral("e"), 500);

        WindowPinger pinger(*panel, 20);
        const int from = static_cast<int>(tovanel.lines().size());
        const QString prefix = QStringLiteral("typed-hidden");
        source.startBurst(copies, kCopyMs, prefix);
        waitUntil([&] { return capturedSince(tovanel, from) >= copies / 2; }, copies * kCopyMs);
        ASSERT_TRUE(other.activate());
        const bool burstEnded = source.finishBurst(copies);
        const bool allCaptured = waitUntil([&] { return capturedSince(tovanel, from) >= copies; }, 60000);
        const WindowPinger::Tally pings = pinger.stop(5000);
        if (pings.answered < pings.sent) {
            const QString state = tovanel.running()
                ? threadStacks(tovanel.pid())
                : QStringLiteral("tovanel ended: exit status %1, code %2")
                      .arg(tovanel.exitStatus() == QProcess::CrashExit ? QStringLiteral("crash")
                                                                       : QStringLiteral("normal"))
                      .arg(tovanel.exitCode());
            ADD_FAILURE() << pings.answered << " of " << pings.sent << " pings answered, the longest wait "
                          << pings.longestWaitMs << " ms\n"
                          << state.toStdString() << '\n'
                          << errorsAndTail(tovanel);
        }
        EXPECT_TRUE(burstEnded);
        EXPECT_TRUE(tovanel.logText().contains(QStringLiteral("hidePopup(passive=1)")));
        const std::string log = errorsAndTail(tovanel);
        ASSERT_TRUE(tovanel.terminate()) << log;

        QString error;
        const std::optional<QList<ClipboardEntry>> history = readHistory(home, &error, StoreChoice {true, sealed});
        ASSERT_TRUE(history) << error.toStdString();
        QSet<QString> stored;
        for (const ClipboardEntry& entry : *history) {
            if (entry.text.startsWith(prefix + QLatin1Char(' '))) {
                stored.insert(entry.text);
            }
        }
        EXPECT_TRUE(allCaptured) << log;
        EXPECT_EQ(stored.size(), copies) << log;
    }
}

} // namespace
} // namespace tovanel::e2e
