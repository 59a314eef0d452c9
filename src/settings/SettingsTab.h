#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// The tabs of the settings window, in the order of their pills.
enum class SettingsTab { general, shortcuts, paste, storage, privacy, about };

const QList<SettingsTab>& allSettingsTabs();
// The pill's title, localised.
QString settingsTabTitle(SettingsTab tab);
// The named symbol above the title.
QString settingsTabSymbol(SettingsTab tab);
// The case name ("general"), which the pill's object name is built from: "settings.tab.general".
QString settingsTabCaseName(SettingsTab tab);
QString settingsTabIdentifier(SettingsTab tab);

// The narrowest the window may be so that every tab title fits its pill: each title's width (12 pt semibold) rounded
// up plus 18, 2 between neighbours, 40 for the bar's margins; kept between 480 and 640.
double settingsMinimumWidth(const QList<double>& titleWidths);
// The narrowest the window may be so that the widest pill title (its width at the pills' own size) fits its share of
// the bar at the least size the pills shrink titles to (0.85): the pills are of equal width, so a longer language's
// longest title ("Almacenamiento") needs more than the sum of all titles gives. Not bounded above.
double settingsMinimumWidthForEqualPills(double widestPillTitle, int pills);
inline constexpr double settingsMinimumHeight = 460;
inline constexpr double settingsInitialSide = 560;

// The footer's version: the short version ("0.1.0" when absent or empty), then " (build N)" when a build number is
// given, not empty and not the short version itself.
QString settingsVersionString(const std::optional<QString>& shortVersion, const std::optional<QString>& build);

} // namespace tovanel
