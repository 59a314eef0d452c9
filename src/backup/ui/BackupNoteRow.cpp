#include "backup/ui/BackupNoteRow.h"

#include "settings/ThemePalette.h"
#include "ui/EasedFlag.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace tovanel {

namespace {

QColor mixed(const QColor& from, const QColor& to, double amount)
{
    if (amount <= 0.0)
        return from;
    if (amount >= 1.0)
        return to;
    const auto channel = [amount](double a, double b) { return a + (b - a) * amount; };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
        static_cast<float>(channel(from.greenF(), to.greenF())), static_cast<float>(channel(from.blueF(), to.blueF())),
        static_cast<float>(channel(from.alphaF(), to.alphaF())));
}

} // namespace

BackupNoteRow::BackupNoteRow(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_tint = new EasedFlag(
        Motion::quick(), [this] { restyle(); }, this);
    m_symbol = new PaintedView([](const ViewEnvironment&) { return QSizeF(11, 14); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment&) {
            painter.setOpacity(m_tint->value());
            drawSymbol(painter, QRectF(rect.left(), rect.top() + 2, 11, 11),
                QStringLiteral("exclamationmark.triangle.fill"), 10, Palette::caution());
        },
        this);
    row->addWidget(m_symbol, 0, Qt::AlignTop);
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setFont(uiFont(11));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(m_text, 1);
    restyle();
}

void BackupNoteRow::setNote(const QString& text, bool warning)
{
    m_text->setText(text);
    m_warning = warning;
    m_tint->set(warning, isVisible() && ViewEnvironment::of(this).animates());
    restyle();
}

double BackupNoteRow::warningAmount() const
{
    return m_tint->value();
}

QString BackupNoteRow::text() const
{
    return m_text->text();
}

bool BackupNoteRow::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        restyle();
    return QWidget::event(event);
}

void BackupNoteRow::restyle()
{
    // The triangle keeps its place while it fades out, so the text moves only once the change is over.
    const double amount = m_tint->value();
    m_symbol->setVisible(m_warning || amount > 0.0);
    m_symbol->update();
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText,
        mixed(ViewEnvironment::of(this).resolve(Palette::textTertiary()), Palette::caution(), amount));
    m_text->setPalette(palette);
}

} // namespace tovanel
