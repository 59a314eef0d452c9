#pragma once

#include "popup/model/collections/AddPickerRow.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace tovanel {

class DropdownPanelChrome;
class PaintedView;
class PopupModel;
class TovanelButton;

// The keyboard picker that files the item (or the marked items) into a manual collection: over the whole popup a
// dimming layer whose click closes it, and a panel 300 wide, 64 points from the top, with the filter field
// ("addPicker.filter"), the listed manual collections with a check mark on those holding the item, the row that
// creates a collection from the typed name, or the empty state. It exists only while the picker is open and writes
// nothing itself: edits go to the model's query, a click on a row to `activateAddPickerRow`, and the keys reach the
// model through the popup's key handling (the field does nothing on Return).
class AddToCollectionPicker final : public QWidget {
    Q_OBJECT

public:
    explicit AddToCollectionPicker(PopupModel& model, QWidget* parent = nullptr);

    QLineEdit* filterField() const { return m_filter; }
    DropdownPanelChrome* panel() const { return m_panel; }
    // The rows on screen in order (the first frame makes the first rows of a long list, the next turns the rest), and
    // the one of a row identity.
    QList<TovanelButton*> rowButtons() const;
    TovanelButton* rowButton(const AddPickerRow& row) const;
    bool showsEmptyState() const;
    QScrollArea* scrollArea() const { return m_scroll; }
    // Each focus attempt that ran (tests).
    int focusAttempts() const { return m_focusAttempts; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct RowFace {
        AddPickerRow row;
        QString title;
        std::optional<QString> colorID;
        bool checked = false;
        bool highlighted = false;
        bool operator==(const RowFace&) const = default;
    };
    void refresh();
    void applyEnvironment();
    void place();
    void focusAttempt();
    void appear();
    TovanelButton* makeSlot(int index);
    void fillSlots(qsizetype upTo);
    double rowsHeight() const;

    PopupModel& m_model;
    DropdownPanelChrome* m_panel;
    QLineEdit* m_filter;
    QWidget* m_rowsBox;
    QVBoxLayout* m_rowsLayout;
    QLabel* m_empty;
    QVBoxLayout* m_listSlot;
    QScrollArea* m_scroll = nullptr;
    QList<RowFace> m_faceList; // every row of the list, in order
    QList<TovanelButton*> m_slots; // the row widgets by position; those past the list are hidden
    QList<RowFace> m_slotFaces; // what each slot shows
    int m_generation = 0;
    bool m_focusStarted = false;
    double m_rise = 0; // the panel's distance below its place while it appears
    int m_focusAttempts = 0;
};

} // namespace tovanel
