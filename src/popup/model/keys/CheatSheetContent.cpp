#include "popup/model/keys/CheatSheetContent.h"

#include "core/keys/PopupKeyState.h"
#include "core/keys/PopupShortcut.h"
#include "popup/model/keys/ChordLiveness.h"

#include <QCoreApplication>

namespace tovanel::CheatSheetContent {

namespace {

using S = PopupShortcut;

// Named for lupdate, which files the texts of a Tr::tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CheatSheet)
};

// The translated labels, one function each so a label used twice is one string for translators.
QString pasteLabel(bool enterCopies)
{
    //: Cheat sheet row: Return pastes (or copies, with the setting) the selected clip
    return enterCopies ? Tr::tr("Copy", "cheat sheet") : Tr::tr("Paste", "cheat sheet");
}

QString plainLabel(bool enterCopies)
{
    //: Cheat sheet row: Shift-Return pastes (or copies) without formatting
    return enterCopies ? Tr::tr("Copy as plain text", "cheat sheet") : Tr::tr("Paste as plain text", "cheat sheet");
}

QString detailsWord()
{
    //: Cheat sheet: the Details row, group title and title word (the clip's detail page)
    return Tr::tr("Details", "cheat sheet");
}

QString listWord()
{
    //: Cheat sheet: the List group title and title word (the popup's list page)
    return Tr::tr("List", "cheat sheet");
}

QString escapeCap()
{
    return QStringLiteral("esc");
}

const QString& upDownCap()
{
    static const QString cap = QStringLiteral("↑↓");
    return cap;
}

QString joined(const QStringList& tokens)
{
    return tokens.join(QString());
}

QStringList withoutLast(QStringList tokens)
{
    if (!tokens.isEmpty())
        tokens.removeLast();
    return tokens;
}

QStringList chordCaps(const PopupBindings& bindings, PopupShortcut shortcut)
{
    return caps(bindings.chord(shortcut));
}

// A built-in action on the shifted form of another shortcut's chord: no caps while that shifted chord does something
// else in one of the given pages, or while the base chord is unbound.
QStringList shiftedCaps(const PopupBindings& bindings, PopupShortcut shortcut, bool listPage, bool detailPage)
{
    const PopupChord base = bindings.chord(shortcut);
    if (base.isUnbound())
        return {};
    const PopupChord shifted = base.withShift();
    if (listPage && chordIsLive(shifted, PopupKeyState::representativeProbes(true), bindings))
        return {};
    if (detailPage && chordIsLive(shifted, PopupKeyState::representativeProbes(false), bindings))
        return {};
    return caps(shifted);
}

QStringList arrowWithChord(const QString& arrow, const PopupChord& chord)
{
    QStringList result {arrow};
    if (!chord.isUnbound())
        result.append(joined(chord.displayTokens()));
    return result;
}

QList<CheatSheetRow> filterRows(const PopupBindings& bindings)
{
    static const std::array<PopupShortcut, 7> filters {
        S::filterAll, S::filterText, S::filterImage, S::filterLink, S::filterFile, S::filterColor, S::filterCode};
    QList<PopupChord> chords;
    for (PopupShortcut filter : filters)
        chords.append(bindings.chord(filter));
    bool shared = true;
    const QStringList modifiers = withoutLast(chords.first().displayTokens());
    for (const PopupChord& chord : chords)
        shared = shared && !chord.isUnbound() && withoutLast(chord.displayTokens()) == modifiers;
    if (shared) {
        const auto keys = [&chords](int from, int to) {
            QStringList result;
            for (int index = from; index < to; ++index)
                result.append(chords.at(index).key.toUpper());
            return result.join(QLatin1Char('/'));
        };
        const QString modifier = joined(modifiers);
        return {
            //: Cheat sheet row: the first four kind filters under one modifier
            {Tr::tr("All / Text / Image / Link", "cheat sheet"), {modifier, keys(0, 4)}},
            //: Cheat sheet row: the last three kind filters under one modifier
            {Tr::tr("File / Color / Code", "cheat sheet"), {modifier, keys(4, 7)}},
        };
    }
    QList<CheatSheetRow> rows;
    for (int index = 0; index < int(filters.size()); ++index)
        rows.append({popupShortcutTitle(filters.at(index)), caps(chords.at(index))});
    return rows;
}

} // namespace

QStringList caps(const PopupChord& chord)
{
    QStringList tokens = chord.displayTokens();
    if (tokens.size() < 2)
        return tokens;
    const QString key = tokens.takeLast();
    return {joined(tokens), key};
}

QStringList moveSelectionCaps(const PopupBindings& bindings)
{
    QStringList result {QStringLiteral("↑"), QStringLiteral("↓")};
    const PopupChord up = bindings.chord(S::moveSelectionUp);
    const PopupChord down = bindings.chord(S::moveSelectionDown);
    const QStringList upTokens = up.displayTokens();
    const QStringList downTokens = down.displayTokens();
    if (!up.isUnbound() && !down.isUnbound() && withoutLast(upTokens) == withoutLast(downTokens)) {
        result.append(joined(withoutLast(upTokens)));
        result.append(upTokens.last() + QLatin1Char('/') + downTokens.last());
        return result;
    }
    for (const QStringList& tokens : {upTokens, downTokens}) {
        if (!tokens.isEmpty())
            result.append(joined(tokens));
    }
    return result;
}

QStringList detailsCaps(const PopupBindings& bindings)
{
    return arrowWithChord(QStringLiteral("→"), bindings.chord(S::moveSelectionRight));
}

QStringList backCaps(const PopupBindings& bindings)
{
    return arrowWithChord(QStringLiteral("←"), bindings.chord(S::moveSelectionLeft));
}

QList<CheatSheetRow> essentialRows(const CheatSheetInputs& inputs)
{
    const PopupBindings& bindings = inputs.bindings;
    const bool copies = inputs.enterCopies;
    const QString numbers = QStringLiteral("1–9");
    return {
        {pasteLabel(copies), {QStringLiteral("↵")}},
        {plainLabel(copies), {QStringLiteral("⇧"), QStringLiteral("↵")}},
        //: Cheat sheet row: the arrows and chords that move the selected row
        {Tr::tr("Move selection", "cheat sheet"), moveSelectionCaps(bindings)},
        //: Cheat sheet row: Ctrl with a digit pastes (or copies) the Nth recent clip
        {copies ? Tr::tr("Copy recent", "cheat sheet") : Tr::tr("Paste recent", "cheat sheet"),
            {QStringLiteral("⌘"), numbers}},
        //: Cheat sheet row: Super with a digit pastes (or copies) the Nth pinned clip
        {copies ? Tr::tr("Copy pinned", "cheat sheet") : Tr::tr("Paste pinned", "cheat sheet"),
            {QStringLiteral("⌃"), numbers}},
        {detailsWord(), detailsCaps(bindings)},
        //: Cheat sheet row: back from the clip's detail page
        {Tr::tr("Back", "cheat sheet"), backCaps(bindings)},
        //: Cheat sheet row: the selected row's actions menu
        {Tr::tr("Actions menu", "cheat sheet"), chordCaps(bindings, S::showRowActions)},
        //: Cheat sheet row
        {Tr::tr("Pin or unpin", "cheat sheet"), chordCaps(bindings, S::togglePin)},
        //: Cheat sheet row: delete the selected clip
        {Tr::tr("Delete", "cheat sheet"), chordCaps(bindings, S::deleteItem)},
        //: Cheat sheet row: Escape backs out one level and closes the popup when nothing is left
        {Tr::tr("Back / close", "cheat sheet"), {escapeCap()}},
    };
}

QList<CheatSheetGroup> fullGroups(const CheatSheetInputs& inputs)
{
    const PopupBindings& bindings = inputs.bindings;
    QList<CheatSheetGroup> groups;
    //: Cheat sheet group title: the essential shortcuts
    groups.append({Tr::tr("Basics", "cheat sheet"), essentialRows(inputs)});

    groups.append({listWord(),
        {
            //: Cheat sheet row: move the selection by five rows
            {Tr::tr("Jump 5 items", "cheat sheet"), {QStringLiteral("⌥"), upDownCap()}},
            //: Cheat sheet row: page the list selection by about one screenful
            {Tr::tr("Page up / down", "cheat sheet"), {QStringLiteral("⌘"), upDownCap()}},
            //: Cheat sheet row: in the grid, open the selected clip's details
            {Tr::tr("Grid: open details", "cheat sheet"), chordCaps(bindings, S::openDetails)},
        }});

    QList<CheatSheetRow> find {
        //: Cheat sheet row
        {Tr::tr("Collections menu", "cheat sheet"), chordCaps(bindings, S::collectionsMenu)},
        //: Cheat sheet row
        {Tr::tr("New collection", "cheat sheet"), chordCaps(bindings, S::newCollection)},
        //: Cheat sheet row
        {Tr::tr("Previous collection", "cheat sheet"), chordCaps(bindings, S::previousCollection)},
        //: Cheat sheet row
        {Tr::tr("Next collection", "cheat sheet"), chordCaps(bindings, S::nextCollection)},
    };
    find.append(filterRows(bindings));
    //: Cheat sheet row: narrow the list to the application the popup was opened over
    find.append({Tr::tr("Filter by the app you’re in", "cheat sheet"), chordCaps(bindings, S::scopePreviousApp)});
    //: Cheat sheet row: open the editor of the current application's context
    find.append({Tr::tr("Edit context", "cheat sheet"), shiftedCaps(bindings, S::scopePreviousApp, true, false)});
    //: Cheat sheet row: switch between the grid and the list
    find.append({Tr::tr("Grid or list view", "cheat sheet"), chordCaps(bindings, S::toggleGridView)});
    //: Cheat sheet group title: search, collections and kind filters
    groups.append({Tr::tr("Find & filter", "cheat sheet"), find});

    //: Cheat sheet group title: selecting several clips
    groups.append({Tr::tr("Select", "cheat sheet"),
        {
            //: Cheat sheet row: grow the selection by one row
            {Tr::tr("Extend selection", "cheat sheet"), {QStringLiteral("⇧"), upDownCap()}},
            //: Cheat sheet row
            {Tr::tr("Select all", "cheat sheet"), chordCaps(bindings, S::selectAll)},
            //: Cheat sheet row: the first step of Escape
            {Tr::tr("Clear selection", "cheat sheet"), {escapeCap()}},
        }});

    QList<CheatSheetRow> window {
        {Tr::tr("Back / close", "cheat sheet"), {escapeCap()}},
        //: Cheat sheet row: close the popup
        {Tr::tr("Close window", "cheat sheet"), chordCaps(bindings, S::dismissPopup)},
        //: Cheat sheet row: open the settings window
        {Tr::tr("Settings", "cheat sheet"), {QStringLiteral("⌘"), QStringLiteral(",")}},
    };
    if (!inputs.keepOpenCaps.isEmpty())
        //: Cheat sheet row: the mode that keeps the popup up over other windows
        window.append({Tr::tr("Keep on top", "cheat sheet"), inputs.keepOpenCaps});
    //: Cheat sheet group title: the popup window
    groups.append({Tr::tr("Window", "cheat sheet"), window});

    groups.append({detailsWord(),
        {
            {pasteLabel(inputs.enterCopies), {QStringLiteral("↵")}},
            {plainLabel(inputs.enterCopies), {QStringLiteral("⇧"), QStringLiteral("↵")}},
            //: Cheat sheet row: from the detail page back to the list
            {Tr::tr("Back to list", "cheat sheet"), backCaps(bindings)},
            //: Cheat sheet row: scroll the open clip by line
            {Tr::tr("Scroll content", "cheat sheet"), {upDownCap()}},
            //: Cheat sheet row: scroll the open clip by page
            {Tr::tr("Page content", "cheat sheet"), {QStringLiteral("⌥"), upDownCap()}},
            //: Cheat sheet row: scroll the open clip to its start or end
            {Tr::tr("Top or bottom", "cheat sheet"), {QStringLiteral("⌘"), upDownCap()}},
            //: Cheat sheet row: move between the content and the note and information column
            {Tr::tr("Switch column", "cheat sheet"), {QStringLiteral("⇥")}},
            //: Cheat sheet row: full-size zoom of an image, or the file's preview
            {Tr::tr("Preview image or file", "cheat sheet"), {QStringLiteral("␣")}},
            //: Cheat sheet row: find text in the open clip
            {Tr::tr("Find in clip", "cheat sheet"), chordCaps(bindings, S::findInDetail)},
            //: Cheat sheet row
            {Tr::tr("Next match", "cheat sheet"), chordCaps(bindings, S::findNext)},
            //: Cheat sheet row
            {Tr::tr("Previous match", "cheat sheet"), shiftedCaps(bindings, S::findNext, false, true)},
        }});

    //: Cheat sheet group title: pinning, notes, editing, sharing and deleting clips
    groups.append({Tr::tr("Organize", "cheat sheet"),
        {
            {Tr::tr("Pin or unpin", "cheat sheet"), chordCaps(bindings, S::togglePin)},
            //: Cheat sheet row
            {Tr::tr("Add or edit note", "cheat sheet"), chordCaps(bindings, S::addNote)},
            //: Cheat sheet row
            {Tr::tr("Edit content", "cheat sheet"), chordCaps(bindings, S::editContent)},
            //: Cheat sheet row
            {Tr::tr("Copy selected", "cheat sheet"), chordCaps(bindings, S::copySelected)},
            {Tr::tr("Copy as plain text", "cheat sheet"), shiftedCaps(bindings, S::copySelected, true, true)},
            //: Cheat sheet row: paste an image into a terminal
            {Tr::tr("Image to terminal", "cheat sheet"), {QStringLiteral("⌃"), QStringLiteral("↵")}},
            //: Cheat sheet row: open a link or reveal a file (web search is off) / or search the web for other clips
            {inputs.webSearchOff ? Tr::tr("Open or reveal", "cheat sheet")
                                 : Tr::tr("Open, reveal, or search", "cheat sheet"),
                chordCaps(bindings, S::webSearch)},
            //: Cheat sheet row
            {Tr::tr("Save to file", "cheat sheet"), chordCaps(bindings, S::saveToFile)},
            //: Cheat sheet row
            {Tr::tr("Share", "cheat sheet"), chordCaps(bindings, S::share)},
            //: Cheat sheet row
            {Tr::tr("Delete item", "cheat sheet"), chordCaps(bindings, S::deleteItem)},
            //: Cheat sheet row
            {Tr::tr("Undo delete", "cheat sheet"), chordCaps(bindings, S::undoDelete)},
            //: Cheat sheet row
            {Tr::tr("Add to collection", "cheat sheet"), chordCaps(bindings, S::addToCollection)},
            //: Cheat sheet row: move a pinned clip by one slot
            {Tr::tr("Reorder pin", "cheat sheet"), {QStringLiteral("⇧"), upDownCap()}},
            //: Cheat sheet row: move a pinned clip by five slots
            {Tr::tr("Reorder pin by 5", "cheat sheet"), {QStringLiteral("⌥⇧"), upDownCap()}},
            //: Cheat sheet row: move a pinned clip to either end of the pinned group
            {Tr::tr("Pin to top / bottom", "cheat sheet"), {QStringLiteral("⌘⇧"), upDownCap()}},
        }});
    return groups;
}

QList<CheatSheetRow> visibleRows(
    const QList<CheatSheetRow>& rows, int groupIndex, CheatSheetContext context, bool activeIsImage)
{
    if (context != CheatSheetContext::detail || groupIndex != organize)
        return rows;
    QList<CheatSheetRow> kept = rows.mid(0, 10);
    // The sixth row is "Image to terminal": on the detail page only an image can go to a terminal.
    if (!activeIsImage && kept.size() > 5)
        kept.removeAt(5);
    return kept;
}

std::array<QList<int>, 2> columns(CheatSheetContext context)
{
    if (context == CheatSheetContext::detail)
        return {QList<int> {details}, QList<int> {organize, window}};
    return {QList<int> {list, findAndFilter, select}, QList<int> {organize, window}};
}

QString groupSymbol(int groupIndex)
{
    static const std::array<const char16_t*, 7> symbols {
        u"keyboard", u"list.bullet", u"magnifyingglass", u"checkmark.circle", u"macwindow", u"doc.text", u"tray.full"};
    if (groupIndex < 0 || groupIndex >= int(symbols.size()))
        return QStringLiteral("questionmark.circle");
    return QString::fromUtf16(symbols.at(groupIndex));
}

QString titleScopeWord(CheatSheetContext context)
{
    switch (context) {
    case CheatSheetContext::list:
        return listWord();
    case CheatSheetContext::grid:
        //: Cheat sheet: the full sheet's title word when opened from the grid
        return Tr::tr("Grid", "cheat sheet");
    case CheatSheetContext::detail:
        return detailsWord();
    }
    return listWord();
}

} // namespace tovanel::CheatSheetContent
