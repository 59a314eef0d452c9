/*
 * Turns a row's data, settings and callbacks into what its menu, hover buttons and accessible
 * element offer. The menu configuration and the spoken actions are built from the same callbacks
 * and take the web verb from the same rule, while the hover texts and symbols follow the row's
 * bulk state. hintRegions joins the hover texts to the rectangles of a finished ClipRowLayout, so
 * the layout has to be computed first. The functions keep no state of their own, and building a
 * result runs none of the row's callbacks.
 */
#include "popup/views/rows/ClipRowActions.h"

#include "history/WebSearchActions.h"

#include <QCoreApplication>

namespace tovanel::ClipRowActions {

namespace {

// Swaps an unset callback for an empty function, so the result can be called without a check;
// calling an empty std::function would throw std::bad_function_call.
std::function<void()> orNothing(const std::function<void()>& action)
{
    return action ? action : [] {};
}

} // namespace

std::optional<QString> webVerb(const ClipboardEntry& entry, WebSearchEngine engine)
{
    // An empty result, not an empty string, stands for no web action; spokenActions tests for
    // exactly that before it adds the entry.
    if (!WebSearchAction::isAvailable(entry, engine)) {
        return std::nullopt;
    }
    return WebSearchAction::verbTitle(entry);
}

QString webSymbol(ClipboardContentType kind)
{
    switch (kind) {
    case ClipboardContentType::Link:
        return QStringLiteral("arrow.up.forward.app");
    case ClipboardContentType::File:
        return QStringLiteral("folder");
    default:
        return QStringLiteral("magnifyingglass");
    }
}

bool canEditContent(const ClipboardEntry& entry)
{
    switch (entry.kind) {
    case ClipboardContentType::Image:
        // A missing text and an empty one count alike as nothing to edit.
        return entry.ocrText && !entry.ocrText->isEmpty();
    case ClipboardContentType::File:
        return false;
    default:
        return true;
    }
}

// Copies the callbacks as they are, so one that is unset stays empty in the configuration, unlike
// in spokenActions, where orNothing fills it.
RowMenuConfiguration menuConfiguration(const ClipRowRender& row, const ClipRowSettings& settings,
    const ClipRowCallbacks& callbacks, std::function<void()> copyWithFlash)
{
    const ClipboardEntry& entry = row.entry;
    RowMenuConfiguration c;
    c.isPinned = entry.isPinned;
    c.hasNote = entry.note && !entry.note->isEmpty();
    c.canReorder = row.canReorder;
    c.bindings = settings.bindings;
    c.webVerb = webVerb(entry, settings.webSearchEngine);
    c.webSymbol = webSymbol(entry.kind);
    c.canEditContent = canEditContent(entry);
    c.offers = settings.offers;
    c.onPreview = callbacks.onPreview;
    c.onSearchWeb = callbacks.onSearchWeb;
    // Comes from the parameter rather than from callbacks.onCopy, so that copying through the menu
    // also shows the flash. The function is moved from and must not be used after this.
    c.onCopy = std::move(copyWithFlash);
    c.onTogglePin = callbacks.onTogglePin;
    c.onMoveTop = callbacks.onMovePinTop;
    c.onMoveUp = callbacks.onMovePinUp;
    c.onMoveDown = callbacks.onMovePinDown;
    c.onMoveBottom = callbacks.onMovePinBottom;
    c.onAddNote = callbacks.onAddNote;
    c.onDelete = callbacks.onDelete;
    c.onEditContent = callbacks.onEditContent;
    c.onSave = callbacks.onSave;
    // Handed over as functions and not called here, so the collections and memberships are not
    // read while the configuration is built.
    c.manualCollections = callbacks.manualCollectionsProvider;
    c.isMember = callbacks.isMemberProvider;
    c.onToggleMembership = callbacks.onToggleMembership;
    c.onNewManualCollection = callbacks.onNewManualCollection;
    c.onOpenAddPicker = callbacks.onOpenAddPicker;
    c.onFocus = callbacks.onContextMenuFocus;
    c.bulkCount = row.bulkCount;
    c.pinAllTarget = row.pinAllTarget;
    c.canCopyPlain = row.canCopyPlain;
    c.isImage = entry.kind == ClipboardContentType::Image;
    c.enterCopies = settings.enterCopies;
    c.onPaste = callbacks.onPaste;
    c.onPastePlain = callbacks.onPastePlain;
    c.onCopyPlain = callbacks.onCopyPlain;
    c.canShare = row.canShare;
    c.onShare = callbacks.onShare;
    return c;
}

// The actions concern this row's clip alone: bulkCount and pinAllTarget, which change the hover
// texts, play no part. An action whose callback is unset is still listed and does nothing when
// run.
QList<SpokenAction> spokenActions(const ClipRowRender& row, const std::optional<QString>& verb,
    const ClipRowCallbacks& callbacks, std::function<void()> copyWithFlash)
{
    QList<SpokenAction> actions;
    actions.append({QCoreApplication::translate("ClipRow", "Paste", "Accessibility action: paste the clip."),
        orNothing(callbacks.onPaste)});
    actions.append(
        {QCoreApplication::translate("ClipRow", "Show details", "Accessibility action: open the clip's details."),
            orNothing(callbacks.onPreview)});
    actions.append({QCoreApplication::translate("ClipRow", "Copy", "Accessibility action: copy the clip."),
        orNothing(copyWithFlash)});
    if (verb) {
        actions.append({*verb, orNothing(callbacks.onSearchWeb)});
    }
    actions.append(
        {row.entry.isPinned ? QCoreApplication::translate("ClipRow", "Unpin", "Accessibility action: unpin the clip.")
                            : QCoreApplication::translate("ClipRow", "Pin", "Accessibility action: pin the clip."),
            orNothing(callbacks.onTogglePin)});
    // The same test as hasNote in menuConfiguration; keep the two in step, or menu and spoken
    // action would disagree about an empty note.
    const bool hasNote = row.entry.note && !row.entry.note->isEmpty();
    actions.append(
        {hasNote ? QCoreApplication::translate("ClipRow", "Edit note", "Accessibility action: edit the clip's note.")
                 : QCoreApplication::translate("ClipRow", "Add note", "Accessibility action: add a note to the clip."),
            orNothing(callbacks.onAddNote)});
    actions.append({QCoreApplication::translate("ClipRow", "Delete", "Accessibility action: delete the clip."),
        orNothing(callbacks.onDelete)});
    return actions;
}

QString hoverActionHelp(RowHoverAction action, const ClipRowRender& row)
{
    // A count of 0 or 1 gives the texts for a single clip; bulk wording starts at 2.
    const bool bulk = row.bulkCount >= 2;
    switch (action) {
    case RowHoverAction::details:
        return QCoreApplication::translate(
            "ClipRow", "Details", "Row hover action tooltip: open the clip's detail page.");
    case RowHoverAction::copy:
        // The count goes in as the last argument of translate, which fills in the number and lets
        // a translation choose its plural form.
        return bulk ? /*: Row hover action tooltip: copy N clips in bulk. %n = count. */ QCoreApplication::translate(
                   "ClipRow", "Copy %n items", nullptr, row.bulkCount)
                    : QCoreApplication::translate("ClipRow", "Copy", "Row hover action tooltip: copy the clip.");
    case RowHoverAction::pin:
        if (bulk) {
            // In bulk the target decides, not this row's own pin: with bulkCount 3 and
            // pinAllTarget false the text is "Unpin 3 items" even over an unpinned clip.
            return row.pinAllTarget
                ? /*: Row hover action tooltip: pin N clips in bulk. %n = count. */ QCoreApplication::translate(
                    "ClipRow", "Pin %n items", nullptr, row.bulkCount)
                : /*: Row hover action tooltip: unpin N clips in bulk. %n = count. */ QCoreApplication::translate(
                    "ClipRow", "Unpin %n items", nullptr, row.bulkCount);
        }
        return row.entry.isPinned
            ? QCoreApplication::translate("ClipRow", "Unpin", "Row hover action tooltip: unpin the clip.")
            : QCoreApplication::translate("ClipRow", "Pin", "Row hover action tooltip: pin the clip.");
    }
    return {};
}

QString hoverActionSymbol(RowHoverAction action, const ClipRowRender& row)
{
    switch (action) {
    case RowHoverAction::details:
        return QStringLiteral("chevron.right");
    case RowHoverAction::copy:
        return QStringLiteral("doc.on.doc");
    case RowHoverAction::pin: {
        // Has to follow the same choice as hoverActionHelp, so symbol and tooltip name the same
        // act: a single pinned clip gives "pin.slash" beside "Unpin".
        const bool pins = row.bulkCount >= 2 ? row.pinAllTarget : !row.entry.isPinned;
        return pins ? QStringLiteral("pin") : QStringLiteral("pin.slash");
    }
    }
    return {};
}

QString sourceIconHelp(const ClipboardEntry& entry)
{
    if (!entry.sourceApp) {
        return {};
    }
    return QCoreApplication::translate(
        "ClipRow", "Copied from %1", "Tooltip on the source-app icon: the app a clip came from. %1 is the app name.")
        .arg(*entry.sourceApp);
}

QString collectionDotsHelp(int count)
{
    return /*: Tooltip on clip membership dots. %n = collection count. */ QCoreApplication::translate(
        "ClipRow", "In %n collections", nullptr, count);
}

QList<HintRegion> hintRegions(const ClipRowLayout& layout, const ClipRowRender& row)
{
    QList<HintRegion> regions;
    // With the actions in front only their regions are returned, since the markers share the same
    // trailing zone and would overlap them.
    if (layout.front == ClipRowLayout::Front::actions) {
        for (int i = 0; i < 3; ++i) {
            // The index serves as both array position and enum value, so layout.actions must keep
            // the order of RowHoverAction.
            const auto action = static_cast<RowHoverAction>(i);
            // An action the frame does not offer has an empty rectangle and gets no region.
            if (!layout.actions[i].isEmpty())
                regions.append({layout.actions[i], hoverActionHelp(action, row), true});
        }
        return regions;
    }
    // While the copied badge is in front the marker regions are still listed, but inactive.
    const bool markersActive = row.hoverActive() && layout.front == ClipRowLayout::Front::markers;
    if (layout.sourceIcon) {
        regions.append({*layout.sourceIcon, sourceIconHelp(row.entry), markersActive});
    }
    if (layout.dotsGroup) {
        // Counts the whole membership, not just the dots drawn: five collections show three dots
        // and "+2", yet the hint says 5.
        regions.append(
            {*layout.dotsGroup, collectionDotsHelp(static_cast<int>(row.membershipColorIDs.size())), markersActive});
    }
    return regions;
}

QString accessibilityIdentifier(const QUuid& id)
{
    // QUuid writes its hex digits in lower case, hence the conversion.
    return QStringLiteral("popup.row.") + id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace tovanel::ClipRowActions
