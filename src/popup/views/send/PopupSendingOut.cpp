/*
 * Builds the commands that send clips out of the popup, wires them to desktop services and passes
 * the popup's shortcuts on to them. Web search, saving, sharing and the row menu each have a
 * command object; pin and delete go straight to the model. The commands hold references to one
 * another and to the host, so the host must outlive this object and construction runs from the
 * services up to the row menu.
 */
#include "popup/views/send/PopupSendingOut.h"

#include "platform/linux/DesktopOpener.h"
#include "popup/model/PopupModel.h"
#include "popup/views/send/FileRevealer.h"
#include "popup/views/send/RowActionsMenu.h"
#include "popup/views/send/SaveCommand.h"
#include "popup/views/send/SaveDialogs.h"
#include "popup/views/send/SendHost.h"
#include "popup/views/send/ShareCommand.h"
#include "popup/views/send/ShareServices.h"
#include "popup/views/send/WebCommand.h"
#include "ui/images/ImageCache.h"

#include <QDBusConnection>
#include <QDesktopServices>

namespace tovanel {

PopupSendingOut::PopupSendingOut(SendHost& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
    const auto openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    m_revealer = std::make_unique<FileRevealer>(QDBusConnection::sessionBus(), openUrl);

    SendHost* hostPointer = &host;
    // The service keeps a plain pointer to the host, which therefore has to stay alive as long as
    // the service can be used.
    auto copy = std::make_shared<CopyShareService>(
        [hostPointer](const QList<BulkPasteboardObject>& objects) { hostPointer->pasteboardWriteAnyObjects(objects); });
    auto email = std::make_shared<EmailShareService>(EmailShareService::defaultDesktop());
    m_presenter = std::make_unique<SharePresenter>(QList<std::shared_ptr<ShareService>> {copy, email});
    m_dialogs = std::make_unique<QtSaveDialogs>();

    WebCommand::Desktop desktop;
    // Only http, https and mailto reach the opener (WebActionLauncher); files go to the file manager.
    desktop.openURL
        = [](const QUrl& address, std::function<void(bool)> done) { DesktopOpener().open(address, std::move(done)); };
    // A plain pointer is enough here: m_revealer is declared before m_web, so it is destroyed
    // after it.
    FileRevealer* revealer = m_revealer.get();
    desktop.reveal = [revealer](const QUrl& url) { revealer->reveal(url); };
    m_web = std::make_unique<WebCommand>(host, desktop);
    m_share = std::make_unique<ShareCommand>(host, *m_presenter, ShareCommand::defaultImageLoader());
    m_save = std::make_unique<SaveCommand>(
        host, *m_dialogs, [](const QString& name) { return ImageCache::blobData(name); });
    // Comes last because it takes references to the three commands above.
    m_rowActions = std::make_unique<RowActionsMenu>(host, *m_web, *m_share, *m_save);
}

// Defined here, where the owned types are complete; the header only declares them, and unique_ptr
// needs the full type to delete.
PopupSendingOut::~PopupSendingOut() = default;

void PopupSendingOut::searchWeb(const ClipboardEntry& entry)
{
    m_web->searchWeb(entry);
}

void PopupSendingOut::saveToFile(const ClipboardEntry& entry)
{
    m_save->saveToFile(entry);
}

void PopupSendingOut::shareActive()
{
    m_share->shareActive();
}

void PopupSendingOut::openRowActionsForSelection()
{
    m_rowActions->openRowActionsForSelection();
}

void PopupSendingOut::togglePinActive()
{
    // With no active clip the shortcut does nothing. Only the id is passed on, and the model works
    // out which clips it stands for.
    if (const std::optional<ClipboardEntry> active = m_host.activeEntry())
        m_host.model().actionTargets().togglePinTargets(active->id);
}

void PopupSendingOut::deleteActive()
{
    if (const std::optional<ClipboardEntry> active = m_host.activeEntry())
        m_host.model().actionTargets().deleteTargets(active->id);
}

} // namespace tovanel
