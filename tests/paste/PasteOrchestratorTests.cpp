#include "PasteTestSupport.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

const QString kOwn = QStringLiteral("io.tovanel.Tovanel");

RunningApplication app(const QString& identity, qint64 pid, quint64 window = 0, bool regular = true)
{
    RunningApplication application;
    application.bundleIdentifier = identity;
    application.localizedName = identity;
    application.processId = pid;
    application.window = window;
    application.regular = regular;
    return application;
}

class PasteOrchestratorTest : public ::testing::Test {
protected:
    PasteOrchestratorTest()
    {
        orchestrator.setScheduleForTesting([this](int milliseconds, std::function<void()> work) {
            EXPECT_EQ(milliseconds, 600);
            timers.append(std::move(work));
        });
    }

    testing::PasteRig rig {kOwn};
    PasteTargetTracker& tracker = rig.tracker;
    FakeFrontmostApplication& frontmost = rig.frontmost;
    testing::FakeWindowFocus& focus = rig.focus;
    PasteOrchestrator& orchestrator = rig.orchestrator;
    QList<std::function<void()>> timers;
    QStringList& steps = rig.host.steps;
    int& retargets = rig.host.retargets;
    bool& panelVisibleAndNotKey = rig.host.panelVisibleNotKey;
};

TEST_F(PasteOrchestratorTest, AdoptionTakesOnlyANewRegularForeignApplicationAndClearsTheWindowWithoutARead)
{
    const RunningApplication editor = app(QStringLiteral("org.example.Editor"), 100, 11);
    orchestrator.rememberPasteTarget(editor);
    focus.answer(0, FocusedWindow {11, 0});
    ASSERT_TRUE(orchestrator.previousAppFocusedWindow());
    const quint64 generation = orchestrator.pasteWindowGeneration();

    // Ignored: nothing, ourselves, a dock, a second window of the running editor.
    orchestrator.adoptPreviousApp(std::nullopt);
    orchestrator.adoptPreviousApp(app(kOwn, 1));
    orchestrator.adoptPreviousApp(app(QStringLiteral("org.example.Dock"), 5, 0, false));
    orchestrator.adoptPreviousApp(app(QStringLiteral("org.example.Editor"), 100, 12));
    EXPECT_EQ(orchestrator.previousApp(), editor);
    EXPECT_EQ(orchestrator.pasteWindowGeneration(), generation);

    // Another application is adopted: window memory cleared, generation moved, no read started.
    const RunningApplication browser = app(QStringLiteral("org.example.Browser"), 200, 21);
    orchestrator.adoptPreviousApp(browser);
    EXPECT_EQ(orchestrator.previousApp(), browser);
    EXPECT_EQ(tracker.target()->bundleID, QStringLiteral("org.example.Browser"));
    EXPECT_FALSE(orchestrator.previousAppFocusedWindow());
    EXPECT_EQ(orchestrator.pasteWindowGeneration(), generation + 1);
    EXPECT_EQ(focus.reads.size(), 1);

    // The same identity again replaces it only once the remembered one has ended.
    const RunningApplication browserAgain = app(QStringLiteral("org.example.Browser"), 201, 22);
    orchestrator.adoptPreviousApp(browserAgain);
    EXPECT_EQ(orchestrator.previousApp(), browser);
    focus.terminated.insert(200);
    orchestrator.adoptPreviousApp(browserAgain);
    EXPECT_EQ(orchestrator.previousApp(), browserAgain);
}

TEST_F(PasteOrchestratorTest, ActivationsAreAdoptedOnceObserved)
{
    orchestrator.observeFrontmostApp();
    frontmost.activate(app(QStringLiteral("org.example.Terminal"), 300, 31));
    ASSERT_TRUE(orchestrator.previousApp());
    EXPECT_EQ(orchestrator.previousApp()->processId, 300);
    EXPECT_EQ(retargets, 1);
}

TEST_F(PasteOrchestratorTest, RememberingReadsTheWindowAfreshAndDropsAStaleRead)
{
    // Shown from the tray while we are in front: the target does not change.
    orchestrator.rememberPasteTarget(app(kOwn, 1));
    EXPECT_FALSE(orchestrator.previousApp());
    EXPECT_TRUE(focus.reads.isEmpty());

    const RunningApplication editor = app(QStringLiteral("org.example.Editor"), 100, 11);
    orchestrator.rememberPasteTarget(editor);
    orchestrator.rememberPasteTarget(editor); // a read for this process is under way: no second one
    ASSERT_EQ(focus.reads.size(), 1);
    focus.answer(0, FocusedWindow {11, 0});
    EXPECT_EQ(orchestrator.previousAppFocusedWindow(), (FocusedWindow {11, 0}));
    EXPECT_FALSE(orchestrator.windowReadPending());

    // A finished read does not stand for the next show: the window is read again.
    orchestrator.rememberPasteTarget(editor);
    ASSERT_EQ(focus.reads.size(), 2);
    EXPECT_FALSE(orchestrator.previousAppFocusedWindow());

    // The editor's read ends after the popup opened over the browser: dropped.
    orchestrator.rememberPasteTarget(app(QStringLiteral("org.example.Browser"), 200, 21));
    ASSERT_EQ(focus.reads.size(), 3);
    focus.answer(1, FocusedWindow {11, 0});
    EXPECT_FALSE(orchestrator.previousAppFocusedWindow());
    focus.answer(2, FocusedWindow {21, 0});
    EXPECT_EQ(orchestrator.previousAppFocusedWindow(), (FocusedWindow {21, 0}));
}

TEST_F(PasteOrchestratorTest, TheTargetWindowRacesThePendingReadAgainst600Milliseconds)
{
    QList<std::optional<FocusedWindow>> answers;
    const auto record = [&](std::optional<FocusedWindow> window) { answers.append(window); };

    orchestrator.targetWindow(record); // nothing known, nothing pending
    ASSERT_EQ(answers.size(), 1);
    EXPECT_FALSE(answers.last());

    orchestrator.rememberPasteTarget(app(QStringLiteral("org.example.Editor"), 100, 11));
    orchestrator.targetWindow(record);
    ASSERT_EQ(timers.size(), 1);
    focus.answer(0, FocusedWindow {11, 0}); // in time
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.last(), (FocusedWindow {11, 0}));
    timers.takeFirst()();
    EXPECT_EQ(answers.size(), 2); // the time limit after the answer says nothing more

    orchestrator.targetWindow(record); // known: at once
    EXPECT_EQ(answers.size(), 3);
    EXPECT_EQ(answers.last(), (FocusedWindow {11, 0}));

    orchestrator.rememberPasteTarget(app(QStringLiteral("org.example.Editor"), 100, 11));
    orchestrator.targetWindow(record);
    timers.takeFirst()(); // too late: no window
    ASSERT_EQ(answers.size(), 4);
    EXPECT_FALSE(answers.last());
    focus.answer(1, FocusedWindow {12, 0}); // the late answer is still stored
    EXPECT_EQ(answers.size(), 4);
    EXPECT_EQ(orchestrator.previousAppFocusedWindow(), (FocusedWindow {12, 0}));
}

TEST_F(PasteOrchestratorTest, YieldingFocusHandsTheKeyboardToTheTargetAndRaisesItsWindow)
{
    const RunningApplication editor = app(QStringLiteral("org.example.Editor"), 100, 11);
    orchestrator.rememberPasteTarget(editor);
    focus.answer(0, FocusedWindow {11, 0});

    orchestrator.yieldFocus(4242);
    EXPECT_EQ(orchestrator.focusYieldGeneration(), 1u);
    EXPECT_EQ(steps, (QStringList {QStringLiteral("closeCheatSheet"), QStringLiteral("resignPanel")}));
    ASSERT_EQ(focus.reads.size(), 2); // a fresh read
    ASSERT_EQ(focus.activations.size(), 1);
    EXPECT_EQ(focus.activations[0].window, 11u);
    EXPECT_EQ(focus.activations[0].time, 4242u);

    focus.answer(1, FocusedWindow {13, 0});
    ASSERT_EQ(focus.activations.size(), 2); // the focused window is raised
    EXPECT_EQ(focus.activations[1].window, 13u);

    // The panel became key again before the window came: nothing is raised.
    panelVisibleAndNotKey = false;
    orchestrator.yieldFocus();
    focus.answer(2, FocusedWindow {13, 0});
    EXPECT_EQ(focus.activations.size(), 3); // the activation of the target only

    // A window that must not be touched is never raised.
    panelVisibleAndNotKey = true;
    orchestrator.yieldFocus();
    focus.answer(3, FocusedWindow {13, 1});
    EXPECT_EQ(focus.activations.size(), 4);
}

TEST_F(PasteOrchestratorTest, YieldingWithoutAUsableTargetHidesThePopup)
{
    orchestrator.rememberPasteTarget(app(QStringLiteral("org.example.Editor"), 100, 11));
    focus.terminated.insert(100);
    frontmost.setFrontmost(app(kOwn, 1));
    orchestrator.yieldFocus();
    EXPECT_EQ(steps, QStringList {QStringLiteral("hide")});
    EXPECT_EQ(orchestrator.focusYieldGeneration(), 0u);
    EXPECT_TRUE(focus.activations.isEmpty());

    // A terminated target is replaced by the application in front when there is one.
    steps.clear();
    frontmost.setFrontmost(app(QStringLiteral("org.example.Browser"), 200, 21));
    orchestrator.yieldFocus();
    EXPECT_EQ(orchestrator.previousApp()->processId, 200);
    EXPECT_EQ(steps, (QStringList {QStringLiteral("closeCheatSheet"), QStringLiteral("resignPanel")}));
}

TEST(PasteOrchestratorRules, ShouldAdopt)
{
    const std::optional<QString> a = QStringLiteral("a");
    const std::optional<QString> b = QStringLiteral("b");
    EXPECT_TRUE(PasteOrchestrator::shouldAdopt(a, b, false));
    EXPECT_FALSE(PasteOrchestrator::shouldAdopt(a, a, false));
    EXPECT_TRUE(PasteOrchestrator::shouldAdopt(a, a, true));
    EXPECT_FALSE(PasteOrchestrator::shouldAdopt(std::nullopt, std::nullopt, false));
    EXPECT_TRUE(PasteOrchestrator::shouldAdopt(a, std::nullopt, false));
}

} // namespace
} // namespace tovanel
