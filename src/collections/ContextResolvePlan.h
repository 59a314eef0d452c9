#pragma once

#include "collections/CompiledRule.h"
#include "core/ClipboardContentType.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

namespace tovanel {

// A context flattened for matching: sets instead of lists, the bound collections reduced to one set of item ids, the
// extra rule compiled. A private copy per pass; only the compiled rule is shared (its flags are guarded).
struct ContextResolvePlan {
    // The members of the bound collections that still exist; absent (not empty) when none of them exists.
    std::optional<QSet<QUuid>> unionIDs;
    // The compiled extra rule; null when the context has none or it failed to compile.
    std::shared_ptr<CompiledRule> rule;
    // The context's own application, when its own items are a source.
    std::optional<QString> ownBundleID;
    QSet<QString> extraBundleIDs;
    QSet<ClipboardContentType> kinds;
    bool allClips = false;
    // The context's own application, set only when nothing else (source or extra rule) would select anything.
    std::optional<QString> fallbackBundleID;
    // The extra rule failed to compile: the context selects nothing.
    bool ruleUncompilable = false;
};

} // namespace tovanel
