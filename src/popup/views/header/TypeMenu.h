#pragma once

#include "popup/views/header/TypeMenuRows.h"
#include "ui/controls/DropdownPanelChrome.h"

#include <QList>

#include <functional>

namespace tovanel {

class AppSettings;
class DropdownRow;
class PopupModel;

// The panel the Types button opens: one row per type filter with its count, its live chord and a check on the
// current filter; rows without clips are dimmed. It counts only while open, and keeps the check where it was while it
// fades out after a pick. Picking reports the filter; the menu itself changes nothing. Screen readers read it as a
// list of its rows and hear each move of the highlight as the list's active descendant.
class TypeMenu final : public DropdownPanelChrome {
    Q_OBJECT

public:
    static constexpr double kWidth = 230;

    TypeMenu(PopupModel& model, AppSettings& settings, std::function<void(ClipboardFilter)> onSelect,
        QWidget* parent = nullptr);

    // The two inputs the overlay drives; rows are rebuilt only when one of them changes (or what they show does).
    void setState(bool isOpen, int highlight);
    bool isOpen() const { return m_isOpen; }
    int highlight() const { return m_highlight; }

    const QList<TypeMenuRow>& rows() const { return m_rows; }
    DropdownRow* rowWidget(int index) const { return m_rowWidgets.value(index); }

private:
    void rebuild();

    PopupModel& m_model;
    AppSettings& m_settings;
    std::function<void(ClipboardFilter)> m_onSelect;
    bool m_isOpen = false;
    int m_highlight = -1;
    TypeMenuLatch m_latch;
    QList<TypeMenuRow> m_rows;
    QList<DropdownRow*> m_rowWidgets;
};

} // namespace tovanel
