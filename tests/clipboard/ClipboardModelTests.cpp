// Kinds, confidences, filters, and the item's equality and hashing.
#include "clipboard/ClipboardEntry.h"
#include "core/ClipboardFilter.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <gtest/gtest.h>
#include <unordered_set>

using namespace tovanel;

namespace {

// An item with every field the equality test changes already set, so that resetting an optional
// one really takes a value away.
ClipboardEntry fullEntry()
{
    ClipboardEntry entry;
    entry.id = QUuid::fromString(QStringLiteral("{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}"));
    entry.kind = ClipboardContentType::Image;
    // The fractions of the three times, .25, .5 and .75, have exact binary forms, so no rounding
    // enters before a test changes them.
    entry.createdAt = Timestamp::fromReferenceSeconds(700000000.25);
    entry.copiedAt = Timestamp::fromReferenceSeconds(700000100.5);
    entry.copyCount = 3;
    entry.isPinned = true;
    entry.sourceApp = QStringLiteral("Preview");
    entry.sourceAppBundleID = QStringLiteral("com.example.preview");
    entry.text = QStringLiteral("caf\u00E9");
    entry.title = QStringLiteral("A title");
    entry.note = QStringLiteral("A note");
    entry.editedAt = Timestamp::fromReferenceSeconds(700000200.75);
    entry.linkDomain = QStringLiteral("example.com");
    entry.codeLanguage = QStringLiteral("Swift");
    entry.lineCount = 12;
    entry.blobFilename = QStringLiteral("blob.png");
    entry.richBlobFilename = QStringLiteral("rich.pbrich");
    entry.pixelWidth = 1920;
    entry.pixelHeight = 1080;
    entry.byteSize = 123456;
    entry.imageFormat = QStringLiteral("PNG");
    entry.ocrText = QStringLiteral("recognised");
    entry.ocrConfidence = OCRConfidence::Med;
    entry.thumbnailData = QByteArray("thumbnail bytes");
    return entry;
}

} // namespace

// Compares the whole list, so a kind added, dropped or moved shows up here. The side-by-side test
// below walks the same list to cover all kinds.
TEST(ClipboardContentType, AllCasesInDeclarationOrder)
{
    const QList<ClipboardContentType> expected {ClipboardContentType::Text, ClipboardContentType::Link,
        ClipboardContentType::Code, ClipboardContentType::Image, ClipboardContentType::Color,
        ClipboardContentType::File};
    EXPECT_EQ(allContentTypes(), expected);
    EXPECT_EQ(allContentTypes().first(), ClipboardContentType::Text);
    EXPECT_EQ(allContentTypes().last(), ClipboardContentType::File);
}

// One kind with its two texts. The raw form is checked in both directions, the display name just
// as output.
struct KindCase {
    ClipboardContentType kind;
    const char* raw;
    const char* name;
};

TEST(ClipboardContentType, RawValuesAndDisplayNames)
{
    const KindCase cases[] = {
        {ClipboardContentType::Text, "text", "Text"},
        {ClipboardContentType::Link, "link", "Link"},
        {ClipboardContentType::Code, "code", "Code"},
        {ClipboardContentType::Image, "image", "Image"},
        {ClipboardContentType::Color, "color", "Color"},
        {ClipboardContentType::File, "file", "File"},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(contentTypeRawValue(c.kind), QString::fromUtf8(c.raw));
        EXPECT_EQ(contentTypeFromRawValue(QString::fromUtf8(c.raw)), c.kind);
        EXPECT_EQ(contentTypeLocalizedName(c.kind), QString::fromUtf8(c.name));
    }
}

// Other letter case, outer spaces, another spelling, a plural and the empty string all give an
// absent result: the parser neither trims nor folds case, and has no default kind.
TEST(ClipboardContentType, ParsingIsExact)
{
    for (const char* text : {"Image", "TEXT", " link", "code ", "colour", "", "files"})
        EXPECT_FALSE(contentTypeFromRawValue(QString::fromUtf8(text)).has_value()) << text;
}

// The middle level is written "med"; the full word "medium" is refused, as are other letter cases
// and a leading space.
TEST(OCRConfidence, RawValues)
{
    EXPECT_EQ(ocrConfidenceRawValue(OCRConfidence::High), QStringLiteral("high"));
    EXPECT_EQ(ocrConfidenceRawValue(OCRConfidence::Med), QStringLiteral("med"));
    EXPECT_EQ(ocrConfidenceRawValue(OCRConfidence::Low), QStringLiteral("low"));
    EXPECT_EQ(ocrConfidenceFromRawValue(QStringLiteral("med")), OCRConfidence::Med);
    for (const char* text : {"medium", "High", "LOW", " low", ""})
        EXPECT_FALSE(ocrConfidenceFromRawValue(QString::fromUtf8(text)).has_value()) << text;
}

// The filters have an order of their own: after all() come Text, Image, Link, File, Color and
// Code, while allContentTypes() runs Text, Link, Code, Image, Color, File.
TEST(ClipboardFilter, OrderedList)
{
    const QList<ClipboardFilter> expected {ClipboardFilter::all(), ClipboardFilter::ofKind(ClipboardContentType::Text),
        ClipboardFilter::ofKind(ClipboardContentType::Image), ClipboardFilter::ofKind(ClipboardContentType::Link),
        ClipboardFilter::ofKind(ClipboardContentType::File), ClipboardFilter::ofKind(ClipboardContentType::Color),
        ClipboardFilter::ofKind(ClipboardContentType::Code)};
    EXPECT_EQ(ClipboardFilter::orderedFilters(), expected);
    EXPECT_TRUE(ClipboardFilter::orderedFilters().first().isAll());
    EXPECT_EQ(ClipboardFilter::orderedFilters().last().kind(), ClipboardContentType::Code);
}

TEST(ClipboardFilter, EqualityAndDictionaryKeys)
{
    const ClipboardFilter textA = ClipboardFilter::ofKind(ClipboardContentType::Text);
    const ClipboardFilter textB = ClipboardFilter::ofKind(ClipboardContentType::Text);
    const ClipboardFilter all = ClipboardFilter::all();
    EXPECT_EQ(textA, textB);
    EXPECT_NE(textA, all);
    // A default-constructed filter is the one that lets everything through, so code that sets no
    // filter starts from all().
    EXPECT_EQ(all, ClipboardFilter());
    EXPECT_EQ(qHash(textA), qHash(textB));

    QHash<ClipboardFilter, int> qtKeys;
    qtKeys.insert(textA, 1);
    qtKeys.insert(all, 2);
    // textB equals textA, so this replaces the value 1 by 3 instead of adding a key: two keys
    // remain, and a lookup with textA finds 3.
    qtKeys.insert(textB, 3);
    EXPECT_EQ(qtKeys.size(), 2);
    EXPECT_EQ(qtKeys.value(textA), 3);

    std::unordered_set<ClipboardFilter> stdKeys {textA, all, textB};
    EXPECT_EQ(stdKeys.size(), 2u);
    QSet<ClipboardFilter> everything(
        ClipboardFilter::orderedFilters().begin(), ClipboardFilter::orderedFilters().end());
    // One filter for all plus six kinds. A smaller number would mean that two different filters
    // compare equal.
    EXPECT_EQ(everything.size(), 7);
}

// A new item starts with a copy count of 1, not 0, and its optional fields start absent, not
// present and empty.
TEST(ClipboardEntry, DeclaredDefaults)
{
    const ClipboardEntry entry;
    EXPECT_EQ(entry.copyCount, 1);
    EXPECT_FALSE(entry.isPinned);
    EXPECT_FALSE(entry.title.has_value());
    EXPECT_FALSE(entry.thumbnailData.has_value());
}

// Goes through operator== and isEqual, and through qHash and std::hash, because items are used as
// keys in both Qt and standard containers.
TEST(ClipboardEntry, EqualCopiesAreEqualAndHashEqually)
{
    const ClipboardEntry a = fullEntry();
    const ClipboardEntry b = a;
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.isEqual(b));
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ(std::hash<ClipboardEntry>()(a), std::hash<ClipboardEntry>()(b));
}

// A named change to one field. The name serves failure messages alone, so a field can appear more
// than once, as thumbnailData does.
struct Mutation {
    const char* field;
    std::function<void(ClipboardEntry&)> apply;
};

// Each change is made to a fresh copy, so a single difference has to make the items unequal in
// both directions. Unequal items may in general share a hash; the check that these do not shows
// that each changed field is mixed into it.
TEST(ClipboardEntry, EveryFieldTakesPartInEquality)
{
    // Many changes are as small as the field allows: createdAt moves by a millisecond, pixelHeight
    // goes from 1080 to 1081, imageFormat changes just its letter case, and the thumbnail keeps
    // its length with a different last byte. Comparing rounded times or sizes alone would miss
    // them. title becomes present and empty, which differs from absent.
    const Mutation mutations[] = {
        {"id", [](ClipboardEntry& e) { e.id = QUuid::createUuid(); }},
        {"kind", [](ClipboardEntry& e) { e.kind = ClipboardContentType::Text; }},
        {"createdAt", [](ClipboardEntry& e) { e.createdAt = e.createdAt.addingSeconds(0.001); }},
        {"copiedAt", [](ClipboardEntry& e) { e.copiedAt = e.copiedAt.addingSeconds(-0.5); }},
        {"copyCount", [](ClipboardEntry& e) { e.copyCount = 4; }},
        {"isPinned", [](ClipboardEntry& e) { e.isPinned = false; }},
        {"sourceApp", [](ClipboardEntry& e) { e.sourceApp.reset(); }},
        {"sourceAppBundleID", [](ClipboardEntry& e) { e.sourceAppBundleID = QStringLiteral("other"); }},
        {"text", [](ClipboardEntry& e) { e.text = QStringLiteral("cafe"); }},
        {"title", [](ClipboardEntry& e) { e.title = QString(); }},
        {"note", [](ClipboardEntry& e) { e.note.reset(); }},
        {"editedAt", [](ClipboardEntry& e) { e.editedAt.reset(); }},
        {"linkDomain", [](ClipboardEntry& e) { e.linkDomain = QStringLiteral("example.org"); }},
        {"codeLanguage", [](ClipboardEntry& e) { e.codeLanguage.reset(); }},
        {"lineCount", [](ClipboardEntry& e) { e.lineCount = 13; }},
        {"blobFilename", [](ClipboardEntry& e) { e.blobFilename.reset(); }},
        {"richBlobFilename", [](ClipboardEntry& e) { e.richBlobFilename = QStringLiteral("x.pbrich"); }},
        {"pixelWidth", [](ClipboardEntry& e) { e.pixelWidth.reset(); }},
        {"pixelHeight", [](ClipboardEntry& e) { e.pixelHeight = 1081; }},
        {"byteSize", [](ClipboardEntry& e) { e.byteSize = 0; }},
        {"imageFormat", [](ClipboardEntry& e) { e.imageFormat = QStringLiteral("png"); }},
        {"ocrText", [](ClipboardEntry& e) { e.ocrText.reset(); }},
        {"ocrConfidence", [](ClipboardEntry& e) { e.ocrConfidence = OCRConfidence::High; }},
        {"thumbnailData", [](ClipboardEntry& e) { e.thumbnailData = QByteArray("thumbnail bytez"); }},
        {"thumbnailData absent", [](ClipboardEntry& e) { e.thumbnailData.reset(); }},
        {"thumbnailData empty", [](ClipboardEntry& e) { e.thumbnailData = QByteArray(); }},
    };
    const ClipboardEntry original = fullEntry();
    for (const Mutation& m : mutations) {
        ClipboardEntry changed = original;
        m.apply(changed);
        EXPECT_NE(changed, original) << m.field;
        EXPECT_NE(original, changed) << m.field;
        EXPECT_NE(qHash(changed), qHash(original)) << m.field;
    }
}

// The one-byte fields sit side by side after the byte size: every combination of their values survives a copy and
// the JSON form, each field read back as written whatever its neighbours hold.
TEST(ClipboardEntry, SmallFieldsKeepTheirValuesSideBySide)
{
    const std::optional<OCRConfidence> confidences[]
        = {std::nullopt, OCRConfidence::High, OCRConfidence::Med, OCRConfidence::Low};
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. If the JSON form
    // went through a double, it would come back as 9007199254740992.
    const std::optional<qint64> byteSizes[] = {std::nullopt, 0, 9007199254740993LL};
    // Six kinds, two pin states, four confidences and three sizes make 144 combinations, each
    // starting from a fresh full item so that nothing carries over from the one before.
    for (const ClipboardContentType kind : allContentTypes()) {
        for (const bool pinned : {false, true}) {
            for (const std::optional<OCRConfidence>& confidence : confidences) {
                for (const std::optional<qint64>& byteSize : byteSizes) {
                    ClipboardEntry entry = fullEntry();
                    entry.kind = kind;
                    entry.isPinned = pinned;
                    entry.ocrConfidence = confidence;
                    entry.byteSize = byteSize;
                    const ClipboardEntry copy = entry;
                    const auto decoded = ClipboardEntry::fromJson(
                        entry.toJson(JsonDateForm::SecondsSinceReferenceDate), JsonDateForm::SecondsSinceReferenceDate);
                    ASSERT_TRUE(decoded.ok());
                    // The plain copy and the decoded item pass the same four checks, so a value
                    // lost in either way is caught.
                    for (const ClipboardEntry& read : {copy, decoded.value()}) {
                        EXPECT_EQ(read.kind, kind);
                        EXPECT_EQ(read.isPinned, pinned);
                        EXPECT_EQ(read.ocrConfidence, confidence);
                        EXPECT_EQ(read.byteSize, byteSize);
                    }
                }
            }
        }
    }
}

// Both items start with the same thumbnail; one loses it and the other gets an empty array. An
// empty array is a value that is present, so the items differ.
TEST(ClipboardEntry, AbsentAndEmptyThumbnailDiffer)
{
    ClipboardEntry a = fullEntry();
    ClipboardEntry b = a;
    a.thumbnailData.reset();
    b.thumbnailData = QByteArray();
    EXPECT_NE(a, b);
}

// The composed text has one code point for the accented letter, the decomposed one has the plain
// letter followed by a combining mark such as U+0301. Unicode treats the two as canonically
// equivalent, so the items must be equal although their strings differ in length.
TEST(ClipboardEntry, TextsCompareByCanonicalEquivalence)
{
    ClipboardEntry composed = fullEntry();
    ClipboardEntry decomposed = composed;
    composed.text = QStringLiteral("caf\u00E9");
    decomposed.text = QStringLiteral("cafe\u0301");
    composed.note = QStringLiteral("\u00C5ngstr\u00F6m");
    decomposed.note = QStringLiteral("A\u030Angstro\u0308m");
    EXPECT_EQ(composed, decomposed);
    // Equal items must hash equally, so the hash has to treat both spellings alike too; otherwise
    // a set could hold both.
    EXPECT_EQ(qHash(composed), qHash(decomposed));

    // Compatibility equivalents are not canonical equivalents.
    decomposed.text = QStringLiteral("\uFB01"); // the fi ligature
    // The ligature turns into these two letters under compatibility normalisation (NFKC), while
    // canonical normalisation (NFC) leaves it alone.
    composed.text = QStringLiteral("fi");
    EXPECT_NE(composed, decomposed);
}

// b has the identifier of a but a copy count of 9 instead of 3, and so is a second member: sets go
// by the whole value, not by the identifier.
TEST(ClipboardEntry, SetsOfItems)
{
    const ClipboardEntry a = fullEntry();
    ClipboardEntry b = a;
    b.copyCount = 9;
    QSet<ClipboardEntry> set {a, a, b};
    EXPECT_EQ(set.size(), 2);
    std::unordered_set<ClipboardEntry> stdSet {a, b, b};
    EXPECT_EQ(stdSet.size(), 2u);
}
