#pragma once

#include <QString>

#include <optional>

namespace tovanel {

// The first user-perceived character (grapheme cluster) of the text; empty for an empty text.
QString firstCharacter(const QString& text);

// Whether the text is exactly one user-perceived character.
bool isSingleCharacter(const QString& text);

// The row position 1 to 9 that the text's first character stands for: its whole-number value as the Unicode numeric
// value gives it, so the digits of every script count (Arabic-Indic "٣" is 3). 0 never stands for a position, and
// neither does a character without a whole-number value. The numbered paste keys, the menu's numbered picks, the
// popup's key claims and the bindings' reservation of those chords all read digits through this one rule.
std::optional<int> positionDigit(const QString& text);

} // namespace tovanel
