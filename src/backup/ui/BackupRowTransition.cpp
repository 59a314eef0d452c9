#include "backup/ui/BackupRowTransition.h"

#include "ui/PopTransition.h"
#include "ui/ViewEnvironment.h"

#include <QWidget>

namespace tovanel {

void setBackupRowShown(QWidget* row, bool shown)
{
    // Off screen (the sheet being built, or a block that is itself hidden) the row just takes its state.
    QWidget* parent = row->parentWidget();
    if (parent == nullptr || !parent->isVisible()) {
        row->setVisible(shown);
        return;
    }
    if (row->isHidden() != shown)
        return;
    const ViewEnvironment environment = ViewEnvironment::of(row);
    if (shown) {
        row->show();
        PopTransition::enter(row, environment);
    } else {
        PopTransition::exit(row, environment);
        row->hide();
    }
}

} // namespace tovanel
