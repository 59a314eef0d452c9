#pragma once

#include "platform/WindowFocus.h"

#include <QList>
#include <QSet>

namespace tovanel::testing {

// Window reads and activations that the test answers by hand.
class FakeWindowFocus final : public WindowFocus {
public:
    struct Read {
        RunningApplication application;
        std::function<void(std::optional<FocusedWindow>)> done;
    };
    struct Activation {
        quint64 window = 0;
        quint64 time = 0;
    };

    void readFocusedWindow(
        const RunningApplication& application, std::function<void(std::optional<FocusedWindow>)> done) override
    {
        reads.append({application, std::move(done)});
    }
    void activate(quint64 window, quint64 time, std::function<void(bool)> done) override
    {
        activations.append({window, time});
        if (done) {
            done(!goneWindows.contains(window));
        }
    }
    void placeOnAllDesktops(quint64 window) override { allDesktopWindows.append(window); }
    void setKeptAbove(quint64 window, bool above) override { keptAbove.append({window, above}); }
    bool hasTerminated(const RunningApplication& application) const override
    {
        return application.processId != 0 && terminated.contains(application.processId);
    }

    std::optional<bool> ownWindowHasKeyboard(quint64 window) const override
    {
        Q_UNUSED(window);
        return ownKeyboard;
    }
    void mapAgain(quint64 window) override { mappedAgain.append(window); }

    // Answers the read at `index` (its `done` is called now).
    void answer(qsizetype index, std::optional<FocusedWindow> window) { reads[index].done(window); }

    QList<Read> reads;
    QList<Activation> activations;
    QList<quint64> allDesktopWindows;
    QList<std::pair<quint64, bool>> keptAbove;
    QSet<qint64> terminated;
    QSet<quint64> goneWindows;
    // The desktop's word on our own windows' keyboard (absent: Qt's holds), and the windows mapped again.
    std::optional<bool> ownKeyboard;
    QList<quint64> mappedAgain;
};

} // namespace tovanel::testing
