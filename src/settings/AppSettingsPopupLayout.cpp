/*
 * Keeps the popup's placement, joins the three hot key settings into one combination and splits it
 * again, and carries an older stored chord into the popup bindings once. The placement fractions
 * and coordinates are read from the store on each call, so removing their keys is enough to reset
 * them. The migration starts from m_popupBindings and writes the result back, so load() has to run
 * before it.
 */
#include "core/keys/HotKeyCombo.h"
#include "settings/AppSettings.h"
#include "settings/AppSettingsTable.h"
#include "settings/DefaultsReading.h"
#include "settings/SettingsKeys.h"

#include <limits>

namespace tovanel {

namespace {

bool fitsUInt32(qint64 value)
{
    // The limit widens to qint64 for the comparison: 4294967295 passes, while 4294967296 and -1 do
    // not.
    return value >= 0 && value <= std::numeric_limits<quint32>::max();
}

} // namespace

std::optional<double> AppSettings::centeredHeightFraction() const
{
    return defaultsreading::number(m_defaults, QLatin1String(SettingsKeys::centeredHeightFraction));
}

void AppSettings::setCenteredHeightFraction(std::optional<double> value)
{
    if (value)
        m_defaults.setDouble(QLatin1String(SettingsKeys::centeredHeightFraction), *value);
    else
        m_defaults.removeValue(QLatin1String(SettingsKeys::centeredHeightFraction));
}

std::optional<QPointF> AppSettings::lastPopupOrigin() const
{
    const auto x = defaultsreading::number(m_defaults, QLatin1String(SettingsKeys::lastPopupOriginX));
    const auto y = defaultsreading::number(m_defaults, QLatin1String(SettingsKeys::lastPopupOriginY));
    // Half a stored pair counts as no origin at all.
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

void AppSettings::resetPopupLayout()
{
    setPopupSize(defaultPopupSize());
    m_defaults.removeValue(QLatin1String(SettingsKeys::lastPopupOriginX));
    m_defaults.removeValue(QLatin1String(SettingsKeys::lastPopupOriginY));
    m_defaults.removeValue(QLatin1String(SettingsKeys::centeredHeightFraction));
    // Raised last, so code that reacts to the new tick finds the default size set and the stored
    // placement gone. A count still changes when two resets follow each other, which a flag would
    // not.
    setPopupLayoutResetTick(m_popupLayoutResetTick + 1);
}

HotKeyCombo AppSettings::hotKeyCombo() const
{
    // Values that do not fit the combination's 32-bit fields cannot be registered: no hot key.
    if (!fitsUInt32(m_hotKeyCode) || !fitsUInt32(m_hotKeyModifiers))
        return HotKeyCombo {};
    return HotKeyCombo {static_cast<quint32>(m_hotKeyCode), static_cast<quint32>(m_hotKeyModifiers), m_hotKeyLabel};
}

void AppSettings::setHotKeyCombo(const HotKeyCombo& combo)
{
    setHotKeyCode(combo.keyCode);
    setHotKeyModifiers(combo.carbonModifiers);
    setHotKeyLabel(combo.keyLabel);
}

void AppSettings::resetPopupBindings()
{
    setPopupBindings(PopupBindings::defaultBindings());
}

void AppSettings::migrateKeepOpenChordToBinding()
{
    const QString flagKey = QLatin1String(SettingsKeys::keepOpenChordMigratedToBinding);
    if (defaultsreading::lenientBool(m_defaults, flagKey))
        return;
    // Recorded first, so the migration is tried at most once whatever follows.
    writeDefault(DefaultsValue(true), flagKey);

    const auto code = defaultsreading::exactInteger(m_defaults, QLatin1String(SettingsKeys::keepOpenHotKeyCode));
    const auto modifiers
        = defaultsreading::exactInteger(m_defaults, QLatin1String(SettingsKeys::keepOpenHotKeyModifiers));
    const auto label = m_defaults.stringValue(QLatin1String(SettingsKeys::keepOpenHotKeyLabel));
    // A missing or wrongly typed part ends the migration, but an empty label goes on: it has a
    // meaning of its own below.
    if (!code || !modifiers || !label)
        return;
    if (!fitsUInt32(*code) || !fitsUInt32(*modifiers))
        return;

    // Works on a copy, so the early return for a chord that cannot be converted leaves both the
    // member and the store untouched.
    PopupBindings bindings = m_popupBindings;
    if (!label->isEmpty()) {
        const HotKeyCombo legacy {static_cast<quint32>(*code), static_cast<quint32>(*modifiers), *label};
        const auto chord = popupChordFromLegacyHotKey(legacy);
        if (!chord)
            return;
        // A refused chord leaves the bindings as they were; they are written all the same.
        (void)bindings.assign(*chord, PopupShortcut::keepOnTop);
    } else {
        // An old hot key stored with an empty label takes the shortcut away from keepOnTop,
        // instead of leaving its present binding in force.
        bindings.unbind(PopupShortcut::keepOnTop);
    }
    assign(table().popupBindings, bindings);
}

} // namespace tovanel
