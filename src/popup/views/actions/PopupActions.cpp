#include "popup/views/actions/PopupActions.h"

#include "clipboard/BoundedFileProbe.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/ConcurrentPool.h"
#include "popup/model/PopupModel.h"
#include "popup/model/ToastState.h"
#include "storage/BlobStore.h"
#include "ui/hover/HoverArbiter.h"
#include "ui/images/ImageCache.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>

namespace tovanel {

PopupActions::Services PopupActions::defaultServices()
{
    Services services;
    services.loadFullImage = [](const QString& blobName, ImageDone done) {
        ImageCache::shared().fullImageUrgent(blobName, std::move(done));
    };
    services.loadRichSnapshot = [](const QString& blobName, SnapshotDone done) {
        // The read, the opening with the at-rest key and the decoding leave the main thread; the answer comes back
        // to it, bound to the application so that it arrives even after the popup's views are gone.
        ConcurrentPool::shared()
            .submit(Priority::UserInitiated,
                [blobName] {
                    const std::optional<QByteArray> bytes = BlobStore::shared().read(blobName);
                    return bytes ? RichPasteboardPayload::decode(*bytes) : RichSnapshot();
                })
            .then(QCoreApplication::instance(), [done = std::move(done)](RichSnapshot snapshot) { done(snapshot); });
    };
    services.suppressHoverUntilMouseMoves = [] { HoverArbiter::shared().suppressUntilMouseMoves(); };
    services.inputMethodPanelVisible = [] { return QGuiApplication::inputMethod()->isVisible(); };
    services.fileProbe = &BoundedFileProbe::shared();
    services.followFocusWindow = true;
    return services;
}

PopupActions::PopupActions(PopupActionsHost& host, Services services, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_services(std::move(services))
{
    if (!m_services.fileProbe)
        m_services.fileProbe = &BoundedFileProbe::shared();
    if (m_services.followFocusWindow) {
        m_keyWindow = QGuiApplication::focusWindow();
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &PopupActions::focusWindowChanged);
    }
}

PopupActions::~PopupActions() = default;

void PopupActions::showToast(const QString& message, const QString& symbol, bool success)
{
    m_host.model().toasts().showToast(message, symbol, success ? ToastTint::statusGreen() : ToastTint::statusRed());
}

} // namespace tovanel
