#pragma once

#include "E2eDesktop.h"
#include "E2eSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <memory>

namespace tovanel::e2e {

// The ordinary application with a text field (tests/e2e/helpers/TextField.cpp).
class TextField {
public:
    TextField()
        : m_process(std::make_unique<QProcess>())
    {
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A window on the test display, whatever platform the test program itself runs on.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_process->setProcessEnvironment(environment);
        m_process->start(QStringLiteral(TOVANEL_E2E_TEXT_FIELD), {});
        if (!m_process->waitForStarted(10000)) {
            return;
        }
        waitUntil(
            [&] {
                for (const QString& line : lines()) {
                    if (line.startsWith(QStringLiteral("window "))) {
                        m_window = line.mid(7).toULongLong();
                    }
                }
                return m_window != 0;
            },
            15000);
        // Where the window manager puts it, not its first place: tests aim at the field.
        if (m_window != 0)
            waitUntilWindowPlaced(m_window);
    }
    ~TextField() { endProcess(*m_process); }

    quint64 window() const { return m_window; }

    QStringList lines()
    {
        m_process->waitForReadyRead(0);
        m_buffer += m_process->readAllStandardOutput();
        while (true) {
            const qsizetype end = m_buffer.indexOf('\n');
            if (end < 0) {
                break;
            }
            m_lines << QString::fromUtf8(m_buffer.left(end));
            m_buffer.remove(0, end + 1);
        }
        return m_lines;
    }
    // The field's text as last reported.
    QString text()
    {
        QString last;
        for (const QString& line : lines()) {
            if (line.startsWith(QStringLiteral("text "))) {
                last = line.mid(5);
            }
        }
        return last;
    }
    bool received(const QString& chord) { return lines().contains(QStringLiteral("key ") + chord); }
    // The file URLs the clipboard offered at each Ctrl+V, in order.
    QStringList pastedUrls()
    {
        QStringList urls;
        for (const QString& line : lines()) {
            if (line.startsWith(QStringLiteral("pasted-url "))) {
                urls << line.mid(11);
            }
        }
        return urls;
    }

    // Clicks into the field, so that its window has the keyboard.
    void clickInto()
    {
        const std::optional<QRect> frame = windowGeometry(m_window);
        if (!frame) {
            return;
        }
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(frame->center().x()),
            QString::number(frame->center().y()), QStringLiteral("click"), QStringLiteral("1")});
    }

private:
    std::unique_ptr<QProcess> m_process;
    QByteArray m_buffer;
    QStringList m_lines;
    quint64 m_window = 0;
};

// Starts tovanel, waits for its bootstrap, then clicks into the field until its window has the keyboard: on a desktop
// that has only just started, the window manager may not take the first click yet.
inline bool launchOverField(TovanelProcess& tovanel, TextField& field, int bootstrapTimeoutMs = 30000, int clicks = 3)
{
    if (field.window() == 0 || !tovanel.start()
        || tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), bootstrapTimeoutMs) < 0) {
        return false;
    }
    for (int attempt = 0; attempt < clicks; ++attempt) {
        field.clickInto();
        if (waitUntil([&] { return activeWindow() == field.window(); }, 5000)) {
            return true;
        }
    }
    return false;
}

} // namespace tovanel::e2e
