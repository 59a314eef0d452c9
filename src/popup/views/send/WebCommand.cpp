/*
 * Turns a clip into one step outside the application: an address handed to the desktop's opener,
 * or a file shown in the file manager. searchWeb lets WebSearchAction decide which it is and goes
 * on to openAddress or revealIfPresent. Both finish later, the first when the opener answers, the
 * second when the pool has tested the file; then they close the popup or show a toast.
 */
#include "popup/views/send/WebCommand.h"

#include "clipboard/FilePathBytes.h"
#include "history/ItemFiles.h"
#include "platform/BytePathFile.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "popup/model/PopupModel.h"
#include "popup/model/toasts/ToastState.h"
#include "popup/views/send/SendHost.h"
#include "settings/AppSettings.h"

#include <QFutureWatcher>
#include <QPointer>

namespace tovanel {

namespace {

const log::Logger kWebLog(QStringLiteral("websearch"));

} // namespace

WebCommand::WebCommand(SendHost& host, Desktop desktop, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_desktop(std::move(desktop))
{ }

void WebCommand::searchWeb(const ClipboardEntry& entry)
{
    if (diagnosticsEnabled())
        kWebLog.info(QStringLiteral("searchWeb: kind=%1").arg(contentTypeRawValue(entry.kind)));
    const WebSearchEngine engine = m_host.settings().webSearchEngine();
    const WebSearchAction::Action action = WebSearchAction::forEntry(entry, engine);
    switch (action.kind) {
    case WebSearchAction::Kind::Open:
    case WebSearchAction::Kind::Search: {
        // A link we do not open (file:, a custom scheme) is no opening: nothing is shown and the popup stays.
        const WebActionLauncher launcher(
            [this](const QUrl& address) {
                // True is returned before the opener has answered; the real outcome is handled in
                // openAddress's callback.
                openAddress(address);
                return true;
            },
            {});
        launcher.perform(action);
        return;
    }
    case WebSearchAction::Kind::Reveal:
        revealIfPresent(entry);
        return;
    case WebSearchAction::Kind::Unavailable:
        break;
    }
    // Reached from the Unavailable case: with web search turned off the command stays silent
    // instead of showing a toast.
    if (engine == WebSearchEngine::Off)
        return;
    m_host.model().toasts().showToast(
        tr("Nothing to search"), QStringLiteral("magnifyingglass"), ToastTint::statusRed());
}

void WebCommand::openAddress(const QUrl& address)
{
    if (!m_desktop.openURL)
        return;
    // The opener answers later, perhaps after this object is gone, so the callback holds a guarded
    // pointer and not `this`.
    QPointer<WebCommand> self(this);
    m_desktop.openURL(address, [self](bool opened) {
        if (!self)
            return;
        if (opened) {
            self->closeAfterOpening();
        } else {
            //: Toast after Open Link or Search Web when the desktop has no application for the address
            self->m_host.model().toasts().showToast(tr("No application could open the link"),
                QStringLiteral("exclamationmark.triangle.fill"), ToastTint::statusRed());
        }
        Q_EMIT self->openSettled();
    });
}

void WebCommand::revealIfPresent(const ClipboardEntry& entry)
{
    // The task gets its own copies of the test and the entry, so it touches neither this object
    // nor the caller's entry from the pool.
    const auto exists = m_desktop.fileExists;
    auto test = ConcurrentPool::shared().submit(Priority::UserInitiated, [exists, entry]() -> std::optional<QUrl> {
        const QByteArray path = ItemFiles::firstPathShared(entry);
        const bool there
            = !path.isEmpty() && (exists ? exists(FilePathBytes::escaped(path)) : BytePathFile::exists(path));
        return there ? std::optional(FilePathBytes::toFileUrl(path)) : std::nullopt;
    });
    auto* watcher = new QFutureWatcher<std::optional<QUrl>>(m_host.deferralContext());
    // With `this` as context the callback is dropped when the command is destroyed first. The
    // connection comes before setFuture so that a quick result is not missed.
    connect(watcher, &QFutureWatcher<std::optional<QUrl>>::finished, this, [this, watcher] {
        // Deletion waits for the event loop, so the result can still be read on the next line.
        watcher->deleteLater();
        const std::optional<QUrl> fileUrl = watcher->result();
        if (!fileUrl) {
            m_host.model().toasts().showToast(
                tr("Can't find that file"), QStringLiteral("folder.badge.questionmark"), ToastTint::statusRed());
        } else {
            const WebActionLauncher launcher({}, [this](const QUrl& url) {
                if (m_desktop.reveal)
                    m_desktop.reveal(url);
                return true;
            });
            launcher.perform(WebSearchAction::Action {WebSearchAction::Kind::Reveal, *fileUrl});
            // Revealing gives no answer back, so the popup closes without waiting for one, unlike
            // in openAddress.
            closeAfterOpening();
        }
        Q_EMIT revealSettled();
    });
    watcher->setFuture(test);
}

void WebCommand::closeAfterOpening()
{
    PopupModel& model = m_host.model();
    // With the window kept open, the action is not noted as completed either.
    if (model.layers().keepWindowOpen())
        return;
    model.noteActionCompleted();
    m_host.onDismiss();
}

} // namespace tovanel
