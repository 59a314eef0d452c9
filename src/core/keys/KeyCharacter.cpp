/*
 * Measures text in grapheme clusters rather than UTF-16 units, and reads a position from 1 to 9
 * off the first cluster.
 */
#include "core/keys/KeyCharacter.h"

#include "core/TextHelpers.h"

#include <QTextBoundaryFinder>

namespace tovanel {

QString firstCharacter(const QString& text)
{
    if (text.isEmpty())
        return {};
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = boundaries.toNextBoundary();
    return end <= 0 ? text : text.left(end);
}

bool isSingleCharacter(const QString& text)
{
    return !text.isEmpty() && firstCharacter(text).size() == text.size();
}

std::optional<int> positionDigit(const QString& text)
{
    // Only the first character counts: "12" gives 1, while "0" and "⑩" (value 10) give nothing.
    const QList<qint64> values = digitValues(firstCharacter(text));
    if (values.size() != 1 || values.first() < 1 || values.first() > 9)
        return std::nullopt;
    return static_cast<int>(values.first());
}

} // namespace tovanel
