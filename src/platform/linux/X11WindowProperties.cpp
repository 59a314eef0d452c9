/*
 * Reads window properties as typed values and asks the X server for its clock. Each reader fetches
 * the raw value with X11SelectionReader::takeProperty and checks its format before decoding, so a
 * missing property and one of the wrong width give the same empty answer. serverTime instead
 * writes to the window and blocks until the resulting event arrives.
 */
#include "platform/linux/X11WindowProperties.h"

#include "platform/linux/X11SelectionReader.h"

#include <X11/Xatom.h>

namespace tovanel::x11_properties {

std::optional<QList<unsigned long>> items32(Display* display, Window window, Atom property)
{
    const auto value = X11SelectionReader::takeProperty(display, window, property, false);
    if (!value || value->format != 32) {
        return std::nullopt;
    }
    return value->items32();
}

std::optional<unsigned long> first32(Display* display, Window window, Atom property)
{
    const auto items = items32(display, window, property);
    // A property may exist with no items, and first() must not be called on an empty list.
    if (!items || items->isEmpty()) {
        return std::nullopt;
    }
    return items->first();
}

std::optional<QString> text(Display* display, Window window, Atom property)
{
    const auto value = X11SelectionReader::takeProperty(display, window, property, false);
    if (!value || value->format != 8) {
        return std::nullopt;
    }
    QByteArray bytes = value->data;
    // The cut comes before decoding, because a QString would keep the NUL and everything after it.
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) {
        bytes.truncate(nul);
    }
    if (value->type == XA_STRING) {
        return QString::fromLatin1(bytes);
    }
    // Any 8-bit type other than STRING is decoded as UTF-8, not just UTF8_STRING.
    return QString::fromUtf8(bytes);
}

std::optional<std::pair<QString, QString>> windowClass(Display* display, Window window)
{
    const auto value = X11SelectionReader::takeProperty(display, window, XA_WM_CLASS, false);
    if (!value || value->format != 8 || value->data.isEmpty()) {
        return std::nullopt;
    }
    // "xterm\0XTerm\0" splits into "xterm", "XTerm" and an empty tail; value(1) is empty rather
    // than out of range when the second name is missing.
    const QList<QByteArray> parts = value->data.split('\0');
    const QString instance = QString::fromLatin1(parts.value(0));
    const QString className = QString::fromLatin1(parts.value(1));
    if (instance.isEmpty() && className.isEmpty()) {
        return std::nullopt;
    }
    return std::make_pair(instance, className);
}

Time serverTime(Display* display, Window window, Atom property)
{
    // A zero-length append changes nothing but produces a PropertyNotify stamped with the server's time.
    XChangeProperty(display, window, property, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
    struct Match {
        Window window;
        Atom atom;
    } match {window, property};
    XEvent event;
    // XIfEvent flushes the append to the server, then waits. It removes only the matching event,
    // so other events stay queued for their own handlers.
    XIfEvent(
        display, &event,
        [](Display*, XEvent* candidate, XPointer argument) -> Bool {
            const auto* wanted = reinterpret_cast<const Match*>(argument);
            return candidate->type == PropertyNotify && candidate->xproperty.window == wanted->window
                && candidate->xproperty.atom == wanted->atom;
        },
        reinterpret_cast<XPointer>(&match));
    return event.xproperty.time;
}

} // namespace tovanel::x11_properties
