/*
 * Turns changes of the model and the settings into requests to show or hide the side preview. Each
 * signal leads to `evaluate`, which compares a fresh `PreviewArm` with the last one and starts a
 * run only when they differ. A run hides the card, keeps the target's entry and sets a deadline;
 * the timer calls `wake`, which either waits on or lets `finish` decide and report. `m_pending`
 * marks a wait under way, and `m_shown` whether a later run owes a hide.
 */
#include "popup/views/root/SidePreviewArmer.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "popup/model/PopupModel.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/results/PopupResults.h"
#include "popup/model/results/PopupSearch.h"
#include "settings/AppSettings.h"
#include "ui/SidePreviewText.h"

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

log::Logger sidePreviewLog()
{
    return log::Logger(QStringLiteral("sidepreview"));
}

QString idText(const std::optional<QUuid>& id)
{
    return id ? id->toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("nil");
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString routeText(const PopupRoute& route)
{
    return route.isList() ? QStringLiteral("list") : QStringLiteral("detail(%1)").arg(idText(route.detailID));
}

QString interactionText(PopupSelection::InteractionSource source)
{
    switch (source) {
    case PopupSelection::InteractionSource::Mouse:
        return QStringLiteral("mouse");
    case PopupSelection::InteractionSource::Keyboard:
        return QStringLiteral("keyboard");
    case PopupSelection::InteractionSource::None:
        break;
    }
    return QStringLiteral("none");
}

} // namespace

SidePreviewArmer::SidePreviewArmer(
    PopupModel& model, AppSettings& settings, Inputs inputs, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_settings(settings)
    , m_inputs(std::move(inputs))
    , m_clock(clock)
{
    // Single shot because `wake` starts it again when time is left. Precise because a coarse timer
    // may be off by about 5 percent, 15 ms of the 300.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SidePreviewArmer::wake);
    // Everything the arming reads of the model and the settings.
    for (auto changed : {&PopupSelection::hoveredIDChanged, &PopupSelection::selectedIDChanged,
             &PopupSelection::lastInteractionChanged, &PopupSelection::keyboardBrowseArmedChanged,
             &PopupSelection::browseTickChanged, &PopupSelection::previewRowTruncationChanged})
        connect(&model.selection(), changed, this, &SidePreviewArmer::evaluate);
    // `PreviewArm` has no field for these layers, so opening or closing one starts a new run only
    // if the target or another field comes out different.
    for (auto changed : {&PopupLayers::collectionEditorOpenChanged, &PopupLayers::contextEditorOpenChanged,
             &PopupLayers::addPickerOpenChanged, &PopupLayers::cheatSheetOpenChanged,
             &PopupLayers::filterMenuOpenChanged})
        connect(&model.layers(), changed, this, &SidePreviewArmer::evaluate);
    connect(&model.results(), &PopupResults::resultsChanged, this, &SidePreviewArmer::evaluate);
    connect(&settings, &AppSettings::sidePreviewEnabledChanged, this, &SidePreviewArmer::evaluate);
    connect(&settings, &AppSettings::gridViewEnabledChanged, this, &SidePreviewArmer::evaluate);
}

SidePreviewArmer::~SidePreviewArmer() = default;

bool SidePreviewArmer::diagnostics() const
{
    return m_inputs.diagnostics ? m_inputs.diagnostics() : diagnosticsEnabled();
}

PreviewArm SidePreviewArmer::currentArm() const
{
    PreviewArm arm;
    arm.target = m_model.selection().previewTargetID();
    arm.tick = m_model.selection().browseTick();
    arm.enabled = m_settings.sidePreviewEnabled();
    arm.truncated = m_model.selection().previewRowTruncated(arm.target);
    // Without a grid probe the popup counts as showing the list.
    arm.grid = m_inputs.grid && m_inputs.grid();
    return arm;
}

void SidePreviewArmer::evaluate()
{
    const PreviewArm arm = currentArm();
    // An empty `m_arm` equals no arming, so the first evaluation after construction or `cancel`
    // starts a run. Signals that leave every field as it was end here and do not restart the wait.
    if (m_arm == arm)
        return;
    m_arm = arm;
    run();
}

void SidePreviewArmer::cancel()
{
    m_timer.stop();
    m_pending.reset();
    m_arm.reset();
    // With this cleared, the next run sends no hide for a card reported before the cancel.
    m_shown = false;
}

// Needs `m_arm` to be set, which `evaluate` does just before the call.
void SidePreviewArmer::run()
{
    // The timer is left running: a key held down arms on every step, and each stop and start would unregister and
    // register it with the event dispatcher again. An early wake finds nothing pending, or waits out the new deadline.
    m_pending.reset();
    // The card goes at once; when the last report was already a hide there is nothing to take away.
    if (m_shown && m_inputs.report)
        m_inputs.report(std::nullopt, std::nullopt, false);
    m_shown = false;
    const PopupRoute route = m_model.layers().route();
    std::optional<ClipboardEntry> entry;
    if (m_arm->enabled && route.isList())
        entry = m_model.selection().previewTargetEntry();
    if (!entry) {
        if (diagnostics()) {
            sidePreviewLog().debug(
                QStringLiteral("arm bail: enabled=%1 route=%2 target=%3 browseArmed=%4 "
                               "interaction=%5 hoverSuppressed=%6 selected=%7")
                    .arg(boolText(m_arm->enabled), routeText(route), idText(m_arm->target),
                        boolText(m_model.selection().keyboardBrowseArmed()),
                        interactionText(m_model.selection().lastInteraction()),
                        boolText(m_model.layers().hasModalOverlay()), idText(m_model.selection().selectedID())));
        }
        return;
    }
    m_pending = std::move(entry);
    // Arming at 10.0 s and again at 10.2 s moves the deadline from 10.3 to 10.5. The timer started
    // first still fires at about 10.3, and `wake` then waits out the remaining 200 ms.
    m_deadline = m_clock.continuousSeconds() + kDelaySeconds;
    // A running timer fires no later than this deadline, which only ever moves on.
    if (!m_timer.isActive())
        m_timer.start(int(std::lround(kDelaySeconds * 1000)));
}

void SidePreviewArmer::wake()
{
    if (!m_pending)
        return;
    const double left = m_deadline - m_clock.continuousSeconds();
    // The small tolerance keeps a rounding remainder in the subtraction from costing another wait.
    // A real remainder is rounded up to whole milliseconds, at least 1, so the next wake does not
    // fall short of the deadline: 0.0004 s left gives 1 ms.
    if (left > 1e-6) {
        // Woken early (a timer that fired before the clock moved): wait out the rest.
        if (!m_timer.isActive())
            m_timer.start(std::max(1, int(std::ceil(left * 1000))));
        return;
    }
    // A direct call of `wake` can get here while the timer is still running.
    m_timer.stop();
    finish();
}

void SidePreviewArmer::finish()
{
    // Copied out first because the reset destroys the pending entry. `waiting()` is therefore
    // already false when the report is made.
    const ClipboardEntry entry = *m_pending;
    m_pending.reset();
    // No route signal is connected here, so a page opened during the wait may be noticed only now.
    if (!m_model.layers().route().isList())
        return;
    const bool grid = m_arm && m_arm->grid;
    // A tile counts as truncated without being measured. In the list the row's own measurement is
    // used, and it may still be none, which is passed on as it is.
    const std::optional<bool> measured = grid ? std::optional(true) : m_model.selection().previewRowTruncated(entry.id);
    const bool show = sidePreviewIsTruncated(entry, measured);
    if (diagnostics()) {
        sidePreviewLog().info(QStringLiteral("arm: measured=%1 show=%2")
                                  .arg(measured ? boolText(*measured) : QStringLiteral("nil"), boolText(show)));
    }
    if (!show || !m_inputs.report)
        return;
    const std::optional<double> anchor = grid || !m_inputs.anchorY ? std::nullopt : m_inputs.anchorY();
    // Set before the report, so that if the report leads back into `evaluate`, a new run knows
    // there is a card to hide.
    m_shown = true;
    m_inputs.report(entry, anchor, grid);
}

} // namespace tovanel
