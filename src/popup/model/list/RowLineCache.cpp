/*
 * Prepares the masked, length-capped texts that rows and cards show, along with their search hits,
 * and keeps them per item. Requests go through value(), which reuses a stored Value while its
 * stamp matches the entry and rebuilds it otherwise. Results that depend on the query are
 * remembered inside that Value and put back. Masking comes before searching, so ranges refer to
 * the text as displayed. The store is shared by all callers and has no lock, so calls must not
 * overlap between threads.
 */
#include "popup/model/list/RowLineCache.h"

#include "clipboard/EntryTexts.h"
#include "clipboard/SensitiveMask.h"
#include "core/TextHelpers.h"

#include <QHash>
#include <QTextBoundaryFinder>

namespace tovanel {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// The UTF-8 length of the scalar starting at `i`, and how many UTF-16 units it takes.
struct Scalar {
    int bytes = 1;
    int units = 1;
};

Scalar scalarAt(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (c < 0x80)
        return {1, 1};
    if (c < 0x800)
        return {2, 1};
    // A surrogate pair is taken as one step, so the callers that walk by units never stop between
    // its halves.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
        return {4, 2};
    return {3, 1}; // the rest of the basic plane, and a lone surrogate read as U+FFFD
}

} // namespace

// Stops before the scalar that would pass the budget, so the result can be shorter than allowed:
// "a€b" with a budget of 3 gives "a", as the euro sign alone takes three bytes.
QString utf8Prefix(QStringView text, qsizetype budget)
{
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const Scalar s = scalarAt(text, i);
        if (used + s.bytes > budget)
            break;
        used += s.bytes;
        i += s.units;
    }
    return text.first(i).toString();
}

qsizetype utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size();) {
        const Scalar s = scalarAt(text, i);
        bytes += s.bytes;
        i += s.units;
    }
    return bytes;
}

bool utf8LengthExceeds(QStringView text, qsizetype limit)
{
    // Every UTF-16 unit takes at least one byte and at most three.
    if (text.size() > limit)
        return true;
    // Only lengths between the two bounds need counting. For a limit of 8,192, up to 2,730 units
    // always fit and more than 8,192 never do. A surrogate pair keeps to the bound with four bytes
    // for two units.
    if (text.size() * 3 <= limit)
        return false;
    return utf8Length(text) > limit;
}

namespace RowLineCache {

namespace {

// Each key of values stands exactly once in order, oldest insertion first; put, invalidate and
// removeAll must change both together, or eviction would remove the wrong entry.
struct Store {
    QHash<QUuid, Value> values;
    QList<QUuid> order;
    qint64 searches = 0;
};

Store& store()
{
    static Store s;
    return s;
}

Ranges firstHits(QStringView text, QStringView query)
{
    // Every search made here passes through this function or allHits, so the counter shows whether
    // a memo spared one.
    ++store().searches;
    return HistorySearch::highlightRanges(text, query, 1, false, HistorySearch::HighlightMatchMode::Tokens);
}

Ranges allHits(QStringView text, QStringView query)
{
    ++store().searches;
    return HistorySearch::highlightRanges(text, query, 0, true, HistorySearch::HighlightMatchMode::Tokens);
}

// Judges single units, so CR LF matches twice; code that counts or splits lines has to join the
// pair itself.
bool isLineBreakUnit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// The characters (grapheme clusters) between two positions on character boundaries.
qsizetype charactersBetween(const QString& text, qsizetype from, qsizetype to)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(from);
    qsizetype count = 0;
    // The finder gives -1 once no boundary is left, which ends the loop even if `to` was never
    // reached.
    while (finder.position() < to && finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// Steps over whole grapheme clusters, so an excerpt never begins inside a combined character, and
// stops at the start of the text when there are too few.
qsizetype movedBack(const QString& text, qsizetype position, int characters)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    for (int i = 0; i < characters && finder.position() > 0; ++i)
        finder.toPreviousBoundary();
    return std::max<qsizetype>(finder.position(), 0);
}

qsizetype lineStartBefore(const QString& text, qsizetype position)
{
    for (qsizetype i = position - 1; i >= 0; --i)
        if (isLineBreakUnit(text[i]))
            return i + 1;
    return 0;
}

// A position that is itself on a break is returned unchanged, and the break stays outside the
// line.
qsizetype lineEndFrom(const QString& text, qsizetype position)
{
    for (qsizetype i = position; i < text.size(); ++i)
        if (isLineBreakUnit(text[i]))
            return i;
    return text.size();
}

// The hit with the smallest start.
std::optional<HistorySearch::HighlightRange> firstHit(const Ranges& hits)
{
    // The hits are not taken to be sorted, so all are looked at; on equal starts the earlier one
    // in the list stays.
    if (hits.isEmpty())
        return std::nullopt;
    auto best = hits.front();
    for (const auto& hit : hits)
        if (hit.start < best.start)
            best = hit;
    return best;
}

// A text cut at a byte cap and then masked: a cut text also loses a trailing fragment that may begin a secret.
QString maskCut(const QString& text, bool cut, bool maskSensitive, bool maskLinks)
{
    if (!maskSensitive)
        return text;
    const QString masked = SensitiveMask::mask(text, maskLinks);
    if (!cut)
        return masked;
    const QString rest = trimmingUnsafeTail(masked);
    if (!rest.isEmpty())
        return rest;
    // Trimming may leave nothing. The untrimmed text is then used only if it passes the whole-text
    // test, and otherwise the result is empty, which turns into a bare ellipsis for a cut line or
    // note and into no evidence for recognised text.
    return isSafeToShowWhole(masked) ? masked : QString();
}

template<typename OptionalString>
void stampText(
    const OptionalString& text, qsizetype& count, std::optional<QString>& prefix, std::optional<QByteArray>& capBytes)
{
    // A count of -1 keeps an absent text apart from an empty one, whose count is 0.
    if (!text) {
        count = -1;
        return;
    }
    count = text->size();
    // A long text is stamped by its length and its first noteCap bytes, a shorter one by its full
    // content. The byte cut may fall inside a scalar, which does no harm as the bytes are there
    // for comparison and not for display.
    if (utf8LengthExceeds(*text, noteCap)) {
        // The first 8,192 units give at least 8,192 bytes.
        capBytes = QStringView(*text).first(std::min<qsizetype>(text->size(), noteCap)).toUtf8().first(noteCap);
    } else {
        prefix = *text;
    }
}

Stamp makeStamp(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks)
{
    Stamp stamp;
    // The main text enters by length alone, so a change that keeps the length is noticed only
    // through editedAt.
    stamp.textCount = entry.text.size();
    if (entry.editedAt)
        stamp.editedAt = *entry.editedAt;
    stampText(entry.ocrText, stamp.ocrCount, stamp.ocrPrefix, stamp.ocrCapBytes);
    stampText(entry.note, stamp.noteCount, stamp.notePrefix, stamp.noteCapBytes);
    stamp.maskSensitive = maskSensitive;
    stamp.maskLinks = maskLinks;
    return stamp;
}

Value build(const ClipboardEntry& entry, Stamp stamp)
{
    Value v;
    v.stamp = std::move(stamp);
    const bool ms = v.stamp.maskSensitive;
    const bool ml = v.stamp.maskLinks;

    QString line = EntryTexts::rowLine(entry);
    const bool lineCut = utf8LengthExceeds(line, lineCap);
    if (lineCut)
        line = utf8Prefix(line, lineCap);
    line = maskCut(line, lineCut, ms, ml);
    // Added after masking, so that the mask and the tail trimming work on the item's own text and
    // cannot take the ellipsis away.
    if (lineCut)
        line += kEllipsis;
    v.line = line;

    if (entry.note) {
        QString n = *entry.note;
        bool headCut = false;
        if (utf8LengthExceeds(n, noteHeadCap)) {
            n = utf8Prefix(n, noteHeadCap);
            headCut = true;
        }
        const QString s = maskCut(n, headCut, ms, ml);
        // Measured again after masking, whose result need not be as long as its input. Over
        // noteCap the row gets the short form, while the card keeps a head of up to noteHeadCap to
        // search in.
        if (utf8LengthExceeds(s, noteCap)) {
            v.note = utf8Prefix(s, noteCap) + kEllipsis;
            if (utf8LengthExceeds(s, noteHeadCap)) {
                v.cardNoteHead = utf8Prefix(s, noteHeadCap);
                headCut = true;
            } else {
                v.cardNoteHead = s;
            }
            v.cardNoteHeadTruncated = headCut;
        } else if (headCut) {
            // Reached when the original was cut but the masked rest fits noteCap. The rest may
            // already end in an ellipsis, which is not doubled. No cardNoteHead is set, so
            // cardNote falls back to this text.
            v.note = s.endsWith(kEllipsis) ? s : s + kEllipsis;
            v.cardNoteHeadTruncated = true;
        } else {
            v.note = s;
        }
    }
    return v;
}

void put(const QUuid& id, Value v)
{
    Store& s = store();
    auto it = s.values.find(id);
    // Replacing a value leaves its place in the order, so eviction goes by first insertion and not
    // by last use.
    if (it != s.values.end()) {
        *it = std::move(v);
        return;
    }
    // Makes room before adding, so the order never grows past capacity through a new item.
    if (s.order.size() >= capacity) {
        s.values.remove(s.order.front());
        s.order.removeFirst();
    }
    s.order.append(id);
    s.values.insert(id, std::move(v));
}

// Ranges must be searched in this string and not in the bare excerpt, as the leading ellipsis
// moves every position up by one.
QString excerptDisplay(const NoteMatchExcerpt& excerpt)
{
    return excerpt.clippedAtStart ? kEllipsis + excerpt.text : excerpt.text;
}

QString makeOCRHead(const QString& ocr, bool maskSensitive, bool maskLinks)
{
    QString o = ocr;
    const bool cut = utf8LengthExceeds(o, ocrHeadCap);
    if (cut)
        o = utf8Prefix(o, ocrHeadCap);
    QString head = maskCut(o, cut, maskSensitive, maskLinks);
    // The cap is applied a second time because masking can change the length.
    if (utf8LengthExceeds(head, ocrHeadCap))
        head = utf8Prefix(head, ocrHeadCap);
    return head;
}

std::optional<OCRRowEvidence> makeOCREvidence(
    const std::optional<QString>& head, const QString& line, const QString& query)
{
    if (!head || head->isEmpty())
        return std::nullopt;
    // Evidence is there to explain a match the row does not show, so a hit in the visible line
    // rules it out. The head searched next is already masked, so a query found only in hidden text
    // gives no evidence.
    if (!firstHits(line, query).isEmpty())
        return std::nullopt;
    if (firstHits(*head, query).isEmpty())
        return std::nullopt;
    QString display = excerptDisplay(noteMatchExcerpt(*head, query));
    if (utf8LengthExceeds(display, evidenceCap))
        display = utf8Prefix(display, evidenceCap) + kEllipsis;
    // Searched after the cut, so no range points past the shortened display.
    Ranges ranges = allHits(display, query);
    return OCRRowEvidence {std::move(display), std::move(ranges)};
}

} // namespace

Value value(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks)
{
    Stamp stamp = makeStamp(entry, maskSensitive, maskLinks);
    Store& s = store();
    const auto it = s.values.constFind(entry.id);
    if (it != s.values.cend() && it->stamp == stamp)
        return *it;
    // The new Value starts without memos. Those of the old one were made from the former texts or
    // mask flags, and their ranges might no longer fit.
    Value v = build(entry, std::move(stamp));
    put(entry.id, v);
    return v;
}

QString line(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks)
{
    return value(entry, maskSensitive, maskLinks).line;
}

std::optional<QString> note(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks)
{
    return value(entry, maskSensitive, maskLinks).note;
}

std::optional<QString> cardNote(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks)
{
    Value v = value(entry, maskSensitive, maskLinks);
    return v.cardNoteHead ? v.cardNoteHead : v.note;
}

LineHighlight lineHighlight(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks, const QString& query)
{
    Value v = value(entry, maskSensitive, maskLinks);
    if (query.isEmpty())
        return {v.line, {}};
    // One query is remembered per item: repaints under the same query reuse the ranges, and
    // another query replaces them.
    if (v.lineHighlight && v.lineHighlight->query == query)
        return {v.line, v.lineHighlight->ranges};
    Ranges ranges = allHits(v.line, query);
    v.lineHighlight = LineHighlightMemo {query, ranges};
    // v is a copy, so the memo is lost unless the whole Value is put back.
    put(entry.id, v);
    return {v.line, std::move(ranges)};
}

std::optional<RowExcerptMemo> rowExcerpt(
    const ClipboardEntry& entry, bool maskSensitive, bool maskLinks, const QString& query)
{
    Value v = value(entry, maskSensitive, maskLinks);
    if (query.isEmpty() || !v.note || v.note->isEmpty())
        return std::nullopt;
    if (v.rowExcerpt && v.rowExcerpt->query == query)
        return v.rowExcerpt;
    NoteMatchExcerpt excerpt = noteMatchExcerpt(*v.note, query);
    QString display = excerptDisplay(excerpt);
    Ranges ranges = allHits(display, query);
    // Keeps the bare excerpt beside the displayed form; the ranges belong to the latter.
    RowExcerptMemo memo {query, std::move(excerpt), std::move(display), std::move(ranges)};
    v.rowExcerpt = memo;
    put(entry.id, v);
    return memo;
}

std::optional<OCRRowEvidence> ocrEvidence(
    const ClipboardEntry& entry, bool maskSensitive, bool maskLinks, const QString& query)
{
    if (entry.kind != ClipboardContentType::Image || query.isEmpty() || !entry.ocrText || entry.ocrText->isEmpty())
        return std::nullopt;
    Value v = value(entry, maskSensitive, maskLinks);
    if (v.ocrEvidence && v.ocrEvidence->query == query)
        return v.ocrEvidence->evidence;
    // The head does not depend on the query, so it is made once per stamp and typing on only
    // repeats the search. It waits until a query needs it, unlike the line and note, which build()
    // makes at once.
    if (!v.ocrHeadComputed) {
        v.ocrHead = makeOCRHead(*entry.ocrText, maskSensitive, maskLinks);
        v.ocrHeadComputed = true;
    }
    std::optional<OCRRowEvidence> evidence = makeOCREvidence(v.ocrHead, v.line, query);
    // An empty outcome is remembered too, so an image that does not match is not searched again at
    // the next paint.
    v.ocrEvidence = OCRRowEvidenceMemo {query, evidence};
    put(entry.id, v);
    return evidence;
}

void invalidate(const QUuid& id)
{
    Store& s = store();
    // The order is scanned from its front, so that is done only when the item was really held.
    if (s.values.remove(id))
        s.order.removeOne(id);
}

void removeAll()
{
    Store& s = store();
    s.values.clear();
    s.order.clear();
}

NoteMatchExcerpt noteMatchExcerpt(const QString& text, const QString& query)
{
    const auto hit = firstHit(firstHits(text, query));
    if (!hit)
        return {text, false};
    const qsizetype a = hit->start;
    const qsizetype lineStart = lineStartBefore(text, a);
    const qsizetype lineEnd = lineEndFrom(text, hit->end);
    // A hit at most seven characters into the first line leaves the text whole, later lines
    // included.
    if (lineStart == 0 && charactersBetween(text, 0, a) <= 7)
        return {text, false};
    qsizetype start = lineStart;
    // In "0123456789cat sat" the hit on "cat" lies at 10, so the excerpt starts four characters
    // earlier and reads "6789cat sat".
    if (charactersBetween(text, lineStart, a) > 4)
        start = movedBack(text, a, 4);
    // A start at a later line also counts as clipped, even if that line is complete, because text
    // before it was dropped.
    return {text.mid(start, lineEnd - start), start > 0};
}

QString cardNoteText(const QString& note, const QString& query, int lineCount, bool noteIsHead)
{
    if (lineCount < 1)
        return note;
    QString n = note;
    if (!noteIsHead && utf8LengthExceeds(n, noteHeadCap))
        n = utf8Prefix(n, noteHeadCap);
    const auto hit = query.isEmpty() ? std::nullopt : firstHit(firstHits(n, query));
    if (!hit)
        return utf8Prefix(n, noteCap);
    const qsizetype a = hit->start;
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < a; ++i) {
        // The CR of a CR LF pair is skipped and its LF counted, so the pair makes one break.
        if (isLineBreakUnit(n[i]) && !(n[i] == u'\r' && i + 1 < n.size() && n[i + 1] == u'\n'))
            ++breaks;
    }
    const qsizetype characters = charactersBetween(n, 0, a);
    // Reckons 20 characters to a displayed line and wants the hit to begin within the lines before
    // the last. For three lines, a hit after 40 characters still shows the note from its start;
    // after 41 it moves to an excerpt.
    if (breaks < lineCount && qsizetype(lineCount - 1) * 20 >= characters)
        return utf8Prefix(n, noteCap);

    const qsizetype lineStart = lineStartBefore(n, a);
    qsizetype start = lineStart;
    // A hit up to 20 characters into its line keeps the line's beginning; one further in starts
    // four characters before itself.
    if (charactersBetween(n, lineStart, a) > 20)
        start = movedBack(n, a, 4);
    // The cap counts from the new start, so a hit deep in the note is not cut away with the text
    // before it.
    const QString tail = utf8Prefix(QStringView(n).sliced(start), noteCap);

    QStringList lines;
    qsizetype from = 0;
    for (qsizetype i = 0; i < tail.size() && lines.size() < lineCount; ++i) {
        if (!isLineBreakUnit(tail[i]))
            continue;
        lines.append(tail.mid(from, i - from));
        if (tail[i] == u'\r' && i + 1 < tail.size() && tail[i + 1] == u'\n')
            ++i;
        from = i + 1;
    }
    // Takes what follows the last break when lines are still wanted; a tail that ends in a break
    // adds an empty line here.
    if (lines.size() < lineCount)
        lines.append(tail.mid(from));
    // Every kind of break comes out as a plain newline.
    const QString joined = lines.join(u'\n');
    return start > 0 ? kEllipsis + joined : joined;
}

QList<QUuid> orderForTesting()
{
    return store().order;
}

std::optional<Value> peekForTesting(const QUuid& id)
{
    // Reads the store without checking the stamp or building anything, so looking does not change
    // what is held.
    const auto it = store().values.constFind(id);
    if (it == store().values.cend())
        return std::nullopt;
    return *it;
}

qint64 searchCountForTesting()
{
    return store().searches;
}

} // namespace RowLineCache

} // namespace tovanel
