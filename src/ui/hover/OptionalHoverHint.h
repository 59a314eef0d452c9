#pragma once

#include "ui/hover/HoverHint.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

namespace tovanel {

// A hover hint that exists only while there is a text: with one, the plain hint of the widget (a fresh identity each
// time it comes back); without, the widget has none and any bubble of it goes.
class OptionalHoverHint final : public QObject {
    Q_OBJECT

public:
    explicit OptionalHoverHint(QWidget* widget, HintDelayFactory delays = defaultHintDelayFactory());
    ~OptionalHoverHint() override;

    void setText(const std::optional<QString>& text);
    const std::optional<QString>& text() const { return m_text; }
    // The hint while there is one.
    HoverHint* hint() const { return m_hint; }

private:
    QPointer<QWidget> m_widget;
    HintDelayFactory m_delays;
    std::optional<QString> m_text;
    // Owned by the widget, like every hint of it.
    QPointer<HoverHint> m_hint;
};

} // namespace tovanel
