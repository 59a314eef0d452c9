/*
 * Asks the desktop's file manager over D-Bus to show a local file and opens the file's folder when
 * that does not work. A request goes on when the D-Bus reply arrives and, after a failure, passes
 * through a disk check on the pool before the opener runs. Each step carries its URL in its own
 * callback, so overlapping requests share no state.
 */
#include "popup/views/send/FileRevealer.h"

#include "clipboard/FilePathBytes.h"
#include "platform/BytePathFile.h"
#include "platform/ConcurrentPool.h"
#include "platform/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFutureWatcher>
#include <QPointer>

namespace tovanel {

namespace {

const log::Logger kRevealLog(QStringLiteral("websearch"));

} // namespace

FileRevealer::FileRevealer(QDBusConnection bus, OpenFolder openFolder, int timeoutMs, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_openFolder(std::move(openFolder))
    , m_timeoutMs(timeoutMs)
{ }

void FileRevealer::reveal(const QUrl& fileUrl)
{
    // Any other URL is dropped without a signal.
    if (!fileUrl.isLocalFile())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("ShowItems"));
    // ShowItems takes URIs rather than paths, so a space in the name travels as %20.
    call << QStringList {fileUrl.toString(QUrl::FullyEncoded)} << QString();
    // Without a bus there is no reply to wait for, so the fallback starts at once.
    if (!m_bus.isConnected()) {
        openContainingFolder(fileUrl);
        return;
    }
    // The revealer owns the watcher: destroying the revealer also drops a reply still on its way.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, fileUrl] {
        watcher->deleteLater();
        if (!watcher->isError()) {
            Q_EMIT revealed(fileUrl);
            return;
        }
        kRevealLog.notice(
            QStringLiteral("ShowItems failed (%1); opening the folder instead").arg(watcher->error().name()));
        openContainingFolder(fileUrl);
    });
}

void FileRevealer::openContainingFolder(const QUrl& fileUrl)
{
    // The folder by the bytes the URI carries: a name that is not UTF-8 is no other folder's.
    const QByteArray folder = FilePathBytes::folder(FilePathBytes::fromFileUrl(fileUrl));
    // The check reads the disk, so it runs on the pool; the opener is called back on the GUI thread.
    auto isFolder = ConcurrentPool::shared().submit(Priority::UserInitiated, [folder] {
        // A folder that cannot be examined gives no facts and counts as no folder, as does a path
        // that is not absolute.
        const std::optional<BytePathFile::Facts> facts = BytePathFile::facts(folder);
        return folder.startsWith('/') && facts && facts->isFolder;
    });
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, folder, fileUrl] {
        watcher->deleteLater();
        const QUrl folderUrl = FilePathBytes::toFileUrl(folder);
        // The order matters: the opener runs only after the check has passed, and its false counts
        // as a failure too.
        if (watcher->result() && m_openFolder && m_openFolder(folderUrl)) {
            Q_EMIT openedFolder(folderUrl);
            return;
        }
        kRevealLog.failed(QStringLiteral("Showing a file in the file manager"),
            QStringLiteral("neither the file manager nor the desktop's opener took it or its folder"));
        Q_EMIT gaveUp(fileUrl);
    });
    // Set after connecting, so that a check that ends at once is still heard.
    watcher->setFuture(isFolder);
}

} // namespace tovanel
