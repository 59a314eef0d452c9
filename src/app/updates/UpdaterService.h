#pragma once

#include "app/updates/UpdateFeedRules.h"
#include "platform/Diagnostics.h"
#include "platform/Timestamp.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class Clock;
class RepeatingTimer;
class UpdateFeedTransport;
class UserDefaults;

// The update check. It only ever reads a small feed and tells the user that a newer version exists, with a link to
// its page: it never downloads, installs or starts anything. Automatic checks are off until the user turns them on
// (nothing leaves the computer before), and then run at most once a day on the boot-time timer's hourly tick.
// "Check now" runs one at once and answers in a message. The date of the last check that reached the feed and read it,
// and the automatic switch, are settings; their change signals are what the About tab follows. A failed check records
// no date: "last checked now" after a failure would say the opposite of what happened. Without a feed address (the
// build names none and neither does the setting) no check ever runs. One instance, made in main.
//
// Main thread only.
class UpdaterService final : public QObject {
    Q_OBJECT

public:
    // How a check ended, for the answer to "Check now".
    enum class Outcome { upToDate, available, failed };

    struct Services {
        UserDefaults& defaults;
        const Clock& clock;
        UpdateFeedTransport& transport;
        // The running version, compared with the feed's.
        QString runningVersion;
        // The headers sent with every feed request, fixed at start.
        QList<UpdateFeedRules::Header> headers;
        // The feed address when the setting "updateFeedAddress" holds none (the build's; none: no feed).
        std::optional<QString> defaultFeedAddress;
        // Tells the user a newer version is out; the notification's action opens the page.
        std::function<void(const QString& version, const QUrl& page)> notifyAvailable;
        // The answer to a check the user asked for.
        std::function<void(Outcome, const QString& version)> answerUser;
        // The hourly tick that decides whether an automatic check is due (none: automatic checks never run).
        RepeatingTimer* tick = nullptr;
    };

    static constexpr const char* kAutomaticKey = "automaticallyChecksForUpdates";
    static constexpr const char* kLastCheckKey = "lastUpdateCheckDate";
    static constexpr const char* kFeedAddressKey = kUpdateFeedAddressKey;

    explicit UpdaterService(Services services, QObject* parent = nullptr);
    ~UpdaterService() override;

    bool automaticallyChecksForUpdates() const;
    void setAutomaticallyChecksForUpdates(bool on);
    std::optional<Timestamp> lastUpdateCheckDate() const;
    // The setting's address, else the build's; nothing when neither names one.
    std::optional<QString> feedAddress() const;
    // Whether there is a feed to check at all.
    bool feedConfigured() const { return feedAddress().has_value(); }

    // A check the user asked for: answered through answerUser, whether or not a newer version exists.
    void checkForUpdates();
    // The automatic check when one is due and there is a feed; the tick calls it, and the start.
    void checkIfDue();
    bool checkInFlight() const { return m_inFlight; }

Q_SIGNALS:
    void automaticallyChecksForUpdatesChanged();
    void lastUpdateCheckDateChanged();
    // A cycle finished (after the date was stored, when it was), with its outcome.
    void cycleFinished(Outcome outcome);

private:
    void startCycle(bool userInitiated);
    void finishCycle(Outcome outcome, const QString& version);

    Services m_s;
    bool m_inFlight = false;
    // A "Check now" pressed while an automatic check runs is answered when that one ends.
    bool m_userWaiting = false;
    std::shared_ptr<bool> m_alive;
};

} // namespace tovanel
