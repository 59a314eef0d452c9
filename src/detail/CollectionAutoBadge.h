#pragma once

#include <QWidget>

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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QSizeF naturalSize() const;
};

} // namespace tovanel
