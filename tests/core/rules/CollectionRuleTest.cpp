/*
 * Pins the JSON form of CollectionRule and ConditionTest, where a value is an object whose single
 * known key names the case and whose "_0" and "_1" hold its arguments. Decoding is strict about
 * that key and the arguments, and failures carry a description that the tests compare. The last
 * test sends rules through toJson and fromJson and checks that equality and hashing tell the cases
 * apart.
 */
#include "core/rules/CollectionRule.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

QJsonValue parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

const QString kOneKey = QStringLiteral("Invalid number of keys found, expected one.");

} // namespace

TEST(CollectionRule, TaggedUnionNeedsExactlyOneKnownKey)
{
    const auto both = CollectionRule::fromJson(parse(R"({"simple":{"_0":"a"},"advanced":{"_0":"all","_1":[]}})"));
    ASSERT_FALSE(both);
    EXPECT_EQ(both.error().description, kOneKey);
    EXPECT_EQ(CollectionRule::fromJson(parse("{}")).error().description, kOneKey);

    // Unknown keys are not counted: "simple" beside "other" still makes one known key.
    const auto withExtra = CollectionRule::fromJson(parse(R"({"simple":{"_0":"a"},"other":1})"));
    ASSERT_TRUE(withExtra);
    EXPECT_EQ(withExtra.value(), CollectionRule::simple("a"));

    // The payload of hasNote must be an object, but what is inside it is ignored; a plain true is
    // refused.
    EXPECT_EQ(ConditionTest::fromJson(parse(R"({"hasNote":{"x":1}})")).value(), ConditionTest::hasNote());
    EXPECT_FALSE(ConditionTest::fromJson(parse(R"({"hasNote":true})")));
    EXPECT_EQ(
        ConditionTest::fromJson(parse(R"({"typeIs":{"_0":"text"},"noteContains":{"_0":"x"}})")).error().description,
        kOneKey);
}

TEST(CollectionRule, StrictValues)
{
    // Names of cases are matched with their letter case, so "All" and "Text" fail, and "negated"
    // has no default.
    const QByteArray bad[] = {
        R"({"advanced":{"_0":"All","_1":[]}})",
        R"({"advanced":{"_0":"all"}})",
        R"({"advanced":{"_0":"all","_1":[{"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","test":{"hasNote":{}}}]}})",
        R"({"advanced":{"_0":"all","_1":[{"id":"x","test":{"hasNote":{}},"negated":false}]}})",
        R"({"advanced":{"_0":"all","_1":[{"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","test":{"typeIs":{"_0":"Text"}},"negated":false}]}})",
        R"({"advanced":{"_0":"all","_1":[{"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","test":{"sourceAppIs":{"bundleID":"a"}},"negated":false}]}})",
        R"({"simple":{}})",
    };
    for (const QByteArray& json : bad)
        EXPECT_FALSE(CollectionRule::fromJson(parse(json))) << json.constData();
}

TEST(CollectionRule, RoundTripAndEquality)
{
    const QUuid id = QUuid::fromString(QLatin1String("6f1c1a8e-2b7d-4e2a-9c41-0d5a3b7e9f10"));
    // The four conditions share one id, so the round trip also shows that a repeated id is neither
    // refused nor merged.
    const CollectionRule rule = CollectionRule::advanced(GroupOperator::all,
        {{id, ConditionTest::contentRegex("^a+$"), false},
            {id, ConditionTest::typeIs(ClipboardContentType::Image), true},
            {id, ConditionTest::noteContains("n"), false}, {id, ConditionTest::contentContains("c"), false}});
    const QJsonObject json = rule.toJson();
    const QString written
        = json.value("advanced").toObject().value("_1").toArray().at(0).toObject().value("id").toString();
    // The id was parsed from lower case above and is written in upper case.
    EXPECT_EQ(written, "6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10");
    EXPECT_EQ(CollectionRule::fromJson(json).value(), rule);

    const CollectionRule empty = CollectionRule::advanced(GroupOperator::any, {});
    EXPECT_EQ(CollectionRule::fromJson(empty.toJson()).value(), empty);

    EXPECT_NE(CollectionRule::simple(""), CollectionRule::advanced(GroupOperator::all, {}));
    EXPECT_NE(ConditionTest::contentContains("a"), ConditionTest::noteContains("a"));
    // Both tests hold the same text "a", so the hashes differ only if the case itself is mixed in.
    EXPECT_NE(qHash(ConditionTest::contentContains("a")), qHash(ConditionTest::noteContains("a")));
}
