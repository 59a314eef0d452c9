/*
 * Sends the notification of a newer version over the session bus and opens the version's page when
 * its action is invoked. notify() stores the page under the id the service replies with, and
 * actionInvoked() looks it up by that id. When the bus is not connected or the call fails, the
 * same heading and body go to the fallback instead.
 */
#include "app/updates/UpdateNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

namespace tovanel {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

UpdateNotifier::UpdateNotifier(bool sessionBus, OpenPage openPage, Fallback fallback, QObject* parent)
    : QObject(parent)
    , m_sessionBus(sessionBus)
    , m_openPage(std::move(openPage))
    , m_fallback(std::move(fallback))
{
    // One subscription serves all notifications of this object; the id tells them apart.
    if (m_sessionBus) {
        QDBusConnection::sessionBus().connect(
            kService, kPath, kService, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    }
}

QString UpdateNotifier::title(const QString& version)
{
    //: Desktop notification when the update check finds a newer version
    return tr("Tovanel %1 is available").arg(version);
}

void UpdateNotifier::notify(const QString& version, const QUrl& page)
{
    const QString heading = title(version);
    //: Desktop notification body: the page of the newer version
    const QString body = tr("See what is new on %1.").arg(page.host());
    QDBusConnection bus = m_sessionBus ? QDBusConnection::sessionBus() : QDBusConnection(QString());
    if (!bus.isConnected()) {
        if (m_fallback)
            m_fallback(heading, body);
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    //: Desktop notification action that opens the newer version's page
    const QStringList actions {QStringLiteral("default"), tr("View"), QStringLiteral("view"), tr("View")};
    // The order and types are fixed by the Notify call: 0U replaces no earlier notification and
    // has to be unsigned, and -1 leaves the display time to the service.
    message << QStringLiteral("Tovanel") << 0U << QStringLiteral("io.tovanel.Tovanel") << heading << body << actions
            << QVariantMap() << -1;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), this);
    QPointer<UpdateNotifier> self(this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [self, page, heading, body](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            if (!self)
                return;
            const QDBusPendingReply<uint> reply = *call;
            // A connected bus may still have no notification service; that shows only here, as an
            // error.
            if (reply.isError()) {
                if (self->m_fallback)
                    self->m_fallback(heading, body);
                return;
            }
            self->m_pages.insert(reply.value(), page);
        });
}

void UpdateNotifier::actionInvoked(uint id, const QString& actionKey)
{
    Q_UNUSED(actionKey);
    // An id that is unknown or was already acted on is ignored.
    const auto found = m_pages.constFind(id);
    if (found == m_pages.cend())
        return;
    // Copied before the erase, which ends the entry's life; the page opens once per notification.
    const QUrl page = found.value();
    m_pages.erase(found);
    if (m_openPage)
        m_openPage(page);
}

} // namespace tovanel
