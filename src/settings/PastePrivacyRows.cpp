#include "settings/PastePrivacyRows.h"

#include "settings/AppSettings.h"

#include <QCoreApplication>

namespace tovanel {

namespace {

QString tr(const char* text, const char* comment)
{
    return QCoreApplication::translate("PasteSettings", text, comment);
}

QString privacyTr(const char* text, const char* comment)
{
    return QCoreApplication::translate("PrivacySettings", text, comment);
}

} // namespace

QList<SettingsToggleCard> pasteSettingsCards()
{
    using S = AppSettings;
    return {
        {tr("Paste behavior", "Paste settings: section title"),
            {
                {tr("Paste & close window", "Paste settings: row title"),
                    tr("Dismiss Tovanel immediately after pasting.", "Paste settings: subtitle"), &S::pasteAndClose,
                    &S::setPasteAndClose, &S::pasteAndCloseChanged},
                {tr("Copy & close window", "Paste settings: row title"),
                    tr("Dismiss Tovanel after copying a clip.", "Paste settings: subtitle"), &S::dismissAfterCopy,
                    &S::setDismissAfterCopy, &S::dismissAfterCopyChanged},
                {tr("Restore previous clipboard", "Paste settings: row title"),
                    tr("Put back what was on the clipboard once the paste completes.", "Paste settings: subtitle"),
                    &S::restoreClipboardAfterPaste, &S::setRestoreClipboardAfterPaste,
                    &S::restoreClipboardAfterPasteChanged},
                {tr("Move used clips to the top", "Paste settings: row title"),
                    tr("Copying or pasting a clip makes it the most recent item in history.",
                        "Paste settings: subtitle"),
                    &S::moveUsedClipsToTop, &S::setMoveUsedClipsToTop, &S::moveUsedClipsToTopChanged},
            }},
        {tr("Formatting", "Paste settings: section title"),
            {
                {tr("Preserve formatting & inline images", "Paste settings: row title"),
                    tr("Paste clips with their original formatting and inline images. When off, Tovanel pastes "
                       "plain text.",
                        "Paste settings: subtitle"),
                    &S::preserveRichContent, &S::setPreserveRichContent, &S::preserveRichContentChanged},
                {tr("Trim whitespace", "Paste settings: row title"),
                    tr("Strip spaces and line breaks from the start and end of text.", "Paste settings: subtitle"),
                    &S::trimWhitespace, &S::setTrimWhitespace, &S::trimWhitespaceChanged},
                {tr("Straighten smart quotes", "Paste settings: row title"),
                    tr("Convert “curly” quotes, dashes, and ellipses to plain ASCII.", "Paste settings: subtitle"),
                    &S::straightenQuotes, &S::setStraightenQuotes, &S::straightenQuotesChanged},
            }},
    };
}

SettingsToggleCard privacySafetyCard()
{
    using S = AppSettings;
    return {privacyTr("Safety", "Privacy settings: section title"),
        {
            {privacyTr("Ignore password managers", "Privacy settings: row title"),
                privacyTr("Skip anything copied from 1Password, the keyring & similar.",
                    "Privacy settings: subtitle (the original names Keychain; on this desktop the keyring)"),
                &S::ignorePasswordManagers, &S::setIgnorePasswordManagers, &S::ignorePasswordManagersChanged},
            {privacyTr("Blur sensitive data", "Privacy settings: row title"),
                privacyTr("Mask card numbers and tokens in previews.", "Privacy settings: subtitle"), &S::blurSensitive,
                &S::setBlurSensitive, &S::blurSensitiveChanged},
            {privacyTr("Blur secrets in links", "Privacy settings: row title"),
                privacyTr("Also blur secrets detected inside a link’s URL.", "Privacy settings: subtitle"),
                &S::blurSensitiveLinks, &S::setBlurSensitiveLinks, &S::blurSensitiveLinksChanged},
            {privacyTr("Clear history when your screen locks",
                 "Privacy settings: row title (the original reads \"when your Mac locks\")"),
                privacyTr("Deletes all clips each time your screen locks, keeping pinned clips, annotated clips, and "
                          "clips in a manual collection.",
                    "Privacy settings: subtitle (the original names the Mac)"),
                &S::clearOnLock, &S::setClearOnLock, &S::clearOnLockChanged},
        }};
}

ClearOnLockWrite clearOnLockWrite(bool newValue, bool storedValue)
{
    return newValue && !storedValue ? ClearOnLockWrite::confirm : ClearOnLockWrite::store;
}

ClearOnLockTexts clearOnLockTexts()
{
    return {
        privacyTr("Clear history every time your screen locks?",
            "Privacy settings: confirmation title (the original names the Mac)"),
        privacyTr("Your history is deleted each time your screen locks. Pinned clips, annotated clips, and clips in a "
                  "manual collection are kept. This can’t be undone.",
            "Privacy settings: confirmation message (the original names the Mac)"),
        privacyTr("Turn On", "Privacy settings: confirmation button that turns the lock wipe on"),
        privacyTr("On — everything but pinned, annotated, and manual-collection clips is erased at every lock, and "
                  "can’t be recovered.",
            "Privacy settings: red caption while the lock wipe is on"),
    };
}

std::optional<QStringList> withExcludedApp(const QStringList& list, const QString& identifier)
{
    if (identifier.isEmpty() || list.contains(identifier, Qt::CaseSensitive))
        return std::nullopt;
    QStringList result = list;
    result.append(identifier);
    return result;
}

std::optional<QStringList> withoutExcludedApp(const QStringList& list, const QString& identifier)
{
    QStringList result;
    for (const QString& item : list) {
        if (item != identifier)
            result.append(item);
    }
    if (result.size() == list.size())
        return std::nullopt;
    return result;
}

QString excludedAppDisplayName(
    const QString& identifier, const std::function<std::optional<QString>(const QString&)>& entryName)
{
    if (entryName) {
        if (const std::optional<QString> name = entryName(identifier); name && !name->isEmpty())
            return *name;
    }
    const QStringList pieces = identifier.split(u'.', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? identifier : pieces.last();
}

} // namespace tovanel
