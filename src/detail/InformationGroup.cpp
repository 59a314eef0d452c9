#include "detail/InformationGroup.h"

#include "ui/controls/InfoGroup.h"

#include <QCoreApplication>

namespace tovanel {

InfoGroup* makeInformationGroup(const QList<InformationRow>& rows, QWidget* parent)
{
    QList<InfoRow> shown;
    shown.reserve(rows.size());
    for (const InformationRow& row : rows)
        shown.append(InfoRow {row.label, row.value, row.mono, row.iconBundleID});
    //: Detail: heading of the card of facts about the clip (counts, size, source, copy history)
    return new InfoGroup(QCoreApplication::translate("DetailInformation", "Information"), shown, parent);
}

} // namespace tovanel
