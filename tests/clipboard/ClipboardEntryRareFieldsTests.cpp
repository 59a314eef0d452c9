// The fields most items leave absent, held by one shared block: each reads back what was written beside the others,
// survives the JSON form, and a change to one item's field never shows in a copy.
#include "clipboard/ClipboardEntry.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace tovanel;

namespace {

// One row of the table the test walks. The operations are held as std::function, so fields of
// different types can go through one loop.
struct RareField {
    const char* name;
    std::function<void(ClipboardEntry&)> setFirst;
    std::function<void(ClipboardEntry&)> setSecond;
    std::function<void(ClipboardEntry&)> reset;
    // 0 absent, 1 the first value, 2 the second, -1 something else.
    std::function<int(const ClipboardEntry&)> holds;
    // False for a field the JSON form leaves out: after decoding, holds must then give 0 instead
    // of 1.
    bool inJson = true;
};

// Gives the state of a field in the codes of RareField::holds. The first value is tried before the
// second, so a row's two values have to differ or 2 could not be reached.
template<typename Field, typename Value> int compare(const Field& field, const Value& first, const Value& second)
{
    // Absence is settled before the field is dereferenced. A present but empty string, such as the
    // second value of note, therefore gives 2 and not 0.
    if (!field.has_value())
        return 0;
    if (*field == first)
        return 1;
    return *field == second ? 2 : -1;
}

// Makes a row from a field and two values, with the field's own name as the label. The lambdas
// capture nothing, so the values must be expressions that stand by themselves; editedAt uses local
// variables and is written out by hand. compare deduces one type from both values, so the second
// must already have the field's value_type.
#define RARE_FIELD(field, first, second)                                                                               \
    RareField                                                                                                          \
    {                                                                                                                  \
#field, [](ClipboardEntry & e) { e.field = first; }, [](ClipboardEntry & e) { e.field = second; },             \
            [](ClipboardEntry & e) { e.field.reset(); },                                                               \
                [](const ClipboardEntry& e) { return compare(e.field, decltype(e.field)::value_type(first), second); } \
    }

std::vector<RareField> rareFields()
{
    // The lambdas of editedAt capture these by value, because the rows are returned and outlive
    // the locals.
    const Timestamp early = Timestamp::fromReferenceSeconds(700000000.0);
    const Timestamp late = Timestamp::fromReferenceSeconds(700000500.0);
    std::vector<RareField> fields = {
        RARE_FIELD(title, QStringLiteral("Title"), QStringLiteral("Other title")),
        RARE_FIELD(note, QStringLiteral("A note"), QString()),
        RareField {"editedAt", [early](ClipboardEntry& e) { e.editedAt = early; },
            [late](ClipboardEntry& e) { e.editedAt = late; }, [](ClipboardEntry& e) { e.editedAt.reset(); },
            [early, late](const ClipboardEntry& e) { return compare(e.editedAt, early, late); }},
        RARE_FIELD(linkDomain, QStringLiteral("example.com"), QStringLiteral("example.org")),
        RARE_FIELD(codeLanguage, QStringLiteral("Swift"), QStringLiteral("Rust")),
        RARE_FIELD(lineCount, qint64 {12}, qint64 {0}),
        RARE_FIELD(blobFilename, QStringLiteral("a.png"), QStringLiteral("b.png")),
        RARE_FIELD(richBlobFilename, QStringLiteral("a.rich"), QStringLiteral("b.rich")),
        RARE_FIELD(pixelWidth, qint64 {1920}, qint64 {640}),
        RARE_FIELD(pixelHeight, qint64 {1080}, qint64 {480}),
        RARE_FIELD(imageFormat, QStringLiteral("PNG"), QStringLiteral("JPEG")),
        RARE_FIELD(ocrText, QStringLiteral("recognised"), QStringLiteral("read again")),
        RARE_FIELD(thumbnailData, QByteArray("\x89PNG thumb", 10), QByteArray("jpeg")),
    };
    // back() is the thumbnailData row, so that row has to stay last; one added behind it would
    // take the mark instead.
    fields.back().inJson = false;
    return fields;
}

// An item with no field of the table set. Its identifier and times are fixed, so each call gives
// the same values.
ClipboardEntry plainEntry()
{
    ClipboardEntry entry;
    entry.id = QUuid::fromString(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"));
    entry.createdAt = Timestamp::fromReferenceSeconds(699999000.0);
    entry.copiedAt = entry.createdAt;
    entry.text = QStringLiteral("text");
    return entry;
}

} // namespace

// Runs the 13 fields twice, first on an item that has none of them and then on one that has all at
// their first values, so a write is checked with and without neighbours it could disturb.
TEST(ClipboardEntryRareFields, EachFieldReadsBackBesideTheOthersAndStaysInItsItem)
{
    const std::vector<RareField> fields = rareFields();
    for (const bool othersPresent : {false, true}) {
        ClipboardEntry base = plainEntry();
        if (othersPresent) {
            for (const RareField& field : fields)
                field.setFirst(base);
        }
        for (const RareField& field : fields) {
            SCOPED_TRACE(std::string(field.name) + (othersPresent ? ", others present" : ", alone"));
            ClipboardEntry original = base;
            field.setFirst(original);
            ClipboardEntry copy = original;
            EXPECT_EQ(copy, original);

            // The copy is written right after it was made, while the two items may still share
            // storage; original must go on holding the first value.
            field.setSecond(copy);
            EXPECT_EQ(field.holds(copy), 2);
            EXPECT_EQ(field.holds(original), 1);
            EXPECT_NE(copy, original);

            // The copy's other fields are the original's, whichever ones the block holds.
            field.setFirst(copy);
            EXPECT_EQ(copy, original);
            EXPECT_EQ(qHash(copy), qHash(original));

            field.reset(copy);
            EXPECT_EQ(field.holds(copy), 0);
            EXPECT_EQ(field.holds(original), 1);
            // The reset may touch its own field alone: the neighbours still give 1 where base had
            // them set, and 0 where it did not.
            for (const RareField& other : fields) {
                if (&other != &field) {
                    EXPECT_EQ(other.holds(copy), othersPresent ? 1 : 0) << other.name;
                }
            }

            // Covers assignment over an existing item, and this time the source is written
            // afterwards: original moves to its second value while assigned keeps the first.
            ClipboardEntry assigned = plainEntry();
            assigned = original;
            field.setSecond(original);
            EXPECT_EQ(field.holds(assigned), 1);

            const auto decoded = ClipboardEntry::fromJson(
                assigned.toJson(JsonDateForm::SecondsSinceReferenceDate), JsonDateForm::SecondsSinceReferenceDate);
            ASSERT_TRUE(decoded.ok());
            EXPECT_EQ(field.holds(decoded.value()), field.inJson ? 1 : 0);
        }
    }
}
