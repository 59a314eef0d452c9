#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

namespace tovanel {

// What the popup remembers from one showing to the next: when it was last dismissed and the history's capture count
// then, the history's version it last showed, and whether a change is being made that views show without animating
// it. It decides whether a show brings the dismissed state back; what a show then does to the search, the rows and the
// selection is the coordinator's, since it spans them.
//
// Times are seconds on the continuous clock, which never goes back and counts across a suspend: a wall clock set back
// cannot make an old dismissal look recent. Reads no other owner of the popup model and emits nothing; the model calls
// it on the main thread only.
class PopupShowing {
public:
    // A dismissed state comes back when the popup is shown again within this many seconds (inclusive).
    static constexpr double retentionSeconds = 20.0;

    // What a show finds of the last dismissal.
    enum class Return {
        NoDismissal, // never dismissed, or shown again while showing
        Retained, // recent and nothing captured since: the dismissed state comes back
        Fresh, // too old, or the showing ended with a finishing action: start over
        FreshOnCapture, // something was captured since: start over on the new item
    };

    // A dismissal at `now` with the history at `captureSeq`. A showing that a paste, copy or other finishing action
    // ended is never near any show; an earlier dismissal no show consumed keeps its time, the capture count is always
    // the latest.
    void noteDismissal(double now, bool sessionCompleted, qint64 captureSeq);
    // What a show at `now`, with the history at `captureSeq`, finds of the last dismissal. It stays recorded until
    // consumeDismissal.
    Return returnAt(double now, qint64 captureSeq) const;
    void consumeDismissal();
    // The time of a dismissal no show has consumed yet; minus infinity after a finishing action.
    const std::optional<double>& dismissedAt() const;
    qint64 dismissedCaptureSeq() const;

    // Records the history's version at a dismissal; says whether it differs from the one recorded before (the list's
    // window then starts over).
    bool noteShownStoreVersion(qint64 version);
    const std::optional<qint64>& shownStoreVersion() const;

    // True while a change runs that views show without animating it (a reset at a show); nests.
    bool changeIsUnanimated() const;
    // Runs the change as one the views show without animating it.
    void withoutAnimation(const std::function<void()>& change);

private:
    std::optional<double> m_dismissedAt;
    qint64 m_dismissedCaptureSeq = 0;
    std::optional<qint64> m_shownStoreVersion;
    int m_unanimatedDepth = 0;
};

} // namespace tovanel
