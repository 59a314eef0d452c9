#include "settings/AppSettings.h"
#include "settings/AppSettingsTable.h"
#include "settings/DefaultsReading.h"
#include "settings/SettingsKeys.h"
#include "settings/StorageLimits.h"

namespace tovanel {

std::optional<PopupBindings> AppSettings::decodePopupBindings(const QByteArray& data)
{
    return PopupBindings::fromJsonData(data);
}

std::optional<QList<ContextAppSource>> AppSettings::decodeFollowAppScopeApps(const QByteArray& data)
{
    auto decoded = ContextAppSource::listFromJsonData(data);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

template<typename Setting> void AppSettings::settleStorageLimit(const Setting& limit, const QList<qint64>& steps)
{
    const qint64 loaded = this->*limit.member;
    if (m_defaults.contains(limit.keyName()) && !steps.contains(loaded))
        writeThrough(limit, StorageLimits::snapped(loaded, steps));
}

void AppSettings::load(const QStringList& preferredLanguages)
{
    const Table& table = AppSettings::table();
    table.forEach([this](const auto& setting) { loadSetting(setting); });

    // With nothing stored, the default follows the first preferred language.
    if (!table.searchWhileConverting.stored(m_defaults))
        m_searchWhileConverting = defaultSearchWhileConverting(preferredLanguages);

    // One value in two keys: only both numbers together make a size.
    const auto width = defaultsreading::number(m_defaults, QLatin1String(SettingsKeys::popupWidth));
    const auto height = defaultsreading::number(m_defaults, QLatin1String(SettingsKeys::popupHeight));
    m_popupSize = width && height ? QSizeF(*width, *height) : defaultPopupSize();

    // Limits stored off the settings' steps move onto the next step and are written back: the only writes of
    // loading. "maxItems" is settled before "retentionDays".
    settleStorageLimit(table.maxItems, StorageLimits::itemSteps());
    settleStorageLimit(table.retentionDays, StorageLimits::daySteps());

    m_suppressLaunchAtLoginSideEffect = false;
    m_hotKeyUnavailable = false;
    m_popupLayoutResetTick = 0;
}

} // namespace tovanel
