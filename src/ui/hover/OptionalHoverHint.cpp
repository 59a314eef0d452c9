#include "ui/hover/OptionalHoverHint.h"

#include <QWidget>

namespace tovanel {

OptionalHoverHint::OptionalHoverHint(QWidget* widget, HintDelayFactory delays)
    : QObject(widget)
    , m_widget(widget)
    , m_delays(std::move(delays))
{ }

OptionalHoverHint::~OptionalHoverHint() = default;

void OptionalHoverHint::setText(const std::optional<QString>& text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (!text) {
        if (m_hint) {
            m_hint->hint().disappear();
            delete m_hint;
        }
        return;
    }
    if (m_hint) {
        m_hint->setText(*text);
    } else if (m_widget) {
        m_hint = new HoverHint(m_widget, *text, m_delays);
        // A widget already under the pointer gets no new enter event; the hint waits for the next one.
    }
}

} // namespace tovanel
