#include "backup/ui/BackupNoteRow.h"

#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace tovanel {

BackupNoteRow::BackupNoteRow(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_symbol = new PaintedView([](const ViewEnvironment&) { return QSizeF(11, 14); },
        [](QPainter& painter, const QRectF& rect, const ViewEnvironment&) {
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
    restyle();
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
    m_symbol->setVisible(m_warning);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText,
        m_warning ? Palette::caution() : ViewEnvironment::of(this).resolve(Palette::textTertiary()));
    m_text->setPalette(palette);
}

} // namespace tovanel
