/*
 * Keeps one reusable preview window and turns its closing into a single callback. A presentation
 * stores the path and callback, then has the window load the file; the window's closed signal or
 * the owner's close leads to finish, which empties both and calls back. A set m_url marks an open
 * presentation, so a repeated finish does nothing.
 */
#include "app/windows/FileQuickLookController.h"

#include "app/windows/FilePreviewWindow.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"

#include <QTimer>
#include <QWindow>

#include <utility>

namespace tovanel {

FileQuickLookController::FileQuickLookController(QObject* parent)
    : QObject(parent)
{ }

FileQuickLookController::~FileQuickLookController()
{
    // The window is made without a parent, so it is deleted here; the pointer reads null if it is
    // already gone.
    delete m_window.data();
}

FilePreviewWindow* FileQuickLookController::window() const
{
    return m_window;
}

FilePreviewWindow& FileQuickLookController::ensureWindow()
{
    if (!m_window) {
        m_window = new FilePreviewWindow();
        connect(m_window, &FilePreviewWindow::closed, this, [this] { finish(); });
    }
    return *m_window;
}

void FileQuickLookController::present(const QString& path, QWidget* popup, std::function<void()> onClose)
{
    m_url = path;
    m_onClose = std::move(onClose);
    FilePreviewWindow& window = ensureWindow();
    const bool itemInstalled = m_url.has_value();
    const bool present = itemInstalled;
    if (diagnosticsEnabled()) {
        log::Logger(QStringLiteral("preview"))
            .info(QStringLiteral("present QL panel: itemInstalled=%1 present=%2")
                      .arg(itemInstalled ? QStringLiteral("true") : QStringLiteral("false"),
                          present ? QStringLiteral("true") : QStringLiteral("false")));
    }
    if (!present) {
        finish();
        return;
    }
    window.showFile(path, popup);
}

void FileQuickLookController::close()
{
    if (m_window && m_window->isVisible()) {
        m_window->hide();
        // If hiding has already run finish through the closed signal, this call finds m_url empty
        // and returns.
        finish();
    }
}

void FileQuickLookController::warmUp()
{
    if (m_window || m_warmUpPending)
        return;
    m_warmUpPending = true;
    QPointer<FileQuickLookController> self(this);
    QTimer::singleShot(kWarmUpDelayMs, this, [self] {
        if (!self)
            return;
        self->m_warmUpPending = false;
        if (!self->m_window) {
            FilePreviewWindow& window = self->ensureWindow();
            window.winId(); // the native window, so the first presentation only maps it
        }
    });
}

bool FileQuickLookController::isQuickLookPanel(const QWindow* window) const
{
    return m_window && window && m_window->windowHandle() == window;
}

void FileQuickLookController::finish()
{
    if (!m_url)
        return;
    m_url.reset();
    // Both members are emptied before the call, so the callback may present another file without
    // its new state being wiped.
    std::function<void()> onClose = std::exchange(m_onClose, {});
    if (onClose)
        onClose();
}

} // namespace tovanel
