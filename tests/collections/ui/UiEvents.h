/*
 * Builds Qt input events and delivers them with QApplication::sendEvent, so the widget's handlers
 * have run by the time a helper returns. A click is a press and a release from the same event
 * builder, and typed text becomes one key click per character. Both waits poll in short steps and
 * run pending events between sleeps, which lets timers and queued calls proceed.
 */
#pragma once

// Mouse and key input sent straight to a widget, and a wait that keeps the event loop turning.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>

#include <functional>

namespace tovanel::testing {

inline void mouseEvent(
    QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at)
{
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    // Qt reports the buttons still down after the event: a left press includes the left button,
    // its release does not.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, local, global, button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void mousePress(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at)
{
    mouseEvent(widget, QEvent::MouseButtonPress, button, modifiers, at);
}

inline void mouseRelease(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at)
{
    mouseEvent(widget, QEvent::MouseButtonRelease, button, modifiers, at);
}

inline void mouseClick(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at)
{
    mousePress(widget, button, modifiers, at);
    mouseRelease(widget, button, modifiers, at);
}

inline void keyClick(QWidget* widget, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

inline void keyClicks(QWidget* widget, const QString& text)
{
    // Qt's key codes for letters equal their upper-case characters: "a" is sent as key 0x41 with
    // the text "a", and no Shift.
    for (const QChar ch : text)
        keyClick(widget, ch.toUpper().unicode(), QString(ch));
}

inline bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the time, so one that already holds succeeds even with a
    // timeout of 0.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

inline void wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

} // namespace tovanel::testing
