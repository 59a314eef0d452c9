#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace tovanel {

// The context menu of a collection row: "Color" ▸ "None" and the seven colours with a check on the current one (their
// swatches at the screen's pixel ratio), a separator and "Edit…". A fresh menu is built for every right click or
// Ctrl+click, so it always shows the colour and callbacks of that moment. Opening tells the hover arbiter and then
// `onMenuOpen`, closing the arbiter and then `onMenuClose`, once each per menu.
class CollectionRowContextMenu final : public QObject {
    Q_OBJECT

public:
    struct Inputs {
        std::optional<QString> currentColorID;
        std::function<void(const std::optional<QString>&)> onSetColor;
        // Empty while no collection editor can open: the menu then has no "Edit…".
        std::function<void()> onEdit;
        std::function<void()> onMenuOpen;
        std::function<void()> onMenuClose;
    };

    explicit CollectionRowContextMenu(QObject* parent = nullptr);

    void setInputs(Inputs inputs) { m_inputs = std::move(inputs); }
    const Inputs& inputs() const { return m_inputs; }

    // Builds the menu for `owner` and shows it at `globalPos` without blocking; the menu deletes itself once closed.
    QMenu* popup(QWidget* owner, const QPoint& globalPos);
    // The menu last shown, while it lives (tests).
    QMenu* currentMenu() const { return m_menu; }

    // Whether a mouse press opens the menu: the right button, or the left one with Ctrl.
    static bool claims(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

private:
    QMenu* build(QWidget* owner);

    Inputs m_inputs;
    QMenu* m_menu = nullptr;
};

} // namespace tovanel
