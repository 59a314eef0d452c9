#pragma once

// The popup model over the real stores with a manual clock (wall time and continuous time), for the tests of its life
// across showings: show and dismiss, the freeze, the pages, toasts, staged edits and hover.

#include "PopupModelTestSupport.h"
#include "platform/testing/ManualClock.h"

namespace tovanel::testing {

class PopupLifecycleFixture : public PopupModelFixture {
protected:
    PopupLifecycleFixture() { model->setClock(clock); }
    ~PopupLifecycleFixture() override { model.reset(); }

    void remakeModel()
    {
        makeModel();
        model->setClock(clock);
    }

    // A copy made now in another application: a new item at the top of the history, counted as a capture.
    ClipboardEntry capture(const QString& text)
    {
        static double seconds = 800000000.0;
        ClipboardEntry entry = item(text);
        seconds += 1.0;
        entry.createdAt = Timestamp::fromReferenceSeconds(seconds);
        entry.copiedAt = entry.createdAt;
        history.insertCaptured(entry);
        return entry;
    }

    // The controller's show and hide, as far as the model takes part in them.
    bool show(bool panelWasVisible = false)
    {
        model->resumeUI();
        return model->prepareForShow(panelWasVisible);
    }
    void hide()
    {
        model->layers().endShareFlow();
        model->notes().flushPendingDetailEdits(PopupNotes::FlushWrites::queued);
        model->disarmAnimations();
        model->noteDismissed();
        model->suspendUI();
    }

    ManualClock clock;
};

} // namespace tovanel::testing
