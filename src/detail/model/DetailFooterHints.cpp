/*
 * Builds the key hints of the detail page's footer. detailFooterGroups first works out which hints
 * the entry, the key bindings and the find state allow; DetailFooterGroups::hints then picks from
 * them by a row's switches. The back hint depends on neither and ends every row, even one with all
 * switches off.
 */
#include "detail/model/DetailFooterHints.h"

#include "core/keys/PopupKeyState.h"
#include "history/WebSearchActions.h"
#include "popup/model/keys/ChordLiveness.h"

#include <QCoreApplication>

namespace tovanel {

namespace {

QString caps(const PopupChord& chord)
{
    // A chord without display tokens gives an empty string, which detailFooterGroups takes as a
    // reason to leave out the copy and web hints.
    return chord.displayTokens().join(QString());
}

} // namespace

DetailFooterHint detailFooterBackHint()
{
    return {QStringLiteral("←"), QCoreApplication::translate("DetailFooter", "Back")};
}

const QList<DetailFooterRowSwitches>& detailFooterRows()
{
    // Each row keeps the switches of the one before except for one more turned off, so the list
    // runs from fullest to barest.
    static const QList<DetailFooterRowSwitches> rows {
        {true, true, true}, {true, false, true}, {false, false, true}, {false, false, false}};
    return rows;
}

QList<DetailFooterHint> DetailFooterGroups::hints(const DetailFooterRowSwitches& row) const
{
    QList<DetailFooterHint> result;
    if (row.copy)
        result.append(copy);
    if (row.web && web)
        result.append(*web);
    if (row.find && findStatus && nextMatch)
        result.append(*nextMatch);
    result.append(detailFooterBackHint());
    return result;
}

DetailFooterGroups detailFooterGroups(const ClipboardEntry& entry, const PopupBindings& bindings,
    bool enterCopiesInsteadOfPastes, WebSearchEngine engine, const std::optional<DetailFindStatus>& findStatus,
    bool findFieldFocused)
{
    DetailFooterGroups groups;
    const bool image = entry.kind == ClipboardContentType::Image;
    const PopupChord copyChord = bindings.chord(PopupShortcut::copySelected);
    const QString copyCaps = caps(copyChord);
    // The copy-text hint of an image is derived from the same chord, so it goes too when this test
    // fails.
    if (!enterCopiesInsteadOfPastes && !copyCaps.isEmpty()) {
        groups.copy.append({copyCaps,
            image ? QCoreApplication::translate("DetailFooter", "Copy image")
                  : QCoreApplication::translate("DetailFooter", "Copy")});
        if (image) {
            // The key of the copy-text chord is tested lowercased, as it is typed.
            const PopupChord shifted = copyChord.withShift();
            const bool live = chordIsLive(shifted,
                PopupKeyState::detailProbes(true, clipIsEditable(entry), detailFindIsAvailable(entry)), bindings);
            // When the shifted chord is live the label stands without caps.
            groups.copy.append(
                {live ? QString() : caps(shifted), QCoreApplication::translate("DetailFooter", "Copy text")});
        }
    }
    const QString webCaps = caps(bindings.chord(PopupShortcut::webSearch));
    if (WebSearchAction::isAvailable(entry, engine) && !webCaps.isEmpty())
        groups.web = DetailFooterHint {webCaps, WebSearchAction::verbTitle(entry)};
    groups.findStatus = findStatus;
    // The hint needs at least one match and the focus outside the find field; findStatus is stored
    // either way.
    if (findStatus && findStatus->count >= 1 && !findFieldFocused)
        groups.nextMatch = DetailFooterHint {
            caps(bindings.chord(PopupShortcut::findNext)), QCoreApplication::translate("DetailFooter", "Next match")};
    return groups;
}

} // namespace tovanel
