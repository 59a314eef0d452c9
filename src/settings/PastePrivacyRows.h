#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tovanel {

class AppSettings;

// One switch row of the Paste or Privacy tab, bound to one Bool property of the settings.
struct SettingsToggleRow {
    QString title;
    QString subtitle;
    bool (AppSettings::*read)() const = nullptr;
    void (AppSettings::*write)(bool) = nullptr;
    void (AppSettings::*changed)() = nullptr;
};

struct SettingsToggleCard {
    QString title;
    QList<SettingsToggleRow> rows;
};

// The Paste tab: "Paste behavior" with four switches, "Formatting" with three.
QList<SettingsToggleCard> pasteSettingsCards();

// The Privacy tab's "Safety" card: skip password managers, blur, blur in links (shown while blurring is on), wipe on
// lock (written through clearOnLockWrite).
SettingsToggleCard privacySafetyCard();

// What switching the lock wipe does: turning it on from off asks first; anything else is stored at once.
enum class ClearOnLockWrite { store, confirm };
ClearOnLockWrite clearOnLockWrite(bool newValue, bool storedValue);

// The texts around the lock wipe: the confirmation and the red caption while it is on.
struct ClearOnLockTexts {
    QString title;
    QString message;
    QString confirm;
    QString caption;
};
ClearOnLockTexts clearOnLockTexts();

// The excluded applications: adding keeps the list free of a second equal identifier (exact, case-sensitive);
// removing takes away every equal one and keeps the others in order. Nothing when the list would not change.
std::optional<QStringList> withExcludedApp(const QStringList& list, const QString& identifier);
std::optional<QStringList> withoutExcludedApp(const QStringList& list, const QString& identifier);

// A chip's name: the desktop entry's name when the index knows the identifier, else the identifier's last non-empty
// dotted piece, else the identifier itself.
QString excludedAppDisplayName(
    const QString& identifier, const std::function<std::optional<QString>(const QString&)>& entryName);

} // namespace tovanel
