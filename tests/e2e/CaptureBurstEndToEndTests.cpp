// A fast burst of copies made by another application while the popup is shown over a large history: every copy is
// stored, with the popup idle and with a search typed into it. Each copy stays on the clipboard only until the next
// replaces it, so a copy that is not read in full within that time is lost for good.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "support/InstrumentedBuild.h"

#include <QDeadlineTimer>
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

} // namespace
} // namespace tovanel::e2e
