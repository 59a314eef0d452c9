#include "app/PanelKeyboard.h"
#include "app/PopupPresenter.h"
#include "history/ClipboardStore.h"
#include "paste/PasteHost.h"
#include "paste/PasteOrchestrator.h"
#include "paste/PasteTargetTracker.h"
#include "platform/OutsideClickMonitor.h"
#include "platform/testing/FakeFrontmostApplication.h"
#include "platform/testing/FakeKeyStrokeSink.h"
#include "platform/testing/FakePasteboard.h"
#include "platform/testing/FakeWindowFocus.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ManualClock.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/QtScreenLayout.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

class FakeOutsideClicks final : public OutsideClickMonitor {
public:
    void setClickedHandler(Clicked clicked) override { handler = std::move(clicked); }
    void setArmed(bool value) override { armed = value; }
    Clicked handler;
    bool armed = false;
};

// The presenter's tests paste nothing: a host that answers every question with "no".
class NullPasteHost final : public PasteHost {
public:
    void retargetScope() override { }
    void closeCheatSheet() override { }
    bool keepWindowOpen() const override { return false; }
    OneShotPasteFlags pasteFlags() const override { return {}; }
    void clearPasteModifiers() override { }
    void noteActionCompleted() override { }
    void showToast(const PasteToast&) override { }
    void hidePopup(bool) override { }
    void resignPanelKeepingItVisible() override { }
    bool panelVisibleAndNotKey() const override { return false; }
    void makePanelKey() override { }
    void adoptPasteboardChangeCount() override { }
    void loadFullImage(const QString&, std::function<void(std::optional<QImage>)> done) override { done(std::nullopt); }
    void promptForAccessibility() override { }
    void openAccessibilitySettings() override { }
};

void pump()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

class PopupPresenterTest : public ::testing::Test {
protected:
    PopupPresenterTest()
    {
        PopupPresenter::Services services {settings, [this]() -> PopupModel& { return model; }, orchestrator, frontmost,
            focus, &clicks, screens, clock, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        services.trayIconGeometry = [] { return QRect(0, 0, 22, 22); };
        services.trace = [this](const char* step) { steps << QString::fromLatin1(step); };
        services.panelStateChanged = [this] { ++panelStateNotes; };
        services.filePreviewOpen = [this] { return filePreviewOpen; };
        services.closePreviewWindows = [this] { ++previewCloses; };
        services.warmFilePreview = [this] { ++warmUps; };
        services.cheatSheetFrame = [this] { return cheatSheetFrame; };
        services.lightboxFrame = [this] { return lightboxFrame; };
        services.setKeysWindow = [this](quint64 window) { keysWindow = window; };
        services.releaseHeldKeys = [this] { ++heldKeysReleases; };
        presenter = std::make_unique<PopupPresenter>(std::move(services));
    }

    QStringList take() { return std::exchange(steps, {}); }

    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    ClipboardStore history;
    PopupModel model {history, nullptr, nullptr};
    PasteTargetTracker tracker;
    FakeFrontmostApplication frontmost;
    testing::FakeWindowFocus focus;
    FakePasteboard pasteboard;
    testing::FakeKeyStrokeSink keys;
    testing::ManualClock clock;
    NullPasteHost pasteHost;
    PasteOrchestrator orchestrator {
        pasteHost, PasteOrchestrator::Services {settings, history, tracker, frontmost, focus, pasteboard, keys, clock}};
    FakeOutsideClicks clicks;
    QtScreenLayout screens;
    QStringList steps;
    int panelStateNotes = 0;
    bool filePreviewOpen = false;
    int previewCloses = 0;
    int warmUps = 0;
    QRect cheatSheetFrame;
    QRect lightboxFrame;
    quint64 keysWindow = 0;
    int heldKeysReleases = 0;
    std::unique_ptr<PopupPresenter> presenter;
};

TEST_F(PopupPresenterTest, ShowAndHideRunTheirStepsInOrder)
{
    presenter->showPopup(77);
    EXPECT_EQ(take(),
        (QStringList {"perf-open", "place", "resumeUI", "prepareForShow", "captureCheck", "rememberPasteTarget",
            "followAppScope", "orderFront", "firstFrame", "armClicks"}));
    ASSERT_TRUE(presenter->panel());
    EXPECT_TRUE(presenter->panelVisible());
    EXPECT_TRUE(clicks.armed);
    // Made unmapped once for every desktop, then activated with the press's time stamp.
    EXPECT_EQ(focus.allDesktopWindows, QList<quint64> {presenter->panel()->winId()});
    ASSERT_FALSE(focus.activations.isEmpty());
    EXPECT_EQ(focus.activations.last().time, 77u);

    presenter->hidePopup(true);
    QStringList hide = take();
    hide.removeAll(QStringLiteral("scheduleHandBack"));
    EXPECT_EQ(hide,
        (QStringList {"disarmClicks", "flushEdits", "orderOut", "closeTransientLayers", "noteDismissed", "suspendUI"}));
    EXPECT_FALSE(presenter->panelVisible());
    EXPECT_FALSE(clicks.armed);
}

TEST_F(PopupPresenterTest, EveryShowAndHideIsToldToWhoFollowsThePanel)
{
    presenter->showPopup();
    const int afterShow = panelStateNotes;
    EXPECT_GE(afterShow, 1);
    presenter->hidePopup(true);
    EXPECT_GE(panelStateNotes, afterShow + 1);
}

TEST_F(PopupPresenterTest, TheFilePreviewHoldsThePopupOpenAndEveryShowAndHideClosesAndWarmsIt)
{
    EXPECT_FALSE(presenter->popupIsHeldOpen());
    filePreviewOpen = true;
    EXPECT_TRUE(presenter->popupIsHeldOpen());
    presenter->showPopup(1);
    EXPECT_EQ(previewCloses, 1);
    EXPECT_EQ(warmUps, 1);
    presenter->hidePopup(false);
    EXPECT_EQ(previewCloses, 2);
    EXPECT_EQ(warmUps, 2);
}

TEST_F(PopupPresenterTest, AVisibleKeepOnTopPopupStaysWhereItIsAndASmallStoredSizeIsRaised)
{
    settings.setPopupSize(QSizeF(300, 500));
    presenter->showPopup();
    EXPECT_EQ(settings.popupSize(), QSizeF(360, 500));
    take();
    presenter->panel()->move(presenter->panel()->pos() + QPoint(5, 5));
    const QRect moved = presenter->panel()->geometry();
    model.layers().setKeepWindowOpen(true);
    presenter->showPopup();
    EXPECT_FALSE(take().contains(QStringLiteral("place")));
    EXPECT_EQ(presenter->panel()->geometry(), moved);
    model.layers().setKeepWindowOpen(false);
    presenter->showPopup();
    EXPECT_TRUE(take().contains(QStringLiteral("place")));
}

TEST_F(PopupPresenterTest, ClicksOnThePanelOrTheTrayIconAreNotOutsideClicks)
{
    presenter->showPopup();
    clock.advance(1.0);
    const QRect frame = presenter->panel()->frameGeometry();
    clicks.handler(frame.center());
    clicks.handler(QPoint(10, 10)); // the tray icon
    EXPECT_TRUE(presenter->panelVisible());
    // The cheat sheet's own window, even where it reaches past the panel.
    cheatSheetFrame = QRect(frame.right() + 10, frame.top(), 60, 60);
    clicks.handler(cheatSheetFrame.center());
    EXPECT_TRUE(presenter->panelVisible());
    cheatSheetFrame = QRect();
    // Anywhere else, past the grace: a passive hide, which hands nothing back.
    clicks.handler(QPoint(frame.right() + 20, frame.bottom() + 20));
    EXPECT_FALSE(presenter->panelVisible());
    EXPECT_FALSE(take().contains(QStringLiteral("scheduleHandBack")));
}

TEST_F(PopupPresenterTest, AClickElsewhereInsideTheGraceIsLookedAtAgainLater)
{
    presenter->showPopup();
    clock.advance(0.1);
    const QRect frame = presenter->panel()->frameGeometry();
    clicks.handler(QPoint(frame.right() + 20, frame.bottom() + 20));
    EXPECT_TRUE(presenter->panelVisible());
    // Held open by keep-on-top when the recheck runs: it stays.
    model.layers().setKeepWindowOpen(true);
    clock.advance(0.25);
    for (int i = 0; i < 40 && presenter->panelVisible(); ++i) {
        QThread::msleep(10);
        pump();
    }
    EXPECT_TRUE(presenter->panelVisible());
}

} // namespace
} // namespace tovanel

namespace tovanel {
namespace {

TEST_F(PopupPresenterTest, TheSettingsWindowLowersTheVisiblePanelWithoutHidingItAndClosingGivesItTheKeyboard)
{
    presenter->showPopup();
    const quint64 panel = presenter->panel()->winId();
    focus.activations.clear();

    presenter->settingsWindowOpened(false);
    EXPECT_TRUE(presenter->panelVisible()) << "the panel stays mapped";
    EXPECT_EQ(focus.keptAbove, (QList<std::pair<quint64, bool>> {{panel, false}}));

    presenter->settingsWindowClosed();
    EXPECT_EQ(focus.keptAbove.last(), (std::pair<quint64, bool> {panel, true}));
    ASSERT_FALSE(focus.activations.isEmpty());
    EXPECT_EQ(focus.activations.last().window, panel);

    // Lent to the context editor, the panel keeps its floating layer.
    focus.keptAbove.clear();
    presenter->settingsWindowOpened(true);
    EXPECT_TRUE(focus.keptAbove.isEmpty());
}

// While the settings window is open the panel stays behind it as the keyboard and the clicks go to it, but is under
// the ordinary rules otherwise: a show maps it off the floating layer again (the toolkit asks for that layer at every
// mapping), and a click on another application's window hides it, Keep on Top just turned off or not.
TEST_F(PopupPresenterTest, WithTheSettingsWindowOpenAClickOnItKeepsThePanelAndOneOnAnotherApplicationHidesIt)
{
    QWidget settingsWindow;
    settingsWindow.setGeometry(20, 40, 200, 150);
    settingsWindow.show();
    pump();
    presenter->settingsWindowOpened(false);
    model.layers().setKeepWindowOpen(true);
    presenter->showPopup();
    const quint64 panel = presenter->panel()->winId();
    EXPECT_EQ(focus.keptAbove.last(), (std::pair<quint64, bool> {panel, false}));
    model.layers().setKeepWindowOpen(false);
    clock.advance(1.0);

    clicks.handler(settingsWindow.frameGeometry().center());
    EXPECT_TRUE(presenter->panelVisible());
    EXPECT_TRUE(presenter->popupIsHeldOpen());
    EXPECT_FALSE(presenter->popupIsHeldOpen(PopupPresenter::LossTo::otherApplication));
    const QRect frame = presenter->panel()->frameGeometry();
    QPoint elsewhere(frame.right() + 20, frame.bottom() + 20);
    ASSERT_FALSE(settingsWindow.frameGeometry().contains(elsewhere));
    clicks.handler(elsewhere);
    EXPECT_FALSE(presenter->panelVisible());
}

} // namespace
} // namespace tovanel

namespace tovanel {
namespace {

TEST_F(PopupPresenterTest, TheImageWindowIsNoOutsideClickAndItsGoingGivesThePanelTheKeyboard)
{
    model.layers().installView(PopupView::lightbox);
    presenter->showPopup();
    clock.advance(1.0);
    const QRect frame = presenter->panel()->frameGeometry();
    lightboxFrame = QRect(frame.right() + 10, frame.top(), 200, 100);
    model.layers().setLightboxOpen(true);
    clicks.handler(lightboxFrame.center());
    EXPECT_TRUE(presenter->panelVisible()) << "a press on the open window's frame";

    // Its close button closed it before the press, read on another connection, arrived; the window manager may move
    // the keyboard as the window goes: the panel asks for it back and stays up meanwhile.
    model.layers().setLightboxOpen(false);
    focus.activations.clear();
    presenter->lightboxClosed();
    ASSERT_FALSE(focus.activations.isEmpty());
    EXPECT_EQ(focus.activations.last().window, presenter->panel()->winId());
    clicks.handler(lightboxFrame.center());
    EXPECT_TRUE(presenter->panelVisible()) << "a late press on the frame just closed";
    EXPECT_TRUE(presenter->popupIsHeldOpen());

    // Once the moment has passed, the window's old place is elsewhere like any other.
    clock.advance(PopupDismissRules::kLightboxHandBackSeconds + 0.1);
    EXPECT_FALSE(presenter->popupIsHeldOpen());
    clicks.handler(lightboxFrame.center());
    EXPECT_FALSE(presenter->panelVisible());
}

} // namespace
} // namespace tovanel

namespace tovanel {
namespace {

// Typed into the panel's window as the window system hands keys over: Qt gives them to the focused widget, or to the
// panel itself when none is.
void typeInto(PopupPanel& panel, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(panel.windowHandle(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(panel.windowHandle(), &release);
    }
}

// Shown again at once after a hide, the window system has not yet said that the panel lost the keyboard (on X11 Qt
// waits a moment for a focus-in; offscreen it never says so): the panel is made the active window, so the keys typed
// at once reach the search field, with and without a query kept from the last show.
TEST_F(PopupPresenterTest, AShowSoonAfterAHideMakesThePanelActiveSoKeysTypedAtOnceReachTheSearchField)
{
    for (const QString& kept : {QString(), QStringLiteral("zebra")}) {
        SCOPED_TRACE(kept.toStdString());
        presenter->showPopup();
        pump();
        PopupPanel* panel = presenter->panel();
        ASSERT_EQ(QApplication::activeWindow(), panel);
        QLineEdit* field = panel->searchField();
        ASSERT_NE(field, nullptr);
        model.search().setQuery(kept);
        presenter->hidePopup(false);
        pump();
        ASSERT_TRUE(presenter->panelIsKey()) << "the window system still counts the panel focused";
        ASSERT_EQ(QApplication::activeWindow(), nullptr);

        presenter->showPopup();
        ASSERT_EQ(field->text(), kept);
        EXPECT_EQ(QApplication::activeWindow(), panel);
        EXPECT_EQ(QApplication::focusWidget(), field);
        typeInto(*panel, QStringLiteral("lion"));
        pump();
        EXPECT_EQ(field->text(), QStringLiteral("lion")) << "a kept query is selected, and typing replaces it";
        presenter->hidePopup(true);
        pump();
    }
}

} // namespace
} // namespace tovanel

namespace tovanel {
namespace {

// The keys typed right after the hot key wait for the panel's window; a press that puts the popup away lets them go.
TEST_F(PopupPresenterTest, TheKeysAfterTheHotKeyWaitForThePanelUnlessThePressPutsItAway)
{
    presenter->prewarm();
    ASSERT_TRUE(presenter->panel());
    EXPECT_EQ(keysWindow, presenter->panel()->winId()) << "named before the first show";

    presenter->handleHotKeyPress(5);
    pump();
    ASSERT_TRUE(presenter->panelVisible());
    ASSERT_TRUE(presenter->panelIsKey());
    EXPECT_EQ(heldKeysReleases, 0) << "the keys wait for the panel to take the keyboard";
    presenter->handleHotKeyPress(6);
    EXPECT_FALSE(presenter->panelVisible());
    EXPECT_EQ(heldKeysReleases, 1);
}

} // namespace
} // namespace tovanel

namespace tovanel {
namespace {

// On XWayland Qt may count the panel focused while the compositor kept the keyboard on a native window: the
// desktop's word decides, the hot key then shows the popup rather than putting it away, and an activation of the
// mapped panel that the desktop does not grant maps its window again. Where Qt's focus is the desktop's, nothing of
// that happens.
TEST_F(PopupPresenterTest, WhereTheDesktopKeepsTheKeyboardElsewhereThePanelIsNotKeyAndItsWindowIsMappedAgain)
{
    const auto waitPast = [](int ms) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < ms) {
            QThread::msleep(10);
            pump();
        }
    };
    for (const std::optional<bool> desktop : {std::optional<bool>(false), std::optional<bool>()}) {
        SCOPED_TRACE(desktop ? "the desktop refuses" : "Qt's word holds");
        focus.ownKeyboard = desktop;
        focus.mappedAgain.clear();
        presenter->showPopup();
        pump();
        ASSERT_EQ(QApplication::activeWindow(), presenter->panel()) << "Qt counts the panel focused";
        const quint64 window = presenter->panel()->winId();
        EXPECT_EQ(presenter->panelIsKey(), !desktop);

        // The hot key over it: shown again (a popup Qt alone counts key would be put away).
        presenter->handleHotKeyPress(9);
        ASSERT_EQ(presenter->panelVisible(), desktop.has_value());
        waitPast(PanelKeyboard::kGrantMs + 100);
        EXPECT_EQ(focus.mappedAgain, desktop ? QList<quint64> {window} : QList<quint64> {});
        if (!desktop) {
            break;
        }

        // The map brings the keyboard: once the desktop says so, the panel is key, and that is told. Given up later
        // (a paste hands the keyboard on), that is no refusal of the map.
        testing::LogCapture log;
        const int notes = panelStateNotes;
        focus.ownKeyboard = true;
        RunningApplication own = FakeFrontmostApplication::application(
            FrontmostApplication::ownBundleIdentifier(), QStringLiteral("Tovanel"));
        own.window = window;
        frontmost.activate(own);
        EXPECT_TRUE(presenter->panelIsKey());
        EXPECT_GT(panelStateNotes, notes);
        focus.ownKeyboard = false;
        frontmost.activate(FakeFrontmostApplication::application(QStringLiteral("org.example.Editor"), {}));
        EXPECT_FALSE(presenter->panelIsKey());
        waitPast(PanelKeyboard::kMappedGrantMs + 100);
        EXPECT_TRUE(log.recordsAtLeast(log::Level::Error).isEmpty());
        presenter->hidePopup(true);
        pump();
    }
}

} // namespace
} // namespace tovanel
