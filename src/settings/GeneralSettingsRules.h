#pragma once

#include "core/keys/HotKeyCombo.h"
#include "core/keys/PopupBindings.h"
#include "settings/SettingsValueTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tovanel {

// The General tab's texts and rules that depend on settings, without a widget. Texts keep the key glyphs; views pass
// them through displayKeyText.
namespace GeneralSettingsRules {

// "Capturing. …" while capture is on, "Paused. …" while it is off.
QString captureSubtitle(bool capturing);
// The engine row's subtitle with the web-search chord in parentheses ("(⌘L)"), or without parentheses when the
// shortcut is unbound.
QString webSearchSubtitle(const PopupBindings& bindings);
// The tray icon cannot be hidden while no global shortcut is set: it is then the only way to open the popup.
bool trayIconLocked(const HotKeyCombo& hotKey);
QString trayIconSubtitle(bool locked);
// The theme picker's entry: "Graphite · neutral".
QString themeEntry(ThemeID theme);

// The language picker's choices: "System Default", then each shipped language in the order of the language list.
// `shipped` holds the codes of the translations compiled in ("en", "zh-Hans", …).
QList<AppLanguage> languageChoices(const QStringList& shipped);
// The picker's current entry: a stored language that does not ship shows as "System Default".
AppLanguage shownLanguage(AppLanguage stored, const QStringList& shipped);
// "Relaunch to apply" shows while the stored language differs from the one this process started with, so that the
// prompt survives a tab switch and goes away when the user comes back to the language in use.
bool relaunchPending(AppLanguage stored, AppLanguage atStart);

// The detached program and arguments that wait for this process to end and start the application again. The process
// identifier and the path reach the shell as positional parameters, never as part of the script, so no character of
// the path can change what runs.
struct RelaunchCommand {
    QString program;
    QStringList arguments;
    bool operator==(const RelaunchCommand&) const = default;
};
RelaunchCommand relaunchCommand(qint64 pid, const QString& applicationPath);

} // namespace GeneralSettingsRules

} // namespace tovanel
