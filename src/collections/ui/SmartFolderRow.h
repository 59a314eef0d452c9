#pragma once

#include "popup/model/collections/CollectionMenuRules.h"
#include "ui/controls/TovanelButton.h"

#include <functional>
#include <optional>

class QTimer;

namespace tovanel {

class CollectionRowContextMenu;
class PaintedView;

// One collection in the collections menu: colour dot, name (with the AUTO pill for a rule-based collection), clip
// count and key cap column, on the fill of its selection, keyboard highlight or open context menu. A click picks it; a
// right click or Ctrl+click opens its context menu (recolour, edit); resting the pointer on it for 90 ms asks for its
// results ahead of a pick. Updates with equal inputs do nothing.
class SmartFolderRow final : public TovanelButton {
    Q_OBJECT

public:
    static constexpr int kPrewarmDelayMs = 90;

    struct Callbacks {
        std::function<void()> onPick;
        std::function<void()> onEdit; // empty while no collection editor can open
        std::function<void(const std::optional<QString>&)> onSetColor;
        std::function<void()> onPrewarm;
    };

    explicit SmartFolderRow(QWidget* parent = nullptr);

    // Equal inputs change nothing; the callbacks are taken every time and never make a row differ.
    void setInputs(const CollectionMenuRules::FolderRowInputs& inputs, Callbacks callbacks);
    const CollectionMenuRules::FolderRowInputs& inputs() const { return m_inputs; }
    // How often the inputs were applied (tests: an equal update is not).
    int appliedUpdates() const { return m_appliedUpdates; }

    bool menuTarget() const { return m_menuTarget; }
    bool prewarmPending() const;
    CollectionRowContextMenu& contextMenu() const { return *m_menu; }
    CollectionMenuRules::RowFill fill() const;

    static QSizeF naturalSize(const CollectionMenuRules::FolderRowInputs& inputs, double uiScale);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void openMenu(const QPoint& globalPos);
    void setMenuTarget(bool target);
    void hoverChanged(bool hovering);

    CollectionMenuRules::FolderRowInputs m_inputs;
    Callbacks m_callbacks;
    PaintedView* m_view;
    CollectionRowContextMenu* m_menu;
    QTimer* m_prewarm;
    bool m_menuTarget = false;
    int m_appliedUpdates = 0;
};

} // namespace tovanel
