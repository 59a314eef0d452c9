#include "backup/ui/BackupColumnLayout.h"

#include "ui/ViewEnvironment.h"

#include <QVariantAnimation>
#include <QWidget>

#include <cmath>

namespace tovanel {

namespace {

int between(int from, int to, double progress)
{
    return static_cast<int>(std::lround(from + (to - from) * progress));
}

} // namespace

BackupColumnLayout::BackupColumnLayout(QWidget* sheet)
    : QVBoxLayout(sheet)
    , m_animation(new QVariantAnimation(this))
    , m_curve(Motion::expand())
{
    // The sheet's size is this layout's to set, step by step; Qt's own constraints would set it in one go.
    setSizeConstraint(QLayout::SetNoConstraint);
    m_animation->setObjectName(QStringLiteral("backup.columnEasing"));
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant& value) { apply(value.toDouble()); });
}

void BackupColumnLayout::setCurve(const MotionCurve& curve)
{
    m_curve = curve;
}

bool BackupColumnLayout::isEasing() const
{
    return m_animation->state() != QAbstractAnimation::Stopped;
}

void BackupColumnLayout::setGeometry(const QRect& rect)
{
    // The sheet's own resize, made below.
    if (m_resizing)
        return;
    QWidget* sheet = parentWidget();
    const QSize natural = totalSizeHint();

    // Where the rows that were shown stand now: their places, or a point of their way there. Kept here rather than
    // read from the rows, since a nested layout forgets its rectangle whenever it is invalidated.
    QHash<QLayoutItem*, QPoint> standing;
    for (int index = 0; index < count(); ++index) {
        QLayoutItem* item = itemAt(index);
        const auto stands = m_standing.constFind(item);
        if (stands != m_standing.cend() && !item->isEmpty())
            standing.insert(item, *stands);
    }

    QVBoxLayout::setGeometry(QRect(rect.topLeft(), natural));
    QHash<QLayoutItem*, QRect> placed;
    for (int index = 0; index < count(); ++index) {
        QLayoutItem* item = itemAt(index);
        if (!item->isEmpty())
            placed.insert(item, item->geometry());
    }

    if (placed == m_placed && natural.height() == m_toHeight && natural.width() == m_width) {
        // Nothing changed (the sheet was resized, by this layout or the window manager): the rows go back to where
        // the easing has them.
        apply(isEasing() ? m_animation->currentValue().toDouble() : 1.0);
        return;
    }

    m_placed = placed;
    m_width = natural.width();
    m_fromHeight = sheet->height();
    m_toHeight = natural.height();
    m_from.clear();
    m_animation->stop();
    const bool eases = sheet->isVisible() && ViewEnvironment::of(sheet).animates() && m_curve.duration > 0;
    if (eases) {
        for (auto entry = standing.cbegin(); entry != standing.cend(); ++entry) {
            const auto target = placed.constFind(entry.key());
            if (target != placed.cend() && target->topLeft() != entry.value())
                m_from.insert(entry.key(), entry.value());
        }
    }
    if (!eases || (m_from.isEmpty() && m_fromHeight == m_toHeight)) {
        m_from.clear();
        apply(1.0);
        return;
    }
    m_animation->setDuration(m_curve.durationMilliseconds());
    m_animation->setEasingCurve(m_curve.easingCurve());
    apply(0.0);
    m_animation->start();
}

void BackupColumnLayout::apply(double progress)
{
    m_standing.clear();
    for (int index = 0; index < count(); ++index) {
        QLayoutItem* item = itemAt(index);
        const auto to = m_placed.constFind(item);
        if (to == m_placed.cend() || item->isEmpty())
            continue;
        const auto from = m_from.constFind(item);
        if (from == m_from.cend()) {
            m_standing.insert(item, to->topLeft());
            continue;
        }
        const QPoint at(between(from->x(), to->x(), progress), between(from->y(), to->y(), progress));
        item->setGeometry(QRect(at, to->size()));
        m_standing.insert(item, at);
    }
    resizeSheet(between(m_fromHeight, m_toHeight, progress));
}

void BackupColumnLayout::resizeSheet(int height)
{
    QWidget* sheet = parentWidget();
    const QSize size(m_width, height);
    if (sheet->minimumSize() == size && sheet->maximumSize() == size && sheet->size() == size)
        return;
    m_resizing = true;
    sheet->setFixedSize(size);
    m_resizing = false;
}

} // namespace tovanel
