/*
 * Ties the shared definitions persistence to `AppContext` records and names its executor; loading,
 * saving and reading back are inherited.
 */
#pragma once

#include "collections/DefinitionsPersistence.h"
#include "core/rules/AppContext.h"

namespace tovanel {

// "contexts.json".
class ContextsPersistence : public DefinitionsPersistence<AppContext> {
public:
    ContextsPersistence(QString path, std::optional<QByteArray> atRestKey, const Clock& clock)
        : DefinitionsPersistence(std::move(path), std::move(atRestKey), clock, QStringLiteral("contexts-persistence"))
    { }
};

} // namespace tovanel
