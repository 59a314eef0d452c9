// When the side preview is asked for: the armer's runs under a clock the test moves.

#include "popup/views/root/SidePreviewArmer.h"

#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/ManualClock.h"
#include "popup/model/PopupModelTestSupport.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/results/PopupSearch.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace tovanel::testing {
namespace {

const QString kLong = QString(80, QLatin1Char('x'));

// Runs the event loop for the time, or until the condition holds.
bool pumpUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class SidePreviewArmerTest : public PopupModelFixture {
protected:
    SidePreviewArmerTest()
    {
        setHistory({item(kLong), item(kLong + QStringLiteral("y")), item(QStringLiteral("short"))});
        makeModel();
        SidePreviewArmer::Inputs inputs;
        inputs.grid = [this] { return grid; };
        inputs.anchorY = [this] { return anchor; };
        inputs.report = [this](const std::optional<ClipboardEntry>& entry, std::optional<double> y, bool inGrid) {
            if (!entry) {
                reports.append(QStringLiteral("hide"));
                return;
            }
            QString name = entry->text;
            if (name == kLong)
                name = QStringLiteral("first");
            else if (name.startsWith(kLong))
                name = QStringLiteral("second");
            reports.append(QStringLiteral("show %1 y=%2 grid=%3")
                               .arg(name, y ? QString::number(*y) : QStringLiteral("none"),
                                   inGrid ? QStringLiteral("true") : QStringLiteral("false")));
        };
        inputs.diagnostics = [] { return false; };
        armer = std::make_unique<SidePreviewArmer>(*model, settings, std::move(inputs), clock);
        model->layers().installView(PopupView::detailPage);
        armer->evaluate();
        take();
    }

    QUuid row(int index) { return model->results().filteredEntries().at(index).id; }

    void hover(int index)
    {
        model->selection().setLastInteraction(PopupModel::InteractionSource::Mouse);
        model->selection().setHoveredID(row(index));
    }

    void keyboardTo(int index)
    {
        model->selection().setSelectedID(row(index));
        model->selection().setKeyboardBrowseArmed(true);
        model->selection().setLastInteraction(PopupModel::InteractionSource::Keyboard);
        model->selection().setBrowseTick(model->selection().browseTick() + 1);
    }

    // Moves the clock and lets the armer look at it, as its timer would.
    void wait(double seconds)
    {
        clock.advance(seconds);
        armer->wake();
    }

    QStringList take() { return std::exchange(reports, {}); }

    InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    ManualClock clock;
    bool grid = false;
    std::optional<double> anchor = 120;
    QStringList reports;
    std::unique_ptr<SidePreviewArmer> armer;
};

TEST_F(SidePreviewArmerTest, ShowsOnlyAfterThePointerRestsForTheWholeDelay)
{
    hover(0);
    wait(0.2);
    hover(1);
    wait(0.2);
    EXPECT_FALSE(take().contains(QStringLiteral("show first y=120 grid=false"))) << "moved on within 0.3 s";
    wait(0.09);
    EXPECT_TRUE(take().filter(QStringLiteral("show")).isEmpty()) << "0.29 s after the last move";
    anchor = 140; // read when the card shows, not when the wait began
    wait(0.01);
    EXPECT_EQ(take(), QStringList {QStringLiteral("show second y=140 grid=false")});
}

TEST_F(SidePreviewArmerTest, EveryChangeOfTheArmingHidesAShownCardAtOnce)
{
    hover(0);
    EXPECT_TRUE(take().isEmpty()) << "nothing shown, nothing to hide";
    wait(0.3);
    EXPECT_EQ(take(), QStringList {QStringLiteral("show first y=120 grid=false")});

    // The row measures itself: the arming changed, so the card goes and comes back only if the row is cut.
    model->selection().setPreviewRowTruncation(row(0), true);
    EXPECT_EQ(take(), QStringList {QStringLiteral("hide")});
    wait(0.3);
    EXPECT_EQ(take(), QStringList {QStringLiteral("show first y=120 grid=false")});
    model->selection().setPreviewRowTruncation(row(0), false);
    wait(0.3);
    EXPECT_EQ(take(), QStringList {QStringLiteral("hide")}) << "a row that shows everything gets no card";

    // Clearing the target waits for nothing.
    model->selection().setHoveredID(std::nullopt);
    wait(0.3);
    EXPECT_TRUE(take().isEmpty());
}

TEST_F(SidePreviewArmerTest, LeavingTheListDuringTheWaitEndsTheRunSilently)
{
    hover(0);
    model->layers().setRoute(PopupRoute::detail(row(0)));
    ASSERT_FALSE(model->layers().route().isList());
    wait(0.3);
    EXPECT_TRUE(take().filter(QStringLiteral("show")).isEmpty());

    // On an item's page nothing arms at all.
    hover(1);
    wait(0.3);
    EXPECT_TRUE(take().isEmpty());
}

TEST_F(SidePreviewArmerTest, TheSettingOffNeverShowsAndHidesAShownCard)
{
    settings.setSidePreviewEnabled(false);
    take();
    hover(0);
    wait(0.3);
    hover(1);
    wait(1);
    EXPECT_TRUE(take().isEmpty());
    settings.setSidePreviewEnabled(true);
    wait(0.3);
    EXPECT_EQ(take(), QStringList {QStringLiteral("show second y=120 grid=false")});
    settings.setSidePreviewEnabled(false);
    EXPECT_EQ(take(), QStringList {QStringLiteral("hide")}) << "switched off while shown";
}

TEST_F(SidePreviewArmerTest, KeyboardMovesFollowAndAQueryChangeDisarms)
{
    keyboardTo(0);
    wait(0.3);
    EXPECT_EQ(take().last(), QStringLiteral("show first y=120 grid=false"));
    // Up on the first row lands on the same item: a new arming all the same.
    keyboardTo(0);
    EXPECT_EQ(take(), QStringList {QStringLiteral("hide")});
    wait(0.3);
    EXPECT_EQ(take(), QStringList {QStringLiteral("show first y=120 grid=false")});

    type(QStringLiteral("x"));
    runJobs();
    wait(0.3);
    const QStringList after = take();
    EXPECT_TRUE(after.contains(QStringLiteral("hide")));
    EXPECT_TRUE(after.filter(QStringLiteral("show")).isEmpty()) << "until the next keyboard move";
    keyboardTo(0);
    wait(0.3);
    EXPECT_TRUE(take().last().startsWith(QStringLiteral("show "))) << "the next keyboard move arms again";
}

TEST_F(SidePreviewArmerTest, TheGridShowsEveryItemWithoutAnAnchor)
{
    grid = true;
    hover(2);
    wait(0.3);
    EXPECT_EQ(take().last(), QStringLiteral("show short y=none grid=true"));

    // A short one-line text in the list says nothing the row does not.
    grid = false;
    armer->evaluate();
    wait(0.3);
    EXPECT_EQ(take(), QStringList {QStringLiteral("hide")});
}

TEST_F(SidePreviewArmerTest, ATimerLeftFromAnEarlierArmingWaitsOutTheLatest)
{
    // The armer's clock stands still while its real timer runs: the first arming's timer fires with the second
    // arming's wait not yet over.
    hover(0);
    clock.advance(0.2);
    hover(1);
    pumpUntil([] { return false; }, 500);
    EXPECT_TRUE(take().filter(QStringLiteral("show")).isEmpty());
    clock.advance(0.3);
    EXPECT_TRUE(pumpUntil([this] { return !reports.isEmpty(); }, 2000));
    EXPECT_EQ(take(), QStringList {QStringLiteral("show second y=120 grid=false")});
}

TEST_F(SidePreviewArmerTest, TheTimerEndsTheWaitOnItsOwn)
{
    // The real clock and the armer's own timer: the card 0.3 s later.
    SidePreviewArmer::Inputs inputs;
    QStringList seen;
    inputs.report = [&seen](const std::optional<ClipboardEntry>& entry, std::optional<double>, bool) {
        seen.append(entry ? QStringLiteral("show") : QStringLiteral("hide"));
    };
    inputs.diagnostics = [] { return false; };
    armer.reset();
    SidePreviewArmer real(*model, settings, std::move(inputs));
    real.evaluate();
    seen.clear();
    hover(0);
    pumpUntil([] { return false; }, 150);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_TRUE(pumpUntil([&seen] { return seen.size() == 1; }, 2000));
    EXPECT_EQ(seen.last(), QStringLiteral("show"));
    // The popup hides during a wait: no card afterwards.
    hover(1);
    real.cancel();
    pumpUntil([] { return false; }, 400);
    EXPECT_EQ(seen.last(), QStringLiteral("hide"));
}

} // namespace
} // namespace tovanel::testing
