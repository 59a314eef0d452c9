#include "backup/ui/BackupRowTransition.h"

#include "ui/PopTransition.h"
#include "ui/ViewEnvironment.h"

#include <QLayout>
#include <QWidget>

namespace tovanel {

namespace {

// Qt lays the window out at once when a row shows, but only asks for it when one hides; this does for a hide what Qt
// does for a show, from the row's block up to the sheet, so that what comes next sees the new state.
void layOutAtOnce(QWidget* row)
{
    for (QWidget* parent = row->parentWidget(); parent != nullptr && parent->isVisible();
         parent = parent->parentWidget()) {
        if (QLayout* layout = parent->layout())
            layout->activate();
        if (parent->isWindow())
            break;
    }
}

} // namespace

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
        layOutAtOnce(row);
    }
}

void setBackupRowsShown(std::initializer_list<BackupRowChange> changes)
{
    for (const bool shown : {false, true}) {
        for (const BackupRowChange& change : changes) {
            if (change.shown != shown)
                continue;
            if (change.fades) {
                setBackupRowShown(change.row, shown);
            } else if (change.row->isHidden() == shown) {
                change.row->setVisible(shown);
                if (!shown)
                    layOutAtOnce(change.row);
            }
        }
    }
}

} // namespace tovanel
