#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <functional>
#include <memory>

namespace tovanel::testing {

// True when an X display is reachable ($DISPLAY set); X11 tests skip otherwise.
bool hasDisplay();

// Runs the GUI thread's event loop until the condition holds or the time runs out; returns the condition's value.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
// Runs the event loop for the given time.
void pumpFor(int milliseconds);

// Another application owning the clipboard: xclip in the foreground, serving the bytes under one target until it
// loses the selection or is stopped.
class XclipOwner {
public:
    XclipOwner(const QString& target, const QByteArray& bytes);
    ~XclipOwner();
    void stop();

private:
    std::unique_ptr<QProcess> m_process;
};

// Reads the clipboard through xclip ("-o"); empty target for xclip's default (UTF8_STRING). Absent output on failure.
QByteArray xclipRead(const QString& target = QString(), bool* ok = nullptr);

// Waits until the clipboard's owner offers the target: a write of ours takes the selection on the pasteboard's own
// thread, so a reader started at once can still meet the previous owner (another test's xclip) on a busy machine.
bool waitUntilOffered(const QString& target, int timeoutMs = 5000);

} // namespace tovanel::testing
