#pragma once

#include "popup/model/header/ScopeBarState.h"
#include "ui/controls/TovanelButton.h"
#include "ui/hover/HoverHint.h"

#include <functional>
#include <memory>

namespace tovanel {

class EasedFlag;
class ScopeBarLabels;
class WidgetHoverProbe;

// One chip of the scope bar: a capsule button with the chip's icon and, when asked, its cut label. While the pointer
// is over it the icon gives way to ✕ (a 0.12 s cross-fade, at once under reduce motion); a click runs the action the
// strip gives it, which takes that one narrowing back. Its hint is also its spoken label; its identifier is
// "scope.bar.chip.<layer>".
class ScopeBarChipView final : public TovanelButton {
    Q_OBJECT
public:
    ScopeBarChipView(ScopeBarLabels& labels, std::function<void()> action,
        const HintDelayFactory& delays = defaultHintDelayFactory(), QWidget* parent = nullptr);
    ~ScopeBarChipView() override;

    // `hint` is in the glyph form; it is shown in the desktop's words.
    void setChip(const ScopeBarChip& chip, bool showLabel, const QString& hint);
    const ScopeBarChip& chip() const { return m_chip; }
    bool showsLabel() const { return m_showLabel; }
    // Whether the pointer is over the chip, and how far the ✕ has come in (0 to 1).
    bool isHovering() const;
    double crossFade() const;
    // The pointer's report, as the hover probe gives it (tests call it directly).
    void setHovering(bool hovering);
    HoverHint& hoverHint() const { return *m_hint; }

private:
    ScopeBarLabels& m_labels;
    ScopeBarChip m_chip;
    bool m_showLabel = true;
    EasedFlag* m_fade;
    WidgetHoverProbe* m_probe;
    HoverHint* m_hint;
};

} // namespace tovanel
