#pragma once

#include "settings/SchemeColor.h"
#include "ui/controls/TovanelButton.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace tovanel {

struct ViewEnvironment;

// What one row of a dropdown panel shows.
struct DropdownRowFace {
    std::optional<QString> systemImage;
    QString title; // shown as given
    std::optional<qint64> count;
    std::optional<QString> shortcut; // key caps, as the key cap shows them
    bool shortcutSlot = false; // keep the key cap column without a shortcut
    bool selected = false;
    bool checkSlot = false;
    bool highlighted = false;
    std::optional<QColor> tint; // icon and title, instead of the inks
    bool dimmed = false;
};

// The trailing key cap column of a dropdown row: at least 30 × scale wide, the key cap (10.5 points, 16 high) at its
// trailing edge; without a shortcut it only keeps its width.
namespace DropdownKeycapSlot {
QSizeF size(const std::optional<QString>& shortcut, double uiScale);
void paint(QPainter& painter, const QRectF& rect, const std::optional<QString>& shortcut, const ViewEnvironment& env);
} // namespace DropdownKeycapSlot

// One selectable row of a dropdown panel: check column, icon, title, count and key cap column, 30 × scale high. It
// fires on release like any button (and by Space or an accessible press). It reads as a list item of its menu, named
// by the title and the count followed by " items", focused while the menu's highlight is on it.
class DropdownRow final : public TovanelButton {
    Q_OBJECT

public:
    explicit DropdownRow(std::function<void()> action, QWidget* parent = nullptr);

    void setFace(const DropdownRowFace& face);
    const DropdownRowFace& face() const { return m_face; }

    // The spoken value: "<count> items", or empty.
    static QString accessibleValue(const std::optional<qint64>& count);
    // The leading edge of each column in a row of width `width` (for tests and the pictures): check, icon, title.
    static QSizeF naturalSize(const DropdownRowFace& face, double uiScale);

    static SchemeColor hoverFill();

private:
    std::function<void()> m_action;
    DropdownRowFace m_face;
    QWidget* m_view;
};

} // namespace tovanel
