#include "ui/ActiveDescendantEvent.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace tovanel {

namespace {

// An AT-SPI object reference: the bus name of the application and the object's path.
struct AccessibleReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const AccessibleReference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AccessibleReference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

} // namespace tovanel

Q_DECLARE_METATYPE(tovanel::AccessibleReference)

namespace tovanel {

namespace {

// The name Qt's bridge gives its connection to the accessibility bus, and the paths it serves its elements under.
constexpr auto kBridgeConnection = "a11y";
constexpr auto kPathPrefix = "/org/a11y/atspi/accessible/";
constexpr auto kRootPath = "/org/a11y/atspi/accessible/root";

QString pathOf(QAccessibleInterface* element)
{
    return QLatin1String(kPathPrefix) + QString::number(QAccessible::uniqueId(element));
}

} // namespace

void announceActiveDescendant(QWidget* container, QAccessibleInterface* descendant)
{
    if (!container || !descendant || !descendant->isValid() || !QAccessible::isActive())
        return;
    const QDBusConnection bus {QLatin1String(kBridgeConnection)};
    if (!bus.isConnected())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(container);
    if (!list)
        return;
    static const QMetaType registered = qDBusRegisterMetaType<AccessibleReference>();
    Q_UNUSED(registered);
    const QString service = bus.baseService();
    QDBusMessage signal = QDBusMessage::createSignal(
        pathOf(list), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("ActiveDescendantChanged"));
    // kind, detail1, detail2, the element, the application: the bridge's own event layout.
    signal.setArguments({QString(), 0, 0,
        QVariant::fromValue(
            QDBusVariant(QVariant::fromValue(AccessibleReference {service, QDBusObjectPath(pathOf(descendant))}))),
        QVariant::fromValue(AccessibleReference {service, QDBusObjectPath(QLatin1String(kRootPath))})});
    bus.send(signal); // queued: no wait on the bus
}

} // namespace tovanel
