/*
 * Builds entries and row states for the row tests; equal kind and text give an equal entry ID,
 * while the copy time lies five minutes before the call and so follows the real clock.
 */
#pragma once

#include "clipboard/ClipboardEntry.h"
#include "popup/views/rows/ClipRowRender.h"

#include <QUuid>

namespace tovanel::testing_rows {

inline ClipboardEntry entryOf(ClipboardContentType kind, const QString& text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuidV5(QUuid(), text + QString::number(static_cast<int>(kind)));
    entry.kind = kind;
    entry.text = text;
    entry.copiedAt = Timestamp::fromDateTime(QDateTime::currentDateTime().addSecs(-300));
    return entry;
}

inline ClipRowRender rowOf(ClipboardContentType kind, const QString& text)
{
    ClipRowRender row;
    row.entry = entryOf(kind, text);
    return row;
}

} // namespace tovanel::testing_rows
