/*
 * Lays a grabbed picture of a widget over its place and animates it by one progress value, which
 * runs from 0 to 1 for an entrance and back for an exit. The static functions take the picture and
 * start the animation; its ticks repaint, and its end shows a hidden piece and deletes the
 * overlay.
 */
#include "popup/views/header/ScopeBarTransition.h"

#include "ui/controls/ButtonStyle.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace tovanel {

namespace {

constexpr double kOffset = 6;
constexpr double kScale = 0.97;

} // namespace

// As a sibling of the widget it covers, the overlay shares its coordinates and can take over its
// geometry.
ScopeBarTransition::ScopeBarTransition(QWidget* over, const QPixmap& picture, bool moves)
    : QWidget(over->parentWidget())
    , m_picture(picture)
    , m_moves(moves)
    , m_animation(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Room below for the offset.
    setGeometry(over->geometry().adjusted(0, 0, 0, int(kOffset) + 1));
    raise();
    show();
}

ScopeBarTransition* ScopeBarTransition::play(QWidget* piece, Direction direction, bool moves, int durationMs)
{
    if (!piece || !piece->parentWidget())
        return nullptr;
    auto* transition = new ScopeBarTransition(piece, piece->grab(), moves);
    QWidget* revealed = nullptr;
    // Only an entrance hides the piece; after an exit, removing it is the caller's part.
    if (direction == Direction::in) {
        piece->hide();
        revealed = piece;
    }
    transition->start(direction, durationMs, revealed);
    return transition;
}

ScopeBarTransition* ScopeBarTransition::fadeOut(QWidget* widget, int durationMs)
{
    if (!widget || !widget->parentWidget())
        return nullptr;
    auto* transition = new ScopeBarTransition(widget, widget->grab(), false);
    transition->start(Direction::out, durationMs, nullptr);
    return transition;
}

void ScopeBarTransition::start(Direction direction, int durationMs, QWidget* revealed)
{
    const bool in = direction == Direction::in;
    // Set before the first tick, as an early paint of an entrance would otherwise show the picture
    // at full strength.
    m_progress = in ? 0 : 1;
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(in ? 1.0 : 0.0);
    m_animation->setDuration(std::max(1, durationMs));
    m_animation->setEasingCurve(buttonHoverMotion().easingCurve());
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
    // The piece may be destroyed while the animation runs; the QPointer is null then.
    connect(m_animation, &QVariantAnimation::finished, this, [this, piece = QPointer<QWidget>(revealed)] {
        if (piece)
            piece->show();
        deleteLater();
    });
    m_animation->start();
}

void ScopeBarTransition::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull() || m_progress <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(m_progress);
    const QSizeF size = m_picture.deviceIndependentSize();
    if (m_moves) {
        // Halfway, the picture is drawn at 0.985 of its size with its centre 3 points low.
        const double scale = kScale + (1 - kScale) * m_progress;
        const QPointF centre(size.width() / 2, size.height() / 2 + kOffset * (1 - m_progress));
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-size.width() / 2, -size.height() / 2);
    }
    painter.drawPixmap(QPointF(0, 0), m_picture);
}

} // namespace tovanel
