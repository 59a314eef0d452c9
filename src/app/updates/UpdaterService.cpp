/*
 * Runs update checks one at a time and reports how each ended. The timer enters through
 * checkIfDue() and the user through checkForUpdates(); both lead to startCycle(), which fetches
 * and judges the feed, and to finishCycle(), which records the date, answers a waiting user and
 * emits cycleFinished. m_inFlight keeps a second cycle from starting, and m_userWaiting remembers
 * whether somebody expects an answer. The switch and the last check's date live in the stored
 * defaults, not in members.
 */
#include "app/updates/UpdaterService.h"

#include "app/updates/UpdateFeedTransport.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/RepeatingTimer.h"
#include "platform/UserDefaults.h"

namespace tovanel {

namespace {

log::Logger updateLog()
{
    return log::Logger(QStringLiteral("updates"));
}

QString errorName(UpdateFeedRules::FeedError error)
{
    switch (error) {
    case UpdateFeedRules::FeedError::insecureAddress:
        return QStringLiteral("the feed address is not an https address");
    case UpdateFeedRules::FeedError::transport:
        return QStringLiteral("the feed did not answer");
    case UpdateFeedRules::FeedError::tooLarge:
        return QStringLiteral("the feed is too large");
    case UpdateFeedRules::FeedError::malformed:
        return QStringLiteral("the feed could not be read");
    }
    return {};
}

} // namespace

UpdaterService::UpdaterService(Services services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
    , m_alive(std::make_shared<bool>(true))
{
    if (m_s.tick) {
        // The tick only asks; whether a check runs is decided by checkIfDue() each time.
        connect(m_s.tick, &RepeatingTimer::fired, this, &UpdaterService::checkIfDue);
        m_s.tick->start(60 * 60, 5 * 60);
    }
}

UpdaterService::~UpdaterService()
{
    *m_alive = false;
}

bool UpdaterService::automaticallyChecksForUpdates() const
{
    // With nothing stored, automatic checks are off.
    return m_s.defaults.boolValue(QLatin1String(kAutomaticKey)).value_or(false);
}

void UpdaterService::setAutomaticallyChecksForUpdates(bool on)
{
    m_s.defaults.setBool(QLatin1String(kAutomaticKey), on);
    Q_EMIT automaticallyChecksForUpdatesChanged();
}

std::optional<Timestamp> UpdaterService::lastUpdateCheckDate() const
{
    const std::optional<double> seconds = m_s.defaults.doubleValue(QLatin1String(kLastCheckKey));
    if (!seconds)
        return std::nullopt;
    return Timestamp::fromReferenceSeconds(*seconds);
}

std::optional<QString> UpdaterService::feedAddress() const
{
    // The same choice as the diagnostics switch's.
    return effectiveFeedAddress(m_s.defaults.stringValue(QLatin1String(kFeedAddressKey)), m_s.defaultFeedAddress);
}

void UpdaterService::checkForUpdates()
{
    if (m_inFlight) {
        // The user joins the running cycle, even one the timer began, and is answered when it
        // ends.
        m_userWaiting = true;
        return;
    }
    startCycle(true);
}

void UpdaterService::checkIfDue()
{
    if (m_inFlight || !feedConfigured()
        || !UpdateFeedRules::automaticCheckDue(automaticallyChecksForUpdates(), lastUpdateCheckDate(), m_s.clock.now()))
        return;
    startCycle(false);
}

void UpdaterService::startCycle(bool userInitiated)
{
    m_inFlight = true;
    m_userWaiting = userInitiated;
    const QUrl address(feedAddress().value_or(QString()));
    // m_alive is the only lasting owner of the flag, so this weak pointer expires with the service
    // and a late answer can tell that `this` is gone.
    std::weak_ptr<bool> alive = m_alive;
    // The transport refuses anything but https itself; an address that is not one is never handed to the network.
    if (!UpdateFeedRules::mayFetch(address)) {
        updateLog().failed(
            QStringLiteral("Checking for updates"), errorName(UpdateFeedRules::FeedError::insecureAddress));
        // Queued so that this failure, too, ends after the call has returned; the event is dropped
        // if the service is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { finishCycle(Outcome::failed, {}); }, Qt::QueuedConnection);
        return;
    }
    m_s.transport.fetch(address, m_s.headers, [this, alive](auto result) {
        if (alive.expired())
            return;
        if (!result.ok()) {
            updateLog().failed(QStringLiteral("Checking for updates"), errorName(result.error()));
            finishCycle(Outcome::failed, {});
            return;
        }
        UpdateFeedRules::FeedError error {};
        const std::optional<UpdateFeedRules::FeedEntry> entry = UpdateFeedRules::parseFeed(result.value(), &error);
        if (!entry) {
            updateLog().failed(QStringLiteral("Checking for updates"), errorName(error));
            finishCycle(Outcome::failed, {});
            return;
        }
        // An equal or older version in the feed ends here as well, reported with the running
        // version.
        if (!UpdateFeedRules::isNewer(*entry, m_s.runningVersion)) {
            finishCycle(Outcome::upToDate, m_s.runningVersion);
            return;
        }
        // Called for timer and user checks alike, so a user who asked gets both the notification
        // and the answer.
        if (m_s.notifyAvailable)
            m_s.notifyAvailable(entry->version, entry->page);
        finishCycle(Outcome::available, entry->version);
    });
}

void UpdaterService::finishCycle(Outcome outcome, const QString& version)
{
    m_inFlight = false;
    // A failed check leaves the old date in place, so an automatic check that was due stays due
    // and the next tick tries again.
    if (outcome != Outcome::failed) {
        m_s.defaults.setDouble(QLatin1String(kLastCheckKey), m_s.clock.now().sinceReferenceDate);
        Q_EMIT lastUpdateCheckDateChanged();
    }
    // Cycles begun by the timer pass by silently unless the user joined them.
    if (m_userWaiting && m_s.answerUser) {
        m_userWaiting = false;
        m_s.answerUser(outcome, version);
    }
    m_userWaiting = false;
    Q_EMIT cycleFinished(outcome);
}

} // namespace tovanel
