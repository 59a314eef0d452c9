#pragma once

#include "core/keys/KeyChord.h"
#include "core/keys/PopupChord.h"
#include "core/keys/PopupShortcut.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

namespace tovanel {

// The user's rebinding of the popup shortcuts. A shortcut without an override has its built-in chord; an override of
// the unbound chord takes the chord away; any other override is the shortcut's chord.
class PopupBindings {
public:
    // Why a recorded chord may not be stored, or that it may.
    struct Validation {
        enum class Kind { accepted, needsModifier, reservedCheatSheet, reservedDigit, conflict };
        Kind kind = Kind::accepted;
        // The shortcut already on the chord, for `conflict`.
        std::optional<PopupShortcut> conflictingShortcut;

        static Validation accepted() { return {}; }
        static Validation conflictWith(PopupShortcut shortcut) { return {Kind::conflict, shortcut}; }
        bool isAccepted() const { return kind == Kind::accepted; }
        bool operator==(const Validation&) const = default;
    };

    PopupBindings() = default;

    // The built-in bindings: no overrides.
    static const PopupBindings& defaultBindings();

    const QMap<PopupShortcut, PopupChord>& overrides() const { return m_overrides; }

    // The effective chord: the override when there is one, else the built-in chord.
    PopupChord chord(PopupShortcut shortcut) const;

    // Stores the chord as the override as given (no validation); nothing removes the override.
    void setOverride(const std::optional<PopupChord>& chord, PopupShortcut shortcut);

    // Takes the chord away. deleteItem always keeps a chord; a shortcut whose built-in chord is already empty just
    // loses its override.
    void unbind(PopupShortcut shortcut);

    // Checks a chord for a shortcut without changing anything: a modifier other than ⇧ is needed (Delete alone is
    // allowed), ⌘? opens the cheat sheet, ⌘ or ⌃ with a key whose first character stands for a position 1 to 9 (see
    // positionDigit; digits of any script) belongs to the numbered paste keys, and a chord that another shortcut
    // already uses conflicts unless one acts on the list only and the other on the detail page only.
    Validation validate(const PopupChord& chord, PopupShortcut shortcut) const;

    // Validates and, when accepted, stores: a chord equal to the built-in one removes the override.
    Validation assign(const PopupChord& chord, PopupShortcut shortcut);

    // Every shortcut whose effective chord the key press triggers, in declaration order.
    QList<PopupShortcut> shortcutsMatching(const KeyChord& press) const;

    // The key-cap labels of the previous/next collection pair: one shared label set ending in "←→" when both sit on
    // the arrows with the same modifiers ("⌥", "←→" by default), else the two chords' labels.
    QStringList collectionStepHint() const;

    // The stored form: {"overrides": {<raw value>: <chord>, ...}}.
    QJsonObject toJson() const;
    QByteArray toJsonData() const;
    // Any unknown shortcut name or malformed chord makes the whole value unreadable; members other than "overrides"
    // are ignored.
    static std::optional<PopupBindings> fromJson(const QJsonValue& value);
    static std::optional<PopupBindings> fromJsonData(const QByteArray& data);

    bool operator==(const PopupBindings&) const = default;

private:
    QMap<PopupShortcut, PopupChord> m_overrides;
};

} // namespace tovanel
