/*
 * Fills in the two storage limits when their keys are absent, and turns the unlimited and never
 * values into an empty optional for callers.
 */
#include "settings/AppSettings.h"
#include "settings/SettingsKeys.h"
#include "settings/StorageLimits.h"

namespace tovanel {

void AppSettings::applyUnlimitedDefaultsIfUnset()
{
    // Presence of the key is tested, not the member, since load() gives the member a default even
    // when nothing is stored.
    if (!m_defaults.contains(QLatin1String(SettingsKeys::maxItems)))
        setMaxItems(StorageLimits::kUnlimitedItems);
    if (!m_defaults.contains(QLatin1String(SettingsKeys::retentionDays)))
        setRetentionDays(StorageLimits::kNeverDays);
}

std::optional<qint64> AppSettings::effectiveItemLimit() const
{
    if (StorageLimits::isUnlimitedItems(m_maxItems))
        return std::nullopt;
    return m_maxItems;
}

std::optional<qint64> AppSettings::effectiveRetentionDays() const
{
    if (StorageLimits::isNeverDays(m_retentionDays))
        return std::nullopt;
    return m_retentionDays;
}

} // namespace tovanel
