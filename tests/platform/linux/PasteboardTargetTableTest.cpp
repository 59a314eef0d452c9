/*
 * Checks how X11 selection targets and pasteboard types translate into each other, and how the
 * bytes change on the way. A list of offered targets is reduced to types, each with the one target
 * to read it from; a type is widened again to the targets it is served under. The encoding paired
 * with a target then decides whether its bytes pass as they are or are converted.
 */
#include "platform/linux/PasteboardTargetTable.h"

#include "platform/PasteboardTypes.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

namespace type = pasteboard_type;

// Leaves out target and encoding, so that a wrong type or order shows up as plain names.
QStringList typeNames(const QList<OfferedType>& offered)
{
    QStringList names;
    for (const OfferedType& entry : offered) {
        names << entry.type;
    }
    return names;
}

TEST(PasteboardTargetTableTest, OfferedTargetsBecomeTypesOnceWithTheBestTarget)
{
    struct Case {
        const char* name;
        QStringList targets;
        QList<OfferedType> expected;
    };
    // In the first case STRING comes before UTF8_STRING, yet the text is read from UTF8_STRING:
    // the choice does not follow the order offered. TARGETS, TIMESTAMP and the like give no type,
    // and a target without a type of its own, such as image/bmp, keeps its name. The chosen target
    // stays spelled as offered ("Text/RTF"), since the owner is asked for it by that name.
    const QList<Case> cases {
        {"a browser's text and HTML copy",
            {"TIMESTAMP", "TARGETS", "MULTIPLE", "SAVE_TARGETS", "text/html", "text/_moz_htmlcontext", "STRING", "TEXT",
                "COMPOUND_TEXT", "text/plain", "UTF8_STRING", "text/plain;charset=utf-8"},
            {
                {QString(type::kHTML), {"text/html", TargetEncoding::Bytes}},
                {"text/_moz_htmlcontext", {"text/_moz_htmlcontext", TargetEncoding::Bytes}},
                {QString(type::kString), {"UTF8_STRING", TargetEncoding::Bytes}},
            }},
        {"an old client's Latin-1 text", {"TARGETS", "STRING", "TEXT"},
            {{QString(type::kString), {"STRING", TargetEncoding::Latin1Text}}}},
        {"MIME names compare without case and blanks", {"text/plain; charset=UTF-8", "Text/RTF"},
            {
                {QString(type::kString), {"text/plain; charset=UTF-8", TargetEncoding::Bytes}},
                {QString(type::kRTF), {"Text/RTF", TargetEncoding::Bytes}},
            }},
        {"a file manager's copy", {"x-special/gnome-copied-files", "text/uri-list", "UTF8_STRING"},
            {
                {QString(type::kFileURL), {"text/uri-list", TargetEncoding::Bytes}},
                {QString(type::kString), {"UTF8_STRING", TargetEncoding::Bytes}},
            }},
        {"images and markers keep one type each",
            {"image/png", "image/jpeg", "image/jpg", "image/bmp", "org.nspasteboard.ConcealedType",
                "x-kde-passwordManagerHint"},
            {
                {QString(type::kPNG), {"image/png", TargetEncoding::Bytes}},
                {QString(type::kJPEG), {"image/jpeg", TargetEncoding::Bytes}},
                {"image/bmp", {"image/bmp", TargetEncoding::Bytes}},
                {QString(type::kConcealed), {"org.nspasteboard.ConcealedType", TargetEncoding::Bytes}},
                {QString(type::kKdePasswordManagerHint), {"x-kde-passwordManagerHint", TargetEncoding::Bytes}},
            }},
        {"a target named like a type yields to the table's target", {"public.html", "text/html"},
            {{QString(type::kHTML), {"text/html", TargetEncoding::Bytes}}}},
        {"nothing but meta targets", {"TARGETS", "TIMESTAMP", ""}, {}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const QList<OfferedType> offered = target_table::typesForTargets(testCase.targets);
        EXPECT_EQ(typeNames(offered), typeNames(testCase.expected));
        // Lists compare in order, so the position of each type counts as well as its target and
        // encoding.
        EXPECT_EQ(offered, testCase.expected);
    }
}

TEST(PasteboardTargetTableTest, TypesAreServedUnderEveryTargetOfTheirEntry)
{
    const QList<TargetForm> text = target_table::targetsForType(QString(type::kString));
    // Stops the test here on an empty list, where first() would not be valid.
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text.first().target, QStringLiteral("UTF8_STRING"));
    // Only the first target's place is fixed; the others may stand anywhere in the list.
    EXPECT_TRUE(text.contains(TargetForm {QStringLiteral("STRING"), TargetEncoding::Latin1Text}));
    EXPECT_TRUE(
        target_table::targetsForType(QString(type::kFileURL))
            .contains(TargetForm {QStringLiteral("x-special/gnome-copied-files"), TargetEncoding::GnomeCopiedFiles}));
    // A type without an entry is served under its own name.
    EXPECT_EQ(target_table::targetsForType(QStringLiteral("com.example.private")),
        (QList<TargetForm> {{QStringLiteral("com.example.private"), TargetEncoding::Bytes}}));
}

TEST(PasteboardTargetTableTest, EncodingsRoundTrip)
{
    // In UTF-8 "é" is the two bytes C3 A9, in Latin-1 the one byte E9. "✓" is U+2713, beyond
    // Latin-1, and is lost, so the way back starts from "café" alone.
    const QByteArray text = QStringLiteral("café ✓").toUtf8();
    // STRING carries ISO 8859-1: what it cannot hold becomes "?".
    EXPECT_EQ(target_table::toTargetBytes(TargetEncoding::Latin1Text, text), QByteArray("caf\xe9 ?"));
    EXPECT_EQ(target_table::toTypeBytes(TargetEncoding::Latin1Text, "caf\xe9"), QStringLiteral("café").toUtf8());

    const QByteArray uriList = "file:///tmp/a%20b\r\nfile:///tmp/c\r\n";
    // The "# x" comment line is dropped, "copy" goes in front, and the lines are parted by LF with
    // none after the last. The escaped %20 stays as it is.
    const QByteArray copied = target_table::toTargetBytes(TargetEncoding::GnomeCopiedFiles, "# x\r\n" + uriList);
    EXPECT_EQ(copied, QByteArray("copy\nfile:///tmp/a%20b\nfile:///tmp/c"));
    // The way back drops the first line and ends every address with CRLF, the last one too, which
    // gives uriList again.
    EXPECT_EQ(target_table::toTypeBytes(TargetEncoding::GnomeCopiedFiles, copied), uriList);
    // "cut" is dropped just as "copy" is, and the closing LF adds no empty entry.
    EXPECT_EQ(target_table::toTypeBytes(TargetEncoding::GnomeCopiedFiles, "cut\nfile:///x\n"), "file:///x\r\n");
}

} // namespace
} // namespace tovanel
