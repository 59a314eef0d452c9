/*
 * Takes over one pasteboard change up front, so that lookups can later run on the copy without
 * touching the pasteboard. The read records the change count and the item types, then fetches a
 * chosen part of the bytes. Lookups answer from those reads and note offered types that were not
 * fetched; fetching the noted ones and looking again completes the cycle. The recorded count ties
 * later fetches to the same change.
 */
#include "clipboard/PasteboardCopy.h"

#include "clipboard/RichPasteboardPayload.h"
#include "platform/Pasteboard.h"
#include "platform/PasteboardTypes.h"

namespace tovanel {

PasteboardCopy PasteboardCopy::read(Pasteboard& pasteboard, bool includeRich)
{
    using namespace pasteboard_type;
    PasteboardCopy copy;
    copy.m_changeCount = pasteboard.changeCount();
    QList<QStringList> types;
    const int count = pasteboard.itemCount();
    types.reserve(count);
    for (int item = 0; item < count; ++item)
        types.append(pasteboard.itemTypes(item));
    copy.m_types = types;

    const auto firstItemWith = [&](const QString& type) -> qsizetype {
        for (qsizetype item = 0; item < types.size(); ++item) {
            if (types.at(item).contains(type))
                return item;
        }
        return -1;
    };
    bool offersFiles = false;
    for (qsizetype item = 0; item < types.size(); ++item) {
        for (const QString& type : {QString(kFileURL), QString(kURL)}) {
            if (types.at(item).contains(type)) {
                offersFiles = true;
                copy.readType(pasteboard, item, type);
            }
        }
    }
    // Each type read may be a transfer of its own, and a wait for it here: the formatted text is read only for a copy
    // without plain text, the one the classification renders it for.
    if (const qsizetype item = firstItemWith(QString(kString)); item >= 0) {
        copy.readType(pasteboard, item, QString(kString));
    } else {
        for (const QString& type : {QString(kHTML), QString(kRTF)}) {
            if (const qsizetype formatted = firstItemWith(type); formatted >= 0)
                copy.readType(pasteboard, formatted, type);
        }
    }
    for (const QLatin1StringView type : kCapturedImageTypes) {
        if (const qsizetype item = firstItemWith(QString(type)); item >= 0) {
            copy.readType(pasteboard, item, QString(type));
            break;
        }
    }
    if (includeRich && !offersFiles) {
        qint64 total = 0;
        for (qsizetype item = 0; item < types.size() && total <= RichPasteboardPayload::captureBudget; ++item) {
            for (const QString& type : types.at(item)) {
                copy.readType(pasteboard, item, type);
                const std::optional<QByteArray>& bytes = copy.m_reads.value(Key(item, type)).bytes;
                total += bytes ? bytes->size() : 0;
                // The size is known only after the read, so the type that crosses the budget is
                // still kept in the copy; this ends the item's loop and the outer condition ends
                // the rest.
                if (total > RichPasteboardPayload::captureBudget)
                    break;
            }
        }
    }
    return copy;
}

void PasteboardCopy::readType(Pasteboard& pasteboard, qsizetype item, const QString& type)
{
    const Key key(item, type);
    if (m_reads.contains(key))
        return;
    Read read;
    // Once the pasteboard has moved on, its bytes would belong to another change, so nothing is
    // fetched and the entry is stored without bytes.
    if (pasteboard.changeCount() == m_changeCount) {
        const Pasteboard::ReadResult result = pasteboard.itemData(int(item), type);
        if (result.ok()) {
            read.bytes = result.value();
            m_bytesRead += read.bytes->size();
        } else
            read.unreadable = result.error() == Pasteboard::ReadError::Unreadable;
    }
    // Stored whatever the outcome, so the check at the top keeps a failed type from being tried
    // again.
    m_reads.insert(key, std::move(read));
}

void PasteboardCopy::readMissed(Pasteboard& pasteboard)
{
    const QSet<Key> missed = std::exchange(m_missed, {});
    for (const Key& key : missed)
        readType(pasteboard, key.first, key.second);
}

std::optional<QList<QStringList>> PasteboardCopy::itemTypes() const
{
    return m_types;
}

std::optional<QByteArray> PasteboardCopy::itemData(qsizetype item, const QString& type) const
{
    if (!m_types || item < 0 || item >= m_types->size() || !m_types->at(item).contains(type))
        return std::nullopt;
    const auto found = m_reads.constFind(Key(item, type));
    if (found == m_reads.constEnd()) {
        // The caller gets the same empty answer as for missing bytes; only this note tells
        // readMissed that the type is still to be fetched.
        m_missed.insert(Key(item, type));
        return std::nullopt;
    }
    if (found->unreadable)
        m_sawUnreadable = true;
    return found->bytes;
}

bool PasteboardCopy::isSmall() const
{
    using namespace pasteboard_type;
    if (m_bytesRead > kSmallBytes)
        return false;
    const QStringList offered = types();
    // A copy whose only text is HTML or RTF does not count as small, however few its bytes; plain
    // text beside them, or neither of the two, lets it pass.
    return offered.contains(QString(kString))
        || (!offered.contains(QString(kHTML)) && !offered.contains(QString(kRTF)));
}

void PasteboardCopy::beginReading() const
{
    // Clears the notes of the last pass of lookups and keeps the reads. Called between such a pass
    // and readMissed, it would drop the types still to be fetched.
    m_missed.clear();
    m_sawUnreadable = false;
}

} // namespace tovanel
