/*
 * Builds a settings row whose switch reads and writes one setting through the accessor pointers of
 * its table entry.
 */
#include "settings/ui/SettingsToggleRows.h"

#include "settings/AppSettings.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/TovanelToggle.h"

namespace tovanel {

SettingRow* settingsToggleRow(AppSettings& settings, const SettingsToggleRow& row)
{
    AppSettings* source = &settings;
    // The switch's lambdas outlive this call, so they keep copies of the accessor pointers and not
    // the row.
    const auto read = row.read;
    const auto write = row.write;
    auto* toggle = new TovanelToggle(ToggleBinding {
        [source, read] { return (source->*read)(); },
        [source, write](bool value) { (source->*write)(value); },
    });
    QObject::connect(source, row.changed, toggle, &TovanelToggle::valueChanged);
    return new SettingRow(row.title, row.subtitle, toggle);
}

} // namespace tovanel
