/*
 * Converts a collection's kind to and from the word that JSON stores for it; an unrecognised word
 * gives no value, leaving the error to the caller.
 */
#include "core/rules/CollectionKind.h"

namespace tovanel {

QString collectionKindRawValue(CollectionKind kind)
{
    return kind == CollectionKind::manual ? QStringLiteral("manual") : QStringLiteral("smart");
}

std::optional<CollectionKind> collectionKindFromRawValue(QStringView raw)
{
    if (raw == QLatin1String("smart"))
        return CollectionKind::smart;
    if (raw == QLatin1String("manual"))
        return CollectionKind::manual;
    return std::nullopt;
}

} // namespace tovanel
