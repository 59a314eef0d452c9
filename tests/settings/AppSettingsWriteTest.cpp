#include "SettingsTestSupport.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

using namespace tovanel;
using tovanel::testing::InMemoryUserDefaults;
using tovanel::testing::SignalCounter;

TEST(AppSettingsWrites, EveryAssignmentWritesAndAnnouncesEvenWhenEqual)
{
    InMemoryUserDefaults store;
    AppSettings settings(store, {});
    SignalCounter changes(&settings, &AppSettings::captureEnabledChanged);

    bool storedWhenAnnounced = false;
    QObject::connect(&settings, &AppSettings::captureEnabledChanged, &settings,
        [&] { storedWhenAnnounced = store.value("captureEnabled") == DefaultsValue(false); });

    settings.setCaptureEnabled(false);
    settings.setCaptureEnabled(false);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(store.writeCount("captureEnabled"), 2);
    EXPECT_TRUE(storedWhenAnnounced) << "observers run after the write-through";
}

TEST(AppSettingsWrites, StoredForms)
{
    InMemoryUserDefaults store;
    AppSettings settings(store, {});
    settings.setShowWindowAt(WindowPosition::atCursor);
    settings.setLanguage(AppLanguage::zhHant);
    settings.setWebSearchEngine(WebSearchEngine::Off);
    settings.setPopupSize(QSizeF(700, 500));
    settings.setHotKeyModifiers(4096);
    settings.setExcludedAppBundleIDs({"a", "b"});
    settings.setMoveUsedClipsToTop(false);
    settings.setFollowAppScopeApps({{"org.example.A", "A"}});

    EXPECT_EQ(store.value("showWindowAt"), DefaultsValue("atCursor"));
    EXPECT_EQ(store.value("TovanelLanguage"), DefaultsValue("zh-Hant"));
    EXPECT_EQ(store.value("webSearchEngine"), DefaultsValue("off"));
    EXPECT_EQ(store.value("popupWidth"), DefaultsValue(700.0));
    EXPECT_EQ(store.value("popupHeight"), DefaultsValue(500.0));
    EXPECT_EQ(store.value("hotKeyModifiers"), DefaultsValue(qint64(4096)));
    EXPECT_EQ(store.value("excludedAppBundleIDs"),
        DefaultsValue(DefaultsValue::Array {DefaultsValue("a"), DefaultsValue("b")}));
    EXPECT_EQ(store.value("movePastedToTop"), DefaultsValue(false));
    EXPECT_EQ(
        store.value("followAppScopeApps"), DefaultsValue(QByteArray(R"([{"bundleID":"org.example.A","name":"A"}])")));

    PopupBindings bindings;
    bindings.unbind(PopupShortcut::copySelected);
    settings.setPopupBindings(bindings);
    const auto data = store.dataValue("popupBindings");
    ASSERT_TRUE(data);
    EXPECT_EQ(PopupBindings::fromJsonData(*data), bindings);
}

TEST(AppSettingsWrites, EverythingReadsBackAfterARestart)
{
    InMemoryUserDefaults store;
    {
        AppSettings settings(store, {});
        settings.setTheme(AppTheme::dark);
        settings.setThemeID(ThemeID::ember);
        settings.setInterfaceSize(InterfaceSize::large);
        settings.setSearchWhileConverting(true);
        settings.setReduceTransparency(true);
        settings.setPlaySoundWhenCopying(true);
        settings.setAccentHex("#112233");
        settings.setHotKeyCombo({40, 0x0300, "K"});
        settings.setListTextWeight(ListTextWeight::lightest);
        settings.setPasteFormat(PasteFormat::smart);
        settings.setFollowAppScopeMode(FollowAppScopeMode::onlySelected);
        settings.setMaxItems(250);
        settings.setRetentionDays(30);
        settings.setDeleteKeepUncheckedCollections({"X"});
        settings.setClearOnLock(true);
    }
    store.resetWriteCount();
    AppSettings again(store, {});
    EXPECT_EQ(store.writeCount(), 0);
    EXPECT_EQ(again.theme(), AppTheme::dark);
    EXPECT_EQ(again.themeID(), ThemeID::ember);
    EXPECT_EQ(again.interfaceSize(), InterfaceSize::large);
    EXPECT_TRUE(again.searchWhileConverting());
    EXPECT_TRUE(again.reduceTransparency());
    EXPECT_TRUE(again.playSoundWhenCopying());
    EXPECT_EQ(again.accentHex(), "#112233");
    EXPECT_EQ(again.hotKeyCombo(), (HotKeyCombo {40, 0x0300, "K"}));
    EXPECT_EQ(again.listTextWeight(), ListTextWeight::lightest);
    EXPECT_EQ(again.pasteFormat(), PasteFormat::smart);
    EXPECT_EQ(again.followAppScopeMode(), FollowAppScopeMode::onlySelected);
    EXPECT_EQ(again.maxItems(), 250);
    EXPECT_EQ(again.retentionDays(), 30);
    EXPECT_EQ(again.deleteKeepUncheckedCollections(), QStringList {"X"});
    EXPECT_TRUE(again.clearOnLock());
}

TEST(AppSettingsWrites, UnstoredPropertiesNeverCreateKeys)
{
    InMemoryUserDefaults store;
    AppSettings settings(store, {});
    SignalCounter unavailable(&settings, &AppSettings::hotKeyUnavailableChanged);
    settings.setHotKeyUnavailable(true);
    settings.setSuppressLaunchAtLoginSideEffect(true);
    settings.setPopupLayoutResetTick(7);
    EXPECT_EQ(store.writeCount(), 0);
    EXPECT_EQ(unavailable.count(), 1);
}

TEST(AppSettingsWrites, EffectiveLimitsAndUnlimitedDefaults)
{
    InMemoryUserDefaults store;
    AppSettings settings(store, {});
    EXPECT_FALSE(settings.effectiveItemLimit());
    EXPECT_FALSE(settings.effectiveRetentionDays());
    settings.setMaxItems(100);
    settings.setRetentionDays(14);
    EXPECT_EQ(settings.effectiveItemLimit(), 100);
    EXPECT_EQ(settings.effectiveRetentionDays(), 14);
    settings.setMaxItems(12000); // never snapped after loading; still unlimited
    settings.setRetentionDays(365);
    EXPECT_FALSE(settings.effectiveItemLimit());
    EXPECT_FALSE(settings.effectiveRetentionDays());
    settings.setKeepPinnedAndAnnotatedForever(false);
    EXPECT_FALSE(settings.effectiveKeepForever());

    InMemoryUserDefaults fresh = tovanel::testing::storeWith("retentionDays", DefaultsValue(7));
    AppSettings newInstall(fresh, {});
    SignalCounter items(&newInstall, &AppSettings::maxItemsChanged);
    SignalCounter days(&newInstall, &AppSettings::retentionDaysChanged);
    newInstall.applyUnlimitedDefaultsIfUnset();
    EXPECT_EQ(fresh.value("maxItems"), DefaultsValue(qint64(10000)));
    EXPECT_EQ(fresh.value("retentionDays"), DefaultsValue(7));
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(days.count(), 0);
}
