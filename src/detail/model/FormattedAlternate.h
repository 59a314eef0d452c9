#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/ClipboardContentType.h"
#include "platform/Cancellation.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// Which form of a JSON text the detail page shows.
enum class ContentViewMode { raw, formatted };

// Texts up to this many UTF-8 bytes get their alternate computed while the view is built; longer ones in the
// background.
inline constexpr qsizetype kSynchronousAlternateLimit = 65536;

// The re-indented form of a text or code item's JSON, or none: other kinds, texts that are not one JSON object or
// array, and texts already laid out that way have none.
std::optional<QString> formattedAlternateText(ClipboardContentType kind, const QString& text);

// A one-slot memo of the alternate, owned by one view, so repeated builds cost three comparisons.
class FormattedAlternateCache {
public:
    std::optional<QString> value(ClipboardContentType kind, const QUuid& id, const QString& text);
    int computeCount() const { return m_computeCount; }

private:
    int m_computeCount = 0;
    std::optional<QUuid> m_cachedID;
    std::optional<QString> m_cachedText;
    std::optional<ClipboardContentType> m_cachedKind;
    std::optional<QString> m_cachedValue;
};

// The alternate to show for an item now: computed (memoised) for texts up to 65,536 UTF-8 bytes, otherwise whatever
// the store holds for the item's current version; nothing is computed for longer texts here.
std::optional<QString> formattedAlternate(const ClipboardEntry& entry, FormattedAlternateCache& cache);

// The results of the background formatting of large texts, for the whole process, keyed by item; the eight most
// recently added are kept, first in, first out. Main thread only.
class FormattedAlternateStore {
public:
    // The version of an item's text, compared instead of the text: an item's text changes only by an edit, which
    // gives it a new edit time; the length (known without reading the text) guards the rest.
    struct Stamp {
        qsizetype textCount = 0; // UTF-16 units
        std::optional<Timestamp> editedAt;
        ClipboardContentType kind = ClipboardContentType::Text;
        bool operator==(const Stamp&) const = default;
        static Stamp of(const ClipboardEntry& entry);
    };
    struct Slot {
        Stamp stamp;
        std::optional<QString> alternate; // an absent alternate is a stored result
    };
    enum class Outcome { noUsableSlot, usableWithoutAlternate, usableWithAlternate };
    struct LookupResult {
        Outcome outcome = Outcome::noUsableSlot;
        std::optional<QString> alternate;
    };

    static constexpr int kCapacity = 8;

    static LookupResult lookup(const ClipboardEntry& entry);
    static bool isStale(const ClipboardEntry& entry);
    static void store(const std::optional<QString>& alternate, const ClipboardEntry& entry);
    // Stores under a stamp taken earlier (the item as the background job started).
    static void store(const std::optional<QString>& alternate, const QUuid& id, const Stamp& stamp);

    static QList<QUuid> orderForTesting();
    static void resetForTesting();
};

// The identity of one background formatting job: a change restarts it.
struct DeferredFormatKey {
    QUuid id;
    std::optional<Timestamp> editedAt;
    qsizetype textCount = 0; // UTF-16 units
    bool operator==(const DeferredFormatKey&) const = default;
    static DeferredFormatKey of(const ClipboardEntry& entry);
};

// Formats a large text in the background (the pool's user-initiated lane) and stores the result on the main thread;
// texts that cannot start JSON are stored as having none at once. `finished` runs on the main thread with true when
// an alternate was stored by a run that was not cancelled (the view then builds again to show it); it is not called
// when the run ends without work. Call on the main thread.
void runDeferredFormat(
    const ClipboardEntry& entry, const CancellationToken& cancellation, std::function<void(bool)> finished);

} // namespace tovanel
