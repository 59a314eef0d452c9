#pragma once

#include "app/updates/UpdaterService.h"

namespace tovanel {

// The message that answers "Check now": up to date, a newer version (the notification carries its link), or the
// check could not reach the feed. Shown without blocking; one at a time.
namespace UpdateCheckAnswer {

QString text(UpdaterService::Outcome outcome, const QString& version);
void show(UpdaterService::Outcome outcome, const QString& version);

} // namespace UpdateCheckAnswer

} // namespace tovanel
