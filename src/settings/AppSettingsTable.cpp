/*
 * Builds the constant table of settings on first use.
 */
#include "settings/AppSettingsTable.h"

namespace tovanel {

const AppSettings::Table& AppSettings::table()
{
    static const Table table;
    return table;
}

} // namespace tovanel
