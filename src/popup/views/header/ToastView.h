#pragma once

#include "core/keys/PopupBindings.h"
#include "popup/model/toasts/ToastState.h"

#include <QWidget>

#include <functional>

namespace tovanel {

class PaintedView;
class TovanelButton;

// The popup's one feedback message: a dark capsule with the toast's symbol in its tint, the message in white (up to
// three lines, cut with "…"), and an Undo button (with the undo chord's key cap) and one action button when the toast
// offers them. It is as wide as its content needs, up to the width it is given. The widget is larger than the capsule
// by the shadow's margins.
class ToastView final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kIconSize = 13;
    static constexpr double kMessageSize = 12;
    static constexpr double kSpacing = 8;
    static constexpr double kPaddingX = 12;
    static constexpr double kPaddingY = 8;
    static constexpr int kMaxLines = 3;

    explicit ToastView(QWidget* parent = nullptr);

    // The undo chord's key caps ("⌘Z"); empty when the user unbound it.
    static QString undoChordText(const PopupBindings& bindings);
    // The action button exists only with both an action and its label.
    static bool showsActionButton(const ToastState& toast);
    // The capsule's fill: "#141419" at 0.92.
    static QColor capsuleFill();
    static QMargins shadowMargins();

    void setToast(const ToastState& toast, const PopupBindings& bindings);
    const ToastState& toast() const { return m_toast; }
    // The widest the whole widget may be.
    void setMaximumToastWidth(int width);

    TovanelButton* undoButton() const { return m_undo; }
    TovanelButton* actionButton() const { return m_action; }
    // The message as laid out: its lines, the last one cut when the text needs more than three.
    const QStringList& messageLines() const { return m_lines; }
    QRect capsuleRect() const;

    std::function<void()> onUndo;
    std::function<void()> onAction;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void relayout();

    ToastState m_toast;
    QString m_undoChord;
    int m_maxWidth = 10000;
    QStringList m_lines;
    QSize m_size;
    TovanelButton* m_undo;
    TovanelButton* m_action;
    PaintedView* m_undoLabel;
    PaintedView* m_actionLabel;
};

} // namespace tovanel
