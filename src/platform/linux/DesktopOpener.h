#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace tovanel {

// Hands an address to the desktop's opener (`xdg-open`, started without a shell) and tells, on the GUI thread,
// whether an application took it: yes once the opener ends with status 0, or is still running after `graceMs` (a
// desktop without a launcher of its own has xdg-open run the browser itself and wait for it); no when it cannot start
// or ends with another status before then. QDesktopServices only knows whether the opener started, which it does
// even where no application can open the address. An opener still running is let go rather than stopped: quitting
// Tovanel must not close the browser it started. Main thread only.
class DesktopOpener {
public:
    // xdg-open that finds no application ends within a few tenths of a second, even on a busy machine.
    static constexpr int kDefaultGraceMs = 1500;

    explicit DesktopOpener(QString program = QStringLiteral("xdg-open"), int graceMs = kDefaultGraceMs);

    void open(const QUrl& address, std::function<void(bool opened)> done) const;

private:
    QString m_program;
    int m_graceMs;
};

} // namespace tovanel
