#pragma once

#include "ui/hover/HoverArbiter.h"
#include "ui/hover/HoverProbe.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tovanel {

// A hover probe over a widget: registered with the arbiter while the widget is shown in a window, it reports hover
// through its callback only when the arbiter says so. It never takes clicks or focus: it is the widget itself that
// is watched, not a layer over it. Inside a scroll area the area's viewport clips it.
class WidgetHoverProbe : public QObject, public HoverProbe {
    Q_OBJECT
public:
    WidgetHoverProbe(QWidget* widget, std::function<void(bool)> onHoverChange, bool showsHandCursor = false,
        HoverArbiter* arbiter = nullptr);
    ~WidgetHoverProbe() override;

    // Replaces the callback; the hand flag stays as made.
    void setOnHoverChange(std::function<void(bool)> callback) { m_onHoverChange = std::move(callback); }
    bool isHovered() const { return m_hovered; }
    QWidget* widget() const { return m_widget; }

    HoverWindowId window() const override;
    QRectF boundsInWindow() const override;
    std::optional<QRectF> clipRectInWindow() const override;
    bool showsHandCursor() const override { return m_showsHandCursor; }
    void hoverChanged(bool hovered) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncRegistration();

    QPointer<QWidget> m_widget;
    std::function<void(bool)> m_onHoverChange;
    bool m_showsHandCursor;
    HoverArbiter* m_arbiter;
    bool m_registered = false;
    bool m_hovered = false;
};

// Hover callback plus the pointing hand: the widget shows Qt::PointingHandCursor while the arbiter says it is
// hovered and its environment allows the hand (showsPointerHandCursor); hover is reported either way.
class PointerCursor final : public WidgetHoverProbe {
    Q_OBJECT
public:
    PointerCursor(QWidget* widget, std::function<void(bool)> onHover, HoverArbiter* arbiter = nullptr);

private:
    void apply(bool hovered);
    std::function<void(bool)> m_onHover;
};

// Shows a cursor while the widget is hovered (Qt's own enter and leave, not the arbiter), pushed and popped on Qt's
// override-cursor stack: at most one push at a time, every push popped exactly once, on leave or when the widget is
// hidden or destroyed. Nothing is pushed while the arbiter refuses the cursor.
class CursorOnHover final : public QObject {
    Q_OBJECT
public:
    CursorOnHover(QWidget* widget, CursorKind cursor, HoverArbiter* arbiter = nullptr);
    ~CursorOnHover() override;

    bool isPushed() const { return m_pushed; }
    void hoverBegan();
    void hoverEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CursorKind m_cursor;
    HoverArbiter* m_arbiter;
    bool m_pushed = false;
};

} // namespace tovanel
