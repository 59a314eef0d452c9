#pragma once

#include "platform/UserDefaults.h"

#include <QStringList>

#include <optional>

namespace tovanel {

// The readings the settings make of stored values. The store keeps kinds apart; these decide which kinds a setting
// accepts, so that a value of the wrong kind falls back to the setting's default instead of being misread.
namespace defaultsreading {

// The store's lenient Boolean reading: a Boolean as stored; a number is true when not zero; a text is true when,
// after leading white space and an optional sign and zeros, it starts with Y, y, T, t or a digit 1 to 9; anything
// else, and nothing stored, is false.
bool lenientBool(const UserDefaults& defaults, const QString& key);

// Only a real Boolean: a stored Boolean, or a number that is exactly 0 or 1.
std::optional<bool> strictBool(const UserDefaults& defaults, const QString& key);

// Only a number exactly representable as an integer (an integer, or a double with no fraction in range).
std::optional<qint64> exactInteger(const UserDefaults& defaults, const QString& key);

// Any number, as a double.
std::optional<double> number(const UserDefaults& defaults, const QString& key);

// An array whose elements are all texts.
std::optional<QStringList> stringList(const UserDefaults& defaults, const QString& key);

} // namespace defaultsreading

} // namespace tovanel
