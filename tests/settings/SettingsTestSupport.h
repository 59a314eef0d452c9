#pragma once

#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/LoginItemService.h"

#include <QObject>

#include <functional>

namespace tovanel::testing {

// A login-item service that records its requests and answers as told.
class FakeLoginItems final : public LoginItemService {
public:
    LoginItemStatus currentStatus = LoginItemStatus::notRegistered;
    // When false, a request is still counted, but the status stays as it was and the call reports
    // failure.
    bool requestsSucceed = true;
    int registerCalls = 0;
    int unregisterCalls = 0;

    LoginItemStatus status() const override { return currentStatus; }
    bool registerApp() override
    {
        ++registerCalls;
        if (requestsSucceed)
            currentStatus = LoginItemStatus::enabled;
        return requestsSucceed;
    }
    bool unregisterApp() override
    {
        ++unregisterCalls;
        if (requestsSucceed)
            currentStatus = LoginItemStatus::notRegistered;
        return requestsSucceed;
    }
};

// Counts the emissions of one signal.
class SignalCounter {
public:
    template<typename Signal> SignalCounter(const AppSettings* settings, Signal signal)
    {
        // The connection keeps this counter's address and ends with the settings object, not with
        // the counter. The counter must therefore outlive the last emission, and a copy of it
        // would not count.
        QObject::connect(settings, signal, settings, [this] { ++m_count; });
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// A store holding exactly one value.
inline InMemoryUserDefaults storeWith(const QString& key, const DefaultsValue& value)
{
    return InMemoryUserDefaults(QMap<QString, DefaultsValue> {{key, value}});
}

} // namespace tovanel::testing
