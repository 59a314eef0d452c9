#pragma once

#include "core/rules/ContextAppSource.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QWidget>

class QLabel;

namespace tovanel {

class TovanelButton;

class CandidateListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void setCandidates(QList<ContextAppSource> candidates);
    const ContextAppSource& candidate(int row) const { return m_candidates.at(row); }

private:
    QList<ContextAppSource> m_candidates;
};

// Paints a candidate: its icon (14 pt, over the dashed placeholder) and its name (12 pt), inset 10, 24 high, with the
// faint rounded fill of the text buttons under the pointer, and the accent's fill on a list's current row (the
// application chooser's).
class CandidateRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The add-app picker: a pop-up 260 wide under the "Add app…" button with the candidates (8 rows in view, half a
// ninth when there are more, then it scrolls), or the note that every running application is listed already, and
// "Browse…" under a divider. A click on a candidate picks it; the picker closes on a pick, on "Browse…" and on a
// click outside it.
class AddAppPicker final : public QWidget {
    Q_OBJECT
public:
    static constexpr int pickerWidth = 260;

    explicit AddAppPicker(QList<ContextAppSource> candidates, QWidget* parent = nullptr);

    QListView* list() const { return m_list; }
    QLabel* emptyNote() const { return m_empty; }
    TovanelButton* browseButton() const { return m_browse; }
    // Picks the candidate of that row as a click would.
    void pick(int row);

Q_SIGNALS:
    void picked(const ContextAppSource& app);
    void browseRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CandidateListModel* m_model;
    QListView* m_list = nullptr;
    QLabel* m_empty = nullptr;
    TovanelButton* m_browse;
};

} // namespace tovanel
