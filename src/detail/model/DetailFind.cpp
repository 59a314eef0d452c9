#include "detail/model/DetailFind.h"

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

DetailFindMatches detailFindComputeMatches(QStringView text, const DetailFindQuery& query)
{
    auto found = HistorySearch::highlightRanges(text, query.text, kDetailFindMatchLimit + 1, false, query.mode);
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
    ++m_computeCount;
    m_cachedValue = detailFindComputeMatches(text, query);
    m_cachedText = text;
    m_cachedQuery = query;
    return m_cachedValue;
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
