#pragma once

#include "platform/Timestamp.h"
#include "popup/model/list/GridLayout.h"
#include "popup/model/list/ListWindow.h"
#include "popup/model/list/RowClick.h"
#include "popup/model/values/PopupRows.h"
#include "popup/views/grid/GridTilePainter.h"
#include "popup/views/grid/GridTileRender.h"
#include "popup/views/list/ListInputs.h"
#include "popup/views/rows/ClipRowActions.h"
#include "popup/views/rows/CopiedFlash.h"
#include "popup/views/rows/RowDrag.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>

namespace tovanel {

class AppSettings;
class EasedFlag;
class GridHoverStrip;
class LogicalHoverProbe;
class OverlayScrollIndicator;
class PopupModel;
class RowThumbnailSource;

// The popup's grid of tiles: the results as tiles of a fixed height in as many columns as fit, shown in place of the
// list while the grid is on. A scroll area of its own with no widget per tile: the tiles are laid out by
// `GridGeometry` for a window at the head of the results (60 tiles, growing by 160 as the user nears its end or the
// one-point marker under the last row comes into view, back to 60 at every window epoch) and painted by
// `GridTilePainter` from each tile's `GridTileRender`; a model change repaints only the tiles whose value changed.
//
// It follows the popup model and the settings itself (one refresh per turn of the event loop), writes the column
// count to the model's `gridColumns`, selects, marks and activates on clicks as the list does, reports hover through
// one logical probe per visible tile, scrolls the least amount to a selection the keyboard asked for (flashing the
// overlay thumb), reports the selected tile's rectangle, and tells the model about the user's own scrolls. Right
// click (or Super+click) opens the row menu without move items, a drag carries the item out, and each visible tile
// is an accessible element ("popup.grid.cell." + UUID). Main thread only.
class EntryGrid final : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr qsizetype windowStep = 160;

    EntryGrid(PopupModel* model, AppSettings* settings, QWidget* parent = nullptr);
    ~EntryGrid() override;

    // The root view's actions on an item, the same the list gets; the selected tile's rectangle goes to
    // `onSelectedCellAnchor`.
    void setCallbacks(ListCallbacks callbacks) { m_callbacks = std::move(callbacks); }

    void scheduleRefresh();
    void refreshNow();

    // What the grid shows now.
    const GridGeometry& geometry() const { return m_geometry; }
    qsizetype renderLimit() const { return m_window.limit(); }
    bool showsMarker() const { return m_geometry.marker; }
    int keyboardScrollPulse() const { return m_pulse; }
    qsizetype resultCount() const { return m_rows.size(); }
    // A tile's rectangle in viewport coordinates; the visible tiles as [first, end).
    QRectF tileRect(qsizetype position) const;
    std::pair<qsizetype, qsizetype> visibleTiles() const;
    GridTileRender renderAt(qsizetype position) const;
    GridTileLayout layoutAt(qsizetype position) const;
    GridTilePaintContext paintContext() const;
    const GridHoverStrip& hoverStrip() const { return *m_strip; }
    // Whether a tile's hover or mark look is easing now.
    bool easesLook(const QUuid& id) const { return easedValue(m_hoverLooks, id) || easedValue(m_markLooks, id); }

    // What a tile's strip, menu and accessible element do with its item.
    ClipRowCallbacks tileCallbacks(const ClipboardEntry& entry);
    ClipRowSettings tileSettings() const;
    // The tile's own copy: the copy, then its "Copied" flash.
    void copyWithFlash(const ClipboardEntry& entry);
    // The tile's accessible element (made once per item while its tile is shown).
    QAccessibleInterface* accessibleTile(qsizetype position);

    // For tests: the clock and the modifiers a click reads.
    void setClockForTesting(std::function<Timestamp()> clock) { m_clock = std::move(clock); }
    void setModifiersForTesting(std::function<Qt::KeyboardModifiers()> probe) { m_modifiers = std::move(probe); }
    // For tests: what a drag runs instead of the modal drag (`startRowDrag`).
    void setDragStarterForTesting(std::function<void(QWidget*, const ClipboardEntry&, bool)> starter)
    {
        m_dragStarter = std::move(starter);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Inputs {
        std::optional<QUuid> selectedID;
        std::optional<QUuid> hoveredID;
        QString query;
        bool maskSensitive = false;
        bool maskLinks = false;
        bool hoverInactive = false;
        bool preserveRichContent = false;
        QFont::Weight titleWeight = QFont::DemiBold;
        QSet<QUuid> marked;
    };

    void follow();
    void relayout();
    double contentTop() const;
    // Grows the window for the tiles and the marker now on screen; true when it grew.
    bool growForVisibleTiles();
    void syncAfterViewChange();
    void repaintChangedTiles(bool everything);
    // Eases a tile's hover or mark look in or out (at once unless the popup animates).
    void easeLook(QHash<QUuid, EasedFlag*>& flags, const QUuid& id, bool from, bool to, bool animate);
    std::optional<double> easedValue(const QHash<QUuid, EasedFlag*>& flags, const QUuid& id) const;
    void syncHoverProbes();
    void syncStrip();
    void reportSelectedAnchor();
    void scrollToSelection(const QUuid& id);
    void scrollTileToVisible(qsizetype position);
    qsizetype positionOf(const QUuid& id) const;
    qsizetype tileAtViewport(const QPointF& point) const;
    void handleTap(const ClipboardEntry& entry);
    void handleStripButton(const ClipboardEntry& entry, RowHoverAction action);
    void openMenu(qsizetype position, const QPoint& globalPosition);
    void userScrolled();
    void resetViewState();
    double flashClock() const { return static_cast<double>(m_flashClock.nsecsElapsed()) / 1e9; }

    QPointer<PopupModel> m_model;
    QPointer<AppSettings> m_settings;
    ListCallbacks m_callbacks;
    RowThumbnailSource* m_previews;
    OverlayScrollIndicator* m_indicator = nullptr;
    std::unique_ptr<GridHoverStrip> m_strip;

    PopupRows m_rows;
    qsizetype m_leadingPinned = 0;
    Inputs m_in;
    GridGeometry m_geometry;
    StackedRenderWindow m_window {windowStep};
    bool m_markerOnScreen = false;
    bool m_started = false;
    bool m_refreshQueued = false;
    std::optional<qint64> m_lastResetID;
    std::optional<qint64> m_lastEpoch;
    qint64 m_lastDataVersion = -1;
    qint64 m_lastResultsEpoch = -1;
    qint64 m_lastMembershipVersion = -1;
    std::optional<qint64> m_writtenColumns;
    std::optional<QUuid> m_lastSelected;
    // The keyboard asked for the new selection to be scrolled to (read when the selection changed).
    bool m_scrollPending = false;
    int m_pulse = 0;
    std::optional<RowClick::Previous> m_lastClick;
    // The values the visible tiles were last painted from, by item.
    QHash<QUuid, GridTileRender> m_painted;
    // The hover and mark looks that ease in or out now, by item.
    QHash<QUuid, EasedFlag*> m_hoverLooks;
    QHash<QUuid, EasedFlag*> m_markLooks;
    std::map<QUuid, std::unique_ptr<LogicalHoverProbe>> m_probes;
    QHash<QUuid, QAccessible::Id> m_accessibleTiles;
    QString m_lastAnchorLine;
    RowDragGesture m_drag;
    qsizetype m_pressTile = -1;

    CopiedFlash m_flash;
    QElapsedTimer m_flashClock;
    QTimer m_flashTimer;

    std::function<Timestamp()> m_clock;
    std::function<Qt::KeyboardModifiers()> m_modifiers;
    std::function<void(QWidget*, const ClipboardEntry&, bool)> m_dragStarter;
};

} // namespace tovanel
