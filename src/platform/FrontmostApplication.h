#pragma once

#include "platform/DisplayTime.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

namespace tovanel {

// An application with a window on the desktop, as the application in front is reported.
struct RunningApplication {
    // The identity that stands for the application everywhere (exclusion lists, contexts, paste targets, icons):
    // absent when the window tells nothing about its application.
    std::optional<QString> bundleIdentifier;
    // The name shown to the user; absent when none is known.
    std::optional<QString> localizedName;
    // The process that owns the window; 0 when unknown (the window does not tell, or runs on another host).
    qint64 processId = 0;
    // The window that was active (an X11 window id); 0 when none.
    quint64 window = 0;
    // An ordinary application window: false for desktops, docks and panels, which never become paste targets.
    bool regular = true;

    bool operator==(const RunningApplication&) const = default;

    // Same application (not necessarily the same window): the identity and the process agree.
    bool isSameApplication(const RunningApplication& other) const
    {
        return bundleIdentifier == other.bundleIdentifier && processId == other.processId;
    }
};

// The application in front, and the announcements when another one becomes active.
// Main thread only: every call, and every signal.
class FrontmostApplication : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~FrontmostApplication() override = default;

    // The application in front now; absent when no window is active.
    virtual std::optional<RunningApplication> frontmost() const = 0;

    // When the application last announced by `activated` became active, on the display server's clock (X11: the
    // time the active window changed); absent when not known. Already up to date inside `activated`.
    virtual std::optional<DisplayTime> activationTime() const { return std::nullopt; }

    // This process's own identity: "io.tovanel.Tovanel".
    static QString ownBundleIdentifier();

Q_SIGNALS:
    // Another application became active (a window of the same application becoming active is not announced).
    void activated(const tovanel::RunningApplication& application);
    // What frontmost() returns changed: another application, another window, or none (which `activated` does not
    // tell). Emitted before `activated`. For a reader that combines it with another source; not every
    // implementation emits it.
    void frontmostChanged();
};

} // namespace tovanel

Q_DECLARE_METATYPE(tovanel::RunningApplication)
