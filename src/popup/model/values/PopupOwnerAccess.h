#pragma once

#include "popup/model/values/PopupModelTypes.h"

#include <QList>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// What the notes and the editors ask of the selection and of the action targets, held by the coordinator for now.
// Each member has the name and the shape of the operation it stands for, so a call reads as it would on the owner.
// The coordinator fills them; an owner that is given an empty one must not be asked for it.
struct PopupSelectionAccess {
    std::function<std::optional<QUuid>()> selectedID;
    std::function<void(std::optional<QUuid>)> setSelectedID;
    std::function<std::optional<QUuid>()> hoveredID;
    std::function<void(std::optional<QUuid>)> setHoveredID;
    std::function<void(PopupInteractionSource)> setLastInteraction;
    std::function<void()> resetSelectionToFirst;
};

struct PopupActionTargetsAccess {
    std::function<QList<QUuid>(const QUuid&)> actionTargetIDs;
    std::function<void(const QUuid&, const QUuid&)> toggleClipMembership;
    std::function<void(const QList<QUuid>&, const QUuid&)> addClipsToCollection;
};

} // namespace tovanel
