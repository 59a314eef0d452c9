/*
 * Exercises how an AppContext is read from JSON, filled with defaults, written back and classed as
 * customized or without sources, and how lists of ContextAppSource pass through JSON bytes.
 * Records go through parse and decode, which supply the fixed kNow as the creation time for a
 * record that has none. The encoding and classification tests start from plainContext and change
 * single fields, so a changed answer can be traced to one field.
 */
#include "core/rules/AppContext.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

const Timestamp kNow = Timestamp::fromReferenceSeconds(789.25);
// Upper case and without braces on purpose: the encoder's id is compared with this string as it
// stands, while QUuid's own toString gives lower case in braces.
const char* kId = "6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10";

// Text that is not a JSON object yields an empty QJsonObject, so a slip in a test's JSON shows up
// as missing keys and not as a parse error.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

ModelDecodeResult<AppContext> decode(const QByteArray& json)
{
    return AppContext::fromJson(parse(json), kNow);
}

AppContext plainContext()
{
    AppContext context;
    context.id = QUuid::fromString(QLatin1String(kId));
    context.appBundleID = "org.example.Editor";
    context.appName = "Editor";
    context.name = "Editor";
    context.createdAt = kNow;
    return context;
}

} // namespace

TEST(AppContext, MinimalRecordTakesItsDefaults)
{
    const auto context = decode(QByteArray(R"({"id":")") + kId + R"(","appBundleID":"org.example.Editor"})");
    ASSERT_TRUE(context) << context.error().description.toStdString();
    EXPECT_EQ(context.value().appName, "org.example.Editor");
    EXPECT_EQ(context.value().name, "org.example.Editor");
    EXPECT_TRUE(context.value().includesOwnClips);
    EXPECT_FALSE(context.value().includesAllClips);
    EXPECT_EQ(context.value().createdAt, kNow);
    EXPECT_FALSE(context.value().extraRule);
    EXPECT_FALSE(context.value().isCustomized());
    EXPECT_FALSE(context.value().hasNoSources());
}

TEST(AppContext, NameFallbacks)
{
    // The object is left open here; each case appends its own keys and the closing brace.
    const QByteArray head = QByteArray(R"({"id":")") + kId + R"(","appBundleID":"b")";
    EXPECT_EQ(decode(head + R"(,"appName":"App"})").value().name, "App");
    // An empty name is a value and stays. Missing and null both fall back, first to appName and
    // then to appBundleID, which is how the next case ends at "b".
    EXPECT_EQ(decode(head + R"(,"appName":"App","name":""})").value().name, "");
    EXPECT_EQ(decode(head + R"(,"appName":null,"name":null})").value().name, "b");
}

TEST(AppContext, MalformedRecordsFail)
{
    const QByteArray head = QByteArray(R"({"id":")") + kId + R"(","appBundleID":"b")";
    const QByteArray bad[] = {
        R"({"appBundleID":"b"})",
        QByteArray(R"({"id":")") + kId + R"("})",
        head + R"(,"kinds":["Text"]})",
        head + R"(,"collectionIDs":["not-a-uuid"]})",
        head + R"(,"extraApps":[{"bundleID":"x"}]})",
        head + R"(,"includesOwnClips":"yes"})",
        head + R"(,"createdAt":"2024-01-01"})",
        head + R"(,"extraRule":{}})",
    };
    for (const QByteArray& json : bad)
        EXPECT_FALSE(decode(json)) << json.constData();
}

TEST(AppContext, EncodingLeavesOutEmptyOptionalLists)
{
    AppContext context = plainContext();
    QJsonObject json = context.toJson();
    EXPECT_FALSE(json.contains("extraApps"));
    EXPECT_FALSE(json.contains("kinds"));
    EXPECT_FALSE(json.contains("extraRule"));
    // Unlike extraApps and kinds, this list is written even when it is empty.
    EXPECT_TRUE(json.value("collectionIDs").isArray());
    EXPECT_EQ(json.value("id").toString(), kId);

    context.collectionIDs = {QUuid::createUuid()};
    context.extraApps = {{"org.example.Other", "Other"}};
    context.kinds = {ClipboardContentType::Code, ClipboardContentType::Link};
    context.extraRule = CollectionRule::advanced(GroupOperator::any,
        {{QUuid::createUuid(), ConditionTest::sourceAppIs("a", "A"), true},
            {QUuid::createUuid(), ConditionTest::hasNote(), false}});
    context.regexLastUsed = true;
    // The fallback time differs from the context's createdAt, so an encoder that dropped createdAt
    // would fail the comparison below.
    const auto back = AppContext::fromJson(context.toJson(), Timestamp {});
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), context);
    EXPECT_EQ(qHash(back.value()), qHash(context));
}

TEST(AppContext, CustomizedAndSources)
{
    const AppContext plain = plainContext();
    EXPECT_FALSE(plain.isCustomized());

    AppContext nothing = plain;
    nothing.includesOwnClips = false;
    EXPECT_TRUE(nothing.isCustomized());
    EXPECT_TRUE(nothing.hasNoSources());

    AppContext blankRule = nothing;
    // A simple rule of white space matches as no source at all, yet having a rule still counts as
    // a customization.
    blankRule.extraRule = CollectionRule::simple(" \n\t ");
    EXPECT_TRUE(blankRule.hasNoSources());
    EXPECT_TRUE(blankRule.isCustomized());

    AppContext emptyAdvanced = nothing;
    // An advanced rule counts as a source even with no conditions, in contrast to the blank simple
    // rule above.
    emptyAdvanced.extraRule = CollectionRule::advanced(GroupOperator::all, {});
    EXPECT_FALSE(emptyAdvanced.hasNoSources());

    AppContext ownWithRule = plain;
    ownWithRule.extraRule = CollectionRule::simple("");
    EXPECT_TRUE(ownWithRule.isCustomized());
}

TEST(ContextAppSource, ListJson)
{
    const QList<ContextAppSource> apps {{"a.b", "B"}, {"c.d", "D"}};
    const auto back = ContextAppSource::listFromJsonData(ContextAppSource::listToJsonData(apps));
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), apps);
    // Both keys are required in a list entry, and a lone object is not taken for a list of one.
    EXPECT_FALSE(ContextAppSource::listFromJsonData(R"([{"bundleID":"a.b"}])"));
    EXPECT_FALSE(ContextAppSource::listFromJsonData(R"({"bundleID":"a.b","name":"B"})"));
    EXPECT_FALSE(ContextAppSource::listFromJsonData("garbage"));
}
