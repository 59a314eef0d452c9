/*
 * Supplies the texts of the general settings and the small decisions behind them: whether the tray
 * switch is locked, which languages can be picked, and how to relaunch. Each function works from
 * its arguments alone, so a view has to ask again after a setting changes.
 */
#include "settings/GeneralSettingsRules.h"

#include <QCoreApplication>

namespace tovanel::GeneralSettingsRules {

namespace {

// Named for lupdate, which files the texts of a Tr::tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(GeneralSettingsView)
};

} // namespace

QString captureSubtitle(bool capturing)
{
    return capturing ? Tr::tr("Capturing. New clips are saved to your history.",
               "General settings: subtitle of the capture switch while capture is on")
                     : Tr::tr("Paused. New clips aren’t saved; your history stays put.",
                         "General settings: subtitle of the capture switch while capture is paused");
}

QString webSearchSubtitle(const PopupBindings& bindings)
{
    // The tokens are joined without a separator; an empty result is what marks the shortcut as
    // unbound.
    const QString tokens = bindings.chord(PopupShortcut::webSearch).displayTokens().join(QString());
    if (tokens.isEmpty())
        return Tr::tr("Engine used when you search the web for a text clip.",
            "General settings: subtitle of the web search engine picker while its shortcut is unbound");
    return Tr::tr("Engine used when you search the web for a text clip (%1).",
        "General settings: subtitle of the web search engine picker; %1 is the web search shortcut")
        .arg(tokens);
}

bool trayIconLocked(const HotKeyCombo& hotKey)
{
    return hotKey.keyLabel.isEmpty();
}

QString trayIconSubtitle(bool locked)
{
    return locked ? Tr::tr("Stays on while no global shortcut is set. It’s the only way to open Tovanel.",
               "General settings: subtitle of the tray icon switch while it is locked on")
                  : Tr::tr("Keep the Tovanel icon in the tray.", "General settings: subtitle of the tray icon switch");
}

QString themeEntry(ThemeID theme)
{
    // Both values go in through one arg() call, so a "%2" inside the name would not be replaced in
    // turn.
    return Tr::tr("%1 · %2", "General settings: theme picker entry; %1 is the theme's name, %2 its one-word mood")
        .arg(themeDisplayName(theme), themeTagline(theme));
}

QList<AppLanguage> languageChoices(const QStringList& shipped)
{
    // Added without looking at `shipped`, so the list is never empty and shownLanguage can fall
    // back to it. The loop skips this entry to avoid a duplicate.
    QList<AppLanguage> choices {AppLanguage::system};
    for (const auto& [language, raw] : RawValueCases<AppLanguage>::cases) {
        if (language != AppLanguage::system && shipped.contains(QString::fromLatin1(raw)))
            choices.append(language);
    }
    return choices;
}

AppLanguage shownLanguage(AppLanguage stored, const QStringList& shipped)
{
    return languageChoices(shipped).contains(stored) ? stored : AppLanguage::system;
}

bool relaunchPending(AppLanguage stored, AppLanguage atStart)
{
    return stored != atStart;
}

RelaunchCommand relaunchCommand(qint64 pid, const QString& applicationPath)
{
    // "sh" fills $0, which makes the process identifier $1 and the path $2. kill -0 sends no
    // signal and only tests whether the process can be signalled; the loop repeats that every 0.1
    // seconds, then exec replaces the shell with the application.
    return RelaunchCommand {
        QStringLiteral("/bin/sh"),
        {
            QStringLiteral("-c"),
            QStringLiteral("while kill -0 \"$1\" 2>/dev/null; do sleep 0.1; done; exec \"$2\""),
            QStringLiteral("sh"),
            QString::number(pid),
            applicationPath,
        },
    };
}

} // namespace tovanel::GeneralSettingsRules
