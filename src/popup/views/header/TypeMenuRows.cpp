/*
 * Computes the type menu's rows as plain values, without touching widgets or the model. TypeMenu
 * asks the latch for the filter to check and passes it to typeMenuRows() with the counts.
 */
#include "popup/views/header/TypeMenuRows.h"

#include "popup/views/header/FilterBarLabels.h"

#include <QCoreApplication>

namespace tovanel {

ClipboardFilter TypeMenuLatch::selectedFilter(bool isOpen, const ClipboardFilter& modelFilter)
{
    if (isOpen)
        m_filter = modelFilter;
    return m_filter;
}

QList<TypeMenuRow> typeMenuRows(bool isOpen, int highlight, const QHash<ClipboardFilter, qint64>& counts,
    const ClipboardFilter& selected, const PopupBindings& bindings)
{
    QList<TypeMenuRow> rows;
    const QList<ClipboardFilter>& filters = ClipboardFilter::orderedFilters();
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const ClipboardFilter& filter = filters.at(i);
        TypeMenuRow row;
        row.filter = filter;
        row.systemImage = typeFilterSymbol(filter);
        row.title = filter.isAll()
            //: Type menu: the row that shows every kind
            ? QCoreApplication::translate("TypeMenu", "All Types")
            : typeFilterLabel(filter);
        const qint64 count = counts.value(filter, 0);
        // A missing or zero count leaves row.count empty, which is also what dims the row below.
        if (count >= 1)
            row.count = count;
        if (const auto shortcut = popupShortcutForFilter(filter)) {
            const QString caps = chordCaps(bindings, *shortcut);
            // A filter whose chord is unbound gets no shortcut rather than an empty one.
            if (!caps.isEmpty())
                row.shortcut = caps;
        }
        row.selected = filter == selected;
        row.highlighted = i == highlight;
        // TypeMenu passes no counts while closed; without the isOpen test every row but the first
        // kind, "All Types", would dim during the fade.
        row.dimmed = isOpen && !filter.isAll() && !row.count;
        rows.append(row);
    }
    return rows;
}

} // namespace tovanel
