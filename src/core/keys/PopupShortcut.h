#pragma once

#include "core/ClipboardFilter.h"
#include "core/keys/PopupChord.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <optional>

namespace tovanel {

// The popup's rebindable commands, in declaration order; every walk over the shortcuts uses this order. The raw value
// (stored as the key of an override) is the case name.
enum class PopupShortcut {
    copySelected,
    undoDelete,
    togglePin,
    addNote,
    editContent,
    collectionsMenu,
    webSearch,
    filterAll,
    filterText,
    filterImage,
    filterLink,
    filterFile,
    filterColor,
    filterCode,
    toggleGridView,
    openDetails,
    deleteItem,
    addToCollection,
    saveToFile,
    share,
    newCollection,
    showRowActions,
    dismissPopup,
    findNext,
    findInDetail,
    previousCollection,
    nextCollection,
    scopePreviousApp,
    moveSelectionUp,
    moveSelectionDown,
    moveSelectionLeft,
    moveSelectionRight,
    keepOnTop,
    selectAll,
};

// Where a shortcut acts, which decides whether two shortcuts on one chord conflict: they do unless one acts on the list
// only and the other on the detail page only.
enum class PopupShortcutScope { anywhere, detailOnly, listOnly };

// All 34 shortcuts in declaration order.
const QList<PopupShortcut>& allPopupShortcuts();

QString popupShortcutRawValue(PopupShortcut shortcut);
// Only an exact case name gives a shortcut (letter case counts).
std::optional<PopupShortcut> popupShortcutFromRawValue(QStringView raw);

// The localised title (Shortcuts tab, cheat sheet, the recorder's "already taken" message).
QString popupShortcutTitle(PopupShortcut shortcut);
// The Shortcuts tab row label: "Open or reveal" for webSearch while web search is off (the chord still opens links
// and reveals files), otherwise the title.
QString popupShortcutSettingsRowTitle(PopupShortcut shortcut, bool webSearchOff);

// The built-in chord, key lowercased.
PopupChord popupShortcutDefaultChord(PopupShortcut shortcut);

// The kind filter of the seven filter shortcuts; nothing for every other shortcut.
std::optional<ClipboardFilter> popupShortcutFilter(PopupShortcut shortcut);
// The first shortcut in declaration order that selects the filter.
std::optional<PopupShortcut> popupShortcutForFilter(const ClipboardFilter& filter);

PopupShortcutScope popupShortcutScope(PopupShortcut shortcut);

size_t qHash(PopupShortcut shortcut, size_t seed = 0) noexcept;

} // namespace tovanel

template<> struct std::hash<tovanel::PopupShortcut> {
    size_t operator()(tovanel::PopupShortcut shortcut) const noexcept { return tovanel::qHash(shortcut, 0); }
};
