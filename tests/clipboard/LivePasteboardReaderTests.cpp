/*
 * Checks how a reader over a live pasteboard fetches data: on demand, and each type once per
 * reader. A fake pasteboard counts its data reads, and the classifier drives the reader so that
 * the count shows what a classification asks for. A type that cannot be read comes back as missing
 * and sets a flag on the reader.
 */
#include "clipboard/ClipboardClassifier.h"
#include "clipboard/LivePasteboardReader.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/PasteboardTypes.h"
#include "platform/testing/FakePasteboard.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

const QString kString(pasteboard_type::kString);
const QString kHTML(pasteboard_type::kHTML);
const QString kPNG(pasteboard_type::kPNG);

// The callback returns no pair whatever bytes it is given, so no result here depends on one.
const ClipboardClassifier classifier([](const QByteArray&) { return std::optional<std::pair<qint64, qint64>>(); });

} // namespace

TEST(LivePasteboardReader, ReadsOnlyWhatClassificationAsksForAndEachTypeOnce)
{
    FakePasteboard pasteboard;
    pasteboard.simulateCopy(PasteboardItemData {{kString, "hello"}, {kHTML, "<b>hello</b>"}, {kPNG, "png bytes"}});
    // Taken after the copy, so the differences below count only what the readers fetch.
    const int before = pasteboard.dataReads();

    // A text copy without rich capture reads its plain string and nothing else: no image or HTML bytes.
    LivePasteboardReader plain(pasteboard);
    const std::optional<ClassifiedContent> text = classifier.classify(plain, false);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, QStringLiteral("hello"));
    EXPECT_EQ(pasteboard.dataReads() - before, 1);

    // With rich capture every type is read, the string not a second time.
    LivePasteboardReader rich(pasteboard);
    const std::optional<ClassifiedContent> withRich = classifier.classify(rich, true);
    ASSERT_TRUE(withRich && withRich->richSnapshot);
    EXPECT_EQ(withRich->richSnapshot->first().size(), 3);
    // One read by the first reader plus three by the second, which starts with nothing cached.
    // Fetching the string twice would make it 5.
    EXPECT_EQ(pasteboard.dataReads() - before, 4);
}

TEST(LivePasteboardReader, UnreadableDataIsMissingAndReported)
{
    FakePasteboard pasteboard;
    pasteboard.simulateCopy(PasteboardItemData {{kString, "x"}, {kHTML, "<i>x</i>"}});
    pasteboard.setReadError(kHTML, Pasteboard::ReadError::Unreadable);
    LivePasteboardReader reader(pasteboard);
    EXPECT_EQ(reader.itemData(0, kString), QByteArray("x"));
    // The flag is still down because the HTML has not been asked for yet.
    EXPECT_FALSE(reader.sawUnreadableData());
    EXPECT_FALSE(reader.itemData(0, kHTML));
    EXPECT_TRUE(reader.sawUnreadableData());
    // The copy has one item, so index 3 is simply absent.
    EXPECT_FALSE(reader.itemData(3, kString));
    EXPECT_EQ(reader.types(), (QStringList {kString, kHTML}));
}
