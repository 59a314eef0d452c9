#pragma once

#include "settings/SettingsValueTypes.h"
#include "ui/controls/TovanelButton.h"

#include <functional>

namespace tovanel {

class EasedFlag;

// One of the three cards that choose where the popup opens: the position's symbol (22 pt light) over its title
// (12 pt medium), in the accent colour on the accent's soft fill with a 1.5-point accent border and raised by one
// point while selected, muted on a faint fill with the resting border otherwise. A new selection cross-fades and
// lifts over 0.2 s on the standard curve (at once under reduce motion). A click writes the card's position; the
// owner calls selectionChanged() when the stored position changes.
class ShowAtCard final : public TovanelButton {
    Q_OBJECT
public:
    ShowAtCard(WindowPosition position, std::function<WindowPosition()> read, std::function<void(WindowPosition)> write,
        QWidget* parent = nullptr, HoverArbiter* arbiter = nullptr);

    void selectionChanged();
    bool isSelected() const;
    WindowPosition position() const { return m_position; }
    // 0 resting, 1 selected, between while moving.
    double selectionAmount() const;

private:
    static QString symbolName(WindowPosition position);

    WindowPosition m_position;
    std::function<WindowPosition()> m_read;
    std::function<void(WindowPosition)> m_write;
    EasedFlag* m_selected;
};

} // namespace tovanel
