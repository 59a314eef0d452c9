#include "PasteTestSupport.h"
#include "clipboard/RichPasteboardPayload.h"
#include "paste/BulkPasteHandoff.h"
#include "paste/OwnPasteboardWrites.h"
#include "paste/PasteService.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "platform/PasteboardTypes.h"
#include "platform/testing/FakePrimarySelection.h"
#include "platform/testing/LogCapture.h"
#include "storage/BlobStore.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

const QString kOwn = QStringLiteral("io.tovanel.Tovanel");
using pasteboard_type::kPNG;
using pasteboard_type::kString;

RunningApplication app(const QString& identity, qint64 pid, quint64 window)
{
    RunningApplication application;
    application.bundleIdentifier = identity;
    application.localizedName = identity;
    application.processId = pid;
    application.window = window;
    return application;
}

const RunningApplication kEditor = app(QStringLiteral("org.example.Editor"), 100, 11);
const RunningApplication kBrowser = app(QStringLiteral("org.example.Browser"), 200, 21);
const RunningApplication kTerminal = app(QStringLiteral("kitty"), 300, 31);
const RunningApplication kXterm = app(QStringLiteral("debian-xterm"), 400, 41);
const RunningApplication kUs = app(kOwn, 1, 5);

ClipboardEntry textItem(const QString& text, double copiedAt)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = ClipboardContentType::Text;
    entry.text = text;
    entry.createdAt = Timestamp::fromReferenceSeconds(copiedAt);
    entry.copiedAt = entry.createdAt;
    return entry;
}

ClipboardEntry imageItem(std::optional<QString> ocr = std::nullopt)
{
    ClipboardEntry entry = textItem(QString(), 10);
    entry.kind = ClipboardContentType::Image;
    entry.blobFilename = QStringLiteral("picture.png");
    if (ocr) {
        entry.ocrText = *ocr;
    }
    return entry;
}

QImage redPixel()
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

QString stringOn(FakePasteboard& pasteboard)
{
    return pasteboard.string().value_or(QStringLiteral("<none>"));
}

// The orchestrator with every wait and every queued start in the test's hands.
class PasteRoadTest : public ::testing::Test {
protected:
    struct Timer {
        int milliseconds;
        std::function<void()> work;
    };

    PasteRoadTest()
    {
        orchestrator.setScheduleForTesting([this](int milliseconds, std::function<void()> work) {
            timers.append({milliseconds, std::move(work)});
        });
        orchestrator.setQueuePostForTesting([this](std::function<void()> work) { posted.append(std::move(work)); });
        orchestrator.setLoaders(PasteLoads::Loaders {
            [this](const QString& name, PasteLoads::Done<QImage> done) { rig.host.loadFullImage(name, done); },
            [this](const QString& name, PasteLoads::Done<RichSnapshot> done) {
                richLoads << name;
                done(richSnapshot);
            },
            [this](const QString& name, PasteLoads::Done<QString> done) {
                pathLoads << name;
                if (holdPathLoads) {
                    heldPathLoads.append(done);
                    return;
                }
                done(readablePath);
            },
            [this](const ClipboardEntry& entry, FileGiveBack::Form form, PasteLoads::Done<PasteboardItemData> done) {
                fileLoads.append({entry.text.toString(), form});
                done(fileItem);
            },
        });
        rig.store.setEntries({first, second, third});
        rig.host.image = redPixel();
        BulkPasteHandoff::shared().cancel();
    }

    // Runs queued starts and main-thread posts until nothing is left.
    void turn()
    {
        for (int round = 0; round < 20; ++round) {
            drainMainThread(100);
            if (posted.isEmpty()) {
                return;
            }
            posted.takeFirst()();
        }
    }
    QList<int> pendingWaits() const
    {
        QList<int> waits;
        for (const Timer& timer : timers) {
            waits.append(timer.milliseconds);
        }
        return waits;
    }
    // Every pending wait of that length elapses, oldest first. (A load's time limit stays pending after the load
    // answered, as a real timer would, and then does nothing.)
    void elapse(int milliseconds)
    {
        QList<Timer> due;
        for (qsizetype index = 0; index < timers.size();) {
            if (timers.at(index).milliseconds == milliseconds) {
                due.append(timers.takeAt(index));
            } else {
                ++index;
            }
        }
        if (due.isEmpty()) {
            ADD_FAILURE() << "no wait of " << milliseconds << " ms";
        }
        for (Timer& timer : due) {
            timer.work();
        }
        turn();
    }
    void paste(const ClipboardEntry& entry)
    {
        orchestrator.enqueuePaste(entry);
        turn();
    }
    QList<QUuid> order() const
    {
        QList<QUuid> ids;
        for (const ClipboardEntry& entry : rig.store.entries()) {
            ids.append(entry.id);
        }
        return ids;
    }
    qint64 uses(const QUuid& id) const { return rig.store.entryWithID(id)->copyCount; }
    // The remembered target is the editor, and it is in front.
    void editorInFront()
    {
        orchestrator.rememberPasteTarget(kEditor);
        rig.focus.answer(rig.focus.reads.size() - 1, FocusedWindow {11, 0});
        rig.frontmost.setFrontmost(kEditor);
    }

    testing::PasteRig rig {kOwn};
    PasteOrchestrator& orchestrator = rig.orchestrator;
    testing::FakePasteHost& host = rig.host;
    QList<Timer> timers;
    QList<std::function<void()>> posted;
    std::optional<RichSnapshot> richSnapshot;
    std::optional<QString> readablePath;
    bool holdPathLoads = false;
    QList<PasteLoads::Done<QString>> heldPathLoads;
    QStringList richLoads;
    QStringList pathLoads;
    std::optional<PasteboardItemData> fileItem;
    QList<std::pair<QString, FileGiveBack::Form>> fileLoads;
    ClipboardEntry first = textItem(QStringLiteral("first"), 30);
    ClipboardEntry second = textItem(QStringLiteral("second"), 20);
    ClipboardEntry third = textItem(QStringLiteral("  “third” — item…  "), 10);
};

TEST_F(PasteRoadTest, IntoTheApplicationInFrontThePopupHidesBeforeTheWaitAndTheStrokeFollows)
{
    editorInFront();
    rig.settings.setTrimWhitespace(true);
    rig.settings.setStraightenQuotes(true);
    const int adoptionsBefore = host.adoptions;
    paste(third);

    // Written (normalised), adopted, popup hidden; the stroke waits 40 ms.
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("\"third\" -- item..."));
    EXPECT_EQ(host.adoptions, adoptionsBefore + 1);
    EXPECT_EQ(host.steps, (QStringList {"noteActionCompleted", "hide"}));
    EXPECT_TRUE(rig.keys.strokes().isEmpty());
    EXPECT_TRUE(orchestrator.pasteInFlight());
    EXPECT_EQ(pendingWaits(), QList<int> {40});

    elapse(40);
    ASSERT_EQ(rig.keys.strokes().size(), 1);
    EXPECT_EQ(rig.keys.strokes().first().modifiers, static_cast<quint8>(StrokeModifier::Control));
    // Used and moved to the top; no restore wait (restoring is off).
    EXPECT_EQ(order().first(), third.id);
    EXPECT_EQ(uses(third.id), 2);
    EXPECT_FALSE(orchestrator.pasteInFlight());
    EXPECT_TRUE(timers.isEmpty());
}

TEST_F(PasteRoadTest, KeptOnTopThePasteReactivatesTheTargetRaisesItAndTakesTheKeyboardBack)
{
    orchestrator.rememberPasteTarget(kEditor);
    rig.frontmost.setFrontmost(kUs);
    host.keepOpen = true;
    paste(third);

    // Not hidden; the target is activated and its window read afresh.
    EXPECT_TRUE(host.steps.isEmpty());
    ASSERT_FALSE(rig.focus.activations.isEmpty());
    EXPECT_EQ(rig.focus.activations.last().window, 11u);
    rig.frontmost.setFrontmost(kEditor);
    rig.focus.answer(rig.focus.reads.size() - 1, FocusedWindow {12, 0});
    turn();
    // Raised (the window's own activation), then 90 ms.
    EXPECT_EQ(rig.focus.activations.last().window, 12u);
    EXPECT_TRUE(pendingWaits().contains(90));
    EXPECT_TRUE(rig.keys.strokes().isEmpty());
    elapse(90);
    EXPECT_EQ(rig.keys.strokes().size(), 1);
    EXPECT_EQ(host.steps, QStringList {"makePanelKey"});
    // Used, but not moved while the popup is kept on top.
    EXPECT_EQ(uses(third.id), 2);
    EXPECT_EQ(order().last(), third.id);
}

TEST_F(PasteRoadTest, AStrokeIsWithheldWhenTheRaiseFailsOrTheTargetIsNotInFront)
{
    testing::LogCapture log;
    orchestrator.rememberPasteTarget(kEditor);
    rig.frontmost.setFrontmost(kUs);
    host.keepOpen = true;
    rig.focus.goneWindows.insert(12);
    paste(first);
    rig.focus.answer(rig.focus.reads.size() - 1, FocusedWindow {12, 0});
    turn();
    elapse(90);
    EXPECT_TRUE(rig.keys.strokes().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("paste"),
        QStringLiteral(
            "withholding synthetic ⌘V (raiseVerified=false sendPermitted=false) — clip stays on the clipboard")));
    // Still on the clipboard, still used; the popup still takes the keyboard back.
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("first"));
    EXPECT_EQ(uses(first.id), 2);
    EXPECT_EQ(host.steps, QStringList {"makePanelKey"});
}

TEST_F(PasteRoadTest, RefusedWithoutATargetTheItemStaysOnTheClipboardAndIsUsed)
{
    testing::LogCapture log;
    rig.frontmost.setFrontmost(kUs);
    paste(second);
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("second"));
    EXPECT_EQ(host.toasts.size(), 1);
    EXPECT_EQ(host.toasts.first().message, QStringLiteral("Copied — press ⌘V to paste"));
    EXPECT_FALSE(host.toasts.first().action);
    EXPECT_FALSE(host.steps.contains(QStringLiteral("hide")));
    EXPECT_TRUE(log.contains(QStringLiteral("paste"),
        QStringLiteral("performPaste: refused — Tovanel is frontmost with no real paste target")));
    EXPECT_EQ(uses(second.id), 2);
    EXPECT_TRUE(rig.keys.strokes().isEmpty());
    EXPECT_FALSE(orchestrator.pasteInFlight());
    EXPECT_FALSE(orchestrator.restoreLedger().pending);
}

TEST_F(PasteRoadTest, ANumberKeyPastesIntoTheFrontNeverMovesTheItemAndNeverRefocuses)
{
    orchestrator.rememberPasteTarget(kEditor);
    rig.frontmost.setFrontmost(kBrowser);
    host.keepOpen = true;
    orchestrator.enqueueChordPaste(third, kBrowser);
    turn();
    EXPECT_EQ(orchestrator.previousApp(), kBrowser);
    EXPECT_EQ(pendingWaits(), QList<int> {40});
    elapse(40);
    EXPECT_EQ(rig.keys.strokes().size(), 1);
    EXPECT_TRUE(host.steps.isEmpty()); // neither hidden nor made key
    EXPECT_EQ(order().last(), third.id);

    // With ourselves in front the number key is refused.
    rig.frontmost.setFrontmost(kUs);
    orchestrator.enqueueChordPaste(first, kBrowser);
    turn();
    EXPECT_EQ(host.toasts.last().message, QStringLiteral("Copied — press ⌘V to paste"));
}

TEST_F(PasteRoadTest, EarlyEndsWriteNothingAndMarkNothing)
{
    editorInFront();
    const qsizetype writes = rig.pasteboard.writes().size();

    // Plain text of an image without recognised text.
    rig.store.setEntries({first, imageItem()});
    host.flags.plainText = true;
    paste(imageItem());
    EXPECT_EQ(host.toasts.last().message, QStringLiteral("Nothing to paste"));
    EXPECT_FALSE(host.flags.plainText); // taken with the request and cleared

    // A picture that cannot be loaded, and no text to fall back on.
    host.image.reset();
    paste(imageItem());
    EXPECT_EQ(host.toasts.last().message, QStringLiteral("Couldn’t load image"));
    EXPECT_EQ(rig.pasteboard.writes().size(), writes);
    EXPECT_FALSE(orchestrator.pasteInFlight());

    // A load that never answers gives up after five seconds and counts as failed: its recognised text is pasted.
    host.holdImageLoads = true;
    paste(imageItem(QStringLiteral("seen text")));
    EXPECT_FALSE(pendingWaits().contains(40));
    elapse(5000);
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("seen text"));
    elapse(40);
    EXPECT_EQ(rig.keys.strokes().size(), 1);
    // The late answer is dropped.
    std::exchange(host.heldImageLoads, {}).first()(redPixel());
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("seen text"));
}

TEST_F(PasteRoadTest, WithoutStrokesTheItemIsWrittenUsedAndTheToastOffersSettings)
{
    editorInFront();
    rig.keys.setCanPost(false);
    rig.settings.setRestoreClipboardAfterPaste(true);
    rig.pasteboard.simulateCopy(PasteboardItemData {{QString(kString), "old"}});
    paste(first);
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("first"));
    EXPECT_EQ(uses(first.id), 2);
    ASSERT_EQ(host.toasts.size(), 1);
    EXPECT_EQ(host.toasts.first().actionLabel, QStringLiteral("Settings"));
    host.toasts.first().action();
    EXPECT_EQ(host.steps,
        (QStringList {"toast Copied — press ⌘V to paste", "promptForAccessibility", "openAccessibilitySettings"}));
    // The popup stays; no snapshot, no plan, no stroke.
    EXPECT_EQ(orchestrator.restoreLedger().generation, 0);
    EXPECT_TRUE(timers.isEmpty());
    EXPECT_EQ(rig.keys.postCalls(), 0);
}

TEST_F(PasteRoadTest, RichContentsAreLoadedUnlessVerbatimAndBulkItemsAreUsedFromTheLast)
{
    editorInFront();
    rig.settings.setPreserveRichContent(true);
    rig.settings.setTrimWhitespace(true);
    third.richBlobFilename = QStringLiteral("third.pbrich");
    richSnapshot = RichSnapshot {{{QString(pasteboard_type::kHTML), "<b>third</b>"}, {QString(kString), "third"}}};
    paste(third);
    EXPECT_EQ(richLoads, QStringList {"third.pbrich"});
    EXPECT_EQ(rig.pasteboard.data(pasteboard_type::kHTML).value(), "<b>third</b>");
    elapse(40);

    // Verbatim: no rich load, no trimming.
    host.flags.verbatim = true;
    paste(third);
    EXPECT_EQ(richLoads.size(), 1);
    EXPECT_EQ(stringOn(rig.pasteboard), third.text);
    elapse(40);

    // Bulk: the payload's item in one write; used from the last to the first, so the first ends on top.
    BulkPasteHandoff::shared().stash(
        BulkPastePayload {{{QString(kString), "first\nsecond\nthird"}}, {first.id, second.id, third.id}, std::nullopt});
    paste(second);
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("first\nsecond\nthird"));
    elapse(40);
    EXPECT_EQ(order(), (QList<QUuid> {first.id, second.id, third.id}));
    EXPECT_EQ(uses(first.id), 2);
    EXPECT_EQ(uses(second.id), 2);
}

// A file item writes what it gives back, built off the GUI thread (its files, or as plain text its paths), as the
// load hands it over; a load that gives nothing leaves the trimmed path as text. No rich contents are loaded for it.
TEST_F(PasteRoadTest, AFileItemWritesWhatItGivesBack)
{
    editorInFront();
    ClipboardEntry files = textItem(QStringLiteral("/home/u/a.txt\n"), 5);
    files.kind = ClipboardContentType::File;
    files.richBlobFilename = QStringLiteral("files.pbrich");
    rig.store.setEntries({files});
    fileItem = PasteboardItemData {{QString(pasteboard_type::kFileURL), "file:///home/u/a.txt\r\nfile:///b%E9\r\n"},
        {QString(kString), "/home/u/a.txt\n/b\xe9"}};
    paste(files);
    EXPECT_EQ(rig.pasteboard.writes().last(), QList<PasteboardItemData> {*fileItem});
    elapse(40);
    host.flags.plainText = true;
    paste(files);
    ASSERT_EQ(fileLoads.size(), 2);
    EXPECT_EQ(fileLoads[0].second, FileGiveBack::Form::files);
    EXPECT_EQ(fileLoads[1].second, FileGiveBack::Form::pathsAsText);
    EXPECT_TRUE(richLoads.isEmpty());
    elapse(40);
    fileItem.reset();
    paste(files);
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("/home/u/a.txt"));
}

TEST_F(PasteRoadTest, AnImageGoesToATerminalAsAQuotedReadablePathOrAsThePictureWithALiteralControlV)
{
    orchestrator.rememberPasteTarget(kTerminal);
    rig.frontmost.setFrontmost(kTerminal);
    rig.store.setEntries({imageItem()});
    readablePath = QStringLiteral("/run/user/1/tovanel/stage/it's here.png");
    paste(imageItem());
    EXPECT_EQ(pathLoads, QStringList {"picture.png"});
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("'/run/user/1/tovanel/stage/it'\\''s here.png'"));
    elapse(40);
    // The terminal's own paste chord.
    EXPECT_EQ(rig.keys.strokes().last().modifiers,
        static_cast<quint8>(StrokeModifier::Control) | static_cast<quint8>(StrokeModifier::Shift));

    // No readable copy: the picture itself, still with the terminal's chord.
    readablePath.reset();
    paste(imageItem());
    EXPECT_TRUE(rig.pasteboard.types().contains(kPNG));
    elapse(40);
    EXPECT_TRUE(rig.keys.strokes().last().has(StrokeModifier::Shift));

    // Asked for the terminal image paste: the picture and a literal Ctrl+V.
    host.flags.terminalImage = true;
    paste(imageItem());
    EXPECT_TRUE(rig.pasteboard.types().contains(kPNG));
    elapse(40);
    EXPECT_EQ(rig.keys.strokes().last().modifiers, static_cast<quint8>(StrokeModifier::Control));
}

// xterm and rxvt-unicode paste PRIMARY with Shift+Insert: the item is offered there before the stroke, and what
// PRIMARY held comes back once the terminal has read it, whether or not the clipboard is put back.
class PrimaryPasteTest : public PasteRoadTest {
protected:
    PrimaryPasteTest()
    {
        PrimarySelection::install(&primary);
        orchestrator.rememberPasteTarget(kXterm);
        rig.focus.answer(rig.focus.reads.size() - 1, FocusedWindow {41, 0});
        rig.frontmost.setFrontmost(kXterm);
        primary.simulateSelection(highlighted);
    }
    ~PrimaryPasteTest() override { PrimarySelection::install(nullptr); }

    static QString textOf(const PasteboardItemData& item)
    {
        for (const PasteboardTypeData& data : item) {
            if (data.type == kString) {
                return QString::fromUtf8(data.data);
            }
        }
        return QStringLiteral("<none>");
    }

    FakePrimarySelection primary;
    const PasteboardItemData highlighted {{QString(kString), "highlighted in another window"}};
};

TEST_F(PrimaryPasteTest, ShiftInsertFollowsTheOfferAndWhatPrimaryHeldComesBackAfterTheRead)
{
    paste(first);
    elapse(40);
    turn();
    ASSERT_EQ(primary.offers().size(), 1);
    EXPECT_EQ(textOf(primary.offers().first()), QStringLiteral("first"));
    ASSERT_EQ(rig.keys.strokes().size(), 1);
    EXPECT_EQ(rig.keys.strokes().last(),
        (KeyStroke {PasteService::kInsertKeyCode, static_cast<quint8>(StrokeModifier::Shift)}));
    // The clipboard holds the item too; PRIMARY stays ours until the terminal has read it.
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("first"));
    elapse(180);
    EXPECT_EQ(textOf(primary.contents()), QStringLiteral("first"));
    primary.simulateRead();
    turn();
    EXPECT_EQ(primary.contents(), highlighted);
    EXPECT_FALSE(orchestrator.pasteInFlight());

    // A terminal that never reads: put back a second later all the same.
    paste(second);
    elapse(40);
    turn();
    elapse(180);
    elapse(1000);
    EXPECT_EQ(primary.contents(), highlighted);

    // Nothing was selected before: PRIMARY is given up again.
    primary.simulateSelection({});
    paste(first);
    elapse(40);
    turn();
    primary.simulateRead();
    elapse(180);
    EXPECT_TRUE(primary.contents().isEmpty());
    EXPECT_FALSE(primary.ownedByUs());
}

TEST_F(PrimaryPasteTest, ASelectionMadeMeanwhileStaysAndOtherTerminalsLeavePrimaryAlone)
{
    paste(first);
    elapse(40);
    turn();
    const PasteboardItemData newer {{QString(kString), "selected meanwhile"}};
    primary.simulateSelection(newer);
    primary.simulateRead();
    elapse(180);
    EXPECT_EQ(primary.contents(), newer);
    EXPECT_EQ(primary.restores(), 0);

    // kitty binds Ctrl+Shift+V to the clipboard: PRIMARY is not touched.
    orchestrator.rememberPasteTarget(kTerminal);
    rig.frontmost.setFrontmost(kTerminal);
    paste(second);
    elapse(40);
    turn();
    EXPECT_EQ(primary.offers().size(), 1);
    EXPECT_EQ(rig.keys.strokes().last().modifiers,
        static_cast<quint8>(StrokeModifier::Control) | static_cast<quint8>(StrokeModifier::Shift));
}

TEST_F(PasteRoadTest, JobsAreStrictlySerialAndCopyImageRunsBesideThem)
{
    editorInFront();
    rig.settings.setRestoreClipboardAfterPaste(true);
    rig.pasteboard.simulateCopy(PasteboardItemData {{QString(kString), "old"}});
    orchestrator.enqueuePaste(first);
    orchestrator.enqueuePaste(second);
    orchestrator.enqueueCopy(third);
    turn();
    elapse(40);
    // The first paste waits for its restore; nothing else has started.
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("first"));
    EXPECT_EQ(pendingWaits(), QList<int> {180});

    // An image copy does not wait in the queue.
    rig.store.setEntries({first, second, third, imageItem()});
    orchestrator.copyImage(imageItem());
    EXPECT_TRUE(rig.pasteboard.types().contains(kPNG));
    EXPECT_EQ(host.toasts.size(), 0); // closes the popup instead
    EXPECT_EQ(host.steps.mid(host.steps.size() - 2), (QStringList {"noteActionCompleted", "hide"}));

    // The image copy moved the clipboard: the first paste's restore is dropped, then the second paste starts.
    Q_EMIT rig.pasteboard.ownDataServed();
    elapse(180);
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("second"));
    elapse(40);
    // The copy runs only after the second paste's restore wait.
    EXPECT_TRUE(pendingWaits().contains(180));
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("second"));
    Q_EMIT rig.pasteboard.ownDataServed();
    elapse(180);
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("  “third” — item…  "));
}

TEST_F(PasteRoadTest, TheCopyClosesThePopupOrConfirmsWhenItStays)
{
    orchestrator.enqueueCopy(first);
    turn();
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("first"));
    EXPECT_EQ(host.steps, (QStringList {"noteActionCompleted", "hide"}));
    EXPECT_TRUE(host.toasts.isEmpty());
    EXPECT_EQ(order().first(), first.id);

    host.keepOpen = true;
    rig.store.setEntries({first, imageItem()});
    orchestrator.enqueueCopy(imageItem());
    turn();
    EXPECT_EQ(host.toasts.last().message, QStringLiteral("Image copied"));
    rig.settings.setDismissAfterCopy(false);
    host.keepOpen = false;
    orchestrator.enqueueCopy(first);
    turn();
    EXPECT_EQ(host.toasts.last().message, QStringLiteral("Copied"));
}

// The previous clipboard comes back only for the newest paste whose stroke went out, once the target has read the
// pasted data (or a second later), and only when nothing else changed the clipboard meanwhile.
class PasteRestoreTest : public PasteRoadTest {
protected:
    PasteRestoreTest()
    {
        editorInFront();
        rig.settings.setRestoreClipboardAfterPaste(true);
        rig.pasteboard.simulateCopy(previous);
    }

    const QList<PasteboardItemData> previous {
        {{QString(kString), "old text"}, {QString(pasteboard_type::kHTML), "<i>old</i>"}},
        {{QString(kPNG), "png bytes"}, {QStringLiteral("image/bmp"), "bmp bytes"}},
    };
};

TEST_F(PasteRestoreTest, TheSnapshotComesBackAfterTheTargetReadThePaste)
{
    paste(first);
    EXPECT_EQ(orchestrator.restoreLedger().pending, previous);
    elapse(40);
    ASSERT_EQ(rig.keys.strokes().size(), 1);
    const int adoptions = host.adoptions;
    // The target reads what was pasted only after the stroke; the restore waits 180 ms and for that read.
    Q_EMIT rig.pasteboard.ownDataServed();
    elapse(180);
    EXPECT_EQ(rig.pasteboard.writes().last(), previous);
    EXPECT_EQ(host.adoptions, adoptions + 1); // the restore is never captured
    EXPECT_FALSE(orchestrator.restoreLedger().pending);
    EXPECT_FALSE(orchestrator.pasteInFlight());
}

TEST_F(PasteRestoreTest, ASlowTargetIsWaitedForAtMostASecondLonger)
{
    paste(first);
    elapse(40);
    elapse(180);
    // Not read yet: still ours, still waiting.
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("first"));
    EXPECT_TRUE(orchestrator.pasteInFlight());
    EXPECT_EQ(pendingWaits(), QList<int> {1000});
    Q_EMIT rig.pasteboard.ownDataServed();
    EXPECT_EQ(rig.pasteboard.writes().last(), previous);

    // A target that never reads: restored a second later.
    paste(second);
    elapse(40);
    elapse(180);
    elapse(1000);
    EXPECT_EQ(rig.pasteboard.writes().last(), previous);
    EXPECT_FALSE(orchestrator.pasteInFlight());
}

TEST_F(PasteRestoreTest, ACopyMadeDuringTheWaitIsKeptAndAWithheldStrokeRestoresNothing)
{
    paste(first);
    elapse(40);
    rig.pasteboard.simulateCopy(PasteboardItemData {{QString(kString), "newer"}});
    elapse(180);
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("newer"));
    EXPECT_FALSE(orchestrator.restoreLedger().pending);
    EXPECT_TRUE(timers.isEmpty());

    // Withheld (the editor is no longer in front): the item stays, the snapshot is settled.
    rig.pasteboard.simulateCopy(previous);
    rig.frontmost.setFrontmost(kBrowser);
    orchestrator.rememberPasteTarget(kEditor);
    host.keepOpen = true;
    paste(second);
    rig.focus.answer(rig.focus.reads.size() - 1, FocusedWindow {11, 0});
    turn();
    elapse(90);
    EXPECT_EQ(rig.keys.strokes().size(), 1);
    elapse(180);
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("second"));
    EXPECT_FALSE(orchestrator.restoreLedger().pending);
}

TEST_F(PasteRestoreTest, RestoringOffTakesNoSnapshotAndARefusalSettlesIt)
{
    rig.settings.setRestoreClipboardAfterPaste(false);
    paste(first);
    EXPECT_FALSE(orchestrator.restoreLedger().pending);
    elapse(40);
    EXPECT_TRUE(timers.isEmpty());
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("first"));

    rig.settings.setRestoreClipboardAfterPaste(true);
    rig.frontmost.setFrontmost(kUs);
    host.keepOpen = false;
    // No usable target (the editor has ended): refused.
    rig.focus.terminated.insert(kEditor.processId);
    paste(second);
    EXPECT_EQ(stringOn(rig.pasteboard), QStringLiteral("second"));
    EXPECT_FALSE(orchestrator.restoreLedger().pending);
}

TEST_F(PasteRoadTest, HandingTheKeyboardAwayDuringAPasteKeepsThePopupFromTakingItBack)
{
    orchestrator.rememberPasteTarget(kEditor);
    rig.frontmost.setFrontmost(kUs);
    host.keepOpen = true;
    paste(first);
    rig.frontmost.setFrontmost(kEditor);
    rig.focus.answer(rig.focus.reads.size() - 1, FocusedWindow {11, 0});
    turn();
    // The user presses the hot key while the paste waits: the keyboard goes to the target for good.
    orchestrator.yieldFocus();
    elapse(90);
    EXPECT_EQ(rig.keys.strokes().size(), 1);
    EXPECT_FALSE(host.steps.contains(QStringLiteral("makePanelKey")));
}

TEST(PasteLoadsTest, TheRichContentsAndTheReadableCopyComeFromTheSharedBlobs)
{
    QTemporaryDir root;
    const QString blobs = root.filePath(QStringLiteral("blobs"));
    const QByteArray key(32, '\x22');
    BlobStore::setStageRootForTesting(root.filePath(QStringLiteral("runtime")));
    BlobStore::configureShared(key, blobs);
    const BlobStore store(blobs, key);
    const RichSnapshot snapshot {{{QString(pasteboard_type::kHTML), "<b>x</b>"}, {QString(kString), "x"}}};
    ASSERT_TRUE(store.write(*RichPasteboardPayload::encode(snapshot), QStringLiteral("item.pbrich")).ok());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    redPixel().save(&buffer, "PNG");
    ASSERT_TRUE(store.write(png, QStringLiteral("item.png")).ok());

    std::optional<std::optional<RichSnapshot>> rich;
    PasteLoads::loadRichSnapshot(
        QStringLiteral("item.pbrich"), [&](std::optional<RichSnapshot> loaded) { rich = loaded; });
    std::optional<std::optional<RichSnapshot>> missing;
    PasteLoads::loadRichSnapshot(
        QStringLiteral("gone.pbrich"), [&](std::optional<RichSnapshot> loaded) { missing = loaded; });
    std::optional<std::optional<QString>> path;
    PasteLoads::loadReadablePath(QStringLiteral("item.png"), [&](std::optional<QString> loaded) { path = loaded; });
    // Answered on the main thread, later.
    EXPECT_FALSE(rich || missing || path);
    for (int round = 0; round < 200 && !(rich && missing && path); ++round) {
        ConcurrentPool::shared().drain();
        drainMainThread(50);
    }
    ASSERT_TRUE(rich && missing && path);
    EXPECT_EQ(*rich, snapshot);
    EXPECT_FALSE(*missing);
    ASSERT_TRUE(*path);
    // The sealed blob is not readable by others: the copy is, in the runtime folder, with the plain bytes.
    EXPECT_TRUE((*path)->startsWith(root.filePath(QStringLiteral("runtime"))));
    QFile copy(**path);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), png);
    BlobStore::removeStagedCopies();
    BlobStore::setStageRootForTesting(QString());
    BlobStore::configureShared(std::nullopt, BlobStore::defaultDirectory());
}

TEST(OwnPasteboardWritesTest, WritesRunTheHookAndNothingWritableLeavesThePasteboardAlone)
{
    FakePasteboard pasteboard;
    testing::FakeKeyStrokeSink keys;
    FakeFrontmostApplication frontmost;
    PasteService service(pasteboard, keys, frontmost);
    int hooks = 0;
    OwnPasteboardWrites writes(pasteboard, service, [&] { ++hooks; });

    pasteboard.simulateCopy(PasteboardItemData {{QString(kString), "theirs"}});
    EXPECT_FALSE(writes.writeObjects({QImage(), QUrl()}));
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("theirs"));

    writes.writeString(QStringLiteral("ours"));
    EXPECT_EQ(hooks, 1);
    EXPECT_TRUE(writes.writeObject(redPixel()));
    EXPECT_EQ(hooks, 2);
    EXPECT_TRUE(pasteboard.types().contains(kPNG));

    // The restore writes without the hook; an empty copy writes nothing.
    const qsizetype before = pasteboard.writes().size();
    writes.restoreItems({});
    EXPECT_EQ(pasteboard.writes().size(), before);
    writes.restoreItems({PasteboardItemData {{QString(kString), "back"}}});
    EXPECT_EQ(pasteboard.string(), QStringLiteral("back"));
    EXPECT_EQ(hooks, 2);
}

} // namespace
} // namespace tovanel
