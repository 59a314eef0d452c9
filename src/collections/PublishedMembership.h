#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QList>
#include <QUuid>

#include <optional>
#include <utility>

namespace tovanel {

// Whether an item belongs to a smart collection whose rule needs a regular expression, read from the collection's
// published results instead of matching on the caller's thread: (is a member, wants a refresh). No refresh is wanted
// while the results are fresh or a pass runs, nor while an undecided pass stands for the current history version.
std::pair<bool, bool> publishedMembership(const QUuid& clipID, const std::optional<QList<ClipboardEntry>>& published,
    bool fresh, bool inFlight, std::optional<qint64> indeterminateSkipVersion, qint64 historyVersion);

} // namespace tovanel
