#pragma once

#include "core/rules/CollectionKind.h"
#include "core/rules/CollectionRule.h"
#include "platform/Timestamp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

// One collection, manual or rule-based. Identified everywhere by `id`; lists of collections are keyed by it.
struct SmartCollection {
    QUuid id;
    QString name;
    CollectionKind kind = CollectionKind::smart;
    CollectionRule rule = CollectionRule::simple(QString()); // a manual collection carries one too, unused
    QList<QUuid> members; // clips added by hand, in the order they were added
    std::optional<QString> colorID; // palette colour; absent means none
    bool regexLastUsed = false; // the editor's memory of how it showed the rule; matching never reads it
    Timestamp createdAt;

    bool operator==(const SmartCollection&) const = default;

    // Every key always, "members" as an empty array when there are none; "colorID" only when there is a colour.
    // Nothing when the creation date is not a finite number.
    std::optional<QJsonObject> toJson() const;
    // "id" and "name" are required; every other key falls back to its default when absent or null, and fails when
    // present with a wrong type or raw value. "createdAt" falls back to `decodingTime`.
    static ModelDecodeResult<SmartCollection> fromJson(const QJsonValue& value, Timestamp decodingTime);

    // The collections file's form: one compact JSON array. Nothing when any record cannot be encoded.
    static std::optional<QByteArray> listToJsonData(const QList<SmartCollection>& collections);
    // All or nothing: bytes that are not a JSON array, or one bad record, fail the whole list.
    static ModelDecodeResult<QList<SmartCollection>> listFromJsonData(const QByteArray& data, Timestamp decodingTime);
};

size_t qHash(const SmartCollection& collection, size_t seed = 0) noexcept;

} // namespace tovanel
