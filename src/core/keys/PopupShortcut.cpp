/*
 * Keeps the stored name, default chord and scope of the popup shortcuts in one table and answers
 * lookups from it. Lookups by shortcut index the table with the enum value, so the rows must stand
 * in the enum's order; the lookup by stored name scans it. Titles and kind filters come from
 * switches instead, and finding the shortcut of a filter means walking the shortcut list and
 * asking the filter switch about one after another.
 */
#include "core/keys/PopupShortcut.h"

#include <QCoreApplication>
#include <QHashFunctions>

#include <array>

namespace tovanel {

namespace {

// Must equal both the number of enum cases and the number of rows. One row too many does not
// compile, but with a row too few std::array fills the end with zeros, which leaves a null
// rawValue and the shortcut copySelected in that place.
constexpr int kShortcutCount = 34;

// One shortcut's built-in facts. The four flags are told apart only by position, in the order
// command, option, control, shift: u's' with Y, N, N, Y makes share ⌘⇧S, and u'k' with Y, N, Y, N
// makes keepOnTop ⌘⌃K.
struct ShortcutRow {
    PopupShortcut shortcut;
    // Has to be unique, since the lookup by name returns the first match, and Latin-1, since it is
    // read through QLatin1String. Overrides are stored under this name, so after a rename an
    // override saved under the old one no longer finds its shortcut.
    const char* rawValue;
    char16_t key; // 0: no key
    bool command;
    bool option;
    bool control;
    bool shift;
    PopupShortcutScope scope;
};

using S = PopupShortcut;
using Scope = PopupShortcutScope;
constexpr bool Y = true;
constexpr bool N = false;

// Built-in chords and scopes, in declaration order. ⌘G and ⌘F are shared on purpose: one member of each pair acts on
// the list only and the other on the detail page only.
constexpr std::array<ShortcutRow, kShortcutCount> kRows {{
    {S::copySelected, "copySelected", u'c', Y, N, N, N, Scope::anywhere},
    {S::undoDelete, "undoDelete", u'z', Y, N, N, N, Scope::listOnly},
    {S::togglePin, "togglePin", u'p', Y, N, N, N, Scope::anywhere},
    {S::addNote, "addNote", u'n', Y, N, N, N, Scope::anywhere},
    {S::editContent, "editContent", u'e', Y, N, N, N, Scope::anywhere},
    {S::collectionsMenu, "collectionsMenu", u'o', Y, N, N, N, Scope::listOnly},
    {S::webSearch, "webSearch", u'l', Y, N, N, N, Scope::anywhere},
    {S::filterAll, "filterAll", u'0', Y, N, N, N, Scope::listOnly},
    {S::filterText, "filterText", u't', Y, N, N, N, Scope::listOnly},
    {S::filterImage, "filterImage", u'i', Y, N, N, N, Scope::listOnly},
    {S::filterLink, "filterLink", u'u', Y, N, N, N, Scope::listOnly},
    {S::filterFile, "filterFile", u'f', Y, N, N, N, Scope::listOnly},
    {S::filterColor, "filterColor", u'r', Y, N, N, N, Scope::listOnly},
    {S::filterCode, "filterCode", u'k', Y, N, N, N, Scope::listOnly},
    {S::toggleGridView, "toggleGridView", u'g', Y, N, N, N, Scope::listOnly},
    {S::openDetails, "openDetails", u'd', Y, N, N, N, Scope::listOnly},
    {S::deleteItem, "deleteItem", u'x', Y, N, N, N, Scope::anywhere},
    {S::addToCollection, "addToCollection", u'a', Y, Y, N, N, Scope::listOnly},
    {S::saveToFile, "saveToFile", u's', Y, N, N, N, Scope::anywhere},
    {S::share, "share", u's', Y, N, N, Y, Scope::anywhere},
    {S::newCollection, "newCollection", u'n', Y, N, N, Y, Scope::listOnly},
    {S::showRowActions, "showRowActions", PopupChord::kReturnKey, Y, N, N, N, Scope::listOnly},
    {S::dismissPopup, "dismissPopup", u'w', Y, N, N, N, Scope::anywhere},
    {S::findNext, "findNext", u'g', Y, N, N, N, Scope::detailOnly},
    {S::findInDetail, "findInDetail", u'f', Y, N, N, N, Scope::detailOnly},
    {S::previousCollection, "previousCollection", PopupChord::kLeftArrowKey, N, Y, N, N, Scope::listOnly},
    {S::nextCollection, "nextCollection", PopupChord::kRightArrowKey, N, Y, N, N, Scope::listOnly},
    {S::scopePreviousApp, "scopePreviousApp", u'b', Y, N, N, N, Scope::listOnly},
    {S::moveSelectionUp, "moveSelectionUp", u'p', N, N, Y, N, Scope::anywhere},
    {S::moveSelectionDown, "moveSelectionDown", u'n', N, N, Y, N, Scope::anywhere},
    {S::moveSelectionLeft, "moveSelectionLeft", 0, N, N, N, N, Scope::anywhere},
    {S::moveSelectionRight, "moveSelectionRight", 0, N, N, N, N, Scope::anywhere},
    {S::keepOnTop, "keepOnTop", u'k', Y, N, Y, N, Scope::anywhere},
    {S::selectAll, "selectAll", u'a', Y, N, N, Y, Scope::listOnly},
}};

// Indexes directly, with no search and no bounds check, so a number cast to the enum from
// elsewhere must be in range before it gets here. For example, togglePin has the value 2 and reads
// the third row.
const ShortcutRow& rowOf(PopupShortcut shortcut)
{
    return kRows[static_cast<size_t>(shortcut)];
}

// Named for lupdate, which files the texts of a Tr::tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PopupShortcut)
};

} // namespace

// The list is built on the first call and shared by later ones, so callers can keep the reference.
// C++ runs the initialisation of a local static once, even when several threads arrive together.
const QList<PopupShortcut>& allPopupShortcuts()
{
    static const QList<PopupShortcut> shortcuts = [] {
        QList<PopupShortcut> list;
        for (const ShortcutRow& row : kRows)
            list << row.shortcut;
        return list;
    }();
    return shortcuts;
}

QString popupShortcutRawValue(PopupShortcut shortcut)
{
    return QLatin1String(rowOf(shortcut).rawValue);
}

// Compares the name with the rows in turn. "togglePin" stops at the third row, while "TogglePin",
// an empty name or an unknown one runs through the table and gives nothing.
std::optional<PopupShortcut> popupShortcutFromRawValue(QStringView raw)
{
    for (const ShortcutRow& row : kRows) {
        if (raw == QLatin1String(row.rawValue))
            return row.shortcut;
    }
    return std::nullopt;
}

QString popupShortcutTitle(PopupShortcut shortcut)
{
    const char* comment = "Popup shortcut title (Shortcuts settings row, cheat sheet, recorder conflict message)";
    // There is no default label, so a compiler that checks switches over enums can warn when a new
    // shortcut has no title.
    switch (shortcut) {
    case S::copySelected:
        return Tr::tr("Copy selected item", comment);
    case S::undoDelete:
        return Tr::tr("Undo delete", comment);
    case S::togglePin:
        return Tr::tr("Pin or unpin", comment);
    case S::addNote:
        return Tr::tr("Add or edit note", comment);
    case S::editContent:
        return Tr::tr("Edit content", comment);
    case S::collectionsMenu:
        return Tr::tr("Collections menu", comment);
    case S::webSearch:
        return Tr::tr("Search the web", comment);
    case S::filterAll:
        return Tr::tr("All items", comment);
    case S::filterText:
        return Tr::tr("Text", comment);
    case S::filterImage:
        return Tr::tr("Images", comment);
    case S::filterLink:
        return Tr::tr("Links", comment);
    case S::filterFile:
        return Tr::tr("Files", comment);
    case S::filterColor:
        return Tr::tr("Colors", comment);
    case S::filterCode:
        return Tr::tr("Code", comment);
    case S::toggleGridView:
        return Tr::tr("Grid or list view", comment);
    case S::openDetails:
        return Tr::tr("Open details", comment);
    case S::deleteItem:
        return Tr::tr("Delete item", comment);
    case S::addToCollection:
        return Tr::tr("Add to collection", comment);
    case S::saveToFile:
        return Tr::tr("Save to file", comment);
    case S::share:
        return Tr::tr("Share", comment);
    case S::newCollection:
        return Tr::tr("New collection", comment);
    case S::showRowActions:
        return Tr::tr("Show item actions", comment);
    case S::dismissPopup:
        return Tr::tr("Close the popup", comment);
    case S::findNext:
        return Tr::tr("Find next match", comment);
    case S::findInDetail:
        return Tr::tr("Find in clip", comment);
    case S::previousCollection:
        return Tr::tr("Previous collection", comment);
    case S::nextCollection:
        return Tr::tr("Next collection", comment);
    case S::scopePreviousApp:
        return Tr::tr("Filter by the app you’re in", comment);
    case S::moveSelectionUp:
        return Tr::tr("Move selection up", comment);
    case S::moveSelectionDown:
        return Tr::tr("Move selection down", comment);
    case S::moveSelectionLeft:
        return Tr::tr("Move selection left", comment);
    case S::moveSelectionRight:
        return Tr::tr("Move selection right", comment);
    case S::keepOnTop:
        return Tr::tr("Keep on top", comment);
    case S::selectAll:
        return Tr::tr("Select all", comment);
    }
    // Reached only by a value that is not one of the enum's cases.
    return QString();
}

// The shortcut recorder names a conflicting shortcut through this function too, so its message
// shows the same words as the settings row.
QString popupShortcutSettingsRowTitle(PopupShortcut shortcut, bool webSearchOff)
{
    if (shortcut == S::webSearch && webSearchOff) {
        return Tr::tr("Open or reveal",
            "Shortcuts settings row title of the web-search chord while web search is off: it still opens links and "
            "reveals files");
    }
    return popupShortcutTitle(shortcut);
}

PopupChord popupShortcutDefaultChord(PopupShortcut shortcut)
{
    const ShortcutRow& row = rowOf(shortcut);
    // moveSelectionLeft and moveSelectionRight have key 0 and start without a chord. Without this
    // test they would get a key made of a null character.
    if (row.key == 0)
        return PopupChord::unbound();
    // The key becomes a one-character string in lower case, the form the recorder stores as well;
    // shift is told by its flag and not by a capital letter. selectAll, for example, gives "a"
    // with command and shift set.
    return PopupChord {QString(QChar(row.key)).toLower(), row.command, row.option, row.control, row.shift};
}

// filterAll returns a real filter that selects all items, while a shortcut that does not filter
// returns nothing. Callers must keep these two answers apart.
std::optional<ClipboardFilter> popupShortcutFilter(PopupShortcut shortcut)
{
    switch (shortcut) {
    case S::filterAll:
        return ClipboardFilter::all();
    case S::filterText:
        return ClipboardFilter::ofKind(ClipboardContentType::Text);
    case S::filterImage:
        return ClipboardFilter::ofKind(ClipboardContentType::Image);
    case S::filterLink:
        return ClipboardFilter::ofKind(ClipboardContentType::Link);
    case S::filterFile:
        return ClipboardFilter::ofKind(ClipboardContentType::File);
    case S::filterColor:
        return ClipboardFilter::ofKind(ClipboardContentType::Color);
    case S::filterCode:
        return ClipboardFilter::ofKind(ClipboardContentType::Code);
    default:
        return std::nullopt;
    }
}

std::optional<PopupShortcut> popupShortcutForFilter(const ClipboardFilter& filter)
{
    for (PopupShortcut shortcut : allPopupShortcuts()) {
        // An empty optional never equals a filter, so shortcuts that do not filter are passed
        // over. For the link filter the walk goes past filterAll, filterText and filterImage and
        // stops at filterLink.
        if (popupShortcutFilter(shortcut) == filter)
            return shortcut;
    }
    return std::nullopt;
}

PopupShortcutScope popupShortcutScope(PopupShortcut shortcut)
{
    return rowOf(shortcut).scope;
}

// Hashes the raw name with Qt's string hash, so equal shortcuts get equal hashes for the same
// seed. The std::hash specialisation calls this with seed 0, which keeps Qt and standard
// containers on one definition.
size_t qHash(PopupShortcut shortcut, size_t seed) noexcept
{
    return ::qHash(popupShortcutRawValue(shortcut), seed);
}

} // namespace tovanel
