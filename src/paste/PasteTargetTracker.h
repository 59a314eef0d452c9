#pragma once

#include "paste/PasteTargetApp.h"
#include "platform/FrontmostApplication.h"

#include <QObject>
#include <QString>

#include <optional>

namespace tovanel {

// The one paste target of the process: the regular application that was in front before the popup took focus. It
// only decides whether an application qualifies and keeps it; it has no timing or focus logic. A target is never
// cleared, not even when its application quits: only another qualifying application replaces it.
//
// Main thread only. Every write of `target` emits `targetChanged`, even of an equal value; noteApp writes only when
// the target really changes.
class PasteTargetTracker : public QObject {
    Q_OBJECT

public:
    // `ownBundleIdentifier` is this application's identity, which is never a target (empty: none known).
    explicit PasteTargetTracker(
        QString ownBundleIdentifier = FrontmostApplication::ownBundleIdentifier(), QObject* parent = nullptr);

    const std::optional<PasteTargetApp>& target() const;
    void setTarget(std::optional<PasteTargetApp> target);

    // Makes the application the target when it is a regular application with an identity other than ours. Noting
    // the current target again (same identity and name) writes nothing.
    void noteApp(const std::optional<RunningApplication>& application);

Q_SIGNALS:
    void targetChanged();

private:
    QString m_ownBundleIdentifier;
    std::optional<PasteTargetApp> m_target;
};

} // namespace tovanel
