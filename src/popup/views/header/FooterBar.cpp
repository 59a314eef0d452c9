/*
 * Lays out a row of key hints with a counter at the trailing edge, and picks the fullest set of
 * hints that fits the width. Changes of settings, marks, inputs or environment lead to refresh,
 * which rebuilds the texts and then calls relayout; a resize needs relayout alone. Measuring and
 * drawing share the same text runs and hint sizes, so the width a candidate is judged by matches
 * what is painted.
 */
#include "popup/views/header/FooterBar.h"

#include "popup/model/list/ListEmptyState.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/views/header/FooterHint.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/Keycap.h"
#include "ui/hover/HoverHint.h"

#include <cmath>

namespace tovanel {

namespace {

// The counter in digits of equal width: medium for the marked count, regular otherwise; the memory note follows it
// in the regular weight.
QList<TextRun> counterRuns(const FooterCounter& counter, const std::optional<QString>& note, double s)
{
    QList<TextRun> runs {
        TextRun {counter.text, FooterBar::kCounterSize * s, counter.marked ? QFont::Medium : QFont::Normal, true}};
    if (note)
        runs.append(TextRun {QStringLiteral(" · ") + *note, FooterBar::kCounterSize * s, QFont::Normal, false});
    return runs;
}

} // namespace

FooterBar::FooterBar(AppSettings& settings, MarksModel* marks, std::function<int()> liveMarkedCount, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_marks(marks)
    , m_liveMarkedCount(std::move(liveMarkedCount))
    , m_leading(new FooterSeparator(this))
{
    // Three is the longest list footerHintList returns, and relayout indexes these widgets by
    // hint, so a fourth hint there needs a larger count here. The widgets are reused with new
    // texts. The separator at index 0 stays hidden because m_leading stands before the first hint.
    for (int i = 0; i < 3; ++i) {
        m_separators.append(new FooterSeparator(this));
        m_hints.append(new FooterHint(QString(), QString(), this));
    }
    // Both callbacks read m_counter and m_memoryNote when they are called, so refresh can change
    // the fields without replacing the callbacks. They build their runs through counterRuns, which
    // keeps the measured size in step with the drawing.
    m_counterView = new PaintedView(
        [this](const ViewEnvironment& env) {
            const QList<TextRun> runs = counterRuns(m_counter, m_memoryNote, env.uiScale);
            return QSizeF(textRunsWidth(runs), textRunsHeight(runs));
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            const SchemeColor& ink = m_counter.marked ? Palette::textTertiary() : Palette::textQuaternary();
            drawTextRuns(
                painter, counterRuns(m_counter, m_memoryNote, env.uiScale), rect, env.resolve(ink), Qt::AlignLeft);
        },
        this);
    m_counterHint = new HoverHint(m_counterView, QString());
    connect(&settings, &AppSettings::popupBindingsChanged, this, &FooterBar::refresh);
    connect(&settings, &AppSettings::enterCopiesInsteadOfPastesChanged, this, &FooterBar::refresh);
    connect(&settings, &AppSettings::historyInMemoryOnlyChanged, this, &FooterBar::refresh);
    connect(&settings, &AppSettings::historyWritesRefusedChanged, this, &FooterBar::refresh);
    if (marks != nullptr) {
        connect(marks, &MarksModel::hasMarksChanged, this, &FooterBar::refresh);
        connect(marks, &MarksModel::markedIDsChanged, this, &FooterBar::refresh);
    }
    // Has to come last: refresh dereferences the counter view and its hint and fills the hint
    // widgets created above.
    refresh();
}

void FooterBar::setInputs(const Inputs& inputs)
{
    m_inputs = inputs;
    // Equal inputs are not filtered out here; FooterHint::setHint returns early for a hint that
    // has not changed.
    refresh();
}

void FooterBar::refresh()
{
    const PopupBindings& bindings = m_settings.popupBindings();
    const bool copies = m_settings.enterCopiesInsteadOfPastes();
    // Hints with an empty cap are left out of both lists, so an empty details key removes Details.
    // When Return copies, Copy is left out as well.
    m_full = footerHintList(true, copies, bindings, m_inputs.detailsKeyLabel);
    m_compact = footerHintList(false, copies, bindings, m_inputs.detailsKeyLabel);
    // The live count is asked for only while the model reports marks. If it then gives 0, the
    // counter falls back to the filtered or total count.
    m_counter = footerCounter(m_marks && m_marks->hasMarks(), m_liveMarkedCount, m_inputs.isFiltered,
        m_inputs.visibleCount, m_inputs.historyCount);
    // Only the marked count carries the identifier.
    m_counterView->setObjectName(m_counter.marked ? QStringLiteral("footer.selectedCount") : QString());
    m_memoryNote
        = footerMemoryNote(m_settings.historyInMemoryOnly(), m_settings.historyWritesRefused(), m_inputs.historyCount);
    m_counterView->setAccessibleName(
        m_memoryNote ? m_counter.text + QStringLiteral(", ") + *m_memoryNote : m_counter.text);
    m_counterHint->setText(m_memoryNote
            ? footerMemoryHint(m_settings.historyInMemoryOnly(), m_settings.historyWritesRefused())
            : QString());
    // Drawn views let the pointer through; the note takes it so that its hint can show.
    m_counterView->setAttribute(Qt::WA_TransparentForMouseEvents, !m_memoryNote);
    m_counterView->invalidate();
    updateGeometry();
    // Follows the updates above because it measures both hint lists and the counter to choose the
    // candidate.
    relayout();
}

QList<FooterHintText> FooterBar::shownHints() const
{
    return m_candidate == 0 ? m_full : m_candidate == 1 ? m_compact : QList<FooterHintText>();
}

// Adds a gap, a separator and a gap before each hint, then takes one separator and one gap back
// for the first. Hints 60 and 70 wide give 1 + 77 + 87 - 9 = 156, which is 1 + 8 + 60 + 8 + 1 + 8
// + 70.
double FooterBar::hintRowWidth(const QList<FooterHintText>& hints) const
{
    const double s = ViewEnvironment::of(this).uiScale;
    double width = 1; // the leading separator
    for (const FooterHintText& hint : hints)
        width += kSpacing + 1 + kSpacing + FooterHint::naturalSize(hint.cap, hint.label, false, s).width();
    // The first hint has no separator before it.
    if (!hints.isEmpty())
        width -= 1 + kSpacing;
    return width;
}

double FooterBar::counterWidth() const
{
    return textRunsWidth(counterRuns(m_counter, m_memoryNote, ViewEnvironment::of(this).uiScale));
}

QList<double> FooterBar::candidateWidths() const
{
    // Each candidate: hints, a spacer of at least 8 and the counter, 8 apart.
    const double tail = kSpacing + kSpacing + kSpacing + counterWidth();
    // Ordered from widest to narrowest, as firstFittingCandidate takes the first that fits. With a
    // counter of 50 the tail is 74 and the last candidate is 66. Hint widgets round their widths
    // up, so three of them may run up to 3 points past hintRowWidth; the 24 points of spacing take
    // that up.
    return {hintRowWidth(m_full) + tail, hintRowWidth(m_compact) + tail, kSpacing + kSpacing + counterWidth()};
}

QSize FooterBar::sizeHint() const
{
    const QList<double> widths = candidateWidths();
    return {int(std::ceil(widths.first())), int(std::ceil(FooterHint::kCapSize * ViewEnvironment::of(this).uiScale))};
}

QSize FooterBar::minimumSizeHint() const
{
    // The width of the counter alone, so a layout that respects the minimum leaves room for it
    // even after the hints are dropped.
    return {int(std::ceil(candidateWidths().last())), 0};
}

void FooterBar::relayout()
{
    // With widths 400, 300 and 90, a bar 350 wide gets candidate 1. One 80 wide gets 2, because
    // the last candidate is the answer when none fits.
    m_candidate = int(firstFittingCandidate(candidateWidths(), width()));
    const QList<FooterHintText> hints = shownHints();
    const int h = height();
    double x = 0;
    // Puts a widget at x, centred vertically, and moves x past it and one gap. The order of the
    // calls is therefore the order on screen.
    auto place = [&](QWidget* widget) {
        const QSize size = widget->sizeHint();
        widget->setGeometry(int(std::lround(x)), (h - size.height()) / 2, size.width(), size.height());
        widget->show();
        x += size.width() + kSpacing;
    };
    m_leading->setVisible(m_candidate < 2);
    if (m_candidate < 2)
        place(m_leading);
    for (int i = 0; i < m_hints.size(); ++i) {
        const bool shown = i < hints.size();
        m_separators[i]->setVisible(shown && i > 0);
        m_hints[i]->setVisible(shown);
        if (!shown)
            continue;
        if (i > 0)
            place(m_separators[i]);
        // The text goes in before place, which reads the size hint that depends on it.
        m_hints[i]->setHint(hints[i].cap, hints[i].label);
        place(m_hints[i]);
    }
    const QSize counter = m_counterView->sizeHint();
    // Anchored to the right edge and independent of x, so the free space falls between the hints
    // and the counter.
    m_counterView->setGeometry(
        width() - counter.width(), (h - counter.height()) / 2, counter.width(), counter.height());
}

void FooterBar::resizeEvent(QResizeEvent*)
{
    relayout();
}

bool FooterBar::event(QEvent* e)
{
    // A widget built before it joined its window reads the window's environment once it is attached.
    if (e->type() == EnvironmentChangeEvent::eventType() || e->type() == QEvent::ParentChange
        || e->type() == QEvent::Polish)
        refresh();
    return QWidget::event(e);
}

} // namespace tovanel
