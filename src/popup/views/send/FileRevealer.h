#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QUrl>

#include <functional>

namespace tovanel {

// Shows a file selected in the file manager: org.freedesktop.FileManager1.ShowItems on the session bus, asked
// without waiting. When the call fails (no file manager implements it, or it does not answer in time) the file's
// folder is opened instead, once it is checked again to be a folder; the file's own path is never handed to the
// desktop's opener.
class FileRevealer final : public QObject {
    Q_OBJECT

public:
    using OpenFolder = std::function<bool(const QUrl& folder)>;

    static constexpr int kCallTimeoutMs = 5000;

    FileRevealer(QDBusConnection bus, OpenFolder openFolder, int timeoutMs = kCallTimeoutMs, QObject* parent = nullptr);

    void reveal(const QUrl& fileUrl);

Q_SIGNALS:
    // How a reveal ended: shown by the file manager, its folder opened instead, or neither.
    void revealed(const QUrl& fileUrl);
    void openedFolder(const QUrl& folderUrl);
    void gaveUp(const QUrl& fileUrl);

private:
    void openContainingFolder(const QUrl& fileUrl);

    QDBusConnection m_bus;
    OpenFolder m_openFolder;
    int m_timeoutMs;
};

} // namespace tovanel
