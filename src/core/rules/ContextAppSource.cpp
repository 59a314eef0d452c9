/*
 * Reads and writes application references, singly or as a whole JSON array. The list functions run
 * each element through the single-record ones, so both forms follow the same rules. A failed read
 * returns an error and never a partial list.
 */
#include "core/rules/ContextAppSource.h"

#include "core/HashCombine.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>

namespace tovanel {

QJsonObject ContextAppSource::toJson() const
{
    return QJsonObject {{QStringLiteral("bundleID"), bundleID}, {QStringLiteral("name"), name}};
}

// A missing or null member fails the text check like any other non-string, so it is reported as a
// type mismatch at its key. The first failure wins: with both members wrong, only "bundleID" is
// named.
ModelDecodeResult<ContextAppSource> ContextAppSource::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return modeljson::typeMismatch(QStringLiteral("application"), "an object");
    const QJsonObject object = value.toObject();
    const auto bundle = modeljson::toText(object.value(QStringLiteral("bundleID")), QStringLiteral("bundleID"));
    if (!bundle)
        return bundle.error();
    const auto name = modeljson::toText(object.value(QStringLiteral("name")), QStringLiteral("name"));
    if (!name)
        return name.error();
    return ContextAppSource {bundle.value(), name.value()};
}

QByteArray ContextAppSource::listToJsonData(const QList<ContextAppSource>& sources)
{
    QJsonArray array;
    for (const ContextAppSource& source : sources)
        array.append(source.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

ModelDecodeResult<QList<ContextAppSource>> ContextAppSource::listFromJsonData(const QByteArray& data)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    // Malformed text is caught here with the parser's own message; well-formed JSON with an object
    // at its root gets past this and is refused by the array check below.
    if (parseError.error != QJsonParseError::NoError)
        return ModelDecodeError {parseError.errorString()};
    if (!document.isArray())
        return modeljson::typeMismatch(QStringLiteral("applications"), "an array");
    QList<ContextAppSource> sources;
    for (const QJsonValue& item : document.array()) {
        auto source = fromJson(item);
        if (!source)
            return source.error();
        sources.append(std::move(source).value());
    }
    return sources;
}

// Hashes the same two members that equality compares, so equal references hash alike.
size_t qHash(const ContextAppSource& source, size_t seed) noexcept
{
    return detail::hashCombine(detail::hashCombine(seed, ::qHash(source.bundleID)), ::qHash(source.name));
}

} // namespace tovanel
