/*
 * Provides a menu's thin separator line and a wrapper that puts margins around a section.
 */
#include "collections/ui/MenuDivider.h"

#include "settings/ThemePalette.h"
#include "ui/ViewEnvironment.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tovanel {

MenuDivider::MenuDivider(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Clicks and hovering pass through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MenuDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ViewEnvironment::of(this).resolve(Palette::hairline()));
}

bool MenuDivider::event(QEvent* event)
{
    // The colour is resolved while painting, so a repaint is enough to follow a new environment.
    if (event->type() == EnvironmentChangeEvent::eventType())
        update();
    return QWidget::event(event);
}

// The section is returned without a parent, and the content becomes its child.
QWidget* insetSection(QWidget* content, int left, int top, int right, int bottom)
{
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    layout->addWidget(content);
    return section;
}

} // namespace tovanel
