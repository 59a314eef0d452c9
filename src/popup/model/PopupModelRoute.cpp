#include "collections/CollectionStore.h"
#include "core/TextHelpers.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"

namespace tovanel {

const PopupModel::Route& PopupModel::route() const
{
    assertMainThread();
    return m_route;
}

// Whoever writes the route, the rest of the model follows the new page here.
void PopupModel::setRoute(Route route)
{
    assertMainThread();
    const Route previous = std::exchange(m_route, std::move(route));
    Q_EMIT routeChanged();
    routeDidChange(previous);
}

void PopupModel::routeDidChange(const Route& previous)
{
    if (m_route == previous)
        return;
    const bool fromList = previous.isList();
    const bool toList = m_route.isList();
    if (m_perfSpanHook && fromList != toList)
        m_perfSpanHook(toList ? QStringLiteral("detail-back") : QStringLiteral("detail"));
    // A route repair keeps the cheat sheet the user opened; any other change closes it.
    if (m_cheatSheetOpen && !m_routeChangeIsHeal)
        closeCheatSheet();
    setLightboxOpen(false);
    setDetailFindQuery(std::nullopt);
    setDetailFindLastNeedle(std::nullopt);
    if (fromList && !toList) {
        // The list under the page keeps its reload keys until the page closes.
        m_coveredListVersion = effectiveStoreVersion();
        m_coveredListEpoch = m_listWindowEpoch;
        m_coveredMembershipVersion = effectiveMembershipVersion();
        m_coveredResultsEpoch = effectiveResultsEpoch();
    }
    if (toList) {
        m_coveredListVersion.reset();
        m_coveredListEpoch.reset();
        m_coveredMembershipVersion.reset();
        m_coveredResultsEpoch.reset();
    }
    clearHover();
    clearComposition();
    if (previous.detailID && toList) {
        // Back on the list, the row of the page just closed is the selection, or the nearest thing to it.
        const QUuid closed = *previous.detailID;
        const PopupRows rows = filteredEntries();
        for (const ClipboardEntry& row : rows) {
            if (row.id == closed) {
                setSelectedID(closed);
                return;
            }
        }
        reseatSelection({});
    }
}

const std::optional<QString>& PopupModel::detailFindQuery() const
{
    assertMainThread();
    return m_detailFindQuery;
}

void PopupModel::setDetailFindQuery(std::optional<QString> value)
{
    assertMainThread();
    m_detailFindQuery = std::move(value);
    Q_EMIT detailFindQueryChanged();
    stripDetailFindLineBreaks();
}

// The find bar searches one line: text pasted with line breaks loses them.
void PopupModel::stripDetailFindLineBreaks()
{
    if (!m_detailFindQuery || std::none_of(m_detailFindQuery->cbegin(), m_detailFindQuery->cend(), isLineBreak))
        return;
    QString stripped;
    stripped.reserve(m_detailFindQuery->size());
    for (QChar c : std::as_const(*m_detailFindQuery)) {
        if (!isLineBreak(c))
            stripped.append(c);
    }
    setDetailFindQuery(std::move(stripped));
}

bool PopupModel::cheatSheetOpen() const
{
    assertMainThread();
    return m_cheatSheetOpen;
}

void PopupModel::setCheatSheetOpen(bool value)
{
    assertMainThread();
    const bool wasOpen = std::exchange(m_cheatSheetOpen, value);
    Q_EMIT cheatSheetOpenChanged();
    if (wasOpen || !value)
        return;
    // Opening picks the tier from the page, whatever it was when the sheet last closed.
    const CheatSheetTier wanted = isShowingDetail() ? CheatSheetTier::Full : CheatSheetTier::Essentials;
    if (m_cheatSheetTier != wanted)
        setCheatSheetTier(wanted);
}

void PopupModel::setPerfSpanHook(std::function<void(const QString&)> hook)
{
    assertMainThread();
    m_perfSpanHook = std::move(hook);
}

} // namespace tovanel
