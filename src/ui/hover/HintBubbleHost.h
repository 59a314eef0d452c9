#pragma once

#include "ui/HintCenter.h"

#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

namespace tovanel {

// The measured bubble of a hint text in a host of a given width.
struct HintBubbleLayout {
    double maxTextWidth = 0; // max(min(width − 2 × 6 − 18, 340), 80)
    double naturalWidth = 0; // the text on one line
    QStringList lines; // at most 8; the last elided when the text goes on
    QSizeF textSize;
    QSizeF outerSize; // with 9 pt padding left and right and 5 pt top and bottom
};

// Lays the text out in the bubble font (the interface font at 12 pt): one line at its natural width when it fits
// the limit, else wrapped at exactly the limit on at most 8 lines.
HintBubbleLayout layoutHintBubble(const QString& text, double hostWidth);

// Where the bubble goes, in the host's coordinates (y down): 6 pt below its anchor, or above when it would come
// within 6 pt of the bottom; centred on the anchor or starting at its left edge; then kept 6 pt from the edges
// (a bubble that fits neither below nor above is pushed down to 6 and may cover its anchor).
QPointF hintBubbleOrigin(const QRectF& anchorInWindow, const QRectF& hostInWindow, const QSizeF& container,
    const QSizeF& bubbleSize, HintAlignment alignment);

// The one view that draws a popup's hint bubble: a child laid over the whole popup content, transparent for mouse
// events, drawing the hint centre of its view environment in the theme's colours. A bubble appearing, leaving or
// being replaced fades over 0.12 s (ease-in-out) unless motion is reduced; a text change alone redraws in place.
class HintBubbleHost final : public QWidget {
    Q_OBJECT
public:
    explicit HintBubbleHost(QWidget* parent);

    // The bubble as drawn now, in host coordinates; empty when none.
    QRectF bubbleRect() const;
    double bubbleOpacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach();
    void payloadChanged();
    void fadeTo(double target);

    QPointer<HintCenter> m_center;
    std::optional<HintCenter::Payload> m_shown; // kept while fading out
    double m_opacity = 0;
    double m_target = 0; // where the running fade goes
    QVariantAnimation m_fade;
};

} // namespace tovanel
