#include "detail/model/DetailFind.h"

#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"

#include <algorithm>

namespace tovanel {

bool detailFindIsTextKind(ClipboardContentType kind)
{
    return kind == ClipboardContentType::Text || kind == ClipboardContentType::Code
        || kind == ClipboardContentType::Link;
}

namespace {

bool hasRecognisedText(const ClipboardEntry& entry)
{
    return entry.ocrText && !entry.ocrText->isEmpty();
}

} // namespace

bool detailFindIsAvailable(const ClipboardEntry& entry)
{
    if (entry.kind == ClipboardContentType::Image)
        return hasRecognisedText(entry);
    return detailFindIsTextKind(entry.kind);
}

QString detailFindInitialQuery(const std::optional<QString>& lastNeedle, const QString& popupQuery)
{
    if (lastNeedle && !lastNeedle->isEmpty())
        return *lastNeedle;
    return trimmedNonEmpty(popupQuery).value_or(QString());
}

QString detailFindCounterText(qsizetype count, std::optional<qsizetype> current, bool overflow)
{
    QString total = QString::number(std::min<qsizetype>(count, 999));
    if (count >= 1000 || overflow)
        total += u'+';
    if (count >= 1 && current)
        return QString::number(std::min<qsizetype>(*current + 1, 999)) + u'/' + total;
    return total;
}

const QString& detailFindCounterSample()
{
    static const QString sample = detailFindCounterText(999, 998, true);
    return sample;
}

bool clipIsEditable(const ClipboardEntry& entry)
{
    switch (entry.kind) {
    case ClipboardContentType::Image:
        return hasRecognisedText(entry);
    case ClipboardContentType::File:
        return false;
    default:
        return true;
    }
}

namespace {

// A long text is searched in parts of about this many units, each ending after a line feed.
constexpr qsizetype kPartSize = 1 << 20;

bool hasLineBreak(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return isLineBreak(c); });
}

// The parts of a long text: each ends right after a line feed (the last at the text's end), so that a character
// never spans two parts and a part's character boundaries are those of the whole text. None when the text is short
// or has a line longer than a part.
QList<QStringView> lineAlignedParts(QStringView text)
{
    QList<QStringView> parts;
    if (text.size() <= kPartSize)
        return parts;
    qsizetype start = 0;
    while (start < text.size()) {
        if (text.size() - start <= kPartSize) {
            parts.append(text.sliced(start));
            break;
        }
        const qsizetype feed = text.lastIndexOf(u'\n', start + kPartSize - 1);
        if (feed < start)
            return {};
        parts.append(text.sliced(start, feed + 1 - start));
        start = feed + 1;
    }
    return parts;
}

// The history search's highlight ranges of the query in the text. The find field's phrase is looked for in a long
// text part by part, so that the search's working copies (the folded text and its offsets, several times the text's
// size beyond ASCII) stay the size of a part, and it stops at its limit without reading the rest. The field drops
// line breaks, so no match spans two parts, and the ranges are those of the whole text. The search's words (find
// closed) are looked for in the whole text: whether the phrase occurs anywhere decides between it and its words.
QList<HistorySearch::HighlightRange> highlightRangesInParts(QStringView text, const DetailFindQuery& query)
{
    const qsizetype limit = kDetailFindMatchLimit + 1;
    const bool phrase = query.mode == HistorySearch::HighlightMatchMode::Phrase && !hasLineBreak(query.text);
    const QList<QStringView> parts = phrase ? lineAlignedParts(text) : QList<QStringView>();
    if (parts.isEmpty())
        return HistorySearch::highlightRanges(text, query.text, limit, false, query.mode);
    QList<HistorySearch::HighlightRange> ranges;
    qsizetype offset = 0;
    for (QStringView part : parts) {
        // At most the ranges still missing, per needle (the phrase and its kana form), as over the whole text.
        for (const HistorySearch::HighlightRange& range : HistorySearch::highlightRanges(
                 part, query.text, limit - ranges.size(), false, HistorySearch::HighlightMatchMode::Phrase))
            ranges.append({range.start + offset, range.end + offset});
        offset += part.size();
        if (ranges.size() >= limit)
            break;
    }
    return ranges;
}

} // namespace

DetailFindMatches detailFindComputeMatches(QStringView text, const DetailFindQuery& query)
{
    auto found = highlightRangesInParts(text, query);
    if (found.isEmpty())
        return {};
    std::stable_sort(found.begin(), found.end(),
        [](const auto& a, const auto& b) { return a.start != b.start ? a.start < b.start : a.end < b.end; });
    DetailFindMatches result;
    result.ranges.reserve(std::min<qsizetype>(found.size(), kDetailFindMatchLimit + 1));
    for (const auto& range : found) {
        const TextRange converted {range.start, range.end - range.start};
        if (!result.ranges.isEmpty() && result.ranges.constLast() == converted)
            continue;
        result.ranges.append(converted);
        if (result.ranges.size() == kDetailFindMatchLimit + 1)
            break;
    }
    if (result.ranges.size() > kDetailFindMatchLimit) {
        result.ranges.removeLast();
        result.overflow = true;
    }
    return result;
}

const DetailFindMatches& DetailFindCache::matches(const QString& text, const DetailFindQuery& query)
{
    if (m_cachedText && *m_cachedText == text && m_cachedQuery && *m_cachedQuery == query)
        return m_cachedValue;
    store(text, query, detailFindComputeMatches(text, query));
    return m_cachedValue;
}

std::optional<DetailFindMatches> DetailFindCache::cached(const QString& text, const DetailFindQuery& query) const
{
    if (m_cachedText && *m_cachedText == text && m_cachedQuery && *m_cachedQuery == query)
        return m_cachedValue;
    return std::nullopt;
}

void DetailFindCache::store(const QString& text, const DetailFindQuery& query, DetailFindMatches matches)
{
    ++m_computeCount;
    m_cachedValue = std::move(matches);
    m_cachedText = text;
    m_cachedQuery = query;
}

void detailFindComputeInBackground(const QString& text, const DetailFindQuery& query,
    const CancellationToken& cancellation, std::function<void(DetailFindMatches)> done)
{
    ConcurrentPool::shared().post(
        Priority::UserInitiated, [text, query, cancellation, done = std::move(done)]() mutable {
            if (cancellation.isCancelled())
                return;
            DetailFindMatches matches = detailFindComputeMatches(text, query);
            postToMain([matches = std::move(matches), cancellation, done = std::move(done)]() mutable {
                if (!cancellation.isCancelled())
                    done(std::move(matches));
            });
        });
}

std::optional<qsizetype> detailFindStepIndex(std::optional<qsizetype> current, int step, qsizetype count)
{
    if (count <= 0)
        return std::nullopt;
    if (!current || *current < 0 || *current >= count)
        return step < 0 ? count - 1 : 0;
    return ((*current + step) % count + count) % count;
}

std::optional<qsizetype> detailFindCurrentMatch(std::optional<qsizetype> stored, qsizetype count)
{
    if (count <= 0)
        return std::nullopt;
    if (stored && *stored >= 0 && *stored < count)
        return stored;
    return 0;
}

bool DetailFindHighlight::operator==(const DetailFindHighlight& other) const
{
    return ranges == other.ranges && current == other.current && wash == other.wash && currentFill == other.currentFill
        && currentText == other.currentText && occlusion.width() == other.occlusion.width()
        && occlusion.height() == other.occlusion.height() && navToken == other.navToken;
}

bool DetailFindHighlight::needsReveal(
    const std::optional<DetailFindHighlight>& previous, const DetailFindHighlight& next, bool editing)
{
    if (!previous)
        return !editing;
    if (previous->current != next.current || previous->navToken != next.navToken)
        return true;
    return !editing && previous->ranges != next.ranges;
}

QColor detailFindCurrentTextColor()
{
    return QColor::fromRgbF(0, 0, 0, 0.88f);
}

std::optional<QRectF> detailFindRevealRect(const QRectF& match, const QRectF& visible, const QSizeF& occlusion)
{
    if (match.isEmpty())
        return std::nullopt;
    const bool occluded = occlusion.width() != 0 || occlusion.height() != 0;
    const QRectF raised(match.x(), match.y() - occlusion.height(), match.width(), match.height() + occlusion.height());
    if (!visible.contains(match)) {
        if (occluded && match.top() < visible.top() && match.right() > visible.right() - occlusion.width())
            return raised;
        return match;
    }
    const QRectF widget(visible.right() - occlusion.width(), visible.top(), occlusion.width(), occlusion.height());
    if (occluded && visible.top() > 0 && match.intersects(widget))
        return raised;
    return std::nullopt;
}

std::optional<int> detailFindScrollOffset(double top, double bottom, double offset, double viewportHeight)
{
    const double height = bottom - top;
    // A line's room on the far side, less when the viewport cannot hold the rectangle with it.
    const double margin = std::max(0.0, std::min(height, (viewportHeight - height) / 2));
    if (top < offset)
        return std::max(0, static_cast<int>(std::floor(top - margin)));
    if (bottom > offset + viewportHeight)
        return std::max(0, static_cast<int>(std::ceil(bottom + margin - viewportHeight)));
    return std::nullopt;
}

} // namespace tovanel
