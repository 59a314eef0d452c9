/*
 * Tracks the pointer over the strip buttons and caption regions of one tile and feeds their
 * tooltips. The grid calls `show` with fresh rectangles and texts; probes and hints are kept while
 * the tile stays the same and rebuilt when it changes. Each probe drives its hint, and a button's
 * probe also updates the hovered button, whose changes reach the grid through the callback.
 */
#include "popup/views/grid/GridHoverStrip.h"

#include "ui/ViewEnvironment.h"
#include "ui/hover/HoverHint.h"
#include "ui/hover/LogicalHoverProbe.h"

namespace tovanel {

GridHoverStrip::GridHoverStrip(QWidget* viewport, std::function<void()> hoveredButtonChanged)
    : m_viewport(viewport)
    , m_changed(std::move(hoveredButtonChanged))
{ }

// Defined here because the header only forward-declares the probe and hint types. Members are
// destroyed in reverse order, so the probes go before the hints their callbacks point to.
GridHoverStrip::~GridHoverStrip() = default;

namespace {

HintAnchor anchorFor(const QPointer<QWidget>& viewport, std::function<QRectF()> rect)
{
    HintAnchor anchor;
    anchor.center
        = [viewport]() -> HintCenter* { return viewport ? ViewEnvironment::of(viewport).hintCenter.data() : nullptr; };
    // The rectangle is fetched at each call, so a kept hint follows its button when the layout
    // moves. With the viewport at (10, 40) in its window, a rectangle at (5, 6) comes out at (15,
    // 46).
    anchor.frameInWindow = [viewport, rect = std::move(rect)]() -> QRectF {
        if (!viewport)
            return {};
        return rect().translated(QPointF(viewport->mapTo(viewport->window(), QPoint(0, 0))));
    };
    return anchor;
}

} // namespace

void GridHoverStrip::show(const QUuid& tile, const std::array<Button, 3>& buttons, const QList<Button>& captionHints)
{
    if (!m_viewport)
        return;
    // Must be read before `m_tile` is overwritten; after `clear` there is no tile, so this is
    // false and everything is rebuilt.
    const bool sameTile = m_tile == tile;
    m_tile = tile;
    m_buttons = buttons;
    for (std::size_t i = 0; i < 3; ++i) {
        if (buttons[i].rect.isEmpty()) {
            // A button that is not offered (Details without a detail page) has no probe.
            m_probes[i].reset();
            m_hints[i].reset();
            continue;
        }
        if (!sameTile || !m_hints[i]) {
            // The old probe's callback holds a raw pointer to the old hint, so the probe has to go
            // before the hint is replaced.
            m_probes[i].reset();
            const HintAnchor anchor = anchorFor(m_viewport, [this, i] { return m_buttons[i].rect; });
            m_hints[i] = std::make_unique<ProbeHint>(
                anchor, buttons[i].help, QVariant::fromValue(tile), true, HintAlignment::centered);
            ProbeHint* hint = m_hints[i].get();
            const int index = static_cast<int>(i);
            m_probes[i] = std::make_unique<LogicalHoverProbe>(m_viewport, [this, hint, index](bool hovered) {
                hint->setProbeHovered(hovered);
                buttonHover(index, hovered);
            });
        } else {
            m_hints[i]->setText(buttons[i].help);
        }
        m_probes[i]->setRect(buttons[i].rect);
    }
    // The caption's hints: made again when the tile or the set of regions changes, else given their new places.
    const bool sameCaption = sameTile && captionHints.size() == m_caption.size();
    m_caption = captionHints;
    if (!sameCaption) {
        m_captionProbes.clear();
        m_captionHints.clear();
        for (qsizetype i = 0; i < captionHints.size(); ++i) {
            const HintAnchor anchor = anchorFor(m_viewport, [this, i] { return m_caption.at(i).rect; });
            m_captionHints.push_back(std::make_unique<ProbeHint>(
                anchor, captionHints.at(i).help, QVariant::fromValue(tile), true, HintAlignment::centered));
            ProbeHint* hint = m_captionHints.back().get();
            m_captionProbes.push_back(std::make_unique<LogicalHoverProbe>(
                m_viewport, [hint](bool hovered) { hint->setProbeHovered(hovered); }));
        }
    }
    for (qsizetype i = 0; i < captionHints.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        m_captionHints[index]->setText(captionHints.at(i).help);
        m_captionProbes[index]->setRect(captionHints.at(i).rect);
    }
}

void GridHoverStrip::clear()
{
    // Probes go first here too, for the same raw pointers.
    for (std::size_t i = 0; i < 3; ++i) {
        m_probes[i].reset();
        m_hints[i].reset();
    }
    m_captionProbes.clear();
    m_captionHints.clear();
    m_caption.clear();
    m_tile.reset();
    if (m_hovered) {
        // Reset before the callback, so that a grid reading `hoveredButton` from it already sees
        // none.
        m_hovered.reset();
        if (m_changed)
            m_changed();
    }
}

QString GridHoverStrip::help(RowHoverAction action) const
{
    const auto i = static_cast<std::size_t>(action);
    // `clear` leaves `m_buttons` as it was, so the hint's presence, not the text, tells whether
    // the button is offered.
    return m_hints[i] ? m_buttons[i].help : QString();
}

QStringList GridHoverStrip::captionHints() const
{
    QStringList texts;
    for (const Button& button : m_caption)
        texts << button.help;
    return texts;
}

void GridHoverStrip::buttonHover(int index, bool hovered)
{
    const auto action = static_cast<RowHoverAction>(index);
    std::optional<RowHoverAction> next = m_hovered;
    if (hovered)
        next = action;
    else if (m_hovered == action)
        next.reset();
    if (next == m_hovered)
        return;
    m_hovered = next;
    if (m_changed)
        m_changed();
}

} // namespace tovanel
