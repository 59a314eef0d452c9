#pragma once

#include "core/rules/SmartCollection.h"

#include <QList>
#include <QWidget>

namespace tovanel {

class ChipFlowLayout;

// One chip of the collections an item belongs to: the collection's colour dot (the faint ink without a palette
// colour), its name on one line, and the Auto badge for a rule-based collection, on a capsule of the code fill. It
// takes no clicks.
class CollectionChip final : public QWidget {
    Q_OBJECT
public:
    explicit CollectionChip(const SmartCollection& collection, QWidget* parent = nullptr);

    const SmartCollection& collection() const { return m_collection; }
    bool hasBadge() const { return m_badge != nullptr; }
    // The dot's colour in the current scheme.
    QColor dotColor() const;
    // The name as drawn at the current width (cut with an ellipsis when the chip is narrower than its name).
    QString shownName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    double nameWidth() const;
    double dotSize() const;
    QFont nameFont() const;

    SmartCollection m_collection;
    QWidget* m_badge = nullptr;
};

// The chips of an item's collections, in the order given, wrapping onto as many lines as the width needs (spacing 6).
class CollectionChips final : public QWidget {
    Q_OBJECT
public:
    explicit CollectionChips(const QList<SmartCollection>& collections, QWidget* parent = nullptr);

    void setCollections(const QList<SmartCollection>& collections);
    const QList<CollectionChip*>& chips() const { return m_chips; }
    ChipFlowLayout* flow() const { return m_flow; }

private:
    ChipFlowLayout* m_flow;
    QList<CollectionChip*> m_chips;
};

} // namespace tovanel
