#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/EntryTexts.h"
#include "platform/Cancellation.h"

#include <QList>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// The characters, words and lines of an item's text, exactly as the item counts them, with a fast pass for pure-ASCII
// texts and, beyond ASCII, grapheme-cluster breaks looked up only around code points that may join a neighbour.
TextMetrics countTextMetrics(const ClipboardEntry& entry);

// The characters, words and lines of items' texts, counted once per item, text length and edit time, so that the
// Information group does not count a long text again on every build. The 64 items counted first are kept, first in,
// first out; a lookup does not refresh an item's place. Callable from any thread: the lock is held only for the
// lookup and the store, never while counting.
class TextMetricsCache {
public:
    static constexpr int kCapacity = 64;

    struct Stamp {
        qsizetype textCount = 0; // UTF-16 units: known without reading the text
        std::optional<Timestamp> editedAt;
        bool operator==(const Stamp&) const = default;
    };

    static TextMetrics metrics(const ClipboardEntry& entry);
    // The counts remembered for the item's text as it is now, without counting.
    static std::optional<TextMetrics> cached(const ClipboardEntry& entry);

    static QList<QUuid> orderForTesting();
    static void resetForTesting();
};

// Texts from this many UTF-16 units on are counted on the pool when their counts are not known: up to it a count
// takes a millisecond or two.
inline constexpr qsizetype kTextMetricsBackgroundFrom = qsizetype(1) << 18;

// Counts the item's text on the pool (remembering the counts), then calls `done` on the main thread unless the token
// was cancelled meanwhile.
void countTextMetricsInBackground(
    const ClipboardEntry& entry, const CancellationToken& cancellation, std::function<void(TextMetrics)> done);

} // namespace tovanel
