/*
 * Turns the manifest into a JSON object and back, with the same eight keys on both sides, so a key
 * changed in one direction must be changed in the other. Reading goes from parsing through one
 * type check of all fields to the checksum map, and each failure gives the same error. Only the
 * shape is judged here: whether the digests match the entries is settled by the staging, which
 * reads this manifest first.
 */
#include "storage/archive/ArchiveManifest.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace tovanel {

namespace {

StorageError undecodable()
{
    return StorageError::importFailed(QStringLiteral("manifest could not be decoded"));
}

// A JSON number that is a whole number within the range doubles hold exactly.
std::optional<qint64> integerValue(const QJsonValue& value)
{
    // A missing key arrives here as an undefined value and is refused like a wrong type.
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // 12.0 passes and gives 12, while 12.5 is refused because its floor is 12. The bound is 2^53,
    // which also keeps the cast below within qint64.
    if (!std::isfinite(number) || std::floor(number) != number || std::fabs(number) > 9007199254740992.0) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}

} // namespace

QByteArray ArchiveManifest::toJSON() const
{
    QJsonObject sums;
    for (auto it = checksums.cbegin(); it != checksums.cend(); ++it) {
        sums.insert(it.key(), it.value());
    }
    // The date goes out as a plain number of seconds, fractions included, which is why reading it
    // back asks for a double and not a whole number.
    QJsonObject object {
        {QStringLiteral("formatVersion"), formatVersion},
        {QStringLiteral("schemaVersion"), schemaVersion},
        {QStringLiteral("appVersion"), appVersion},
        {QStringLiteral("createdAt"), createdAt.sinceReferenceDate},
        {QStringLiteral("clipCount"), clipCount},
        {QStringLiteral("filterDescription"), filterDescription},
        {QStringLiteral("metadataOnly"), metadataOnly},
        {QStringLiteral("checksums"), sums},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

StorageResult<ArchiveManifest> ArchiveManifest::fromJSON(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Valid JSON whose top level is an array is refused too.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return undecodable();
    }
    const QJsonObject object = document.object();
    const auto formatVersion = integerValue(object.value(QStringLiteral("formatVersion")));
    const auto clipCount = integerValue(object.value(QStringLiteral("clipCount")));
    const QJsonValue schemaVersion = object.value(QStringLiteral("schemaVersion"));
    const QJsonValue appVersion = object.value(QStringLiteral("appVersion"));
    const QJsonValue createdAt = object.value(QStringLiteral("createdAt"));
    const QJsonValue filterDescription = object.value(QStringLiteral("filterDescription"));
    const QJsonValue metadataOnly = object.value(QStringLiteral("metadataOnly"));
    const QJsonValue checksums = object.value(QStringLiteral("checksums"));
    // Both optionals must be tested before they are dereferenced below.
    if (!formatVersion || !clipCount || !schemaVersion.isString() || !appVersion.isString() || !createdAt.isDouble()
        || !filterDescription.isString() || !metadataOnly.isBool() || !checksums.isObject()) {
        return undecodable();
    }
    ArchiveManifest manifest;
    manifest.formatVersion = *formatVersion;
    manifest.schemaVersion = schemaVersion.toString();
    manifest.appVersion = appVersion.toString();
    manifest.createdAt = Timestamp::fromReferenceSeconds(createdAt.toDouble());
    manifest.clipCount = *clipCount;
    manifest.filterDescription = filterDescription.toString();
    manifest.metadataOnly = metadataOnly.toBool();
    const QJsonObject sums = checksums.toObject();
    for (auto it = sums.constBegin(); it != sums.constEnd(); ++it) {
        // One digest that is not a string refuses the whole manifest; its length and hex digits
        // are not looked at, as a malformed one can't equal a computed digest.
        if (!it.value().isString()) {
            return undecodable();
        }
        manifest.checksums.insert(it.key(), it.value().toString());
    }
    return manifest;
}

} // namespace tovanel
