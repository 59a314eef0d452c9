/*
 * Checks the words and symbols around a row: its line with search marks, the content of
 * thumbnails, the menu and hover actions, the hints, and what a screen reader is told. Most checks
 * hand an entry or a ClipRowRender to a function and compare what it returns. Hint regions also
 * need a computed layout, so they are rebuilt from a new one once the row changes. Spoken times
 * take `now` as an argument, and the tests that compare them set copiedAt themselves, because
 * entryOf stamps entries with the real clock.
 */
#include "popup/views/rows/ClipRowActions.h"
#include "popup/views/rows/EntryThumbnail.h"
#include "popup/views/rows/RowLineStyle.h"
#include "popup/views/rows/RowTestSupport.h"
#include "popup/views/rows/SpokenLabels.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing_rows::entryOf;
using testing_rows::rowOf;
using HR = HistorySearch::HighlightRange;

TEST(RowLineStyle, PlainHighlightedAndSkippedRanges)
{
    const QColor mark(255, 214, 10, 128);
    EXPECT_FALSE(RowLineStyle::build("hello", {}, mark).highlighted);
    const RowLineStyle whole = RowLineStyle::build("hello", {HR {0, 5}}, mark);
    EXPECT_TRUE(whole.highlighted);
    EXPECT_EQ(whole.marks, (QList<RowLineStyle::Mark> {{0, 5}}));
    EXPECT_EQ(whole.markColor, mark);
    // Markup and key-like text stay as typed.
    EXPECT_EQ(RowLineStyle::build("<b>x</b> %1 &amp;", {}, mark).text, "<b>x</b> %1 &amp;");
    // Both ranges end beyond the three characters, and they are dropped whole instead of being cut
    // to fit. highlighted stays true all the same, since it says that ranges were given and not
    // that marks remain.
    const RowLineStyle beyond = RowLineStyle::build("abc", {HR {2, 9}, HR {5, 6}}, mark);
    EXPECT_TRUE(beyond.highlighted);
    EXPECT_TRUE(beyond.marks.isEmpty());
    EXPECT_EQ(RowLineStyle::build("abc", {HR {0, 1}}, mark), RowLineStyle::build("abc", {HR {0, 1}}, mark));
    // The dropped range still makes the two styles differ, through highlighted alone.
    EXPECT_NE(RowLineStyle::build("abc", {}, mark), RowLineStyle::build("abc", {HR {9, 10}}, mark));
}

// Recognised text of several lines reads on the row's one line with a space where each line ended, the hit still
// marked where it was.
TEST(RowLineStyle, LineBreaksReadAsSpacesOnTheRowsOneLine)
{
    const QColor mark(255, 214, 10, 128);
    // Each break character is replaced by one space, so "\r\n" becomes two and the text keeps its
    // length. That is what lets the range {6, 12} still cover "Coffee"; merging the pair into one
    // space would shift marks further right.
    const RowLineStyle lines
        = RowLineStyle::build(QStringLiteral("#4471\nCoffee\r\nto go\u2028now"), {HR {6, 12}}, mark);
    EXPECT_EQ(lines.text, QStringLiteral("#4471 Coffee  to go now"));
    EXPECT_EQ(lines.marks, (QList<RowLineStyle::Mark> {{6, 12}}));
    EXPECT_EQ(lines.text.mid(6, 6), QStringLiteral("Coffee"));
    // The row measures the line as it draws it, so a line that fits is not cut short.
    EXPECT_EQ(RowLineStyle::oneLine(QStringLiteral("#4471\nCoffee")), QStringLiteral("#4471 Coffee"));
    EXPECT_EQ(RowLineStyle::oneLine(QStringLiteral("one line")), QStringLiteral("one line"));
}

TEST(EntryThumbnail, LetterCodeLinesColorLabel)
{
    ClipboardEntry text = entryOf(ClipboardContentType::Text, "");
    // A blank title falls back to T, leading spaces are skipped, and the capital is formed for
    // letters outside ASCII too.
    const QList<QPair<QString, QString>> letters
        = {{"", "T"}, {" \t ", "T"}, {" ab", "A"}, {QStringLiteral("\u00e9t\u00e9"), QStringLiteral("\u00c9")}};
    for (const auto& [title, letter] : letters) {
        text.title = title;
        EXPECT_EQ(EntryThumbnail::letter(text), letter) << title.toStdString();
    }

    EXPECT_EQ(EntryThumbnail::codeLines("one"), QStringList {"one"});
    // Three lines are the limit, and an empty line counts as one of them.
    EXPECT_EQ(EntryThumbnail::codeLines("1\n2\n3\n4\n5"), (QStringList {"1", "2", "3"}));
    EXPECT_EQ(EntryThumbnail::codeLines("a\n\nb"), (QStringList {"a", "", "b"}));
    // Text with "\r\n" endings is not split and comes back as a single piece, with its endings
    // kept.
    EXPECT_EQ(EntryThumbnail::codeLines("a\r\nb\r\n"), QStringList {"a\r\nb\r\n"});

    const ClipboardEntry orange = entryOf(ClipboardContentType::Color, "#ff8000");
    // The label needs the large thumbnail: size 44 has one and 24 has none. Six digits are written
    // in capitals, while the short #abc comes back as typed.
    EXPECT_EQ(EntryThumbnail::colorLabel(orange, 44), QStringLiteral("#FF8000"));
    EXPECT_EQ(EntryThumbnail::colorLabel(orange, 24), std::nullopt);
    EXPECT_EQ(EntryThumbnail::colorLabel(entryOf(ClipboardContentType::Color, "#abc"), 44), QStringLiteral("#abc"));

    // One side over 32 is enough to leave nearest-neighbour drawing, even if the other is only 16.
    EXPECT_TRUE(EntryThumbnail::drawsNearestNeighbour(QSize(32, 16)));
    EXPECT_FALSE(EntryThumbnail::drawsNearestNeighbour(QSize(33, 16)));
}

TEST(ClipRowActions, WebVerbEditingAndSymbols)
{
    const ClipboardEntry file = entryOf(ClipboardContentType::File, "/tmp/a.txt");
    EXPECT_EQ(ClipRowActions::webSymbol(file.kind), "folder");
    EXPECT_FALSE(ClipRowActions::canEditContent(file));
    // Switching the search engine off takes the verb away from text, but a file can still be
    // revealed and a link still opened, since neither needs a search.
    EXPECT_EQ(ClipRowActions::webVerb(file, WebSearchEngine::Off), QStringLiteral("Reveal in File Manager"));

    ClipboardEntry image = entryOf(ClipboardContentType::Image, "");
    // An image has no text of its own to edit, so editing becomes possible once recognised text is
    // there.
    EXPECT_FALSE(ClipRowActions::canEditContent(image));
    image.ocrText = QStringLiteral("words");
    EXPECT_TRUE(ClipRowActions::canEditContent(image));

    const ClipboardEntry color = entryOf(ClipboardContentType::Color, "#ff8000");
    EXPECT_TRUE(ClipRowActions::canEditContent(color));
    EXPECT_EQ(ClipRowActions::webSymbol(color.kind), "magnifyingglass");
    EXPECT_EQ(ClipRowActions::webSymbol(ClipboardContentType::Link), "arrow.up.forward.app");

    EXPECT_EQ(ClipRowActions::webVerb(entryOf(ClipboardContentType::Text, "hi"), WebSearchEngine::Off), std::nullopt);
    EXPECT_EQ(ClipRowActions::webVerb(entryOf(ClipboardContentType::Link, "https://example.org"), WebSearchEngine::Off),
        QStringLiteral("Open link"));
}

TEST(ClipRowActions, MenuConfigurationAndSpokenActions)
{
    ClipRowRender row = rowOf(ClipboardContentType::Image, "");
    row.entry.isPinned = true;
    row.entry.note = QStringLiteral("n");
    row.entry.ocrText = QStringLiteral("text in image");
    row.bulkCount = 2;
    row.canShare = true;
    int copies = 0;
    int flashes = 0;
    ClipRowCallbacks callbacks;
    callbacks.onCopy = [&] { ++copies; };
    // canEditContent comes from the recognised text set above and hasNote from the note. The flash
    // is passed separately from onCopy, so its calls can be counted on their own.
    const auto config = ClipRowActions::menuConfiguration(row, ClipRowSettings {}, callbacks, [&] { ++flashes; });
    EXPECT_TRUE(config.isPinned && config.hasNote && config.isImage && config.canEditContent && config.canShare);
    EXPECT_EQ(config.webVerb, QStringLiteral("Search web"));
    EXPECT_EQ(config.bulkCount, 2);
    config.onCopy();
    EXPECT_EQ(flashes, 1); // the menu's Copy flashes like the hover action

    const auto actions = ClipRowActions::spokenActions(row, config.webVerb, callbacks, [&] { ++flashes; });
    QStringList names;
    for (const auto& action : actions) {
        names << action.name;
    }
    EXPECT_EQ(names, (QStringList {"Paste", "Show details", "Copy", "Search web", "Unpin", "Edit note", "Delete"}));
    // Position 2 is Copy in the list just compared. The spoken action flashes as well, which
    // brings the count to 2.
    actions.at(2).run();
    EXPECT_EQ(flashes, 2);
    row.entry.isPinned = false;
    row.entry.note.reset();
    names.clear();
    // With no web verb that action drops out and the others keep their order. Only the names are
    // read here, so an empty flash callback will do.
    for (const auto& action : ClipRowActions::spokenActions(row, std::nullopt, callbacks, {})) {
        names << action.name;
    }
    EXPECT_EQ(names, (QStringList {"Paste", "Show details", "Copy", "Pin", "Add note", "Delete"}));
    // QUuid's default text form has braces and lower-case letters; the identifier has neither.
    EXPECT_EQ(ClipRowActions::accessibilityIdentifier(QUuid("{6f1c2a3b-0000-4000-8000-00000000abcd}")),
        "popup.row.6F1C2A3B-0000-4000-8000-00000000ABCD");
}

TEST(ClipRowActions, HoverTables)
{
    ClipRowRender row = rowOf(ClipboardContentType::Text, "x");
    using A = RowHoverAction;
    EXPECT_EQ(ClipRowActions::hoverActionHelp(A::details, row), "Details");
    EXPECT_EQ(ClipRowActions::hoverActionSymbol(A::details, row), "chevron.right");
    EXPECT_EQ(ClipRowActions::hoverActionHelp(A::copy, row), "Copy");
    EXPECT_EQ(ClipRowActions::hoverActionSymbol(A::copy, row), "doc.on.doc");
    EXPECT_EQ(ClipRowActions::hoverActionHelp(A::pin, row), "Pin");
    EXPECT_EQ(ClipRowActions::hoverActionSymbol(A::pin, row), "pin");
    // For a single item the wording and the symbol follow the item's own pin.
    row.entry.isPinned = true;
    EXPECT_EQ(ClipRowActions::hoverActionHelp(A::pin, row), "Unpin");
    EXPECT_EQ(ClipRowActions::hoverActionSymbol(A::pin, row), "pin.slash");
    row.bulkCount = 2;
    EXPECT_EQ(ClipRowActions::hoverActionHelp(A::copy, row), "Copy 2 items");
    EXPECT_EQ(ClipRowActions::hoverActionHelp(A::pin, row), "Pin 2 items"); // pinAllTarget, not the item's pin
    EXPECT_EQ(ClipRowActions::hoverActionSymbol(A::pin, row), "pin");
    // The item stays pinned throughout, so the change from Pin to Unpin comes from pinAllTarget
    // alone.
    row.pinAllTarget = false;
    EXPECT_EQ(ClipRowActions::hoverActionHelp(A::pin, row), "Unpin 2 items");
    EXPECT_EQ(ClipRowActions::hoverActionSymbol(A::pin, row), "pin.slash");

    ClipboardEntry entry = entryOf(ClipboardContentType::Text, "x");
    EXPECT_EQ(ClipRowActions::sourceIconHelp(entry), "");
    entry.sourceApp = QStringLiteral("Editor");
    EXPECT_EQ(ClipRowActions::sourceIconHelp(entry), "Copied from Editor");
    // Four collections take the plural; the next test covers the singular with one membership.
    EXPECT_EQ(ClipRowActions::collectionDotsHelp(4), "In 4 collections");
}

TEST(ClipRowActions, HintRegions)
{
    ClipRowRender row = rowOf(ClipboardContentType::Text, "x");
    row.membershipColorIDs = {QStringLiteral("red")};
    ClipRowFrame frame;
    frame.rect = QRectF(0, 0, 400, 32);
    frame.hasSourceIcon = true;
    auto regions = ClipRowActions::hintRegions(ClipRowLayout::compute(row, ClipRowText::plain(row.entry), frame), row);
    ASSERT_EQ(regions.size(), 2);
    // An inactive region stays in the list, so the collection dots are found at position 1 and not
    // at 0.
    EXPECT_FALSE(regions.at(0).active);
    EXPECT_EQ(regions.at(1).text, "In 1 collection");
    row.hovered = true;
    // The regions are derived from the layout, so it is computed again for the hovered row. The
    // three hover actions then take the place of the resting regions, with Pin last.
    regions = ClipRowActions::hintRegions(ClipRowLayout::compute(row, ClipRowText::plain(row.entry), frame), row);
    ASSERT_EQ(regions.size(), 3);
    EXPECT_EQ(regions.at(2).text, "Pin");
    EXPECT_TRUE(regions.at(2).active);
}

TEST(SpokenLabels, KeysHintsAndFooter)
{
    using namespace SpokenLabels;
    // The modifiers by this desktop's key names, in its order (Control, Alt, Shift, Super), as the caps show them.
    EXPECT_EQ(spokenKeycaps({"⌃", "⌘", "K"}), "Control Super K");
    EXPECT_EQ(spokenKeycaps({"⌃", "⌥", "⇧", "⌘", "esc"}), "Control Alt Shift Super Escape");
    EXPECT_EQ(spokenKey("⌃⌥⇧⌘K"), "Control Alt Shift Super K");
    // ⌘ is spoken as Control unless ⌃ is present too. In "⌃⌥⇧⌘K" above, ⌃ already has that name,
    // so ⌘ becomes Super.
    EXPECT_EQ(footerHintSpokenLabel("Copy", "⌘C"), "Copy: Control C");
    EXPECT_EQ(spokenKeycaps({"↵"}), "Return");
    EXPECT_EQ(spokenKeycaps({}), "");
    // These four forms are recognised as the Escape key. The full word "escape" in the next check
    // is not, and passes through unchanged.
    for (const char* esc : {"ESC", "Esc", "esc", "⎋"}) {
        EXPECT_EQ(spokenKey(QString::fromUtf8(esc)), "Escape");
    }
    EXPECT_EQ(spokenKey("escape"), "escape");
    // The spoken order is not the order of the symbols: Control goes before Shift although ⇧ is
    // written first.
    EXPECT_EQ(spokenKey("⇧⌘5"), "Control Shift 5");
    // A modifier behind another character is read where it stands and not moved to the front.
    EXPECT_EQ(spokenKey("A⌘B"), "A Control B");
    EXPECT_EQ(spokenKey("⌥←"), "Alt Left Arrow");
    EXPECT_EQ(spokenKey("F12"), "F12");
    EXPECT_EQ(spokenKey(""), "");
    EXPECT_EQ(footerHintSpokenLabel("Paste", "↩"), "Paste: Return");

    PopupBindings bindings;
    // The key names come from the bindings, so a change to a default chord changes this sentence.
    EXPECT_EQ(entryRowAccessibilityHint(bindings),
        "Return pastes. Right Arrow shows details. Control X removes. Control C copies. Control P pins or unpins. "
        "Control N adds a note.");
    bindings.unbind(PopupShortcut::togglePin);
    EXPECT_TRUE(entryRowAccessibilityHint(bindings).contains("copies.  pins or unpins."));
}

TEST(SpokenLabels, RelativeTimeAndLabel)
{
    using namespace SpokenLabels;
    const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
    // Units are cut and not rounded: 59 seconds are not yet a minute, 3 hours and 100 seconds are
    // 3 hours, and 15 days are 2 weeks. A time ahead of `now` reads as just now.
    EXPECT_EQ(spokenRelativeTime(now.addSecs(-59), now), "just now");
    EXPECT_EQ(spokenRelativeTime(now.addSecs(30), now), "just now");
    EXPECT_EQ(spokenRelativeTime(now.addSecs(-60), now), "1 minute ago");
    EXPECT_EQ(spokenRelativeTime(now.addSecs(-3 * 3600 - 100), now), "3 hours ago");
    EXPECT_EQ(spokenRelativeTime(now.addDays(-2), now), "2 days ago");
    EXPECT_EQ(spokenRelativeTime(now.addDays(-15), now), "2 weeks ago");
    EXPECT_EQ(spokenRelativeTime(now.addMonths(-5), now), "5 months ago");
    EXPECT_EQ(spokenRelativeTime(now.addYears(-2), now), "2 years ago");

    ClipboardEntry link = entryOf(ClipboardContentType::Link, "https://example.org/page");
    link.title = QStringLiteral("Example page");
    link.sourceApp = QStringLiteral("Browser");
    link.isPinned = true;
    link.note = QStringLiteral("remember");
    link.copiedAt = Timestamp::fromDateTime(now.addSecs(-3 * 3600));
    // The link's title is spoken and the line passed in is ignored. The parts have a fixed order:
    // kind, content, source, age, pin and note.
    EXPECT_EQ(entryRowAccessibilityLabel(link, QStringLiteral("line"), false, false, now),
        "Link, Example page, from Browser, 3 hours ago, pinned, has note");

    ClipboardEntry bare = entryOf(ClipboardContentType::Link, "https://example.org");
    // This link has no title, so the line passed in is spoken, cut to 80 characters with an
    // ellipsis behind it. With nullopt, as in the next check, the entry's own text is used and cut
    // in the same way.
    EXPECT_EQ(entryRowSpokenPrimary(bare, QString(100, u'x'), false, false), QString(80, u'x') + QChar(0x2026));
    EXPECT_EQ(
        entryRowSpokenPrimary(entryOf(ClipboardContentType::Text, QString(10000, u'y')), std::nullopt, false, false),
        QString(80, u'y') + QChar(0x2026));

    ClipboardEntry image = entryOf(ClipboardContentType::Image, "");
    // Without this the age would be measured from the real clock to the fixed date above, and the
    // ending checked below would not be "just now".
    image.copiedAt = Timestamp::fromDateTime(now);
    EXPECT_FALSE(entryRowAccessibilityLabel(image, std::nullopt, false, false, now).contains("recognized"));
    image.ocrText = QStringLiteral("ocr");
    EXPECT_TRUE(entryRowAccessibilityLabel(image, std::nullopt, false, false, now)
                    .endsWith("just now, recognized text available"));
    // The path's extension decides: .mp4 adds the word video at the end, and .txt adds nothing.
    ClipboardEntry movie = entryOf(ClipboardContentType::File, "/home/u/clip.mp4");
    movie.copiedAt = Timestamp::fromDateTime(now);
    EXPECT_TRUE(entryRowAccessibilityLabel(movie, std::nullopt, false, false, now).endsWith(", video"));
    ClipboardEntry plainFile = entryOf(ClipboardContentType::File, "/home/u/notes.txt");
    plainFile.copiedAt = Timestamp::fromDateTime(now);
    EXPECT_FALSE(entryRowAccessibilityLabel(plainFile, std::nullopt, false, false, now).contains("video"));

    ClipboardEntry app = entryOf(ClipboardContentType::Text, "t");
    app.sourceApp = QString(90, u'a');
    app.copiedAt = Timestamp::fromDateTime(now);
    // The app name has the same limit of 80. The comma in the expected text shows that the label
    // goes on after the shortened name.
    EXPECT_TRUE(entryRowAccessibilityLabel(app, std::nullopt, false, false, now)
                    .contains("from " + QString(80, u'a') + QChar(0x2026) + ","));
}

TEST(SpokenLabels, MaskedCutDropsTheSplitToken)
{
    using namespace SpokenLabels;
    // 2390 bytes of words, then a long token that the 2400-byte cut splits.
    const QString words = QString("word ").repeated(478);
    const QString text = words + QString("abc123def456ghi789jkl012mno345");
    const QString spoken = entryRowSpokenPrimary(entryOf(ClipboardContentType::Text, text), std::nullopt, true, false);
    EXPECT_FALSE(spoken.contains("abc"));
    // Nothing but one long mixed token, cut: no character of it is spoken.
    const QString token = QString("a1").repeated(1500);
    EXPECT_FALSE(
        entryRowSpokenPrimary(entryOf(ClipboardContentType::Text, token), std::nullopt, true, false).contains("a1"));
}

} // namespace
} // namespace tovanel
