#pragma once

#include "clipboard/ClipboardEntry.h"
#include "history/ItemFiles.h"

#include <QWidget>

#include <optional>

class QListView;

namespace tovanel {

class FileListModel;
class SectionHeader;

// The list of every file on the page of a several-file item, under its file card: a section header naming how many
// files, then a rounded card on the quiet fill holding one painted row per file (a list model with a delegate, never
// a widget per file), six and a half rows high at most and scrolling inside with the kit's thumb beyond that. The
// list is read on the pool as the card is made (the snapshot's blob and its URI list); until it lands the card keeps
// the room of the rows the item counts. A click chooses a file, which the page then shows and Space previews; the
// first file is chosen at first. A double click on a row asks to reveal that file. The list takes the keyboard from a
// press or from the page's Tab; while it holds it, ↑ and ↓ (Page Up, Page Down, Home and End too) choose the file
// above or below, the chosen row wears the focus ring, and every other key is the page's. To screen readers it is a
// list named by its header ("3 Files") whose items are named by the file's name and folder; each move of the choice
// while it holds the keyboard is its active descendant, as the history list's moves are.
class FileListCard final : public QWidget {
    Q_OBJECT
public:
    // Rows shown before the list scrolls.
    static constexpr double kVisibleRows = 6.5;

    FileListCard(const ClipboardEntry& item, const ItemFiles::Loader& load, QWidget* parent = nullptr);

    bool loaded() const { return m_loaded; }
    FileListModel* model() const { return m_model; }
    QListView* list() const { return m_list; }
    int chosenRow() const;
    void choose(int row);
    // The chosen file as a one-file item of its own (the item's id, its text the file's path in the escaped form of
    // FilePathBytes, which keeps every byte, its title the name as shown, no list); none while the first file is
    // chosen and the item's text names it whole.
    std::optional<ClipboardEntry> chosenFile() const;

    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    // Another file was chosen.
    void chosenChanged();
    // A row was double-clicked (the row is chosen first).
    void revealRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void landed(QList<QByteArray> paths);
    void announceChosen();
    void fit();
    double listHeight() const;
    double cardTop() const;

    ClipboardEntry m_item;
    qint64 m_expectedRows;
    bool m_loaded = false;
    bool m_landing = false;
    FileListModel* m_model;
    SectionHeader* m_header;
    QListView* m_list;
};

} // namespace tovanel
