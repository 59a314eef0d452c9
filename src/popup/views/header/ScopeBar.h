#pragma once

#include "popup/model/header/ScopeBarMeasure.h"
#include "popup/views/header/ScopeBarInputs.h"
#include "popup/views/header/ScopeBarLabels.h"
#include "ui/PopTransition.h"
#include "ui/hover/HoverHint.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tovanel {

class ScopeBarChipView;
class TovanelButton;

// The strip under the search field that shows what narrows the list besides the query: a chip per narrowing, for a
// context alone its sources as pills, and at the right end the edit handle and ✕ while a source scope is set. It
// draws one of three tiers, chosen from character-count estimates against the width of its chip region as last
// measured: everything with labels, icons only (with a plus chip for the sources that have none), or one summary
// chip. The region's width is stored only when it moved by more than 0.5 points, so the strip's own relayout after a
// tier change cannot flip the tier back through sub-point jitter. It never changes the popup itself: every click goes
// to the actions it is given.
class ScopeBar final : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(ScopeBarLayer)> removeChip; // a chip's click takes its one narrowing back
        std::function<void()> editContext; // the pencil and the pills: the context editor for the scope
        std::function<void()> clearScope; // ✕: back to all clips
    };

    explicit ScopeBar(Actions actions, QWidget* parent = nullptr, HintDelayFactory delays = defaultHintDelayFactory());
    ~ScopeBar() override;

    // Equal inputs change nothing on screen.
    void setInputs(const ScopeBarInputs& inputs);
    const ScopeBarInputs& inputs() const { return m_inputs; }
    bool hasChips() const { return m_inputs.state.hasChips(); }

    ScopeBarMeasure::StripTier tier() const { return m_tier; }
    double chipRegionWidth() const { return m_chipRegionWidth; }
    // Stores the measured width when it differs from the stored one by more than 0.5 points; true when stored.
    bool updateChipRegionWidth(double width);

    // The views now shown (tests, the gallery).
    QList<ScopeBarChipView*> chipViews() const;
    QWidget* chipRegion() const { return m_region; }
    ScopeBarLabels& labels() { return m_labels; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The strip gained its first chip or lost its last: the root view shows or hides it.
    void hasChipsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    double scale() const;
    // Makes the region's pieces for the tier; chips and the pills group that come or go play their transition when
    // `animate` (a fade, with a 6-point move and a 0.97 scale unless reduce motion is on).
    void rebuild(bool animate);
    bool animatesChanges() const;
    // The strip's own entrance (after the root view showed it) or exit (before it hides it).
    void playPresence(PopTransition::Direction direction);
    static void retire(QWidget* piece);
    void fadeOutTier();
    void rebuildControls();
    void relayout();
    void measureRegion();
    void reportPlacement();

    Actions m_actions;
    HintDelayFactory m_delays;
    ScopeBarInputs m_inputs;
    ScopeBarLabels m_labels;
    ScopeBarMeasure::StripTier m_tier = ScopeBarMeasure::StripTier::full;
    double m_chipRegionWidth = 0;
    bool m_showsPills = false;

    QWidget* m_region;
    QHash<QString, ScopeBarChipView*> m_chips; // by chip id, so a chip keeps its hover while the others change
    QList<QWidget*> m_items; // the region's content in order, chips included
    QList<double> m_gaps; // the gap before each item
    QPointer<TovanelButton> m_edit;
    QPointer<TovanelButton> m_close;
    QString m_reported; // the last placement written under diagnostics
};

} // namespace tovanel
