#pragma once

#include "clipboard/BulkActions.h"
#include "popup/views/send/SharePresenter.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace tovanel {

// The share items as the bulk copy writes them: the texts and web addresses as one string of lines, then the
// pictures and the file URLs in order.
QList<BulkPasteboardObject> sharePasteboardObjects(const QList<ShareItem>& items);

// "Copy": writes the items to the clipboard as the bulk copy does; shared at once.
class CopyShareService final : public ShareService {
public:
    using Write = std::function<void(const QList<BulkPasteboardObject>&)>;
    explicit CopyShareService(Write write);

    QString title() const override;
    bool isAvailable(const ShareBundle& bundle) const override;
    void perform(const ShareBundle& bundle, QWidget* sourceWindow, SharePresenter& delegate) override;

private:
    Write m_write;
};

// "Send by Email…": hands the items to the desktop's mail program through `xdg-email`, started detached and without
// a shell. Listed only when the desktop has a mailto handler (asked once, off the GUI thread); without one the picker
// says in its place that email needs a mail program. Images are written as
// PNG into a folder of their own inside the private stage folder, which is cleared with the other plaintext copies.
class EmailShareService final : public ShareService {
public:
    struct Desktop {
        // Starts a program detached with its arguments (bytes: a path need not be UTF-8), no shell parsing them;
        // false when it could not be started.
        std::function<bool(const QString& program, const QList<QByteArray>& arguments)> startDetached;
        // Whether a mailto handler exists; called once, on the pool.
        std::function<bool()> hasMailHandler;
        // The folder the images of one share are written into; created by the service.
        std::function<QString()> stageFolder;
    };
    // startDetachedProgram, the XDG folders, and a share-<UUID> folder in the blob store's stage folder.
    static Desktop defaultDesktop();

    explicit EmailShareService(Desktop desktop);

    QString title() const override;
    bool isAvailable(const ShareBundle& bundle) const override;
    QString unavailableNote(const ShareBundle& bundle) const override;
    void perform(const ShareBundle& bundle, QWidget* sourceWindow, SharePresenter& delegate) override;

    // Whether the mailto handler probe has answered (tests wait for it).
    bool probeAnswered() const { return m_state->answered.load(); }

    // The code reported when xdg-email cannot be started.
    static constexpr int kStartFailed = -1;

private:
    struct State {
        std::atomic<bool> answered {false};
        std::atomic<bool> hasHandler {false};
    };
    Desktop m_desktop;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace tovanel
