/*
 * Describes the switch rows of the paste and privacy settings as data, and holds the rules for the
 * lock-wipe confirmation and the excluded-application list. A row ties its texts to member
 * pointers of AppSettings, so it carries no value itself and needs a settings object to be read or
 * written. The list functions return a changed copy, or nothing when there is no change to store.
 */
#include "settings/PastePrivacyRows.h"

#include "settings/AppSettings.h"

#include <QCoreApplication>

namespace tovanel {

namespace {

// Named for lupdate, which files the texts of a Tr::tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PasteSettings)
};

} // namespace

// The texts are translated while the cards are built, so cards kept across a language change keep
// their old wording; call again to get the new one.
QList<SettingsToggleCard> pasteSettingsCards()
{
    using S = AppSettings;
    // Each row gives title, subtitle, then the read, write and change-signal members of one
    // setting. The order is positional and the three must belong to the same setting: pointers of
    // matching types from different settings would compile and tie the switch to the wrong value.
    return {
        {Tr::tr("Paste behavior", "Paste settings: section title"),
            {
                {Tr::tr("Paste & close window", "Paste settings: row title"),
                    Tr::tr("Dismiss Tovanel immediately after pasting.", "Paste settings: subtitle"), &S::pasteAndClose,
                    &S::setPasteAndClose, &S::pasteAndCloseChanged},
                {Tr::tr("Copy & close window", "Paste settings: row title"),
                    Tr::tr("Dismiss Tovanel after copying a clip.", "Paste settings: subtitle"), &S::dismissAfterCopy,
                    &S::setDismissAfterCopy, &S::dismissAfterCopyChanged},
                {Tr::tr("Restore previous clipboard", "Paste settings: row title"),
                    Tr::tr("Put back what was on the clipboard once the paste completes.", "Paste settings: subtitle"),
                    &S::restoreClipboardAfterPaste, &S::setRestoreClipboardAfterPaste,
                    &S::restoreClipboardAfterPasteChanged},
                {Tr::tr("Move used clips to the top", "Paste settings: row title"),
                    Tr::tr("Copying or pasting a clip makes it the most recent item in history.",
                        "Paste settings: subtitle"),
                    &S::moveUsedClipsToTop, &S::setMoveUsedClipsToTop, &S::moveUsedClipsToTopChanged},
            }},
        {Tr::tr("Formatting", "Paste settings: section title"),
            {
                {Tr::tr("Preserve formatting & inline images", "Paste settings: row title"),
                    Tr::tr("Paste clips with their original formatting and inline images. When off, Tovanel pastes "
                           "plain text.",
                        "Paste settings: subtitle"),
                    &S::preserveRichContent, &S::setPreserveRichContent, &S::preserveRichContentChanged},
                {Tr::tr("Trim whitespace", "Paste settings: row title"),
                    Tr::tr("Strip spaces and line breaks from the start and end of text.", "Paste settings: subtitle"),
                    &S::trimWhitespace, &S::setTrimWhitespace, &S::trimWhitespaceChanged},
                {Tr::tr("Straighten smart quotes", "Paste settings: row title"),
                    Tr::tr("Convert “curly” quotes, dashes, and ellipses to plain ASCII.", "Paste settings: subtitle"),
                    &S::straightenQuotes, &S::setStraightenQuotes, &S::straightenQuotesChanged},
            }},
    };
}

// Translates with an explicit context because Tr in this file is bound to PasteSettings. Through
// Tr::tr() these texts would be looked up there, not found under PrivacySettings, and shown
// untranslated.
SettingsToggleCard privacySafetyCard()
{
    using S = AppSettings;
    return {QCoreApplication::translate("PrivacySettings", "Safety", "Privacy settings: section title"),
        {
            {QCoreApplication::translate("PrivacySettings", "Ignore password managers", "Privacy settings: row title"),
                QCoreApplication::translate("PrivacySettings",
                    "Skip anything copied from 1Password, the keyring & similar.",
                    "Privacy settings: subtitle (the original names Keychain; on this desktop the keyring)"),
                &S::ignorePasswordManagers, &S::setIgnorePasswordManagers, &S::ignorePasswordManagersChanged},
            {QCoreApplication::translate("PrivacySettings", "Blur sensitive data", "Privacy settings: row title"),
                QCoreApplication::translate(
                    "PrivacySettings", "Mask card numbers and tokens in previews.", "Privacy settings: subtitle"),
                &S::blurSensitive, &S::setBlurSensitive, &S::blurSensitiveChanged},
            {QCoreApplication::translate("PrivacySettings", "Blur secrets in links", "Privacy settings: row title"),
                QCoreApplication::translate(
                    "PrivacySettings", "Also blur secrets detected inside a link’s URL.", "Privacy settings: subtitle"),
                &S::blurSensitiveLinks, &S::setBlurSensitiveLinks, &S::blurSensitiveLinksChanged},
            {QCoreApplication::translate("PrivacySettings", "Clear history when your screen locks",
                 "Privacy settings: row title (the original reads \"when your Mac locks\")"),
                QCoreApplication::translate("PrivacySettings",
                    "Deletes all clips each time your screen locks, keeping pinned clips, annotated clips, and "
                    "clips in a manual collection.",
                    "Privacy settings: subtitle (the original names the Mac)"),
                &S::clearOnLock, &S::setClearOnLock, &S::clearOnLockChanged},
        }};
}

// Only the step from off to on asks first, since that is the one that starts deleting history. New
// true with stored false gives confirm; true with true, and false with either, give store.
ClearOnLockWrite clearOnLockWrite(bool newValue, bool storedValue)
{
    return newValue && !storedValue ? ClearOnLockWrite::confirm : ClearOnLockWrite::store;
}

ClearOnLockTexts clearOnLockTexts()
{
    // Filled by position: title, message, confirm button, then the caption for the switched-on
    // state. The message and the caption both name what is kept, so a change to one needs the same
    // change in the other.
    return {
        QCoreApplication::translate("PrivacySettings", "Clear history every time your screen locks?",
            "Privacy settings: confirmation title (the original names the Mac)"),
        QCoreApplication::translate("PrivacySettings",
            "Your history is deleted each time your screen locks. Pinned clips, annotated clips, and clips in a "
            "manual collection are kept. This can’t be undone.",
            "Privacy settings: confirmation message (the original names the Mac)"),
        QCoreApplication::translate(
            "PrivacySettings", "Turn On", "Privacy settings: confirmation button that turns the lock wipe on"),
        QCoreApplication::translate("PrivacySettings",
            "On — everything but pinned, annotated, and manual-collection clips is erased at every lock, and "
            "can’t be recovered.",
            "Privacy settings: red caption while the lock wipe is on"),
    };
}

std::optional<QStringList> withExcludedApp(const QStringList& list, const QString& identifier)
{
    // The comparison is exact, so "Viewer" and "viewer" can both be in the list. Nothing is
    // returned for an empty or already present identifier, which lets a caller tell that apart
    // from a changed list.
    if (identifier.isEmpty() || list.contains(identifier, Qt::CaseSensitive))
        return std::nullopt;
    QStringList result = list;
    result.append(identifier);
    return result;
}

// Drops every equal entry, not just the first: removing "a" from "a", "b", "a" leaves "b".
std::optional<QStringList> withoutExcludedApp(const QStringList& list, const QString& identifier)
{
    QStringList result;
    for (const QString& item : list) {
        if (item != identifier)
            result.append(item);
    }
    // Entries are only ever left out, so an equal size proves that none matched.
    if (result.size() == list.size())
        return std::nullopt;
    return result;
}

QString excludedAppDisplayName(
    const QString& identifier, const std::function<std::optional<QString>(const QString&)>& entryName)
{
    // The lookup is optional; calling an empty std::function would throw. A lookup that yields an
    // empty name counts as no name, so the row does not end up blank.
    if (entryName) {
        if (const std::optional<QString> name = entryName(identifier); name && !name->isEmpty())
            return *name;
    }
    // Falls back to the last part of a dotted identifier: "org.example.Viewer" becomes "Viewer".
    // Skipping empty parts makes "viewer." give "viewer" rather than an empty name.
    const QStringList pieces = identifier.split(u'.', Qt::SkipEmptyParts);
    // An identifier that is empty or made only of dots has no parts, and last() must not be called
    // on an empty list, so it is returned as it is.
    return pieces.isEmpty() ? identifier : pieces.last();
}

} // namespace tovanel
