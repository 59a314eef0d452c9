// The add-to-collection picker, the single-item membership toggle with its undo, and the detail page's collections.

#include "collections/CollectionStore.h"
#include "collections/VisibleMenuCollections.h"
#include "history/ClipboardStore.h"
#include "popup/model/AddPickerRow.h"
#include "popup/model/PopupModel.h"

#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace tovanel {
namespace {

// Unicode full case folding without a locale, so that "STRASSE" finds "Straße".
QString caseFolded(const QString& text)
{
    if (text.isEmpty())
        return text;
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    UErrorCode status = U_ZERO_ERROR;
    // The first pass has no buffer and only measures, so the overflow status is its normal
    // outcome, not an error. Folding can lengthen the text: the 6 units of "Straße" become the 7
    // of "strasse", so the input size would not do.
    const int32_t length = u_strFoldCase(nullptr, 0, source, int32_t(text.size()), U_FOLD_CASE_DEFAULT, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return text.toCaseFolded();
    QString out(length, Qt::Uninitialized);
    // ICU calls return at once when handed a failure status, so the overflow from measuring must
    // be cleared before the second pass.
    status = U_ZERO_ERROR;
    // The buffer has exactly the measured length, with no room counted for a terminator. ICU
    // reports that as a warning, which U_FAILURE does not treat as failure.
    u_strFoldCase(
        reinterpret_cast<UChar*>(out.data()), length, source, int32_t(text.size()), U_FOLD_CASE_DEFAULT, &status);
    return U_FAILURE(status) ? text.toCaseFolded() : out;
}

bool historyHas(const ClipboardStore& store, const QUuid& id)
{
    const QList<ClipboardEntry>& entries = store.entries();
    return std::any_of(entries.cbegin(), entries.cend(), [&id](const ClipboardEntry& entry) { return entry.id == id; });
}

} // namespace

QString PopupModel::trimmedPickerQuery(const QString& text)
{
    // The same rule as the collections menu's filter, so both lists narrow alike.
    return trimmedMenuFilterText(text);
}

void PopupModel::openAddPicker(const QUuid& id)
{
    assertMainThread();
    if (!m_collections || !historyHas(m_store, id) || m_layers->refusesOpening(PopupView::addPicker, true))
        return;
    m_selection->setHoveredID(std::nullopt);
    // The clip, the empty query and the highlight are set before the open flag, so whatever reacts
    // to the opening finds no leftovers of the previous use.
    m_addPickerClip = id;
    setAddPickerQuery(QString());
    setAddPickerHighlight(0);
    m_layers->setAddPickerOpen(true);
}

void PopupModel::openAddPickerForSelection()
{
    assertMainThread();
    if (m_selection->selectedID())
        openAddPicker(*m_selection->selectedID());
}

// Keeps the recency order of the manual collections and matches anywhere in the name. The
// highlight is an index into this list, so its order and content decide what a commit picks.
QList<SmartCollection> PopupModel::addPickerCollections() const
{
    assertMainThread();
    if (!m_collections)
        return {};
    const QList<SmartCollection> manual = m_collections->manualCollectionsInRecencyOrder();
    const QString query = trimmedPickerQuery(m_addPickerQuery);
    if (query.isEmpty())
        return manual;
    const QString needle = caseFolded(query);
    QList<SmartCollection> out;
    for (const SmartCollection& collection : manual) {
        if (caseFolded(collection.name).contains(needle))
            out.append(collection);
    }
    return out;
}

// Only a full name match, ignoring case, withholds creation: the query "Work" still offers it
// beside "Workshop". The check covers all collections, not just the manual ones listed, so a name
// can be taken by a collection the picker does not show.
bool PopupModel::addPickerOffersCreate() const
{
    assertMainThread();
    const QString query = trimmedPickerQuery(m_addPickerQuery);
    if (query.isEmpty())
        return false;
    if (!m_collections)
        return true;
    const QList<SmartCollection>& all = m_collections->collections();
    return std::none_of(all.cbegin(), all.cend(), [&query](const SmartCollection& collection) {
        return collection.name.compare(query, Qt::CaseInsensitive) == 0;
    });
}

bool PopupModel::addPickerClipIsMember(const QUuid& collectionID) const
{
    assertMainThread();
    return m_addPickerClip && m_collections && m_collections->isManualMember(*m_addPickerClip, collectionID);
}

void PopupModel::moveAddPickerHighlight(qint64 step)
{
    assertMainThread();
    // The create row, when offered, sits directly after the collections. With 3 collections and
    // the create row there are 4 rows, so the highlight ends at 3 and a further step down stays
    // there. A highlight left too high by a shrinking list is pulled back too.
    const qint64 rows = addPickerCollections().size() + (addPickerOffersCreate() ? 1 : 0);
    if (rows == 0)
        return;
    setAddPickerHighlight(std::max<qint64>(0, std::min(m_addPickerHighlight + step, rows - 1)));
}

// Acts on the highlighted row for the clip the picker was opened on, or for all marked rows in the
// list if that clip is marked. A refusal during a restore returns with the picker still open; the
// other exits close it.
void PopupModel::commitAddToCollectionPicker()
{
    assertMainThread();
    if (m_toasts->refuseWhileRestoring())
        return;
    // The clip may have left the history while the picker was open.
    if (!m_addPickerClip || !historyHas(m_store, *m_addPickerClip)) {
        closeAddToCollectionPicker();
        return;
    }
    const QUuid clip = *m_addPickerClip;
    const QList<QUuid> targets = m_actionTargets->actionTargetIDs(clip);
    if (targets.isEmpty() || !m_collections) {
        closeAddToCollectionPicker();
        return;
    }
    const QList<SmartCollection> rows = addPickerCollections();
    QUuid chosen;
    // An index inside the list picks that collection, and one past it means the create row: with 2
    // rows, highlight 2 leads to creation if it is offered.
    if (m_addPickerHighlight >= 0 && m_addPickerHighlight < rows.size()) {
        chosen = rows.at(m_addPickerHighlight).id;
    } else if (!addPickerOffersCreate()) {
        // Typing left the highlight past the rows and there is nothing to create.
        closeAddToCollectionPicker();
        return;
    } else {
        SmartCollection created;
        created.id = QUuid::createUuid();
        created.name = trimmedPickerQuery(m_addPickerQuery);
        created.kind = CollectionKind::manual;
        created.createdAt = clock().now();
        // The store refuses on its own, with its log line, while a backup restore runs.
        m_collections->add(created);
        chosen = created.id;
    }
    if (targets.size() == 1) {
        // The mark state is read before the toggle runs, so the decision to clear rests on how
        // things stood at the commit. Only this single-target path clears marks here.
        const bool wasMarked = m_marks->hasMarks() && m_marks->isMarked(clip);
        m_actionTargets->toggleClipMembership(targets.first(), chosen);
        if (wasMarked)
            m_actionTargets->clearMarks();
    } else {
        m_actionTargets->addClipsToCollection(targets, chosen);
    }
    closeAddToCollectionPicker();
}

// The row is looked up again in the current list, since that may have changed after the row was
// drawn; a row that is gone does nothing. Setting the highlight and then committing gives a click
// the same path as the keyboard. For the create row the index is listed.size(), which the commit
// reads as past the list.
void PopupModel::activateAddPickerRow(const AddPickerRow& row)
{
    assertMainThread();
    const QList<SmartCollection> listed = addPickerCollections();
    qint64 index = 0;
    if (row.kind == AddPickerRow::Kind::create) {
        if (!addPickerOffersCreate())
            return;
        index = listed.size();
    } else {
        const auto found = std::find_if(listed.cbegin(), listed.cend(),
            [&row](const SmartCollection& collection) { return collection.id == row.collectionID; });
        if (found == listed.cend())
            return;
        index = found - listed.cbegin();
    }
    setAddPickerHighlight(index);
    commitAddToCollectionPicker();
}

// The query and the highlight keep their values; openAddPicker resets them next time.
void PopupModel::closeAddToCollectionPicker()
{
    assertMainThread();
    m_layers->setAddPickerOpen(false);
    m_addPickerClip.reset();
}

QList<SmartCollection> PopupModel::detailCollections(const QUuid& id)
{
    assertMainThread();
    if (!m_collections)
        return {};
    const qint64 version = m_collections->resultsVersion();
    const qint64 landing = m_collections->indeterminateLandingVersion();
    // The effective version stays frozen while the popup is hidden, so new captures do not
    // invalidate the memo then.
    const qint64 historyVersion = m_results->effectiveStoreVersion();
    const DetailMembershipMemo* memo = m_detailMembershipCache ? &*m_detailMembershipCache : nullptr;
    if (memo && memo->id == id && memo->version == version && memo->historyVersion == historyVersion
        && memo->landing == landing)
        return memo->cols;
    const std::optional<ClipboardEntry> entry = m_store.entryWithID(id);
    m_detailMembershipLookups += 1;
    // An entry missing from the history gives an empty list, which is remembered as well, so the
    // lookup is not repeated until the id or one of the three versions changes.
    QList<SmartCollection> cols = entry ? m_collections->liveCollectionsContaining(*entry) : QList<SmartCollection> {};
    m_detailMembershipCache = DetailMembershipMemo {id, version, historyVersion, landing, cols};
    return cols;
}

} // namespace tovanel
