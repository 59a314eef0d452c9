#pragma once

#include "clipboard/BulkActions.h"
#include "platform/FrontmostApplication.h"
#include "platform/Pasteboard.h"

#include <functional>
#include <optional>

namespace tovanel {

// What the root view's popup actions need of the paste pipeline and the performance log; the controller gives them.
// Without one, a write does nothing and no paste target is known.
struct PopupRootServices {
    std::function<void(const QString&)> pasteboardWriteString;
    std::function<void(const QList<PasteboardItemData>&)> pasteboardWriteObjects;
    std::function<void(const QList<BulkPasteboardObject>&)> pasteboardWriteAnyObjects;
    std::function<std::optional<RunningApplication>()> rememberedPasteTarget;
    std::function<bool(const RunningApplication&)> applicationHasEnded;
    std::function<void(const QString&)> perfLogOpen;
    std::function<void(const QString&)> perfLogMark;
};

} // namespace tovanel
