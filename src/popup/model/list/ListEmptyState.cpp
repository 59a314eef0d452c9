/*
 * Chooses what an empty list shows from a snapshot of why it is empty. listEmptyStateContent asks
 * symbolFor, titleFor and hintFor in turn, each a chain of tests where the first match wins, then
 * adds the collection's colour and the reset button. The chains are separate and rank the causes
 * differently, so a new cause has to be placed in each of them. emptyStateHotKeyText and
 * emptyStateToggleCommand prepare two of the optional inputs, whose absence moves the hint on to
 * its next choice.
 */
#include "popup/model/list/ListEmptyState.h"

#include "core/ClipboardContentType.h"
#include "core/keys/KeyDisplay.h"
#include "settings/ThemePalette.h"

#include <QCoreApplication>
#include <QLocale>

namespace tovanel {

namespace {

// Named for lupdate, which files the texts of a Tr::tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ListEmptyState)
};

// A search outranks a collection, a collection outranks a scope, and the type filter counts only
// when none of them is set. A collection identifier whose collection no longer exists gets the
// same symbol as a collection that is not manual.
QString symbolFor(const ListEmptyStateInputs& in)
{
    if (!in.effectiveQuery.isEmpty())
        return QStringLiteral("magnifyingglass");
    if (in.activeCollection)
        return in.activeCollection->kind == CollectionKind::manual
            ? QStringLiteral("tray.full")
            : QStringLiteral("line.3.horizontal.decrease.circle");
    if (in.hasCollectionID)
        return QStringLiteral("line.3.horizontal.decrease.circle");
    if (in.scope != ListEmptyStateInputs::Scope::none)
        return QStringLiteral("macwindow");
    if (!in.filter.kind())
        return QStringLiteral("tray");
    return contentTypeSymbolName(*in.filter.kind());
}

QString titleFor(const ListEmptyStateInputs& in)
{
    // The collection and scope titles need an unrestricted type filter. With a type filter set
    // inside a collection, the title names the type while symbolFor still shows the collection.
    const bool all = in.filter.isAll();
    if (!in.effectiveQuery.isEmpty())
        return Tr::tr("No matches for “%1”", "Empty list title after a search without results").arg(in.effectiveQuery);
    if (in.activeCollection && all)
        return Tr::tr("Nothing in “%1” yet", "Empty list title inside an empty collection")
            .arg(in.activeCollection->name);
    if (in.scope == ListEmptyStateInputs::Scope::context && all)
        return Tr::tr("No clips match %1 yet", "Empty list title inside a context scope").arg(in.contextName);
    if (in.scopeAppName && all)
        return Tr::tr("Nothing copied from %1 yet", "Empty list title inside an application scope")
            .arg(*in.scopeAppName);
    if (all)
        return Tr::tr("Your clipboard history is empty", "Empty list title for an empty history");
    // Reached only when isAll() is false; the dereference relies on kind() holding a value then.
    const QString kind = QLocale().toLower(contentTypeLocalizedName(*in.filter.kind()));
    return Tr::tr("No %1 yet", "Empty list title under a type filter").arg(kind);
}

// A command as the user types it, never broken over two lines: no break at its spaces or after its hyphens.
QString keptOnOneLine(QString command)
{
    // The result is for display only, because the replaced characters would no longer run as a
    // command: “app --show” grows from 10 to 12 characters, with a no-break space and a word
    // joiner after each hyphen.
    command.replace(QLatin1Char(' '), QChar(0x00A0));
    command.replace(QLatin1Char('-'), QStringLiteral("-\u2060"));
    return command;
}

QString hintFor(const ListEmptyStateInputs& in)
{
    const bool all = in.filter.isAll();
    const QString rule
        = Tr::tr("Clips matching this rule appear here automatically as you copy them.", "Empty smart collection hint");
    if (!in.effectiveQuery.isEmpty())
        return Tr::tr("Try a different search, or clear it with Esc.", "Empty list hint after a search");
    if (in.activeCollection && all)
        return in.activeCollection->kind == CollectionKind::manual
            ? Tr::tr("No clips yet. Right-click any clip and choose Add to Collection.", "Empty manual collection hint")
            : rule;
    if (in.hasCollectionID && all)
        return rule;
    // Tested before the hints that tell the user to copy something, so the warning about losing
    // the history comes first. Once totalCount is above zero, as in an empty scope, the usual
    // hints apply again.
    if (all && in.historyInMemoryOnly && in.totalCount == 0)
        return historyInMemoryOnlyText();
    // Comes before the hot key because both may be set, and this one must win where the key is
    // heard only over some windows.
    if (all && in.toggleCommand)
        return Tr::tr("Copy anything — text, a link, an image — then run “%1” to find it here: bind it to a key in "
                      "your desktop’s keyboard settings.",
            "Empty history hint on a Wayland desktop whose hot key is heard only over X11 windows; %1 is the command "
            "that opens Tovanel, keep it verbatim")
            .arg(keptOnOneLine(*in.toggleCommand));
    if (all && in.hotKeyText)
        return Tr::tr("Copy anything — text, a link, an image — then press %1 to find it here.",
            "Empty history hint naming the global hot key")
            .arg(*in.hotKeyText);
    if (all)
        return Tr::tr("Copy anything — text, a link, an image — then open Tovanel from the menu bar to find it here.",
            "Empty history hint without a global hot key");
    return Tr::tr("Items of this type will show up here as you copy them.", "Empty list hint under a type filter");
}

} // namespace

QString historyInMemoryOnlyText()
{
    return Tr::tr("The keyring gave Tovanel no keys: this time your history is kept in memory only and is lost when "
                  "Tovanel quits.",
        "Empty history hint when the keyring gave no keys and nothing of this run is saved");
}

ListEmptyStateContent listEmptyStateContent(const ListEmptyStateInputs& in)
{
    ListEmptyStateContent content;
    content.symbol = symbolFor(in);
    // Depends on the collection alone, so the magnifying glass of a search inside a collection
    // takes the collection's colour too.
    if (in.activeCollection)
        content.iconColor = CollectionColor::color(in.activeCollection->colorID);
    content.title = titleFor(in);
    content.hint = hintFor(in);
    const bool narrowed = !in.effectiveQuery.isEmpty() || !in.filter.isAll() || in.hasCollectionID
        || in.scope != ListEmptyStateInputs::Scope::none;
    // Clearing the narrowing helps only if there are clips to return to: a search with totalCount
    // 40 gets the button, with 0 it does not. A collection identifier decides the label even when
    // a search or type filter is also set.
    if (narrowed && in.totalCount > 0)
        content.resetLabel = in.hasCollectionID ? Tr::tr("Back to all clips", "Empty list button leaving a collection")
                                                : Tr::tr("Clear filter", "Empty list button clearing the narrowing");
    return content;
}

std::optional<QString> emptyStateHotKeyText(const HotKeyCombo& combo, bool hotKeyUnavailable)
{
    if (combo.isEmpty() || hotKeyUnavailable)
        return std::nullopt;
    return displayKeyText(combo.displayGlyphs().join(QString()));
}

std::optional<QString> emptyStateToggleCommand(const HotKeyRoute& route)
{
    // hintFor tests only whether a command is present, so an empty one is turned into nothing
    // here; otherwise the hint would tell the user to run “”.
    if (route.kind != HotKeyRoute::Kind::xwaylandOnly || route.toggleCommand.isEmpty())
        return std::nullopt;
    return route.toggleCommand;
}

} // namespace tovanel
