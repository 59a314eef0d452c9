#pragma once

#include "backup/ui/BackupCheckList.h"

#include <QWidget>

#include <functional>

namespace tovanel {

class BackupTextButton;

// The what's-included sheet's list of applications: a pop-up 260 wide under its button, one check row per
// application with its icon, a divider and "Exclude none". Checking rows and "Exclude none" leave it open; a click
// outside closes it.
class BackupAppsDropdown final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 260;

    explicit BackupAppsDropdown(QWidget* parent = nullptr);

    BackupCheckListView* list() const { return m_list; }
    BackupTextButton* excludeNoneButton() const { return m_excludeNone; }
    // The rows and whether "Exclude none" has anything to clear.
    void setItems(QList<BackupCheckItem> items);

Q_SIGNALS:
    void toggled(int row);
    void excludeNone();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BackupCheckListView* m_list = nullptr;
    QWidget* m_divider = nullptr;
    BackupTextButton* m_excludeNone = nullptr;
};

} // namespace tovanel
