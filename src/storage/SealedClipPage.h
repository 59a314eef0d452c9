#pragma once

#include "clipboard/ClipboardEntry.h"
#include "storage/ClipRow.h"
#include "storage/DatabaseConnection.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovanel {

class TextInterner;

// The rows of a history page as stored, packed into one growing buffer. Reading a page is split in two: the reading
// connection only steps its statement and copies the bytes of the columns that reach an item (sealable columns in
// their raw stored form), and the expensive part, opening sealed values and building texts, runs afterwards straight
// from the packed bytes, in parallel for large pages. A packed row is a few hundred bytes and a handful of
// allocations cheaper than a SealedClipRow, and the items it gives are exactly those of
// SealedClipRow::unsealed(key).toClipboardEntry().
class SealedClipPage {
public:
    // The positions of a statement's columns, looked up by name once per statement.
    struct Columns {
        explicit Columns(const Statement& statement);
        SealedClipRowReader row;
        int order[4]; // isPinned, sortOrder, lastCopiedAt, id (-1 when the statement lacks one)
        int anyPlaintext; // the row's "holds a sealable value in plaintext" flag (-1 when the statement lacks it)
    };

    explicit SealedClipPage(qsizetype expectedRows = 0);

    // Appends the statement's current row. With `keepOrderKeys` it also keeps the page-order values (isPinned,
    // sortOrder, lastCopiedAt, id) as stored, for sortInPageOrder. Fails like SealedClipRowReader when a column is
    // missing or a required one is NULL.
    StorageResult<void> append(const Statement& statement, const Columns& columns, bool keepOrderKeys);

    qsizetype size() const { return static_cast<qsizetype>(m_rows.size()); }

    // Whether a row read with its plaintext flag holds a sealable value in plaintext.
    bool anyPlaintext() const { return m_anyPlaintext; }
    // The rows the table had on the snapshot the page was read on, as its reader counted them (-1: not counted).
    void setTableRows(qint64 rows) { m_tableRows = rows; }
    // Whether the page holds every row of the table on its snapshot.
    bool holdsEveryRow() const { return m_tableRows >= 0 && m_tableRows == size(); }

    // Puts the rows in page order, "isPinned DESC, sortOrder ASC, lastCopiedAt DESC, id DESC", comparing stored
    // values as SQLite does (NULL, then numbers, then text by bytes, then blobs). Rows must have been appended with
    // their order keys.
    void sortInPageOrder();
    // One page of the rows of several, each already in page order: the rows in page order, those of an earlier part
    // first where two compare equal (as one stable sort of the parts laid end to end). The bytes stay where they are.
    // A large merge runs on the pool in stretches of the result of about kRowsPerMergeStretch rows.
    static SealedClipPage mergedInPageOrder(std::vector<SealedClipPage> parts);

    // Keeps the first rows only.
    void keepFirst(qsizetype count)
    {
        if (count >= 0 && count < size()) {
            m_rows.resize(static_cast<size_t>(count));
        }
    }

    // The item of the row at the index.
    ClipboardEntry entry(qsizetype index, const std::optional<QByteArray>& key) const;

    // Small enough that the merge of a history of 100,000 items keeps every thread busy, large enough that the search
    // for where each stretch begins in every part costs little beside its rows.
    static constexpr qsizetype kRowsPerMergeStretch = 4096;

    // Above this many rows (with a key to open values with) a whole page is decoded in parallel chunks of this size.
    // Small enough that a history of 10,000 items keeps seven threads busy, and that the last chunks of a large one
    // leave few threads waiting for the slowest; each chunk only costs its own table of repeated texts.
    static constexpr qsizetype kParallelDecodeThreshold = 4096;
    static constexpr qsizetype kDecodeChunkSize = 1536;

    // The items of every row in order: one pass without a key or up to `parallelThreshold` rows, else consecutive
    // chunks of `chunkSize` rows decoded in parallel straight into their places in the result.
    QList<ClipboardEntry> entries(
        const std::optional<QByteArray>& key, qsizetype parallelThreshold, qsizetype chunkSize) const;

    // Decodes every row's item now, on the calling thread: a page read in parts, each on a thread of its own, has its
    // parts decoded there as each is read, rather than the whole page after the last part. The items follow their
    // rows through sorting, merging and keepFirst.
    void decodeAhead(const std::optional<QByteArray>& key);
    // The items of every row in order, those decoded ahead moved out (the others decoded as entries() does).
    QList<ClipboardEntry> takeEntries(
        const std::optional<QByteArray>& key, qsizetype parallelThreshold, qsizetype chunkSize);

private:
    // The item, its repeated texts (source application, link host, code language, image format) shared through the
    // interner.
    ClipboardEntry entry(qsizetype index, const std::optional<QByteArray>& key, TextInterner& repeatedTexts) const;

    // A page-order value as stored: its storage class and either its number or its bytes in the row's segment. The
    // class says which member holds it: a large page holds one of these per order column and row, read, sorted and
    // merged, so they stay small.
    struct OrderValue {
        DatabaseValue::Type type;
        quint32 length;
        union {
            qint64 integer;
            double real;
            quint64 offset;
        };
    };
    // Made with `{}` (all zero, every order value NULL) wherever one is begun: without initializers of its own, the
    // merge's result is allocated without a pass that writes it before the stretches do.
    struct Row {
        quint32 segment; // the buffer that holds the row's cells and order bytes
        quint32 ahead; // with items decoded ahead: the row's item, counted across m_ahead's parts
        quint64 offset; // of the row's cells in it
        OrderValue order[4];
    };
    // Leaves the records a resize adds unwritten (a Row is trivial), and constructs the others as usual.
    template<typename T> struct UnwrittenAllocator : std::allocator<T> {
        template<typename U> struct rebind {
            using other = UnwrittenAllocator<U>;
        };
        UnwrittenAllocator() = default;
        template<typename U> UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept { }
        template<typename U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
        template<typename U, typename... Arguments> void construct(U* at, Arguments&&... arguments)
        {
            ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
        }
    };

    // Begins a new segment when the last one has too little room left for a row.
    void makeRoomForRow();
    void appendCell(DatabaseValue::Type type, QByteArrayView bytes);
    void appendNumber(DatabaseValue::Type type, const void* number);
    OrderValue orderValue(const Statement& statement, int column);
    int compareOrderValues(const Row& a, const Row& b, int which) const;
    // Whether the row comes before the other in page order.
    bool precedes(const Row& a, const Row& b) const;
    // A row of one of the parts of a merge.
    struct PartRow {
        size_t part = 0;
        size_t index = 0;
    };
    // Page order among the rows of the parts, then the earlier part's row first, then the earlier row of a part: the
    // order of one stable sort of the parts laid end to end, and a strict one.
    bool comesFirst(const std::vector<SealedClipPage>& parts, PartRow a, PartRow b) const;
    // Merges the parts' rows from `from` (by part) to `to` into the rows from `out` on.
    void mergeStretch(const std::vector<SealedClipPage>& parts, const std::vector<size_t>& from,
        const std::vector<size_t>& to, size_t out);

    // Packed bytes; rows are appended to the last segment (a new one begun when it is nearly full, so bytes once
    // written never move), and pages that are taken over bring theirs along.
    std::vector<std::vector<char>> m_segments;
    std::vector<Row, UnwrittenAllocator<Row>> m_rows;
    // The items decoded ahead, by the parts they were decoded in (one part until pages are merged); every row has one
    // or none does.
    std::vector<std::vector<ClipboardEntry>> m_ahead;
    // The items once decoded ahead, moved out by takeEntries.
    std::vector<std::vector<ClipboardEntry>> m_spent;
    bool m_anyPlaintext = false;
    qint64 m_tableRows = -1;
};

} // namespace tovanel
