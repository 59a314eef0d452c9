// The JSON form of an item in both date forms, and the decoding failures.
#include "clipboard/ClipboardEntry.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Builds an item with every field that has a JSON key filled in, so a round trip that loses one of
// them shows up as an inequality. thumbnailData is left unset and copyCount is 1 because decoding
// yields exactly those values whatever was stored; other values here would make the equality
// checks in the round-trip tests fail.
ClipboardEntry sampleEntry()
{
    ClipboardEntry entry;
    entry.id = QUuid::fromString(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"));
    entry.kind = ClipboardContentType::Image;
    // The three dates are whole seconds so that the ISO form, which drops fractions, can return
    // them unchanged. They also differ from one another, so swapped dates would break equality.
    entry.createdAt = Timestamp::fromReferenceSeconds(700000000.0);
    entry.copiedAt = Timestamp::fromReferenceSeconds(700000100.0);
    entry.copyCount = 1;
    entry.isPinned = true;
    entry.sourceApp = QStringLiteral("Preview");
    entry.sourceAppBundleID = QStringLiteral("com.example.preview");
    // A line break and a non-ASCII letter make the text depend on JSON escaping and UTF-8 encoding
    // when it passes through document bytes.
    entry.text = QStringLiteral("line one\nline two \u00E9");
    entry.title = QStringLiteral("A title");
    entry.note = QStringLiteral("A note");
    entry.editedAt = Timestamp::fromReferenceSeconds(700000200.0);
    entry.linkDomain = QStringLiteral("example.com");
    entry.codeLanguage = QStringLiteral("Swift");
    entry.lineCount = 12;
    entry.blobFilename = QStringLiteral("blob.png");
    entry.richBlobFilename = QStringLiteral("rich.pbrich");
    entry.pixelWidth = 1920;
    entry.pixelHeight = 1080;
    // 2^53 is 9007199254740992, and a double cannot hold the next integer. A path that went
    // through double would return a value ending in 992 instead of 993.
    entry.byteSize = 9007199254740993LL; // above 2^53: must survive exactly
    entry.imageFormat = QStringLiteral("PNG");
    entry.ocrText = QStringLiteral("recognised");
    entry.ocrConfidence = OCRConfidence::Low;
    return entry;
}

// Returns the smallest object that decodes: the six required keys and no optional ones. Tests
// change one key at a time, so a failure can be traced to that key. The form passed here must
// match the one given to the decoder, since each form rejects the other's date type.
QJsonObject minimalObject(JsonDateForm form)
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), QStringLiteral("1B4E28BA-2FA1-11D2-883F-0016D3CCA427"));
    object.insert(QStringLiteral("kind"), QStringLiteral("text"));
    if (form == JsonDateForm::Iso8601WholeSeconds) {
        // The two dates are one second apart, so reading copiedAt into createdAt would be noticed.
        object.insert(QStringLiteral("createdAt"), QStringLiteral("2023-03-07T10:20:30Z"));
        object.insert(QStringLiteral("copiedAt"), QStringLiteral("2023-03-07T10:20:31Z"));
    } else {
        // The half seconds let MinimalObjectsDecode check that this form keeps fractions.
        object.insert(QStringLiteral("createdAt"), 700000000.5);
        object.insert(QStringLiteral("copiedAt"), 700000001.5);
    }
    object.insert(QStringLiteral("isPinned"), false);
    object.insert(QStringLiteral("text"), QStringLiteral("hello"));
    return object;
}

} // namespace

// Goes through document bytes rather than a QJsonObject, so writing and parsing the JSON text are
// covered as well as the mapping of fields.
TEST(ClipboardEntryJson, RoundTripInBothDateForms)
{
    for (JsonDateForm form : {JsonDateForm::Iso8601WholeSeconds, JsonDateForm::SecondsSinceReferenceDate}) {
        const ClipboardEntry entry = sampleEntry();
        const QByteArray document = ClipboardEntry::encodeDocument({entry, entry}, form);
        const auto decoded = ClipboardEntry::decodeDocument(document, form);
        // ASSERT leaves the test here on failure, before value() is used on a failed result. The
        // streamed message is evaluated only when the check fails, so error() is not touched on
        // success.
        ASSERT_TRUE(decoded.ok()) << decoded.error().message.toStdString();
        ASSERT_EQ(decoded.value().size(), 2);
        EXPECT_EQ(decoded.value().first(), entry);
        EXPECT_EQ(*decoded.value().first().byteSize, 9007199254740993LL);
    }
}

TEST(ClipboardEntryJson, WrittenKeys)
{
    const QJsonObject full = sampleEntry().toJson(JsonDateForm::Iso8601WholeSeconds);
    // Six required keys plus sixteen optional ones. A new field with a JSON key changes this count
    // and should also be set in sampleEntry and, if optional, reset below.
    EXPECT_EQ(full.size(), 22);
    EXPECT_FALSE(full.contains(QStringLiteral("copyCount")));
    EXPECT_FALSE(full.contains(QStringLiteral("thumbnailData")));
    // The id was parsed from lower-case text in braces but is written in upper case without
    // braces.
    EXPECT_EQ(full.value(QStringLiteral("id")).toString(), QStringLiteral("1B4E28BA-2FA1-11D2-883F-0016D3CCA427"));
    EXPECT_EQ(full.value(QStringLiteral("kind")).toString(), QStringLiteral("image"));
    EXPECT_EQ(full.value(QStringLiteral("ocrConfidence")).toString(), QStringLiteral("low"));
    // The reference date is the start of 2001 in UTC. 700000000 seconds is 8101 whole days plus
    // 73600 seconds, which gives 8 March 2023 at 20:26:40.
    EXPECT_EQ(full.value(QStringLiteral("createdAt")).toString(), QStringLiteral("2023-03-08T20:26:40Z"));

    // Absent optionals are left out, never written as null.
    ClipboardEntry bare = sampleEntry();
    bare.sourceApp.reset();
    bare.sourceAppBundleID.reset();
    bare.title.reset();
    bare.note.reset();
    bare.editedAt.reset();
    bare.linkDomain.reset();
    bare.codeLanguage.reset();
    bare.lineCount.reset();
    bare.blobFilename.reset();
    bare.richBlobFilename.reset();
    bare.pixelWidth.reset();
    bare.pixelHeight.reset();
    bare.byteSize.reset();
    bare.imageFormat.reset();
    bare.ocrText.reset();
    bare.ocrConfidence.reset();
    // These two fields have no JSON key. Giving them values shows that they are left out even when
    // they hold data.
    bare.thumbnailData = QByteArray("x");
    bare.copyCount = 7;
    const QJsonObject object = bare.toJson(JsonDateForm::SecondsSinceReferenceDate);
    // Comparing the full sorted list catches an unexpected extra key as well as a missing one.
    QStringList keys = object.keys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList {"copiedAt", "createdAt", "id", "isPinned", "kind", "text"}));
    EXPECT_TRUE(object.value(QStringLiteral("createdAt")).isDouble());
    EXPECT_EQ(object.value(QStringLiteral("createdAt")).toDouble(), 700000000.0);
}

// Copy count and thumbnail are not carried by the JSON form, in either direction: toJson does not
// write them, and fromJson ignores keys with those names.
TEST(ClipboardEntryJson, DecodedItemHasCopyCountOneAndNoThumbnail)
{
    ClipboardEntry entry = sampleEntry();
    entry.copyCount = 5;
    entry.thumbnailData = QByteArray("thumb");
    QJsonObject object = entry.toJson(JsonDateForm::SecondsSinceReferenceDate);
    // toJson leaves these keys out, so they are added by hand to check that the decoder does not
    // pick them up.
    object.insert(QStringLiteral("copyCount"), 5);
    object.insert(QStringLiteral("thumbnailData"), QStringLiteral("dGh1bWI="));
    object.insert(QStringLiteral("somethingElse"), true);
    const auto decoded = ClipboardEntry::fromJson(object, JsonDateForm::SecondsSinceReferenceDate);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value().copyCount, 1);
    EXPECT_FALSE(decoded.value().thumbnailData.has_value());
    // Differs from the written item exactly in copyCount and thumbnailData.
    EXPECT_NE(decoded.value(), entry);
    ClipboardEntry expected = entry;
    expected.copyCount = 1;
    expected.thumbnailData.reset();
    EXPECT_EQ(decoded.value(), expected);
}

TEST(ClipboardEntryJson, IsoFormDropsFractionsOfASecond)
{
    ClipboardEntry entry = sampleEntry();
    // A fraction of .75 tells flooring from rounding, which would give 700000001. Both fractions
    // used here are exact in binary, so the seconds form can be compared with plain equality.
    entry.createdAt = Timestamp::fromReferenceSeconds(700000000.75);
    entry.editedAt = Timestamp::fromReferenceSeconds(700000200.25);
    const auto iso
        = ClipboardEntry::fromJson(entry.toJson(JsonDateForm::Iso8601WholeSeconds), JsonDateForm::Iso8601WholeSeconds);
    ASSERT_TRUE(iso.ok());
    EXPECT_NE(iso.value(), entry);
    EXPECT_EQ(iso.value().createdAt, Timestamp::fromReferenceSeconds(700000000.0));
    EXPECT_EQ(*iso.value().editedAt, Timestamp::fromReferenceSeconds(700000200.0));

    // Seconds since 2001 keep the fractions.
    const auto seconds = ClipboardEntry::fromJson(
        entry.toJson(JsonDateForm::SecondsSinceReferenceDate), JsonDateForm::SecondsSinceReferenceDate);
    ASSERT_TRUE(seconds.ok());
    EXPECT_EQ(seconds.value(), entry);
}

TEST(ClipboardEntryJson, MinimalObjectsDecode)
{
    for (JsonDateForm form : {JsonDateForm::Iso8601WholeSeconds, JsonDateForm::SecondsSinceReferenceDate}) {
        const auto decoded = ClipboardEntry::fromJson(minimalObject(form), form);
        ASSERT_TRUE(decoded.ok()) << decoded.error().message.toStdString();
        EXPECT_EQ(decoded.value().kind, ClipboardContentType::Text);
        EXPECT_EQ(decoded.value().text, QStringLiteral("hello"));
        EXPECT_FALSE(decoded.value().note.has_value());
    }
    // The loop above has already asserted that both forms decode, so value() can be used here
    // without another check.
    const auto iso
        = ClipboardEntry::fromJson(minimalObject(JsonDateForm::Iso8601WholeSeconds), JsonDateForm::Iso8601WholeSeconds);
    EXPECT_EQ(iso.value().createdAt.toDateTime(), QDateTime(QDate(2023, 3, 7), QTime(10, 20, 30), Qt::UTC));
    const auto seconds = ClipboardEntry::fromJson(
        minimalObject(JsonDateForm::SecondsSinceReferenceDate), JsonDateForm::SecondsSinceReferenceDate);
    EXPECT_EQ(seconds.value().createdAt, Timestamp::fromReferenceSeconds(700000000.5));
}

// One change to a minimal object, with the expected outcome. The name appears in failure messages
// to identify the row.
struct Edit {
    const char* name;
    std::function<void(QJsonObject&)> apply;
    bool decodes;
};

TEST(ClipboardEntryJson, DecodingTable)
{
    // Spelling is strict: kinds are case-sensitive, and the medium confidence is stored as "med",
    // so "medium" fails. An optional key may be missing or null, but a value of the wrong type
    // fails the whole item instead of being dropped. The braced id needs a check by the decoder
    // itself, as QUuid::fromString accepts braces.
    const Edit edits[] = {
        // Required keys.
        {"no isPinned", [](QJsonObject& o) { o.remove("isPinned"); }, false},
        {"no id", [](QJsonObject& o) { o.remove("id"); }, false},
        {"no kind", [](QJsonObject& o) { o.remove("kind"); }, false},
        {"no createdAt", [](QJsonObject& o) { o.remove("createdAt"); }, false},
        {"no copiedAt", [](QJsonObject& o) { o.remove("copiedAt"); }, false},
        {"no text", [](QJsonObject& o) { o.remove("text"); }, false},
        {"null text", [](QJsonObject& o) { o.insert("text", QJsonValue::Null); }, false},
        {"empty text", [](QJsonObject& o) { o.insert("text", ""); }, true},
        // Optional keys: absent or null is absent.
        {"null note", [](QJsonObject& o) { o.insert("note", QJsonValue::Null); }, true},
        {"null editedAt", [](QJsonObject& o) { o.insert("editedAt", QJsonValue::Null); }, true},
        {"null ocrConfidence", [](QJsonObject& o) { o.insert("ocrConfidence", QJsonValue::Null); }, true},
        // Kinds and confidences.
        {"kind Image", [](QJsonObject& o) { o.insert("kind", "Image"); }, false},
        {"kind colour", [](QJsonObject& o) { o.insert("kind", "colour"); }, false},
        {"kind image", [](QJsonObject& o) { o.insert("kind", "image"); }, true},
        {"ocrConfidence med", [](QJsonObject& o) { o.insert("ocrConfidence", "med"); }, true},
        {"ocrConfidence medium", [](QJsonObject& o) { o.insert("ocrConfidence", "medium"); }, false},
        // Identities.
        {"lower-case id", [](QJsonObject& o) { o.insert("id", "1b4e28ba-2fa1-11d2-883f-0016d3cca427"); }, true},
        {"braced id", [](QJsonObject& o) { o.insert("id", "{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}"); }, false},
        {"short id", [](QJsonObject& o) { o.insert("id", "1B4E28BA"); }, false},
        {"id number", [](QJsonObject& o) { o.insert("id", 12); }, false},
        // Wrong JSON types.
        {"isPinned as number", [](QJsonObject& o) { o.insert("isPinned", 1); }, false},
        {"isPinned as text", [](QJsonObject& o) { o.insert("isPinned", "true"); }, false},
        {"text as number", [](QJsonObject& o) { o.insert("text", 5); }, false},
        {"note as number", [](QJsonObject& o) { o.insert("note", 5); }, false},
        {"lineCount as text", [](QJsonObject& o) { o.insert("lineCount", "5"); }, false},
        {"lineCount fraction", [](QJsonObject& o) { o.insert("lineCount", 5.5); }, false},
        {"lineCount integer", [](QJsonObject& o) { o.insert("lineCount", 5); }, true},
        {"pixelWidth as bool", [](QJsonObject& o) { o.insert("pixelWidth", true); }, false},
        {"byteSize as array", [](QJsonObject& o) { o.insert("byteSize", QJsonArray {1}); }, false},
        // Unknown keys are ignored.
        {"unknown key", [](QJsonObject& o) { o.insert("favourite", true); }, true},
    };
    // The rows only remove dates or set them to null, never give them a value, so one expected
    // outcome holds for both forms.
    for (JsonDateForm form : {JsonDateForm::Iso8601WholeSeconds, JsonDateForm::SecondsSinceReferenceDate}) {
        for (const Edit& edit : edits) {
            // A fresh object for each row keeps one edit from affecting the next.
            QJsonObject object = minimalObject(form);
            edit.apply(object);
            const auto decoded = ClipboardEntry::fromJson(object, form);
            EXPECT_EQ(decoded.ok(), edit.decodes) << edit.name;
            if (!decoded.ok()) {
                EXPECT_FALSE(decoded.error().message.isEmpty()) << edit.name;
            }
        }
    }
}

// Each row carries its own form, because the same createdAt value can be valid in one form and
// rejected in the other.
struct DateEdit {
    const char* name;
    QJsonValue createdAt;
    JsonDateForm form;
    bool decodes;
};

TEST(ClipboardEntryJson, DateFormsTable)
{
    // ISO text needs whole seconds and a zone, either Z or an offset. The seconds form takes any
    // of the numbers tried here, including -5, which is five seconds before 2001.
    const DateEdit edits[] = {
        {"iso whole seconds", QStringLiteral("2024-01-02T03:04:05Z"), JsonDateForm::Iso8601WholeSeconds, true},
        {"iso with offset", QStringLiteral("2024-01-02T03:04:05+02:00"), JsonDateForm::Iso8601WholeSeconds, true},
        {"iso with fraction", QStringLiteral("2024-01-02T03:04:05.5Z"), JsonDateForm::Iso8601WholeSeconds, false},
        {"iso without zone", QStringLiteral("2024-01-02T03:04:05"), JsonDateForm::Iso8601WholeSeconds, false},
        {"iso date only", QStringLiteral("2024-01-02"), JsonDateForm::Iso8601WholeSeconds, false},
        {"iso form given a number", 700000000.0, JsonDateForm::Iso8601WholeSeconds, false},
        {"seconds given a number", 700000000.125, JsonDateForm::SecondsSinceReferenceDate, true},
        {"seconds given negative", -5.0, JsonDateForm::SecondsSinceReferenceDate, true},
        {"seconds given text", QStringLiteral("2024-01-02T03:04:05Z"), JsonDateForm::SecondsSinceReferenceDate, false},
        {"null date", QJsonValue::Null, JsonDateForm::SecondsSinceReferenceDate, false},
    };
    for (const DateEdit& edit : edits) {
        QJsonObject object = minimalObject(edit.form);
        // insert replaces the valid createdAt already present. copiedAt stays valid for the form,
        // so the outcome depends on createdAt alone.
        object.insert(QStringLiteral("createdAt"), edit.createdAt);
        EXPECT_EQ(ClipboardEntry::fromJson(object, edit.form).ok(), edit.decodes) << edit.name;
    }

    QJsonObject offset = minimalObject(JsonDateForm::Iso8601WholeSeconds);
    offset.insert(QStringLiteral("createdAt"), QStringLiteral("2024-01-02T03:04:05+02:00"));
    const auto decoded = ClipboardEntry::fromJson(offset, JsonDateForm::Iso8601WholeSeconds);
    ASSERT_TRUE(decoded.ok());
    // The offset is applied, not discarded: 03:04:05 at +02:00 is 01:04:05 UTC.
    EXPECT_EQ(decoded.value().createdAt.toDateTime(), QDateTime(QDate(2024, 1, 2), QTime(1, 4, 5), Qt::UTC));
}

TEST(ClipboardEntryJson, IsoWritingFloorsToWholeSeconds)
{
    ClipboardEntry entry = sampleEntry();
    // Rounding would move this to 22:13:21.
    entry.createdAt = Timestamp::fromUnixSeconds(1700000000.999);
    entry.copiedAt = Timestamp::fromUnixSeconds(-0.5); // before 1970: floors to -1
    const QJsonObject object = entry.toJson(JsonDateForm::Iso8601WholeSeconds);
    EXPECT_EQ(object.value(QStringLiteral("createdAt")).toString(), QStringLiteral("2023-11-14T22:13:20Z"));
    // Truncating -0.5 toward zero would give 1970-01-01T00:00:00Z, so only a true floor passes for
    // dates before 1970.
    EXPECT_EQ(object.value(QStringLiteral("copiedAt")).toString(), QStringLiteral("1969-12-31T23:59:59Z"));
}

TEST(ClipboardEntryJson, DocumentFailures)
{
    const JsonDateForm form = JsonDateForm::SecondsSinceReferenceDate;
    QJsonObject bad = minimalObject(form);
    bad.remove(QStringLiteral("isPinned"));
    // The first item is valid, so this shows that one bad item fails the whole document rather
    // than being skipped.
    const QByteArray oneBad = QJsonDocument(QJsonArray {minimalObject(form), bad}).toJson();
    EXPECT_FALSE(ClipboardEntry::decodeDocument(oneBad, form).ok());
    // Valid JSON is not enough: the top level must be an array, and a bare number is not accepted
    // as an item in it.
    EXPECT_FALSE(ClipboardEntry::decodeDocument("{}", form).ok());
    EXPECT_FALSE(ClipboardEntry::decodeDocument("not json", form).ok());
    EXPECT_FALSE(ClipboardEntry::decodeDocument("[1]", form).ok());
    // An empty array is a successful result with no items, distinct from a failure.
    const auto empty = ClipboardEntry::decodeDocument("[]", form);
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty.value().isEmpty());
}
