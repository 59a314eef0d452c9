#pragma once

#include "paste/PasteHost.h"

namespace tovanel::paste_toasts {

// The outcomes of pastes and copies as the popup shows them.
PasteToast nothingToPaste();
PasteToast couldNotLoadImage();
// A refused paste: the item is on the clipboard, to paste by hand.
PasteToast copiedAfterRefusal();
// Strokes cannot be typed in this session: the item is on the clipboard; the button says why.
PasteToast copiedWithoutStrokes(std::function<void()> openSettings);
PasteToast copied();
PasteToast imageCopied();

} // namespace tovanel::paste_toasts
