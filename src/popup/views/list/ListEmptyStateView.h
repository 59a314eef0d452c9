#pragma once

#include "popup/model/list/ListEmptyState.h"

#include <QWidget>

#include <functional>

namespace tovanel {

class PaintedView;
class TovanelButton;

// What the list shows when it has no rows: the symbol, the title and the hint that say why (fed by
// `listEmptyStateContent`), centred with a padding of 40 × scale, and the reset button when the narrowing can be
// undone.
class ListEmptyStateView final : public QWidget {
    Q_OBJECT
public:
    explicit ListEmptyStateView(QWidget* parent = nullptr);

    void setContent(const ListEmptyStateContent& content);
    const ListEmptyStateContent& content() const { return m_content; }
    // Clears the query and every narrowing (the root view's action).
    std::function<void()> onReset;
    TovanelButton* resetButton() const { return m_button; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Layout {
        QRectF icon;
        QRectF title;
        QRectF hint;
        QRectF button;
    };
    Layout layout() const;

    ListEmptyStateContent m_content;
    TovanelButton* m_button;
    PaintedView* m_buttonLabel;
};

} // namespace tovanel
