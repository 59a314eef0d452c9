// Copying one clip or the marked clips and pasting several at once, over the real stores and model in memory.

#include "ActionsTestSupport.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/PasteboardTypes.h"
#include "popup/model/toasts/ToastState.h"
#include "popup/model/toasts/ToastTimer.h"

#include <QCoreApplication>

using namespace tovanel;
using namespace tovanel::testing;

namespace {

// Returns a marker text for another kind of object, so a wrong order shows up as a readable
// mismatch instead of an exception from std::get.
QString stringOf(const BulkPasteboardObject& object)
{
    return std::holds_alternative<QString>(object) ? std::get<QString>(object) : QStringLiteral("<not a string>");
}

// Reads one pixel, which is enough because the test images are filled with a single colour.
// Another kind of object gives 0, which no opaque colour equals, since QColor::rgb() has full
// alpha.
QRgb pixelOf(const BulkPasteboardObject& object)
{
    return std::holds_alternative<QImage>(object) ? std::get<QImage>(object).pixel(0, 0) : 0;
}

class BulkCopyTest : public ActionsFixture { };

} // namespace

// The toasts: text, symbol, tint and 1.8 s without undo or action; counted texts have a form for one and for several.
TEST_F(BulkCopyTest, ToastsCarryTheirSymbolTintAndTime)
{
    // Row 0 has text, row 1 is an image with neither a file nor recognised text, and row 2 is an
    // empty text. The last two have nothing to put on the clipboard.
    seed({item(QStringLiteral("a")), imageItem(QString()), item(QString())});
    struct Case {
        std::function<void()> act;
        QString text;
        QString symbol;
        bool success;
    };
    const QList<Case> cases {
        {[this] { actions.copying().copyClip(row(0)); }, QStringLiteral("Copied"),
            QStringLiteral("checkmark.circle.fill"), true},
        {[this] { actions.copying().copyClip(row(2)); }, QStringLiteral("Nothing to copy"),
            QStringLiteral("doc.on.clipboard"), false},
        {[this] { actions.copying().copyTargetsAsPlainText(row(1)); }, QStringLiteral("Nothing to copy"),
            QStringLiteral("doc.on.clipboard"), false},
    };
    // The steps share one model, so each one also checks that its toast replaces the one before.
    for (const Case& c : cases) {
        c.act();
        ASSERT_TRUE(toast());
        EXPECT_EQ(toast()->message, c.text);
        EXPECT_EQ(toast()->systemImage, c.symbol);
        EXPECT_EQ(toast()->tint, c.success ? ToastTint::statusGreen() : ToastTint::statusRed());
        EXPECT_FALSE(toast()->undo || toast()->action);
        // The clock is manual and stands still here, so the deadline less the current time is the
        // toast's full duration. The small tolerance is for floating-point subtraction.
        ASSERT_NE(model->toasts().toastTask(), nullptr);
        EXPECT_NEAR(
            model->toasts().toastTask()->deadline() - clock.continuousSeconds(), PopupToasts::plainToastSeconds, 1e-9);
    }
    // Looks a text up as the popup does, with n filling %n and choosing the plural form. Without a
    // loaded English translation the source text would come back with just the number put in, so 1
    // would give "Copied 1 clips" and the first check would fail.
    const auto translated = [](const char* source, int n) {
        return QCoreApplication::translate("tovanel::PopupActions", source, nullptr, n);
    };
    EXPECT_EQ(translated("Copied %n clips", 1), QStringLiteral("Copied 1 clip"));
    EXPECT_EQ(translated("Copied %n clips", 3), QStringLiteral("Copied 3 clips"));
    EXPECT_EQ(translated("Copying %n clips…", 1), QStringLiteral("Copying 1 clip…"));
    EXPECT_EQ(translated("Copying %n clips…", 25), QStringLiteral("Copying 25 clips…"));
    // translate() replaces %n but leaves %1 in place, and arg() fills that afterwards.
    EXPECT_EQ(translated("Copied %n clips — %1 images as text", 1).arg(1),
        QStringLiteral("Copied 1 clip — 1 images as text"));
    EXPECT_EQ(translated("Copied %n clips — %1 images as text", 25).arg(1),
        QStringLiteral("Copied 25 clips — 1 images as text"));
}

TEST_F(BulkCopyTest, AnUnmarkedClipIsCopiedAloneAndTheMarksStay)
{
    seed({item(QStringLiteral("a")), item(QStringLiteral("b")), item(QStringLiteral("c")), item(QStringLiteral("d"))});
    mark({1, 2, 3});
    // The row acted on is not among the marked ones, so it is the whole target; acting on a marked
    // row would have taken all three marks.
    actions.copying().copyTargets(row(0));
    ASSERT_EQ(host.writes.size(), 1);
    EXPECT_EQ(host.writes.at(0).text, QStringLiteral("a"));
    EXPECT_EQ(toastText(), QStringLiteral("Copied"));
    EXPECT_EQ(model->marks().markedIDs().size(), 3);
}

// One file clip copies as the file when its path is reachable (its URI, the form a file manager pastes, with its path
// as the text), as its path otherwise, and always as its path when copied as plain text.
TEST_F(BulkCopyTest, AFileClipCopiesAsTheFileWhenItsPathIsReachable)
{
    // The space in the name makes the two forms differ: the URI encodes it as %20, while the text
    // keeps it as it is.
    const QString reachable = QStringLiteral("/tmp/Q3 report.pdf");
    const ClipboardEntry file = fileItem(reachable);
    const ClipboardEntry gone = fileItem(QStringLiteral("/gone/notes.txt"));
    // The probe knows the path only without the newline, so this clip is found reachable only if
    // the newline is dropped before the probe is asked, and the path written as text must lack it
    // too.
    const ClipboardEntry newlined = fileItem(reachable + QStringLiteral("\n"));
    reachablePaths.insert(reachable);
    seed({file, gone, newlined});
    struct Case {
        const char* name;
        std::function<void()> copy;
        QByteArray uris; // empty: the path as text only
        QString path;
    };
    const QByteArray uri = QUrl::fromLocalFile(reachable).toEncoded() + "\r\n";
    const QList<Case> cases {
        {"reachable", [&] { actions.copying().copyClip(file); }, uri, reachable},
        {"with a trailing newline", [&] { actions.copying().copyClip(newlined); }, uri, reachable},
        {"unreachable", [&] { actions.copying().copyClip(gone); }, {}, QStringLiteral("/gone/notes.txt")},
        {"as plain text", [&] { actions.copying().copyClipAsPlainText(file); }, {}, reachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the previous case's write, so that the first entry is the one made by this case.
        host.writes.clear();
        c.copy();
        ASSERT_EQ(host.writes.size(), 1);
        // For a write made as a plain string the helper returns no bytes for the file type, which
        // matches the empty URIs expected where only the path is given.
        EXPECT_EQ(bytesOf(host.writes.at(0), pasteboard_type::kFileURL), c.uris);
        EXPECT_EQ(bytesOf(host.writes.at(0), pasteboard_type::kString), c.path.toUtf8());
        EXPECT_EQ(toastText(), QStringLiteral("Copied"));
    }
}

// A file item of several files copies them all, alone or marked with others, whatever the formatting setting: its
// list comes from its snapshot, each file as the file when reachable, else as its path; as plain text, every path.
TEST_F(BulkCopyTest, AFileItemOfSeveralFilesCopiesEveryFile)
{
    // The middle file is left out of the reachable paths. The other two surround it, so its
    // absence also shows that the order of the rest is kept.
    const QList<QUrl> urls {QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")),
        QUrl::fromLocalFile(QStringLiteral("/gone/b.txt")), QUrl::fromLocalFile(QStringLiteral("/tmp/c d.txt"))};
    reachablePaths = {QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/c d.txt")};
    // The entry's text holds just the first path. The name of the stored snapshot is what makes
    // the file loader wait for the full list instead of answering at once.
    ClipboardEntry files = fileItem(QStringLiteral("/tmp/a.txt"));
    files.lineCount = 3;
    files.richBlobFilename = QStringLiteral("files.pbrich");
    seed({item(QStringLiteral("note")), files});
    const RichSnapshot list = RichPasteboardPayload::fileListSnapshot(urls);

    actions.copying().copyClip(files);
    ASSERT_EQ(loads.snapshots.size(), 1);
    EXPECT_EQ(loads.snapshots.at(0).blob, QStringLiteral("files.pbrich"));
    loads.answerSnapshot(0, list);
    ASSERT_EQ(host.writes.size(), 1);
    // With at least one reachable file, a copy as files drops the unreachable one from the URIs
    // and from the text alike. The plain copy below does not ask whether a file is there, so it
    // lists all three.
    EXPECT_EQ(bytesOf(host.writes.at(0), pasteboard_type::kFileURL), Pasteboard::uriListBytes({urls[0], urls[2]}));
    EXPECT_EQ(bytesOf(host.writes.at(0), pasteboard_type::kString), "/tmp/a.txt\n/tmp/c d.txt");

    actions.copying().copyClipAsPlainText(files);
    loads.answerSnapshot(0, list);
    ASSERT_EQ(host.writes.size(), 2);
    EXPECT_EQ(bytesOf(host.writes.at(1), pasteboard_type::kFileURL), QByteArray());
    EXPECT_EQ(bytesOf(host.writes.at(1), pasteboard_type::kString), "/tmp/a.txt\n/gone/b.txt\n/tmp/c d.txt");

    mark({0, 1});
    // Both rows are marked and the file item is one of them, so the two clips are copied together.
    // The item's list still has to be loaded first, which is why another snapshot is answered.
    actions.copying().copyTargets(files);
    loads.answerSnapshot(0, list);
    ASSERT_EQ(host.writes.size(), 3);
    // The texts in list order (the file item, copied last, is on top), then the files.
    const QList<BulkPasteboardObject> objects = objectsOf(host.writes.at(2));
    // In a set of several clips the unreachable file is not dropped but joins the texts as its
    // path, so there is one string followed by the two reachable files.
    ASSERT_EQ(objects.size(), 3);
    EXPECT_EQ(stringOf(objects.at(0)), QStringLiteral("/gone/b.txt\nnote"));
    EXPECT_EQ(objects.at(1), BulkPasteboardObject(urls[0]));
    EXPECT_EQ(objects.at(2), BulkPasteboardObject(urls[2]));
    EXPECT_EQ(toastText(), QStringLiteral("Copied 2 clips"));
    // As plain text, marked: every path of the item, then the note.
    mark({0, 1});
    // The copy before cleared the marks, so marking the same two rows again selects them; marking
    // toggles and would otherwise have removed them.
    actions.copying().copyTargetsAsPlainText(files);
    ASSERT_EQ(loads.snapshots.size(), 1);
    loads.answerSnapshot(0, list);
    ASSERT_EQ(host.writes.size(), 4);
    EXPECT_EQ(bytesOf(host.writes.at(3), pasteboard_type::kString), "/tmp/a.txt\n/gone/b.txt\n/tmp/c d.txt\nnote");

    // A list that cannot be read leaves the item its first file.
    actions.copying().copyClip(files);
    // An empty snapshot stands for the failed read. The item then falls back to the path in its
    // own text, /tmp/a.txt, which is reachable and so is still given as a file.
    loads.answerSnapshot(0, RichSnapshot());
    ASSERT_EQ(host.writes.size(), 5);
    EXPECT_EQ(bytesOf(host.writes.at(4), pasteboard_type::kFileURL), Pasteboard::uriListBytes({urls[0]}));
}

// Names that are not UTF-8 go back byte for byte on every road of the popup: the URIs as the item keeps them, the
// paths as the bytes they stand for on disk, alone, marked with another clip, and as plain text.
TEST_F(BulkCopyTest, AFileItemGivesBackNamesThatAreNotUtf8ByteForByte)
{
    // A lone 0xE9 byte before a dot is not valid UTF-8, and the bytes 0xFF and 0xFE in the next
    // name never occur in it.
    const QByteArray latin1 = "/tmp/caf\xe9.txt";
    const QByteArray invalid = "/tmp/\xff\xfe x.txt";
    // These names are matched as raw bytes, because turning them into a QString first could lose
    // the very bytes under test.
    reachableBytes = {latin1, invalid};
    // The entry's own text already has the replacement character where the odd byte was, so the
    // true name can come only from the stored URIs. Building the copy from the text would give a
    // path that is not on disk.
    ClipboardEntry files = fileItem(QStringLiteral("/tmp/caf\uFFFD.txt"));
    files.lineCount = 3;
    files.richBlobFilename = QStringLiteral("files.pbrich");
    seed({item(QStringLiteral("note")), files});
    // The third file is absent from the reachable names, so it is missing from the copies as files
    // and appears only in the plain text.
    const QByteArray uris = "file:///tmp/caf%E9.txt\r\nfile:///tmp/%FF%FE%20x.txt\r\nfile:///gone/%E9\r\n";
    const RichSnapshot list {{{QString(pasteboard_type::kFileURL), uris}}};

    actions.copying().copyClip(files);
    loads.answerSnapshot(0, list);
    ASSERT_EQ(host.writes.size(), 1);
    // The percent escapes must come back as they were stored. Decoding %E9 as UTF-8 and encoding
    // it again would give the three-byte escape of the replacement character instead.
    EXPECT_EQ(bytesOf(host.writes.at(0), pasteboard_type::kFileURL),
        "file:///tmp/caf%E9.txt\r\nfile:///tmp/%FF%FE%20x.txt\r\n");
    EXPECT_EQ(bytesOf(host.writes.at(0), pasteboard_type::kString), latin1 + '\n' + invalid);

    actions.copying().copyClipAsPlainText(files);
    loads.answerSnapshot(0, list);
    // The path text is made from the decoded bytes, so %FF%FE%20 becomes the two raw bytes and a
    // space, and the plain form adds the unreachable /gone/ path as a third line.
    EXPECT_EQ(bytesOf(host.writes.at(1), pasteboard_type::kString), latin1 + '\n' + invalid + "\n/gone/\xe9");

    mark({0, 1});
    actions.copying().copyTargets(files);
    loads.answerSnapshot(0, list);
    ASSERT_EQ(host.writes.size(), 3);
    const QByteArray marked = bytesOf(host.writes.at(2), pasteboard_type::kFileURL);
    EXPECT_EQ(marked, "file:///tmp/caf%E9.txt\r\nfile:///tmp/%FF%FE%20x.txt\r\n");
}

// Text-like sets and every plain copy are written at once: no task, no image load, never formatting.
TEST_F(BulkCopyTest, TextLikeSetsAndPlainCopiesAreWrittenAtOnce)
{
    ClipboardEntry rich = item(QStringLiteral("a"));
    rich.richBlobFilename = QStringLiteral("a.pbrich");
    ClipboardEntry link = item(QStringLiteral("c"), false, ClipboardContentType::Link);
    seed({rich, item(QString()), link, imageItem(QStringLiteral("x.png")), item(QStringLiteral("z"))});
    // Keeping formatting is switched on and the first clip has some stored, so the empty list of
    // snapshot loads at the end shows that these copies ignore it, not that there was none.
    settings.setPreserveRichContent(true);

    mark({0, 1, 2});
    actions.copying().copyTargets(row(0));
    ASSERT_EQ(host.writes.size(), 1);
    EXPECT_EQ(host.writes.at(0).kind, RecordedWrite::Kind::string);
    // The second clip is empty but keeps its place, which gives the blank line between "a" and
    // "c".
    EXPECT_EQ(host.writes.at(0).text, QStringLiteral("a\n\nc"));
    EXPECT_EQ(toastText(), QStringLiteral("Copied 3 clips"));
    EXPECT_FALSE(model->marks().hasMarks());

    // Plain copy with an image without recognised text in the middle: its line stays, empty.
    mark({2, 3, 4});
    actions.copying().copyTargetsAsPlainText(row(3));
    ASSERT_EQ(host.writes.size(), 2);
    EXPECT_EQ(host.writes.at(1).text, QStringLiteral("c\n\nz"));
    EXPECT_EQ(toastText(), QStringLiteral("Copied 3 clips"));
    EXPECT_FALSE(model->marks().hasMarks());

    EXPECT_TRUE(loads.imagesAsked.isEmpty());
    EXPECT_TRUE(loads.snapshots.isEmpty());
    // Two commands make two writes, each followed by one own-write hook.
    EXPECT_EQ(host.ownWriteHooks, 2);
}

TEST_F(BulkCopyTest, AMixedSetPutsTheStringFirstThenImagesAndFilesInListOrder)
{
    const QString path = QStringLiteral("/tmp/report.pdf");
    reachablePaths.insert(path);
    // The two text-like clips are at the ends of the list, with the image and the file between
    // them, so the joined string has to gather texts that are not neighbours.
    seed({item(QStringLiteral("a")), imageItem(QStringLiteral("i.png")), fileItem(path),
        item(QStringLiteral("b"), false, ClipboardContentType::Link)});
    mark({0, 1, 2, 3});
    actions.copying().copyTargets(row(0));
    EXPECT_EQ(toastText(), QStringLiteral("Copying 4 clips…"));
    // Nothing is written until the image has arrived, so the clipboard never holds a partial set;
    // the toast above reports the work meanwhile.
    EXPECT_TRUE(host.writes.isEmpty());
    loads.answerImage(solidImage(Qt::red));
    ASSERT_EQ(host.writes.size(), 1);
    // The host records one combined item, so the separate objects are looked up in the assembly
    // that produced it.
    const QList<BulkPasteboardObject> objects = objectsOf(host.writes.at(0));
    ASSERT_EQ(objects.size(), 3);
    EXPECT_EQ(stringOf(objects.at(0)), QStringLiteral("a\nb"));
    EXPECT_EQ(pixelOf(objects.at(1)), QColor(Qt::red).rgb());
    ASSERT_TRUE(std::holds_alternative<QUrl>(objects.at(2)));
    EXPECT_EQ(std::get<QUrl>(objects.at(2)), QUrl::fromLocalFile(path));
    EXPECT_EQ(toastText(), QStringLiteral("Copied 4 clips"));
    EXPECT_FALSE(model->marks().hasMarks());
}

// At most 24 full-size loads per command; the images after them go in as their recognised text.
TEST_F(BulkCopyTest, TheLoadBudgetIsTwentyFourImagesOverMixedSets)
{
    // Makes 25 images that all have recognised text, with a text clip after images 0, 5, 10, 15
    // and 20. One more image, with text but no file, goes in at position 3, so there are 25 + 5 +
    // 1 = 31 clips.
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 25; ++i) {
        entries.append(imageItem(QStringLiteral("img%1.png").arg(i), QStringLiteral("ocr %1").arg(i)));
        if (i % 5 == 0)
            entries.append(item(QStringLiteral("t%1").arg(i)));
    }
    entries.insert(3, imageItem(QString(), QStringLiteral("no blob")));
    seed(entries);
    QList<int> all;
    for (int i = 0; i < entries.size(); ++i)
        all.append(i);
    mark(all);
    actions.copying().copyTargets(row(0));
    int answered = 0;
    // Answering one load may lead to the next request, so the loop runs until none is waiting
    // instead of counting on a fixed number. The answer's number goes into the red channel to tell
    // the images apart later.
    while (!loads.images.isEmpty()) {
        loads.answerImage(solidImage(QColor(answered, 0, 0)));
        answered += 1;
    }
    EXPECT_EQ(answered, 24);
    ASSERT_EQ(loads.imagesAsked.size(), 24);
    // The last load is the 24th image with a file. The image without one comes earlier in the list
    // but uses up none of the budget.
    EXPECT_EQ(loads.imagesAsked.last(), QStringLiteral("img23.png"));
    ASSERT_EQ(host.writes.size(), 1);
    const QList<BulkPasteboardObject> objects = objectsOf(host.writes.at(0));
    ASSERT_EQ(objects.size(), 25);
    // The string follows list order: the image without a file adds its recognised text between t0
    // and t5, and image 24, one past the budget, adds its own at the end.
    EXPECT_EQ(stringOf(objects.at(0)), QStringLiteral("t0\nno blob\nt5\nt10\nt15\nt20\nocr 24"));
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(pixelOf(objects.at(i + 1)), QColor(i, 0, 0).rgb()) << i;
    // Two images went in as text, the one without a file and the one past the budget, out of 31
    // clips.
    EXPECT_EQ(toastText(), QStringLiteral("Copied %1 clips — 2 images as text").arg(entries.size()));
}

TEST_F(BulkCopyTest, AnImageThatDoesNotLoadGoesInAsItsTextOrNotAtAll)
{
    seed({imageItem(QStringLiteral("a.png"), QStringLiteral("seen")), imageItem(QStringLiteral("b.png")),
        item(QStringLiteral("t"))});
    mark({0, 1, 2});
    actions.copying().copyTargets(row(0));
    // Both loads fail. The first image has recognised text to fall back on and the second has
    // none.
    loads.answerImage(std::nullopt);
    loads.answerImage(std::nullopt);
    ASSERT_EQ(host.writes.size(), 1);
    ASSERT_EQ(objectsOf(host.writes.at(0)).size(), 1);
    // The image without text leaves no blank line here, unlike in a plain-text copy, where it
    // keeps an empty one.
    EXPECT_EQ(stringOf(objectsOf(host.writes.at(0)).at(0)), QStringLiteral("seen\nt"));
    // The count of clips still includes the image that gave nothing, while the count of images as
    // text has just the one that gave "seen".
    EXPECT_EQ(toastText(), QStringLiteral("Copied 3 clips — 1 images as text"));
}

TEST_F(BulkCopyTest, ImagesWithNothingToGiveCopyAndPasteNothing)
{
    // Neither image has a file or recognised text, so both commands end at once without a load.
    seed({imageItem(QString()), imageItem(QString())});
    mark({0, 1});
    actions.copying().copyTargets(row(0));
    EXPECT_EQ(toastText(), QStringLiteral("Nothing to copy"));
    actions.copying().bulkPaste(model->actionTargets().actionTargetEntries(row(0).id), row(0));
    EXPECT_EQ(toastText(), QStringLiteral("Nothing to paste"));
    EXPECT_TRUE(host.writes.isEmpty());
    EXPECT_TRUE(host.pasted.isEmpty());
    // A command that gave nothing keeps the marks, so the user can act on them again. The hand-off
    // must not stay in its assembling state either.
    EXPECT_EQ(model->marks().markedIDs().size(), 2);
    EXPECT_FALSE(BulkPasteHandoff::shared().assembling());
}

// The marks are compared once the images have loaded: unchanged writes and clears them, changed refuses, emptied
// (the popup closed) writes and leaves them alone.
TEST_F(BulkCopyTest, TheMarksComparisonHasThreeOutcomes)
{
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        bool written;
        QString toast;
    };
    // The copy starts with rows 0 and 1 marked. Marking row 2 adds a third, while marking row 0
    // again removes it, so the second and third cases cover a set that grew and one that shrank.
    const QList<Case> cases {
        {"unchanged", [] {}, true, QStringLiteral("Copied 2 clips")},
        {"another mark", [this] { mark({2}); }, false, QStringLiteral("Copy cancelled — selection changed")},
        {"one unmarked", [this] { mark({0}); }, false, QStringLiteral("Copy cancelled — selection changed")},
        {"all cleared", [this] { model->actionTargets().clearMarks(); }, true, QStringLiteral("Copied 2 clips")},
        {"popup closed", [this] { model->noteDismissed(); }, true, QStringLiteral("Copied 2 clips")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seed({item(QStringLiteral("a")), imageItem(QStringLiteral("i.png")), item(QStringLiteral("c"))});
        host.writes.clear();
        // Marking toggles, so marks left by a refused case would be switched off by the next line
        // instead of set.
        model->actionTargets().clearMarks();
        mark({0, 1});
        // The image is remembered by its identifier, because a finished copy may reorder the rows
        // and a row number could then mean another clip.
        const QUuid image = row(1).id;
        const qint64 before = row(1).copyCount;
        actions.copying().copyTargets(row(0));
        c.meanwhile();
        // Both facts are noted after the change but before the load is answered, so they describe
        // the marks the comparison will see.
        const bool marksAfterChange = model->marks().hasMarks();
        const QSet<QUuid> marksBefore = model->marks().markedIDs();
        loads.answerImage(solidImage(Qt::blue));
        EXPECT_EQ(host.writes.size(), c.written ? 1 : 0);
        EXPECT_EQ(toastText(), c.toast);
        // The clip's use is counted together with the write, so a refused copy leaves the count
        // alone.
        EXPECT_EQ(history.entryWithID(image)->copyCount, before + (c.written ? 1 : 0));
        // A refused copy keeps the marks as the user changed them, and an emptied set stays empty.
        // Only the unchanged set is cleared by the copy.
        if (!c.written || !marksAfterChange)
            EXPECT_EQ(model->marks().markedIDs(), marksBefore);
        else
            EXPECT_FALSE(model->marks().hasMarks());
    }
}

TEST_F(BulkCopyTest, OneImageWithTextCopiedAsPlainTextSaysTextCopied)
{
    seed({imageItem(QStringLiteral("i.png"), QStringLiteral("words"))});
    // The image has a file, but the plain form needs only its recognised text, so it is written at
    // once and no image is asked for.
    actions.copying().copyTargetsAsPlainText(row(0));
    ASSERT_EQ(host.writes.size(), 1);
    EXPECT_EQ(host.writes.at(0).text, QStringLiteral("words"));
    EXPECT_EQ(toastText(), QStringLiteral("Text copied"));
    EXPECT_TRUE(loads.imagesAsked.isEmpty());
}

TEST_F(BulkCopyTest, StoredFormattingIsWrittenOnlyWhenAskedForAndFallsBackToText)
{
    ClipboardEntry rich = item(QStringLiteral("plain"));
    rich.richBlobFilename = QStringLiteral("r.pbrich");
    seed({rich});
    // One stored item with a single HTML representation. It differs from the clip's plain text, so
    // the two outcomes cannot be confused.
    const RichSnapshot snapshot {{{QString(pasteboard_type::kHTML), QByteArray("<b>x</b>")}}};

    // Off: plain text only, no load.
    actions.copying().copyClip(row(0));
    // The clip does have a stored file, so it is the setting that keeps it from being loaded.
    EXPECT_TRUE(loads.snapshots.isEmpty());
    ASSERT_EQ(host.writes.size(), 1);
    EXPECT_EQ(host.writes.at(0).kind, RecordedWrite::Kind::string);

    // On: the stored items, even when the popup closed while they loaded.
    settings.setPreserveRichContent(true);
    actions.copying().copyClip(row(0));
    model->noteDismissed();
    // There is still just the write from before: the copy waits for the stored formatting, and
    // closing the popup neither completes nor cancels it.
    EXPECT_EQ(host.writes.size(), 1);
    // Taken while the load is waiting, to show that the use is counted when the write happens and
    // not when the command is given.
    const qint64 before = row(0).copyCount;
    loads.answerSnapshot(0, snapshot);
    ASSERT_EQ(host.writes.size(), 2);
    EXPECT_EQ(host.writes.at(1).kind, RecordedWrite::Kind::formatted);
    EXPECT_EQ(host.writes.at(1).items, RichPasteboardPayload::pasteboardItems(snapshot));
    EXPECT_EQ(row(0).copyCount, before + 1);

    // A missing or undecodable file (an empty snapshot): the plain text, and nothing said about the formatting.
    actions.copying().copyClip(row(0));
    loads.answerSnapshot(0, RichSnapshot());
    ASSERT_EQ(host.writes.size(), 3);
    EXPECT_EQ(host.writes.at(2).text, QStringLiteral("plain"));
    EXPECT_EQ(toastText(), QStringLiteral("Copied"));
}

// Close after copy unless Keep on Top; moved to the top only when asked and Keep on Top is off.
TEST_F(BulkCopyTest, DismissAfterCopyAndMoveToTopYieldToKeepOnTop)
{
    struct Case {
        bool dismissAfterCopy;
        bool moveToTop;
        bool keepOnTop;
        bool dismissed;
        bool moved;
    };
    // The cases come in pairs, one for each setting, first with Keep on Top holding it back and
    // then with the setting in effect.
    const QList<Case> cases {
        {true, false, true, false, false},
        {true, false, false, true, false},
        {false, true, true, false, false},
        {false, true, false, false, true},
    };
    for (const Case& c : cases) {
        seed({item(QStringLiteral("new")), item(QStringLiteral("old"))});
        settings.setDismissAfterCopy(c.dismissAfterCopy);
        settings.setMoveUsedClipsToTop(c.moveToTop);
        model->layers().setKeepWindowOpen(c.keepOnTop);
        // Removes the toast of the case before, since whether one is showing is part of what is
        // checked below.
        model->toasts().dismissToast();
        host.dismissals = 0;
        clock.setNow(Timestamp::fromReferenceSeconds(800000000.0));
        // The older clip is copied, because a move to the top could not be seen on the one already
        // there.
        actions.copying().copyTargets(row(1));
        EXPECT_EQ(host.dismissals, c.dismissed ? 1 : 0);
        EXPECT_EQ(model->sessionCompletedPending(), c.dismissed);
        // The toast and the close are alternatives: a copy that closes the popup shows no toast.
        EXPECT_EQ(toast().has_value(), !c.dismissed);
        EXPECT_EQ(history.entries().first().text, c.moved ? QStringLiteral("old") : QStringLiteral("new"));
        // The host merely counts the request to close, so the test reports the close itself. That
        // ends the pending session; otherwise the next case would still find it pending.
        if (c.dismissed)
            model->noteDismissed();
    }
}

TEST_F(BulkCopyTest, SeveralClipsAreMarkedUsedFromTheLastToTheFirst)
{
    seed({item(QStringLiteral("a")), item(QStringLiteral("b")), item(QStringLiteral("c")), item(QStringLiteral("d"))});
    settings.setMoveUsedClipsToTop(true);
    clock.setNow(Timestamp::fromReferenceSeconds(800000000.0));
    // Marks b and d in a, b, c, d. Using d first gives d, a, b, c, and then b gives b, d, a, c, so
    // the two keep their relative order. Going from first to last would have put d above b.
    mark({1, 3});
    actions.copying().copyTargets(row(1));
    // Both move up with the same time; the first target, marked used last, lands on top.
    QStringList order;
    for (const ClipboardEntry& entry : history.entries())
        order.append(entry.text);
    EXPECT_EQ(order, (QStringList {"b", "d", "a", "c"}));
}

TEST_F(BulkCopyTest, ABulkPasteHandsOnePayloadToTheControllersPaste)
{
    const QString path = QStringLiteral("/tmp/a.txt");
    reachablePaths.insert(path);
    seed({item(QStringLiteral("a")), imageItem(QStringLiteral("i.png")), fileItem(path)});
    mark({0, 1, 2});
    // The paste target needs both parts: the tracker names the app by its bundle identifier, and
    // the host supplies the running application that it must match.
    host.tracker.setTarget(PasteTargetApp {QStringLiteral("org.example.Editor"), QStringLiteral("Editor")});
    RunningApplication editor;
    editor.bundleIdentifier = QStringLiteral("org.example.Editor");
    editor.processId = 42;
    host.remembered = editor;
    actions.copying().bulkPaste(model->actionTargets().actionTargetEntries(row(0).id), row(0));
    // The hand-off is flagged as assembling from the start of the command until the paste, and the
    // image load keeps it in that state here.
    EXPECT_TRUE(BulkPasteHandoff::shared().assembling());
    EXPECT_EQ(toastText(), QStringLiteral("Copying 3 clips…"));
    loads.answerImage(solidImage(Qt::green));
    // The paste is called once, with the row that was acted on, although three clips are going
    // out; the others travel in the payload.
    ASSERT_EQ(host.pasted, QList<QUuid> {row(0).id});
    // The recording host takes the payload during the paste and then clears the paste modifiers.
    // The payload therefore has to be in place before the paste is called.
    ASSERT_TRUE(host.taken);
    ASSERT_EQ(assembled.size(), 1);
    EXPECT_EQ(assembled.at(0).objects.size(), 3);
    EXPECT_EQ(stringOf(assembled.at(0).objects.at(0)), QStringLiteral("a"));
    EXPECT_EQ(host.taken->item, assembled.at(0).item);
    // The payload's item is wrapped in a recorded write just so that the same helper can read its
    // file bytes.
    EXPECT_EQ(
        bytesOf(RecordedWrite {RecordedWrite::Kind::formatted, {}, {host.taken->item}, {}}, pasteboard_type::kFileURL),
        QUrl::fromLocalFile(path).toEncoded() + "\r\n");
    // The payload names all three clips in list order, so that whoever finishes the paste can
    // count their use.
    EXPECT_EQ(host.taken->useIDs, rowIDs());
    EXPECT_EQ(host.taken->target, editor);
    EXPECT_FALSE(model->marks().hasMarks());
    EXPECT_FALSE(BulkPasteHandoff::shared().assembling());
    EXPECT_TRUE(host.writes.isEmpty()); // the paste pipeline writes, not the popup
    EXPECT_EQ(row(0).copyCount, 1); // and marks used
}

TEST_F(BulkCopyTest, ThePasteTargetCountsOnlyWhileItIsTheRememberedRunningApplication)
{
    RunningApplication editor;
    editor.bundleIdentifier = QStringLiteral("org.example.Editor");
    struct Case {
        std::optional<RunningApplication> remembered;
        bool ended;
        bool found;
    };
    RunningApplication other = editor;
    other.bundleIdentifier = QStringLiteral("org.example.Other");
    // A match needs the same bundle identifier and a process that has not ended. The remaining
    // cases fail one condition each: ended, another app, and nothing remembered.
    const QList<Case> cases {
        {editor, false, true}, {editor, true, false}, {other, false, false}, {std::nullopt, false, false}};
    for (const Case& c : cases) {
        host.remembered = c.remembered;
        host.rememberedEnded = c.ended;
        EXPECT_EQ(
            actions.copying().runningTargetApplication(QStringLiteral("org.example.Editor")).has_value(), c.found);
    }
}

// Whenever the popup drops the hand-off while a bulk paste assembles, the paste is cancelled and offers nothing.
TEST_F(BulkCopyTest, DroppingTheHandOffAtAnyStepCancelsTheBulkPaste)
{
    // The step is the number of images answered before the hand-off is dropped. With two images,
    // step 0 drops it before the first, step 1 between them, and step 2 is never reached in the
    // inner loop, so that round is the paste that succeeds.
    for (int step = 0; step <= 2; ++step) {
        SCOPED_TRACE(step);
        seed({imageItem(QStringLiteral("a.png")), imageItem(QStringLiteral("b.png")), item(QStringLiteral("c"))});
        host.pasted.clear();
        // The cancelled rounds leave their three marks in place, and marking again would toggle
        // them off.
        model->actionTargets().clearMarks();
        mark({0, 1, 2});
        actions.copying().bulkPaste(model->actionTargets().actionTargetEntries(row(0).id), row(0));
        for (int answered = 0; answered < 2; ++answered) {
            if (answered == step)
                model->clearPasteModifiers();
            // At step 1 the flag is true before the first answer and false before the second, as
            // the drop takes effect at once and does not wait for the loads.
            EXPECT_EQ(BulkPasteHandoff::shared().assembling(), answered < step);
            // Answers continue after the drop: a load that arrives late must not bring the
            // cancelled paste back.
            loads.answerImage(solidImage(Qt::red));
        }
        if (step == 2)
            EXPECT_TRUE(host.pasted.size() == 1);
        else {
            EXPECT_EQ(toastText(), QStringLiteral("Paste cancelled"));
            EXPECT_TRUE(host.pasted.isEmpty());
            // No payload may remain, or a later ordinary paste could pick up the clips of the
            // cancelled one.
            EXPECT_FALSE(BulkPasteHandoff::shared().payload());
            EXPECT_EQ(model->marks().markedIDs().size(), 3);
        }
        EXPECT_FALSE(BulkPasteHandoff::shared().assembling());
    }
}

// A hidden popup cancels the assembly; a bulk paste started after it keeps its Return guard until its own end, even
// when the stale one finishes first.
TEST_F(BulkCopyTest, AStaleBulkPasteLeavesTheNewerOnesGuardAlone)
{
    seed({imageItem(QStringLiteral("a.png")), item(QStringLiteral("b"))});
    mark({0, 1});
    actions.copying().bulkPaste(model->actionTargets().actionTargetEntries(row(0).id), row(0));
    model->noteDismissed();
    // Closing the popup emptied the marks, so toggling the same rows marks them again for the
    // second paste.
    mark({0, 1});
    actions.copying().bulkPaste(model->actionTargets().actionTargetEntries(row(0).id), row(0));
    EXPECT_TRUE(BulkPasteHandoff::shared().assembling());
    // Waiting loads are answered oldest first, so this one belongs to the paste begun before the
    // popup closed.
    loads.answerImage(solidImage(Qt::red)); // the stale one
    EXPECT_EQ(toastText(), QStringLiteral("Paste cancelled"));
    // The flag is shared by both pastes, so the first may clear it only while it is still its own.
    // Clearing it here would end the newer paste's assembly before its image arrives.
    EXPECT_TRUE(BulkPasteHandoff::shared().assembling());
    EXPECT_TRUE(host.pasted.isEmpty());
    loads.answerImage(solidImage(Qt::red)); // the newer one
    EXPECT_EQ(host.pasted.size(), 1);
    EXPECT_FALSE(BulkPasteHandoff::shared().assembling());
}
