#include "popup/views/list/ListInputs.h"

#include "popup/model/ListReloadToken.h"
#include "popup/model/ListRows.h"
#include "popup/model/MarksModel.h"
#include "popup/model/PopupModel.h"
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
    if (settings) {
        in.maskSensitive = settings->blurSensitive();
        in.maskLinks = settings->blurSensitiveLinks();
        in.largeImageThumbnails = settings->largeImageThumbnailsInAllTypes();
        in.showTypeIcons = !settings->hideTypeIcons();
        in.showCollectionMarkers = settings->showCollectionMarkers();
        in.titleWeight = listTitleWeight(static_cast<int>(settings->listTextWeight()));
        in.preserveRichContent = settings->preserveRichContent();
    }
    in.canReorder = !model.search().isNarrowed();
    in.showSections = listShowsSections(model.search().isNarrowed(), in.filtered);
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
    in.environment.settings = settings;
    return in;
}

} // namespace tovanel
