/*
 * Checks the text shown for clipboard rows: capped lines and notes, search excerpts and highlight
 * ranges. An entry and two flags go in, and the built value is kept under the entry's identifier
 * with a stamp of what it was built from; a differing stamp makes the next read rebuild it.
 * Highlights and excerpts are remembered on that value for the query that asked. The cache is
 * shared by the whole process, so tests that fill it use a fixture that empties it, and they look
 * inside through the ForTesting functions.
 */
#include "popup/model/list/RowLineCache.h"

#include <gtest/gtest.h>

using namespace tovanel;
namespace RLC = tovanel::RowLineCache;

namespace {

// One UTF-16 unit but three UTF-8 bytes. The expected texts add it after a full cap, so a cut line
// of 2,400 bytes is 2,403 bytes long with it.
const QString kEllipsis = QStringLiteral("\u2026");

// A fresh identifier per call keeps items from sharing a cache entry. Leaving the note out and
// passing an empty string differ: the second gives the entry a note that is empty.
ClipboardEntry textItem(const QString& text, std::optional<QString> note = std::nullopt)
{
    ClipboardEntry e;
    e.id = QUuid::createUuid();
    e.kind = ClipboardContentType::Text;
    e.text = text;
    if (note)
        e.note = *note;
    return e;
}

ClipboardEntry imageItem(const QString& ocr)
{
    ClipboardEntry e;
    e.id = QUuid::createUuid();
    e.kind = ClipboardContentType::Image;
    e.ocrText = ocr;
    return e;
}

class RowLineCacheTest : public ::testing::Test {
protected:
    // Emptying beforehand matters for the tests that compare the whole order and its size, since
    // entries left by earlier code would shift both.
    void SetUp() override { RLC::removeAll(); }
    void TearDown() override { RLC::removeAll(); }
};

} // namespace

TEST(Utf8PrefixTest, CutsOnScalarBoundaries)
{
    const QString text = QStringLiteral("\u00E9\u20AC"); // 2 + 3 bytes
    // Four bytes hold the first letter's two and only two of the second's three, so the result
    // stops at two bytes, below the limit.
    EXPECT_EQ(utf8Prefix(text, 4), QStringLiteral("\u00E9"));
    EXPECT_EQ(utf8Prefix(text, 5), text);
    EXPECT_EQ(utf8Prefix(text, 0), QString());
    // A scalar beyond the basic plane takes four bytes and two units, and is never split.
    const QString emoji = QStringLiteral("a\U0001F600b");
    EXPECT_EQ(utf8Prefix(emoji, 4), QStringLiteral("a"));
    EXPECT_EQ(utf8Prefix(emoji, 5), QStringLiteral("a\U0001F600"));
    // Bytes are counted, 1 + 4 + 1, while the string itself has four UTF-16 units.
    EXPECT_EQ(utf8Length(emoji), 6);
}

TEST_F(RowLineCacheTest, LineIsCappedAt2400Bytes)
{
    const QString exact(2400, u'a');
    EXPECT_EQ(RLC::line(textItem(exact), false, false), exact);
    // 2,399 ASCII bytes and a two-byte letter: 2,401 bytes, so the letter goes.
    const QString over = QString(2399, u'a') + QStringLiteral("\u00E9");
    EXPECT_EQ(RLC::line(textItem(over), false, false), QString(2399, u'a') + kEllipsis);
}

TEST_F(RowLineCacheTest, MaskingACutLineDropsAnUnsafeTail)
{
    // The leading X shifts the words so that the cap falls right after a word's last letter: 1 +
    // 299 * 8 + 7 = 2,400. The last word kept looks complete, but the cut text alone can't show
    // that it ended there.
    QString text = QStringLiteral("X");
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("abcdefg ");
    QString kept = QStringLiteral("X");
    for (int i = 0; i < 299; ++i)
        kept += QStringLiteral("abcdefg ");
    EXPECT_EQ(RLC::line(textItem(text), false, false), kept + QStringLiteral("abcdefg") + kEllipsis);
    // The cut word could be the start of a secret: masking drops it.
    EXPECT_EQ(RLC::line(textItem(text), true, false), kept + kEllipsis);
    // Nothing left, and the whole could be a cut web token: only the ellipsis is shown.
    const QString token = QStringLiteral("eyJ") + QString(3000, u'a');
    // The token has no space to fall back to, so dropping the cut word drops the whole line.
    // Without masking the first 2,400 bytes stay.
    EXPECT_EQ(RLC::line(textItem(token), true, false), kEllipsis);
    EXPECT_EQ(RLC::line(textItem(token), false, false), utf8Prefix(token, 2400) + kEllipsis);
}

TEST_F(RowLineCacheTest, NoteCapsAndCardHead)
{
    struct Case {
        int bytes;
        QString note;
        // Set when the note was cut at 8,192 bytes, and holds up to 65,536 bytes of it. It is
        // absent when the note is whole, as nothing more could be shown.
        std::optional<QString> head;
        bool headTruncated;
    };
    const QString n8192(8192, u'n');
    const QString n8193(8193, u'n');
    const QString n70000(70000, u'n');
    // These sit on both sides of the two caps: 8,192 bytes need no head, 8,193 give a cut note
    // with a complete head, and 70,000 pass the head's cap as well, which sets the flag.
    const QList<Case> cases {
        {8192, n8192, std::nullopt, false},
        {8193, QString(8192, u'n') + kEllipsis, n8193, false},
        {70000, QString(8192, u'n') + kEllipsis, QString(65536, u'n'), true},
    };
    for (const Case& c : cases) {
        const RLC::Value v = RLC::value(textItem(QStringLiteral("t"), QString(c.bytes, u'n')), false, false);
        EXPECT_EQ(v.note, c.note) << c.bytes;
        EXPECT_EQ(v.cardNoteHead, c.head) << c.bytes;
        EXPECT_EQ(v.cardNoteHeadTruncated, c.headTruncated) << c.bytes;
    }
    // Cut at the head cap but short enough after masking: the note ends in one ellipsis and the head is marked cut.
    const RLC::Value masked
        = RLC::value(textItem(QStringLiteral("t"), QString(65530, u' ') + QStringLiteral("12345678901")), true, false);
    // 65,530 spaces and 11 digits make 65,541 bytes, so the head's cap falls after the sixth
    // digit. The flag must record that cut even though the masked text no longer reaches the cap.
    EXPECT_TRUE(masked.cardNoteHeadTruncated);
    EXPECT_TRUE(masked.note->endsWith(kEllipsis));
    EXPECT_FALSE(masked.note->endsWith(kEllipsis + kEllipsis));

    const ClipboardEntry bare = textItem(QStringLiteral("t"));
    EXPECT_EQ(RLC::note(bare, false, false), std::nullopt);
    EXPECT_EQ(RLC::rowExcerpt(bare, false, false, QStringLiteral("t")), std::nullopt);
    // The card gets all 8,193 bytes although the row's note is cut one byte earlier; a note within
    // the cap comes back unchanged.
    EXPECT_EQ(RLC::cardNote(textItem(QStringLiteral("t"), n8193), false, false), n8193);
    EXPECT_EQ(
        RLC::cardNote(textItem(QStringLiteral("t"), QStringLiteral("short")), false, false), QStringLiteral("short"));
}

TEST_F(RowLineCacheTest, EvictsInInsertionOrderAndKeepsPlaceOnRebuild)
{
    QList<ClipboardEntry> items;
    // One item more than the 2,048 entries the cache keeps, so the last one forces an eviction.
    for (int i = 0; i < 2049; ++i)
        items << textItem(QStringLiteral("item %1").arg(i));
    for (int i = 0; i < 2048; ++i)
        RLC::value(items[i], false, false);
    // Reading the oldest does not save it.
    RLC::value(items[0], false, false);
    RLC::value(items[2048], false, false);
    QList<QUuid> order = RLC::orderForTesting();
    ASSERT_EQ(order.size(), 2048);
    EXPECT_EQ(order.front(), items[1].id);
    EXPECT_EQ(order.back(), items[2048].id);
    // Peeking must not build the entry, or this check would itself change the order tested below.
    EXPECT_FALSE(RLC::peekForTesting(items[0].id));
    // Re-read, the evicted item goes to the end.
    RLC::value(items[0], false, false);
    EXPECT_EQ(RLC::orderForTesting().back(), items[0].id);
    EXPECT_EQ(RLC::orderForTesting().front(), items[2].id);

    // Same length, new edit time; then another masking switch: both rebuild in place.
    ClipboardEntry edited = items[5];
    // Stores a highlight first, so that the rebuild below has something to drop.
    RLC::lineHighlight(edited, false, false, QStringLiteral("item"));
    ASSERT_TRUE(RLC::peekForTesting(edited.id)->lineHighlight);
    // The new text has six characters like the old one, so its length can't reveal the change and
    // the edit time has to.
    edited.text = QStringLiteral("ITEM 5");
    edited.editedAt = Timestamp::fromReferenceSeconds(100);
    EXPECT_EQ(RLC::line(edited, false, false), QStringLiteral("ITEM 5"));
    // The ranges index into the old line, so they must go when the line is rebuilt.
    EXPECT_FALSE(RLC::peekForTesting(edited.id)->lineHighlight);
    RLC::value(edited, true, false);
    EXPECT_TRUE(RLC::peekForTesting(edited.id)->stamp.maskSensitive);
    // Items 0 and 1 were evicted in turn, so the order starts 2, 3, 4, 5 and item 5 is at index 3.
    // A rebuild that removed and appended would put it at index 2,047.
    EXPECT_EQ(RLC::orderForTesting().indexOf(edited.id), 3);

    // Invalidating an unknown identifier changes nothing; a known one leaves order and cache together.
    RLC::invalidate(QUuid::createUuid());
    EXPECT_EQ(RLC::orderForTesting().size(), 2048);
    RLC::invalidate(edited.id);
    EXPECT_EQ(RLC::orderForTesting().size(), 2047);
    EXPECT_FALSE(RLC::orderForTesting().contains(edited.id));
}

TEST_F(RowLineCacheTest, StampSeesNoteAndRecognisedTextChanges)
{
    // Both texts exceed the 8,192 bytes the stamp keeps. For such a text it stores the full length
    // and the leading bytes, and leaves the prefix string unset.
    ClipboardEntry e = imageItem(QString(9000, u'o'));
    e.note = QString(9000, u'n');
    const RLC::Stamp stamp = RLC::value(e, false, false).stamp;
    EXPECT_EQ(stamp.ocrCount, 9000);
    EXPECT_FALSE(stamp.ocrPrefix);
    EXPECT_EQ(stamp.ocrCapBytes, QByteArray(8192, 'o'));
    EXPECT_EQ(stamp.noteCapBytes, QByteArray(8192, 'n'));
    // A change beyond the compared head still shows in the length.
    e.note = QString(9001, u'n');
    // The first 8,192 bytes equal those of the previous note, so the count alone tells the two
    // apart.
    EXPECT_EQ(RLC::value(e, false, false).stamp.noteCount, 9001);
    e.note = QStringLiteral("short");
    e.ocrText.reset();
    const RLC::Stamp small = RLC::value(e, false, false).stamp;
    EXPECT_EQ(small.notePrefix, QStringLiteral("short"));
    // No text can have this length, so a missing recognised text differs from an empty one.
    EXPECT_EQ(small.ocrCount, -1);
    EXPECT_EQ(RLC::note(e, false, false), QStringLiteral("short"));
}

TEST_F(RowLineCacheTest, LineHighlightMemoAsksTheHighlighterOnce)
{
    const ClipboardEntry e = textItem(QStringLiteral("alpha beta alpha"));
    // The counter is compared with its value here, so the test doesn't depend on searches made
    // earlier.
    const qint64 before = RLC::searchCountForTesting();
    // An empty query neither searches nor leaves a memo, which is why the count below is 1 after
    // three calls.
    const RLC::LineHighlight plain = RLC::lineHighlight(e, false, false, QString());
    EXPECT_TRUE(plain.ranges.isEmpty());
    EXPECT_FALSE(RLC::peekForTesting(e.id)->lineHighlight);
    const RLC::LineHighlight first = RLC::lineHighlight(e, false, false, QStringLiteral("alpha"));
    const RLC::LineHighlight second = RLC::lineHighlight(e, false, false, QStringLiteral("alpha"));
    EXPECT_EQ(RLC::searchCountForTesting() - before, 1);
    EXPECT_EQ(first, second);
    // A range is a start and an exclusive end: the second word starts after "alpha beta ", 11
    // characters, and ends at 16.
    EXPECT_EQ(first.ranges, (RLC::Ranges {{0, 5}, {11, 16}}));
}

TEST(NoteMatchExcerptTest, WindowAroundTheFirstHit)
{
    struct Case {
        QString text;
        QString excerpt;
        // True when text before the excerpt was dropped, be it whole lines or the start of the
        // hit's own line. The excerpt itself carries no ellipsis.
        bool clipped;
    };
    // A hit five characters into the first line leaves the text whole. With twelve letters before
    // it, a to l, the last four stay and the excerpt ends with the hit's line. A hit on a later
    // line drops the lines around it. The lower-case query finds upper-case text.
    const QList<Case> cases {
        {QStringLiteral("abcdeXYZ rest\nline2"), QStringLiteral("abcdeXYZ rest\nline2"), false},
        {QStringLiteral("abcdefghijklXYZ more\nnext"), QStringLiteral("ijklXYZ more"), true},
        {QStringLiteral("one\ntwo\nabXYZ tail\nfour"), QStringLiteral("abXYZ tail"), true},
        {QStringLiteral("no hit here"), QStringLiteral("no hit here"), false},
        // Characters, not units: a flag is one character of four units.
        {QStringLiteral("\U0001F1EB\U0001F1F7bcdefghijklXYZ"), QStringLiteral("ijklXYZ"), true},
    };
    for (const Case& c : cases) {
        const RLC::NoteMatchExcerpt e = RLC::noteMatchExcerpt(c.text, QStringLiteral("xyz"));
        EXPECT_EQ(e.text, c.excerpt) << c.text.toStdString();
        EXPECT_EQ(e.clippedAtStart, c.clipped) << c.text.toStdString();
    }
}

TEST_F(RowLineCacheTest, RowExcerptIsMemoisedPerQuery)
{
    const ClipboardEntry e = textItem(QStringLiteral("t"), QStringLiteral("abcdefghijklXYZ xyz"));
    EXPECT_EQ(RLC::rowExcerpt(e, false, false, QString()), std::nullopt);
    const auto memo = RLC::rowExcerpt(e, false, false, QStringLiteral("xyz"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->display, kEllipsis + QStringLiteral("ijklXYZ xyz"));
    // Ranges count from the start of the shown text, ellipsis included: 1 + 4 puts the first hit
    // at 5 to 8, and the second follows the space at 9.
    EXPECT_EQ(memo->highlightRanges, (RLC::Ranges {{5, 8}, {9, 12}}));
    const qint64 before = RLC::searchCountForTesting();
    EXPECT_EQ(RLC::rowExcerpt(e, false, false, QStringLiteral("xyz")), memo);
    EXPECT_EQ(RLC::searchCountForTesting(), before);
    // An empty note gives no excerpt, just as a missing one does.
    EXPECT_EQ(
        RLC::rowExcerpt(textItem(QStringLiteral("t"), QString()), false, false, QStringLiteral("x")), std::nullopt);
}

TEST_F(RowLineCacheTest, RecognisedTextEvidence)
{
    EXPECT_EQ(
        RLC::ocrEvidence(textItem(QStringLiteral("receipt")), false, false, QStringLiteral("receipt")), std::nullopt);
    // The recognised text contains the query too, but the row's line already shows a match, so no
    // further evidence is given.
    ClipboardEntry lineHit = imageItem(QStringLiteral("image words"));
    lineHit.title = QStringLiteral("ignored");
    EXPECT_EQ(RLC::ocrEvidence(lineHit, false, false, QStringLiteral("image")), std::nullopt); // the line says "Image"

    const ClipboardEntry e = imageItem(QStringLiteral("Total due\nInvoice number 4417 for March"));
    const auto evidence = RLC::ocrEvidence(e, false, false, QStringLiteral("invoice"));
    ASSERT_TRUE(evidence);
    EXPECT_EQ(evidence->display, kEllipsis + QStringLiteral("Invoice number 4417 for March"));
    // The hit begins its line, so the ellipsis is the one character before it and the seven
    // letters span 1 to 8.
    EXPECT_EQ(evidence->highlightRanges, (RLC::Ranges {{1, 8}}));
    const qint64 before = RLC::searchCountForTesting();
    EXPECT_EQ(RLC::ocrEvidence(e, false, false, QStringLiteral("invoice")), evidence);
    EXPECT_EQ(RLC::searchCountForTesting(), before);
    EXPECT_TRUE(RLC::peekForTesting(e.id)->ocrHeadComputed);
    EXPECT_EQ(RLC::ocrEvidence(e, false, false, QStringLiteral("absent")), std::nullopt);
}

TEST(CardNoteTextTest, ShowsTheFirstHitWithinThreeLines)
{
    const QString second = QStringLiteral("first line\nthe needle is here\nthird\nfourth\nfifth");
    // The hit is on the second line, within the three asked for, so all five lines come back and
    // the limit cuts nothing.
    EXPECT_EQ(RLC::cardNoteText(second, QStringLiteral("needle"), 3, false), second);
    const QString fifth = QStringLiteral("l1\nl2\nl3\nl4\nneedle five\nsix\nseven\neight");
    // The hit on line five lies outside the first three, so the text starts at that line and now
    // stops after three lines: "eight" is gone.
    EXPECT_EQ(RLC::cardNoteText(fifth, QStringLiteral("needle"), 3, false),
        kEllipsis + QStringLiteral("needle five\nsix\nseven"));
    // Far into a long first line: four characters before the hit.
    const QString far = QString(50, u'a') + QStringLiteral(" needle\nnext");
    EXPECT_EQ(
        RLC::cardNoteText(far, QStringLiteral("needle"), 3, false), kEllipsis + QStringLiteral("aaa needle\nnext"));
    // Without a query, or with no lines to fit into, there is no start to look for and the text
    // stays as it is.
    EXPECT_EQ(RLC::cardNoteText(second, QString(), 3, false), second);
    EXPECT_EQ(RLC::cardNoteText(second, QStringLiteral("needle"), 0, false), second);
    // The 8,192-byte cap holds without a query too, and here no ellipsis marks the cut.
    EXPECT_EQ(RLC::cardNoteText(QString(9000, u'z'), QString(), 3, false), QString(8192, u'z'));
}
