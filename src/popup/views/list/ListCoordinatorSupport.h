#pragma once

#include "popup/model/values/PopupModelTypes.h"
#include "popup/views/QtScreenLayout.h"

#include <QUuid>

#include <optional>

namespace tovanel::listsupport {

inline bool sameID(const std::optional<QUuid>& a, const QUuid& b)
{
    return a && *a == b;
}

// The pointer on screen as the popup model records it (y-up, like the location it keeps at each show).
inline PopupScreenPoint pointerOnScreen()
{
    const QPointF p = QtScreenLayout().mouseLocation();
    return {p.x(), p.y()};
}

} // namespace tovanel::listsupport
