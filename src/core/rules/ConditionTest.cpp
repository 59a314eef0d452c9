/*
 * Maps each kind of condition test to a JSON object whose single key names the case, and maps it
 * back. Writing and hashing dispatch on the held variant alternative through std::visit, while
 * reading finds the case key first and then takes the payload that this case needs. The case names
 * appear both in toJson and in fromJson and must agree, or a saved test could not be read again.
 */
#include "core/rules/ConditionTest.h"

#include "core/HashCombine.h"

#include <QHashFunctions>

namespace tovanel {

namespace {

// The key under which a case stores its one unnamed value; writer and reader share it.
const QString kPayload = QStringLiteral("_0");

QJsonObject wrap(const char* caseName, const QJsonObject& payload)
{
    return QJsonObject {{QLatin1String(caseName), payload}};
}

QJsonObject single(const QString& text)
{
    return QJsonObject {{kPayload, text}};
}

// Gathers several lambdas into one callable by inheriting the call operator of each, so std::visit
// picks the one that takes the held alternative. A visitor that lacks a case does not compile,
// which makes a newly added alternative show up here.
template<typename... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
template<typename... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

QJsonObject ConditionTest::toJson() const
{
    return std::visit(
        Overloaded {
            [](const ContentContains& c) { return wrap("contentContains", single(c.text)); },
            [](const ContentRegex& c) { return wrap("contentRegex", single(c.pattern)); },
            [](const NoteContains& c) { return wrap("noteContains", single(c.text)); },
            [](const HasNote&) { return wrap("hasNote", QJsonObject()); },
            [](const TypeIs& c) { return wrap("typeIs", single(contentTypeRawValue(c.type))); },
            [](const SourceAppIs& c) {
                return wrap("sourceAppIs",
                    QJsonObject {{QStringLiteral("bundleID"), c.bundleID}, {QStringLiteral("name"), c.name}});
            },
        },
        value);
}

// For example, {"typeIs": {"_0": "x"}} passes the key and text checks and then succeeds only if
// contentTypeFromRawValue knows "x"; otherwise the error quotes the word.
ModelDecodeResult<ConditionTest> ConditionTest::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return modeljson::typeMismatch(QStringLiteral("test"), "an object");
    const QJsonObject object = json.toObject();
    const auto caseKey = modeljson::singleCaseKey(
        object, {"contentContains", "contentRegex", "noteContains", "hasNote", "typeIs", "sourceAppIs"});
    if (!caseKey)
        return caseKey.error();
    const QString key = caseKey.value();
    const QJsonValue inner = object.value(key);
    if (!inner.isObject())
        return modeljson::typeMismatch(key, "an object");
    const QJsonObject payload = inner.toObject();

    // Must be settled before "_0" is read, since this case is written with an empty payload and
    // the text check below would refuse it. Whatever the payload object holds is ignored.
    if (key == QLatin1String("hasNote"))
        return hasNote();
    if (key == QLatin1String("sourceAppIs")) {
        const auto bundleID = modeljson::toText(payload.value(QStringLiteral("bundleID")), QStringLiteral("bundleID"));
        if (!bundleID)
            return bundleID.error();
        const auto name = modeljson::toText(payload.value(QStringLiteral("name")), QStringLiteral("name"));
        if (!name)
            return name.error();
        return sourceAppIs(bundleID.value(), name.value());
    }
    const auto text = modeljson::toText(payload.value(kPayload), kPayload);
    if (!text)
        return text.error();
    if (key == QLatin1String("contentContains"))
        return contentContains(text.value());
    if (key == QLatin1String("contentRegex"))
        return contentRegex(text.value());
    if (key == QLatin1String("noteContains"))
        return noteContains(text.value());
    // singleCaseKey admits six names and five have been handled, so the key here can only be
    // "typeIs". A case added to that list needs its own branch above this point.
    const auto type = contentTypeFromRawValue(text.value());
    if (!type)
        return ModelDecodeError {
            QStringLiteral("Cannot initialize ClipboardContentType from invalid String value %1").arg(text.value())};
    return typeIs(*type);
}

size_t qHash(const ConditionTest& test, size_t seed) noexcept
{
    // The index tells apart cases with the same text: "a" as ContentContains starts from index 0,
    // as NoteContains from index 2. It is also all that HasNote contributes.
    size_t hash = detail::hashCombine(seed, test.value.index());
    std::visit(Overloaded {
                   [&](const ConditionTest::ContentContains& c) { hash = detail::hashCombine(hash, ::qHash(c.text)); },
                   [&](const ConditionTest::ContentRegex& c) { hash = detail::hashCombine(hash, ::qHash(c.pattern)); },
                   [&](const ConditionTest::NoteContains& c) { hash = detail::hashCombine(hash, ::qHash(c.text)); },
                   [](const ConditionTest::HasNote&) {},
                   [&](const ConditionTest::TypeIs& c) { hash = detail::hashCombine(hash, qHash(c.type)); },
                   [&](const ConditionTest::SourceAppIs& c) {
                       hash = detail::hashCombine(hash, ::qHash(c.bundleID));
                       hash = detail::hashCombine(hash, ::qHash(c.name));
                   },
               },
        test.value);
    return hash;
}

} // namespace tovanel
