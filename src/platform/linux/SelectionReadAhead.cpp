/*
 * Chooses which offered clipboard types are read before anyone asks, and keeps the snapshot's
 * entries in step as those reads end. entriesFor sets prefetch on the entries, order turns the
 * pending ones into a ranked list, and recordRead, failRead, overBudget, supersede and
 * finishReplaced then bring the entries to their next state. entriesFor, applyKdeHint and order
 * work on a bare list and take no lock, so a caller holding a shared snapshot must lock it; the
 * functions given a snapshot lock it themselves. Waiting readers are woken after the lock is
 * released.
 */
#include "platform/linux/SelectionReadAhead.h"

#include "platform/Log.h"
#include "platform/PasteboardTypes.h"

#include <algorithm>

namespace tovanel::selection_read_ahead {

namespace {

bool isMarker(const QString& type)
{
    return type.startsWith(QLatin1String("org.nspasteboard.")) || type == pasteboard_type::kKdePasswordManagerHint;
}

int rank(const QString& type, const QString& preferredImage)
{
    using namespace pasteboard_type;
    if (isMarker(type)) {
        return 0;
    }
    if (type == kString) {
        return 1;
    }
    if (type == kFileURL) {
        return 2;
    }
    if (type == preferredImage) {
        return 3;
    }
    return 4;
}

} // namespace

bool isEssential(const QString& type)
{
    using namespace pasteboard_type;
    return type == kString || type == kFileURL || isMarker(type);
}

void logCut(qsizetype offered, qsizetype considered)
{
    log::Logger(QStringLiteral("pasteboard"))
        .info(
            QStringLiteral("the clipboard offers %1 targets; %2 of them are considered").arg(offered).arg(considered));
}

QList<SelectionSnapshot::Entry> entriesFor(const QList<OfferedType>& offered)
{
    QString preferredImage;
    for (const QLatin1StringView candidate : pasteboard_type::kCapturedImageTypes) {
        // The order of kCapturedImageTypes decides, not the owner's: once a candidate is found,
        // the isEmpty test keeps later ones from replacing it.
        if (preferredImage.isEmpty() && std::any_of(offered.cbegin(), offered.cend(), [&](const OfferedType& type) {
                return type.type == candidate;
            })) {
            preferredImage = QString(candidate);
        }
    }
    QList<SelectionSnapshot::Entry> entries;
    for (const OfferedType& type : offered) {
        SelectionSnapshot::Entry entry;
        entry.type = type.type;
        entry.form = type.form;
        // Other image encodings stay in the list with prefetch off, so they can still be fetched
        // by name. A type that is not an image target gets prefetch however large it is;
        // overBudget thins these out later.
        entry.prefetch = type.type == preferredImage || !target_table::isImageTarget(type.form.target);
        entries.append(entry);
    }
    return entries;
}

bool hasKdeHint(const QList<SelectionSnapshot::Entry>& entries)
{
    return std::any_of(entries.cbegin(), entries.cend(),
        [](const SelectionSnapshot::Entry& entry) { return entry.type == pasteboard_type::kKdePasswordManagerHint; });
}

void applyKdeHint(QList<SelectionSnapshot::Entry>& entries, bool read, const QByteArray& hint)
{
    // Surrounding whitespace is ignored, so "secret" followed by a newline counts too; a failed
    // read does not conceal, whatever bytes came with it.
    const bool secret = read && hint.trimmed() == "secret";
    const bool listed = std::any_of(entries.cbegin(), entries.cend(),
        [](const SelectionSnapshot::Entry& entry) { return entry.type == pasteboard_type::kConcealed; });
    if (!secret || listed) {
        return;
    }
    SelectionSnapshot::Entry concealed;
    concealed.type = QString(pasteboard_type::kConcealed);
    concealed.form = TargetForm {concealed.type, TargetEncoding::Bytes};
    // Ready from the start, since the owner did not offer this type: order passes the entry over
    // and pump sends nothing for it.
    concealed.state = SelectionSnapshot::State::Ready;
    concealed.prefetch = false;
    entries.append(concealed);
}

QStringList order(QList<SelectionSnapshot::Entry>& entries)
{
    QString preferredImage;
    for (const SelectionSnapshot::Entry& entry : entries) {
        if (entry.prefetch && entry.state == SelectionSnapshot::State::Pending
            && target_table::isImageTarget(entry.form.target)) {
            preferredImage = entry.type;
        }
    }
    QList<std::pair<int, QString>> ranked;
    for (SelectionSnapshot::Entry& entry : entries) {
        if (entry.prefetch && entry.state == SelectionSnapshot::State::Pending) {
            entry.queued = true;
            ranked.append({rank(entry.type, preferredImage), entry.type});
        }
    }
    // Stability keeps the owner's order within a rank. Offered as some other type, preferred
    // image, file list, plain text, the ranks are 4, 3, 2, 1 and the text comes out first; two
    // types of rank 4 stay as offered.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList types;
    for (const auto& [rankOfType, type] : ranked) {
        types.append(type);
    }
    return types;
}

void recordRead(SelectionSnapshot& snapshot, const QString& type, ReadOutcome outcome, const QByteArray& bytes,
    const QString& reason)
{
    {
        std::lock_guard lock(snapshot.mutex);
        for (SelectionSnapshot::Entry& entry : snapshot.entries) {
            if (entry.type != type) {
                continue;
            }
            entry.queued = false;
            switch (outcome) {
            case ReadOutcome::ready:
                entry.data = target_table::toTypeBytes(entry.form.encoding, bytes);
                entry.state = SelectionSnapshot::State::Ready;
                // The budget counts bytes as they arrived, before toTypeBytes, and includes reads
                // that a waiting reader asked for.
                snapshot.bytesRead += bytes.size();
                break;
            case ReadOutcome::noData:
            case ReadOutcome::tooLarge:
                entry.state = SelectionSnapshot::State::NoData;
                break;
            case ReadOutcome::unreadable:
                entry.state = SelectionSnapshot::State::Unreadable;
                break;
            }
        }
    }
    snapshot.stateChanged.notify_all();
    if (outcome == ReadOutcome::unreadable) {
        log::Logger(QStringLiteral("pasteboard"))
            .notice(QStringLiteral("clipboard read of %1 failed: %2").arg(type, reason));
    } else if (outcome == ReadOutcome::tooLarge) {
        log::Logger(QStringLiteral("pasteboard"))
            .notice(QStringLiteral("clipboard read of %1 dropped: %2").arg(type, reason));
    }
}

void failRead(SelectionSnapshot& snapshot, const QString& type)
{
    {
        std::lock_guard lock(snapshot.mutex);
        for (SelectionSnapshot::Entry& entry : snapshot.entries) {
            if (entry.type != type) {
                continue;
            }
            entry.queued = false;
            // Only Pending fails: data that has already arrived stays usable, and a NoData answer
            // is kept.
            if (entry.state == SelectionSnapshot::State::Pending) {
                entry.state = SelectionSnapshot::State::Unreadable;
            }
        }
    }
    snapshot.stateChanged.notify_all();
}

bool overBudget(SelectionSnapshot& snapshot, const QString& type, qint64 budget)
{
    if (isEssential(type)) {
        return false;
    }
    std::lock_guard lock(snapshot.mutex);
    // Bytes already read are compared, not the size of the next read. With a budget of 100, a
    // total of 100 still lets one go and 101 does not.
    if (snapshot.bytesRead <= budget) {
        return false;
    }
    for (SelectionSnapshot::Entry& entry : snapshot.entries) {
        if (entry.type == type) {
            // With prefetch off, finishReplaced does not count this type's absence as a lost copy.
            entry.prefetch = false;
        }
    }
    return true;
}

void unqueue(SelectionSnapshot& snapshot, const QString& type)
{
    std::lock_guard lock(snapshot.mutex);
    for (SelectionSnapshot::Entry& entry : snapshot.entries) {
        if (entry.type == type && entry.state == SelectionSnapshot::State::Pending) {
            entry.queued = false;
        }
    }
}

bool settle(SelectionSnapshot& snapshot)
{
    {
        std::lock_guard lock(snapshot.mutex);
        // Test and set share one lock, so a single caller gets true and goes on to tell the
        // pasteboard.
        if (snapshot.settled) {
            return false;
        }
        snapshot.settled = true;
    }
    snapshot.stateChanged.notify_all();
    return true;
}

void supersede(SelectionSnapshot& snapshot, const std::function<bool(const QString& type)>& onItsWay)
{
    {
        std::lock_guard lock(snapshot.mutex);
        snapshot.superseded = true;
        for (SelectionSnapshot::Entry& entry : snapshot.entries) {
            // A read on its way keeps its Pending state and queued flag, so that its answer can
            // still be recorded.
            if (onItsWay(entry.type)) {
                continue;
            }
            if (entry.state == SelectionSnapshot::State::Pending) {
                entry.state = SelectionSnapshot::State::Unreadable;
            }
            entry.queued = false;
        }
    }
    snapshot.stateChanged.notify_all();
}

void finishReplaced(const std::shared_ptr<SelectionSnapshot>& snapshot, bool published, bool lossCounts,
    const SelectionWorkerCallbacks& callbacks)
{
    using State = SelectionSnapshot::State;
    bool wasSettled = false;
    // A copy whose types were never published counts as incomplete whatever its entries say.
    bool readInFull = published;
    {
        std::lock_guard lock(snapshot->mutex);
        wasSettled = snapshot->settled;
        for (SelectionSnapshot::Entry& entry : snapshot->entries) {
            if (entry.state == State::Pending) {
                entry.state = State::Unreadable;
            }
            entry.queued = false;
            // NoData is an answer, not a loss; an unread type without prefetch does not count
            // either.
            if (entry.prefetch && entry.state == State::Unreadable) {
                readInFull = false;
            }
        }
        snapshot->settled = true;
    }
    snapshot->stateChanged.notify_all();
    if (wasSettled) {
        return; // read before it was replaced
    }
    // The callbacks run without the lock, so they may lock the snapshot themselves. copyLost may
    // be unset, settled must not be, and a null snapshot tells copyLost that the types never went
    // out.
    if (published) {
        callbacks.settled(snapshot);
    }
    if (!readInFull && lossCounts && callbacks.copyLost) {
        callbacks.copyLost(published ? snapshot : nullptr);
    }
}

} // namespace tovanel::selection_read_ahead
