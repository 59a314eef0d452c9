/*
 * Gives the settings code one constant for each string under which a value is kept in the user
 * defaults. The constants hold no types or default values, so a reader has to pair each with a
 * suitable rule. The strings are the stored contract: a constant can be renamed freely, but with a
 * changed string the values users already have are no longer found. In most cases name and string
 * are equal, yet a few differ, so take the string from here and do not derive it from the name.
 */
#pragma once

namespace tovanel {

// The user-defaults keys of the settings.
namespace SettingsKeys {
// Not the same setting as themeID below; the strings differ by a suffix, so passing the wrong
// constant compiles and reads the other value.
inline constexpr char theme[] = "theme";
inline constexpr char themeID[] = "themeID";
inline constexpr char interfaceSize[] = "interfaceSize";
// The stored string differs from the constant's name and from the AppleLanguages key further down,
// so the two entries do not overwrite each other.
inline constexpr char language[] = "TovanelLanguage";
inline constexpr char searchWhileConverting[] = "searchWhileConverting";
inline constexpr char reduceTransparency[] = "reduceTransparency";
inline constexpr char launchAtLogin[] = "launchAtLogin";
inline constexpr char showMenuBarIcon[] = "showMenuBarIcon";
inline constexpr char captureEnabled[] = "captureEnabled";
inline constexpr char playSoundWhenCopying[] = "playSoundWhenCopying";
inline constexpr char showWindowAt[] = "showWindowAt";
inline constexpr char sidePreviewEnabled[] = "sidePreviewEnabled";
inline constexpr char gridViewEnabled[] = "gridViewEnabled";
inline constexpr char largeImageThumbnailsInAllTypes[] = "largeImageThumbnailsInAllTypes";
inline constexpr char hideTypeIcons[] = "hideTypeIcons";
inline constexpr char showCollectionMarkers[] = "showCollectionMarkers";
inline constexpr char unfocusedNumberPaste[] = "unfocusedNumberPaste";
// The string carries a prefix that the constant's name lacks.
inline constexpr char tableViewList[] = "TovanelTableViewList";
inline constexpr char accentHex[] = "accentHex";
inline constexpr char hotKeyCode[] = "hotKeyCode";
inline constexpr char hotKeyModifiers[] = "hotKeyModifiers";
inline constexpr char hotKeyLabel[] = "hotKeyLabel";
inline constexpr char popupBindings[] = "popupBindings";
inline constexpr char webSearchEngine[] = "webSearchEngine";
inline constexpr char listTextWeight[] = "listTextWeight";
inline constexpr char hasCompletedOnboarding[] = "hasCompletedOnboarding";
inline constexpr char pasteFormat[] = "pasteFormat";
inline constexpr char restoreClipboardAfterPaste[] = "restoreClipboardAfterPaste";
inline constexpr char pasteAndClose[] = "pasteAndClose";
inline constexpr char dismissAfterCopy[] = "dismissAfterCopy";
// Name and string differ here: values are stored under movePastedToTop, and matching the string to
// the name would lose them.
inline constexpr char moveUsedClipsToTop[] = "movePastedToTop";
inline constexpr char enterCopiesInsteadOfPastes[] = "enterCopiesInsteadOfPastes";
inline constexpr char followAppScope[] = "followAppScope";
inline constexpr char followAppScopeMode[] = "followAppScopeMode";
inline constexpr char followAppScopeApps[] = "followAppScopeApps";
inline constexpr char trimWhitespace[] = "trimWhitespace";
inline constexpr char straightenQuotes[] = "straightenQuotes";
inline constexpr char preserveRichContent[] = "preserveRichContent";
inline constexpr char ignorePasswordManagers[] = "ignorePasswordManagers";
inline constexpr char blurSensitive[] = "blurSensitive";
// Stored apart from blurSensitive, so either value can change without overwriting the other.
inline constexpr char blurSensitiveLinks[] = "blurSensitiveLinks";
inline constexpr char clearOnLock[] = "clearOnLock";
inline constexpr char excludedAppBundleIDs[] = "excludedAppBundleIDs";
inline constexpr char maxItems[] = "maxItems";
inline constexpr char retentionDays[] = "retentionDays";
inline constexpr char keepPinnedAndAnnotatedForever[] = "keepPinnedAndAnnotatedForever";
inline constexpr char collectionRegexDefault[] = "collectionRegexDefault";
inline constexpr char deleteKeepUncheckedCollections[] = "deleteKeepUncheckedCollections";
inline constexpr char popupWidth[] = "popupWidth";
inline constexpr char popupHeight[] = "popupHeight";

// Keys outside the property table.
// The application's own language list.
inline constexpr char appleLanguages[] = "AppleLanguages";
// Set once the login item was registered successfully.
inline constexpr char didRegisterLoginItem[] = "didRegisterLoginItem";
inline constexpr char keepOpenChordMigratedToBinding[] = "keepOpenChordMigratedToBinding";
// The position takes two entries, one per axis, so one can be present without the other.
inline constexpr char lastPopupOriginX[] = "lastPopupOriginX";
inline constexpr char lastPopupOriginY[] = "lastPopupOriginY";
inline constexpr char centeredHeightFraction[] = "centeredHeightFraction";
// The old keep-open hot key, read once by the migration and left in place.
inline constexpr char keepOpenHotKeyCode[] = "keepOpenHotKeyCode";
// Distinct from hotKeyModifiers, so the old chord and the global one can be stored side by side.
inline constexpr char keepOpenHotKeyModifiers[] = "keepOpenHotKeyModifiers";
inline constexpr char keepOpenHotKeyLabel[] = "keepOpenHotKeyLabel";
} // namespace SettingsKeys

} // namespace tovanel
