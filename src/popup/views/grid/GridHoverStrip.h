#pragma once

#include "popup/views/rows/ClipRowLayout.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tovanel {

class LogicalHoverProbe;
class ProbeHint;

// The hover strip's buttons as the hover arbiter sees them: one logical probe per button of the one tile that shows
// its strip, each with its tooltip as a probe hint, and the button under the pointer for its scale; and the hints of
// that tile's caption (the source icon's "Copied from …", the note mark's note, the dots' "In N collections"). The
// grid hands it the rectangles (viewport coordinates) and texts whenever the hovered tile or its layout changes, and
// nothing when no tile shows its hover look.
class GridHoverStrip {
public:
    struct Button {
        QRectF rect;
        QString help;
    };

    GridHoverStrip(QWidget* viewport, std::function<void()> hoveredButtonChanged);
    ~GridHoverStrip();

    void show(const QUuid& tile, const std::array<Button, 3>& buttons, const QList<Button>& captionHints = {});
    void clear();

    std::optional<QUuid> tile() const { return m_tile; }
    std::optional<RowHoverAction> hoveredButton() const { return m_hovered; }
    // The tooltip each button carries now (empty when the strip is not shown).
    QString help(RowHoverAction action) const;
    // The caption's hint texts now, in the order given.
    QStringList captionHints() const;

private:
    void buttonHover(int index, bool hovered);

    QPointer<QWidget> m_viewport;
    std::function<void()> m_changed;
    std::optional<QUuid> m_tile;
    std::array<Button, 3> m_buttons;
    std::array<std::unique_ptr<ProbeHint>, 3> m_hints;
    std::array<std::unique_ptr<LogicalHoverProbe>, 3> m_probes;
    std::optional<RowHoverAction> m_hovered;
    QList<Button> m_caption;
    std::vector<std::unique_ptr<ProbeHint>> m_captionHints;
    std::vector<std::unique_ptr<LogicalHoverProbe>> m_captionProbes;
};

} // namespace tovanel
