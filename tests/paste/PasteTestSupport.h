/*
 * Records what a paste orchestrator asks of its controller, so a test can compare both the order
 * and the content of the calls. A test sets the host's public fields, drives the orchestrator,
 * then reads back the steps, toasts and counters. Answers the orchestrator needs, such as the
 * paste flags or a full picture, come from those same fields. The rig joins this host with the
 * fakes, a real settings object and a real history store, and its member order is part of how it
 * works.
 */
#pragma once

#include "history/ClipboardStore.h"
#include "paste/PasteHost.h"
#include "paste/PasteOrchestrator.h"
#include "paste/PasteTargetTracker.h"
#include "platform/testing/FakeFrontmostApplication.h"
#include "platform/testing/FakeKeyStrokeSink.h"
#include "platform/testing/FakePasteboard.h"
#include "platform/testing/FakeWindowFocus.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/ManualClock.h"
#include "settings/AppSettings.h"

#include <QStringList>

namespace tovanel::testing {

// The controller as the orchestrator sees it: every call is written down as a step, in order.
class FakePasteHost final : public PasteHost {
public:
    // Retargets and adoptions go to the counters below instead, and clearing the flags or loading
    // a picture leaves no step, so a list compared with this one must not expect them.
    QStringList steps;
    QList<PasteToast> toasts;
    int retargets = 0;
    int adoptions = 0;
    bool keepOpen = false;
    bool panelVisibleNotKey = true;
    OneShotPasteFlags flags;
    // Answers the picture loads (none: a failed load); set `holdImageLoads` to answer by hand.
    std::optional<QImage> image;
    bool holdImageLoads = false;
    // Callbacks in the order the loads were asked for; a test takes one out and calls it with a
    // picture, or with nothing for a failed load.
    QList<std::function<void(std::optional<QImage>)>> heldImageLoads;

    void retargetScope() override { ++retargets; }
    void closeCheatSheet() override { steps << QStringLiteral("closeCheatSheet"); }
    bool keepWindowOpen() const override { return keepOpen; }
    OneShotPasteFlags pasteFlags() const override { return flags; }
    void clearPasteModifiers() override { flags = {}; }
    void noteActionCompleted() override { steps << QStringLiteral("noteActionCompleted"); }
    void showToast(const PasteToast& toast) override
    {
        toasts.append(toast);
        steps << QStringLiteral("toast ") + toast.message;
    }
    void hidePopup(bool passive) override
    {
        steps << (passive ? QStringLiteral("hide passive") : QStringLiteral("hide"));
    }
    void resignPanelKeepingItVisible() override { steps << QStringLiteral("resignPanel"); }
    bool panelVisibleAndNotKey() const override { return panelVisibleNotKey; }
    void makePanelKey() override { steps << QStringLiteral("makePanelKey"); }
    void adoptPasteboardChangeCount() override { ++adoptions; }
    void loadFullImage(const QString&, std::function<void(std::optional<QImage>)> done) override
    {
        if (holdImageLoads) {
            heldImageLoads.append(std::move(done));
            return;
        }
        // Unless loads are held, the answer arrives before this call returns, so the caller's
        // continuation runs nested inside its own request.
        done(image);
    }
    void promptForAccessibility() override { steps << QStringLiteral("promptForAccessibility"); }
    void openAccessibilitySettings() override { steps << QStringLiteral("openAccessibilitySettings"); }
};

// The orchestrator over fakes: settings, history, target tracker, front application, windows, pasteboard, key
// strokes and clock.
struct PasteRig {
    explicit PasteRig(const QString& own = QStringLiteral("io.tovanel.Tovanel"))
        : tracker(own)
        , orchestrator(host,
              PasteOrchestrator::Services {settings, store, tracker, frontmost, focus, pasteboard, keys, clock}, own)
    { }

    FakePasteHost host;
    InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    ClipboardStore store;
    PasteTargetTracker tracker;
    FakeFrontmostApplication frontmost;
    FakeWindowFocus focus;
    FakePasteboard pasteboard;
    FakeKeyStrokeSink keys;
    ManualClock clock;
    // Must stay last: members are built in declaration order, and the constructor hands over all
    // the others. It is also destroyed first.
    PasteOrchestrator orchestrator;
};

} // namespace tovanel::testing
