/*
 * Fixes the general definitions persistence to SmartCollection and supplies its executor name,
 * leaving all loading and saving to the base class.
 */
#pragma once

#include "collections/DefinitionsPersistence.h"
#include "core/rules/SmartCollection.h"

namespace tovanel {

// "collections.json".
class CollectionsPersistence : public DefinitionsPersistence<SmartCollection> {
public:
    CollectionsPersistence(QString path, std::optional<QByteArray> atRestKey, const Clock& clock)
        : DefinitionsPersistence(
            std::move(path), std::move(atRestKey), clock, QStringLiteral("collections-persistence"))
    { }
};

} // namespace tovanel
