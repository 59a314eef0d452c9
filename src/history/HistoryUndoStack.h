#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QList>

#include <optional>
#include <variant>

namespace tovanel {

// What undo can take back: the last deletions and content edits of the history, newest last, at most `capacity`.
//
// A deleted item's blob files stay on disk while a record holds the item. A record that leaves the stack without being
// undone (pushed out at the bottom, or cleared) releases its deleted items: the caller is handed them and discards
// their files. An edit record holds no files of its own, so it releases nothing.
class HistoryUndoStack {
public:
    struct IndexedEntry {
        ClipboardEntry entry;
        qsizetype index = 0;
    };
    struct Deletion {
        ClipboardEntry entry;
        qsizetype index = 0;
    };
    struct BulkDeletion {
        QList<IndexedEntry> entries; // ascending index
    };
    struct ContentEdit {
        ClipboardEntry previous;
        qsizetype index = 0;
    };
    using Record = std::variant<Deletion, BulkDeletion, ContentEdit>;

    static constexpr int capacity = 25;

    const QList<Record>& records() const { return m_records; }
    bool isEmpty() const { return m_records.isEmpty(); }

    // Adds the record on top; returns the items of the record pushed out at the bottom, if any.
    [[nodiscard]] QList<ClipboardEntry> push(Record record);
    // The newest record, taken off the stack; nothing when it is empty.
    std::optional<Record> takeLast();
    // Empties the stack; returns the deleted items of every record, oldest record first.
    [[nodiscard]] QList<ClipboardEntry> clear();

private:
    static void appendDeletedItems(const Record& record, QList<ClipboardEntry>& items);

    QList<Record> m_records;
};

} // namespace tovanel
