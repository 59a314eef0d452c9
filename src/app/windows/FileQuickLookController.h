#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class QWindow;

namespace tovanel {

class FilePreviewWindow;

// Shows one file item of the history in our file preview window and reports when that window closes. The window is
// made once (ahead of time by `warmUp`, else at the first presentation) and reused.
//
// Main thread only.
class FileQuickLookController final : public QObject {
    Q_OBJECT
public:
    static constexpr int kWarmUpDelayMs = 250;

    explicit FileQuickLookController(QObject* parent = nullptr);
    ~FileQuickLookController() override;

    // Shows the file over the popup and hands it the keyboard; `onClose` runs once when it goes away. A second
    // presentation replaces the file and the callback without calling the first.
    void present(const QString& path, QWidget* popup, std::function<void()> onClose);
    // Hides the window when it is up (and runs the close callback); otherwise nothing, and no window is made.
    void close();
    // Makes the window, hidden, 0.25 s from now unless it exists by then.
    void warmUp();
    bool isQuickLookPanel(const QWindow* window) const;

    // The window when it has been made.
    FilePreviewWindow* window() const;
    // The file shown, while one is.
    const std::optional<QString>& url() const { return m_url; }

private:
    FilePreviewWindow& ensureWindow();
    void finish();

    std::optional<QString> m_url;
    std::function<void()> m_onClose;
    QPointer<FilePreviewWindow> m_window;
    bool m_warmUpPending = false;
};

} // namespace tovanel
