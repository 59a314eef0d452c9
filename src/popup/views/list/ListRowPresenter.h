#pragma once

#include "popup/views/rows/ClipRowActions.h"
#include "popup/views/rows/ClipRowLayout.h"
#include "popup/views/rows/ClipRowPainter.h"
#include "popup/views/rows/ClipRowRender.h"
#include "popup/views/rows/CopiedFlash.h"
#include "popup/views/rows/RowTruncationProbe.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <optional>

namespace tovanel {

struct ListContext;

// What each row of the list shows and says: its height (from the row metrics and the header constants, never
// measured), its render state and texts for the clip row painter, its paint (a section header, or an item row with
// its "Copied" flash and, for the preview target, the measure of whether its line is cut), what its buttons, menu
// and accessible element do, and the accessible elements of the visible item rows (one per item, made once).
class ListRowPresenter final : public QObject {
    Q_OBJECT
public:
    explicit ListRowPresenter(const ListContext& context, QObject* parent = nullptr);
    ~ListRowPresenter() override;

    double rowHeight(qsizetype row) const;
    ClipRowRender renderFor(qsizetype row) const;
    ClipRowText textFor(const ClipboardEntry& entry) const;
    ClipRowPaintContext paintContext() const;
    // A section header's title as drawn: "PINNED" or "RECENT" in English.
    static QString sectionTitle(bool pinned);
    void paintRow(QPainter& painter, const QRectF& rect, qsizetype row);

    // What a row's hover buttons, menu and accessible element do with its item.
    ClipRowCallbacks rowCallbacks(const ClipboardEntry& entry) const;
    ClipRowSettings rowSettings() const;
    // The row's own copy: the copy, then the "Copied" flash on its row.
    void copyWithFlash(const ClipboardEntry& entry);

    // The accessible elements: the visible item rows, and the element of one row (made once per item).
    QList<int> visibleItemRows() const;
    QAccessibleInterface* accessibleRow(int row);

private:
    void paintHeader(QPainter& painter, const QRectF& rect, bool pinned) const;
    // The paint context of the list's current paint event, made at its first row.
    const ClipRowPaintContext& framePaintContext();
    double flashClock() const { return static_cast<double>(m_flashClock.nsecsElapsed()) / 1e9; }

    const ListContext& m_context;
    RowTruncationProbe m_truncation;
    QHash<QUuid, QAccessible::Id> m_accessibleRows;
    CopiedFlash m_flash;
    QElapsedTimer m_flashClock;
    QTimer m_flashTimer;
    std::optional<ClipRowPaintContext> m_frameContext;
    quint64 m_frameSerial = 0;
};

} // namespace tovanel
