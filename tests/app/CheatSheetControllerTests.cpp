/*
 * Tests the shortcut sheet from its geometry up to its wiring. The placement and input tests call
 * static functions with plain values and need no window. The fixture tests drive a controller over
 * a real popup widget and look at which card and panel it keeps, how it treats the keyboard and
 * how fades end. The last test puts a coordinator between a popup model and the sheet, so that
 * clicks on the card travel to the model and updates from the model travel back to the window.
 */
#include "app/windows/CheatSheetController.h"
#include "app/windows/CheatSheetPanel.h"
#include "app/windows/PreviewCoordinator.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"
#include "ui/controls/TovanelButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// The origin is the popup's centre minus half the card, then held 8 from the screen's edges. For
// the popup at 900, 700 the centre is 1000, 800, which gives 850, 700 for a 300 × 200 card; the
// limits 1000 − 300 − 8 and 800 − 200 − 8 bring it to 692, 592. When the card is larger than the
// screen the lower limit wins, hence 8, 8.
TEST(CheatSheetPlacement, CentredOnThePopupAndHeldInsideTheScreen)
{
    const UpRect screen {0, 0, 1000, 800};
    const struct {
        const char* what;
        UpRect popup;
        QSizeF size;
        QPointF origin;
    } cases[] = {
        {"centred", {300, 200, 400, 400}, {200, 100}, {400, 350}},
        {"near the left and bottom edges", {-100, -50, 200, 100}, {300, 200}, {8, 8}},
        {"near the right and top edges", {900, 700, 200, 200}, {300, 200}, {692, 592}},
        {"larger than the screen", {300, 200, 400, 400}, {1200, 900}, {8, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheatSheetController::placedOrigin(c.popup, c.size, screen), c.origin) << c.what;

    // The popup at x 1200 lies on the right screen, so that one is taken although the fallback is
    // the left. At x 5000 it touches neither, and the result is the fallback, or nothing when
    // there is none.
    const ScreenFrames left {{0, 0, 1000, 800}, {0, 0, 1000, 780}};
    const ScreenFrames right {{1000, 0, 1000, 800}, {1000, 0, 1000, 780}};
    EXPECT_EQ(CheatSheetController::screenFor({1200, 100, 300, 300}, {left, right}, left), right);
    EXPECT_EQ(CheatSheetController::screenFor({5000, 100, 300, 300}, {left, right}, left), left);
    EXPECT_EQ(CheatSheetController::screenFor({5000, 100, 300, 300}, {left, right}, std::nullopt), std::nullopt);
}

TEST(CheatSheetInputs, ComeFromTheSettingsAndThePage)
{
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    // Captures the settings by reference and builds the inputs anew on each call, so a later call
    // sees each setting changed in between.
    const auto inputs = [&settings](bool detail, bool eligible, bool image) {
        return PreviewCoordinator::cheatSheetInputs(settings, CheatSheetTier::Full, detail, eligible, image);
    };
    // The built-in keep-on-top chord as two caps; an unbound one as none.
    EXPECT_EQ(inputs(false, false, false).keepOpenCaps, (QStringList {"⌃⌘", "K"}));
    PopupBindings bindings = settings.popupBindings();
    bindings.unbind(PopupShortcut::keepOnTop);
    settings.setPopupBindings(bindings);
    EXPECT_TRUE(inputs(false, false, false).keepOpenCaps.isEmpty());

    const struct {
        bool gridOn;
        bool detail;
        bool eligible;
        bool detailImage;
        CheatSheetContext context;
        bool activeIsImage;
    } cases[] = {
        {false, false, true, false, CheatSheetContext::list, true},
        {true, false, true, false, CheatSheetContext::grid, true},
        {true, false, false, false, CheatSheetContext::list, true},
        {true, true, true, false, CheatSheetContext::detail, false},
        {false, true, false, true, CheatSheetContext::detail, true},
    };
    // The detail page wins over the grid, as the row with both on shows, and the grid needs the
    // setting and an eligible page together. On the detail page the image flag follows the
    // detail's own image; in the list and grid rows it is true although that argument is false.
    for (const auto& c : cases) {
        settings.setGridViewEnabled(c.gridOn);
        const CheatSheetCardInputs made = inputs(c.detail, c.eligible, c.detailImage);
        EXPECT_EQ(made.context, c.context) << c.gridOn << c.detail << c.eligible;
        EXPECT_EQ(made.activeIsImage, c.activeIsImage) << c.gridOn << c.detail << c.eligible;
    }
    settings.setInterfaceSize(InterfaceSize::large);
    settings.setWebSearchEngine(WebSearchEngine::Off);
    EXPECT_DOUBLE_EQ(inputs(false, false, false).uiScale, 1.15);
    EXPECT_TRUE(inputs(false, false, false).webSearchOff);
}

// Shows the popup and turns the event loop once before each test, because the controller places
// its panel against a visible parent. The popup is declared before the controller, so it is
// destroyed after it.
class CheatSheetControllerTest : public ::testing::Test {
protected:
    CheatSheetControllerTest()
    {
        popup.setGeometry(200, 150, 420, 520);
        popup.show();
        popup.activateWindow();
        QApplication::processEvents();
    }

    // Starts from default inputs each time, so two calls differ in nothing but the tier, context
    // and image flag given. The two callbacks do nothing here.
    void show(CheatSheetTier tier, CheatSheetContext context, bool image = false)
    {
        CheatSheetCardInputs inputs;
        inputs.tier = tier;
        inputs.context = context;
        inputs.activeIsImage = image;
        controller.show(
            &popup, inputs, [] {}, [] {});
        QApplication::processEvents();
    }

    QWidget popup;
    CheatSheetController controller {{[] { return true; }, {}}};
};

// At the Essentials tier a change from list to grid leaves the same card in place. The three steps
// that follow each change something the card depends on: the tier, then the context, then the
// image flag. Each must bring a new card inside the same panel.
TEST_F(CheatSheetControllerTest, KeepsTheCardWhileItsIdentityHolds)
{
    show(CheatSheetTier::Essentials, CheatSheetContext::list);
    CheatSheetCard* first = controller.card();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(controller.visible());
    show(CheatSheetTier::Essentials, CheatSheetContext::grid);
    EXPECT_EQ(controller.card(), first);
    CheatSheetPanel* panel = controller.panel();
    for (auto [tier, context, image] : {std::tuple {CheatSheetTier::Full, CheatSheetContext::list, false},
             std::tuple {CheatSheetTier::Full, CheatSheetContext::detail, false},
             std::tuple {CheatSheetTier::Full, CheatSheetContext::detail, true}}) {
        const QPointer<CheatSheetCard> previous = controller.card();
        show(tier, context, image);
        // Deferred deletions are not delivered by a plain processEvents call outside a running
        // event loop, so they are sent by hand; without this the old card would still exist when
        // the pointer is checked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_NE(controller.card(), previous.data());
        EXPECT_TRUE(previous.isNull()); // the old card is freed
        EXPECT_EQ(controller.panel(), panel); // one panel, kept
    }
    // Sized to its card and centred on the popup.
    EXPECT_EQ(panel->size(), controller.card()->sizeHint().boundedTo(panel->size()));
    // One pixel of difference is allowed because the centre of an integer rectangle is rounded
    // when its width is even.
    EXPECT_NEAR(panel->geometry().center().x(), popup.frameGeometry().center().x(), 1);
}

TEST_F(CheatSheetControllerTest, NeverTakesTheKeyboard)
{
    show(CheatSheetTier::Essentials, CheatSheetContext::list);
    CheatSheetPanel* panel = controller.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(panel->property("tovanelRole").toString(), QStringLiteral("cheatSheet"));
    // The transient parent ties the panel's native window to the popup's, which lets the window
    // system keep the two together.
    EXPECT_EQ(panel->windowHandle()->transientParent(), popup.windowHandle());
    // The offscreen platform activates every window it shows, so the refusal is read from the native window's flags
    // here; the end-to-end test sees the desktop keep the popup active.
    EXPECT_TRUE(panel->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));

    // A hide without animation goes at once; a popup that is not visible hides the sheet instead of showing it.
    controller.hide(false);
    EXPECT_FALSE(controller.visible());
    EXPECT_TRUE(controller.visibleFrame().isEmpty());
    popup.hide();
    show(CheatSheetTier::Essentials, CheatSheetContext::list);
    EXPECT_FALSE(controller.visible());
}

// Covers a fade that is still running when the sheet is asked for again. The hide must not take
// effect late: the panel has to stay visible and return to full opacity.
TEST_F(CheatSheetControllerTest, AFadeOutOvertakenByAShowLeavesThePanelUp)
{
    show(CheatSheetTier::Essentials, CheatSheetContext::list);
    controller.hide(true);
    EXPECT_TRUE(controller.visible()); // fading
    show(CheatSheetTier::Essentials, CheatSheetContext::list);
    QElapsedTimer clock;
    clock.start();
    // Runs the full 400 ms with no early exit, so that the end of the overtaken fade would fall
    // inside the wait. The second loop below may stop as soon as the panel is gone.
    while (clock.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(controller.visible());
    EXPECT_DOUBLE_EQ(controller.panel()->windowOpacity(), 1.0);
    controller.hide(true);
    clock.restart();
    while (clock.elapsed() < 400 && controller.visible())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(controller.visible());
}

// Plays the popup's part by hand: the test changes the model and then calls updateCheatSheet
// itself, since no real popup is there to report the change.
TEST(CheatSheetRequests, ShowOverTheVisiblePopupExpandAndDismissThroughTheModel)
{
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    ClipboardStore history;
    PopupModel model {history, nullptr, nullptr};
    QWidget popup;
    popup.setGeometry(200, 150, 420, 520);
    popup.show();
    // The host's function reads this variable by reference, so the test can make the popup count
    // as hidden after the host has been moved into the coordinator, without touching the widget.
    bool popupVisible = true;
    PreviewCoordinator::Host host;
    host.existingModel = [&model]() -> PopupModel* { return &model; };
    host.panel = [&popup]() -> QWidget* { return &popup; };
    host.panelVisible = [&popupVisible] { return popupVisible; };
    host.hideShowGeneration = [] { return quint64(1); };
    host.entryWithID = [](const QUuid&) { return std::optional<ClipboardEntry>(); };
    host.returnKeyboard = [] {};
    host.settings = &settings;
    host.compositing = [] { return false; };
    PreviewCoordinator coordinator(std::move(host));
    CheatSheetController& sheet = coordinator.cheatSheet();

    // Shown only while the model has it open.
    coordinator.updateCheatSheet(true);
    EXPECT_FALSE(sheet.visible());
    model.layers().setCheatSheetOpen(true);
    coordinator.updateCheatSheet(true);
    ASSERT_TRUE(sheet.visible());
    EXPECT_EQ(sheet.card()->inputs().tier, CheatSheetTier::Essentials);
    EXPECT_EQ(sheet.card()->inputs().context, CheatSheetContext::list);

    // "All shortcuts" cycles the model's tier and shows the full card at once.
    sheet.card()->allShortcutsButton()->click();
    EXPECT_EQ(model.layers().cheatSheetTier(), CheatSheetTier::Full);
    ASSERT_TRUE(sheet.visible());
    EXPECT_EQ(sheet.card()->inputs().tier, CheatSheetTier::Full);

    // A press on the card closes the sheet in the model; the popup's report of that hides the window.
    QMouseEvent press(QEvent::MouseButtonPress, sheet.card()->cardRect().center(),
        sheet.card()->mapToGlobal(sheet.card()->cardRect().center()), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the model can be checked on the next line
    // without turning the event loop.
    QApplication::sendEvent(sheet.card(), &press);
    EXPECT_FALSE(model.layers().cheatSheetOpen());
    coordinator.updateCheatSheet(false);
    EXPECT_FALSE(sheet.visible());

    // A request while the popup is hidden hides the sheet instead of showing it.
    model.layers().setCheatSheetOpen(true);
    popupVisible = false;
    coordinator.updateCheatSheet(true);
    EXPECT_FALSE(sheet.visible());
}

} // namespace
} // namespace tovanel
