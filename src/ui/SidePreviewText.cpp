/*
 * Works out what the side-preview card shows and where it stands. For a query, the text is split
 * into lines, a matching line is picked and the window starts at or just above it; without one it
 * starts at the top. That window is then cut to a byte limit, masked and trimmed, and the limit is
 * doubled until the result is complete, long enough or no longer growing. Masking runs on the cut
 * piece, so the order of cutting, masking and trimming matters. The functions keep no state
 * between calls.
 */
#include "ui/SidePreviewText.h"

#include "clipboard/Characters.h"
#include "clipboard/EntryTexts.h"
#include "clipboard/ItemTextSupport.h"
#include "clipboard/SensitiveMask.h"
#include "clipboard/SidePreviewDateFormatter.h"
#include "core/ColorHelpers.h"
#include "core/TextHelpers.h"
#include "detail/model/TextMetricsCache.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <tuple>

namespace tovanel {

namespace {

constexpr double kCardGap = 10;
constexpr double kExtraGap = 10;
constexpr double kScreenMargin = 6;
// The byte limit starts here and doubles for each further try: seven windows run from 32,000 to
// 2,048,000 bytes.
constexpr qsizetype kFirstByteWindow = 32000;
constexpr int kByteWindows = 7;
constexpr qsizetype kCharacterCap = 2000;
constexpr qsizetype kLookBackLimit = 2000;
constexpr qsizetype kMatchBudget = 4000;
constexpr qsizetype kSingleLineLimit = 60;
const QString kSeparator = QStringLiteral(" \u00B7 ");
const QString kSizeSeparator = QStringLiteral(" \u00D7 ");

// The number of characters, counting no further than `limit` + 1.
qsizetype charactersUpTo(const QString& text, qsizetype limit)
{
    // A character takes at least one UTF-16 unit, so a text with no more units than the limit
    // cannot exceed it and is counted in full.
    if (text.size() <= limit) {
        return characterCount(text);
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1) {
        if (++count > limit) {
            break;
        }
    }
    return count;
}

// Cuts on grapheme boundaries, so a surrogate pair or a combining accent is never split. For an
// "e" with a separate accent followed by "ab", a count of 2 keeps three units. A text with fewer
// characters than asked comes back whole.
QString characterPrefix(const QString& text, qsizetype count)
{
    if (text.size() <= count) {
        return text;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    qsizetype end = 0;
    while (seen < count) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1) {
            return text;
        }
        end = next;
        ++seen;
    }
    return text.left(end);
}

QString maskedIf(const QString& text, bool mask, bool maskLinks)
{
    return mask ? SensitiveMask::mask(text, maskLinks) : text;
}

// A piece of the text as it would be shown. It is complete when a larger byte limit would add
// nothing; otherwise its end was cut at an arbitrary place.
struct Candidate {
    QString text;
    bool complete = false;
};

} // namespace

bool containsLineBreak(QStringView text)
{
    // Every line break is one unit of the Basic Multilingual Plane, which no surrogate equals.
    return std::any_of(text.begin(), text.end(), [](QChar unit) { return isNewlineScalar(unit.unicode()); });
}

// "a\r\nb\nc" gives "a\r\nb" and "c". Once the splits are used up, the rest stays in the last
// piece, so "a\nb\nc" with one split gives "a" and "b\nc". The result has at least one piece, even
// for an empty text.
QStringList splitAtLineFeeds(const QString& text, int maxSplits)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (maxSplits >= 0 && pieces.size() >= maxSplits) {
            break;
        }
        if (text[i] == QLatin1Char('\n') && !(i > 0 && text[i - 1] == QLatin1Char('\r'))) {
            pieces.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    pieces.append(text.mid(start));
    return pieces;
}

bool sidePreviewIsTruncated(const ClipboardEntry& entry, std::optional<bool> rowReportedTruncation)
{
    if (entry.kind != ClipboardContentType::Text) {
        return true;
    }
    if (entry.note && !entry.note->isEmpty()) {
        return true;
    }
    // Read in place, trimmed as QString trims: a text of megabytes is neither widened nor copied to be looked at.
    const auto [start, end, breaks] = entry.text.visit([](auto text) {
        // Trimming comes before the search for breaks, so "abc\n" does not count as having one. A
        // text of white space alone ends with equal offsets and is not truncated unless the row
        // said so.
        qsizetype first = 0;
        qsizetype last = text.size();
        while (first < last && QChar(text[first]).isSpace())
            ++first;
        while (last > first && QChar(text[last - 1]).isSpace())
            --last;
        for (qsizetype i = first; i < last; ++i)
            if (isNewlineScalar(QChar(text[i]).unicode()))
                return std::tuple(first, last, true);
        return std::tuple(first, last, false);
    });
    if (breaks) {
        return true;
    }
    if (!rowReportedTruncation) {
        // More than a line's characters, counted in a head of the text that grows until it holds them or all of it.
        for (qsizetype reach = 1024;; reach *= 4) {
            const qsizetype length = std::min(end - start, reach);
            if (charactersUpTo(entry.text.mid(start, length), kSingleLineLimit) > kSingleLineLimit) {
                return true;
            }
            // The whole trimmed text has been counted and stayed within the limit. The head
            // normally settles it at once; it grows only for characters made of very many units.
            if (length == end - start) {
                return false;
            }
        }
    }
    return *rowReportedTruncation;
}

// With the extra gap and a card 300 wide the need is 10 + 300 + 10 + 6 = 326. If the popup ends at
// 1000 on a screen ending at 1400, an inset of 8 gives x 1002 and startX 1012. The card gap is not
// part of x: it is the room in which the slide begins, on the side away from the popup.
std::optional<SidePreviewPlacement> sidePreviewPlacement(bool extraGap, double popupLeft, double popupRight,
    double screenLeft, double screenRight, double cardWidth, double inset)
{
    const double extra = extraGap ? kExtraGap : 0;
    const double need = extra + cardWidth + kCardGap + kScreenMargin;
    if (screenRight - popupRight >= need) {
        const double x = popupRight + extra - inset;
        return SidePreviewPlacement {true, x, x + kCardGap};
    }
    if (popupLeft - screenLeft >= need) {
        const double x = popupLeft - extra - inset - cardWidth;
        return SidePreviewPlacement {false, x, x - kCardGap};
    }
    return std::nullopt;
}

std::optional<int> firstMatchingLineIndex(
    const QStringList& lines, const QString& trimmedQuery, bool maskSensitive, bool maskLinks)
{
    // For "api key" the terms are "api key", "api" and "key", so a line with the whole phrase is
    // preferred over one with a single word.
    QStringList terms {trimmedQuery};
    QString word;
    for (const QChar c : trimmedQuery) {
        if (c.isSpace()) {
            if (!word.isEmpty()) {
                terms.append(word);
            }
            word.clear();
        } else {
            word.append(c);
        }
    }
    if (!word.isEmpty()) {
        terms.append(word);
    }

    // Bounds the masking work over all terms together. A line that no longer fits is not masked,
    // and the line remembered so far is returned.
    qsizetype budget = kMatchBudget;
    bool seenHit = false;
    int remembered = 0;
    for (const QString& term : terms) {
        if (term.isEmpty()) {
            continue;
        }
        for (int index = 0; index < lines.size(); ++index) {
            const QString& line = lines[index];
            if (!line.contains(term, Qt::CaseInsensitive)) {
                continue;
            }
            // Keeps the first hit of the earliest term that had one. It is the fallback when every
            // checked term disappears under masking.
            if (!seenHit) {
                remembered = index;
            }
            const qsizetype count = charactersUpTo(line, budget);
            if (count > budget) {
                return remembered;
            }
            budget -= count;
            // The term is searched again in the masked line, since a match inside a masked part
            // would not be visible. Each term is checked only at the first line holding it; later
            // lines are not tried.
            const QString checked = maskedIf(line, maskSensitive, maskLinks);
            seenHit = true;
            if (checked.contains(term, Qt::CaseInsensitive)) {
                return index;
            }
            break; // this term's only hit vanished under masking: try the next term
        }
    }
    // No line held any term, so the caller starts at the top. A hit that masking removed still
    // gives a line.
    if (!seenHit) {
        return std::nullopt;
    }
    return remembered;
}

// Splitting once per wanted line leaves the remainder in one extra piece, which mid() drops. For
// "a\nb\nc" and two lines, the joined text has 3 bytes against 5: lines were dropped, so more
// bytes could not change the result and it is complete. A negative line count acts as zero.
LeadingLines leadingLines(const QString& text, int mostLines, qsizetype byteLimit)
{
    const int lineCount = std::max(mostLines, 0);
    const QString t = prefixWithinUTF8Bytes(text, byteLimit);
    const QStringList pieces = splitAtLineFeeds(t, lineCount);
    const QString joined = QStringList(pieces.mid(0, lineCount)).join(QLatin1Char('\n'));
    // The prefix is the whole text exactly when it is as long: a text of megabytes is not converted to be compared.
    const qsizetype tBytes = t.toUtf8().size();
    const bool complete = t.size() == text.size() || joined.toUtf8().size() < tBytes;
    return {joined, complete};
}

SidePreviewTextWindow sidePreviewTextWindow(
    const QString& text, const QString& query, int mostLines, bool maskSensitive, bool maskLinks)
{
    const auto q = trimmedNonEmpty(query);
    int startLine = 0;
    // Reads startLine when it is called, so the query branch below can still set it.
    const auto window = [&startLine](QString shown) { return SidePreviewTextWindow {std::move(shown), startLine > 0}; };
    std::function<Candidate(qsizetype)> candidate;
    if (q) {
        const QStringList lines = splitAtLineFeeds(text);
        const auto match = firstMatchingLineIndex(lines, *q, maskSensitive, maskLinks);
        int start = 0;
        if (match) {
            const int m = *match;
            // One line above the match is kept as context when more than one line may be shown.
            // The start is then pulled up so that the window is filled: in 20 lines with 8 shown,
            // a match at index 18 starts at 12, not 17.
            int s = mostLines > 1 ? m - 1 : m;
            const int highest = static_cast<int>(lines.size()) - mostLines;
            s = std::min(std::max(s, 0), std::max(highest, 0));
            if (highest < 1) {
                s = 0;
            }
            // The match itself is the fallback start. The earlier lines are used only if they come
            // to fewer than 2000 characters, counting one for each line feed; otherwise the
            // character cap would cut the text off before the match.
            start = m;
            if (s < m) {
                qsizetype context = 0;
                for (int i = s; i < m && context < kLookBackLimit; ++i) {
                    context += charactersUpTo(lines[i], kLookBackLimit) + 1;
                }
                if (context < kLookBackLimit) {
                    start = s;
                }
            }
        }
        startLine = start;
        const QString body = QStringList(lines.mid(start, std::max(mostLines, 0))).join(QLatin1Char('\n'));
        const qsizetype bodyBytes = body.toUtf8().size();
        // The body is captured by value because it goes out of scope before the function is
        // called. The other branch may refer to the text, which outlives every call.
        candidate = [body, bodyBytes, maskSensitive, maskLinks](qsizetype limit) {
            return Candidate {
                maskedIf(prefixWithinUTF8Bytes(body, limit), maskSensitive, maskLinks), bodyBytes <= limit};
        };
    } else {
        candidate = [&text, mostLines, maskSensitive, maskLinks](qsizetype limit) {
            const LeadingLines leading = leadingLines(text, mostLines, limit);
            return Candidate {maskedIf(leading.text, maskSensitive, maskLinks), leading.complete};
        };
    }

    qsizetype limit = kFirstByteWindow;
    Candidate current = candidate(limit);
    if (current.complete) {
        return window(characterPrefix(current.text, kCharacterCap));
    }
    // An incomplete candidate was cut before masking, so its end may hold part of a secret that
    // the mask could not recognise. The tail is trimmed before the length is judged.
    QString u = trimmingUnsafeTail(current.text);
    if (charactersUpTo(u, kCharacterCap) >= kCharacterCap) {
        return window(characterPrefix(u, kCharacterCap));
    }
    QString best;
    int repeats = 0;
    int triesLeft = kByteWindows;
    // Each round compares the trimmed text with the longest so far, then doubles the limit. It
    // stops after two rounds in a row without gain or when the tries run out. If trimming leaves
    // nothing in the first two windows, the loop ends there with an empty best.
    while (true) {
        if (charactersUpTo(u, kCharacterCap) <= charactersUpTo(best, kCharacterCap)) {
            ++repeats;
        } else {
            repeats = 0;
            best = u;
        }
        --triesLeft;
        if (repeats > 1 || triesLeft == 0) {
            if (!best.isEmpty()) {
                return window(best);
            }
            // Nothing survived trimming, so the untrimmed text is used only if isSafeToShowWhole()
            // accepts it; otherwise the card's text is empty.
            return window(isSafeToShowWhole(current.text) ? characterPrefix(current.text, kCharacterCap) : QString());
        }
        limit *= 2;
        current = candidate(limit);
        if (current.complete) {
            return window(characterPrefix(current.text, kCharacterCap));
        }
        u = trimmingUnsafeTail(current.text);
        if (charactersUpTo(u, kCharacterCap) >= kCharacterCap) {
            return window(characterPrefix(u, kCharacterCap));
        }
    }
}

SidePreviewTextWindow sidePreviewTextWindow(
    const CompactText& text, const QString& query, int mostLines, bool maskSensitive, bool maskLinks)
{
    // Without a query the window is the text's leading lines within its widest byte window: a head one unit longer
    // than that window gives the same lines and still tells that the text goes on.
    constexpr qsizetype kReach = (kFirstByteWindow << kByteWindows) + 1;
    // Each UTF-16 unit takes at least one UTF-8 byte, so a head of kReach units is longer than the
    // last window and cannot pass for the whole text. A query needs the full text, because its
    // match may lie anywhere.
    if (text.size() > kReach && !trimmedNonEmpty(query))
        return sidePreviewTextWindow(text.left(kReach), query, mostLines, maskSensitive, maskLinks);
    return sidePreviewTextWindow(text.toString(), query, mostLines, maskSensitive, maskLinks);
}

QString sidePreviewTextBody(
    const QString& text, const QString& query, int mostLines, bool maskSensitive, bool maskLinks)
{
    return sidePreviewTextWindow(text, query, mostLines, maskSensitive, maskLinks).text;
}

QString localizedCountLabel(qint64 count, CountUnit unit)
{
    // The translation call takes an int, so a larger count is held at the largest int instead of
    // wrapping to a wrong number.
    const int n = static_cast<int>(std::min<qint64>(count, std::numeric_limits<int>::max()));
    switch (unit) {
    case CountUnit::chars:
        //: Side-preview footer: text size in characters; %n is the count, pluralized
        return QCoreApplication::translate("SidePreview", "%n chars", nullptr, n);
    case CountUnit::words:
        //: Side-preview footer: text size in words; %n is the count, pluralized
        return QCoreApplication::translate("SidePreview", "%n words", nullptr, n);
    case CountUnit::lines:
        //: Side-preview footer: code size in lines; %n is the count, pluralized
        return QCoreApplication::translate("SidePreview", "%n lines", nullptr, n);
    }
    return QString::number(count);
}

// Returns nothing when there is nothing to state: an image with neither a full pixel size nor a
// byte size, a colour that does not parse, or a kind not handled here.
std::optional<QString> sidePreviewFooterStats(const ClipboardEntry& entry)
{
    switch (entry.kind) {
    case ClipboardContentType::Text: {
        // Counted once per version of the item (the same counts the detail page's facts show), without widening a
        // long text: selecting a row of megabytes no longer walks its characters twice on every show.
        const TextMetrics metrics = TextMetricsCache::metrics(entry);
        return localizedCountLabel(metrics.characters, CountUnit::chars) + kSeparator
            + localizedCountLabel(metrics.words, CountUnit::words);
    }
    case ClipboardContentType::Code: {
        // Its lines that hold a character other than a line break: the stored count, else the counts' lines.
        const qint64 lines
            = entry.lineCount ? qint64(*entry.lineCount) : qint64(TextMetricsCache::metrics(entry).lines);
        QString text = localizedCountLabel(lines, CountUnit::lines);
        if (entry.codeLanguage) {
            text += kSeparator + *entry.codeLanguage;
        }
        return text;
    }
    case ClipboardContentType::Image: {
        QStringList pieces;
        // Both dimensions are needed for the pixel size; with one missing, the byte size can still
        // stand alone.
        if (entry.pixelWidth && entry.pixelHeight) {
            pieces.append(QString::number(*entry.pixelWidth) + kSizeSeparator + QString::number(*entry.pixelHeight));
        }
        if (entry.byteSize) {
            pieces.append(formatFileByteCount(*entry.byteSize));
        }
        if (pieces.isEmpty()) {
            return std::nullopt;
        }
        return pieces.join(kSeparator);
    }
    case ClipboardContentType::Color: {
        const auto rgb = parseHexRGB(entry.text);
        const auto hsl = hexToHSL(entry.text);
        if (!rgb || !hsl) {
            return std::nullopt;
        }
        return QStringLiteral("RGB %1, %2, %3").arg(rgb->red).arg(rgb->green).arg(rgb->blue) + kSeparator
            + QStringLiteral("HSL %1\u00B0, %2%, %3%").arg(hsl->hue).arg(hsl->saturation).arg(hsl->lightness);
    }
    default:
        return std::nullopt;
    }
}

QString sidePreviewFooterMeta(const std::optional<QString>& appName, Timestamp date)
{
    const QString when = sidePreviewDateFormatter().string(date);
    // An empty name is treated like a missing one, so the line does not begin with a separator.
    if (appName && !appName->isEmpty()) {
        return *appName + kSeparator + when;
    }
    return when;
}

} // namespace tovanel
