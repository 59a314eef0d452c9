#pragma once

#include "platform/Timestamp.h"

#include <QUuid>

#include <optional>

namespace tovanel::RowClick {

// The click a holder remembers to recognise the second click of a double click.
struct Previous {
    QUuid id;
    Timestamp time;
    bool operator==(const Previous&) const = default;
};

// Whether a plain click on `id` at `now` completes a double click with the remembered one: the same item within
// `interval` seconds (a remembered time after `now` counts as within). A double click clears the remembered click,
// so a third quick click starts a new pair; any other click is remembered. Looks back only; nothing waits.
bool isDoubleClick(std::optional<Previous>& remembered, const QUuid& id, Timestamp now, double interval);

} // namespace tovanel::RowClick
