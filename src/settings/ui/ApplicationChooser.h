#pragma once

#include "core/rules/ContextAppSource.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace tovanel {

class CandidateListModel;

// "Choose an Application", as the desktop's own choosers are: the installed applications with their icons, sorted by
// name, narrowed as the user types; "Add" (or Return, or a double click) takes the selected one, "Browse…" looks for
// a program or desktop entry elsewhere. The applications arrive once read (off the GUI thread, by the opener); until
// then the list says that they are being read.
class ApplicationChooser final : public QDialog {
    Q_OBJECT
public:
    // The dialog's result after "Browse…": neither accepted nor rejected.
    static constexpr int kBrowseResult = 2;

    explicit ApplicationChooser(QWidget* parent = nullptr);

    // The applications to offer, in any order: sorted by name here, each identity once.
    void setApplications(QList<ContextAppSource> applications);
    // The ones the typed text leaves, in the list's order.
    QList<ContextAppSource> shownApplications() const;
    std::optional<ContextAppSource> selectedApplication() const;

    QLineEdit* searchField() const { return m_search; }
    QListView* list() const { return m_list; }
    QLabel* emptyNote() const { return m_empty; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* browseButton() const { return m_browse; }

Q_SIGNALS:
    // The user took an application (the dialog closes first).
    void chosen(const ContextAppSource& application);
    // The user asked for a program elsewhere (the dialog closes first).
    void browseRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyle();
    void filter();
    void choose();

    QList<ContextAppSource> m_all;
    bool m_loaded = false;
    CandidateListModel* m_model;
    QLineEdit* m_search;
    QListView* m_list;
    QLabel* m_empty;
    QPushButton* m_add;
    QPushButton* m_browse;
};

} // namespace tovanel
