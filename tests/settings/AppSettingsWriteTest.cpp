/*
 * Drives AppSettings against an in-memory store and checks both ends of a write: the key and form
 * that reach the store, and what a second AppSettings built on the same store reads back. A
 * restart is simulated by letting one settings object go out of scope and constructing another
 * over the store it wrote to. SignalCounter shows how often a change was announced, and the
 * store's write counter shows whether storage was touched. The store is declared before the
 * settings object that uses it, so it is destroyed after it.
 */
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

    // Starts false, so the check at the end also fails if the signal is not emitted. Each emission
    // overwrites it, so the final value reflects the second assignment.
    bool storedWhenAnnounced = false;
    // Reads the store from inside the signal to catch the order of the two effects. Emitter and
    // context are the same object on one thread, so the lambda runs before the setter returns.
    QObject::connect(&settings, &AppSettings::captureEnabledChanged, &settings,
        [&] { storedWhenAnnounced = store.value("captureEnabled") == DefaultsValue(false); });

    settings.setCaptureEnabled(false);
    // The value is already false here, but the setter must not skip an equal value: two calls give
    // two signals and two writes, not one of each.
    settings.setCaptureEnabled(false);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(store.writeCount("captureEnabled"), 2);
    EXPECT_TRUE(storedWhenAnnounced) << "observers run after the write-through";
}

// Pins the key and the form of each stored value. Changing either would make settings saved
// earlier unreadable, even if a round trip through the new code still worked.
TEST(AppSettingsWrites, StoredForms)
{
    InMemoryUserDefaults store;
    AppSettings settings(store, {});
    settings.setShowWindowAt(WindowPosition::atCursor);
    settings.setLanguage(AppLanguage::zhHant);
    settings.setWebSearchEngine(WebSearchEngine::Off);
    // One size is split over two keys, each holding a double: 700 × 500 becomes popupWidth 700.0
    // and popupHeight 500.0.
    settings.setPopupSize(QSizeF(700, 500));
    settings.setHotKeyModifiers(4096);
    settings.setExcludedAppBundleIDs({"a", "b"});
    settings.setMoveUsedClipsToTop(false);
    settings.setFollowAppScopeApps({{"org.example.A", "A"}});

    EXPECT_EQ(store.value("showWindowAt"), DefaultsValue("atCursor"));
    // The key does not follow the property name, so it cannot be derived from it; the same goes
    // for movePastedToTop below, which is written by setMoveUsedClipsToTop.
    EXPECT_EQ(store.value("TovanelLanguage"), DefaultsValue("zh-Hant"));
    // The stored text is the lower-case raw value, not the enumerator's spelling Off.
    EXPECT_EQ(store.value("webSearchEngine"), DefaultsValue("off"));
    EXPECT_EQ(store.value("popupWidth"), DefaultsValue(700.0));
    EXPECT_EQ(store.value("popupHeight"), DefaultsValue(500.0));
    EXPECT_EQ(store.value("hotKeyModifiers"), DefaultsValue(qint64(4096)));
    EXPECT_EQ(store.value("excludedAppBundleIDs"),
        DefaultsValue(DefaultsValue::Array {DefaultsValue("a"), DefaultsValue("b")}));
    EXPECT_EQ(store.value("movePastedToTop"), DefaultsValue(false));
    // The list is stored as JSON bytes and compared as bytes, so the member order and the lack of
    // spaces are part of the stored form.
    EXPECT_EQ(
        store.value("followAppScopeApps"), DefaultsValue(QByteArray(R"([{"bundleID":"org.example.A","name":"A"}])")));

    PopupBindings bindings;
    // Departs from the default bindings, since an untouched set would not show whether a change
    // survives encoding.
    bindings.unbind(PopupShortcut::copySelected);
    settings.setPopupBindings(bindings);
    const auto data = store.dataValue("popupBindings");
    // Must stop the test on failure, because the next line dereferences the value. Bindings are
    // compared after decoding, so their exact JSON layout is left open here.
    ASSERT_TRUE(data);
    EXPECT_EQ(PopupBindings::fromJsonData(*data), bindings);
}

TEST(AppSettingsWrites, EverythingReadsBackAfterARestart)
{
    InMemoryUserDefaults store;
    {
        // The inner scope destroys this object before the next one is built, so values can reach
        // the second object only through the store.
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
        // 250 and 30 are expected back unchanged, so loading has to accept both as they stand.
        settings.setMaxItems(250);
        settings.setRetentionDays(30);
        settings.setDeleteKeepUncheckedCollections({"X"});
        settings.setClearOnLock(true);
        settings.setLanguage(AppLanguage::ko);
        settings.setShowWindowAt(WindowPosition::centered);
        // The fractional height would expose a conversion to whole numbers on the way in or out.
        settings.setPopupSize(QSizeF(700, 512.5));
        settings.setWebSearchEngine(WebSearchEngine::Bing);
        settings.setExcludedAppBundleIDs({"a", "b"});
        settings.setFollowAppScopeApps({{"org.example.A", "A"}});
        PopupBindings bindings;
        bindings.unbind(PopupShortcut::share);
        settings.setPopupBindings(bindings);
    }
    // Clears the count left by the setters above, so the check after construction sees only writes
    // made by loading.
    store.resetWriteCount();
    AppSettings again(store, {});
    // Loading must not write values back: building settings over a filled store leaves it
    // untouched.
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
    EXPECT_EQ(again.language(), AppLanguage::ko);
    EXPECT_EQ(again.showWindowAt(), WindowPosition::centered);
    EXPECT_EQ(again.popupSize(), QSizeF(700, 512.5));
    EXPECT_EQ(again.webSearchEngine(), WebSearchEngine::Bing);
    EXPECT_EQ(again.excludedAppBundleIDs(), (QStringList {"a", "b"}));
    EXPECT_EQ(again.followAppScopeApps(), (QList<ContextAppSource> {{"org.example.A", "A"}}));
    // Compares the one chord that was changed. The removal itself has to be stored, so that it
    // comes back as explicitly unbound.
    EXPECT_EQ(again.popupBindings().chord(PopupShortcut::share), PopupChord::unbound());
}

TEST(AppSettingsWrites, EverySwitchReadsBackAfterARestart)
{
    // Each switch is turned away from its default, so a wrong key, a wrong rule or a switch left out of loading shows.
    const struct {
        // Serves the failure message only and is not the store key: moveUsedClipsToTop, for one,
        // is stored as movePastedToTop.
        const char* name;
        // Member pointers let a single loop drive every row. The setter and getter in a row must
        // belong to the same property, or the read-back compares the wrong switch. A new switch
        // needs a row here to be covered.
        void (AppSettings::*set)(bool);
        bool (AppSettings::*get)() const;
    } switches[] = {
        {"reduceTransparency", &AppSettings::setReduceTransparency, &AppSettings::reduceTransparency},
        {"launchAtLogin", &AppSettings::setLaunchAtLogin, &AppSettings::launchAtLogin},
        {"showMenuBarIcon", &AppSettings::setShowMenuBarIcon, &AppSettings::showMenuBarIcon},
        {"captureEnabled", &AppSettings::setCaptureEnabled, &AppSettings::captureEnabled},
        {"playSoundWhenCopying", &AppSettings::setPlaySoundWhenCopying, &AppSettings::playSoundWhenCopying},
        {"sidePreviewEnabled", &AppSettings::setSidePreviewEnabled, &AppSettings::sidePreviewEnabled},
        {"gridViewEnabled", &AppSettings::setGridViewEnabled, &AppSettings::gridViewEnabled},
        {"largeImageThumbnailsInAllTypes", &AppSettings::setLargeImageThumbnailsInAllTypes,
            &AppSettings::largeImageThumbnailsInAllTypes},
        {"hideTypeIcons", &AppSettings::setHideTypeIcons, &AppSettings::hideTypeIcons},
        {"showCollectionMarkers", &AppSettings::setShowCollectionMarkers, &AppSettings::showCollectionMarkers},
        {"unfocusedNumberPaste", &AppSettings::setUnfocusedNumberPaste, &AppSettings::unfocusedNumberPaste},
        {"hasCompletedOnboarding", &AppSettings::setHasCompletedOnboarding, &AppSettings::hasCompletedOnboarding},
        {"restoreClipboardAfterPaste", &AppSettings::setRestoreClipboardAfterPaste,
            &AppSettings::restoreClipboardAfterPaste},
        {"pasteAndClose", &AppSettings::setPasteAndClose, &AppSettings::pasteAndClose},
        {"dismissAfterCopy", &AppSettings::setDismissAfterCopy, &AppSettings::dismissAfterCopy},
        {"moveUsedClipsToTop", &AppSettings::setMoveUsedClipsToTop, &AppSettings::moveUsedClipsToTop},
        {"enterCopiesInsteadOfPastes", &AppSettings::setEnterCopiesInsteadOfPastes,
            &AppSettings::enterCopiesInsteadOfPastes},
        {"followAppScope", &AppSettings::setFollowAppScope, &AppSettings::followAppScope},
        {"trimWhitespace", &AppSettings::setTrimWhitespace, &AppSettings::trimWhitespace},
        {"straightenQuotes", &AppSettings::setStraightenQuotes, &AppSettings::straightenQuotes},
        {"preserveRichContent", &AppSettings::setPreserveRichContent, &AppSettings::preserveRichContent},
        {"ignorePasswordManagers", &AppSettings::setIgnorePasswordManagers, &AppSettings::ignorePasswordManagers},
        {"blurSensitive", &AppSettings::setBlurSensitive, &AppSettings::blurSensitive},
        {"blurSensitiveLinks", &AppSettings::setBlurSensitiveLinks, &AppSettings::blurSensitiveLinks},
        {"keepPinnedAndAnnotatedForever", &AppSettings::setKeepPinnedAndAnnotatedForever,
            &AppSettings::keepPinnedAndAnnotatedForever},
        {"collectionRegexDefault", &AppSettings::setCollectionRegexDefault, &AppSettings::collectionRegexDefault},
    };
    InMemoryUserDefaults store;
    // Holds the value given to each switch, at the same index as its row in the table.
    QList<bool> assigned;
    {
        AppSettings settings(store, {});
        for (const auto& s : switches) {
            // The order matters: the getter still returns the default here, and its opposite is
            // recorded and then assigned. A switch that defaults to true is stored as false, and
            // the table need not repeat the defaults.
            assigned << !(settings.*s.get)();
            (settings.*s.set)(assigned.last());
        }
    }
    AppSettings again(store, {});
    // The comparison uses the recorded values on a fresh object, so a switch that fell back to its
    // default on loading would differ from its entry.
    for (qsizetype i = 0; i < assigned.size(); ++i)
        EXPECT_EQ((again.*switches[i].get)(), assigned[i]) << switches[i].name;
}

TEST(AppSettingsWrites, UnstoredPropertiesNeverCreateKeys)
{
    InMemoryUserDefaults store;
    AppSettings settings(store, {});
    // Attached before the assignments, to show that a property can announce a change although it
    // is kept out of the store.
    SignalCounter unavailable(&settings, &AppSettings::hotKeyUnavailableChanged);
    settings.setHotKeyUnavailable(true);
    settings.setSuppressLaunchAtLoginSideEffect(true);
    settings.setPopupLayoutResetTick(7);
    // Called without a key, the counter covers the whole store, so a write under an unexpected
    // name would show as well.
    EXPECT_EQ(store.writeCount(), 0);
    EXPECT_EQ(unavailable.count(), 1);
}

TEST(AppSettingsWrites, EffectiveLimitsAndUnlimitedDefaults)
{
    InMemoryUserDefaults store;
    AppSettings settings(store, {});
    // An empty optional means unlimited, which is what both settings yield on an empty store.
    EXPECT_FALSE(settings.effectiveItemLimit());
    EXPECT_FALSE(settings.effectiveRetentionDays());
    settings.setMaxItems(100);
    settings.setRetentionDays(14);
    EXPECT_EQ(settings.effectiveItemLimit(), 100);
    EXPECT_EQ(settings.effectiveRetentionDays(), 14);
    settings.setMaxItems(12000); // never snapped after loading; still unlimited
    // 365 days counts as unlimited in the same way, whereas the 14 days set above came back as a
    // limit of 14.
    settings.setRetentionDays(365);
    EXPECT_FALSE(settings.effectiveItemLimit());
    EXPECT_FALSE(settings.effectiveRetentionDays());
    settings.setKeepPinnedAndAnnotatedForever(false);
    EXPECT_FALSE(settings.effectiveKeepForever());

    // One of the two keys is filled and the other is missing, so a single call shows both
    // outcomes.
    InMemoryUserDefaults fresh = tovanel::testing::storeWith("retentionDays", DefaultsValue(7));
    AppSettings newInstall(fresh, {});
    SignalCounter items(&newInstall, &AppSettings::maxItemsChanged);
    SignalCounter days(&newInstall, &AppSettings::retentionDaysChanged);
    // Fills only what is missing: maxItems becomes 10000 and is announced once, while the stored 7
    // days stay as they are and cause no signal.
    newInstall.applyUnlimitedDefaultsIfUnset();
    EXPECT_EQ(fresh.value("maxItems"), DefaultsValue(qint64(10000)));
    EXPECT_EQ(fresh.value("retentionDays"), DefaultsValue(7));
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(days.count(), 0);
}
