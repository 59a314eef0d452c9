/*
 * Covers popup placement and size, the hot key, the popup bindings, and the one-time move of an
 * older keep-open hot key into those bindings. The tests go through the setters of AppSettings and
 * then look at three places that have to agree: the getter, the store and the change signals. The
 * migration reads three old keys, writes a flag so that it acts once, and writes the bindings only
 * if the old values were usable.
 */
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

using namespace tovanel;
using tovanel::testing::InMemoryUserDefaults;
using tovanel::testing::SignalCounter;
using tovanel::testing::storeWith;

TEST(AppSettingsPopupLayout, OriginNeedsBothCoordinates)
{
    // An origin needs x and y together; x alone reads as no origin, not as (10, 0).
    InMemoryUserDefaults onlyX = storeWith("lastPopupOriginX", DefaultsValue(10.0));
    EXPECT_FALSE(AppSettings(onlyX, {}).lastPopupOrigin());

    // Integers and doubles both serve as coordinates, but the fraction stored as the text "0.4" is
    // not parsed and reads as absent.
    InMemoryUserDefaults both(QMap<QString, DefaultsValue> {{"lastPopupOriginX", DefaultsValue(10)},
        {"lastPopupOriginY", DefaultsValue(-20.5)}, {"centeredHeightFraction", DefaultsValue("0.4")}});
    AppSettings settings(both, {});
    EXPECT_EQ(settings.lastPopupOrigin(), QPointF(10, -20.5));
    EXPECT_FALSE(settings.centeredHeightFraction());
    settings.setCenteredHeightFraction(0.42);
    EXPECT_EQ(settings.centeredHeightFraction(), 0.42);
    // Setting nullopt removes the key, so the next load finds no fraction instead of some
    // placeholder number.
    settings.setCenteredHeightFraction(std::nullopt);
    EXPECT_FALSE(both.contains("centeredHeightFraction"));
}

TEST(AppSettingsPopupLayout, ResetRestoresSizeForgetsPlacementAndTicksOnce)
{
    InMemoryUserDefaults store(QMap<QString, DefaultsValue> {{"lastPopupOriginX", DefaultsValue(1.0)},
        {"lastPopupOriginY", DefaultsValue(2.0)}, {"centeredHeightFraction", DefaultsValue(0.5)},
        {"popupWidth", DefaultsValue(900.0)}, {"popupHeight", DefaultsValue(700.0)}});
    AppSettings settings(store, {});
    // The counter is connected before the reset; the size, origin and fraction all change, yet the
    // tick may be announced only once.
    SignalCounter ticks(&settings, &AppSettings::popupLayoutResetTickChanged);
    settings.resetPopupLayout();
    EXPECT_EQ(settings.popupSize(), QSizeF(620, 440));
    EXPECT_EQ(store.value("popupWidth"), DefaultsValue(620.0));
    EXPECT_EQ(store.value("popupHeight"), DefaultsValue(440.0));
    EXPECT_FALSE(store.contains("lastPopupOriginX"));
    EXPECT_FALSE(store.contains("lastPopupOriginY"));
    EXPECT_FALSE(store.contains("centeredHeightFraction"));
    EXPECT_EQ(settings.popupLayoutResetTick(), 1u);
    EXPECT_EQ(ticks.count(), 1);

    // With nothing stored the size already equals the default, but the reset still writes it and
    // still ticks. Listeners can therefore rely on the tick even when no value differs.
    InMemoryUserDefaults empty;
    AppSettings fresh(empty, {});
    fresh.resetPopupLayout();
    EXPECT_EQ(fresh.popupLayoutResetTick(), 1u);
    EXPECT_TRUE(empty.contains("popupWidth"));
}

TEST(AppSettingsPopupLayout, HotKeyComboIsThreeAnnouncedWrites)
{
    InMemoryUserDefaults store;
    AppSettings settings(store, {});
    SignalCounter code(&settings, &AppSettings::hotKeyCodeChanged);
    SignalCounter modifiers(&settings, &AppSettings::hotKeyModifiersChanged);
    SignalCounter label(&settings, &AppSettings::hotKeyLabelChanged);
    // Code 49 and modifiers 2048 are already the loaded defaults, yet all three signals are
    // expected, so the setters announce a write without comparing it with the old value.
    settings.setHotKeyCombo({49, 2048, ""});
    EXPECT_EQ(code.count() + modifiers.count() + label.count(), 3);
    // An empty label is stored as empty text. Removing the key instead would bring back the
    // default label "Space" on the next load.
    EXPECT_EQ(store.value("hotKeyLabel"), DefaultsValue(""));
    EXPECT_TRUE(settings.hotKeyCombo().keyLabel.isEmpty());

    // Values that do not fit 32 bits mean no hot key.
    settings.setHotKeyCode(qint64(1) << 32);
    // The label was emptied above. Giving it text again shows that the code alone makes the combo
    // empty: 1 << 32 is 4294967296, one more than the largest unsigned 32-bit number.
    settings.setHotKeyLabel("K");
    EXPECT_TRUE(settings.hotKeyCombo().isEmpty());
    settings.setHotKeyCode(-1);
    EXPECT_TRUE(settings.hotKeyCombo().isEmpty());
}

TEST(AppSettingsPopupLayout, ResetBindingsStoresTheDefault)
{
    InMemoryUserDefaults store;
    AppSettings settings(store, {});
    // Unbinding one shortcut first makes the bindings differ from the default, so the reset has
    // something to undo. The default is then stored as an empty set of overrides, not by removing
    // the key.
    PopupBindings changed;
    changed.unbind(PopupShortcut::share);
    settings.setPopupBindings(changed);
    settings.resetPopupBindings();
    EXPECT_EQ(settings.popupBindings(), PopupBindings::defaultBindings());
    EXPECT_EQ(store.dataValue("popupBindings"), QByteArray(R"({"overrides":{}})"));
}

namespace {

// Builds a store holding the three old keys. The parameters are DefaultsValue and not numbers or
// text, so that a test can also pass a value of the wrong type.
InMemoryUserDefaults legacyStore(DefaultsValue code, DefaultsValue modifiers, DefaultsValue label)
{
    return InMemoryUserDefaults(QMap<QString, DefaultsValue> {
        {"keepOpenHotKeyCode", code}, {"keepOpenHotKeyModifiers", modifiers}, {"keepOpenHotKeyLabel", label}});
}

} // namespace

TEST(AppSettingsKeepOpenMigration, OneLetterChordBecomesTheKeepOnTopBinding)
{
    InMemoryUserDefaults store = legacyStore(DefaultsValue(31), DefaultsValue(2304), DefaultsValue("O"));
    AppSettings settings(store, {});
    SignalCounter bindings(&settings, &AppSettings::popupBindingsChanged);
    settings.migrateKeepOpenChordToBinding();
    // The label "O" becomes the lower-case key "o". The modifiers 2304 are 2048 + 256, two bits,
    // and come out as the two flags that are set.
    EXPECT_EQ(settings.popupBindings().chord(PopupShortcut::keepOnTop), (PopupChord {"o", true, true, false, false}));
    EXPECT_EQ(store.value("keepOpenChordMigratedToBinding"), DefaultsValue(true));
    // Decoding the stored bytes has to give the bindings in memory, otherwise the migrated chord
    // would be lost at the next start.
    EXPECT_EQ(
        PopupBindings::fromJsonData(store.dataValue("popupBindings").value_or(QByteArray())), settings.popupBindings());
    EXPECT_EQ(bindings.count(), 1);
    EXPECT_TRUE(store.contains("keepOpenHotKeyCode")) << "the old keys stay";

    // Only the first run acts.
    settings.setPopupBindings(PopupBindings::defaultBindings());
    // The old keys still describe the "o" chord, so without the flag this second call would put it
    // back over the user's later choice.
    settings.migrateKeepOpenChordToBinding();
    EXPECT_EQ(settings.popupBindings(), PopupBindings::defaultBindings());
}

TEST(AppSettingsKeepOpenMigration, OtherOutcomes)
{
    {
        // A longer label gives no chord: only the flag is written.
        InMemoryUserDefaults store = legacyStore(DefaultsValue(49), DefaultsValue(2048), DefaultsValue("Space"));
        AppSettings settings(store, {});
        // Only the writes of the migration itself are to be counted, so the count starts again
        // after construction.
        store.resetWriteCount();
        settings.migrateKeepOpenChordToBinding();
        EXPECT_EQ(store.writeCount(), 1);
        EXPECT_TRUE(store.contains("keepOpenChordMigratedToBinding"));
        EXPECT_FALSE(store.contains("popupBindings"));
    }
    {
        // An empty label unbinds keepOnTop.
        InMemoryUserDefaults store = legacyStore(DefaultsValue(0), DefaultsValue(0), DefaultsValue(""));
        AppSettings settings(store, {});
        settings.migrateKeepOpenChordToBinding();
        EXPECT_EQ(settings.popupBindings().chord(PopupShortcut::keepOnTop), PopupChord::unbound());
    }
    {
        // A refused chord (⌘C is copySelected's) still writes the bindings unchanged.
        InMemoryUserDefaults store = legacyStore(DefaultsValue(8), DefaultsValue(256), DefaultsValue("C"));
        AppSettings settings(store, {});
        settings.migrateKeepOpenChordToBinding();
        EXPECT_EQ(settings.popupBindings(), PopupBindings::defaultBindings());
        // The key is present with empty overrides. That separates a refused chord from unusable
        // old values, where the bindings are not written at all.
        EXPECT_EQ(store.dataValue("popupBindings"), QByteArray(R"({"overrides":{}})"));
    }
    {
        // Missing, mistyped or out-of-range values stop after the flag.
        InMemoryUserDefaults store = legacyStore(DefaultsValue("31"), DefaultsValue(256), DefaultsValue("O"));
        AppSettings(store, {}).migrateKeepOpenChordToBinding();
        EXPECT_FALSE(store.contains("popupBindings"));
        // 1 << 33 has the right type but does not fit 32 bits. The flag is written all the same,
        // so the unusable value is not examined again at each start.
        InMemoryUserDefaults huge = legacyStore(DefaultsValue(qint64(1) << 33), DefaultsValue(256), DefaultsValue("O"));
        AppSettings(huge, {}).migrateKeepOpenChordToBinding();
        EXPECT_FALSE(huge.contains("popupBindings"));
        EXPECT_TRUE(huge.contains("keepOpenChordMigratedToBinding"));
    }
}
