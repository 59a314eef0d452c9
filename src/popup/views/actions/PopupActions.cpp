#include "popup/views/actions/PopupActions.h"

#include "clipboard/BoundedFileProbe.h"
#include "clipboard/RichPasteboardPayload.h"
#include "paste/PasteLoads.h"
#include "platform/ConcurrentPool.h"
#include "popup/model/PopupModel.h"
#include "storage/BlobStore.h"
#include "ui/hover/HoverArbiter.h"
#include "ui/images/ImageCache.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>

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
    services.loadFileItem = &PasteLoads::loadFileItem;
    services.assembleBulk = [](QList<BulkItem> items, AssemblyDone done) {
        ConcurrentPool::shared()
            .submit(Priority::UserInitiated,
                [items = std::move(items)] { return bulkPasteboardObjects(items, BoundedFileProbe::shared()); })
            .then(QCoreApplication::instance(),
                [done = std::move(done)](const BulkPasteboardPayload& payload) { done(payload); });
    };
    services.suppressHoverUntilMouseMoves = [] { HoverArbiter::shared().suppressUntilMouseMoves(); };
    services.inputMethodPanelVisible = [] { return QGuiApplication::inputMethod()->isVisible(); };
    services.followFocusWindow = true;
    return services;
}

PopupActions::PopupActions(PopupActionsHost& host, Services services, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_copying(new ClipCopying(host,
          {std::move(services.loadFullImage), std::move(services.loadRichSnapshot), std::move(services.loadFileItem),
              std::move(services.assembleBulk)},
          this))
    , m_filterMenu(new FilterMenuCommands(host, std::move(services.suppressHoverUntilMouseMoves), this))
    , m_searchRefocus(
          new SearchRefocus(host, std::move(services.inputMethodPanelVisible), services.followFocusWindow, this))
{ }

PopupActions::~PopupActions() = default;

// Marking from the keyboard: Shift+↑/↓ grow and shrink the marked range around its anchor, and mark-all marks the
// whole list.
void PopupActions::extendMarksByStep(int step)
{
    m_host.model().actionTargets().extendMarksByStep(step);
}

void PopupActions::markAllClips()
{
    m_host.model().actionTargets().markAllFiltered();
}

} // namespace tovanel
