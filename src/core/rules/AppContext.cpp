/*
 * Turns saved contexts into JSON and back, tells whether one differs from the plain default or
 * selects nothing, and hashes them. Writing leaves out some empty parts, and reading fills
 * whatever is absent with a default, so the two must be changed together. Only the id and the
 * bundle ID are required. Reading stops at the first error and passes it up, so one bad entry
 * makes its context fail, and one bad context makes the whole list fail.
 */
#include "core/rules/AppContext.h"

#include "core/HashCombine.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>

namespace tovanel {

namespace {

// Both toJson and fromJson use these keys. Changing one makes values already saved under the old
// key read as absent, which gives a default or, for the two required keys, an error.
const QString kId = QStringLiteral("id");
const QString kAppBundleID = QStringLiteral("appBundleID");
const QString kAppName = QStringLiteral("appName");
const QString kName = QStringLiteral("name");
const QString kCollectionIDs = QStringLiteral("collectionIDs");
const QString kExtraApps = QStringLiteral("extraApps");
const QString kKinds = QStringLiteral("kinds");
const QString kExtraRule = QStringLiteral("extraRule");
const QString kRegexLastUsed = QStringLiteral("regexLastUsed");
const QString kIncludesOwnClips = QStringLiteral("includesOwnClips");
const QString kIncludesAllClips = QStringLiteral("includesAllClips");
const QString kCreatedAt = QStringLiteral("createdAt");

// The fallback stands in for an absent value only; a value that is present goes to
// modeljson::toBool, whose error is passed on.
ModelDecodeResult<bool> optionalBool(const QJsonObject& object, const QString& key, bool fallback)
{
    const QJsonValue value = object.value(key);
    if (modeljson::isAbsent(value))
        return fallback;
    return modeljson::toBool(value, key);
}

// An absent value reads as an empty array, but a present value of another type is an error and is
// not treated as empty.
ModelDecodeResult<QJsonArray> optionalArray(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (modeljson::isAbsent(value))
        return QJsonArray();
    if (!value.isArray())
        return modeljson::typeMismatch(key, "an array");
    return value.toArray();
}

} // namespace

// Plain means that the context includes its own clips and nothing else. The names, regexLastUsed
// and createdAt play no part, so renaming a context does not make it customized. An extra rule
// counts as soon as it exists, even with blank text.
bool AppContext::isCustomized() const
{
    const bool plainDefault = !includesAllClips && includesOwnClips && collectionIDs.isEmpty() && extraApps.isEmpty()
        && kinds.isEmpty() && !extraRule.has_value();
    return !plainDefault;
}

bool AppContext::hasNoSources() const
{
    if (includesAllClips || includesOwnClips || !collectionIDs.isEmpty() || !extraApps.isEmpty() || !kinds.isEmpty())
        return false;
    if (!extraRule)
        return true;
    // A simple rule with blank text selects nothing, so it does not count as a source, whereas a
    // rule that is not simple does. With all other sources off, a simple rule of two spaces gives
    // true here, although isCustomized also gives true for it.
    return extraRule->isSimple() && extraRule->simpleText().trimmed().isEmpty();
}

QJsonObject AppContext::toJson() const
{
    QJsonObject object;
    object.insert(kId, modeljson::fromUuid(id));
    object.insert(kAppBundleID, appBundleID);
    object.insert(kAppName, appName);
    object.insert(kName, name);
    QJsonArray collections;
    for (const QUuid& collection : collectionIDs)
        collections.append(modeljson::fromUuid(collection));
    // Written even when empty, unlike the extra apps, kinds and rule below, which are left out
    // when there are none. fromJson reads an absent list as empty, so both forms come back the
    // same.
    object.insert(kCollectionIDs, collections);
    if (!extraApps.isEmpty()) {
        QJsonArray apps;
        for (const ContextAppSource& app : extraApps)
            apps.append(app.toJson());
        object.insert(kExtraApps, apps);
    }
    if (!kinds.isEmpty()) {
        QJsonArray kindArray;
        for (ClipboardContentType kind : kinds)
            kindArray.append(contentTypeRawValue(kind));
        object.insert(kKinds, kindArray);
    }
    if (extraRule)
        object.insert(kExtraRule, extraRule->toJson());
    object.insert(kRegexLastUsed, regexLastUsed);
    object.insert(kIncludesOwnClips, includesOwnClips);
    object.insert(kIncludesAllClips, includesAllClips);
    object.insert(kCreatedAt, modeljson::fromDate(createdAt));
    return object;
}

ModelDecodeResult<AppContext> AppContext::fromJson(const QJsonValue& value, Timestamp decodingTime)
{
    if (!value.isObject())
        return modeljson::typeMismatch(QStringLiteral("context"), "an object");
    const QJsonObject object = value.toObject();
    AppContext context;

    // Tested apart from the conversion, so that an absent id is reported as missing and not as a
    // value of the wrong form.
    if (modeljson::isAbsent(object.value(kId)))
        return modeljson::missing(kId);
    const auto id = modeljson::toUuid(object.value(kId), kId);
    if (!id)
        return id.error();
    context.id = id.value();

    if (modeljson::isAbsent(object.value(kAppBundleID)))
        return modeljson::missing(kAppBundleID);
    const auto bundle = modeljson::toText(object.value(kAppBundleID), kAppBundleID);
    if (!bundle)
        return bundle.error();
    context.appBundleID = bundle.value();

    // The names fall back in a chain, so the order of these steps matters: appName starts as the
    // bundle ID, and name starts as whatever appName ended up as. With only the bundle ID "editor"
    // both become "editor"; if appName is "Writer" as well, name becomes "Writer" too.
    context.appName = context.appBundleID;
    if (!modeljson::isAbsent(object.value(kAppName))) {
        const auto appName = modeljson::toText(object.value(kAppName), kAppName);
        if (!appName)
            return appName.error();
        context.appName = appName.value();
    }
    context.name = context.appName;
    if (!modeljson::isAbsent(object.value(kName))) {
        const auto name = modeljson::toText(object.value(kName), kName);
        if (!name)
            return name.error();
        context.name = name.value();
    }

    const auto collections = optionalArray(object, kCollectionIDs);
    if (!collections)
        return collections.error();
    for (const QJsonValue& item : collections.value()) {
        const auto collection = modeljson::toUuid(item, kCollectionIDs);
        if (!collection)
            return collection.error();
        context.collectionIDs.append(collection.value());
    }

    const auto apps = optionalArray(object, kExtraApps);
    if (!apps)
        return apps.error();
    for (const QJsonValue& item : apps.value()) {
        // Not const, so that the decoded value can be moved out of the result below instead of
        // copied.
        auto app = ContextAppSource::fromJson(item);
        if (!app)
            return app.error();
        context.extraApps.append(std::move(app).value());
    }

    const auto kindArray = optionalArray(object, kKinds);
    if (!kindArray)
        return kindArray.error();
    for (const QJsonValue& item : kindArray.value()) {
        const auto raw = modeljson::toText(item, kKinds);
        if (!raw)
            return raw.error();
        // A kind this program does not know fails the whole context. Skipping it would quietly
        // change what the context selects, and the next save would drop it.
        const auto kind = contentTypeFromRawValue(raw.value());
        if (!kind)
            return ModelDecodeError {
                QStringLiteral("Cannot initialize ClipboardContentType from invalid String value %1").arg(raw.value())};
        context.kinds.append(*kind);
    }

    if (!modeljson::isAbsent(object.value(kExtraRule))) {
        auto rule = CollectionRule::fromJson(object.value(kExtraRule));
        if (!rule)
            return rule.error();
        context.extraRule = std::move(rule).value();
    }

    // When the flags are absent, a context includes its own clips but not all clips, which matches
    // the plain default that isCustomized tests for.
    const auto regex = optionalBool(object, kRegexLastUsed, false);
    if (!regex)
        return regex.error();
    context.regexLastUsed = regex.value();
    const auto own = optionalBool(object, kIncludesOwnClips, true);
    if (!own)
        return own.error();
    context.includesOwnClips = own.value();
    const auto all = optionalBool(object, kIncludesAllClips, false);
    if (!all)
        return all.error();
    context.includesAllClips = all.value();

    // The caller passes the time in, so decoding does not read the clock and the same input gives
    // the same result. A stored date replaces it below.
    context.createdAt = decodingTime;
    if (!modeljson::isAbsent(object.value(kCreatedAt))) {
        const auto created = modeljson::toDate(object.value(kCreatedAt), kCreatedAt);
        if (!created)
            return created.error();
        context.createdAt = created.value();
    }
    return context;
}

QByteArray AppContext::listToJsonData(const QList<AppContext>& contexts)
{
    QJsonArray array;
    for (const AppContext& context : contexts)
        array.append(context.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

ModelDecodeResult<QList<AppContext>> AppContext::listFromJsonData(const QByteArray& data, Timestamp decodingTime)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    // Empty data is a parse error too and not an empty list; a list without contexts has to be
    // stored as "[]".
    if (parseError.error != QJsonParseError::NoError)
        return ModelDecodeError {
            QStringLiteral("The data couldn\u2019t be read because it isn\u2019t in the correct format.")};
    if (!document.isArray())
        return modeljson::typeMismatch(QStringLiteral("contexts"), "an array");
    const QJsonArray array = document.array();
    QList<AppContext> contexts;
    contexts.reserve(array.size());
    for (const QJsonValue& value : array) {
        // All contexts get the same decodingTime, so those without a stored date share one
        // creation time.
        auto context = fromJson(value, decodingTime);
        if (!context)
            return context.error();
        contexts.append(std::move(context).value());
    }
    return contexts;
}

size_t qHash(const AppContext& context, size_t seed) noexcept
{
    size_t hash = detail::hashCombine(seed, ::qHash(context.id));
    hash = detail::hashCombine(hash, ::qHash(context.appBundleID));
    hash = detail::hashCombine(hash, ::qHash(context.appName));
    hash = detail::hashCombine(hash, ::qHash(context.name));
    for (const QUuid& collection : context.collectionIDs)
        hash = detail::hashCombine(hash, ::qHash(collection));
    // The project's own types use the unqualified name, which finds the overloads in this
    // namespace. Qt and built-in types call the global qHash explicitly, because the overloads
    // here would otherwise hide it.
    for (const ContextAppSource& app : context.extraApps)
        hash = detail::hashCombine(hash, qHash(app));
    for (ClipboardContentType kind : context.kinds)
        hash = detail::hashCombine(hash, qHash(kind));
    // A missing rule adds 0 and a present one adds its hash plus 1, so a rule that happens to hash
    // to 0 still differs from no rule.
    hash = detail::hashCombine(hash, context.extraRule ? qHash(*context.extraRule) + 1 : 0);
    hash = detail::hashCombine(hash, ::qHash(context.regexLastUsed));
    hash = detail::hashCombine(hash, ::qHash(context.includesAllClips));
    hash = detail::hashCombine(hash, ::qHash(context.includesOwnClips));
    return detail::hashCombine(hash, ::qHash(context.createdAt.sinceReferenceDate));
}

} // namespace tovanel
