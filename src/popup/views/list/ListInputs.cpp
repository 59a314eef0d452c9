/*
 * Takes one snapshot of the popup model, the settings and the window's environment for an update
 * of the list. Nearly all values are copied straight across; the section headers are the one
 * decision made here, from the rows actually shown.
 */
#include "popup/views/list/ListInputs.h"

#include "popup/model/PopupModel.h"
#include "popup/model/list/ListReloadToken.h"
#include "popup/model/list/ListRows.h"
#include "popup/model/selection/MarksModel.h"
#include "settings/AppSettings.h"

namespace tovanel {

ListInputs listInputsFromModel(PopupModel& model, AppSettings* settings, const ListEnvironment& environment)
{
    ListInputs in;
    in.filtered = model.results().filteredEntries();
    in.activeFilter = model.search().filter();
    in.activeScope = model.search().scopeIdentityToken();
    in.activeCollectionID = model.search().activeCollectionID();
    in.activeQuery = model.search().debouncedQuery();
    in.highlightQuery = model.results().rowHighlightQuery();
    // Without settings the display options keep the defaults of ListInputs: nothing masked, type
    // icons shown, no collection markers and a demi-bold title.
    if (settings) {
        in.maskSensitive = settings->blurSensitive();
        in.maskLinks = settings->blurSensitiveLinks();
        in.largeImageThumbnails = settings->largeImageThumbnailsInAllTypes();
        // The setting says hide and the input says show, hence the negation.
        in.showTypeIcons = !settings->hideTypeIcons();
        in.showCollectionMarkers = settings->showCollectionMarkers();
        in.titleWeight = listTitleWeight(static_cast<int>(settings->listTextWeight()));
        in.preserveRichContent = settings->preserveRichContent();
    }
    // This asks the search itself, whereas the headers below go by the highlight's query, so the
    // two can differ while results are pending.
    in.canReorder = !model.search().isNarrowed();
    // The headers belong to the rows shown, which are those of the highlight's query: while a typed query's rows are
    // still being ranked, the rows of the empty query keep their headers instead of being laid out and painted again
    // without them for the frames in between.
    const PopupSearch& search = model.search();
    // Only the text waits for its rows. A type filter, a collection or a source scope counts as
    // soon as the search holds it, even with an empty highlight query.
    const bool rowsNarrowed = !in.highlightQuery.isEmpty() || !search.filter().isAll()
        || search.activeCollectionID().has_value() || search.sourceScope().has_value();
    in.showSections = listShowsSections(rowsNarrowed, in.filtered);
    in.animationsArmed = model.animationsArmed();
    in.selectedID = model.selection().selectedID();
    in.hoveredID = model.selection().hoveredID();
    in.washTargetID = model.selection().hoverHighlightID();
    in.previewTargetID = model.selection().previewTargetID();
    in.editingNoteID = model.layers().editingNoteID();
    in.editingNoteText = model.notes().editingNoteText();
    in.hoverInactive = model.selection().suppressesHover();
    in.markedIDs = model.marks().markedIDs();
    in.dataVersion = model.results().visibleStoreVersion();
    in.collectionsVersion = model.results().visibleMembershipVersion();
    in.epoch = model.selection().visibleListEpoch();
    in.resultsEpoch = model.results().visibleResultsEpoch();
    in.relativeTimeToken = model.relativeTimeRevalidationNonce();
    in.resetID = model.listResetID();
    in.wantsScroll = model.selection().wantsScrollToSelection();
    in.environment = environment;
    // The settings passed in replace those in the caller's environment, even when null, so the
    // rows and the options above rest on the same object.
    in.environment.settings = settings;
    return in;
}

} // namespace tovanel
