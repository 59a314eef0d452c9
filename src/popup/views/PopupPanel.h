#pragma once

#include "paste/ScreenGeometry.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace tovanel {

// The floating window that hosts the popup: frameless and translucent (the content paints its own card), a tool
// window that stays above ordinary windows and has no taskbar entry, never animated, moved only through its drag
// handle and resized by its edges and corners (PanelEdgeResize). It takes real keyboard focus when shown (X11 has no
// panel that is key without being active).
//
// It is created once and shown and hidden, never closed. It reports the user's cancel (Esc), focus moving inside
// it, its moves and resizes, and gaining and losing the keyboard.
class PopupPanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kInitialSize {480, 600};

    explicit PopupPanel(QWidget* content, QWidget* parent = nullptr);
    ~PopupPanel() override;

    // The hosted view; replacing it deletes the previous one.
    QWidget* content() const { return m_content; }
    void setContent(QWidget* content);

    // The user cancelled (Esc, or a cancel that reached the panel).
    std::function<void()> onClose;
    // Focus moved to another widget inside the panel (none: the panel itself).
    std::function<void(QWidget*)> onFirstResponderChange;

    // The search field: the editable line edit whose placeholder is "Search clipboard…", searched depth first on
    // every call.
    QLineEdit* searchField() const;
    // Gives the search field the keyboard; true when it has it afterwards.
    bool focusSearchField();
    // Takes the keyboard from the search field when it has it.
    void resignSearchField();

    // Qt's focus window is this panel.
    bool isKey() const;

Q_SIGNALS:
    void moved();
    void resized();
    void becameKey();
    void resignedKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void focusMoved(QWidget* old, QWidget* now);

    QPointer<QWidget> m_content;
};

} // namespace tovanel
