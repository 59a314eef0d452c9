#pragma once

#include "core/keys/PopupBindings.h"
#include "core/rules/SmartCollection.h"
#include "popup/model/layers/PopupLayers.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// The commands of a row whose views may be missing from the window: each is offered only while its view is installed.
struct RowMenuOffers {
    bool details = true; // "Open Details", "Edit Content" and the Details hover action
    bool addPicker = true; // "Choose Collection…"
    bool newCollection = true; // "New Collection…"
    bool operator==(const RowMenuOffers&) const = default;

    static RowMenuOffers of(const PopupLayers& layers)
    {
        return {layers.hasView(PopupView::detailPage), layers.hasView(PopupView::addPicker),
            layers.hasView(PopupView::collectionEditor)};
    }
};

// A row's context menu as the row sees it when the menu opens: the facts the menu shows and every action it calls.
// The row (and the popup's row actions menu) fill it; RowMenuTarget copies it when the menu opens.
struct RowMenuConfiguration {
    using Action = std::function<void()>;

    bool isPinned = false;
    bool hasNote = false;
    bool canReorder = false;
    PopupBindings bindings;
    std::optional<QString> webVerb; // already localised; none: no web item
    QString webSymbol = QStringLiteral("magnifyingglass");
    bool canEditContent = false;
    RowMenuOffers offers;
    Action onPreview;
    Action onSearchWeb;
    Action onCopy;
    Action onTogglePin;
    Action onMoveTop;
    Action onMoveUp;
    Action onMoveDown;
    Action onMoveBottom;
    Action onAddNote;
    Action onDelete;
    Action onEditContent;
    Action onSave;
    std::function<QList<SmartCollection>()> manualCollections;
    std::function<bool(const QUuid&)> isMember;
    std::function<void(const QUuid&)> onToggleMembership;
    Action onNewManualCollection;
    Action onOpenAddPicker;
    Action onFocus;
    int bulkCount = 1;
    bool pinAllTarget = true;
    // Kept for the caller; the plain-copy item is offered whatever it says.
    bool canCopyPlain = false;
    bool isImage = false;
    bool enterCopies = false;
    Action onPaste;
    Action onPastePlain;
    Action onCopyPlain;
    bool canShare = false;
    Action onShare;
};

} // namespace tovanel
