#pragma once

#include <QWidget>

namespace tovanel {

class SidePreviewCard;

// The side preview's window: frameless, above other windows, never focused and transparent to the pointer (clicks
// and hovers reach what lies below, the popup keeps the keyboard), shown without activation and hosting one card.
// Translucent when a compositing manager draws it; otherwise opaque and shaped to the card's outline.
class SidePreviewPanel final : public QWidget {
    Q_OBJECT
public:
    explicit SidePreviewPanel(bool translucent, QWidget* parent = nullptr);

    bool translucent() const { return m_translucent; }
    SidePreviewCard& card() const { return *m_card; }
    // The window takes the card's size, and without compositing the card's outline as its shape.
    void fitCard();

private:
    bool m_translucent;
    SidePreviewCard* m_card;
};

} // namespace tovanel
