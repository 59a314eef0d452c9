#pragma once

#include "settings/SchemeColor.h"

#include <QWidget>

class QPainter;

namespace tovanel {

// The small "AUTO" pill that marks a rule-based collection: 9 pt semibold monospaced capitals tracked 0.4, padded 5
// by 1.5, on a capsule; black on black in light, white on white in dark, at fixed opacities. It keeps its ideal size
// (never wraps or shrinks) and does not follow the interface scale.
class CollectionAutoBadge final : public QWidget {
    Q_OBJECT
public:
    explicit CollectionAutoBadge(QWidget* parent = nullptr);

    // "Auto", translated; shown in capitals.
    static QString text();

    // The pill's size and its drawing into a rectangle of that size, for rows that paint it themselves.
    static QSizeF naturalSize();
    static void paint(QPainter& painter, const QRectF& frame, ColorScheme scheme);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace tovanel
