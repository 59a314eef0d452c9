#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/RichSnapshot.h"
#include "paste/PasteOptions.h"
#include "paste/PastePlan.h"
#include "paste/PasteTargetPlan.h"
#include "paste/SerialAsyncQueue.h"
#include "platform/Pasteboard.h"

#include <QImage>
#include <QMetaObject>

#include <memory>
#include <optional>

namespace tovanel {

class PasteOrchestrator;

// One paste, from its queued start to its end: loads what the item needs, writes it, decides where the stroke
// goes, brings the target back, types the stroke, marks the item used and, when asked, puts the previous clipboard
// back. Each wait is a timer or a load that answers later; the job keeps itself alive across them and ends by
// calling the queue's `done`. It does nothing more once the orchestrator is gone.
class PasteJob : public std::enable_shared_from_this<PasteJob> {
public:
    // The shortest wait after the stroke before the previous clipboard is put back, and how much longer it waits
    // for the target to read what was pasted.
    static constexpr int kRestoreWaitMs = 180;
    static constexpr int kRestoreReadWaitMs = 1000;
    static constexpr int kFrontWaitMs = 40;
    static constexpr int kRaiseWaitMs = 90;
    // The longest wait for PRIMARY's owner to hand over what it holds, before a Shift+Insert paste offers the item.
    static constexpr int kPrimaryReadWaitMs = 300;

    static void run(PasteOrchestrator& orchestrator, const ClipboardEntry& entry, const PasteOptions& options,
        SerialAsyncQueue::Done done);

    PasteJob(PasteOrchestrator& orchestrator, ClipboardEntry entry, PasteOptions options, SerialAsyncQueue::Done done);
    ~PasteJob();

private:
    // What a paste keeps for putting the previous clipboard back.
    struct RestoreToken {
        qint64 generation = 0;
        QList<PasteboardItemData> items;
        qint64 changeCount = 0;
        bool strokeSent = false;
    };

    void start();
    void afterImage();
    void afterRichSnapshot();
    void takeRestoreToken();
    void write();
    void afterWrite();
    void afterWait();
    // A terminal that pastes PRIMARY: the item is offered there first, remembering what PRIMARY held.
    void offerPrimary();
    void sendStroke();
    void awaitTargetRead();
    void restore();
    void finish();

    // Runs the step later, unless the orchestrator has gone meanwhile.
    std::function<void()> later(void (PasteJob::*step)());
    bool orchestratorAlive() const;

    PasteOrchestrator& m_orchestrator;
    std::weak_ptr<bool> m_alive;
    ClipboardEntry m_entry;
    PasteOptions m_options;
    SerialAsyncQueue::Done m_done;

    std::optional<QImage> m_image;
    std::optional<RichSnapshot> m_richSnapshot;
    // What a file item gives back, built off the GUI thread.
    std::optional<PasteboardItemData> m_fileItem;
    bool m_trim = false;
    bool m_straighten = false;
    RestoreToken m_token;
    QString m_planName = QStringLiteral("standard");
    bool m_useControl = false;
    PasteTargetPlan m_targetPlan = PasteTargetPlan::refuse;
    bool m_raiseVerified = false;
    bool m_sendPermitted = false;
    quint64 m_focusYieldAtStart = 0;
    bool m_moveToTop = false;
    // The target asked for what we pasted after the stroke.
    bool m_targetRead = false;
    bool m_restoreWaitOver = false;
    QMetaObject::Connection m_servedConnection;
    QMetaObject::Connection m_primaryServedConnection;
    bool m_primaryOffered = false;
    qint64 m_primaryGeneration = 0;
    PasteboardItemData m_primaryPrevious;
};

} // namespace tovanel
