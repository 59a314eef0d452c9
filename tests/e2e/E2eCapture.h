#pragma once

// Steps shared by the end-to-end tests: launching tovanel until it captures, and making copies whose verdict (captured,
// gated, skipped) the test waits for in tovanel's diagnostic log.

#include "E2eSupport.h"

#include <QString>

#include <functional>

namespace tovanel::e2e {

// The identities of the two stand-in applications.
inline const QString kPermittedName = QStringLiteral("E2ePermitted");
inline const QString kPermittedId = QStringLiteral("org.tovanel.e2e.Permitted");
inline const QString kExcludedName = QStringLiteral("E2eExcluded");
inline const QString kExcludedId = QStringLiteral("org.tovanel.e2e.Excluded");

// The storage line that starts every launch, as the bootstrap writes it with diagnostics on.
QRegularExpression bootstrapLinePattern();

// Starts tovanel (unless it runs already) and waits until its storage is up and its monitor polls: it offers copies
// marked transient from the source (which are never stored) until the monitor reports one as gated. False (with the log
// in `why`) on time-out.
bool launchUntilCapturing(TovanelProcess& tovanel, SourceWindow& source, QString* why);

// Makes a copy and waits for the monitor's verdict on it: "CAPTURED kind=<kind>", "gated", "intentional skip" or
// "UNREADABLE"; empty when none came in time.
QString copyVerdict(TovanelProcess& tovanel, const std::function<void()>& copy, int timeoutMs = 15000);

} // namespace tovanel::e2e
