#pragma once

#include <QPointer>
#include <QWidget>

namespace tovanel {

class CheatSheetCard;

// The cheat sheet's window: frameless, above other windows, never focused (the popup keeps the keyboard), shown
// without activation and hosting one card. Translucent when a compositing manager draws it; otherwise opaque and
// shaped to the card's outline.
class CheatSheetPanel final : public QWidget {
    Q_OBJECT
public:
    explicit CheatSheetPanel(bool translucent, QWidget* parent = nullptr);

    bool translucent() const { return m_translucent; }
    CheatSheetCard* card() const { return m_card; }
    // Takes the card over (the previous one is deleted once control returns to the event loop).
    void setCard(CheatSheetCard* card);
    // Fits the window to the card, capped at `maximum`, and shapes an opaque window to the card's outline.
    void fitCard(const QSize& maximum);

private:
    bool m_translucent;
    QPointer<CheatSheetCard> m_card;
};

} // namespace tovanel
