/*
 * Drives the search field, the dropdown buttons and the bar that holds them with synthetic keys
 * and mouse events, and checks what reaches the model, the settings and the button faces. The
 * fixture's tests change the model or click the bar, then read the other side, so they cover both
 * directions of the binding. A menu request travels from a button through the hook into the
 * session, and the button's face shows the result. The plain tests build a field or a button alone
 * to pin down rules that need no model: caret placement, one firing per press, natural sizes and
 * the pip's distance from the glyph.
 */
#include "HeaderTestSupport.h"
#include "popup/views/WindowDragHandle.h"
#include "popup/views/header/FilterControlsBar.h"
#include "popup/views/header/SearchField.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/DropdownButton.h"
#include "ui/controls/TovanelButton.h"
#include "ui/hover/HoverArbiter.h"
#include "ui/hover/OptionalHoverHint.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include <cmath>

using namespace tovanel;
using namespace tovanel::testing;

namespace {

// Holds a shown bar wired to the fixture's model, settings and session. The base class is
// constructed first, so those exist by the time the bar takes them.
class FilterBarTest : public HeaderFixture {
protected:
    FilterBarTest()
    {
        // Records the request and then presents it, so that a button's open face can follow the
        // session. With recording alone, a second click on Types would find the menu still closed
        // and could not ask for none.
        hooks.setFilterMenu = [this](FilterMenu menu) {
            requested.append(menu);
            session.present(menu, false, [] { return 0; });
        };
        // The hook is filled in before the bar receives the hooks; the bar is shown so that clicks
        // and visibility checks work on a laid-out widget.
        bar = std::make_unique<FilterControlsBar>(*model, settings, session, hooks);
        bar->resize(600, 46);
        bar->show();
    }

    // Adds the collection to the store and returns it, because the tests need its id to activate
    // it.
    SmartCollection addCollection(const QString& name)
    {
        const SmartCollection collection = manualCollection(name);
        collections->add(collection);
        return collection;
    }

    FilterControlsBar::Hooks hooks;
    QList<FilterMenu> requested;
    // Declared last, so it is destroyed first, while the hooks, the request list and the base
    // fixture's model and session are still alive.
    std::unique_ptr<FilterControlsBar> bar;
};

} // namespace

TEST(SearchFieldRules, PipAndTextOffset)
{
    // The pip needs both conditions: of the four combinations, only true with true lights it.
    EXPECT_FALSE(SearchField::activeIndicatorVisible(false, true));
    EXPECT_FALSE(SearchField::activeIndicatorVisible(false, false));
    EXPECT_TRUE(SearchField::activeIndicatorVisible(true, true));
    EXPECT_FALSE(SearchField::activeIndicatorVisible(true, false));
    // The text is raised by one point only when the first argument is false and the scale is at
    // most 1.0. At 1.1 and above, or with the first argument true, the offset is 0.
    EXPECT_EQ(SearchField::textOffset(false, 1.0), -1);
    EXPECT_EQ(SearchField::textOffset(false, 0.9), -1);
    EXPECT_EQ(SearchField::textOffset(true, 1.0), 0);
    EXPECT_EQ(SearchField::textOffset(false, 1.1), 0);
    EXPECT_EQ(SearchField::textOffset(false, 1.15), 0);
}

TEST_F(FilterBarTest, TypingWritesEveryKeystrokeAndTheClearButtonFollowsTheText)
{
    QLineEdit* edit = bar->searchField()->lineEdit();
    EXPECT_EQ(edit->placeholderText(), "Search clipboard…");
    EXPECT_EQ(edit->objectName(), "popup.search");
    EXPECT_EQ(edit->accessibleName(), "Search clipboard history");
    Emissions writes(&model->search(), &PopupSearch::queryChanged);
    TovanelButton* clear = bar->searchField()->clearButton();
    // isVisibleTo asks about the button's own state relative to the bar, so the answer does not
    // depend on whether the window itself is on screen.
    EXPECT_FALSE(clear->isVisibleTo(bar.get()));
    QStringList seen;
    for (const QString key : {"c", "a", "t"}) {
        typeKey(edit, key.at(0).unicode(), key);
        // Reading the query after each key catches a write that is late or merged with the next:
        // the list would then not run c, ca, cat.
        seen.append(model->search().query());
    }
    EXPECT_EQ(seen, QStringList({"c", "ca", "cat"}));
    // Three keys give exactly three changes, so the model's new text coming back to the field must
    // not cause another write.
    EXPECT_EQ(writes.count(), 3);
    EXPECT_TRUE(clear->isVisibleTo(bar.get()));
    EXPECT_EQ(clear->objectName(), "search.clear");
    EXPECT_EQ(clear->accessibleName(), "Clear search");
    EXPECT_EQ(clear->toolTip(), "Clear search");

    for (int i = 0; i < 3; ++i)
        typeKey(edit, Qt::Key_Backspace);
    EXPECT_EQ(model->search().query(), "");
    EXPECT_FALSE(clear->isVisibleTo(bar.get()));

    // The bar's clear goes to the model, which empties the field.
    typeKey(edit, 'x', "x");
    clear->click();
    EXPECT_EQ(model->search().query(), "");
    EXPECT_EQ(edit->text(), "");
    EXPECT_FALSE(clear->isVisibleTo(bar.get()));
}

TEST(SearchFieldClear, DefersToOnClearOrEmptiesItself)
{
    SearchField field;
    field.resize(300, 46);
    field.setQuery("abc");
    int cleared = 0;
    // With a callback set, the field only reports the click. The text stays "abc", since emptying
    // it is left to whoever owns the query.
    field.onClear = [&cleared] { ++cleared; };
    field.clearButton()->click();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(field.query(), "abc");
    // Without a callback the field empties itself and announces the empty text once through
    // queryEdited, so a listener still learns of the clear.
    field.onClear = nullptr;
    QStringList edits;
    QObject::connect(&field, &SearchField::queryEdited, [&edits](const QString& text) { edits.append(text); });
    field.clearButton()->click();
    EXPECT_EQ(field.query(), "");
    EXPECT_EQ(edits, QStringList({""}));
}

TEST(SearchFieldDrag, MotionAfterAPressInTheSearchAreaMovesTheWindowAndAClickPlacesTheCaret)
{
    QWidget window;
    window.resize(400, 60);
    auto* field = new SearchField(&window);
    field->setGeometry(0, 0, 400, 46);
    field->setQuery("abcdefgh");
    window.show();
    QStringList lines;
    // The arbiter is shared by the whole process and this sink captures a local list by reference,
    // so it has to be removed before the test returns.
    HoverArbiter::shared().setDebugForTesting(true, [&lines](const QString& line) { lines.append(line); });
    // The handle lies over the text and over the glyph.
    QLineEdit* edit = field->lineEdit();
    // The edit's geometry is used as window coordinates, which holds because the field sits at the
    // window's origin.
    const QPoint overText = edit->geometry().center();
    EXPECT_TRUE(field->dragHandle()->geometry().contains(overText));
    EXPECT_TRUE(field->dragHandle()->geometry().contains(QPoint(20, 23)));
    // childAt returns the topmost child at the point, so this shows that the handle, not the line
    // edit beneath it, receives the mouse.
    QWidget* target = window.childAt(overText);
    ASSERT_EQ(target, field->dragHandle());
    const QPoint at = target->mapFrom(&window, overText);

    // A press alone starts nothing: its release may already be past.
    press(target, at);
    EXPECT_FALSE(lines.contains("TOVANEL_HOVER beginWindowDrag (performDrag)"));
    // The first motion with the button held hands the move to the window manager (the offscreen platform refuses it,
    // so the release still counts as a click there).
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(1, 0)), target->mapToGlobal(QPointF(at + QPoint(1, 0))),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The pointer has moved by a single point, so the drag starts without waiting for a longer
    // distance.
    QApplication::sendEvent(target, &move);
    EXPECT_TRUE(lines.contains("TOVANEL_HOVER beginWindowDrag (performDrag)"));
    EXPECT_TRUE(lines.contains("TOVANEL_HOVER endWindowDrag (performDrag returned — latch drops on button-up)"));
    release(target, at);
    // Emptied so that the later check for a missing drag line speaks of the plain click alone.
    lines.clear();

    // A click without motion gives the field the keyboard, with the caret at the clicked character.
    edit->clearFocus();
    edit->setCursorPosition(0);
    // One point past the width of "abc" lies nearest the boundary between c and d, which is caret
    // position 3.
    const QPoint afterThird(edit->geometry().left() + edit->fontMetrics().horizontalAdvance("abc") + 1, overText.y());
    click(target, target->mapFrom(&window, afterThird));
    // Detaches the sink before the checks; the collected lines stay readable in the list.
    HoverArbiter::shared().setDebugForTesting(false, {});
    EXPECT_FALSE(lines.contains("TOVANEL_HOVER beginWindowDrag (performDrag)"));
    // The window's focus widget is asked rather than the edit's hasFocus, which would also need
    // the window to be active.
    EXPECT_EQ(window.focusWidget(), edit);
    // The first check compares with the line edit's own hit test, so it holds for any font; the
    // second fixes the number, so the two cannot agree on a wrong place.
    EXPECT_EQ(edit->cursorPosition(), edit->cursorPositionAt(edit->mapFrom(&window, afterThird)));
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_EQ(field->dragHandle()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(field->cursor().shape(), Qt::IBeamCursor);
}

TEST(DropdownButtonPress, FiresOncePerPressWhateverTheReleaseDoes)
{
    int fired = 0;
    DropdownButton button("types", [&fired] { ++fired; });
    button.setFace({"line.3.horizontal.decrease", {}, "Types", false, false, true, QString("Filter by type")});
    // No layout manages this button, so it is given its natural size by hand.
    button.resize(DropdownButton::naturalSize(button.face(), 1.0).toSize());
    EXPECT_EQ(button.objectName(), "filter.dropdown.types");
    EXPECT_EQ(button.accessibleName(), "Types filter");

    press(&button);
    EXPECT_EQ(fired, 1); // at the press
    release(&button);
    EXPECT_EQ(fired, 1); // the click of the release does not fire again
    drainMainThread();

    // Press, drag away, release outside: still one.
    press(&button);
    QMouseEvent move(QEvent::MouseMove, QPointF(500, 500), button.mapToGlobal(QPointF(500, 500)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &move);
    // The count goes from 1 to 2 at the press; neither the motion nor the release outside adds to
    // it or takes it back.
    release(&button, QPoint(500, 500));
    EXPECT_EQ(fired, 2);
    drainMainThread();

    // Keyboard and accessible activation go through the click.
    button.click();
    // click() involves no mouse press, so the firing has to come from the click itself here: 2
    // becomes 3.
    EXPECT_EQ(fired, 3);
    press(&button);
    // A press right after a programmatic click still fires, so nothing left over from that click
    // may swallow it.
    EXPECT_EQ(fired, 4);
    release(&button);
    drainMainThread();
}

TEST(DropdownButtonPress, HintOnlyWhileClosedAndNotPressedAndIconOnlyKeepsTheSpokenLabel)
{
    DropdownButton button("collections", [] {});
    DropdownButtonFace face {"bolt", {}, "Collections", false, false, true, QString("Collections (Ctrl+O)")};
    button.setFace(face);
    EXPECT_EQ(button.hoverHint().text(), QString("Collections (Ctrl+O)"));
    face.open = true;
    button.setFace(face);
    // The tooltip is still set in the face; being open is enough to withhold the hint.
    EXPECT_FALSE(button.hoverHint().text().has_value());
    face.open = false;
    face.tooltip.reset();
    button.setFace(face);
    // Closed again but without a tooltip, the button has no hint at all rather than an empty one.
    EXPECT_FALSE(button.hoverHint().text().has_value());

    face.showLabel = false;
    button.setFace(face);
    // The spoken name is built from the label in the face, whether or not the label is drawn.
    EXPECT_EQ(button.accessibleName(), "Collections filter");
    // Icon alone: padding and the symbol; an inactive labelled button has no icon.
    EXPECT_DOUBLE_EQ(DropdownButton::naturalSize(face, 1.0).width(), 16 + 10.5);
    // Scales below 1 count as 1 for the width, so 0.9 gives the same 26.5 points as 1.0. Larger
    // scales do apply: the height at 1.2 is 28.8.
    EXPECT_DOUBLE_EQ(DropdownButton::naturalSize(face, 0.9).width(), 16 + 10.5);
    EXPECT_DOUBLE_EQ(DropdownButton::naturalSize(face, 1.2).height(), 24 * 1.2);
}

TEST_F(FilterBarTest, WideBarNamesBothButtonsAndTheClicksGoToTheMenuSetter)
{
    EXPECT_EQ(bar->collectionsButton()->face().label, "Collections");
    EXPECT_TRUE(bar->collectionsButton()->face().showLabel);
    EXPECT_EQ(bar->collectionsButton()->face().tooltip, QString("Collections (Ctrl+O)"));
    EXPECT_EQ(bar->typesButton()->face().label, "Types");
    EXPECT_TRUE(bar->typesButton()->face().showLabel);
    EXPECT_FALSE(bar->gridToggle()->isVisibleTo(bar.get()));

    // Two quick clicks on Types: open, then closed again.
    click(bar->typesButton());
    drainMainThread();
    EXPECT_TRUE(bar->typesButton()->face().open);
    click(bar->typesButton());
    drainMainThread();
    // The second click asks for none because the session already shows the types menu; the button
    // toggles by that state.
    EXPECT_EQ(requested, QList<FilterMenu>({FilterMenu::types, FilterMenu::none}));
    click(bar->collectionsButton());
    EXPECT_EQ(requested.last(), FilterMenu::collections);

    // The anchors are the buttons' rectangles.
    EXPECT_EQ(bar->anchors().value(DropdownKind::types), QRectF(bar->typesButton()->geometry()));
    EXPECT_EQ(bar->anchors().value(DropdownKind::collections), QRectF(bar->collectionsButton()->geometry()));
}

TEST_F(FilterBarTest, ActiveCollectionsAreNamedCutAndGiveWayWhenNarrow)
{
    const SmartCollection unnamed = addCollection(QString());
    model->search().activateCollection(unnamed.id);
    // An empty name falls back to a fixed label, so the button never stands there without text.
    EXPECT_EQ(bar->collectionsButton()->face().label, "Untitled");
    EXPECT_EQ(bar->collectionsButton()->face().systemImage, "bolt.fill");
    EXPECT_TRUE(bar->collectionsButton()->face().active);

    const QString longName = QString(300, QLatin1Char('w'));
    const SmartCollection named = addCollection(longName);
    model->search().activateCollection(named.id);
    const QString shown = bar->collectionsButton()->face().label;
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
    // The cut is made by measured width, not by character count: 300 letters shrink until the text
    // with its ellipsis fits in 130 points.
    EXPECT_LE(dropdownLabelWidth(1.0)(shown), 130);
    // The tooltip carries the full name, the one place where the cut part can still be read.
    EXPECT_EQ(bar->collectionsButton()->face().tooltip, "Collection: " + longName);

    // The search field keeps its placeholder's room: the label shows beside an icon-only Types button only where both
    // fit past it.
    const int roomy = int(std::ceil(SearchField::placeholderRoom(1.0) + 16 + 8 + 130 + 47 + 28)) + 2;
    // The width is the rounded-up sum plus 2, so the label just fits. Six points less falls more
    // than 3 short of that sum, and the collection's label goes too.
    bar->resize(roomy, 46);
    EXPECT_TRUE(bar->collectionsButton()->face().showLabel);
    // Types gives up its label first, while the active collection keeps its own.
    EXPECT_FALSE(bar->typesButton()->face().showLabel);
    bar->resize(roomy - 6, 46);
    EXPECT_FALSE(bar->collectionsButton()->face().showLabel);
}

TEST_F(FilterBarTest, GridToggleOnlyForImageFileAndColorWithoutACollection)
{
    const QList<std::pair<ClipboardFilter, bool>> cases = {
        {ClipboardFilter::all(), false},
        {ClipboardFilter::ofKind(ClipboardContentType::Text), false},
        {ClipboardFilter::ofKind(ClipboardContentType::Link), false},
        {ClipboardFilter::ofKind(ClipboardContentType::Code), false},
        {ClipboardFilter::ofKind(ClipboardContentType::Image), true},
        {ClipboardFilter::ofKind(ClipboardContentType::File), true},
        {ClipboardFilter::ofKind(ClipboardContentType::Color), true},
    };
    for (const auto& [filter, shown] : cases) {
        // The toggle is read straight after the filter is set, with no event processing between,
        // so the bar must follow the model at once.
        model->search().setFilter(filter);
        EXPECT_EQ(bar->gridToggle()->isVisibleTo(bar.get()), shown);
    }
    // Relies on the table ending with Color: that filter is still set here, which also keeps the
    // toggle on show for the click below.
    EXPECT_EQ(bar->typesButton()->face().label, "Color");
    EXPECT_EQ(bar->gridToggle()->objectName(), "filterbar.gridToggle");
    EXPECT_EQ(bar->gridToggle()->accessibleName(), "Grid view");
    bar->gridToggle()->click();
    EXPECT_TRUE(settings.gridViewEnabled());
    // The name tells where the next click leads, so with the grid on it reads "List view".
    EXPECT_EQ(bar->gridToggle()->accessibleName(), "List view");

    const SmartCollection collection = addCollection("Work");
    model->search().activateCollection(collection.id);
    // The toggle was showing just before, so its disappearance comes from activating the
    // collection.
    EXPECT_FALSE(bar->gridToggle()->isVisibleTo(bar.get()));
}

TEST_F(FilterBarTest, KeepOnTopLightsThePipOnlyWhileThePanelHasTheKeyboard)
{
    model->layers().setKeepWindowOpen(true);
    // Keeping the window open is not enough by itself, since the bar has not yet been told that
    // the panel has the keyboard.
    EXPECT_FALSE(bar->searchField()->showsActiveIndicator());
    bar->setPanelIsKey(true);
    EXPECT_TRUE(bar->searchField()->showsActiveIndicator());
    model->layers().setKeepWindowOpen(false);
    // The panel still has the keyboard here, so this covers the other condition being withdrawn.
    EXPECT_FALSE(bar->searchField()->showsActiveIndicator());
}

// The lit pip stands clear of the magnifying glass, at every interface scale: a run of the bar's background lies
// between the pip's last coloured column and the glyph's first (centred in its slot it came within two points).
TEST(SearchFieldPip, StandsClearOfTheGlyph)
{
    for (const double scale : {0.9, 1.0, 1.15}) {
        QWidget window;
        ViewEnvironment::setOverride(&window, [scale](ViewEnvironment& e) {
            e.uiScale = scale;
            e.reduceMotion = true;
        });
        window.resize(300, 46);
        auto* field = new SearchField(&window);
        field->setGeometry(0, 0, 300, 46);
        field->setShowsActiveIndicator(true);
        window.show();
        // Lets posted layout and paint work run before the field is grabbed.
        QApplication::processEvents();
        const QImage picture = field->grab().toImage();
        const int row = picture.height() / 2;
        // Column 1 serves as the reference colour, which requires the pip to begin further right.
        const QColor background = picture.pixelColor(1, row);
        // Columns from the left: the pip's, then background, then the glyph's (anything not background).
        QList<bool> inked;
        // The scan stops at the bar inset plus the scaled glyph size, so the placeholder text
        // beyond it is not taken for the glyph.
        for (int x = 0; x < int(SearchField::kBarInset + SearchField::kGlyphSize * scale); ++x) {
            bool any = false;
            // A column counts as inked if any of seven rows around the middle differs from the
            // background, so a stroke that misses the centre row is still found.
            for (int y = row - 3; y <= row + 3; ++y)
                any = any || picture.pixelColor(x, y) != background;
            inked.append(any);
        }
        // Finds the first bare column after the first inked run. With a pip on columns 5 to 8 and
        // a glyph from 14, pipEnd is 9, glyphStart is 14 and the gap is 5.
        const qsizetype pipEnd = inked.indexOf(false, inked.indexOf(true));
        const qsizetype glyphStart = inked.indexOf(true, pipEnd);
        ASSERT_GT(pipEnd, 0) << scale;
        // Also fails when no second run exists, because indexOf then returns -1.
        ASSERT_GT(glyphStart, pipEnd) << scale;
        EXPECT_GE(glyphStart - pipEnd, 4) << scale;
    }
}
