#pragma once

#include "clipboard/ClipboardEntry.h"
#include "paste/ScreenGeometry.h"
#include "popup/views/send/SharePresenter.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

namespace tovanel {

class SendHost;

// The share command: turns the active clip, or the marked clips it belongs to, into share items (images loaded at
// full size one after another; a file clip's items, every file of a several-file clip, made on the pool, where its
// list is read and each file looked for) and opens the picker beside the clip. After a service shared them the popup
// closes unless Keep on Top is on. The loads are neither stored nor cancelled: once they are done the command checks
// that the panel is still up, the page and the targets are the same, and otherwise stops without a word. Main thread
// only.
class ShareCommand final : public QObject {
    Q_OBJECT

public:
    using ImageDone = std::function<void(std::optional<QImage>)>;
    // The full-size image of a blob; `done` runs on the main thread, later than the call.
    using LoadImage = std::function<void(const QString& blobName, ImageDone done)>;
    // The image cache's urgent full-size load.
    static LoadImage defaultImageLoader();
    using FileItemsDone = std::function<void(QList<ShareItem>)>;
    // The share items of a file clip; `done` runs on the main thread, later than the call.
    using LoadFileItems = std::function<void(const ClipboardEntry& entry, FileItemsDone done)>;
    // shareItems, or fileShareItems of the list of a several-file clip, on the pool.
    static LoadFileItems defaultFileItemsLoader();

    ShareCommand(SendHost& host, SharePresenter& presenter, LoadImage loadImage, QObject* parent = nullptr);

    // For tests: how a file clip's items are made.
    void setFileItemsLoader(LoadFileItems load) { m_loadFileItems = std::move(load); }

    void shareActive();
    void share(const ClipboardEntry& entry);
    // Opens the picker in the popup panel for the items.
    void presentShareItems(const ShareBundle& bundle);
    // The presenter's did-share: the popup hides on the next turn unless Keep on Top is on.
    void finishShareFlow();

    // Where the picker goes: its anchor in y-up screen coordinates (a 1 × 1 rectangle at the list's point, or the
    // detail page's share button, or the middle of the content).
    UpRect pickerAnchor();

Q_SIGNALS:
    // A picker was opened (tests read the presenter's picker).
    void pickerShown(SharePicker* picker, QPoint topLeft);

private:
    struct Task;
    void continueTask(const std::shared_ptr<Task>& task);
    void finishTask(const std::shared_ptr<Task>& task);

    SendHost& m_host;
    SharePresenter& m_presenter;
    LoadImage m_loadImage;
    LoadFileItems m_loadFileItems = defaultFileItemsLoader();
};

} // namespace tovanel
