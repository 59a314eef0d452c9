#pragma once

#include "core/WebSearch.h"
#include "core/keys/PopupBindings.h"
#include "popup/views/rows/ClipRowLayout.h"
#include "popup/views/rows/ClipRowRender.h"
#include "popup/views/rows/RowMenuConfiguration.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

// The actions a row hands to its hover buttons, context menu and accessible interface. The row's own copy
// (`copyWithFlash`: the copy, then the "Copied" flash) is given separately by whoever keeps the flash.
struct ClipRowCallbacks {
    using Action = std::function<void()>;
    Action onPreview;
    Action onAddNote;
    Action onEditContent;
    Action onSave;
    Action onSearchWeb;
    Action onCopy;
    Action onTogglePin;
    Action onMovePinUp;
    Action onMovePinDown;
    Action onMovePinTop;
    Action onMovePinBottom;
    Action onDelete;
    std::function<QList<SmartCollection>()> manualCollectionsProvider;
    std::function<bool(const QUuid&)> isMemberProvider;
    std::function<void(const QUuid&)> onToggleMembership;
    Action onNewManualCollection;
    Action onOpenAddPicker;
    Action onContextMenuFocus;
    Action onPaste;
    Action onPastePlain;
    Action onCopyPlain;
    Action onShare;
};

// The settings a row reads for its menu, spoken hint and drag.
struct ClipRowSettings {
    WebSearchEngine webSearchEngine = WebSearchEngine::Google;
    PopupBindings bindings;
    bool enterCopies = false;
    bool preserveRichContent = false;
    RowMenuOffers offers;
};

namespace ClipRowActions {

// The item's web verb ("Open link", "Reveal in File Manager", "Search web") when it offers a web action.
std::optional<QString> webVerb(const ClipboardEntry& entry, WebSearchEngine engine);
// The web item's symbol: links "arrow.up.forward.app", files "folder", the rest "magnifyingglass".
QString webSymbol(ClipboardContentType kind);
// Text, links, code and colours can be edited; images only with recognised text; files never.
bool canEditContent(const ClipboardEntry& entry);

// The row's context menu as it stands.
RowMenuConfiguration menuConfiguration(const ClipRowRender& row, const ClipRowSettings& settings,
    const ClipRowCallbacks& callbacks, std::function<void()> copyWithFlash);

// A named action of the accessible row.
struct SpokenAction {
    QString name;
    std::function<void()> run;
};
// Paste, Show details, Copy, the web verb (when there is one), Pin or Unpin, Add note or Edit note, Delete.
QList<SpokenAction> spokenActions(const ClipRowRender& row, const std::optional<QString>& webVerb,
    const ClipRowCallbacks& callbacks, std::function<void()> copyWithFlash);

// The hover hint of a hover action ("Details", "Copy" or "Copy 3 items", "Pin", "Unpin", "Pin 3 items", ...).
QString hoverActionHelp(RowHoverAction action, const ClipRowRender& row);
// The hover action's symbol.
QString hoverActionSymbol(RowHoverAction action, const ClipRowRender& row);
// The hint on the source icon ("Copied from %1", empty without a source name) and on the collection dots.
QString sourceIconHelp(const ClipboardEntry& entry);
QString collectionDotsHelp(int count);

// A place of the row that shows a hover hint while the pointer rests on it: the three hover actions while they
// show (always active), and the source icon and collection dots of the markers (active only while the row is hovered
// and they are not the hidden stand-ins behind the actions, so in a list row never).
struct HintRegion {
    QRectF rect;
    QString text;
    bool active = false;
};
QList<HintRegion> hintRegions(const ClipRowLayout& layout, const ClipRowRender& row);

// The accessible identifier of a row: "popup.row." and the item's UUID in upper case.
QString accessibilityIdentifier(const QUuid& id);

} // namespace ClipRowActions

} // namespace tovanel
