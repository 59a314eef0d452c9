/*
 * Saves collections as a JSON array and loads them again, with a hash over their contents. Reading
 * starts from a default collection and overwrites it member by member, so an optional member that
 * is absent keeps its default, while one that is present but malformed fails the record. The list
 * functions are all or nothing: one collection that cannot be written or read gives up the whole
 * list. Writing can fail only because of the creation date.
 */
#include "core/rules/SmartCollection.h"

#include "core/HashCombine.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace tovanel {

namespace {

// Shared by toJson and fromJson, so the two cannot drift apart; changing a value makes that member
// in existing files go unread.
const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kKind = QStringLiteral("kind");
const QString kRule = QStringLiteral("rule");
const QString kMembers = QStringLiteral("members");
const QString kColorID = QStringLiteral("colorID");
const QString kRegexLastUsed = QStringLiteral("regexLastUsed");
const QString kCreatedAt = QStringLiteral("createdAt");

} // namespace

// Gives no value when the creation date is infinite or NaN, since JSON has no number for either
// and the date would be lost on the way.
std::optional<QJsonObject> SmartCollection::toJson() const
{
    if (!std::isfinite(createdAt.sinceReferenceDate))
        return std::nullopt;
    QJsonObject object;
    object.insert(kId, modeljson::fromUuid(id));
    object.insert(kName, name);
    object.insert(kKind, collectionKindRawValue(kind));
    object.insert(kRule, rule.toJson());
    QJsonArray memberArray;
    for (const QUuid& member : members)
        memberArray.append(modeljson::fromUuid(member));
    object.insert(kMembers, memberArray);
    // Left out rather than written as null when unset; fromJson reads both as no colour.
    if (colorID)
        object.insert(kColorID, *colorID);
    object.insert(kRegexLastUsed, regexLastUsed);
    object.insert(kCreatedAt, modeljson::fromDate(createdAt));
    return object;
}

// Only "id" and "name" must be present. `decodingTime` comes from the caller, so every record of
// one list that lacks a date gets the same one.
ModelDecodeResult<SmartCollection> SmartCollection::fromJson(const QJsonValue& value, Timestamp decodingTime)
{
    if (!value.isObject())
        return modeljson::typeMismatch(QStringLiteral("collection"), "an object");
    const QJsonObject object = value.toObject();
    SmartCollection collection;

    const QJsonValue idValue = object.value(kId);
    // Tested ahead of toUuid so that an absent or null identifier is reported as missing and not
    // as a type mismatch.
    if (modeljson::isAbsent(idValue))
        return modeljson::missing(kId);
    const auto id = modeljson::toUuid(idValue, kId);
    if (!id)
        return id.error();
    collection.id = id.value();

    const QJsonValue nameValue = object.value(kName);
    if (modeljson::isAbsent(nameValue))
        return modeljson::missing(kName);
    const auto name = modeljson::toText(nameValue, kName);
    if (!name)
        return name.error();
    collection.name = name.value();

    const QJsonValue kindValue = object.value(kKind);
    // An absent kind keeps the default, but an unknown word is an error: "Smart" with a capital
    // fails, as the comparison is case-sensitive.
    if (!modeljson::isAbsent(kindValue)) {
        const auto raw = modeljson::toText(kindValue, kKind);
        if (!raw)
            return raw.error();
        const auto kind = collectionKindFromRawValue(raw.value());
        if (!kind)
            return ModelDecodeError {
                QStringLiteral("Cannot initialize CollectionKind from invalid String value %1").arg(raw.value())};
        collection.kind = *kind;
    }

    const QJsonValue ruleValue = object.value(kRule);
    // A null rule counts as absent and leaves the default rule in place, whereas an empty object
    // is present and fails for having no case key.
    if (!modeljson::isAbsent(ruleValue)) {
        auto rule = CollectionRule::fromJson(ruleValue);
        if (!rule)
            return rule.error();
        collection.rule = std::move(rule).value();
    }

    const QJsonValue membersValue = object.value(kMembers);
    if (!modeljson::isAbsent(membersValue)) {
        if (!membersValue.isArray())
            return modeljson::typeMismatch(kMembers, "an array of UUIDs");
        const QJsonArray array = membersValue.toArray();
        collection.members.reserve(array.size());
        for (const QJsonValue& member : array) {
            // One malformed identifier fails the collection, and the error names "members" without
            // the position. Duplicates are kept, and the order is that of the array.
            const auto memberID = modeljson::toUuid(member, kMembers);
            if (!memberID)
                return memberID.error();
            collection.members.append(memberID.value());
        }
    }

    const QJsonValue colorValue = object.value(kColorID);
    if (!modeljson::isAbsent(colorValue)) {
        const auto color = modeljson::toText(colorValue, kColorID);
        if (!color)
            return color.error();
        collection.colorID = color.value();
    }

    const QJsonValue regexValue = object.value(kRegexLastUsed);
    if (!modeljson::isAbsent(regexValue)) {
        const auto flag = modeljson::toBool(regexValue, kRegexLastUsed);
        if (!flag)
            return flag.error();
        collection.regexLastUsed = flag.value();
    }

    const QJsonValue createdValue = object.value(kCreatedAt);
    // Only an absent or null date is replaced. A date of the wrong type, such as a string, is an
    // error, so a damaged value is not silently turned into the time of reading.
    if (modeljson::isAbsent(createdValue)) {
        collection.createdAt = decodingTime;
    } else {
        const auto created = modeljson::toDate(createdValue, kCreatedAt);
        if (!created)
            return created.error();
        collection.createdAt = created.value();
    }
    return collection;
}

// Returns no value as soon as one collection cannot be written, so the caller never gets a
// shortened list that would drop a collection if saved. An empty list is a success and gives "[]".
std::optional<QByteArray> SmartCollection::listToJsonData(const QList<SmartCollection>& collections)
{
    QJsonArray array;
    for (const SmartCollection& collection : collections) {
        auto object = collection.toJson();
        if (!object)
            return std::nullopt;
        array.append(*object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

ModelDecodeResult<QList<SmartCollection>> SmartCollection::listFromJsonData(
    const QByteArray& data, Timestamp decodingTime)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    // The parser's own message is replaced by a fixed sentence, so neither the kind of syntax
    // error nor its position reaches the caller.
    if (parseError.error != QJsonParseError::NoError)
        return ModelDecodeError {QStringLiteral("The data couldn’t be read because it isn’t in the correct format.")};
    if (!document.isArray())
        return modeljson::typeMismatch(QStringLiteral("collections"), "an array");
    const QJsonArray array = document.array();
    QList<SmartCollection> collections;
    collections.reserve(array.size());
    for (const QJsonValue& value : array) {
        auto collection = fromJson(value, decodingTime);
        // Stops at the first bad record and discards those already read; the error does not say
        // which record it was.
        if (!collection)
            return collection.error();
        collections.append(std::move(collection).value());
    }
    return collections;
}

// Covers the contents and not just the identifier, so editing a collection changes what is hashed.
// A collection used as a key in a hashed container must therefore not be modified while it is
// there.
size_t qHash(const SmartCollection& collection, size_t seed) noexcept
{
    size_t hash = detail::hashCombine(seed, ::qHash(collection.id));
    hash = detail::hashCombine(hash, ::qHash(collection.name));
    hash = detail::hashCombine(hash, static_cast<size_t>(collection.kind));
    hash = detail::hashCombine(hash, qHash(collection.rule));
    for (const QUuid& member : collection.members)
        hash = detail::hashCombine(hash, ::qHash(member));
    // An unset colour contributes 0, and the added 1 keeps a colour whose own hash is 0 from
    // looking the same as none.
    hash = detail::hashCombine(hash, collection.colorID ? ::qHash(*collection.colorID) + 1 : 0);
    hash = detail::hashCombine(hash, ::qHash(collection.regexLastUsed));
    return detail::hashCombine(hash, ::qHash(collection.createdAt.sinceReferenceDate));
}

} // namespace tovanel
