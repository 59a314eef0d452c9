/*
 * Pins down what AppSettings reads from a key-value store at construction and when that reading
 * writes back. The in-memory store counts writes, so a test fills it, constructs the settings and
 * compares both the getters and the store. A missing or mistyped value gives the default and is
 * left as it was; the two storage limits go further, replacing a number that is not a permitted
 * step and saving the result. The language list passed to the constructor supplies the default for
 * search while converting.
 */
#include "SettingsTestSupport.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

using namespace tovanel;
using tovanel::testing::InMemoryUserDefaults;
using tovanel::testing::storeWith;

TEST(AppSettingsLoading, EmptyStoreGivesDefaultsAndWritesNothing)
{
    InMemoryUserDefaults store;
    // The language list must not start with Japanese here, or searchWhileConverting would default
    // to true.
    AppSettings settings(store, {"en-US"});
    // The count is taken before the getters run, so it covers construction alone. Defaults stay
    // out of the store, which keeps "never chosen" distinguishable from "chosen and equal to the
    // default".
    EXPECT_EQ(store.writeCount(), 0);

    EXPECT_EQ(settings.theme(), AppTheme::system);
    EXPECT_EQ(settings.themeID(), ThemeID::graphite);
    EXPECT_EQ(settings.interfaceSize(), InterfaceSize::standard);
    EXPECT_EQ(settings.language(), AppLanguage::system);
    EXPECT_FALSE(settings.searchWhileConverting());
    EXPECT_EQ(settings.popupSize(), QSizeF(620, 440));
    EXPECT_FALSE(settings.reduceTransparency());
    EXPECT_TRUE(settings.launchAtLogin());
    EXPECT_TRUE(settings.showMenuBarIcon());
    EXPECT_TRUE(settings.captureEnabled());
    EXPECT_FALSE(settings.playSoundWhenCopying());
    EXPECT_EQ(settings.showWindowAt(), WindowPosition::lastPosition);
    EXPECT_TRUE(settings.sidePreviewEnabled());
    EXPECT_TRUE(settings.tableViewList());
    EXPECT_EQ(settings.accentHex(), "#39393F");
    EXPECT_EQ(settings.hotKeyCombo(), (HotKeyCombo {49, 2048, "Space"}));
    EXPECT_EQ(settings.popupBindings(), PopupBindings::defaultBindings());
    EXPECT_EQ(settings.webSearchEngine(), WebSearchEngine::Google);
    EXPECT_EQ(settings.listTextWeight(), ListTextWeight::lighter);
    EXPECT_EQ(settings.pasteFormat(), PasteFormat::matchSource);
    EXPECT_FALSE(settings.restoreClipboardAfterPaste());
    EXPECT_TRUE(settings.pasteAndClose());
    EXPECT_TRUE(settings.dismissAfterCopy());
    EXPECT_TRUE(settings.moveUsedClipsToTop());
    EXPECT_EQ(settings.followAppScopeMode(), FollowAppScopeMode::allApps);
    EXPECT_TRUE(settings.followAppScopeApps().isEmpty());
    EXPECT_TRUE(settings.ignorePasswordManagers());
    EXPECT_TRUE(settings.blurSensitive());
    EXPECT_TRUE(settings.blurSensitiveLinks());
    EXPECT_TRUE(settings.excludedAppBundleIDs().isEmpty());
    EXPECT_EQ(settings.maxItems(), 10000);
    EXPECT_EQ(settings.retentionDays(), 365);
    EXPECT_TRUE(settings.keepPinnedAndAnnotatedForever());
    EXPECT_FALSE(settings.hotKeyUnavailable());
    EXPECT_EQ(settings.popupLayoutResetTick(), 0u);
}

TEST(AppSettingsLoading, LoadRulesByStoredKind)
{
    using V = DefaultsValue;
    // Each row stores one value under one key and asks a predicate about the loaded settings. A
    // rejected value shows up as the default: hotKeyModifiers stored as 256.5 or as the text "256"
    // loads as 2048, while 256.0 has no fraction and loads as 256. The two Boolean keys follow
    // different rules: captureEnabled ignores the text "NO" and keeps its default true, whereas
    // playSoundWhenCopying accepts "yes", " -007" and 2 as true.
    const struct {
        const char* key;
        DefaultsValue stored;
        std::function<bool(const AppSettings&)> holds;
        const char* what;
    } cases[] = {
        {SettingsKeys::theme, V("Dark"), [](auto& s) { return s.theme() == AppTheme::system; }, "cased raw value"},
        {SettingsKeys::theme, V(1), [](auto& s) { return s.theme() == AppTheme::system; }, "number for enum"},
        {SettingsKeys::theme, V("dark"), [](auto& s) { return s.theme() == AppTheme::dark; }, "raw value"},
        {SettingsKeys::showWindowAt, V("cursor"),
            [](auto& s) { return s.showWindowAt() == WindowPosition::lastPosition; }, "unknown raw value"},
        {SettingsKeys::language, V("zh-Hans"), [](auto& s) { return s.language() == AppLanguage::zhHans; }, "zh-Hans"},
        {SettingsKeys::captureEnabled, V("NO"), [](auto& s) { return s.captureEnabled(); }, "text is no Boolean"},
        {SettingsKeys::captureEnabled, V(false), [](auto& s) { return !s.captureEnabled(); }, "stored false"},
        {SettingsKeys::captureEnabled, V(2), [](auto& s) { return s.captureEnabled(); }, "2 is no Boolean"},
        {SettingsKeys::captureEnabled, V(0), [](auto& s) { return !s.captureEnabled(); }, "0 is false"},
        {SettingsKeys::playSoundWhenCopying, V("yes"), [](auto& s) { return s.playSoundWhenCopying(); },
            "lenient text"},
        {SettingsKeys::playSoundWhenCopying, V(" -007"), [](auto& s) { return s.playSoundWhenCopying(); }, "digits"},
        {SettingsKeys::playSoundWhenCopying, V("no"), [](auto& s) { return !s.playSoundWhenCopying(); }, "lenient no"},
        {SettingsKeys::playSoundWhenCopying, V(2), [](auto& s) { return s.playSoundWhenCopying(); }, "lenient number"},
        {SettingsKeys::hotKeyModifiers, V(256.0), [](auto& s) { return s.hotKeyModifiers() == 256; },
            "integral double"},
        {SettingsKeys::hotKeyModifiers, V(256.5), [](auto& s) { return s.hotKeyModifiers() == 2048; }, "fraction"},
        {SettingsKeys::hotKeyModifiers, V("256"), [](auto& s) { return s.hotKeyModifiers() == 2048; }, "digits text"},
        {SettingsKeys::accentHex, V(""), [](auto& s) { return s.accentHex().isEmpty(); }, "empty text kept"},
        {SettingsKeys::accentHex, V(12), [](auto& s) { return s.accentHex() == "#39393F"; }, "number for text"},
        {SettingsKeys::excludedAppBundleIDs, V(DefaultsValue::Array {V("a"), V(1)}),
            [](auto& s) { return s.excludedAppBundleIDs().isEmpty(); }, "mixed array"},
        {SettingsKeys::excludedAppBundleIDs, V(DefaultsValue::Array {V("a"), V("b")}),
            [](auto& s) {
                // One element of the wrong type discards the whole list, as the row above shows; a
                // list is taken over only if its elements are all text.
                return s.excludedAppBundleIDs() == QStringList {"a", "b"};
            },
            "string array"},
        {SettingsKeys::popupBindings, V(QByteArray("{\"overrides\":{\"nope\":{}}}")),
            [](auto& s) { return s.popupBindings() == PopupBindings::defaultBindings(); }, "bad bindings"},
        {SettingsKeys::followAppScopeApps, V(QByteArray(R"([{"bundleID":"a.b"}])")),
            [](auto& s) { return s.followAppScopeApps().isEmpty(); }, "app without name"},
        {SettingsKeys::followAppScopeApps, V(QByteArray(R"([{"bundleID":"a.b","name":"B"}])")),
            [](auto& s) {
                // The app list is JSON held as bytes. The same JSON stored as text is ignored, and
                // so is an entry without a name.
                return s.followAppScopeApps() == QList<ContextAppSource> {{"a.b", "B"}};
            },
            "app list"},
        {SettingsKeys::followAppScopeApps, V(QString(R"([{"bundleID":"a.b","name":"B"}])")),
            [](auto& s) { return s.followAppScopeApps().isEmpty(); }, "JSON as text, not data"},
        {SettingsKeys::webSearchEngine, V("duckDuckGo"),
            [](auto& s) { return s.webSearchEngine() == WebSearchEngine::DuckDuckGo; }, "engine"},
    };
    for (const auto& c : cases) {
        // The store is a named local declared before the settings because AppSettings keeps
        // working on the store it was given, which therefore has to outlive it.
        InMemoryUserDefaults store = storeWith(QLatin1String(c.key), c.stored);
        AppSettings settings(store, {});
        EXPECT_TRUE(c.holds(settings)) << c.key << ": " << c.what;
        EXPECT_EQ(store.writeCount(), 0) << c.key << ": " << c.what;
        // Loading repairs nothing for these keys: a rejected value is still there afterwards,
        // unchanged in type and content.
        EXPECT_EQ(store.value(QLatin1String(c.key)), c.stored) << "the stored value stays until assigned";
    }
}

TEST(AppSettingsLoading, PopupSizeNeedsBothNumbers)
{
    // Width and height count as a pair. A stored width of 800 without a height gives the full
    // default 620 x 440, not 800 x 440, and the lone width is not removed.
    InMemoryUserDefaults onlyWidth = storeWith("popupWidth", DefaultsValue(800.0));
    EXPECT_EQ(AppSettings(onlyWidth, {}).popupSize(), QSizeF(620, 440));
    EXPECT_EQ(onlyWidth.value("popupWidth"), DefaultsValue(800.0));

    // Integers and doubles are both accepted, so 800 and 512.5 can be mixed in one size.
    InMemoryUserDefaults both(
        QMap<QString, DefaultsValue> {{"popupWidth", DefaultsValue(800)}, {"popupHeight", DefaultsValue(512.5)}});
    EXPECT_EQ(AppSettings(both, {}).popupSize(), QSizeF(800, 512.5));
}

TEST(AppSettingsLoading, StorageLimitsSnapAndWriteBack)
{
    // A number between two steps moves up, not to the nearest one: 300 becomes 500 although 250 is
    // a permitted step and closer. Numbers above the largest step drop to it (20000 to 10000), and
    // 0 or negative ones rise to the smallest (100). Text such as "7" is not a number here, so it
    // gives the default 365 and, unlike a snapped number, is not overwritten.
    const struct {
        const char* key;
        std::optional<DefaultsValue> stored;
        qint64 loaded;
        bool written;
    } cases[] = {
        {SettingsKeys::maxItems, DefaultsValue(300), 500, true},
        {SettingsKeys::maxItems, DefaultsValue(20000), 10000, true},
        {SettingsKeys::maxItems, DefaultsValue(0), 100, true},
        {SettingsKeys::maxItems, DefaultsValue(-5), 100, true},
        {SettingsKeys::maxItems, DefaultsValue(250), 250, false},
        {SettingsKeys::maxItems, DefaultsValue(10000), 10000, false},
        {SettingsKeys::maxItems, std::nullopt, 10000, false},
        {SettingsKeys::retentionDays, DefaultsValue(2), 3, true},
        {SettingsKeys::retentionDays, DefaultsValue(45), 90, true},
        {SettingsKeys::retentionDays, DefaultsValue(1000), 365, true},
        {SettingsKeys::retentionDays, DefaultsValue(14.0), 14, false},
        {SettingsKeys::retentionDays, DefaultsValue("7"), 365, false},
        {SettingsKeys::retentionDays, std::nullopt, 365, false},
    };
    for (const auto& c : cases) {
        InMemoryUserDefaults store;
        if (c.stored)
            store.setValue(QLatin1String(c.key), *c.stored);
        // Filling the store above must not count as a write, since the check below is about what
        // the constructor writes.
        store.resetWriteCount();
        AppSettings settings(store, {});
        // Wrapping both sides compares the characters; comparing the two const char pointers
        // directly would compare addresses.
        const bool isItems = QLatin1String(c.key) == QLatin1String(SettingsKeys::maxItems);
        EXPECT_EQ(isItems ? settings.maxItems() : settings.retentionDays(), c.loaded) << c.key << " " << c.loaded;
        // A snapped value is saved exactly once. A permitted or missing one causes no write, so
        // 14.0 also stays as it was stored.
        EXPECT_EQ(store.writeCount(), c.written ? 1 : 0) << c.key << " " << c.loaded;
        if (c.written) {
            EXPECT_EQ(store.value(QLatin1String(c.key)), DefaultsValue(c.loaded));
        }
    }
}

TEST(AppSettingsLoading, SearchWhileConvertingFollowsFirstLanguage)
{
    // Only the first entry decides, and only its part before "-" or "_", in either case: "JA-jp"
    // counts as Japanese, "en-JP" does not, even with "ja" second. An empty list, an empty entry
    // and a bare region give false.
    const struct {
        QStringList languages;
        bool expected;
    } cases[] = {
        {{}, false},
        {{"ja"}, true},
        {{"ja_JP", "en"}, true},
        {{"JA-jp"}, true},
        {{"en-JP", "ja"}, false},
        {{""}, false},
        {{"-JP"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppSettings::defaultSearchWhileConverting(c.languages), c.expected)
            << c.languages.join(",").toStdString();
        InMemoryUserDefaults store;
        EXPECT_EQ(AppSettings(store, c.languages).searchWhileConverting(), c.expected);
    }
    // A stored choice wins over the language: with "ja" first the default would be true, yet the
    // stored false is kept.
    InMemoryUserDefaults chosen = storeWith("searchWhileConverting", DefaultsValue(false));
    EXPECT_FALSE(AppSettings(chosen, {"ja"}).searchWhileConverting());
}
