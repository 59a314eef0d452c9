/*
 * Checks popupShortcutAction as a mapping from a shortcut and a key state to a resolution. A few
 * base states for the list, a selected row and the detail page are built first, and the table
 * varies them by single flags to sit on either side of a condition. One loop resolves each table
 * row, and a second pass collects the shortcuts used and compares their number with the full set,
 * so a new shortcut needs a row here.
 */
#include "popup/model/keys/PopupShortcutAction.h"

#include "KeyTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace tovanel;
using namespace keytest;

namespace {

using PS = PopupShortcut;

// Shortens the filter rows of the table; the full type name would otherwise be repeated for each
// content kind.
ClipboardFilter kind(ClipboardContentType type)
{
    return ClipboardFilter::ofKind(type);
}

} // namespace

// Each shortcut in a state where it acts, and in states just short of its condition.
TEST(PopupShortcutAction, ActsOnlyWhereItsConditionHolds)
{
    // A selected row is the state in which row shortcuts such as addNote and share act. The plain
    // list() state is the contrast, where copySelected and openDetails resolve to nothing.
    const S row = selected();
    const S page = detail();
    // Focus in the page's text blocks copySelected, togglePin, deleteItem and editContent in the
    // table, so those keys are not taken as popup actions while the text has them.
    const S pageEditor = detail({&S::detailTextFocused});
    // Find focus is kept apart from text focus because the two differ: editContent still acts with
    // the find field focused, but not with the text focused.
    const S pageFinding = detail({&S::detailFindFocused});
    // The base for findNext, which needs findable content and a query. Without typed the same page
    // resolves to nothing. Adding detailFindOpen also gives nothing, because the find bar's query
    // is then the one consulted and it is still empty.
    const S findable = detail({&S::activeFindable}, typed);
    // Where a shortcut has a condition, pair a row that meets it with rows that each miss it by
    // one thing. For example, toggleGridView acts on the list with gridEligible, gives nothing
    // without that flag, and gives nothing on the detail page even with it.
    const struct {
        PS shortcut;
        PopupKeyState state;
        // An empty resolution stands for a shortcut that does nothing in that state. Actions with
        // an argument are compared including it, so findStep(1) or cycleCollection(-1) must match
        // in direction too.
        Resolution expected;
    } cases[] = {
        {PS::copySelected, row, AK::copy},
        {PS::copySelected, selected({&S::activeIsImage}), AK::copyImage},
        {PS::copySelected, page, AK::copy},
        {PS::copySelected, list(), {}},
        {PS::copySelected, pageEditor, {}},
        {PS::copySelected, pageFinding, {}},
        {PS::undoDelete, list({&S::hasUndo}), AK::undoDelete},
        {PS::undoDelete, list(), {}},
        {PS::undoDelete, detail({&S::hasUndo}), {}},
        {PS::togglePin, page, AK::togglePin},
        {PS::togglePin, pageEditor, {}},
        {PS::addNote, row, AK::addNote},
        {PS::addNote, pageFinding, {}},
        {PS::editContent, selected({&S::selectedEditableViaCommandE}), AK::editSelectedContent},
        {PS::editContent, selected({&S::activeEditable}), {}}, // the list asks about the selected row
        {PS::editContent, detail({&S::activeEditable}), AK::editContentInDetail},
        {PS::editContent, detail({&S::activeEditable, &S::detailFindFocused}), AK::editContentInDetail},
        {PS::editContent, detail({&S::activeEditable, &S::detailTextFocused}), {}},
        {PS::editContent, page, {}},
        {PS::collectionsMenu, list(), AK::toggleCollectionsMenu},
        {PS::collectionsMenu, page, {}},
        {PS::webSearch, row, AK::webSearch},
        {PS::webSearch, list(), {}},
        {PS::filterAll, list(), A::setTypeFilter(ClipboardFilter::all())},
        {PS::filterText, list(), A::setTypeFilter(kind(ClipboardContentType::Text))},
        {PS::filterImage, list(), A::setTypeFilter(kind(ClipboardContentType::Image))},
        {PS::filterLink, list(), A::setTypeFilter(kind(ClipboardContentType::Link))},
        {PS::filterFile, list(), A::setTypeFilter(kind(ClipboardContentType::File))},
        {PS::filterColor, list(), A::setTypeFilter(kind(ClipboardContentType::Color))},
        {PS::filterCode, list(), A::setTypeFilter(kind(ClipboardContentType::Code))},
        {PS::filterCode, page, {}},
        {PS::toggleGridView, list({&S::gridEligible}), AK::toggleGridView},
        {PS::toggleGridView, list(), {}},
        {PS::toggleGridView, detail({&S::gridEligible}), {}},
        {PS::openDetails, row, AK::openDetail},
        {PS::openDetails, list(), {}},
        {PS::deleteItem, row, AK::deleteItem},
        {PS::deleteItem, pageEditor, {}},
        {PS::addToCollection, row, AK::openAddPicker},
        {PS::addToCollection, page, {}},
        {PS::saveToFile, page, AK::saveToFile},
        {PS::saveToFile, list(), {}},
        {PS::share, row, AK::share},
        {PS::share, pageFinding, {}},
        {PS::newCollection, list(), AK::newCollection},
        {PS::newCollection, page, {}},
        {PS::showRowActions, row, AK::showRowActions},
        {PS::showRowActions, list(), {}},
        {PS::showRowActions, page, {}},
        {PS::dismissPopup, list(), AK::dismiss},
        // Only the resolver's dismiss step turns the chord into closing the lightbox.
        {PS::dismissPopup, detail({&S::lightboxOpen}), AK::dismiss},
        {PS::findNext, findable, A::findStep(1)},
        {PS::findNext, detail({&S::activeFindable}), {}}, // no query
        {PS::findNext, with(findable, {&S::detailTextFocused}, {}), {}},
        {PS::findNext, detail({&S::activeFindable, &S::detailFindOpen}, {&S::detailFindQueryIsEmpty}),
            A::findStep(1)}, // the find bar's own query counts while it is open
        {PS::findNext, with(findable, {&S::detailFindOpen}, {}), {}}, // open with an empty query
        {PS::findNext, list({}, typed), {}},
        {PS::findInDetail, detail({&S::activeFindable}), AK::openFind},
        {PS::findInDetail, detail({&S::activeFindable, &S::lightboxOpen}), {}},
        {PS::findInDetail, page, {}},
        {PS::findInDetail, list({&S::activeFindable}), {}},
        {PS::previousCollection, list(), A::cycleCollection(-1)},
        {PS::nextCollection, list(), A::cycleCollection(1)},
        {PS::nextCollection, page, {}},
        {PS::scopePreviousApp, list(), AK::toggleAppScope},
        {PS::scopePreviousApp, page, {}},
        {PS::moveSelectionUp, row, AK::selectPrevious},
        {PS::moveSelectionDown, selected({&S::isGrid}), A::moveGridRows(1)},
        {PS::moveSelectionLeft, row, {}},
        {PS::moveSelectionLeft, page, AK::backToList},
        {PS::moveSelectionRight, row, AK::openDetail},
        {PS::keepOnTop, detail({&S::lightboxOpen}), AK::toggleKeepOnTop},
        {PS::selectAll, row, AK::markAll},
        {PS::selectAll, list(), {}},
        {PS::selectAll, page, {}},
    };
    // EXPECT lets the remaining rows run after a mismatch. The message names the shortcut, and
    // since a shortcut can have several rows, the expected value helps to tell which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(popupShortcutAction(c.shortcut, c.state), c.expected)
            << popupShortcutRawValue(c.shortcut).toStdString();

    // The set folds repeated shortcuts together: the six copySelected rows count once. Its size
    // can therefore be compared with the number of shortcuts.
    QSet<PS> covered;
    for (const auto& c : cases)
        covered.insert(c.shortcut);
    EXPECT_EQ(covered.size(), allPopupShortcuts().size()) << "every shortcut has a row";
}
