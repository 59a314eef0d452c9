#include "backup/ui/BackupSecureField.h"

#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QPainterPath>

namespace tovanel {

BackupSecureField::BackupSecureField(const QString& prompt, QWidget* parent)
    : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setPlaceholderText(prompt);
    setAccessibleName(prompt);
    setFrame(false);
    setDragEnabled(false);
    setFont(uiFont(12));
    setFixedHeight(30);
    setTextMargins(10, 0, 10, 0);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    restyle();
}

void BackupSecureField::purge()
{
    // setText drops the undo and redo history; clear() would keep a step that brings the text back.
    setText(QString());
}

void BackupSecureField::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath fill;
        fill.addRoundedRect(QRectF(rect()), 7, 7);
        painter.fillPath(fill, ViewEnvironment::of(this).resolve(Palette::subtleFill()));
    }
    QLineEdit::paintEvent(event);
}

bool BackupSecureField::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        restyle();
    return QLineEdit::event(event);
}

void BackupSecureField::contextMenuEvent(QContextMenuEvent* event)
{
    // The standard menu offers nothing a masked field should: no copy, and paste goes through the keyboard.
    event->accept();
}

void BackupSecureField::restyle()
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, environment.resolve(Palette::textPrimary()));
    palette.setColor(QPalette::PlaceholderText, environment.resolve(Palette::textQuaternary()));
    setPalette(palette);
}

} // namespace tovanel
