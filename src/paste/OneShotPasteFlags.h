#pragma once

namespace tovanel {

class BulkPasteHandoff;

// How the next paste from the popup writes its item. The popup's key handler sets a flag just before it asks for a
// paste; the paste reads the flags and then clears them, and so does every quiet reseat of the popup's selection and
// every dismissal, so a flag never outlives the request it was set for.
struct OneShotPasteFlags {
    bool verbatim = false; // the item exactly as stored, no trimming or quote straightening
    bool plainText = false; // without its formatting
    bool terminalImage = false; // an image in the form a terminal takes

    // Clears the three flags, then cancels the bulk paste slot: a bulk paste prepared and not yet taken is dropped,
    // and one still being assembled is not stashed.
    void clear(BulkPasteHandoff& handoff);

    bool operator==(const OneShotPasteFlags&) const = default;
};

} // namespace tovanel
