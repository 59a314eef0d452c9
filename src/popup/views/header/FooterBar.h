#pragma once

#include "popup/views/header/FooterTexts.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

class AppSettings;
class FooterHint;
class HoverHint;
class FooterSeparator;
class MarksModel;
class PaintedView;

// The footer's content on the list and the grid: the key hints for the selected item (Copy, Details, Actions) and, at
// the trailing end, the counter of marked, matching or all items, followed by the memory note while this run's
// history is kept in memory only (its hover hint says why). When the hints do not all fit it drops Actions, then
// every hint; the counter always stays and is never cut. It draws no band of its own.
class FooterBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kSpacing = 8;
    static constexpr double kCounterSize = 11.5;

    // What the root view hands it on every change of the rows, the narrowing or the history.
    struct Inputs {
        // The key of the Details hint: "→" in the list, the details chord in the grid; may be empty.
        QString detailsKeyLabel;
        qint64 visibleCount = 0;
        bool isFiltered = false;
        qint64 historyCount = 0;
        bool operator==(const Inputs&) const = default;
    };

    FooterBar(
        AppSettings& settings, MarksModel* marks, std::function<int()> liveMarkedCount, QWidget* parent = nullptr);

    void setInputs(const Inputs& inputs);
    const Inputs& inputs() const { return m_inputs; }

    // 0: the full hints, 1: without Actions, 2: the counter alone.
    int shownCandidate() const { return m_candidate; }
    // The hints on screen, in order.
    QList<FooterHintText> shownHints() const;
    const FooterCounter& counter() const { return m_counter; }
    // The note drawn after the counter (see footerMemoryNote); nothing while the history is saved or empty.
    const std::optional<QString>& memoryNote() const { return m_memoryNote; }
    HoverHint* counterHint() const { return m_counterHint; }
    PaintedView* counterView() const { return m_counterView; }

    // The natural widths of the three candidate rows.
    QList<double> candidateWidths() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refresh();
    void relayout();
    double hintRowWidth(const QList<FooterHintText>& hints) const;
    double counterWidth() const;

    AppSettings& m_settings;
    QPointer<MarksModel> m_marks;
    std::function<int()> m_liveMarkedCount;
    Inputs m_inputs;
    QList<FooterHintText> m_full;
    QList<FooterHintText> m_compact;
    FooterCounter m_counter;
    std::optional<QString> m_memoryNote;
    int m_candidate = 0;
    FooterSeparator* m_leading;
    QList<FooterSeparator*> m_separators;
    QList<FooterHint*> m_hints;
    PaintedView* m_counterView;
    HoverHint* m_counterHint;
};

} // namespace tovanel
