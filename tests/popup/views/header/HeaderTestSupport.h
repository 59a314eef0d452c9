#pragma once

// Fixtures of the header tests: the popup model over in-memory stores, settings over in-memory defaults, a menu
// session, pinned fonts, and helpers that send the mouse and keys the way Qt delivers them.

#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModelTestSupport.h"
#include "popup/model/header/FilterMenuSession.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tovanel::testing {

class HeaderFixture : public PopupModelFixture {
protected:
    InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    FilterMenuSession session;
};

inline void press(QWidget* widget, QPoint at = {-1, -1}, Qt::MouseButton button = Qt::LeftButton)
{
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void release(QWidget* widget, QPoint at = {-1, -1}, Qt::MouseButton button = Qt::LeftButton)
{
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QMouseEvent event(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void click(QWidget* widget, QPoint at = {-1, -1})
{
    press(widget, at);
    release(widget, at);
}

inline void typeKey(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
}

} // namespace tovanel::testing
