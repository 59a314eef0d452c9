/*
 * Keeps the desktop's shortcut in step with the stored combo and tells the settings which route is
 * in force. start() publishes the route, wires the signals and asks for the first binding; from
 * then on a changed combo or recorder latch leads to rebind(), and a changed portal state to
 * updateRoute(). A binding travels from the main thread to the pool for its trigger and back,
 * where a generation number decides whether it still counts.
 */
#include "app/PortalHotKeyBinding.h"

#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "platform/wayland/GlobalShortcutsPortal.h"
#include "platform/wayland/PortalTrigger.h"
#include "settings/AppSettings.h"
#include "settings/HotKeyRecordingLatch.h"

#include <QCoreApplication>
#include <QPointer>

namespace tovanel {

PortalHotKeyBinding::PortalHotKeyBinding(AppSettings& settings, GlobalShortcutsPortal* portal, QString toggleCommand,
    std::function<void()> pressed, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_portal(portal)
    , m_toggleCommand(std::move(toggleCommand))
    , m_pressed(std::move(pressed))
{ }

PortalHotKeyBinding::~PortalHotKeyBinding() = default;

HotKeyRoute::Kind PortalHotKeyBinding::routeFor(bool portalBound)
{
    return portalBound ? HotKeyRoute::Kind::portal : HotKeyRoute::Kind::xwaylandOnly;
}

QString PortalHotKeyBinding::shortcutDescription()
{
    return QCoreApplication::translate("PortalHotKeyBinding", "Show or hide Tovanel",
        "The description of Tovanel's hot key in the desktop's global shortcuts settings");
}

void PortalHotKeyBinding::start()
{
    // Comes before the null check, so that without a portal the settings still receive the
    // fallback route and the toggle command.
    updateRoute();
    if (m_portal == nullptr) {
        return;
    }
    connect(m_portal, &GlobalShortcutsPortal::activated, this, [this] {
        if (m_pressed) {
            m_pressed();
        }
    });
    connect(m_portal, &GlobalShortcutsPortal::stateChanged, this, &PortalHotKeyBinding::updateRoute);
    for (auto changed :
        {&AppSettings::hotKeyCodeChanged, &AppSettings::hotKeyModifiersChanged, &AppSettings::hotKeyLabelChanged}) {
        connect(&m_settings, changed, this, &PortalHotKeyBinding::rebind, Qt::UniqueConnection);
    }
    // A recorder hears the chord only while the desktop does not take it.
    connect(&HotKeyRecordingLatch::shared(), &HotKeyRecordingLatch::heldChanged, this, &PortalHotKeyBinding::rebind);
    m_portal->start();
    rebind();
}

// Runs only from start(), past its null check, or from signals connected there, so the portal can
// be used unchecked.
void PortalHotKeyBinding::rebind()
{
    // Raised even when the shortcut is about to be given back: a trigger still on the pool then
    // fails the comparison below and cannot bind again after the empty bind.
    const quint64 generation = ++m_generation;
    const HotKeyCombo combo = m_settings.hotKeyCombo();
    if (combo.isEmpty() || HotKeyRecordingLatch::shared().isHeld()) {
        m_portal->bind(QString(), QString());
        return;
    }
    QPointer<PortalHotKeyBinding> self(this);
    ConcurrentPool::shared().post(Priority::UserInitiated, [self, generation, combo] {
        const QString trigger = portalTrigger(combo.keyCode, combo.carbonModifiers);
        postToMain([self, generation, trigger] {
            if (!self || generation != self->m_generation) {
                return;
            }
            self->m_portal->bind(trigger, shortcutDescription());
        });
    });
}

void PortalHotKeyBinding::updateRoute()
{
    const bool bound = m_portal != nullptr && m_portal->state() == GlobalShortcutsPortal::State::bound;
    m_settings.setHotKeyRoute(HotKeyRoute {routeFor(bound), m_toggleCommand});
}

} // namespace tovanel
