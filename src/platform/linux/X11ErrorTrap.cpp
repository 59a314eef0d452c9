#include "platform/linux/X11ErrorTrap.h"

#include "platform/Log.h"

namespace tovanel {

namespace {
thread_local X11ErrorTrap* t_innermost = nullptr;
} // namespace

int handleXError(Display* display, XErrorEvent* event)
{
    for (X11ErrorTrap* trap = t_innermost; trap != nullptr; trap = trap->m_outer) {
        if (trap->m_display == display) {
            if (trap->m_errorCode == 0) {
                trap->m_errorCode = event->error_code;
            }
            return 0;
        }
    }
    char text[128] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    log::Logger(QStringLiteral("x11"))
        .debug(QStringLiteral("untrapped X error: %1 (request %2.%3, resource 0x%4)")
                   .arg(QString::fromLocal8Bit(text))
                   .arg(event->request_code)
                   .arg(event->minor_code)
                   .arg(event->resourceid, 0, 16));
    return 0;
}

void X11ErrorTrap::installHandler()
{
    // Set again at each call rather than once: connections may be opened before the toolkit's own, which installs a
    // handler of its own; the next component built after it puts this one back.
    XSetErrorHandler(handleXError);
}

X11ErrorTrap::X11ErrorTrap(Display* display)
    : m_display(display)
    , m_outer(t_innermost)
{
    installHandler();
    t_innermost = this;
}

X11ErrorTrap::~X11ErrorTrap()
{
    XSync(m_display, False);
    t_innermost = m_outer;
}

bool X11ErrorTrap::failed()
{
    XSync(m_display, False);
    return m_errorCode != 0;
}

} // namespace tovanel
