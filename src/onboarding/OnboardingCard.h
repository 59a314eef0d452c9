#pragma once

#include "settings/SchemeColor.h"

#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;
class QLabel;

namespace tovanel {

class PaintedView;
struct MotionCurve;

// A setup card of the welcome window: an icon tile (the symbol at 18 points in the icon colour, centred in 34 × 34 on
// the icon colour at 0.14, radius 9), the title over the wrapping subtitle, and an optional trailing control, inset 14
// on a card fill (white at 0.62, 0.07 dark) with radius 12. A trailing control too wide to leave the texts their room
// beside it (an armed recorder's prompt) goes under them, so the title never wraps word by word.
class OnboardingCard final : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingCard(QWidget* parent = nullptr);

    // An empty subtitle takes no room.
    void setContent(const QString& symbol, const SchemeColor& iconColor, const QString& title, const QString& subtitle);
    // Lets the icon, title and subtitle drawn now fade out over whatever setContent shows next, on the curve.
    void crossfadeContent(const MotionCurve& curve);
    // Replaces the trailing control (the old one is deleted); none removes it.
    void setTrailing(QWidget* trailing);
    // A line under the subtitle (a warning), shown while the widget is; replaces the old one (deleted).
    void setNote(QWidget* note);
    QWidget* trailing() const { return m_trailing; }
    QString title() const;
    QString subtitle() const;
    QString symbol() const { return m_symbol; }
    QColor iconColor() const;

    // The card's fill, shared with the launch-at-login card.
    static SchemeColor fill();
    static constexpr double cornerRadius = 12;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void restyle();
    // Beside the texts while they keep their room there, else under them.
    void placeTrailing();

    QString m_symbol;
    SchemeColor m_iconColor;
    PaintedView* m_icon;
    QLabel* m_title;
    QLabel* m_subtitle;
    QHBoxLayout* m_row;
    QVBoxLayout* m_text;
    QWidget* m_trailing = nullptr;
    QWidget* m_note = nullptr;
    bool m_trailingBelow = false;
};

// A plain rounded card-fill backing for any content (the launch-at-login row).
class OnboardingCardFill final : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingCardFill(QWidget* content, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tovanel
