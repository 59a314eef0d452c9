#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/ClipboardFilter.h"
#include "popup/model/list/ListEnvironment.h"
#include "popup/model/values/PopupRows.h"

#include <QFont>
#include <QRectF>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

class AppSettings;
class PopupModel;

// What the list does with a row's item: the root view's actions. Each takes the row's item.
struct ListCallbacks {
    using EntryAction = std::function<void(const ClipboardEntry&)>;
    EntryAction onActivate; // a double click: paste, or copy under the setting
    EntryAction onPasteEntry;
    EntryAction onPreview;
    EntryAction onAddNote;
    EntryAction onEditContent;
    EntryAction onSave;
    EntryAction onSearchWeb;
    EntryAction onCopyEntry;
    EntryAction onCopyPlain;
    EntryAction onPastePlainText;
    EntryAction onShare;
    // The list's own reports: the preview target row's vertical centre, the selected row's rectangle (both in the
    // popup window's coordinates with a top-left origin; nothing when the row is not on screen), a row's cut text.
    std::function<void(std::optional<double>)> onSelectedRowAnchor;
    std::function<void(std::optional<QRectF>)> onSelectedRowMenuAnchor;
    std::function<void(const QUuid&, bool)> onRowTruncation;
    // The grid's own report: the selected tile's rectangle, in the same coordinates; nothing when it is not shown.
    std::function<void(std::optional<QRectF>)> onSelectedCellAnchor;
};

// Everything one update of the list reads: the results, the state of the popup model that the rows show, the
// display options and the window's environment. `listInputsFromModel` fills it from the model and the settings;
// tests fill it by hand.
struct ListInputs {
    PopupRows filtered;
    ClipboardFilter activeFilter;
    std::optional<QString> activeScope;
    std::optional<QUuid> activeCollectionID;
    QString activeQuery; // the committed query, not the text being typed
    QString highlightQuery; // the query whose hits the rows mark
    bool maskSensitive = false;
    bool maskLinks = false;
    bool largeImageThumbnails = false;
    bool showTypeIcons = true;
    bool showCollectionMarkers = false;
    QFont::Weight titleWeight = QFont::DemiBold;
    bool showSections = false;
    bool canReorder = false; // nothing narrows the list
    bool animationsArmed = false;
    bool preserveRichContent = false;
    std::optional<QUuid> selectedID;
    std::optional<QUuid> hoveredID;
    std::optional<QUuid> washTargetID;
    std::optional<QUuid> previewTargetID;
    std::optional<QUuid> editingNoteID;
    QString editingNoteText;
    bool hoverInactive = false;
    QSet<QUuid> markedIDs;
    qint64 dataVersion = 0;
    qint64 collectionsVersion = 0;
    qint64 epoch = 0;
    qint64 resultsEpoch = 0;
    qint64 relativeTimeToken = 0;
    qint64 resetID = 0;
    bool wantsScroll = false;
    ListEnvironment environment;
};

// The inputs as the popup model and the settings hold them now.
ListInputs listInputsFromModel(PopupModel& model, AppSettings* settings, const ListEnvironment& environment);

} // namespace tovanel
