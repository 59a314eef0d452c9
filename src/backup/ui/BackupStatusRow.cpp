/*
 * Turns a BackupPhase into a row of spinner, symbol and message. setPhase() stores the phase and
 * restyle() derives what is visible from it; an environment change runs restyle() again for new
 * colours and the reduce-motion setting. The symbol's painter reads m_phase and the spinner's
 * reads m_angle at the moment they paint, so each needs an update() after a change.
 */
#include "backup/ui/BackupStatusRow.h"

#include "backup/ui/BackupRowTransition.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace tovanel {

namespace {

constexpr double kSpinnerSide = 16;

} // namespace

BackupStatusRow::BackupStatusRow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("backup.statusRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    m_turn = new QTimer(this);
    // A step of 30 degrees every 80 ms makes a full turn in 12 steps, or 960 ms.
    m_turn->setInterval(80);
    // The handler uses m_spinner, which is made further down; the order holds because the timer is
    // started only in restyle().
    connect(m_turn, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        m_spinner->update();
    });
    // Twelve spokes fading round the circle, the brightest at the current angle.
    m_spinner = new PaintedView([](const ViewEnvironment&) { return QSizeF(kSpinnerSide, kSpinnerSide); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setRenderHint(QPainter::Antialiasing);
            const QColor ink = environment.resolve(Palette::textTertiary());
            painter.translate(rect.center());
            for (int spoke = 0; spoke < 12; ++spoke) {
                QColor color = ink;
                color.setAlphaF(ink.alphaF() * (0.25 + 0.75 * ((12 - spoke) % 12) / 11.0));
                painter.save();
                painter.rotate(m_angle - spoke * 30);
                painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
                // In a square of 16 a spoke runs from 3.52 to 7.2 from the centre. Its round cap
                // adds half the pen width, 0.8, and so just reaches the edge at 8.
                painter.drawLine(QPointF(0, -rect.height() * 0.22), QPointF(0, -rect.height() * 0.45));
                painter.restore();
            }
        },
        this);
    row->addWidget(m_spinner, 0, Qt::AlignVCenter);
    m_symbol = new PaintedView([](const ViewEnvironment&) { return QSizeF(14, 16); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment&) {
            const bool success = m_phase.kind == BackupPhase::Kind::success;
            const QString name
                = success ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.triangle.fill");
            drawSymbol(painter, QRectF(rect.left(), rect.top() + 1, 13, 13), name, 12,
                success ? Palette::success() : Palette::danger());
        },
        this);
    row->addWidget(m_symbol, 0, Qt::AlignTop);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("backup.statusMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(m_message, 1);
    restyle();
}

void BackupStatusRow::setPhase(const BackupPhase& phase)
{
    // An equal phase stops here, so repeated reports of it do not restart the spinner's timer.
    if (phase == m_phase)
        return;
    m_phase = phase;
    restyle();
}

bool BackupStatusRow::spinnerTurning() const
{
    return m_turn->isActive();
}

bool BackupStatusRow::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        restyle();
    return QWidget::event(event);
}

void BackupStatusRow::restyle()
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    const BackupPhase::Kind kind = m_phase.kind;
    setBackupRowShown(this, kind != BackupPhase::Kind::idle);
    layout()->setSpacing(kind == BackupPhase::Kind::running ? 8 : 6);
    m_spinner->setVisible(kind == BackupPhase::Kind::running);
    m_symbol->setVisible(kind == BackupPhase::Kind::success || kind == BackupPhase::Kind::failure);
    // The timer is stopped whenever the spinner is hidden or has to stand still, so it does not
    // wake the process for nothing.
    if (kind == BackupPhase::Kind::running && !environment.reduceMotion)
        m_turn->start();
    else
        m_turn->stop();

    QColor ink;
    QFont font = uiFont(12);
    switch (kind) {
    // Font and colour are left as they are, since the row is hidden and the next phase sets both.
    case BackupPhase::Kind::idle:
        m_message->clear();
        return;
    case BackupPhase::Kind::running:
        //: Backup sheets: status line while an export or restore runs
        m_message->setText(tr("Working…"));
        ink = environment.resolve(Palette::textTertiary());
        break;
    case BackupPhase::Kind::success:
        m_message->setText(m_phase.message);
        font = uiFont(12, QFont::Medium);
        ink = environment.resolve(Palette::textPrimary());
        break;
    case BackupPhase::Kind::failure:
        m_message->setText(m_phase.message);
        ink = Palette::danger();
        break;
    }
    m_message->setFont(font);
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::WindowText, ink);
    m_message->setPalette(palette);
    // From success to failure the symbol stays visible, so showing it causes no repaint; this call
    // asks for the other shape.
    m_symbol->update();
}

} // namespace tovanel
