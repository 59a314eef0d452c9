#pragma once

#include "platform/PrimarySelection.h"

#include <QList>

namespace tovanel {

// PRIMARY in memory, for tests: answers on the next turn of the event loop, records offers and put-backs, and lets
// another client select (which a put-back then leaves alone).
class FakePrimarySelection final : public PrimarySelection {
    Q_OBJECT

public:
    using PrimarySelection::PrimarySelection;

    void snapshot(int timeLimitMs, std::function<void(PasteboardItemData)> done) override;
    void offer(const PasteboardItemData& item, std::function<void(bool owned)> done) override;
    void restore(const PasteboardItemData& item) override;

    // Another client selects text (or, with an empty item, PRIMARY loses its owner).
    void simulateSelection(const PasteboardItemData& item);
    // A terminal reads our offer.
    void simulateRead() { Q_EMIT ownDataServed(); }

    const PasteboardItemData& contents() const { return m_contents; }
    bool ownedByUs() const { return m_ours; }
    const QList<PasteboardItemData>& offers() const { return m_offers; }
    int restores() const { return m_restores; }

private:
    PasteboardItemData m_contents;
    bool m_ours = false;
    QList<PasteboardItemData> m_offers;
    int m_restores = 0;
};

} // namespace tovanel
