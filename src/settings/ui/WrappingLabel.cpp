/*
 * Answers a wrapping label's height from a short list of recent widths and lets QLabel lay the
 * text out only for a width not in it.
 */
#include "settings/ui/WrappingLabel.h"

namespace tovanel {

namespace {

constexpr qsizetype kKeptWidths = 4;

} // namespace

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setWordWrap(true);
}

int WrappingLabel::heightForWidth(int width) const
{
    if (text() != m_heightsText || font() != m_heightsFont) {
        m_heights.clear();
        m_heightsText = text();
        m_heightsFont = font();
    }
    for (const auto& [known, height] : std::as_const(m_heights)) {
        if (known == width)
            return height;
    }
    const int height = QLabel::heightForWidth(width);
    // The oldest entry goes: after 100, 120, 140 and 160, asking for 180 drops 100.
    if (m_heights.size() >= kKeptWidths)
        m_heights.removeFirst();
    m_heights.append({width, height});
    return height;
}

} // namespace tovanel
