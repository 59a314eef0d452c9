/*
 * Drives the real overlay, footer and toast widgets over an in-memory model and checks what they
 * show and report. Input arrives as mouse clicks, session and settings changes, or new inputs;
 * results are read from geometry, visibility, opacity, texts and counting callbacks. Most tests
 * either switch animations off, so that a state can be checked right after the change, or switch
 * them on and wait for the intermediate and final states. The callbacks here mostly just record,
 * so a test has to change the session or model itself when it needs the follow-up effect. Chords
 * enter the widgets as key glyphs, and the last test checks that no such glyph reaches the user in
 * toasts, tooltips and hints.
 */
#include "HeaderTestSupport.h"
#include "paste/PasteTargetTracker.h"
#include "paste/PasteToasts.h"
#include "popup/model/list/ListEmptyState.h"
#include "popup/views/header/FilterBarLabels.h"
#include "popup/views/header/FilterMenuOverlay.h"
#include "popup/views/header/FooterBar.h"
#include "popup/views/header/FooterHint.h"
#include "popup/views/header/FooterTexts.h"
#include "popup/views/header/PopupChromeShells.h"
#include "popup/views/header/ToastOverlay.h"
#include "popup/views/header/ToastView.h"
#include "popup/views/header/TypeMenu.h"
#include "ui/PaintedView.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/DropdownRow.h"
#include "ui/controls/TovanelButton.h"
#include "ui/hover/HoverHint.h"

using namespace tovanel;
using namespace tovanel::testing;

namespace {

class OverlayTest : public HeaderFixture {
protected:
    OverlayTest()
    {
        // Set before the overlay exists and on the root, so the panels below it open and close at
        // once and the tests need no waiting.
        ViewEnvironment::setOverride(&root, [](ViewEnvironment& env) { env.animationsArmed = false; });
        root.resize(480, 600);
        FilterMenuOverlay::Callbacks callbacks;
        // Both callbacks only record. Closing the menu or changing the filter is left to the test,
        // which keeps the panel open for further checks after a click.
        callbacks.onClose = [this] { ++closes; };
        callbacks.onSelectType = [this](ClipboardFilter filter) { picked.append(filter); };
        overlay = new FilterMenuOverlay(*model, settings, session, nullptr, callbacks, &root);
        // The overlay's size feeds the clamping of the panels, so it has to be in place before the
        // expected positions mean anything.
        overlay->setGeometry(root.rect());
        // The Types button ends at x = 460 and the Collections button starts at x = 250; both end
        // at y = 35. The panel positions checked later come from these numbers.
        overlay->setAnchors(
            {{DropdownKind::types, QRectF(380, 11, 80, 24)}, {DropdownKind::collections, QRectF(250, 11, 120, 24)}});
        // A child reports isVisible() only when its window is shown too, so without this the
        // visibility checks would fail for the wrong reason.
        root.show();
    }

    // Owns the overlay as its child. As a member of the derived class it is destroyed before the
    // fixture's model, settings and session, which the overlay refers to.
    QWidget root;
    FilterMenuOverlay* overlay;
    int closes = 0;
    QList<ClipboardFilter> picked;
};

} // namespace

TEST_F(OverlayTest, BackdropExistsOnlyWhileAMenuIsOpenAndClosesOnce)
{
    EXPECT_FALSE(overlay->hasBackdrop());
    // With no menu open, clicks have to reach the views underneath, so the overlay lets the mouse
    // through until a menu is presented.
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(overlay->panelOpacity(DropdownKind::types), 0);
    EXPECT_FALSE(overlay->typeMenu()->isVisible());

    // The callback supplies the row to highlight on opening, which is checked further down as 2.
    session.present(FilterMenu::types, false, [] { return 2; });
    EXPECT_TRUE(overlay->hasBackdrop());
    EXPECT_FALSE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(overlay->panelOpacity(DropdownKind::types), 1); // at once: animations are not armed
    EXPECT_TRUE(overlay->typeMenu()->isOpen());
    EXPECT_EQ(overlay->typeMenu()->highlight(), 2);

    // The point is outside the panel, which covers x 230 to 460 and starts at y = 39, so the click
    // lands on the backdrop.
    click(overlay, QPoint(20, 500));
    EXPECT_EQ(closes, 1);

    // The panel sits under the Types button's right edge, 4 points down, as tall as its seven rows.
    TypeMenu* menu = overlay->typeMenu();
    EXPECT_EQ(menu->panelGeometry().topLeft(), QPoint(460 - 230, 39));
    // 228 in all: seven rows of 30, six gaps of 1 between them, and 6 of padding above and below.
    // The same 6 on both sides leaves 218 of the 230 for a row.
    EXPECT_EQ(menu->panelGeometry().height(), 6 + 7 * 30 + 6 * 1 + 6);
    EXPECT_EQ(menu->rowWidget(1)->y() - menu->rowWidget(0)->y(), 31);
    EXPECT_EQ(menu->rowWidget(0)->width(), 230 - 12);
}

TEST_F(OverlayTest, PickingATypeReportsItAndTheClosedMenuKeepsItsCheck)
{
    // Two text clips and one colour: the first row counts all three and the Text row two.
    setHistory({item("a"), item("b"), item("#ff0000", false, ClipboardContentType::Color)});
    session.present(FilterMenu::types, false, [] { return 0; });
    TypeMenu* menu = overlay->typeMenu();
    EXPECT_EQ(menu->rows().at(0).count, 3);
    EXPECT_EQ(menu->rows().at(1).count, 2);
    EXPECT_TRUE(menu->rows().at(6).dimmed); // no code clips
    // Row 2 is Image, a kind this history has no clips of. The click is reported all the same.
    menu->rowWidget(2)->click();
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first(), ClipboardFilter::ofKind(ClipboardContentType::Image));

    // The filter changes while the menu is still open, so the check moves to Color, row 5. The
    // change to Text further down comes after closing and must not move it.
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Color));
    session.setOpenMenu(FilterMenu::none);
    // Closing drops the counts at once but leaves the check in place, so the two are tested apart.
    EXPECT_FALSE(menu->rows().at(5).count.has_value());
    EXPECT_TRUE(menu->rows().at(5).selected); // shown while open, kept while closed
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Text));
    EXPECT_TRUE(menu->rows().at(5).selected);
    EXPECT_FALSE(overlay->typeMenu()->isVisible());
}

TEST_F(OverlayTest, CollectionsPanelGetsItsInputsAndTheFilterEditResetsTheHighlight)
{
    auto* panel = new DropdownPanelChrome(270);
    QList<CollectionsPanelInputs> seen;
    // Keeps every set of inputs the overlay hands to the panel; the checks read the last one,
    // which is the panel's current state.
    overlay->setCollectionsPanel(panel, [&seen](const CollectionsPanelInputs& inputs) { seen.append(inputs); });
    session.present(FilterMenu::collections, false, [] { return 3; });
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(seen.last().isOpen);
    EXPECT_EQ(seen.last().highlight, 3);
    // The space from the panel's top at 39 down to 8 above the bottom edge, 553 points.
    EXPECT_DOUBLE_EQ(seen.last().maxHeight, 600 - 39 - 8);
    // Starting at the button's left edge, 250, the panel would end at 520 in an overlay 480 wide,
    // so it is moved back to 202.
    EXPECT_EQ(panel->panelGeometry().left(), 480 - 270 - 8); // under the button's left edge, kept inside
    EXPECT_EQ(overlay->panelOpacity(DropdownKind::collections), 1);
    EXPECT_EQ(overlay->panelOpacity(DropdownKind::types), 0);

    // A new filter text can change which rows are listed, so the old highlight of 3 gives way to
    // the first row.
    overlay->collectionsFilterEdited("wo");
    EXPECT_EQ(session.collectionFilterText(), "wo");
    EXPECT_EQ(seen.last().highlight, 0);
    // Moves the highlight off 0 first; otherwise the second edit could reset it without the test
    // noticing.
    session.setMenuHighlight(2);
    Emissions writes(&session, &FilterMenuSession::collectionFilterTextChanged);
    overlay->collectionsFilterEdited("wo"); // equal text: ignored
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(session.menuHighlight(), 2);
}

TEST_F(HeaderFixture, FooterDropsActionsThenEveryHintAndKeepsTheCounter)
{
    FooterBar bar(settings, &model->marks(), [] { return 0; });
    // In order: the key shown for Details, the number of matches, whether the list is narrowed,
    // and the size of the history.
    bar.setInputs({"→", 12, true, 340});
    bar.show();
    // One width per candidate, from all three hints through the set without Actions to none. The
    // case widths derive from these, so the test does not depend on the font.
    const QList<double> widths = bar.candidateWidths();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_GT(widths[0], widths[1]);
    EXPECT_GT(widths[1], widths[2]);
    struct Case {
        double width;
        int candidate;
        int hints;
    } cases[] = {{widths[0] + 20, 0, 3}, {widths[0] - 1, 1, 2}, {widths[1] - 1, 2, 0}, {10, 2, 0}};
    for (const Case& c : cases) {
        // Rounding up cannot spoil the "one less" cases: a width reduced by 1 and then rounded up
        // is still below the original width.
        bar.resize(int(std::ceil(c.width)), 38);
        EXPECT_EQ(bar.shownCandidate(), c.candidate) << c.width;
        EXPECT_EQ(bar.shownHints().size(), c.hints);
        EXPECT_EQ(bar.counter().text, "12 of 340");
        // The counter keeps its natural size at the trailing edge.
        EXPECT_EQ(bar.counterView()->geometry().right(), bar.width() - 1);
        EXPECT_EQ(bar.counterView()->width(), bar.counterView()->sizeHint().width());
    }
    // Without marks the counter has no object name; it gets one only while it shows a selection,
    // as the next test checks.
    EXPECT_TRUE(bar.counterView()->objectName().isEmpty());
}

TEST_F(HeaderFixture, FooterCounterNamesTheMarkedCountOnly)
{
    setHistory(items({"a", "b", "c"}));
    int live = 2;
    // The bar asks this callback for the number to show, so the test can vary it apart from the
    // real marks.
    FooterBar bar(settings, &model->marks(), [&live] { return live; });
    bar.setInputs({"→", 3, false, 3});
    EXPECT_EQ(bar.counter().text, "3 items");
    // Marks a random id that belongs to no clip. One mark is set but the text says 2, which proves
    // that the number comes from the callback and the marks only decide whether to ask.
    model->marks().toggle(QUuid::createUuid());
    EXPECT_EQ(bar.counter().text, "2 selected");
    EXPECT_EQ(bar.counterView()->objectName(), "footer.selectedCount");
    live = 0;
    // Changing the local variable signals nothing, so the same inputs are sent again. With a live
    // count of 0 the text falls back even though the mark is still set.
    bar.setInputs({"→", 3, false, 3});
    EXPECT_EQ(bar.counter().text, "3 items");
}

// While the key store gave no keys the counter is followed by the memory note, whose hover hint says why; the
// counter's own text, its place at the trailing edge and the hints stay as they are, and the note goes as soon as the
// history is saved again.
TEST_F(HeaderFixture, FooterNotesAHistoryKeptInMemoryOnlyWhileItHasItems)
{
    FooterBar bar(settings, &model->marks(), [] { return 0; });
    bar.setInputs({"→", 3, false, 3});
    // Wide enough for all hints even with the note added, so the later check for candidate 0 shows
    // that the note pushed none out.
    bar.resize(620, 38);
    bar.show();
    // Kept as the baseline: the note has to widen the counter, and removing it has to bring back
    // exactly this width.
    const int plainWidth = bar.counterView()->sizeHint().width();
    EXPECT_FALSE(bar.memoryNote());
    EXPECT_TRUE(bar.counterHint()->hint().text().isEmpty());
    EXPECT_TRUE(bar.counterView()->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Only the setting changes here; no inputs are sent, so the bar has to follow the setting by
    // itself.
    settings.setHistoryInMemoryOnly(true);
    ASSERT_EQ(bar.memoryNote(), QStringLiteral("not saved"));
    EXPECT_EQ(bar.counter().text, "3 items");
    // The counter's text stays plain while the accessible name adds the note, so a screen reader
    // hears both.
    EXPECT_EQ(bar.counterView()->accessibleName(), "3 items, not saved");
    EXPECT_EQ(bar.counterHint()->hint().text(), historyInMemoryOnlyText());
    // The hover hint needs mouse events, so the counter stops letting them through as long as the
    // note is there.
    EXPECT_FALSE(bar.counterView()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_GT(bar.counterView()->sizeHint().width(), plainWidth);
    EXPECT_EQ(bar.counterView()->geometry().right(), bar.width() - 1);
    EXPECT_EQ(bar.shownCandidate(), 0);

    // An empty history: its empty state says it, the footer does not.
    bar.setInputs({"→", 0, false, 0});
    EXPECT_FALSE(bar.memoryNote());
    EXPECT_EQ(bar.counterView()->accessibleName(), "0 items");

    // Brings the note back first, so that the lines below show the setting alone removing it,
    // together with its hint and extra width.
    bar.setInputs({"→", 3, false, 3});
    ASSERT_TRUE(bar.memoryNote());
    settings.setHistoryInMemoryOnly(false);
    EXPECT_FALSE(bar.memoryNote());
    EXPECT_TRUE(bar.counterHint()->hint().text().isEmpty());
    EXPECT_EQ(bar.counterView()->sizeHint().width(), plainWidth);
}

namespace {

// Counts the paint events of the widgets it watches.
class PaintCounter final : public QObject {
public:
    QHash<QObject*, int> paints;

protected:
    // Installed as an event filter, it sees a paint event before the widget does. Returning false
    // passes the event on, so the widget still paints and counting changes nothing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints[watched] += 1;
        return false;
    }
};

} // namespace

// Every new result sets the footer's inputs again: only the counter's text changes, and only the counter is painted.
TEST_F(HeaderFixture, ANewCountRepaintsTheCounterAlone)
{
    QWidget window;
    window.resize(620, 38);
    // Created on the heap with the window as parent, which deletes it; the reference only saves
    // writing a pointer.
    PopupFooterShell& shell = *new PopupFooterShell(settings, nullptr, {}, &window);
    shell.resize(620, 38);
    auto* bar = new FooterBar(settings, &model->marks(), [] { return 0; });
    shell.addLayer(bar);
    bar->setInputs({"→", 12, true, 340});
    shell.setInputs({false, "⌃⌘K", std::nullopt});
    window.show();
    // Declared after the window and therefore destroyed before it. Qt drops a destroyed filter
    // object from the widgets it watched.
    PaintCounter counter;
    // Searches the whole window, so it finds the hints of the shell as well as those of the bar.
    const QList<FooterHint*> hints = window.findChildren<FooterHint*>();
    ASSERT_FALSE(hints.isEmpty());
    for (FooterHint* hint : hints)
        hint->installEventFilter(&counter);
    bar->counterView()->installEventFilter(&counter);
    // The first showing paints everything. Waiting for it before clearing the counts keeps those
    // paints out of the measurement.
    ASSERT_TRUE(waitUntil([&] { return counter.paints.value(bar->counterView()) > 0; }, 2000));

    counter.paints.clear();
    // Only the number of matches differs, 12 to 7. The shell gets equal inputs, which must not
    // cause a repaint either.
    bar->setInputs({"→", 7, true, 340});
    shell.setInputs({false, "⌃⌘K", std::nullopt});
    // Qt collects the pending updates of a window into one pass, so once the counter has been
    // painted, a hint marked for repainting would show a count too.
    ASSERT_TRUE(waitUntil([&] { return counter.paints.value(bar->counterView()) > 0; }, 2000));
    for (FooterHint* hint : hints)
        EXPECT_EQ(counter.paints.value(hint), 0) << hint->accessibleName().toStdString();
}

TEST_F(HeaderFixture, KeepOnTopIndicatorShowsOnlyWhileOnAndTurnsItOff)
{
    int offs = 0;
    PopupFooterShell::Callbacks callbacks;
    callbacks.onKeepOpenOff = [&offs] { ++offs; };
    QWidget window;
    bool armed = false;
    // The lambda holds a reference to the flag, so the same window can go from unarmed to armed
    // later in the test.
    ViewEnvironment::setOverride(&window, [&armed](ViewEnvironment& env) { env.animationsArmed = armed; });
    PopupFooterShell& shell = *new PopupFooterShell(settings, nullptr, callbacks, &window);
    shell.resize(480, 38);
    window.show();
    // The width without the indicator, to which the content has to return each time the indicator
    // goes.
    const QRect without = shell.contentRect();
    // isVisibleTo() asks whether the indicator is hidden within the shell, whatever the state of
    // the window.
    EXPECT_FALSE(shell.keepOnTopIndicator()->isVisibleTo(&shell));

    shell.setInputs({true, "⌃⌘K", std::nullopt});
    EXPECT_TRUE(shell.keepOnTopIndicator()->isVisibleTo(&shell));
    EXPECT_LT(shell.contentRect().width(), without.width());
    EXPECT_EQ(shell.keepOnTopIndicator()->objectName(), "footer.keepOpen");
    EXPECT_EQ(shell.keepOnTopIndicator()->accessibleName(), "Keep on Top");
    // The click only reports through the callback. The shell does not change its own state, since
    // the inputs are what decide it.
    shell.keepOnTopIndicator()->click();
    EXPECT_EQ(offs, 1);
    EXPECT_TRUE(shell.keepOnTopIndicator()->isVisibleTo(&shell)); // only the next inputs take it away

    shell.setInputs({false, "⌃⌘K", std::nullopt});
    EXPECT_FALSE(shell.keepOnTopIndicator()->isVisibleTo(&shell));
    EXPECT_EQ(shell.contentRect(), without);

    // Armed, it leaves over the quick curve and the content widens with it.
    armed = true;
    // Flipping the flag notifies no widget, so the override is set again to make the new value
    // count.
    ViewEnvironment::setOverride(&window, [&armed](ViewEnvironment& env) { env.animationsArmed = armed; });
    shell.setInputs({true, "⌃⌘K", std::nullopt});
    EXPECT_TRUE(waitUntil([&] { return shell.keepOnTopPresence() == 1.0; }, 2000));
    shell.setInputs({false, "⌃⌘K", std::nullopt});
    // The indicator has to stay visible for as long as it is leaving; it is hidden once its
    // presence has run down, which the waits below follow step by step.
    EXPECT_TRUE(shell.keepOnTopIndicator()->isVisibleTo(&shell));
    EXPECT_TRUE(waitUntil([&] { return shell.keepOnTopPresence() > 0 && shell.keepOnTopPresence() < 1; }, 2000));
    EXPECT_TRUE(waitUntil([&] { return !shell.keepOnTopIndicator()->isVisibleTo(&shell); }, 2000));
    EXPECT_EQ(shell.contentRect(), without);

    EXPECT_EQ(shell.cheatSheetButton()->toolTip(), "Keyboard shortcuts (Ctrl+?)");
    EXPECT_EQ(shell.cheatSheetButton()->accessibleName(), "Keyboard shortcuts");
    EXPECT_EQ(shell.settingsButton()->accessibleName(), "Settings");
    // The settings button has an accessible name but no tooltip, unlike the cheat sheet button,
    // whose tooltip also names a chord.
    EXPECT_TRUE(shell.settingsButton()->toolTip().isEmpty());
}

TEST_F(HeaderFixture, ReturnHintFollowsTheSettingTheTargetAndTheOverride)
{
    // Declared before the shell, which gets a pointer to it, so it is destroyed after the shell.
    PasteTargetTracker tracker {QString()};
    PopupFooterShell shell(settings, &tracker, {});
    shell.resize(480, 38);
    EXPECT_EQ(shell.returnHint()->label(), "Paste");
    EXPECT_EQ(shell.returnHint()->accessibleName(), "Paste: Return");
    // An application whose icon cannot be found: the plain verb, no name.
    tracker.setTarget(PasteTargetApp {"org.example.NoSuchApplication", "Nowhere"});
    EXPECT_EQ(shell.returnHint()->label(), "Paste");
    EXPECT_TRUE(shell.returnHint()->toolTip().isEmpty());
    // The label follows the setting without new inputs. The override set below then wins over it,
    // while the key cap remains Return.
    settings.setEnterCopiesInsteadOfPastes(true);
    EXPECT_EQ(shell.returnHint()->label(), "Copy");
    shell.setInputs({false, "", QString("Next match")});
    EXPECT_EQ(shell.returnHint()->label(), "Next match");
    EXPECT_EQ(shell.returnHint()->cap(), "↵");
    EXPECT_FALSE(shell.returnHint()->hasAppIcon());
}

TEST(ToastViewRules, UndoChordAndActionButton)
{
    PopupBindings bindings;
    EXPECT_EQ(ToastView::undoChordText(bindings), "⌘Z");
    bindings.unbind(PopupShortcut::undoDelete);
    EXPECT_EQ(ToastView::undoChordText(bindings), "");
    // The first two flags show up as ⌥ and ⌘. The text puts ⌥ first and writes the key in upper
    // case.
    bindings.assign(PopupChord {"y", true, true, false, false}, PopupShortcut::undoDelete);
    EXPECT_EQ(ToastView::undoChordText(bindings), "⌥⌘Y");

    ToastState toast;
    toast.action = [] {};
    // An action without a label has nothing to write on a button, and a label without an action
    // does nothing when clicked. The button needs both.
    EXPECT_FALSE(ToastView::showsActionButton(toast));
    toast.action = nullptr;
    toast.actionLabel = "Open";
    EXPECT_FALSE(ToastView::showsActionButton(toast));
    toast.action = [] {};
    EXPECT_TRUE(ToastView::showsActionButton(toast));
    const QColor fill = ToastView::capsuleFill();
    // rgb() leaves out the transparency, so the alpha is compared on its own. The tolerance is
    // tight: 235 of 255 would be 0.9216 and already fail.
    EXPECT_EQ(fill.rgb(), QColor(20, 20, 25).rgb());
    EXPECT_NEAR(fill.alphaF(), 0.92, 1e-3);
}

TEST(ToastViewRules, LongMessagesEndInAnEllipsisOnTheThirdLine)
{
    ToastView view;
    view.setMaximumToastWidth(300);
    // 400 characters, far more than three lines of at most 300 points can hold.
    ToastState toast {
        QUuid::createUuid(), QString("word ").repeated(80), "checkmark.circle.fill", Qt::green, {}, {}, {}};
    view.setToast(toast, PopupBindings());
    // Also guards the last() call below, which must not run on an empty list.
    ASSERT_EQ(view.messageLines().size(), 3);
    EXPECT_TRUE(view.messageLines().last().endsWith(QStringLiteral("…")));
    EXPECT_LE(view.sizeHint().width(), 300);
    // Only the drawn lines are cut; a screen reader still gets the whole message.
    EXPECT_EQ(view.accessibleName(), toast.message);
}

TEST_F(HeaderFixture, ToastComesInReplacesInPlaceAndRoutesItsButtons)
{
    QWidget content;
    ViewEnvironment::setOverride(&content, [](ViewEnvironment& env) { env.animationsArmed = false; });
    content.resize(480, 600);
    ToastOverlay overlay(*model, settings, &content);
    content.show();
    EXPECT_FALSE(overlay.isShowing());
    int undone = 0;
    int acted = 0;
    // The first callback is for undo and the second for the action button, which appears because a
    // label comes with it.
    model->toasts().showToast(
        "Deleted", "trash", Qt::red, [&undone] { ++undone; }, [&acted] { ++acted; }, QString("Open"));
    ASSERT_TRUE(overlay.isShowing());
    ToastView* view = overlay.view();
    EXPECT_TRUE(view->undoButton()->isVisibleTo(view));
    EXPECT_TRUE(view->actionButton()->isVisibleTo(view));
    EXPECT_LT(view->undoButton()->x(), view->actionButton()->x());
    // 48 points above the bottom edge, centred.
    EXPECT_EQ(content.mapFromGlobal(view->mapToGlobal(view->capsuleRect().bottomLeft())).y() + 1, 600 - 48);
    EXPECT_EQ(view->geometry(), overlay.restingGeometry());

    // Same text but no callbacks. The existing view is reused and both buttons have to go, or the
    // old toast's callbacks would stay within reach.
    model->toasts().showToast("Deleted", "trash", Qt::red);
    EXPECT_EQ(overlay.view(), view);
    EXPECT_FALSE(view->undoButton()->isVisibleTo(view));
    EXPECT_FALSE(view->actionButton()->isVisibleTo(view));

    model->toasts().showToast("Pinned", "pin.fill", Qt::yellow, [&undone] { ++undone; });
    // Undo runs its callback once and also ends the toast, in the model as well as in the overlay.
    view->undoButton()->click();
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(model->toasts().toast().has_value());
    EXPECT_FALSE(overlay.isShowing());
}

TEST_F(HeaderFixture, ArmedMenusAndToastsFadeThroughTheirPicturesAndSettleOnTheRealWidgets)
{
    // Animations are armed through the model here, where the tests above use an override on a
    // widget.
    model->setAnimationsArmed(true);
    QWidget root;
    root.resize(480, 600);
    FilterMenuOverlay overlay(*model, settings, session, nullptr, {}, &root);
    overlay.setGeometry(root.rect());
    overlay.setAnchors({{DropdownKind::types, QRectF(380, 11, 80, 24)}});
    ToastOverlay toast(*model, settings, &root);
    root.show();

    session.present(FilterMenu::types, false, [] { return 0; });
    // While the picture fades, the real menu stays hidden; it appears only when the opacity has
    // reached exactly 1.
    EXPECT_FALSE(overlay.typeMenu()->isVisible()); // its picture fades in
    EXPECT_TRUE(waitUntil([&] {
        // Waits for a value strictly between 0 and 1, so a panel that jumped straight to its end
        // state would fail.
        const double opacity = overlay.panelOpacity(DropdownKind::types);
        return opacity > 0 && opacity < 1;
    }));
    EXPECT_TRUE(waitUntil([&] { return overlay.typeMenu()->isVisible(); }));
    EXPECT_EQ(overlay.panelOpacity(DropdownKind::types), 1);
    session.setOpenMenu(FilterMenu::none);
    EXPECT_TRUE(waitUntil([&] { return overlay.panelOpacity(DropdownKind::types) == 0; }));
    EXPECT_FALSE(overlay.typeMenu()->isVisible());

    model->toasts().showToast("Pinned", "pin.fill", Qt::yellow);
    EXPECT_TRUE(toast.isShowing());
    // A toast follows the same pattern: it counts as showing from the start, but its real view
    // appears only at the end, in its resting place.
    EXPECT_FALSE(toast.view()->isVisible());
    EXPECT_TRUE(waitUntil([&] { return toast.view()->isVisible(); }));
    EXPECT_EQ(toast.view()->geometry(), toast.restingGeometry());
    model->toasts().dismissToast();
    EXPECT_TRUE(toast.isShowing()); // on its way out
    EXPECT_TRUE(waitUntil([&] { return !toast.isShowing(); }));
}

// What users read names keys the way this desktop does: no ⌘, ⌥ or ⌃ is left in a toast (the paste toasts name
// "⌘V"), a tooltip or a hint, whatever the bindings.
TEST(UserVisibleTexts, NoOtherPlatformsKeyGlyphIsShown)
{
    const auto hasMacGlyph = [](const QString& text) {
        return text.contains(QChar(u'⌘')) || text.contains(QChar(u'⌥')) || text.contains(QChar(u'⌃'));
    };
    // Pairs of where a text came from and the text as shown. Only the second is checked; the first
    // identifies the case when a check fails.
    QList<std::pair<QString, QString>> shown;
    ToastView view;
    for (const PasteToast& toast :
        {paste_toasts::nothingToPaste(), paste_toasts::couldNotLoadImage(), paste_toasts::copiedAfterRefusal(),
            paste_toasts::copiedWithoutStrokes([] {}), paste_toasts::copied(), paste_toasts::imageCopied()}) {
        ToastState state {
            QUuid::createUuid(), toast.message, toast.systemImage, Qt::green, {}, toast.action, toast.actionLabel};
        view.setToast(state, PopupBindings());
        // The accessible name and the drawn lines are both recorded, because a glyph could be left
        // in either one.
        shown.append({toast.message, view.accessibleName()});
        shown.append({toast.message, view.messageLines().join(u' ')});
    }
    PopupBindings bindings;
    PopupChord superOption;
    superOption.key = QStringLiteral("g");
    superOption.control = true;
    superOption.option = true;
    // Puts ⌃ and ⌥ into a tooltip's chord, so the check covers more than the default bindings.
    bindings.setOverride(superOption, PopupShortcut::toggleGridView);
    for (const PopupBindings& b : {PopupBindings(), bindings}) {
        shown.append({"grid tooltip", gridToggleTooltip(false, b)});
        // chordCaps() supplies the chord in its glyph form, so this passes only if the hint text
        // turns it into names.
        shown.append({"keep on top hint", keepOnTopHintText(chordCaps(b, PopupShortcut::keepOnTop))});
    }
    for (const auto& [source, text] : shown)
        EXPECT_FALSE(hasMacGlyph(text)) << source.toStdString() << " → " << text.toStdString();
    // The refusal toast names the paste key by this desktop's name.
    view.setToast(
        {QUuid::createUuid(), paste_toasts::copiedAfterRefusal().message, {}, Qt::green, {}, {}, {}}, PopupBindings());
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Copied — press Ctrl+V to paste"));
}
