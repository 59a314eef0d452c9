#include "storage/SealedClipPage.h"

#include "clipboard/ClipboardEntryList.h"
#include "platform/ConcurrentPool.h"
#include "storage/Sealing.h"
#include "storage/TextInterner.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

namespace tovanel {

namespace {

using Type = DatabaseValue::Type;
using PageColumns = SealedClipPage::Columns;

// The packed cells of a row, in this order: only the columns an item is built from. preview, contentHash,
// updatedAt, isPrivate, cloudState and cloudRef are checked when the row is read but never reach an item, so they are
// not copied (and a sealed preview is never opened).
constexpr ClipColumn kCells[] = {
    ClipColumn::Id,
    ClipColumn::Kind,
    ClipColumn::ContentText,
    ClipColumn::OcrText,
    ClipColumn::OcrConfidence,
    ClipColumn::BlobPath,
    ClipColumn::RichBlobPath,
    ClipColumn::ThumbnailData,
    ClipColumn::Title,
    ClipColumn::Note,
    ClipColumn::LinkDomain,
    ClipColumn::CodeLanguage,
    ClipColumn::LineCount,
    ClipColumn::PixelWidth,
    ClipColumn::PixelHeight,
    ClipColumn::ImageFormat,
    ClipColumn::SourceApp,
    ClipColumn::SourceBundleID,
    ClipColumn::FirstCopiedAt,
    ClipColumn::LastCopiedAt,
    ClipColumn::EditedAt,
    ClipColumn::CopyCount,
    ClipColumn::ByteSize,
    ClipColumn::IsPinned,
    ClipColumn::IsPreviewOnly,
};

// How a cell is copied, from the column's entry in the table: sealable columns in their raw stored form.
enum class CellKind { RequiredText, Raw, OptionalText, OptionalInteger, Real, OptionalReal, Integer };
constexpr CellKind cellKind(ClipColumn column)
{
    const ClipColumnInfo& info = clipColumnInfo(column);
    if (info.sealable) {
        return CellKind::Raw;
    }
    switch (info.type) {
    case ClipColumnInfo::Type::Text:
        return info.required ? CellKind::RequiredText : CellKind::OptionalText;
    case ClipColumnInfo::Type::Integer:
    case ClipColumnInfo::Type::Boolean:
        return info.required ? CellKind::Integer : CellKind::OptionalInteger;
    case ClipColumnInfo::Type::Real:
        return info.required ? CellKind::Real : CellKind::OptionalReal;
    case ClipColumnInfo::Type::Blob:
        break;
    }
    return CellKind::Raw;
}

// About what a packed text row takes: the first buffer reserves this much per expected row.
constexpr size_t kTypicalRowBytes = 512;

// A row begins in a segment only while this much room is left in it; a fuller segment is closed and the next one
// reserved, at most this large. A segment that grows instead would copy every row it holds into a new buffer and
// touch twice the memory: on a large sealed history, whose rows run above the typical size, that copying was a
// sixth of the whole load.
constexpr size_t kRowHeadroomBytes = 64 * 1024;
constexpr size_t kLargestSegmentBytes = 8 * 1024 * 1024;

// Whether each of the page order's columns (isPinned, sortOrder, lastCopiedAt, id) sorts descending.
constexpr bool kOrderDescending[] = {true, false, true, true};

// Walks the cells of one packed row.
class CellCursor {
public:
    explicit CellCursor(const char* at)
        : m_at(at)
    { }

    struct Cell {
        Type type = Type::Null;
        QByteArrayView bytes;
        qint64 integer = 0;
        double real = 0;
    };

    Cell next()
    {
        Cell cell;
        cell.type = static_cast<Type>(*m_at++);
        switch (cell.type) {
        case Type::Null:
            break;
        case Type::Integer:
            std::memcpy(&cell.integer, m_at, sizeof cell.integer);
            m_at += sizeof cell.integer;
            break;
        case Type::Real:
            std::memcpy(&cell.real, m_at, sizeof cell.real);
            m_at += sizeof cell.real;
            break;
        case Type::Text:
        case Type::Blob: {
            quint32 length = 0;
            std::memcpy(&length, m_at, sizeof length);
            m_at += sizeof length;
            cell.bytes = QByteArrayView(m_at, static_cast<qsizetype>(length));
            m_at += length;
            break;
        }
        }
        return cell;
    }

private:
    const char* m_at;
};

// The buffer sealed values are opened into, one per thread and reused from value to value.
QByteArray& openingBuffer()
{
    thread_local QByteArray buffer;
    return buffer;
}

// A sealable text column: TEXT as is, a blob opened (or decoded as UTF-8 when it carries no prefix), else absent.
std::optional<QString> openText(const CellCursor::Cell& cell, const std::optional<QByteArray>& key)
{
    if (cell.type == Type::Text) {
        return QString::fromUtf8(cell.bytes);
    }
    if (cell.type != Type::Blob) {
        return std::nullopt;
    }
    if (!isSealedData(cell.bytes)) {
        return QString::fromUtf8(cell.bytes);
    }
    QByteArray& plaintext = openingBuffer();
    if (!openSealedDataInto(cell.bytes, key, plaintext)) {
        return std::nullopt;
    }
    return QString::fromUtf8(plaintext);
}

// The item's text, decoded from its UTF-8 bytes straight into the compact form; a cell that cannot be read is empty.
CompactText openItemText(const CellCursor::Cell& cell, const std::optional<QByteArray>& key)
{
    if (cell.type == Type::Text) {
        return CompactText::fromUtf8(cell.bytes);
    }
    if (cell.type != Type::Blob) {
        return {};
    }
    if (!isSealedData(cell.bytes)) {
        return CompactText::fromUtf8(cell.bytes);
    }
    QByteArray& plaintext = openingBuffer();
    if (!openSealedDataInto(cell.bytes, key, plaintext)) {
        return {};
    }
    return CompactText::fromUtf8(plaintext);
}

// The same for a column whose values repeat from item to item: one shared string per distinct value. The source
// application's name and identifier, which nearly every item has, keep the interner's OptionalText itself, so the
// items allocate nothing of their own for them.
OptionalText openRepeatedText(
    const CellCursor::Cell& cell, const std::optional<QByteArray>& key, TextInterner& interner)
{
    if (cell.type == Type::Text || (cell.type == Type::Blob && !isSealedData(cell.bytes))) {
        return interner.optionalText(cell.bytes);
    }
    if (cell.type != Type::Blob) {
        return std::nullopt;
    }
    QByteArray& plaintext = openingBuffer();
    if (!openSealedDataInto(cell.bytes, key, plaintext)) {
        return std::nullopt;
    }
    return interner.optionalText(plaintext);
}

std::optional<QString> optionalRepeatedText(const CellCursor::Cell& cell, TextInterner& interner)
{
    if (cell.type == Type::Null) {
        return std::nullopt;
    }
    return interner.text(cell.bytes);
}

std::optional<QByteArray> openThumbnail(const CellCursor::Cell& cell, const std::optional<QByteArray>& key)
{
    if (cell.type != Type::Blob) {
        return std::nullopt;
    }
    QByteArray bytes;
    if (!openSealedDataInto(cell.bytes, key, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> optionalText(const CellCursor::Cell& cell)
{
    if (cell.type == Type::Null) {
        return std::nullopt;
    }
    return QString::fromUtf8(cell.bytes);
}

std::optional<qint64> optionalInteger(const CellCursor::Cell& cell)
{
    if (cell.type == Type::Null) {
        return std::nullopt;
    }
    return cell.integer;
}

// Runs the function on the UTF-16 form of short ASCII text without allocating; other text is converted first.
template<typename F> auto withText(QByteArrayView utf8, F function)
{
    constexpr qsizetype kShort = 48;
    if (utf8.size() <= kShort && std::all_of(utf8.begin(), utf8.end(), [](char c) { return c > 0; })) {
        char16_t wide[kShort];
        std::copy(utf8.begin(), utf8.end(), wide);
        return function(QStringView(wide, utf8.size()));
    }
    const QString text = QString::fromUtf8(utf8);
    return function(QStringView(text));
}

// The numeric comparison of an integer with a real, exact over the whole range, as SQLite makes it.
int compareIntegerWithReal(qint64 integer, double real)
{
    if (real < -9223372036854775808.0) {
        return 1;
    }
    if (real >= 9223372036854775808.0) {
        return -1;
    }
    const auto truncated = static_cast<qint64>(real);
    if (integer != truncated) {
        return integer < truncated ? -1 : 1;
    }
    const auto asReal = static_cast<double>(integer);
    return asReal < real ? -1 : (asReal > real ? 1 : 0);
}

// SQLite's order of storage classes: NULL, numbers (integers and reals together), text, blobs.
int classRank(Type type)
{
    switch (type) {
    case Type::Null:
        return 0;
    case Type::Integer:
    case Type::Real:
        return 1;
    case Type::Text:
        return 2;
    case Type::Blob:
        return 3;
    }
    return 0;
}

// Consecutive chunks of `count` rows, each a utility item of its own on the pool.
void inChunks(qsizetype count, qsizetype chunkSize, const std::function<void(qsizetype start, qsizetype end)>& body)
{
    chunkSize = std::max<qsizetype>(chunkSize, 1);
    const qsizetype chunkCount = (count + chunkSize - 1) / chunkSize;
    ConcurrentPool& pool = ConcurrentPool::shared();
    pool.parallelForInSteps(
        static_cast<int>(chunkCount), pool.threadCount(),
        [&](int chunk) {
            const qsizetype start = chunk * chunkSize;
            body(start, std::min(count, start + chunkSize));
        },
        Priority::Utility);
}

} // namespace

PageColumns::Columns(const Statement& statement)
    : row(statement)
    , order {row.index(ClipColumn::IsPinned), statement.columnIndex(QStringLiteral("sortOrder")),
          row.index(ClipColumn::LastCopiedAt), row.index(ClipColumn::Id)}
    , anyPlaintext(statement.columnIndex(QStringLiteral("anyPlaintext")))
{ }

SealedClipPage::SealedClipPage(qsizetype expectedRows)
{
    const auto rows = static_cast<size_t>(std::max<qsizetype>(expectedRows, 0));
    m_rows.reserve(rows);
    m_segments.emplace_back().reserve(rows * kTypicalRowBytes); // address space only until it is written
}

void SealedClipPage::makeRoomForRow()
{
    std::vector<char>& last = m_segments.back();
    if (last.capacity() - last.size() >= kRowHeadroomBytes) {
        return;
    }
    const size_t next = std::clamp(2 * last.capacity(), 2 * kRowHeadroomBytes, kLargestSegmentBytes);
    if (last.empty()) {
        last.reserve(next);
    } else {
        m_segments.emplace_back().reserve(next);
    }
}

void SealedClipPage::appendCell(Type type, QByteArrayView bytes)
{
    std::vector<char>& out = m_segments.back();
    out.push_back(static_cast<char>(type));
    if (type == Type::Text || type == Type::Blob) {
        const auto length = static_cast<quint32>(bytes.size());
        const char* lengthBytes = reinterpret_cast<const char*>(&length);
        out.insert(out.end(), lengthBytes, lengthBytes + sizeof length);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
}

void SealedClipPage::appendNumber(Type type, const void* number)
{
    std::vector<char>& out = m_segments.back();
    out.push_back(static_cast<char>(type));
    const auto* bytes = static_cast<const char*>(number);
    out.insert(out.end(), bytes, bytes + 8);
}

SealedClipPage::OrderValue SealedClipPage::orderValue(const Statement& statement, int column)
{
    OrderValue value {};
    value.type = statement.columnType(column);
    switch (value.type) {
    case Type::Null:
        break;
    case Type::Integer:
        value.integer = statement.integer(column);
        break;
    case Type::Real:
        value.real = statement.real(column);
        break;
    case Type::Text:
    case Type::Blob: {
        const QByteArrayView bytes = value.type == Type::Text ? statement.textView(column) : statement.blobView(column);
        std::vector<char>& out = m_segments.back();
        value.offset = out.size();
        value.length = static_cast<quint32>(bytes.size());
        out.insert(out.end(), bytes.begin(), bytes.end());
        break;
    }
    }
    return value;
}

StorageResult<void> SealedClipPage::append(const Statement& statement, const PageColumns& columns, bool keepOrderKeys)
{
    if (auto decodable = columns.row.check(statement); !decodable) {
        return decodable;
    }
    if (columns.anyPlaintext >= 0 && statement.integer(columns.anyPlaintext) != 0) {
        m_anyPlaintext = true;
    }
    makeRoomForRow(); // the order values and the cells of a row stay in one segment
    Row row {};
    row.segment = static_cast<quint32>(m_segments.size() - 1);
    if (keepOrderKeys) {
        // Before any cell is read: a read in another form would convert the stored value and hide its class.
        for (int i = 0; i < 4; ++i) {
            row.order[i] = columns.order[i] < 0 ? OrderValue {} : orderValue(statement, columns.order[i]);
        }
    }
    row.offset = m_segments.back().size();
    for (const ClipColumn cell : kCells) {
        const int column = columns.row.index(cell);
        const CellKind kind = cellKind(cell);
        switch (kind) {
        case CellKind::RequiredText:
            appendCell(Type::Text, statement.textView(column));
            break;
        case CellKind::Raw: {
            const Type type = statement.columnType(column);
            if (type == Type::Text) {
                appendCell(Type::Text, statement.textView(column));
            } else if (type == Type::Blob) {
                appendCell(Type::Blob, statement.blobView(column));
            } else {
                appendCell(Type::Null, {}); // a number in a sealable column holds no value
            }
            break;
        }
        case CellKind::OptionalText:
            if (statement.isNull(column)) {
                appendCell(Type::Null, {});
            } else {
                appendCell(Type::Text, statement.textView(column));
            }
            break;
        case CellKind::OptionalInteger:
        case CellKind::Integer:
            if (kind == CellKind::OptionalInteger && statement.isNull(column)) {
                appendCell(Type::Null, {});
            } else {
                const qint64 value = statement.integer(column);
                appendNumber(Type::Integer, &value);
            }
            break;
        case CellKind::Real:
        case CellKind::OptionalReal:
            if (kind == CellKind::OptionalReal && statement.isNull(column)) {
                appendCell(Type::Null, {});
            } else {
                const double value = statement.real(column);
                appendNumber(Type::Real, &value);
            }
            break;
        }
    }
    m_rows.push_back(row);
    return {};
}

int SealedClipPage::compareOrderValues(const Row& rowA, const Row& rowB, int which) const
{
    const OrderValue& a = rowA.order[which];
    const OrderValue& b = rowB.order[which];
    const int rankA = classRank(a.type);
    const int rankB = classRank(b.type);
    if (rankA != rankB) {
        return rankA < rankB ? -1 : 1;
    }
    switch (a.type) {
    case Type::Null:
        return 0;
    case Type::Integer:
        if (b.type == Type::Integer) {
            return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
        }
        return compareIntegerWithReal(a.integer, b.real);
    case Type::Real:
        if (b.type == Type::Integer) {
            return -compareIntegerWithReal(b.integer, a.real);
        }
        return a.real < b.real ? -1 : (a.real > b.real ? 1 : 0);
    case Type::Text:
    case Type::Blob: {
        // Text compares by its bytes (the BINARY collation), then by length; so do blobs.
        const int common = static_cast<int>(std::min(a.length, b.length));
        const int bytes = common == 0 ? 0
                                      : std::memcmp(m_segments[rowA.segment].data() + a.offset,
                                          m_segments[rowB.segment].data() + b.offset, static_cast<size_t>(common));
        if (bytes != 0) {
            return bytes < 0 ? -1 : 1;
        }
        return a.length < b.length ? -1 : (a.length > b.length ? 1 : 0);
    }
    }
    return 0;
}

bool SealedClipPage::precedes(const Row& a, const Row& b) const
{
    for (int i = 0; i < 4; ++i) {
        const int order = compareOrderValues(a, b, i);
        if (order != 0) {
            return kOrderDescending[i] ? order > 0 : order < 0;
        }
    }
    return false;
}

void SealedClipPage::sortInPageOrder()
{
    // Sorting positions moves four bytes per step instead of a whole row record.
    std::vector<quint32> positions(m_rows.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        positions[i] = static_cast<quint32>(i);
    }
    std::stable_sort(
        positions.begin(), positions.end(), [this](quint32 a, quint32 b) { return precedes(m_rows[a], m_rows[b]); });
    // The records are then put in place along the cycles of the permutation, with no second array of them: on a large
    // page that array is fresh memory faulted in row by row. A position already placed is marked with its own index.
    for (size_t start = 0; start < positions.size(); ++start) {
        if (positions[start] == start) {
            continue;
        }
        const Row first = m_rows[start];
        size_t to = start;
        for (;;) {
            const size_t from = positions[to];
            positions[to] = static_cast<quint32>(to);
            if (from == start) {
                m_rows[to] = first;
                break;
            }
            m_rows[to] = m_rows[from];
            to = from;
        }
    }
}

bool SealedClipPage::comesFirst(const std::vector<SealedClipPage>& parts, PartRow a, PartRow b) const
{
    const Row& rowA = parts[a.part].m_rows[a.index];
    const Row& rowB = parts[b.part].m_rows[b.index];
    if (precedes(rowA, rowB)) {
        return true;
    }
    if (precedes(rowB, rowA)) {
        return false;
    }
    return a.part != b.part ? a.part < b.part : a.index < b.index;
}

void SealedClipPage::mergeStretch(const std::vector<SealedClipPage>& parts, const std::vector<size_t>& from,
    const std::vector<size_t>& to, size_t out)
{
    // The heads of the parts in a heap, the first (by comesFirst) on top.
    std::vector<size_t> next = from;
    const auto after = [&](size_t p, size_t q) { return comesFirst(parts, {q, next[q]}, {p, next[p]}); };
    std::vector<size_t> heads;
    heads.reserve(parts.size());
    for (size_t p = 0; p < parts.size(); ++p) {
        if (next[p] < to[p]) {
            heads.push_back(p);
        }
    }
    std::make_heap(heads.begin(), heads.end(), after);
    while (!heads.empty()) {
        std::pop_heap(heads.begin(), heads.end(), after);
        const size_t p = heads.back();
        m_rows[out++] = parts[p].m_rows[next[p]];
        if (++next[p] == to[p]) {
            heads.pop_back();
        } else {
            std::push_heap(heads.begin(), heads.end(), after);
        }
    }
}

SealedClipPage SealedClipPage::mergedInPageOrder(std::vector<SealedClipPage> parts)
{
    SealedClipPage merged;
    merged.m_segments.clear();
    size_t total = 0;
    for (SealedClipPage& part : parts) {
        const auto base = static_cast<quint32>(merged.m_segments.size());
        for (auto& segment : part.m_segments) {
            merged.m_segments.push_back(std::move(segment));
        }
        for (Row& row : part.m_rows) {
            row.segment += base;
        }
        total += part.m_rows.size();
        merged.m_anyPlaintext = merged.m_anyPlaintext || part.m_anyPlaintext;
    }
    merged.m_segments.emplace_back(); // later rows go after the pages taken over
    // Items decoded ahead come along when every part has them, their indexes counted across the parts.
    const bool ahead
        = std::all_of(parts.begin(), parts.end(), [](const SealedClipPage& part) { return part.m_ahead.size() == 1; });
    if (ahead) {
        quint32 base = 0;
        for (SealedClipPage& part : parts) {
            for (Row& row : part.m_rows) {
                row.ahead += base;
            }
            base += static_cast<quint32>(part.m_ahead.front().size());
            merged.m_ahead.push_back(std::move(part.m_ahead.front()));
        }
    }
    merged.m_rows.resize(total); // unwritten: each stretch writes its own records

    // The merge is the one step of a large read that no other thread shares unless it is cut: the result is cut in
    // stretches at rows sampled evenly from every part, each stretch begins in every part where that part's rows stop
    // coming first, and the stretches are merged on the pool at once, each into its own place in the result.
    ConcurrentPool& pool = ConcurrentPool::shared();
    const auto stretches = static_cast<size_t>(std::clamp<qsizetype>(
        static_cast<qsizetype>(total) / kRowsPerMergeStretch, 1, 4 * static_cast<qsizetype>(pool.threadCount())));
    std::vector<PartRow> samples;
    for (size_t p = 0; p < parts.size(); ++p) {
        const size_t rows = parts[p].m_rows.size();
        for (size_t s = 1; s < stretches; ++s) {
            if (s * rows / stretches < rows) {
                samples.push_back({p, s * rows / stretches});
            }
        }
    }
    std::sort(samples.begin(), samples.end(), [&](PartRow a, PartRow b) { return merged.comesFirst(parts, a, b); });
    // starts[s][p]: where stretch s begins in part p; the last entry is every part's end.
    std::vector<std::vector<size_t>> starts(stretches + 1, std::vector<size_t>(parts.size(), 0));
    std::vector<size_t> outputStarts(stretches + 1, 0);
    for (size_t p = 0; p < parts.size(); ++p) {
        starts[stretches][p] = parts[p].m_rows.size();
    }
    outputStarts[stretches] = total;
    for (size_t s = 1; s < stretches; ++s) {
        if (samples.empty()) {
            break;
        }
        const PartRow cut = samples[s * samples.size() / stretches];
        for (size_t p = 0; p < parts.size(); ++p) {
            size_t low = 0;
            size_t high = parts[p].m_rows.size();
            while (low < high) {
                const size_t middle = low + (high - low) / 2;
                if (merged.comesFirst(parts, {p, middle}, cut)) {
                    low = middle + 1;
                } else {
                    high = middle;
                }
            }
            starts[s][p] = low;
            outputStarts[s] += low;
        }
    }
    pool.parallelForInSteps(
        static_cast<int>(stretches), pool.threadCount(),
        [&](int stretch) {
            const auto s = static_cast<size_t>(stretch);
            merged.mergeStretch(parts, starts[s], starts[s + 1], outputStarts[s]);
        },
        Priority::Utility);
    return merged;
}

ClipboardEntry SealedClipPage::entry(qsizetype index, const std::optional<QByteArray>& key) const
{
    TextInterner interner(0);
    return entry(index, key, interner);
}

ClipboardEntry SealedClipPage::entry(
    qsizetype index, const std::optional<QByteArray>& key, TextInterner& repeatedTexts) const
{
    const Row& row = m_rows[static_cast<size_t>(index)];
    CellCursor cells(m_segments[row.segment].data() + row.offset);
    ClipboardEntry entry;

    const QByteArrayView id = cells.next().bytes;
    std::optional<QUuid> parsed = withText(id, [](QStringView text) -> std::optional<QUuid> {
        const QUuid uuid = QUuid::fromString(text);
        if (text.size() != 36 || (uuid.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000"))) {
            return std::nullopt; // only the bare 8-4-4-4-12 form, no braces
        }
        return uuid;
    });
    // A fresh id is drawn only for a row whose stored id does not parse: drawing one per row and throwing it away
    // cost a tenth of a large history's load, and the random source does not scale across the loading threads.
    entry.id = parsed ? *parsed : QUuid::createUuid();
    entry.kind = withText(cells.next().bytes, [](QStringView text) {
        return contentTypeFromRawValue(text);
    }).value_or(ClipboardContentType::Text);
    entry.text = openItemText(cells.next(), key);
    entry.ocrText = openText(cells.next(), key);
    const auto confidence = cells.next();
    if (confidence.type != Type::Null) {
        entry.ocrConfidence
            = withText(confidence.bytes, [](QStringView text) { return ocrConfidenceFromRawValue(text); });
    }
    entry.blobFilename = optionalText(cells.next());
    entry.richBlobFilename = optionalText(cells.next());
    const auto thumbnail = cells.next();
    entry.title = openText(cells.next(), key);
    entry.note = openText(cells.next(), key);
    entry.linkDomain = openRepeatedText(cells.next(), key, repeatedTexts).optional();
    entry.codeLanguage = openRepeatedText(cells.next(), key, repeatedTexts).optional();
    entry.lineCount = optionalInteger(cells.next());
    entry.pixelWidth = optionalInteger(cells.next());
    entry.pixelHeight = optionalInteger(cells.next());
    entry.imageFormat = optionalRepeatedText(cells.next(), repeatedTexts);
    entry.sourceApp = openRepeatedText(cells.next(), key, repeatedTexts);
    entry.sourceAppBundleID = openRepeatedText(cells.next(), key, repeatedTexts);
    entry.createdAt = Timestamp::fromUnixSeconds(cells.next().real);
    entry.copiedAt = Timestamp::fromUnixSeconds(cells.next().real);
    const auto editedAt = cells.next();
    if (editedAt.type != Type::Null) {
        entry.editedAt = Timestamp::fromUnixSeconds(editedAt.real);
    }
    entry.copyCount = cells.next().integer;
    entry.byteSize = optionalInteger(cells.next());
    entry.isPinned = cells.next().integer != 0;
    entry.isPreviewOnly = cells.next().integer != 0;
    if (!entry.blobFilename) {
        entry.thumbnailData = openThumbnail(thumbnail, key); // an item with a blob file gets no thumbnail data
    }
    return entry;
}

void SealedClipPage::decodeAhead(const std::optional<QByteArray>& key)
{
    std::vector<ClipboardEntry> items;
    items.reserve(m_rows.size());
    TextInterner repeatedTexts;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        items.push_back(entry(static_cast<qsizetype>(i), key, repeatedTexts));
        m_rows[i].ahead = static_cast<quint32>(i);
    }
    m_ahead.clear();
    m_ahead.push_back(std::move(items));
}

QList<ClipboardEntry> SealedClipPage::takeEntries(
    const std::optional<QByteArray>& key, qsizetype parallelThreshold, qsizetype chunkSize)
{
    if (m_ahead.empty()) {
        return entries(key, parallelThreshold, chunkSize);
    }
    // Where each part's items begin in the count across the parts.
    std::vector<quint32> bases;
    quint32 base = 0;
    for (const std::vector<ClipboardEntry>& part : m_ahead) {
        bases.push_back(base);
        base += static_cast<quint32>(part.size());
    }
    QList<ClipboardEntry> items = entryListWithRoomInFront(size(), [&](ClipboardEntry* slots) {
        inChunks(size(), chunkSize, [&](qsizetype start, qsizetype end) {
            for (qsizetype i = start; i < end; ++i) {
                const quint32 at = m_rows[static_cast<size_t>(i)].ahead;
                const auto part
                    = static_cast<size_t>(std::upper_bound(bases.begin(), bases.end(), at) - bases.begin() - 1);
                new (slots + i) ClipboardEntry(std::move(m_ahead[part][at - bases[part]]));
            }
        });
    });
    // The moved-from items are freed with the page, which its reader may leave to another thread.
    m_spent = std::move(m_ahead);
    m_ahead.clear();
    return items;
}

QList<ClipboardEntry> SealedClipPage::entries(
    const std::optional<QByteArray>& key, qsizetype parallelThreshold, qsizetype chunkSize) const
{
    const qsizetype count = size();
    return entryListWithRoomInFront(count, [&](ClipboardEntry* slots) {
        if (!key || count <= parallelThreshold) {
            TextInterner repeatedTexts;
            for (qsizetype i = 0; i < count; ++i) {
                new (slots + i) ClipboardEntry(entry(i, key, repeatedTexts));
            }
            return;
        }
        // Opening sealed values dominates a large load: consecutive chunks are decoded in parallel, each straight
        // into its own index range of the result, so the result is exactly the one-pass result.
        // The launch decodes its rows while the rest of the start-up runs its own short tasks on the pool: each chunk
        // is a utility item of its own, so those tasks wait at most for a chunk, and every thread they leave free
        // decodes.
        inChunks(count, chunkSize, [&](qsizetype start, qsizetype end) {
            TextInterner repeatedTexts;
            for (qsizetype i = start; i < end; ++i) {
                new (slots + i) ClipboardEntry(entry(i, key, repeatedTexts));
            }
        });
    });
}

} // namespace tovanel
