/*
 * Gathers share items for a clip and hangs a picker beside it. share() records the page and the
 * target ids in a Task; continueTask fills the Task one target at a time and is called again by
 * each loader's callback; finishTask joins the results and compares the recorded state with the
 * popup as it is by then. Only if they still agree does presentShareItems place and show the
 * picker. The callbacks share ownership of the Task, so it lives as long as a load is pending.
 */
#include "popup/views/send/ShareCommand.h"

#include "clipboard/ShareItems.h"
#include "history/ItemFiles.h"
#include "history/SaveAsExport.h"
#include "paste/ActionsMenuPlacement.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "popup/model/PopupModel.h"
#include "popup/model/toasts/ToastState.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/send/SendHost.h"
#include "ui/controls/KitMenuStyle.h"
#include "ui/images/ImageCache.h"

#include <QPointer>
#include <QTimer>

namespace tovanel {

namespace {

const log::Logger kShareLog(QStringLiteral("share"));

QList<QUuid> idsOf(const QList<ClipboardEntry>& entries)
{
    QList<QUuid> ids;
    for (const ClipboardEntry& entry : entries)
        ids.append(entry.id);
    return ids;
}

// Used for the diagnostics line only. A route that is not the list must carry a detailID, which is
// dereferenced here.
QString routeText(const PopupRoute& route)
{
    if (route.isList())
        return QStringLiteral("list");
    return QStringLiteral("detail(%1)").arg(route.detailID->toString(QUuid::WithoutBraces).toUpper());
}

// Qt gives the widget's corner with y growing downwards; the result is flipped to the y-up
// coordinates that the placement functions work in.
UpRect globalRectOf(const QWidget& widget)
{
    const QPoint topLeft = widget.mapToGlobal(QPoint(0, 0));
    return QtScreenLayout::fromYDown(QRectF(topLeft, QSizeF(widget.size())));
}

} // namespace

// targets, route, clipID and targetIDs are fixed when the share starts. loaded grows in the order
// of targets, so its size is also the index of the next target to load.
struct ShareCommand::Task {
    QList<ClipboardEntry> targets;
    PopupRoute route;
    QUuid clipID;
    QList<QUuid> targetIDs;
    struct Loaded {
        ClipboardEntry entry;
        // Empty for a clip that needed no image load and for a load that gave no usable picture;
        // shareItems is then called without one.
        std::optional<QImage> image;
        std::optional<QList<ShareItem>> files; // a file clip's items, made on the pool
    };
    QList<Loaded> loaded;
};

ShareCommand::LoadImage ShareCommand::defaultImageLoader()
{
    return [](const QString& name, ImageDone done) {
        ImageCache::shared().fullImageUrgent(
            name, [done = std::move(done)](std::optional<QImage> image) { done(std::move(image)); });
    };
}

ShareCommand::LoadFileItems ShareCommand::defaultFileItemsLoader()
{
    return [](const ClipboardEntry& entry, FileItemsDone done) {
        // The list's blob, its URIs and the test of every file are disk work: all of it off the GUI thread.
        ConcurrentPool::shared().post(Priority::UserInitiated, [entry, done = std::move(done)] {
            // A clip whose list lives in a snapshot is read through the shared store first; other
            // file clips give their items straight from the entry.
            QList<ShareItem> items = ItemFiles::readsFromSnapshot(entry) ? fileShareItems(ItemFiles::readShared(entry))
                                                                         : shareItems(entry);
            // The callback goes on to touch the command and the popup model, so it is posted back
            // to the main thread.
            postToMain([done, items = std::move(items)] { done(items); });
        });
    };
}

ShareCommand::ShareCommand(SendHost& host, SharePresenter& presenter, LoadImage loadImage, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_presenter(presenter)
    , m_loadImage(std::move(loadImage))
{ }

void ShareCommand::shareActive()
{
    if (const std::optional<ClipboardEntry> active = m_host.activeEntry())
        share(*active);
}

void ShareCommand::share(const ClipboardEntry& entry)
{
    PopupModel& model = m_host.model();
    // Refused before any load starts. finishTask tests for an empty bundle again, because a load
    // can still come back with nothing.
    if (!model.actionTargets().targetsShareable(entry.id)) {
        model.toasts().showToast(tr("Nothing to share"), QStringLiteral("square.and.arrow.up"), ToastTint::statusRed());
        return;
    }
    auto task = std::make_shared<Task>();
    task->targets = model.actionTargets().actionTargetEntries(entry.id);
    task->route = model.layers().route();
    task->clipID = entry.id;
    task->targetIDs = idsOf(task->targets);
    // Starting a share counts as the user's interaction: a capture arriving meanwhile does not move the selection.
    model.selection().noteShowInteraction();
    continueTask(task);
}

void ShareCommand::continueTask(const std::shared_ptr<Task>& task)
{
    // One load at a time, in target order.
    while (task->loaded.size() < task->targets.size()) {
        // With three targets and one already loaded, this takes targets.at(1).
        const ClipboardEntry& next = task->targets.at(task->loaded.size());
        // A load cannot be called back, so the command may be gone when it ends. The callback then
        // returns, and the Task goes with its last owner.
        QPointer<ShareCommand> self(this);
        const ClipboardEntry entry = next;
        if (next.kind == ClipboardContentType::Image && next.blobFilename && m_loadImage) {
            m_loadImage(*next.blobFilename, [self, task, entry](std::optional<QImage> image) {
                if (!self)
                    return;
                // A null QImage is treated like a failed load, so finishTask has a single empty
                // case to handle.
                if (image && image->isNull())
                    image.reset();
                // The result must be appended before continuing, even when the load failed:
                // otherwise the size would not advance and the same target would be loaded again.
                task->loaded.append({entry, std::move(image), std::nullopt});
                self->continueTask(task);
            });
            // This pass ends here and the callback starts the next one. Looping on would request
            // the same target twice, as loaded has not grown yet.
            return;
        }
        if (next.kind == ClipboardContentType::File && m_loadFileItems) {
            m_loadFileItems(entry, [self, task, entry](QList<ShareItem> items) {
                if (!self)
                    return;
                task->loaded.append({entry, std::nullopt, std::move(items)});
                self->continueTask(task);
            });
            return;
        }
        // Text and other kinds, and an image clip without a blob name, need no load; finishTask
        // makes their items directly.
        task->loaded.append({next, std::nullopt, std::nullopt});
    }
    finishTask(task);
}

void ShareCommand::finishTask(const std::shared_ptr<Task>& task)
{
    ShareBundle bundle;
    for (Task::Loaded& loaded : task->loaded) {
        // An empty list from the file loader is kept as it is; shareItems is called only when no
        // file list was made. The list is moved out of the Task, so a Task can be finished only
        // once.
        const ClipboardEntry& entry = loaded.entry;
        // A hundred thousand files' items are moved, not copied.
        QList<ShareItem> items = loaded.files ? std::move(*loaded.files) : shareItems(entry, loaded.image);
        // Names are added for picture items alone, in item order: a text followed by two pictures
        // gives two names, the first for the first picture. This has to come before the items are
        // moved into the bundle.
        for (const ShareItem& item : items) {
            if (item.kind() == ShareItem::Kind::Image)
                bundle.imageFileNames.append(SaveAsExport::datedFileName(entry, QStringLiteral("png")));
        }
        if (bundle.items.isEmpty())
            bundle.items = std::move(items);
        else
            bundle.items.append(std::move(items));
    }
    PopupPanel* panel = m_host.panel();
    if (!panel || !panel->isVisible())
        return;
    PopupModel& model = m_host.model();
    // Another page may have been opened during the loads, and the picker would then hang from the
    // wrong place.
    if (model.layers().route() != task->route)
        return;
    // The targets are worked out afresh and compared by id and order: if the share began with
    // clips A and B and C has been marked since, it ends here.
    if (idsOf(model.actionTargets().actionTargetEntries(task->clipID)) != task->targetIDs)
        return;
    if (bundle.items.isEmpty()) {
        model.toasts().showToast(tr("Nothing to share"), QStringLiteral("square.and.arrow.up"), ToastTint::statusRed());
        return;
    }
    presentShareItems(bundle);
}

// The panel must exist when this is called; presentShareItems checks that first.
UpRect ShareCommand::pickerAnchor()
{
    PopupPanel* panel = m_host.panel();
    const UpRect frame = QtScreenLayout::fromYDown(QRectF(panel->frameGeometry()));
    const PopupModel& model = m_host.model();
    if (model.layers().route().isList()) {
        const QPointF point = shareAnchorPoint(frame, m_host.rowAnchor(), m_host.showsGrid());
        return UpRect {point.x(), point.y(), 1, 1};
    }
    // A hidden button has no useful place on screen, so the middle of the content is used in its
    // stead.
    if (QWidget* button = m_host.detailShareAnchor().view; button && button->isVisible())
        return globalRectOf(*button);
    QWidget* content = panel->content() ? panel->content() : panel;
    const UpRect bounds = globalRectOf(*content);
    return UpRect {bounds.midX(), bounds.y + bounds.height / 2, 1, 1};
}

void ShareCommand::presentShareItems(const ShareBundle& bundle)
{
    PopupPanel* panel = m_host.panel();
    if (!panel)
        return;
    panel->raise();
    panel->activateWindow();
    PopupModel& model = m_host.model();
    QPointer<PopupModel> weakModel(&model);
    // Set before makePicker, which reports the flow as active at once. The model is held weakly
    // because the presenter keeps this closure after the call.
    m_presenter.onFlowActiveChange = [weakModel](bool active) {
        if (weakModel)
            weakModel->layers().setShareFlowActive(active);
    };
    if (diagnosticsEnabled()) {
        kShareLog.info(QStringLiteral("presentShareItems: items=%1 route=%2")
                           .arg(bundle.items.size())
                           .arg(routeText(model.layers().route())));
    }
    const UpRect anchor = pickerAnchor();
    QPointer<ShareCommand> self(this);
    SharePicker* picker = m_presenter.makePicker(bundle, panel, [self] {
        if (self)
            self->finishShareFlow();
    });
    // The popup's own look (its theme, light or dark) rather than the desktop's plain menu.
    KitMenuStyle::apply(picker->menu(), panel->content() ? panel->content() : panel);
    // The picker hangs from the anchor, or stands on it when it does not fit below.
    const QtScreenLayout screens;
    // Measured after the style is applied, since a menu's size hint depends on its style.
    const double height = picker->menuSize().height();
    const std::optional<UpRect> panelScreen = QtScreenLayout::visibleFrameOfWindowScreen(panel->screen());
    // The panel's own frame stands in when no visible frame is found for its screen.
    const UpRect fallback = panelScreen.value_or(QtScreenLayout::fromYDown(QRectF(panel->frameGeometry())));
    const UpRect visible = actionsMenuVisibleFrame(screens.screens(), anchor, fallback);
    const QPointF point = actionsMenuPopUpPoint(anchor, height, visible);
    // Placement was worked out with y upwards; QMenu wants y downwards, so the point is flipped
    // about the primary screen's bottom.
    const QPoint topLeft = ScreenGeometry::pointFromYDown(point, QtScreenLayout::primaryBottom()).toPoint();
    picker->showAt(topLeft);
    Q_EMIT pickerShown(picker, topLeft);
}

void ShareCommand::finishShareFlow()
{
    // With the window kept open, the action is not noted as completed either.
    PopupModel& model = m_host.model();
    if (model.layers().keepWindowOpen())
        return;
    model.noteActionCompleted();
    // Dismissal waits for the next turn, so the service and presenter calls that led here have
    // returned before the popup closes.
    QTimer::singleShot(0, m_host.deferralContext(), [this] { m_host.onDismiss(); });
}

} // namespace tovanel
