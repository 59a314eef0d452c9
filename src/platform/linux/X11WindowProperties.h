#pragma once

#include <QList>
#include <QString>

#include <X11/Xlib.h>
#include <optional>
#include <utility>

namespace tovanel::x11_properties {

// Reads of one window property each; absent when the window or the property is missing or has another format.
// Errors (a window that closed meanwhile) are trapped.

// The items of a 32-bit property (WINDOW, CARDINAL, ATOM).
std::optional<QList<unsigned long>> items32(Display* display, Window window, Atom property);
std::optional<unsigned long> first32(Display* display, Window window, Atom property);
// A text property: UTF8_STRING as UTF-8, STRING as ISO 8859-1 (the first of several NUL-separated texts).
std::optional<QString> text(Display* display, Window window, Atom property);
// WM_CLASS: the instance and class names.
std::optional<std::pair<QString, QString>> windowClass(Display* display, Window window);

// The server's current time, read from the PropertyNotify that a zero-length append of `property` to our own `window`
// (whose events include PropertyChangeMask) produces. Waits for that event on the calling thread's connection.
Time serverTime(Display* display, Window window, Atom property);

} // namespace tovanel::x11_properties
