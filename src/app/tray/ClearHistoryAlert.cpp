#include "app/tray/ClearHistoryAlert.h"

#include <QPushButton>

namespace tovanel {

ClearHistoryAlert::ClearHistoryAlert(QWidget* parent)
    : QMessageBox(parent)
{
    setIcon(QMessageBox::Warning);
    //: Alert title: confirm the destructive Clear-history action
    setText(tr("Clear all clipboard history?"));
    //: Alert body: warns that Clear History deletes everything, pinned included, irreversibly
    setInformativeText(tr("This permanently removes every saved item, including pinned ones. It can’t be undone."));
    //: Alert button: confirm deleting all clipboard history (destructive)
    m_clear = addButton(tr("Clear All"), QMessageBox::DestructiveRole);
    //: Alert button: dismiss the Clear-history confirmation without clearing
    m_cancel = addButton(tr("Cancel"), QMessageBox::RejectRole);
    // No button answers Return: neither is the default, and a focused button does not take Return either.
    for (QPushButton* button : {m_clear, m_cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setEscapeButton(m_cancel);
}

bool ClearHistoryAlert::ask()
{
    ClearHistoryAlert alert;
    alert.exec();
    return alert.confirmed();
}

} // namespace tovanel
