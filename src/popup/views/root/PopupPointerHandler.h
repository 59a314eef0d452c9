#pragma once

#include <QPoint>

#include <functional>

namespace tovanel {

struct PopupRootContext;

// The pointer over the popup panel. When the keyboard takes over while the pointer rests on the panel, the pointer
// hides (a blank cursor) and the selection stops following it; its next move shows it again and hands the selection
// back. A left press closes the cheat sheet (consumed) or, on a detail page, ends text editing when it falls outside
// the focused text view (observed only). After an inline note ends over the panel, the arrow comes back. Whether it
// hid the pointer is its own: the blank cursor is pushed once and taken back once.
class PopupPointerHandler final {
public:
    PopupPointerHandler(const PopupRootContext& context, std::function<bool()> textEditorHasFocus);
    PopupPointerHandler(const PopupPointerHandler&) = delete;
    PopupPointerHandler& operator=(const PopupPointerHandler&) = delete;

    void keyboardTookOver();
    void moved();
    // A left press at a point of the panel's window; true when it was consumed.
    bool pressed(const QPoint& windowPos);
    // After an inline note ends with the pointer over the panel but not over a focused text view: the arrow.
    void restoreArrowAfterInlineNote();
    bool pointerHidden() const { return m_hidden; }

private:
    const PopupRootContext& m_context;
    std::function<bool()> m_textEditorHasFocus;
    bool m_hidden = false;
};

} // namespace tovanel
