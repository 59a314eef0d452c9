/*
 * Turns a set of inputs into a one-line strip of chips, source pills and two controls, and keeps
 * it fitted to its width. setInputs() picks a tier from the state, the last measured region width
 * and the scale; rebuild() makes the pieces for that tier and relayout() places them. relayout()
 * also measures the region, and a width that calls for another tier leads back into rebuild().
 * Chip views are carried over by id, while the other pieces in the region are made anew. User
 * actions leave through the callbacks, and the strip follows when new inputs arrive.
 */
#include "popup/views/header/ScopeBar.h"

#include "core/keys/KeyDisplay.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "popup/views/header/ScopeBarChipView.h"
#include "popup/views/header/ScopeBarPieces.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/PopTransition.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/TovanelButton.h"
#include "ui/images/AppIconCache.h"

#include <QLayout>
#include <QResizeEvent>

#include <cmath>

namespace tovanel {

namespace {

using ScopeBarMeasure::StripTier;

// Around the 18 × s frame: 5 × s above and below, 12 on the left and right.
constexpr double kFrame = 18;
constexpr double kVerticalPadding = 5;
constexpr double kSidePadding = 12;
constexpr double kControlsGap = 6; // between the chip region and the controls
constexpr double kControlSpacing = 2; // between the edit handle and ✕
constexpr double kChipGap = 8;
constexpr double kPillGap = 6;

} // namespace

ScopeBar::ScopeBar(Actions actions, QWidget* parent, HintDelayFactory delays)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_delays(std::move(delays))
    , m_region(new QWidget(this))
{
    setObjectName(QStringLiteral("scope.bar"));
    // Chips and pills live in this child and the controls on the bar itself, so a tier change can
    // fade the region without touching the controls.
    m_region->setObjectName(QStringLiteral("scope.bar.chips"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
    // The applications' icons arrive once the desktop entries are read: a chip that drew the window symbol then draws
    // its application's icon, as the rows do.
    connect(&AppIconCache::shared(), &AppIconCache::ready, this, [this] {
        // Reaches nested widgets too, and just asks for a repaint: no piece is rebuilt or placed
        // again.
        for (QWidget* piece : findChildren<QWidget*>())
            piece->update();
        update();
    });
}

ScopeBar::~ScopeBar() = default;

double ScopeBar::scale() const
{
    // A scale below 1 does not shrink the strip: at 0.8 it is still 28 pixels high.
    return std::max(1.0, ViewEnvironment::of(this).uiScale);
}

QSize ScopeBar::sizeHint() const
{
    const double s = scale();
    // Rounded up so that a fractional scale cuts nothing off: 28 × 1.1 = 30.8 gives 31.
    return {0, int(std::ceil((kFrame + 2 * kVerticalPadding) * s))};
}

QSize ScopeBar::minimumSizeHint() const
{
    // The width of 0 lets the strip become narrower than its pieces; the tier, not a minimum
    // width, answers to a lack of room.
    return {0, sizeHint().height()};
}

void ScopeBar::setInputs(const ScopeBarInputs& inputs)
{
    if (inputs == m_inputs)
        return;
    // Asked before m_inputs is replaced and again after the rebuild: a difference between the two
    // answers is what sends the signal and starts the entrance.
    const bool hadChips = hasChips();
    const bool leaves = hadChips && !inputs.state.hasChips();
    // The strip leaves as a picture of what it showed last; its pieces then go without transitions of their own.
    if (leaves)
        playPresence(PopTransition::Direction::exit);
    m_inputs = inputs;
    rebuildControls();
    const StripTier tier
        = ScopeBarMeasure::tierFor(m_inputs.state, m_chipRegionWidth, ViewEnvironment::of(this).uiScale);
    if (tier != m_tier) {
        // Skipped when the strip leaves, since the exit of the whole strip is already playing.
        if (!leaves)
            fadeOutTier();
        m_tier = tier;
        // On a tier change the region fades as a whole, so the new pieces come in without
        // transitions of their own.
        rebuild(false);
    } else {
        rebuild(!leaves && animatesChanges());
    }
    if (hadChips != hasChips()) {
        Q_EMIT hasChipsChanged();
        // The root view has shown the strip by now.
        if (hasChips())
            playPresence(PopTransition::Direction::enter);
    }
}

void ScopeBar::playPresence(PopTransition::Direction direction)
{
    // In from the top edge and out to it, with a fade, on the quick curve; a fade alone under reduce motion; at once
    // while the popup's animations are not armed (as it opens) or the strip is not on screen.
    const ViewEnvironment environment = ViewEnvironment::of(this);
    if (!isVisible() || !environment.animationsArmed || parentWidget() == nullptr)
        return;
    // The picture is taken where the strip now stands: after a show its place in the column is not laid out yet.
    if (QLayout* layout = parentWidget()->layout(); layout && direction == PopTransition::Direction::enter)
        layout->activate();
    PopTransition::play(
        this, direction, !environment.reduceMotion, Motion::quick(), PopTransition::Travel::fromTopEdge);
}

bool ScopeBar::updateChipRegionWidth(double width)
{
    // Differences of up to half a pixel are ignored: after 300, a width of 300.4 changes nothing
    // and 301 is taken. The result tells whether the width was taken, not whether the tier
    // changed.
    if (std::abs(width - m_chipRegionWidth) <= 0.5)
        return false;
    // Stored before the rebuild, because rebuild() runs relayout(), which measures the region and
    // comes back here. The region's width does not depend on the chips, so the nested call finds
    // no difference and the recursion ends.
    m_chipRegionWidth = width;
    const StripTier tier
        = ScopeBarMeasure::tierFor(m_inputs.state, m_chipRegionWidth, ViewEnvironment::of(this).uiScale);
    if (tier != m_tier) {
        fadeOutTier();
        m_tier = tier;
        rebuild(false);
    }
    return true;
}

QList<ScopeBarChipView*> ScopeBar::chipViews() const
{
    QList<ScopeBarChipView*> views;
    // Walks m_items because it has the order on screen, which the hash m_chips does not keep.
    for (QWidget* item : m_items) {
        if (auto* chip = qobject_cast<ScopeBarChipView*>(item))
            views.append(chip);
    }
    return views;
}

// Out of the strip at once (so no search finds it), deleted once the event that led here has ended.
void ScopeBar::retire(QWidget* piece)
{
    piece->hide();
    // From here on the piece has no parent to delete it, so the deleteLater() below is what frees
    // it.
    piece->setParent(nullptr);
    piece->deleteLater();
}

bool ScopeBar::animatesChanges() const
{
    return isVisible() && ViewEnvironment::of(this).animationsArmed;
}

// Has to run before rebuild(), while the region still holds the old tier's pieces.
void ScopeBar::fadeOutTier()
{
    // A tier change cross-fades over the hover curve; under reduce motion it happens at once.
    const ViewEnvironment environment = ViewEnvironment::of(this);
    if (isVisible() && environment.animationsArmed && !environment.reduceMotion && !m_items.isEmpty())
        PopTransition::play(m_region, PopTransition::Direction::exit, false, buttonHoverMotion());
}

// Brings the region in line with m_inputs and m_tier. Pieces other than chips are retired at once;
// chip views are moved from m_chips to kept as the state names them, and what remains in m_chips
// belongs to chips that are gone. The new pieces are then laid out, and with animate set the
// entering ones play their transition.
void ScopeBar::rebuild(bool animate)
{
    const ScopeBarState& state = m_inputs.state;
    const bool moves = !ViewEnvironment::of(this).reduceMotion;
    // Compared with what the last build showed, so m_showsPills may be updated only further down.
    const bool pillsAppear = !m_showsPills && !state.sourcePills.isEmpty();
    const bool pillsGo = m_showsPills && state.sourcePills.isEmpty();
    for (QWidget* item : std::as_const(m_items)) {
        if (!qobject_cast<ScopeBarChipView*>(item)) {
            // The exit has to start before retire(), which hides the piece and takes it out of the
            // region.
            if (animate && pillsGo)
                PopTransition::play(item, PopTransition::Direction::exit, moves, buttonHoverMotion());
            retire(item);
        }
    }
    QList<QWidget*> entering;
    m_items.clear();
    m_gaps.clear();
    const auto append = [this](QWidget* item, double gap) {
        // A gap belongs to the item after it, so the first item has none. m_gaps and m_items grow
        // together and share their indexes.
        m_gaps.append(m_items.isEmpty() ? 0 : gap);
        m_items.append(item);
        item->show();
    };

    // Chips keep their views (and their hover) by id while the others change.
    QHash<QString, ScopeBarChipView*> kept;
    // The summary tier folds one group. With source pills it counts those and the chips stay: two
    // chips and some pills give two chip views and one summary chip. Without pills the chips
    // themselves are folded: two chips give a single summary chip with the count 2.
    const bool showsChips = !(m_tier == StripTier::summary && state.sourcePills.isEmpty());
    if (showsChips) {
        for (qsizetype i = 0; i < state.chips.size(); ++i) {
            const ScopeBarChip& chip = state.chips.at(i);
            // take() removes the view it finds, which keeps it out of the clean-up loop below, and
            // gives null for a new id. Ids must differ within one state, as kept holds one view
            // for each.
            ScopeBarChipView* view = m_chips.take(chip.id());
            if (!view) {
                view = new ScopeBarChipView(
                    m_labels,
                    [this, layer = chip.layer] {
                        // A reused view keeps the layer captured when it was made, so a chip id
                        // has to go on standing for the same layer.
                        if (m_actions.removeChip)
                            m_actions.removeChip(layer);
                    },
                    m_delays, m_region);
                entering.append(view);
            }
            // Runs for kept views too, so a new tier or hint reaches them without a new widget.
            view->setChip(chip, m_tier == StripTier::full, m_inputs.chipHints.value(i));
            kept.insert(chip.id(), view);
            append(view, kChipGap);
        }
    }
    for (ScopeBarChipView* gone : std::as_const(m_chips)) {
        if (animate)
            PopTransition::play(gone, PopTransition::Direction::exit, moves, buttonHoverMotion());
        retire(gone);
    }
    m_chips = kept;

    // An empty function when the context cannot be edited, which is then what the pills receive.
    const std::function<void()> editContext = m_inputs.canEditContext ? m_actions.editContext : nullptr;
    if (m_tier == StripTier::summary) {
        const int count = state.sourcePills.isEmpty() ? int(state.chips.size()) : state.sourceSummaryCount;
        append(ScopeBarPieces::makeSummaryChip(count, ScopeBarTexts::summaryLabel(state), m_region), kChipGap);
    } else if (!state.sourcePills.isEmpty()) {
        append(ScopeBarPieces::makeSeparator(m_region), kChipGap);
        const bool full = m_tier == StripTier::full;
        // The full tier shows the pills without hiding one; the icon tier leaves the choice, and
        // the count of those left out, to iconTier().
        const ScopeBarState::IconTier icons
            = full ? ScopeBarState::IconTier {state.sourcePills, 0} : ScopeBarState::iconTier(state.sourcePills);
        for (qsizetype p = 0; p < icons.pills.size(); ++p) {
            append(ScopeBarPieces::makePill(icons.pills.at(p), full, int(p), m_labels, m_inputs.editHint,
                       m_inputs.editLabel, editContext, m_delays, m_region),
                p == 0 ? kChipGap : kPillGap);
        }
        if (icons.hiddenCount >= 1) {
            // The joined text names the whole set of pills, not just the hidden ones.
            QStringList labels;
            for (const ContextStripPill& pill : state.sourcePills)
                labels.append(pill.label());
            append(
                ScopeBarPieces::makePlusChip(icons.hiddenCount, labels.join(QStringLiteral(", ")), m_region), kPillGap);
        }
        // Pills that appear as a group bring their separator and plus chip in with them.
        if (pillsAppear) {
            for (QWidget* item : std::as_const(m_items)) {
                if (!qobject_cast<ScopeBarChipView*>(item))
                    entering.append(item);
            }
        }
    }
    m_showsPills = m_tier != StripTier::summary && !state.sourcePills.isEmpty();
    // Before the entrances, so that the pieces already stand at their final places when those
    // start.
    relayout();
    if (animate) {
        for (QWidget* item : std::as_const(entering))
            PopTransition::play(item, PopTransition::Direction::enter, moves, buttonHoverMotion());
    }
}

void ScopeBar::rebuildControls()
{
    // The controls are made again only when what they say changes, so a hovered one keeps its hover.
    const bool wantsEdit = m_inputs.state.showsControls && m_inputs.canEditContext;
    const bool wantsClose = m_inputs.state.showsControls;
    // A control is stale when its presence or one of its two texts differs. The hint is stored on
    // the button as a dynamic property so that it can be compared here.
    const auto stale = [](const QPointer<TovanelButton>& button, bool wanted, const QString& label,
                           const QString& hint) {
        return bool(button) != wanted
            || (button && (button->accessibleName() != label || button->property("scopeBarHint").toString() != hint));
    };
    const QString editLabel = displayKeyText(m_inputs.editLabel);
    const QString editHint = displayKeyText(m_inputs.editHint);
    if (stale(m_edit, wantsEdit, editLabel, editHint)) {
        // Deleting the button clears the QPointer, so an unwanted control reads as null in
        // relayout() and takes no room.
        delete m_edit;
        if (wantsEdit) {
            m_edit = ScopeBarPieces::makeControl(
                QStringLiteral("pencil"), 10, QStringLiteral("scope.bar.edit"), m_inputs.editHint, m_inputs.editLabel,
                [this] {
                    if (m_actions.editContext)
                        m_actions.editContext();
                },
                m_delays, this);
            m_edit->setProperty("scopeBarHint", editHint);
            m_edit->show();
        }
    }
    const QString closeLabel = displayKeyText(ScopeBarTexts::clearScopeLabel());
    const QString closeHint = displayKeyText(m_inputs.clearHint);
    if (stale(m_close, wantsClose, closeLabel, closeHint)) {
        delete m_close;
        if (wantsClose) {
            m_close = ScopeBarPieces::makeControl(
                QStringLiteral("xmark"), 9, QStringLiteral("scope.bar.close"), m_inputs.clearHint,
                ScopeBarTexts::clearScopeLabel(),
                [this] {
                    if (m_actions.clearScope)
                        m_actions.clearScope();
                },
                m_delays, this);
            m_close->setProperty("scopeBarHint", closeHint);
            m_close->show();
        }
    }
}

// The controls are placed from the right edge inward and the region gets the rest. With a width of
// 400 and two controls 18 wide, ✕ stands at 370 and the edit handle at 350, and right is then 348.
// Taking back the last 2 and subtracting 6 gives 344, so the region is 332 wide; without controls
// it is 376.
void ScopeBar::relayout()
{
    const double h = height();
    double right = width() - kSidePadding;
    for (TovanelButton* button : {m_close.data(), m_edit.data()}) {
        if (!button)
            continue;
        const QSize size = button->sizeHint();
        right -= size.width();
        button->setGeometry(
            int(std::round(right)), int(std::round((h - size.height()) / 2)), size.width(), size.height());
        right -= kControlSpacing;
    }
    if (m_close || m_edit)
        right = right + kControlSpacing - kControlsGap;
    const double regionWidth = std::max(0.0, right - kSidePadding);
    m_region->setGeometry(int(kSidePadding), 0, int(std::floor(regionWidth)), int(h));
    // Measured before the items are placed, because a changed tier replaces m_items; the loop
    // below then reads the new list.
    measureRegion();

    // The position is summed unrounded and rounded for each piece, so rounding errors do not add
    // up. Chips 60 and 40 wide with gaps of 8 start at 0 and 68, and the next piece at 116.
    double x = 0;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        QWidget* item = m_items.at(i);
        x += m_gaps.at(i);
        const QSize size = item->sizeHint();
        item->setGeometry(int(std::round(x)), int(std::round((h - size.height()) / 2)), size.width(), size.height());
        x += size.width();
    }
    reportPlacement();
}

// Under diagnostics, where the strip's pieces stand in the popup's window (what a test on the desktop clicks), once
// per change: "scopebar: tier=full chips=scope@12,70,96,18;type@… pills=3 edit@… close@…", or "scopebar: hidden".
void ScopeBar::reportPlacement()
{
    if (!diagnosticsEnabled())
        return;
    const auto place = [this](const QWidget* piece) {
        const QRect r(piece->mapTo(window(), QPoint(0, 0)), piece->size());
        return QStringLiteral("@%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QString line = QStringLiteral("scopebar: hidden");
    if (isVisible()) {
        QStringList chips;
        int pills = 0;
        // Pills are told from the other pieces by their object name, so renaming them changes the
        // reported count.
        for (QWidget* item : std::as_const(m_items)) {
            if (auto* chip = qobject_cast<ScopeBarChipView*>(item))
                chips.append(chip->objectName().section(u'.', -1) + place(chip));
            else if (item->objectName().startsWith(QStringLiteral("scope.bar.source.")))
                ++pills;
        }
        line = QStringLiteral("scopebar: tier=%1 chips=%2 pills=%3")
                   .arg(m_tier == StripTier::full          ? QStringLiteral("full")
                           : m_tier == StripTier::iconOnly ? QStringLiteral("iconOnly")
                                                           : QStringLiteral("summary"),
                       chips.join(u';'))
                   .arg(pills);
        if (m_edit)
            line += QStringLiteral(" edit") + place(m_edit);
        if (m_close)
            line += QStringLiteral(" close") + place(m_close);
    }
    // Layouts and moves come far more often than real changes, so a line equal to the last one is
    // dropped.
    if (line == m_reported)
        return;
    m_reported = line;
    static const log::Logger logger(QStringLiteral("scopebar"));
    logger.info(line);
}

void ScopeBar::measureRegion()
{
    // Only while on screen: a hidden strip has no width of its own to report.
    if (isVisible())
        updateChipRegionWidth(m_region->width());
}

void ScopeBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

bool ScopeBar::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType()) {
        setFixedHeight(sizeHint().height());
        // Set without a fade, and followed by a rebuild even when the tier stays the same, since
        // the pieces may look or measure differently in the new environment.
        m_tier = ScopeBarMeasure::tierFor(m_inputs.state, m_chipRegionWidth, ViewEnvironment::of(this).uiScale);
        rebuild(false);
    } else if (event->type() == QEvent::Show) {
        relayout();
    } else if (event->type() == QEvent::Hide || event->type() == QEvent::Move) {
        // A move changes the pieces' window coordinates without a layout, so it has to be reported
        // from here.
        reportPlacement();
    }
    return QWidget::event(event);
}

} // namespace tovanel
