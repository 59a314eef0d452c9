#pragma once

#include <QString>

namespace tovanel {

// What the desktop reports about starting the application at login.
enum class LoginItemStatus { notRegistered, enabled, requiresApproval, notFound };

// Registers the application to start at login. Requests report only whether they worked; callers drop failures.
class LoginItemService {
public:
    virtual ~LoginItemService() = default;

    virtual LoginItemStatus status() const = 0;
    virtual bool registerApp() = 0;
    virtual bool unregisterApp() = 0;
};

} // namespace tovanel
