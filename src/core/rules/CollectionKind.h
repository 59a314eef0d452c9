#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tovanel {

// How a collection gets its members: by its rule ("smart") or by hand ("manual").
enum class CollectionKind { smart, manual };

QString collectionKindRawValue(CollectionKind kind);
// Exactly "smart" or "manual", compared case-sensitively.
std::optional<CollectionKind> collectionKindFromRawValue(QStringView raw);

} // namespace tovanel
