#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QString>
#include <QUuid>

namespace tovanel::testing {

// A history item with the fields the search reads; the identifier is fixed by the number so orders are predictable.
inline ClipboardEntry searchEntry(
    const QString& text, ClipboardContentType kind = ClipboardContentType::Text, int number = 1, double copiedAt = 0)
{
    ClipboardEntry entry;
    entry.id = QUuid(QStringLiteral("00000000-0000-4000-8000-%1").arg(number, 12, 10, QLatin1Char('0')));
    entry.kind = kind;
    entry.text = text;
    entry.createdAt = Timestamp::fromReferenceSeconds(copiedAt);
    entry.copiedAt = Timestamp::fromReferenceSeconds(copiedAt);
    return entry;
}

} // namespace tovanel::testing
