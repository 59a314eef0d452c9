#pragma once

#include "paste/BulkPasteHandoff.h"
#include "platform/FrontmostApplication.h"

#include <optional>

namespace tovanel {

// How one paste writes and where it goes. All off or absent by default.
struct PasteOptions {
    bool verbatim = false; // no trimming, no quote straightening, no rich contents
    bool plainText = false; // the item's plain text
    bool terminalImage = false; // an image as a terminal takes it (the picture and a literal Ctrl+V)
    std::optional<BulkPastePayload> bulk; // several items prepared by the popup
    bool unfocused = false; // from a number key while the popup was not in use
    std::optional<RunningApplication> target; // the application in front when the paste was asked for
};

} // namespace tovanel
