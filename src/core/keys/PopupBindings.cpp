/*
 * Resolves each popup shortcut to its effective chord by laying a sparse map of overrides over the
 * built-in chords. Key matching and the conflict check both read through chord(), so they see
 * overrides and defaults alike. A recorded chord goes through assign, which stores only what
 * validate accepts; setOverride, unbind and fromJson write the map without that check. Only the
 * overrides are serialised, so a shortcut left alone keeps following its built-in chord.
 */
#include "core/keys/PopupBindings.h"

#include "core/keys/KeyCharacter.h"

#include <QJsonDocument>

namespace tovanel {

const PopupBindings& PopupBindings::defaultBindings()
{
    static const PopupBindings bindings;
    return bindings;
}

PopupChord PopupBindings::chord(PopupShortcut shortcut) const
{
    // An unbound override is found here too and returned as an empty chord; only a missing entry
    // falls back to the default.
    const auto found = m_overrides.constFind(shortcut);
    if (found != m_overrides.constEnd())
        return *found;
    return popupShortcutDefaultChord(shortcut);
}

void PopupBindings::setOverride(const std::optional<PopupChord>& chord, PopupShortcut shortcut)
{
    if (chord)
        m_overrides.insert(shortcut, *chord);
    else
        m_overrides.remove(shortcut);
}

void PopupBindings::unbind(PopupShortcut shortcut)
{
    if (shortcut == PopupShortcut::deleteItem)
        return;
    // Storing an unbound entry over an already empty default would change nothing for the user,
    // yet make these bindings unequal to ones without it.
    if (popupShortcutDefaultChord(shortcut).isUnbound())
        m_overrides.remove(shortcut);
    else
        m_overrides.insert(shortcut, PopupChord::unbound());
}

PopupBindings::Validation PopupBindings::validate(const PopupChord& candidate, PopupShortcut shortcut) const
{
    // ⇧⌫ passes as well as plain ⌫. The unbound chord has no modifier and is refused here, so a
    // chord is taken away through unbind, not assign.
    const bool isDeleteKey = candidate.key.size() == 1 && candidate.key.at(0) == QChar(PopupChord::kDeleteKey);
    if (!candidate.command && !candidate.option && !candidate.control && !isDeleteKey)
        return {Validation::Kind::needsModifier, std::nullopt};

    // Shift is not tested, because many layouts need it to type "?": ⌘? and ⇧⌘? are both reserved,
    // while ⌥⌘? goes on to the next checks.
    if (candidate.key == QStringLiteral("?") && candidate.command && !candidate.option && !candidate.control)
        return {Validation::Kind::reservedCheatSheet, std::nullopt};

    // ⌥3 passes and ⌥⌘3 does not, since option alone is not reserved. ⌘0 passes too, as 0 is no
    // position.
    if ((candidate.command || candidate.control) && positionDigit(candidate.key))
        return {Validation::Kind::reservedDigit, std::nullopt};

    const PopupShortcutScope scope = popupShortcutScope(shortcut);
    for (PopupShortcut other : allPopupShortcuts()) {
        // Skipping the shortcut itself lets its current chord be recorded again. Comparing
        // effective chords frees a built-in chord once its owner has been moved elsewhere.
        if (other == shortcut || chord(other) != candidate)
            continue;
        const PopupShortcutScope otherScope = popupShortcutScope(other);
        if (scope == PopupShortcutScope::anywhere || otherScope == PopupShortcutScope::anywhere || scope == otherScope)
            return Validation::conflictWith(other);
    }
    return Validation::accepted();
}

PopupBindings::Validation PopupBindings::assign(const PopupChord& candidate, PopupShortcut shortcut)
{
    const Validation result = validate(candidate, shortcut);
    if (!result.isAccepted())
        return result;
    // Recording the default again leaves no entry, so the bindings compare equal to ones that were
    // never changed.
    if (candidate == popupShortcutDefaultChord(shortcut))
        m_overrides.remove(shortcut);
    else
        m_overrides.insert(shortcut, candidate);
    return result;
}

QList<PopupShortcut> PopupBindings::shortcutsMatching(const KeyChord& press) const
{
    QList<PopupShortcut> matching;
    // Shortcuts of different scopes may share a chord, so one press can yield several; choosing
    // among them is left to the caller.
    for (PopupShortcut shortcut : allPopupShortcuts()) {
        if (chord(shortcut).matches(press))
            matching << shortcut;
    }
    return matching;
}

QStringList PopupBindings::collectionStepHint() const
{
    // The fallbacks are ⌥← and ⌥→ (the flags run command, option, control, shift) and must agree
    // with the built-in chords, because chord() is not consulted here.
    const PopupChord previous = m_overrides.value(PopupShortcut::previousCollection,
        PopupChord {QString(QChar(PopupChord::kLeftArrowKey)), false, true, false, false});
    const PopupChord next = m_overrides.value(PopupShortcut::nextCollection,
        PopupChord {QString(QChar(PopupChord::kRightArrowKey)), false, true, false, false});
    // Direction counts: with previous on → and next on ←, the pair gets two separate labels.
    const bool onArrows = previous.key == QString(QChar(PopupChord::kLeftArrowKey))
        && next.key == QString(QChar(PopupChord::kRightArrowKey));
    const bool sameFlags = previous.command == next.command && previous.option == next.option
        && previous.control == next.control && previous.shift == next.shift;
    if (onArrows && sameFlags) {
        QStringList tokens = previous.displayTokens();
        // displayTokens puts the key last, and onArrows guarantees there is one, so ["⌥", "←"]
        // becomes ["⌥", "←→"].
        tokens.removeLast();
        tokens << QStringLiteral("←→");
        return tokens;
    }
    // Always two entries: ⌘[ and ⌘] give "⌘[" and "⌘]", and an unbound chord gives an empty
    // string.
    return {previous.displayTokens().join(QString()), next.displayTokens().join(QString())};
}

QJsonObject PopupBindings::toJson() const
{
    QJsonObject overrides;
    // An unbound override is written with its empty key, so after loading the shortcut stays
    // without a chord instead of regaining its default.
    for (auto it = m_overrides.constBegin(); it != m_overrides.constEnd(); ++it)
        overrides.insert(popupShortcutRawValue(it.key()), it.value().toJson());
    return QJsonObject {{QStringLiteral("overrides"), overrides}};
}

QByteArray PopupBindings::toJsonData() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

std::optional<PopupBindings> PopupBindings::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    // A missing "overrides" member fails the object test below, whereas an empty object is valid
    // and means no changes.
    const QJsonValue overridesValue = value.toObject().value(QStringLiteral("overrides"));
    if (!overridesValue.isObject())
        return std::nullopt;
    const QJsonObject overrides = overridesValue.toObject();
    PopupBindings bindings;
    for (auto it = overrides.constBegin(); it != overrides.constEnd(); ++it) {
        const auto shortcut = popupShortcutFromRawValue(it.key());
        const auto chord = PopupChord::fromJson(it.value());
        if (!shortcut || !chord)
            return std::nullopt;
        // Entries are kept as stored, even one equal to the built-in chord.
        bindings.m_overrides.insert(*shortcut, *chord);
    }
    return bindings;
}

std::optional<PopupBindings> PopupBindings::fromJsonData(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // A top-level array parses without error, hence the separate object test.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}

} // namespace tovanel
