#pragma once

#include "core/keys/PopupBindings.h"
#include "core/rules/SmartCollection.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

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
