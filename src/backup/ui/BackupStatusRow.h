#pragma once

#include "backup/BackupFlow.h"

#include <QWidget>

class QLabel;
class QTimer;

namespace tovanel {

class PaintedView;

// The line of a backup sheet that shows its phase: nothing at all while idle (hidden, so it takes no room), a
// spinner and "Working…" while running, a green check and the message after a success, a red triangle and the
// message after a failure. Messages wrap onto as many lines as they need, aligned on the first line.
class BackupStatusRow final : public QWidget {
    Q_OBJECT
public:
    explicit BackupStatusRow(QWidget* parent = nullptr);

    const BackupPhase& phase() const { return m_phase; }
    void setPhase(const BackupPhase& phase);
    QLabel* messageLabel() const { return m_message; }
    // The spinner stands still under reduce motion.
    bool spinnerTurning() const;

protected:
    bool event(QEvent* event) override;

private:
    void restyle();

    BackupPhase m_phase;
    QWidget* m_spinner = nullptr;
    PaintedView* m_symbol = nullptr;
    QLabel* m_message = nullptr;
    QTimer* m_turn = nullptr;
    int m_angle = 0;
};

} // namespace tovanel
