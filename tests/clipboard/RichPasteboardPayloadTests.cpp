/*
 * Tests how the formatted types of a copy are captured, stored as a binary property list and
 * turned back into pasteboard items. Capture takes contents to a snapshot, a list of maps from
 * type name to bytes; encode and decode take that to a blob and back, and pasteboardItems prepares
 * it for writing. Decoding also has to accept an older layout and XML, and to answer damaged input
 * with an empty snapshot. The expected blob is written out by hand, so any change to the encoder's
 * byte layout shows up.
 */
#include "clipboard/BinaryPropertyList.h"
#include "clipboard/PasteboardContents.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/PasteboardTypes.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// No value means that the type is offered but its bytes could not be had. An empty byte array is
// real data, and capture treats the two differently.
PasteboardRepresentation rep(const QString& type, std::optional<QByteArray> data)
{
    return PasteboardRepresentation {type, std::move(data)};
}

const QString kString = QString(pasteboard_type::kString);
const QString kRTF = QStringLiteral("public.rtf");

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// The stored form of one representation: an array of exactly two elements, the type name and then
// the data.
PropertyListValue pair(const QString& type, const QByteArray& data)
{
    return PropertyListValue::array({PropertyListValue::string(type), PropertyListValue::data(data)});
}

} // namespace

TEST(RichPasteboardPayload, CaptureSkipsPlainTextOnlyCopies)
{
    // Both types hold plain text only, so there is no formatting worth a snapshot.
    PasteboardContents plain = PasteboardContents::singleItem(
        {rep(kString, "hi"), rep(QStringLiteral("public.utf8-external-plain-text"), "hi")});
    EXPECT_FALSE(RichPasteboardPayload::capture(plain));

    PasteboardContents rich = plain;
    (*rich.items)[0].representations.append(rep(kRTF, "{\\rtf1 hi}"));
    const std::optional<RichSnapshot> snapshot = RichPasteboardPayload::capture(rich);
    ASSERT_TRUE(snapshot);
    ASSERT_EQ(snapshot->size(), 1);
    EXPECT_EQ(snapshot->first().size(), 3); // captured whole, plain types included
    EXPECT_EQ(snapshot->first().value(kRTF), QByteArray("{\\rtf1 hi}"));

    // Contents with no item list at all and contents with an empty list both give no snapshot.
    EXPECT_FALSE(RichPasteboardPayload::capture(PasteboardContents {}));
    EXPECT_FALSE(RichPasteboardPayload::capture(PasteboardContents {QList<PasteboardItem> {}}));
}

TEST(RichPasteboardPayload, CaptureBudgetAndItemsWithoutBytes)
{
    // The budget covers all items together: half + (half - 2 + extra) + 2 for "cd". With extra 0
    // the sum meets the budget and is captured; one more byte gives no snapshot at all rather than
    // a shortened one.
    const qint64 half = RichPasteboardPayload::captureBudget / 2;
    auto contents = [&](qint64 extra) {
        return PasteboardContents {QList<PasteboardItem> {
            PasteboardItem {{rep(kRTF, QByteArray(half, 'a'))}},
            PasteboardItem {{rep(kString, QByteArray(half - 2 + extra, 'b')), rep(kRTF, "cd")}},
        }};
    };
    const std::optional<RichSnapshot> exact = RichPasteboardPayload::capture(contents(0));
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->size(), 2);
    EXPECT_FALSE(RichPasteboardPayload::capture(contents(1)));

    // An item that gives no bytes is left out; an empty byte string is kept.
    const PasteboardContents partly {QList<PasteboardItem> {
        PasteboardItem {{rep(kRTF, std::nullopt)}},
        PasteboardItem {{rep(kRTF, QByteArray("")), rep(QStringLiteral("public.html"), std::nullopt)}},
    }};
    const std::optional<RichSnapshot> snapshot = RichPasteboardPayload::capture(partly);
    ASSERT_TRUE(snapshot);
    ASSERT_EQ(snapshot->size(), 1);
    // The first item had no bytes and is gone, so the second is now the first. Its HTML without
    // bytes is dropped as well, while the empty RTF stays.
    EXPECT_EQ(snapshot->first(), (RichSnapshotItem {{kRTF, QByteArray("")}}));

    EXPECT_FALSE(RichPasteboardPayload::capture(PasteboardContents::singleItem({rep(kRTF, std::nullopt)})));
}

TEST(RichPasteboardPayload, EncodesTheSystemsBinaryPropertyListByteForByte)
{
    // Two items; the second repeats the first's RTF representation, so the string and the data are written once
    // and shared. Pairs are sorted by type name whatever order the map was filled in.
    RichSnapshotItem first;
    first.insert(kString, "hi");
    first.insert(kRTF, "ab");
    const RichSnapshot snapshot {first, RichSnapshotItem {{kRTF, "ab"}}};

    // The high half of a marker is the kind and the low half the count: A2 is an array of two
    // references, 5A a string of 10 characters and 42 two bytes of data. The offsets follow from
    // the sizes: object 3 starts at 0x11 and takes 11 bytes, so object 4 is at 0x1C. The last
    // object starts at 0x40 and takes 3 bytes, which puts the table at 0x43, or 67.
    const QByteArray expected = QByteArray("bplist00") + hex("A20108") // 0: root [1, 8]
        + hex("A20205") // 1: item [2, 5]
        + hex("A20304") // 2: pair [3, 4]
        + hex("5A") + "public.rtf" // 3
        + hex("426162") // 4: <ab>
        + hex("A20607") // 5: pair [6, 7]
        + hex("5F1016") + "public.utf8-plain-text" // 6: 22 characters, count in a following integer
        + hex("426869") // 7: <hi>
        + hex("A109") // 8: item [9]
        + hex("A20304") // 9: pair [3, 4], shared objects
        + hex("080B0E111C1F223B3E40") // offsets, one byte each
        + hex("000000000000"
              "01"
              "01") // unused, sort version, offset size, reference size
        + hex("000000000000000A") // 10 objects
        + hex("0000000000000000") // root is object 0
        + hex("0000000000000043"); // offset table at 67
    EXPECT_EQ(RichPasteboardPayload::encode(snapshot), expected);
    EXPECT_EQ(RichPasteboardPayload::decode(expected), snapshot);

    // An empty snapshot has no encoded form, so callers get no value instead of a blob for an
    // empty list.
    EXPECT_FALSE(RichPasteboardPayload::encode(RichSnapshot {}));
}

TEST(RichPasteboardPayload, RoundTripsLargeAndUnicodePayloads)
{
    // More than 255 objects (two-byte references), long data (multi-byte length), non-ASCII type names (UTF-16).
    RichSnapshot snapshot;
    // Every item adds a type name and a data length of its own, so few objects can be shared and
    // the count passes 255. The first round also stores empty data, as 0 * 7 is 0.
    for (int i = 0; i < 150; ++i) {
        RichSnapshotItem item;
        item.insert(QStringLiteral("com.example.type-%1").arg(i), QByteArray(i * 7, char(i)));
        item.insert(QStringLiteral("org.exämple.\u65E5\u672C"), QByteArray(70'000 + i, 'x'));
        snapshot.append(item);
    }
    // An item without types must survive the round trip as an empty map, or the items after it
    // would change position.
    snapshot.append(RichSnapshotItem {});
    const std::optional<QByteArray> blob = RichPasteboardPayload::encode(snapshot);
    ASSERT_TRUE(blob);
    EXPECT_EQ(RichPasteboardPayload::decode(*blob), snapshot);
}

TEST(RichPasteboardPayload, DecodesTheOlderFormAndSkipsMalformedPairs)
{
    const RichSnapshot expected {
        RichSnapshotItem {{kRTF, "ab"}, {kString, "hi"}}, RichSnapshotItem {{QStringLiteral("public.html"), "<b>"}}};

    // In the older form each item is a dictionary from type name to data instead of an array of
    // pairs. Decoding has to give the same snapshot for both.
    const PropertyListValue older = PropertyListValue::array({
        PropertyListValue::dictionary(
            {{kRTF, PropertyListValue::data("ab")}, {kString, PropertyListValue::data("hi")}}),
        PropertyListValue::dictionary({{QStringLiteral("public.html"), PropertyListValue::data("<b>")}}),
    });
    EXPECT_EQ(RichPasteboardPayload::decode(*binary_plist::write(older)), expected);

    // The same content as XML. The second data value is wrapped in line breaks and a tab, which
    // must be ignored when it is decoded.
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                           "<plist version=\"1.0\"><array>"
                           "<dict><key>public.rtf</key><data>YWI=</data>"
                           "<key>public.utf8-plain-text</key><data>\n\taGk=\n</data></dict>"
                           "<dict><key>public.html</key><data>PGI+</data></dict>"
                           "</array></plist>";
    EXPECT_EQ(RichPasteboardPayload::decode(xml), expected);

    // The two malformed entries sit between good ones, so the test also shows that decoding goes
    // on after a bad pair instead of giving up on the item.
    const PropertyListValue mixed = PropertyListValue::array({PropertyListValue::array({
        pair(kRTF, "ab"),
        PropertyListValue::array({PropertyListValue::string(kString), PropertyListValue::data("x"),
            PropertyListValue::data("y")}), // three elements
        PropertyListValue::array({PropertyListValue::data("k"), PropertyListValue::data("v")}), // key not a string
        pair(kString, "hi"),
    })});
    EXPECT_EQ(RichPasteboardPayload::decode(*binary_plist::write(mixed)),
        (RichSnapshot {RichSnapshotItem {{kRTF, "ab"}, {kString, "hi"}}}));

    // A later pair with the same type name replaces an earlier one.
    const PropertyListValue repeated
        = PropertyListValue::array({PropertyListValue::array({pair(kRTF, "old"), pair(kRTF, "new")})});
    EXPECT_EQ(RichPasteboardPayload::decode(*binary_plist::write(repeated)),
        (RichSnapshot {RichSnapshotItem {{kRTF, "new"}}}));
}

TEST(RichPasteboardPayload, UnreadableBlobsGiveAnEmptySnapshot)
{
    // A well-formed property list whose root is a dictionary. The root must be an array, so this
    // is refused like the unreadable blobs.
    const PropertyListValue dictionaryRoot = PropertyListValue::dictionary({{kRTF, PropertyListValue::data("ab")}});
    for (const QByteArray& blob : {QByteArray(), QByteArray("not a plist"), QByteArray("bplist00"),
             *binary_plist::write(dictionaryRoot), QByteArray("<plist version=\"1.0\"><array><dict>")}) {
        const RichSnapshot snapshot = RichPasteboardPayload::decode(blob);
        EXPECT_TRUE(snapshot.isEmpty());
        // An empty snapshot gives no items, so a caller can pass on the result of decode without
        // checking it first.
        EXPECT_TRUE(RichPasteboardPayload::pasteboardItems(snapshot).isEmpty());
    }

    // Every truncation and every single-byte corruption of a valid blob is read safely.
    const QByteArray valid = *RichPasteboardPayload::encode(
        {RichSnapshotItem {{kRTF, "ab"}, {kString, QByteArray(40, 'z')}}, RichSnapshotItem {{kRTF, "ab"}}});
    // The results are dropped on purpose: a changed byte inside the data still decodes to a valid
    // snapshot. The loops only ask that decode returns for each input.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        RichPasteboardPayload::decode(valid.left(length));
    }
    for (qsizetype at = 0; at < valid.size(); ++at) {
        // The values reach both halves of a marker byte. 0xAF, for example, turns it into an array
        // whose count is read from the bytes that follow.
        for (int value : {0x00, 0x0F, 0x7F, 0xAF, 0xFF}) {
            QByteArray corrupt = valid;
            corrupt[at] = char(value);
            RichPasteboardPayload::decode(corrupt);
        }
    }

    // An array that contains itself is refused, not followed.
    const QByteArray cyclic = QByteArray("bplist00") + hex("A100") + hex("08") + hex("0000000000000101")
        + hex("0000000000000001") + hex("0000000000000000") + hex("000000000000000A");
    EXPECT_TRUE(RichPasteboardPayload::decode(cyclic).isEmpty());
}

TEST(RichPasteboardPayload, PasteboardItemsSkipEmptyMaps)
{
    // The empty map in the middle gives no item, so three maps become two items. The types come
    // out in the map's sorted order: "public.rtf" goes before the plain-text type although it was
    // listed second.
    const RichSnapshot snapshot {
        RichSnapshotItem {{kRTF, "a"}}, RichSnapshotItem {}, RichSnapshotItem {{kString, "b"}, {kRTF, "c"}}};
    const QList<PasteboardItemData> items = RichPasteboardPayload::pasteboardItems(snapshot);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], (PasteboardItemData {{kRTF, "a"}}));
    EXPECT_EQ(items[1], (PasteboardItemData {{kRTF, "c"}, {kString, "b"}}));
}
