/*
 * Keeps a fixed list of row widgets and repaints their faces from freshly computed row values. The
 * widgets are made once, in the order of ClipboardFilter::orderedFilters(), and typeMenuRows()
 * returns its rows in that order too, so one index means the same filter in m_rows, m_rowWidgets
 * and the highlight. setState() and the model's and settings' signals all end in rebuild().
 */
#include "popup/views/header/TypeMenu.h"

#include "popup/model/PopupModel.h"
#include "popup/views/header/FilterBarLabels.h"
#include "settings/AppSettings.h"
#include "ui/AccessibleTree.h"
#include "ui/ActiveDescendantEvent.h"
#include "ui/controls/DropdownRow.h"

#include <QVBoxLayout>

namespace tovanel {

TypeMenu::TypeMenu(
    PopupModel& model, AppSettings& settings, std::function<void(ClipboardFilter)> onSelect, QWidget* parent)
    : DropdownPanelChrome(kWidth, parent)
    , m_model(model)
    , m_settings(settings)
    , m_onSelect(std::move(onSelect))
{
    // A list of its rows to screen readers; the search field keeps the keyboard while the highlight moves.
    setAccessibleContainerRole(this, QAccessible::List);
    setAccessibleName(typeFilterLabel(ClipboardFilter::all()));
    QVBoxLayout* layout = contentLayout();
    const QMargins shadow = shadowMargins();
    layout->setContentsMargins(shadow + QMargins(6, 6, 6, 6));
    layout->setSpacing(1);
    for (const ClipboardFilter& filter : ClipboardFilter::orderedFilters()) {
        auto* row = new DropdownRow([this, filter] {
            if (m_onSelect)
                m_onSelect(filter);
        });
        layout->addWidget(row);
        m_rowWidgets.append(row);
    }
    // While closed, changes of filter or results are skipped; setState() rebuilds on the next
    // opening anyway.
    const auto refreshWhileOpen = [this] {
        if (m_isOpen)
            rebuild();
    };
    connect(&model.search(), &PopupSearch::filterChanged, this, refreshWhileOpen);
    connect(&model.results(), &PopupResults::resultsChanged, this, refreshWhileOpen);
    // Runs while closed too, so a panel that is still fading shows the new chords.
    connect(&settings, &AppSettings::popupBindingsChanged, this, [this] { rebuild(); });
    rebuild();
}

void TypeMenu::setState(bool isOpen, int highlight)
{
    if (isOpen == m_isOpen && highlight == m_highlight)
        return;
    m_isOpen = isOpen;
    m_highlight = highlight;
    // The faces are updated before the announcement, so that a screen reader asking for the row
    // finds its present state.
    rebuild();
    // Each move of the highlight is heard as the list's active descendant, the row named with its count.
    if (isOpen && highlight >= 0 && highlight < m_rowWidgets.size())
        announceActiveDescendant(this, QAccessible::queryAccessibleInterface(m_rowWidgets.at(highlight)));
}

void TypeMenu::rebuild()
{
    const QHash<ClipboardFilter, qint64> counts
        = m_isOpen ? m_model.search().countsByFilter() : QHash<ClipboardFilter, qint64>();
    // Once closed, the latch returns the filter last seen while open, so the check does not jump
    // to the picked row.
    const ClipboardFilter selected = m_latch.selectedFilter(m_isOpen, m_model.search().filter());
    m_rows = typeMenuRows(m_isOpen, m_highlight, counts, selected, m_settings.popupBindings());
    for (qsizetype i = 0; i < m_rows.size() && i < m_rowWidgets.size(); ++i) {
        const TypeMenuRow& row = m_rows.at(i);
        DropdownRowFace face;
        face.systemImage = row.systemImage;
        face.title = row.title;
        face.count = row.count;
        face.shortcut = row.shortcut;
        face.shortcutSlot = true;
        face.selected = row.selected;
        face.checkSlot = true;
        face.highlighted = row.highlighted;
        face.dimmed = row.dimmed;
        m_rowWidgets.at(i)->setFace(face);
    }
}

} // namespace tovanel
