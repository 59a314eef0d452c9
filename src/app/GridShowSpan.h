#pragma once

#include <QObject>

class QAbstractScrollArea;

namespace tovanel {

// The performance log's "grid" span: from the grid taking the list's place in the shown popup (the grid switched on,
// or a filter that gives it tiles) to its first frame. The grid coming up with the popup itself belongs to the
// popup's own span.
class GridShowSpan final : public QObject {
    Q_OBJECT
public:
    static void install(QAbstractScrollArea& grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit GridShowSpan(QAbstractScrollArea& grid);

    QAbstractScrollArea& m_grid;
    // The viewport watched, kept apart from the grid: its events come while the grid is being destroyed too, when the
    // grid can no longer be asked for it.
    const QObject* m_viewport;
    bool m_awaitingFrame = false;
};

} // namespace tovanel
