#pragma once

#include "core/keys/KeyChord.h"
#include "popup/views/rows/RowMenuConfiguration.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace tovanel {

// What an item of the row menu does when chosen.
enum class RowMenuAction {
    none,
    preview,
    searchWeb,
    copyClip,
    copyPlainClip,
    pasteClip,
    pastePlain,
    shareClip,
    editContent,
    togglePin,
    moveTop,
    moveUp,
    moveDown,
    moveBottom,
    addNote,
    saveClip,
    deleteClip,
    newCollection,
    openAddPicker,
    toggleMembership,
};

// A menu item's key: one character ("\r" Return, U+0008 the delete key, U+F700 and U+F701 the up and down arrows,
// any other key its lower-case character) and the modifiers.
struct RowMenuKey {
    QString key;
    KeyChord::Modifiers modifiers;
    bool operator==(const RowMenuKey&) const = default;

    // The key from a popup chord: nothing for an unbound chord and for a bare Return.
    static std::optional<RowMenuKey> fromChord(const PopupChord& chord);
    // The key-cap tokens: ⌃ ⌥ ⇧ ⌘ for the modifiers in that order, then the key (↵ ⌫ ↑ ↓ ← →, else upper case).
    QStringList tokens() const;
    // Whether a key press is this key (modifiers exactly equal).
    bool matches(const KeyChord& press) const;
};

// One entry of the menu: an item, a separator, or the collections item with its submenu.
struct RowMenuEntry {
    enum class Kind { item, separator, submenu };
    Kind kind = Kind::item;
    QString title;
    QString symbol; // named symbol; empty for none
    RowMenuAction action = RowMenuAction::none;
    std::optional<RowMenuKey> key;
    // Collection items: their colour swatch, collection and membership.
    bool isCollection = false;
    std::optional<QString> colorID;
    QUuid collectionID;
    bool checked = false;
    // The Paste item whose bare Return shows while nothing is highlighted.
    bool isReturnItem = false;
    QList<RowMenuEntry> children;

    bool operator==(const RowMenuEntry&) const = default;
};

// The whole menu in order, separators included, the derived plain-copy chord kept on one item only.
QList<RowMenuEntry> buildRowMenuModel(const RowMenuConfiguration& configuration);

} // namespace tovanel
