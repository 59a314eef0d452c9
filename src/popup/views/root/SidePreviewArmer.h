#pragma once

#include "clipboard/ClipboardEntry.h"
#include "platform/Clock.h"

#include <QObject>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

class AppSettings;
class PopupModel;

// What one arming of the side preview is for: a change of any field hides the card and starts the wait again.
struct PreviewArm {
    std::optional<QUuid> target; // the model's preview target
    quint64 tick = 0; // the model's browse tick: a keyboard move onto the same row counts again
    bool enabled = true; // the side preview setting
    std::optional<bool> truncated; // what the target's row measured of itself, none before it did
    bool grid = false; // the popup shows tiles
    bool operator==(const PreviewArm&) const = default;
};

// Decides when the side preview shows, follows the pointer or the keyboard, and goes. Each change of the arming
// hides the card it asked for at once and waits 0.3 s; after the wait the route is read again, the target's row decides
// whether the card would show more than the row, and the card is asked for with the item found at the start of the wait
// and the row's anchor (the list) or none (the grid). It holds no state between arms but the wait itself.
//
// The wait is a deadline on the continuous clock that a single-shot timer checks, so a test drives it with its own
// clock through wake(). Main thread only.
class SidePreviewArmer final : public QObject {
    Q_OBJECT
public:
    using Report = std::function<void(const std::optional<ClipboardEntry>&, std::optional<double> anchorY, bool grid)>;
    struct Inputs {
        // Whether the popup shows the grid of tiles.
        std::function<bool()> grid;
        // The preview target row's vertical centre from the top of the window's content, read at the moment of
        // showing; none when the list has no row on screen for it.
        std::function<std::optional<double>()> anchorY;
        // The popup's `onSidePreview`.
        Report report;
        // Whether the diagnostic lines are written (none: the process-wide switch).
        std::function<bool()> diagnostics;
    };

    static constexpr double kDelaySeconds = 0.3;

    SidePreviewArmer(PopupModel& model, AppSettings& settings, Inputs inputs, const Clock& clock = Clock::system(),
        QObject* parent = nullptr);
    ~SidePreviewArmer() override;

    // The arming the model and the settings give now.
    PreviewArm currentArm() const;
    // Reads the arming again; a change starts a new run (the root view calls it when the grid comes or goes).
    void evaluate();
    // Ends a waiting run without a report and forgets the arming, so the next evaluation starts afresh (the popup
    // hides).
    void cancel();
    // Compares the continuous clock with the deadline and finishes the run when it has passed.
    void wake();
    bool waiting() const { return m_pending.has_value(); }

private:
    void run();
    void finish();
    bool diagnostics() const;

    PopupModel& m_model;
    AppSettings& m_settings;
    Inputs m_inputs;
    const Clock& m_clock;
    std::optional<PreviewArm> m_arm;
    std::optional<ClipboardEntry> m_pending;
    bool m_shown = false; // the last report asked for the card
    double m_deadline = 0;
    QTimer m_timer;
};

} // namespace tovanel
