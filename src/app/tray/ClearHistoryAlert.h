#pragma once

#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace tovanel {

// The confirmation before the whole history is deleted: a warning with "Clear All" (destructive, and not the default
// button, so Return does not confirm) and "Cancel" (Escape).
class ClearHistoryAlert final : public QMessageBox {
    Q_OBJECT

public:
    explicit ClearHistoryAlert(QWidget* parent = nullptr);

    QPushButton* clearButton() const { return m_clear; }
    QPushButton* cancelButton() const { return m_cancel; }
    bool confirmed() const { return clickedButton() == m_clear; }

    // Runs the alert modally; true when "Clear All" was chosen.
    static bool ask();

private:
    QPushButton* m_clear = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace tovanel
