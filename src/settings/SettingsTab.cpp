/*
 * Supplies the fixed facts about the settings tabs (order, title, symbol, identifier) and works
 * out the window's minimum width and the footer's version text. The tab lookups are switches over
 * the same enumeration, so a new tab needs a case in each of them and an entry in allSettingsTabs.
 * The width functions are plain arithmetic on title widths the caller has measured.
 */
#include "settings/SettingsTab.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

// Named for lupdate, which files the texts of a Tr::tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(SettingsTab)
};

} // namespace

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// until the program's static objects are destroyed.
const QList<SettingsTab>& allSettingsTabs()
{
    static const QList<SettingsTab> tabs {SettingsTab::general, SettingsTab::shortcuts, SettingsTab::paste,
        SettingsTab::storage, SettingsTab::privacy, SettingsTab::about};
    return tabs;
}

QString settingsTabTitle(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::general:
        return Tr::tr("General", "Settings tab: general options");
    case SettingsTab::shortcuts:
        return Tr::tr("Shortcuts", "Settings tab: keyboard shortcuts");
    case SettingsTab::paste:
        return Tr::tr("Paste", "Settings tab: paste behaviour");
    case SettingsTab::storage:
        return Tr::tr("Storage", "Settings tab: history storage and backups");
    case SettingsTab::privacy:
        return Tr::tr("Privacy", "Settings tab: privacy options");
    case SettingsTab::about:
        return Tr::tr("About", "Settings tab: version and updates");
    }
    // Reached only by a value outside the enumeration; with no default case, compilers can warn
    // about a tab left out above.
    return {};
}

QString settingsTabSymbol(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::general:
        return QStringLiteral("gearshape");
    case SettingsTab::shortcuts:
        return QStringLiteral("command");
    case SettingsTab::paste:
        return QStringLiteral("doc.on.clipboard");
    case SettingsTab::storage:
        return QStringLiteral("internaldrive");
    case SettingsTab::privacy:
        return QStringLiteral("hand.raised");
    case SettingsTab::about:
        return QStringLiteral("info.circle");
    }
    return {};
}

QString settingsTabCaseName(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::general:
        return QStringLiteral("general");
    case SettingsTab::shortcuts:
        return QStringLiteral("shortcuts");
    case SettingsTab::paste:
        return QStringLiteral("paste");
    case SettingsTab::storage:
        return QStringLiteral("storage");
    case SettingsTab::privacy:
        return QStringLiteral("privacy");
    case SettingsTab::about:
        return QStringLiteral("about");
    }
    return {};
}

QString settingsTabIdentifier(SettingsTab tab)
{
    return QStringLiteral("settings.tab.") + settingsTabCaseName(tab);
}

// Six titles of 69.3 each count 70 + 18 = 88, so 528 + 10 for the gaps + 40 = 578, which lies
// within the bounds.
double settingsMinimumWidth(const QList<double>& titleWidths)
{
    double total = 0;
    for (const double width : titleWidths)
        total += std::ceil(width) + 18;
    // Without this check an empty list would subtract 2 for a gap that does not exist.
    if (!titleWidths.isEmpty())
        total += 2.0 * static_cast<double>(titleWidths.size() - 1);
    total += 8 + 32;
    return std::clamp(total, 480.0, 640.0);
}

// With a widest title of 120 and 6 pills: 612 + 32 + 10 = 654, more than settingsMinimumWidth can
// ever return.
double settingsMinimumWidthForEqualPills(double widestPillTitle, int pills)
{
    // The bar's margins (16 each side) and the 2 between neighbours, as the tab bar lays its pills out.
    return std::ceil(pills * widestPillTitle * 0.85 + 32 + 2.0 * std::max(0, pills - 1));
}

QString settingsVersionString(const std::optional<QString>& shortVersion, const std::optional<QString>& build)
{
    const QString version = shortVersion && !shortVersion->isEmpty() ? *shortVersion : QStringLiteral("0.1.0");
    // Compares with the resolved version, so a build of 0.1.0 without a short version is not
    // repeated either.
    if (!build || build->isEmpty() || *build == version)
        return version;
    return QCoreApplication::translate("SettingsTab", "%1 (build %2)", "Settings footer: version with build number")
        .arg(version, *build);
}

} // namespace tovanel
