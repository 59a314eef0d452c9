#pragma once

#include "core/ClipboardContentType.h"

#include <QString>

#include <optional>

namespace tovanel {

// What a single item's paste puts on the clipboard and which stroke follows.
enum class PastePlan {
    // The item as the paste service writes it with the user's options; the target's paste chord.
    Standard,
    // The picture itself (its recognised text when it could not be loaded), no options applied; a literal Ctrl+V.
    ImageControlV,
    // The path of a readable copy of the image, quoted for a shell, as plain text; the target's paste chord. Without
    // a file: the picture, as for ImageControlV, but with the target's paste chord.
    ImagePathText,
};

// The plan for an item of the kind pasted into the target (its identity; none when no target was remembered), when
// the user asked, or did not, for the terminal image paste. A paste in plain-text mode asks for no plan: it is
// always standard.
PastePlan choosePastePlan(
    ClipboardContentType kind, const std::optional<QString>& targetIdentifier, bool terminalImageRequested);

// The path in single quotes for a POSIX shell, each apostrophe inside written as '\'' (close, escaped, reopen).
QString shellQuotedPath(const QString& path);

} // namespace tovanel
