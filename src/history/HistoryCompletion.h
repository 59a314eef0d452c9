#pragma once

#include <QList>

#include <functional>

namespace tovanel {

// Whether the live history holds every item yet, and what waits until it does. The storage start-up ends before the
// rows of a large history are in memory; what needs the whole history (a capture that may merge into an item not yet
// loaded, the limits, bulk removals, the popup) is held here and run in the order it came once the rows are adopted.
// Main thread only.
class HistoryCompletion {
public:
    bool isComplete() const { return m_complete; }
    // The history's rows are being read: actions wait from now on.
    void expectRows() { m_complete = false; }
    // Runs the action at once when the history is complete, else once it is.
    void whenComplete(std::function<void()> action);
    // The rows are in: the actions that waited run in the order they came. One that asks to wait meanwhile runs at
    // once, the history being complete.
    void finish();

private:
    bool m_complete = true;
    QList<std::function<void()>> m_waiting;
};

} // namespace tovanel
