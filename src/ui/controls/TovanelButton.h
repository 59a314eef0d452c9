#pragma once

#include "ui/controls/ButtonStyle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>

#include <optional>

class QVariantAnimation;

namespace tovanel {

class FocusRingView;
class HoverArbiter;
class PointerCursor;

// A button in the application's own look (ButtonStyle). It draws no text of its own: its label is a content widget
// the caller gives (setContent), laid out inside the style's padding and never hit by the mouse, so the whole padded
// rectangle is the hit area. Behind the label, the style's fill shape shows on hover and press; the label and the
// fill together brighten, darken and scale about the centre, and everything shows at 0.4 opacity while disabled.
//
// Hover comes from the hover arbiter (with the pointing hand), and only while enabled: a disabled button has no probe,
// no hand and no hover. Hover changes animate over 0.12 s ease-in-out and press changes over 0.1 s ease-out, both at
// once under reduce motion. Keyboard focus comes by Tab only, so a click never takes it from a text field; Space
// presses the focused button, and so does Return when it is a push button (a switch, segment or tab leaves Return to
// its window's default button). While it has the keyboard a ring in the accent runs along its edge, over its label.
class TovanelButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TovanelButton(const ButtonStyle& style, QWidget* parent = nullptr, HoverArbiter* arbiter = nullptr);
    ~TovanelButton() override;

    const ButtonStyle& buttonStyle() const { return m_style; }
    void setButtonStyle(const ButtonStyle& style);

    // Takes the widget over as the label (the previous one is deleted). It is laid out to fill the padded rectangle
    // and made transparent for the mouse.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    // An opacity on top of the look's own (a locked control fades further than a disabled one). It goes through the
    // button's own effect: a graphics effect on a widget around the button would nest two effects, which Qt cannot
    // paint (the inner one's painter fails to begin, and the button vanishes).
    void setFade(double opacity);
    double fade() const { return m_fade; }

    // The accessible "selected" state (segments of a segmented control, tabs): a radio button reads it as checked.
    void setAccessibleSelected(bool selected);
    bool isAccessibleSelected() const { return m_accessibleSelected; }
    // What screen readers take the button for: a push button (the default), a check box (a checkable switch), a radio
    // button (a segment) or a page tab.
    void setAccessibleRole(QAccessible::Role role) { m_accessibleRole = role; }
    QAccessible::Role accessibleRole() const { return m_accessibleRole; }
    // A row of a menu whose keyboard highlight is on it while a field keeps the keyboard (a list item of the
    // collections or types menu): read as focused while its window is active, as screen readers expect of the element
    // an active-descendant event names.
    void setAccessibleHighlighted(bool highlighted) { m_accessibleHighlighted = highlighted; }
    bool isAccessibleHighlighted() const { return m_accessibleHighlighted; }
    // The focus ring's shape, for a button whose label draws its own outline (a style without a surface); by default
    // the style's surface, else a rounded rectangle of radius 6.
    void setFocusRingSurface(const ButtonStyle::Surface& surface) { m_ringSurface = surface; }
    // A button filled with the accent has a line in the colour that reads on the accent inside its ring.
    void setFocusRingOnAccent(bool onAccent) { m_ringOnAccent = onAccent; }
    // Whether the focus ring shows now, and its outline in the button's coordinates (along its edge).
    bool showsFocusRing() const;
    QPainterPath focusRingPath(double inset = 1) const;

    // Hover as last reported by the arbiter (never while disabled) and the press the look follows.
    bool isHovering() const { return m_hovering; }
    bool isPressedForLook() const;
    // The look being drawn now (between two states while animating) and the one the state asks for.
    const ButtonLook& currentLook() const { return m_current; }
    ButtonLook targetLook() const;
    bool isAnimating() const;

    // What the arbiter reported (the probe's callback); tests and the gallery call it directly.
    void hoverReported(bool hovering);
    // Holds the button down or lets it go, as a press would, without clicking (the gallery's pressed state).
    void setPressed(bool down);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintFocusRing(QPainter& painter) const;
    void syncProbe();
    void refreshLook(bool pressChanged);
    void applyPadding();

    ButtonStyle m_style;
    HoverArbiter* m_arbiter;
    PointerCursor* m_probe = nullptr;
    QPointer<QWidget> m_content;
    FocusRingView* m_ring = nullptr;
    bool m_hovering = false;
    bool m_lastPressed = false;
    bool m_accessibleSelected = false;
    bool m_accessibleHighlighted = false;
    bool m_keyboardFocus = false;
    QAccessible::Role m_accessibleRole = QAccessible::Button;
    std::optional<ButtonStyle::Surface> m_ringSurface;
    bool m_ringOnAccent = false;
    double m_fade = 1;
    ButtonLook m_current;
    ButtonLook m_from;
    ButtonLook m_target;
    QVariantAnimation* m_animation;
};

} // namespace tovanel
