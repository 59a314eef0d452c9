#pragma once

#include "settings/PastePrivacyRows.h"

namespace tovanel {

class AppSettings;
class SettingRow;

// A row of a toggle table: its title, subtitle and a switch bound to the row's setting, following its changes.
SettingRow* settingsToggleRow(AppSettings& settings, const SettingsToggleRow& row);

} // namespace tovanel
