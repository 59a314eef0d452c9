#include "clipboard/CaptureJob.h"
#include "clipboard/ClipboardClassifier.h"
#include "clipboard/PasteboardContents.h"
#include "clipboard/PasteboardCopy.h"
#include "platform/PasteboardTypes.h"
#include "platform/testing/FakePasteboard.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

const QString kString(pasteboard_type::kString);
const QString kHTML(pasteboard_type::kHTML);
const QString kPNG(pasteboard_type::kPNG);
const QString kJPEG(pasteboard_type::kJPEG);
const QString kFileURL(pasteboard_type::kFileURL);

const ClipboardClassifier classifier([](const QByteArray&) { return std::optional<std::pair<qint64, qint64>>(); });

PasteboardContents contentsOf(const PasteboardItemData& item)
{
    QList<PasteboardRepresentation> representations;
    for (const PasteboardTypeData& type : item)
        representations.append(PasteboardRepresentation {type.type, type.data});
    return PasteboardContents::singleItem(representations);
}

} // namespace

// What the poll reads once classifies as the live pasteboard would: the types a classification asks for first are
// read at once (each once), and one it asks for later is read in a second round.
TEST(PasteboardCopy, ClassifiesAsThePasteboardItWasReadFrom)
{
    struct Case {
        const char* name;
        PasteboardItemData item;
        bool includeRich;
        int reads; // of the pasteboard, both rounds together
        bool secondRound;
    };
    const QList<Case> cases {
        {"plain text", {{kString, "hello"}}, false, 1, false},
        {"text with formatting kept", {{kString, "hello"}, {kHTML, "<b>hello</b>"}, {kPNG, "png"}}, true, 3, false},
        // The formatting it does not keep is never read: a type read from the clipboard may be a transfer of its
        // own, and a wait on the GUI thread.
        {"text with formatting not kept",
            {{kString, "hello"}, {kHTML, "<b>hello</b>"}, {QString(pasteboard_type::kRTF), "{\\rtf1 hello}"}}, false, 1,
            false},
        {"a page offered only as HTML", {{kHTML, "<p>one</p><p>two</p>"}}, false, 1, false},
        {"files", {{kFileURL, "file:///tmp/a\r\nfile:///tmp/b\r\n"}, {kString, "a\nb"}}, true, 2, false},
        // No local file among the URLs, so the copy is text after all, and its formatting is read then.
        {"a web address as a URL list",
            {{kFileURL, "https://example.org/\r\n"}, {kString, "x"}, {QStringLiteral("org.example.private"), "p"}},
            true, 3, true},
    };
    for (const Case& c : cases) {
        FakePasteboard pasteboard;
        pasteboard.simulateCopy(c.item);
        const int before = pasteboard.dataReads();
        CaptureJob job {PasteboardCopy::read(pasteboard, c.includeRich), classifier, c.includeRich};
        const bool missed = job.run().verdict == CaptureJob::Outcome::Verdict::missed;
        const CaptureJob::Outcome outcome = job.runReading(pasteboard);
        EXPECT_EQ(missed, c.secondRound) << c.name;
        EXPECT_EQ(pasteboard.dataReads() - before, c.reads) << c.name;
        EXPECT_EQ(outcome.content, classifier.classify(contentsOf(c.item), c.includeRich)) << c.name;
    }
}

// Unreadable data counts only where the classification asked for it; a type missed once the pasteboard holds another
// copy reads as absent.
TEST(PasteboardCopy, UnreadableDataCountsWhereItIsAskedForAndALaterCopyIsNeverRead)
{
    FakePasteboard pasteboard;
    pasteboard.simulateCopy(PasteboardItemData {{kString, "x"}, {kJPEG, "jpeg"}});
    pasteboard.setReadError(kJPEG, Pasteboard::ReadError::Unreadable);
    PasteboardCopy copy = PasteboardCopy::read(pasteboard, false);
    copy.beginReading();
    EXPECT_EQ(copy.itemData(0, kString), QByteArray("x"));
    EXPECT_FALSE(copy.sawUnreadableData());
    EXPECT_FALSE(copy.itemData(0, kJPEG));
    EXPECT_TRUE(copy.sawUnreadableData());
    EXPECT_FALSE(copy.itemData(3, kString));
    EXPECT_EQ(copy.types(), (QStringList {kString, kJPEG}));
    EXPECT_FALSE(copy.missedData());

    // Of the images only the first captured encoding offered is read at once.
    pasteboard.simulateCopy(PasteboardItemData {{kString, "y"}, {kPNG, "png"}, {kJPEG, "jpeg"}});
    PasteboardCopy first = PasteboardCopy::read(pasteboard, false);
    pasteboard.simulateCopy(PasteboardItemData {{kString, "z"}, {kPNG, "png"}, {kJPEG, "jpeg"}});
    first.beginReading();
    EXPECT_EQ(first.itemData(0, kPNG), QByteArray("png"));
    EXPECT_FALSE(first.itemData(0, kJPEG));
    EXPECT_TRUE(first.missedData());
    const int before = pasteboard.dataReads();
    first.readMissed(pasteboard);
    first.beginReading();
    EXPECT_FALSE(first.itemData(0, kJPEG));
    EXPECT_FALSE(first.missedData());
    EXPECT_EQ(pasteboard.dataReads(), before);
    EXPECT_EQ(first.itemData(0, kString), QByteArray("y"));
}
