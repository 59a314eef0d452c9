#pragma once

#include "E2eDesktop.h"
#include "E2eSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace tovanel::e2e {

// A stock terminal (xterm, or urxvt) running `cat` into a file, its terminal raw so every pasted character reaches
// the file at once. Without resources: it pastes with its own keys.
class Terminal {
public:
    explicit Terminal(const QString& outputFile, const QString& program = QStringLiteral("xterm"))
        : m_output(outputFile)
    {
        m_process.start(program,
            {QStringLiteral("-geometry"), QStringLiteral("80x10+0+0"), QStringLiteral("-e"), QStringLiteral("sh"),
                QStringLiteral("-c"), QStringLiteral("stty raw -echo; exec cat > '%1'").arg(outputFile)});
        waitUntil(
            [&] {
                const QList<quint64> windows = visibleWindowsOf(m_process.processId());
                m_window = windows.isEmpty() ? 0 : windows.first();
                return m_window != 0 && QFileInfo::exists(outputFile);
            },
            20000);
    }
    ~Terminal()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    quint64 window() const { return m_window; }
    QByteArray received() const
    {
        QFile file(m_output);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool waitToReceive(const QByteArray& bytes) const
    {
        return waitUntil([&] { return received().contains(bytes); }, 10000);
    }
    // Gives the terminal the keyboard by clicking into it (the kept panel stays up beside it).
    bool focus() const
    {
        const std::optional<QRect> frame = windowGeometry(m_window);
        if (!frame) {
            return false;
        }
        clickAt(frame->topLeft() + QPoint(20, 20), 1);
        return waitUntil([&] { return activeWindow() == m_window; }, 5000);
    }

private:
    QString m_output;
    QProcess m_process;
    quint64 m_window = 0;
};

} // namespace tovanel::e2e
