/*
 * Covers reading and writing lists of SmartCollection as JSON bytes: defaults for missing keys, an
 * exact round trip, refusal of bad records, and equality. The decode helper passes kNow as the
 * creation time for records without one, and firstObject reads the written bytes back as plain
 * JSON so that keys can be checked apart from the decoder. A list is read or written as a whole,
 * so one bad record or one value that cannot be written fails all of it.
 */
#include "core/rules/SmartCollection.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

const Timestamp kNow = Timestamp::fromReferenceSeconds(123456.5);

ModelDecodeResult<QList<SmartCollection>> decode(const QByteArray& json)
{
    return SmartCollection::listFromJsonData(json, kNow);
}

QJsonObject firstObject(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).array().at(0).toObject();
}

} // namespace

TEST(SmartCollection, MinimalRecordTakesDefaultsAndWritesEveryKeyButColour)
{
    // A null colorID reads as no colour, and the unknown key "x" is passed over.
    const auto list = decode(R"([{"id":"6f1c1a8e-2b7d-4e2a-9c41-0d5a3b7e9f10","name":"A","colorID":null,"x":1}])");
    ASSERT_TRUE(list);
    const SmartCollection& collection = list.value().at(0);
    EXPECT_EQ(collection.kind, CollectionKind::smart);
    EXPECT_EQ(collection.rule, CollectionRule::simple(QString()));
    EXPECT_TRUE(collection.members.isEmpty());
    EXPECT_FALSE(collection.colorID);
    EXPECT_FALSE(collection.regexLastUsed);
    EXPECT_EQ(collection.createdAt, kNow);

    const QJsonObject written = firstObject(*SmartCollection::listToJsonData(list.value()));
    // QJsonObject keeps its keys sorted, so the expected list is alphabetical and not in the order
    // of the struct's fields. An unset colorID is left out instead of being written as null.
    EXPECT_EQ(written.keys(), (QStringList {"createdAt", "id", "kind", "members", "name", "regexLastUsed", "rule"}));
    EXPECT_EQ(written.value("id").toString(), "6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10");
    EXPECT_TRUE(written.value("members").isArray());
}

TEST(SmartCollection, RoundTripKeepsEveryFieldAndExactDates)
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = "Links/\"quoted\"";
    collection.kind = CollectionKind::manual;
    collection.rule = CollectionRule::advanced(GroupOperator::any, {});
    collection.members = {QUuid::createUuid(), QUuid::createUuid()};
    collection.colorID = "green";
    collection.regexLastUsed = true;
    // The many decimals show whether the date is written with the full precision of a double;
    // rounding to milliseconds would break the equality below.
    collection.createdAt = Timestamp::fromReferenceSeconds(787654321.123456789);
    const QByteArray json = *SmartCollection::listToJsonData({collection});
    // The name holds no space, so a space in the output could only come from indented formatting.
    EXPECT_FALSE(json.contains(' ')) << json.constData();
    const auto back = decode(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), QList<SmartCollection> {collection});
    EXPECT_EQ(*SmartCollection::listToJsonData({}), "[]");

    // JSON has no number for infinity, so encoding returns nothing for the whole list.
    collection.createdAt = Timestamp::fromReferenceSeconds(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(SmartCollection::listToJsonData({collection}));
}

TEST(SmartCollection, OneBadRecordFailsTheWholeList)
{
    const QByteArray good = R"({"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","name":"ok"})";
    const QByteArray bad[] = {
        R"({"name":"no id"})",
        R"({"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10"})",
        R"({"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","name":"a","kind":"Smart"})",
        R"({"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","name":"a","kind":1})",
        R"({"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","name":"a","createdAt":"2024-01-01"})",
        R"({"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","name":"a","members":["nope"]})",
        R"({"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","name":"a","regexLastUsed":"yes"})",
        R"({"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","name":"a","rule":{"simple":{"_0":"x"},"advanced":{"_0":"all","_1":[]}}})",
        R"({"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","name":"a","rule":{"advanced":{"_0":"all","_1":[{"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","test":{"hasNote":{}}}]}}})",
    };
    // The good record goes first, so a decoder that skipped bad records would return a list of one
    // and fail here.
    for (const QByteArray& record : bad)
        EXPECT_FALSE(decode("[" + good + "," + record + "]")) << record.constData();
    // The good record alone decodes, which shows that the failures above come from the bad ones.
    EXPECT_TRUE(decode("[" + good + "]"));
    EXPECT_FALSE(decode(""));
    EXPECT_FALSE(decode("{}"));
    const auto oneKey = decode(R"([{"id":"6F1C1A8E-2B7D-4E2A-9C41-0D5A3B7E9F10","name":"a","rule":{}}])");
    ASSERT_FALSE(oneKey);
    EXPECT_EQ(oneKey.error().description, "Invalid number of keys found, expected one.");
}

TEST(SmartCollection, EqualityAndHashCoverEveryField)
{
    SmartCollection a;
    a.id = QUuid::createUuid();
    a.name = "n";
    SmartCollection b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // An optional holding a null QString is still set, so it differs from no colour at all.
    b.colorID = QString();
    EXPECT_NE(a, b);
    b = a;
    b.members = {QUuid::createUuid()};
    EXPECT_NE(a, b);
    b = a;
    // One microsecond is enough to make two collections differ, so dates are compared without a
    // tolerance.
    b.createdAt = a.createdAt.addingSeconds(1e-6);
    EXPECT_NE(a, b);
}
