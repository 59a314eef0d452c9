#pragma once

// Chords, snapshots and printing for the key tests.

#include "core/keys/KeyChord.h"
#include "core/keys/PopupKeyState.h"
#include "popup/model/keys/PopupKeyAction.h"

#include <initializer_list>
#include <optional>
#include <ostream>

namespace tovanel {

inline void PrintTo(const PopupKeyAction& action, std::ostream* out)
{
    *out << action.description().toStdString();
}

inline void PrintTo(const KeyChord& chord, std::ostream* out)
{
    static const char* const names[] = {"", "up", "down", "left", "right", "return", "delete", "escape"};
    const int mods = chord.modifiers.rawValue;
    *out << ((mods & KeyChord::Modifiers::Control) ? "⌃" : "") << ((mods & KeyChord::Modifiers::Option) ? "⌥" : "")
         << ((mods & KeyChord::Modifiers::Shift) ? "⇧" : "") << ((mods & KeyChord::Modifiers::Command) ? "⌘" : "");
    if (chord.key.isCharacter())
        *out << '"' << (chord.key.character == u"\t" ? std::string("\\t") : chord.key.character.toStdString()) << '"';
    else
        *out << names[static_cast<int>(chord.key.kind)];
}

} // namespace tovanel

namespace keytest {

using tovanel::KeyChord;
using tovanel::PopupKeyAction;
using tovanel::PopupKeyState;
using S = PopupKeyState;
using A = PopupKeyAction;
using AK = PopupKeyAction::Kind;
using Resolution = std::optional<PopupKeyAction>;
using Flags = std::initializer_list<bool PopupKeyState::*>;

constexpr int Cmd = KeyChord::Modifiers::Command;
constexpr int Opt = KeyChord::Modifiers::Option;
constexpr int Ctrl = KeyChord::Modifiers::Control;
constexpr int Shift = KeyChord::Modifiers::Shift;

inline KeyChord ch(const char* character, int modifiers = 0)
{
    return KeyChord {KeyChord::Key::ofCharacter(QString::fromUtf8(character)), KeyChord::Modifiers(modifiers)};
}

inline KeyChord key(KeyChord::Key::Kind kind, int modifiers = 0)
{
    return KeyChord {KeyChord::Key::named(kind), KeyChord::Modifiers(modifiers)};
}

inline KeyChord up(int modifiers = 0)
{
    return key(KeyChord::Key::Kind::Up, modifiers);
}
inline KeyChord down(int modifiers = 0)
{
    return key(KeyChord::Key::Kind::Down, modifiers);
}
inline KeyChord left(int modifiers = 0)
{
    return key(KeyChord::Key::Kind::Left, modifiers);
}
inline KeyChord right(int modifiers = 0)
{
    return key(KeyChord::Key::Kind::Right, modifiers);
}
inline KeyChord ret(int modifiers = 0)
{
    return key(KeyChord::Key::Kind::Return, modifiers);
}
inline KeyChord del(int modifiers = 0)
{
    return key(KeyChord::Key::Kind::Delete, modifiers);
}
inline KeyChord esc(int modifiers = 0)
{
    return key(KeyChord::Key::Kind::Escape, modifiers);
}
inline KeyChord tab(int modifiers = 0)
{
    return ch("\t", modifiers);
}
inline KeyChord space(int modifiers = 0)
{
    return ch(" ", modifiers);
}

inline PopupKeyState with(PopupKeyState state, Flags on, Flags off)
{
    for (bool PopupKeyState::*flag : on)
        state.*flag = true;
    for (bool PopupKeyState::*flag : off)
        state.*flag = false;
    return state;
}

// The list page, empty search text, nothing selected and nothing open; `on` and `off` set and clear further flags
// (clearing queryIsEmpty types a search text).
inline PopupKeyState list(Flags on = {}, Flags off = {})
{
    PopupKeyState state;
    state.isList = true;
    state.queryIsEmpty = true;
    state.detailFindQueryIsEmpty = true;
    return with(state, on, off);
}

// A detail page of a plain item (not editable, findable, image or file unless `on` says so), nothing focused, find
// bar closed, empty search text.
inline PopupKeyState detail(Flags on = {}, Flags off = {})
{
    PopupKeyState state;
    state.hasActiveEntry = true;
    state.queryIsEmpty = true;
    state.detailFindQueryIsEmpty = true;
    return with(state, on, off);
}

// The list with a selected row: what most item commands need.
inline PopupKeyState selected(Flags on = {}, Flags off = {})
{
    return with(list({&S::hasSelection, &S::hasActiveEntry}), on, off);
}

// A typed search text.
inline constexpr Flags typed = {&S::queryIsEmpty};

} // namespace keytest
