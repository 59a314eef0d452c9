// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "support/NoiseImage.h"
#include "ScriptedClipboardOwner.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11Pasteboard.h"
#include "platform/linux/X11SelectionReader.h"
#include "platform/testing/LogCapture.h"

#include <X11/Xatom.h>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
// clang-format on

namespace tovanel {
namespace {

using testing::encodedNoise;
using testing::hasDisplay;
using testing::pumpFor;
using testing::ScriptedOwner;
using testing::waitUntil;
using testing::waitUntilOffered;
using testing::XclipOwner;
using testing::xclipRead;
namespace type = pasteboard_type;

// A pasteboard that gives up on an owner's answer after 300 ms, past its first events: for owners that hold their
// data back.
std::unique_ptr<X11Pasteboard> impatientPasteboard()
{
    X11Pasteboard::Options options;
    options.worker.responseTimeoutMs = 300;
    auto pasteboard = std::make_unique<X11Pasteboard>(options);
    pumpFor(50);
    return pasteboard;
}

class X11PasteboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasDisplay()) {
            GTEST_SKIP() << "needs an X display (run inside scripts/with-desktop.sh)";
        }
        pasteboard = std::make_unique<X11Pasteboard>();
        ASSERT_TRUE(pasteboard->isConnected());
        QObject::connect(pasteboard.get(), &Pasteboard::changed, [this] { ++changedSignals; });
        pumpFor(50);
    }

    // Waits for a foreign change after `since` whose data has all been read.
    bool waitForChangeWith(qint64 since, const QString& wanted)
    {
        return waitUntil([&] { return pasteboard->changeCount() > since && pasteboard->data(wanted).ok(); });
    }

    std::unique_ptr<X11Pasteboard> pasteboard;
    int changedSignals = 0;
};

TEST_F(X11PasteboardTest, ReadsTextCopiedByAnotherApplication)
{
    const qint64 before = pasteboard->changeCount();
    const QByteArray text = QStringLiteral("héllo wörld — ✓").toUtf8();
    XclipOwner xclip(QString(), text);

    ASSERT_TRUE(waitForChangeWith(before, QString(type::kString)));
    EXPECT_GT(changedSignals, 0);
    EXPECT_EQ(pasteboard->itemCount(), 1);
    EXPECT_EQ(pasteboard->types(), QStringList {QString(type::kString)});
    EXPECT_EQ(pasteboard->data(QString(type::kString)).value(), text);
    EXPECT_EQ(pasteboard->string(), QString::fromUtf8(text));

    // Reading does not move the count; only a new owner does.
    const qint64 seen = pasteboard->changeCount();
    pumpFor(100);
    EXPECT_EQ(pasteboard->changeCount(), seen);
}

struct SingleTargetCase {
    const char* target;
    QByteArray bytes;
    QString expectedType;
    QByteArray expectedData;
};

TEST_F(X11PasteboardTest, MapsEachOfferedTargetToItsType)
{
    const QByteArray uris = "file:///tmp/a%20b.txt\r\nfile:///tmp/c.png\r\n";
    const QList<SingleTargetCase> cases {
        {"text/html", "<b>bold</b>", QString(type::kHTML), "<b>bold</b>"},
        {"text/rtf", "{\\rtf1 x}", QString(type::kRTF), "{\\rtf1 x}"},
        {"text/uri-list", uris, QString(type::kFileURL), uris},
        {"x-special/gnome-copied-files", "copy\nfile:///tmp/a%20b.txt\nfile:///tmp/c.png", QString(type::kFileURL),
            uris},
        {"STRING", "caf\xe9", QString(type::kString), QStringLiteral("café").toUtf8()},
        {"image/gif", "GIF89a....", QString(type::kGIF), "GIF89a...."},
        {"org.nspasteboard.TransientType", "", QString(type::kTransient), ""},
        {"application/x-private-thing", "private", QStringLiteral("application/x-private-thing"), "private"},
    };
    for (const SingleTargetCase& testCase : cases) {
        SCOPED_TRACE(testCase.target);
        const qint64 before = pasteboard->changeCount();
        XclipOwner xclip(QString::fromLatin1(testCase.target), testCase.bytes);
        ASSERT_TRUE(waitForChangeWith(before, testCase.expectedType));
        EXPECT_EQ(pasteboard->types(), QStringList {testCase.expectedType});
        EXPECT_EQ(pasteboard->data(testCase.expectedType).value(), testCase.expectedData);
    }
}

TEST_F(X11PasteboardTest, ReadsFileListsAsFileUrls)
{
    const qint64 before = pasteboard->changeCount();
    XclipOwner xclip(QStringLiteral("text/uri-list"),
        "# comment\r\nfile:///tmp/one.txt\r\nhttps://example.com/\r\nfile:///tmp/two%20words.txt\r\n");
    ASSERT_TRUE(waitForChangeWith(before, QString(type::kFileURL)));
    const QList<QUrl> files = pasteboard->fileUrls();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files.at(0).toLocalFile(), QStringLiteral("/tmp/one.txt"));
    EXPECT_EQ(files.at(1).toLocalFile(), QStringLiteral("/tmp/two words.txt"));
}

TEST_F(X11PasteboardTest, ReadsLargeImagesWhole)
{
    const QByteArray png = encodedNoise("png", 1100, 1000); // about 4 MiB: more than one request can carry
    ASSERT_GT(png.size(), 3 * 1024 * 1024);
    const qint64 before = pasteboard->changeCount();
    XclipOwner xclip(QStringLiteral("image/png"), png);
    ASSERT_TRUE(waitUntil(
        [&] { return pasteboard->changeCount() > before && pasteboard->data(QString(type::kPNG)).ok(); }, 10000));
    EXPECT_EQ(pasteboard->types(), QStringList {QString(type::kPNG)});
    EXPECT_EQ(pasteboard->data(QString(type::kPNG)).value(), png);
}

TEST_F(X11PasteboardTest, OwnerThatLeavesEmptiesTheClipboard)
{
    auto xclip = std::make_unique<XclipOwner>(QString(), "going away");
    ASSERT_TRUE(waitForChangeWith(0, QString(type::kString)));
    const qint64 copied = pasteboard->changeCount();
    xclip->stop();
    ASSERT_TRUE(waitUntil([&] { return pasteboard->changeCount() > copied; }));
    EXPECT_EQ(pasteboard->itemCount(), 0);
    EXPECT_TRUE(pasteboard->types().isEmpty());
    EXPECT_EQ(pasteboard->data(QString(type::kString)).error(), Pasteboard::ReadError::NoData);
}

TEST_F(X11PasteboardTest, OwnWritesReadBackAtOnceAndAreServedToOthers)
{
    int signalsBefore = changedSignals;
    const qint64 before = pasteboard->changeCount();
    const QByteArray html = "<p>Hello <i>there</i></p>";
    pasteboard->writeItems({PasteboardItemData {
        {QString(type::kString), "Hello there"},
        {QString(type::kHTML), html},
        {QStringLiteral("com.example.private"), "opaque"},
    }});
    const qint64 written = pasteboard->changeCount();
    EXPECT_EQ(written, before + 1);
    EXPECT_EQ(pasteboard->types(),
        (QStringList {QString(type::kString), QString(type::kHTML), QStringLiteral("com.example.private")}));
    EXPECT_EQ(pasteboard->data(QString(type::kHTML)).value(), html);

    ASSERT_TRUE(waitUntilOffered(QStringLiteral("text/html")));
    bool ok = false;
    EXPECT_EQ(xclipRead(QString(), &ok), "Hello there");
    EXPECT_TRUE(ok);
    EXPECT_EQ(xclipRead(QStringLiteral("text/html")), html);
    EXPECT_EQ(xclipRead(QStringLiteral("com.example.private")), "opaque");
    const QList<QByteArray> targets = xclipRead(QStringLiteral("TARGETS")).split('\n');
    for (const char* expected : {"TARGETS", "UTF8_STRING", "text/plain;charset=utf-8", "STRING", "text/html"}) {
        EXPECT_TRUE(targets.contains(QByteArray(expected))) << expected;
    }

    // The owner change that the write causes is ours: it is not counted again and not announced.
    pumpFor(300);
    EXPECT_EQ(pasteboard->changeCount(), written);
    EXPECT_EQ(changedSignals, signalsBefore);
}

// Copies made one after another while a poll is running but before it reads them: each owner is gone once the next
// takes over, so only the read-ahead data is left of it.
class X11PasteboardQueueTest : public X11PasteboardTest {
protected:
    void copyInTurn(const QList<QByteArray>& texts)
    {
        pasteboard->pollChangeCount(); // a poll is running
        for (const QByteArray& text : texts) {
            owners.push_back(std::make_unique<XclipOwner>(QString(), text));
            pumpFor(150); // the owner's data has been read ahead
        }
    }

    std::vector<std::unique_ptr<XclipOwner>> owners;
};

TEST_F(X11PasteboardQueueTest, EachPollShowsTheNextCopyInOrder)
{
    copyInTurn({"first", "second", "third"});
    QList<QByteArray> seen;
    QList<qint64> counts;
    QList<bool> waiting; // after each poll: whether the next one has a kept copy to show
    for (int poll = 0; poll < 4; ++poll) {
        counts.append(pasteboard->pollChangeCount());
        seen.append(pasteboard->data(QString(type::kString)).value());
        waiting.append(pasteboard->hasCopyWaitingForPoll());
    }
    EXPECT_EQ(waiting, (QList<bool> {true, true, false, false}));
    EXPECT_EQ(seen, (QList<QByteArray> {"first", "second", "third", "third"}));
    EXPECT_LT(counts.at(0), counts.at(1));
    EXPECT_LT(counts.at(1), counts.at(2));
    EXPECT_EQ(counts.at(2), counts.at(3)); // nothing left: the count stands
}

TEST_F(X11PasteboardQueueTest, AdoptingTheCurrentCountOrWritingSkipsTheQueue)
{
    copyInTurn({"one", "two", "three"});
    const qint64 shown = pasteboard->changeCount();
    pasteboard->dropQueuedChanges();
    EXPECT_GT(pasteboard->changeCount(), shown);
    EXPECT_EQ(pasteboard->data(QString(type::kString)).value(), "three");
    const qint64 adopted = pasteboard->changeCount();
    EXPECT_EQ(pasteboard->pollChangeCount(), adopted);
    EXPECT_EQ(pasteboard->pollChangeCount(), adopted);

    owners.clear();
    copyInTurn({"four", "five"});
    pasteboard->writeString(QStringLiteral("ours"));
    const qint64 written = pasteboard->changeCount();
    EXPECT_EQ(pasteboard->pollChangeCount(), written);
    EXPECT_EQ(pasteboard->pollChangeCount(), written);
    EXPECT_EQ(pasteboard->string(), QStringLiteral("ours"));
}

TEST(X11PasteboardQueueLimitTest, AFullQueueGivesUpItsOldestCopyWithAnErrorAndCountsIt)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    X11Pasteboard::Options options;
    options.maxQueuedCopies = 2;
    X11Pasteboard pasteboard(options);
    int changes = 0;
    QObject::connect(&pasteboard, &Pasteboard::changed, [&changes] { ++changes; });
    pumpFor(50);
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);

    // The first copy is shown at once; the next wait for the poll, and each one past two pushes out the oldest.
    pasteboard.pollChangeCount();
    std::vector<std::unique_ptr<XclipOwner>> owners;
    for (const char* text : {"one", "two", "three", "four", "five"}) {
        const int before = changes;
        owners.push_back(std::make_unique<XclipOwner>(QString(), text));
        ASSERT_TRUE(waitUntil([&] { return changes > before; })) << text;
        pumpFor(150); // the owner's data has been read ahead
    }
    EXPECT_EQ(pasteboard.copiesGivenUp(), 2);
    const QList<log::Record> errors = log.recordsAtLeast(log::Level::Error);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors.last().message,
        QStringLiteral("a copy was given up: the clipboard changed faster than it could be read (2 given up since "
                       "start)"));

    // What was kept comes in order: the shown copy, then the newest two.
    QList<QByteArray> seen;
    for (int poll = 0; poll < 3; ++poll) {
        pasteboard.pollChangeCount();
        seen.append(pasteboard.data(QString(type::kString)).value());
    }
    EXPECT_EQ(seen, (QList<QByteArray> {"one", "four", "five"}));
}

// A file written as a file list reaches another client under each target it asks for: the URI list (percent-encoded,
// CR LF lines) and GNOME's copied-files form for file managers, the path itself for editors and terminals.
TEST_F(X11PasteboardTest, ServesAFileListToFileManagersAndItsPathToEditors)
{
    const QString path = QStringLiteral("/tmp/Q3 #1 \u00e9t\u00e9 100%.txt");
    const QByteArray uri = "file:///tmp/Q3%20%231%20%C3%A9t%C3%A9%20100%25.txt";
    pasteboard->writeFileUrls({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(waitUntilOffered(QStringLiteral("text/uri-list")));
    const QList<std::pair<const char*, QByteArray>> expected {
        {"text/uri-list", uri + "\r\n"},
        {"x-special/gnome-copied-files", "copy\n" + uri},
        {"UTF8_STRING", path.toUtf8()},
        {"text/plain;charset=utf-8", path.toUtf8()},
        {"text/plain", path.toUtf8()},
    };
    for (const auto& [target, bytes] : expected) {
        bool ok = false;
        EXPECT_EQ(xclipRead(QString::fromLatin1(target), &ok), bytes) << target;
        EXPECT_TRUE(ok) << target;
    }
}

TEST(X11PasteboardPollRunningTest, CopiesWaitForAPollThatSaysItRunsHoweverLongItsCycleTakes)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    // A poll cycle lasts until its copy is stored, which a busy disk can stretch past the time a read of the count
    // counts as recent: copies that come meanwhile wait for it only when the poll said it runs.
    X11Pasteboard::Options options;
    options.pollRecentMs = 100;
    for (const bool saysItRuns : {true, false}) {
        SCOPED_TRACE(saysItRuns ? "the poll says it runs" : "a poll that only reads the count");
        X11Pasteboard pasteboard(options);
        int changes = 0;
        QObject::connect(&pasteboard, &Pasteboard::changed, [&changes] { ++changes; });
        pumpFor(50);
        pasteboard.setPollRunning(saysItRuns);
        pasteboard.pollChangeCount();
        pumpFor(300); // the cycle is still storing its copy
        std::vector<std::unique_ptr<XclipOwner>> owners;
        for (const char* text : {"one", "two", "three"}) {
            const int before = changes;
            owners.push_back(std::make_unique<XclipOwner>(QString(), text));
            ASSERT_TRUE(waitUntil([&] { return changes > before; })) << text;
            pumpFor(150); // the owner's data has been read ahead
        }
        QList<QByteArray> seen;
        for (int poll = 0; poll < 3; ++poll) {
            pasteboard.pollChangeCount();
            seen.append(pasteboard.data(QString(type::kString)).value());
        }
        EXPECT_EQ(seen,
            saysItRuns ? (QList<QByteArray> {"one", "two", "three"}) : (QList<QByteArray> {"three", "three", "three"}));
    }
}

TEST_F(X11PasteboardTest, ServesLargeDataIncrementally)
{
    const QByteArray png = encodedNoise("png", 800, 800);
    ASSERT_GT(png.size(), 1024 * 1024);
    pasteboard->writeItems({PasteboardItemData {{QString(type::kPNG), png}}});
    ASSERT_TRUE(waitUntilOffered(QStringLiteral("image/png")));
    EXPECT_EQ(xclipRead(QStringLiteral("image/png")), png);
}

TEST_F(X11PasteboardTest, AnotherClientSeesOurWriteAsAChangeWithAllTypes)
{
    X11Pasteboard::Options options;
    options.worker.chunkBytes = 64 * 1024; // the 300 KiB below crosses in several chunks
    X11Pasteboard other(options);
    pumpFor(50);
    const qint64 before = pasteboard->changeCount();
    QByteArray big(300 * 1024, 'x');
    other.writeItems({PasteboardItemData {
        {QString(type::kString), "plain"},
        {QString(type::kHTML), "<b>rich</b>"},
        {QStringLiteral("application/x-big"), big},
        {QString(type::kConcealed), ""},
    }});
    ASSERT_TRUE(waitForChangeWith(before, QString(type::kString)));
    EXPECT_EQ(pasteboard->types(),
        (QStringList {QString(type::kString), QString(type::kHTML), QStringLiteral("application/x-big"),
            QString(type::kConcealed)}));
    EXPECT_EQ(pasteboard->data(QString(type::kHTML)).value(), "<b>rich</b>");
    EXPECT_EQ(pasteboard->data(QStringLiteral("application/x-big")).value(), big);
    EXPECT_EQ(pasteboard->data(QStringLiteral("no/such-type")).error(), Pasteboard::ReadError::NoData);
}

TEST_F(X11PasteboardTest, KdePasswordHintSecretCountsAsConcealed)
{
    X11Pasteboard other;
    for (const QByteArray& hint : {QByteArray("secret"), QByteArray("public")}) {
        SCOPED_TRACE(hint.constData());
        const qint64 before = pasteboard->changeCount();
        other.writeItems({PasteboardItemData {
            {QString(type::kString), "hunter2"},
            {QString(type::kKdePasswordManagerHint), hint},
        }});
        ASSERT_TRUE(waitForChangeWith(before, QString(type::kString)));
        EXPECT_EQ(pasteboard->types().contains(QString(type::kConcealed)), hint == "secret");
        EXPECT_TRUE(pasteboard->types().contains(QString(type::kKdePasswordManagerHint)));
    }
}

TEST(X11PasteboardSlowOwnerTest, UnansweredReadsAreUnreadableAndRetried)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    const std::unique_ptr<X11Pasteboard> impatient = impatientPasteboard();
    X11Pasteboard& pasteboard = *impatient;
    const qint64 before = pasteboard.changeCount();

    ScriptedOwner owner({{"UTF8_STRING", "late"}});
    owner.answerData = false;
    X11Connection connection(QByteArray(), QStringLiteral("sluggish"));
    connection.start(&owner);

    // The types are known at once; the data stays unreadable while the owner holds it back.
    ASSERT_TRUE(waitUntil([&] { return pasteboard.changeCount() > before; }));
    EXPECT_EQ(pasteboard.types(), QStringList {QString(type::kString)});
    EXPECT_EQ(pasteboard.data(QString(type::kString)).error(), Pasteboard::ReadError::Unreadable);
    pumpFor(700); // the read-ahead times out
    EXPECT_EQ(pasteboard.data(QString(type::kString)).error(), Pasteboard::ReadError::Unreadable);

    // Each unreadable read asks again in the background; once the owner answers, a later read has the data.
    owner.answerData = true;
    ASSERT_TRUE(waitUntil([&] { return pasteboard.data(QString(type::kString)).ok(); }, 3000));
    EXPECT_EQ(pasteboard.string(), QStringLiteral("late"));
    connection.stop();
}

TEST(X11PasteboardSlowOwnerTest, ACopyWhoseTypesCannotBeReadIsLoggedAsLost)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    // One owner refuses to list its types, the other never answers: either way nothing of the copy can be read.
    using Answer = ScriptedOwner::TargetsAnswer;
    for (const Answer answer : {Answer::Refused, Answer::Withheld}) {
        SCOPED_TRACE(answer == Answer::Refused ? "refused" : "withheld");
        const std::unique_ptr<X11Pasteboard> impatient = impatientPasteboard();
        X11Pasteboard& pasteboard = *impatient;
        testing::LogCapture log(testing::LogCapture::Stderr::Silence);
        const qint64 before = pasteboard.changeCount();
        ScriptedOwner owner({{"UTF8_STRING", "unlisted"}});
        owner.targetsAnswer = answer;
        X11Connection connection(QByteArray(), QStringLiteral("unlisted"));
        connection.start(&owner);

        ASSERT_TRUE(waitUntil([&] { return !log.recordsAtLeast(log::Level::Error).isEmpty(); }, 3000));
        EXPECT_TRUE(log.recordsAtLeast(log::Level::Error)
                        .first()
                        .message.startsWith(QStringLiteral("a copy was lost: its types could not be read (")));
        EXPECT_GT(pasteboard.changeCount(), before);
        EXPECT_TRUE(pasteboard.types().isEmpty());
        connection.stop();
    }
}

// A clipboard manager: owns CLIPBOARD_MANAGER and, asked to SAVE_TARGETS, copies the clipboard's text.
class FakeClipboardManager final : public X11Connection::Client {
public:
    std::atomic<bool> saved {false};
    QByteArray savedText; // read after `saved`

    void started(Display* display) override
    {
        m_display = display;
        m_window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        m_manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
        m_saveTargets = XInternAtom(display, "SAVE_TARGETS", False);
        m_clipboard = XInternAtom(display, "CLIPBOARD", False);
        m_utf8 = XInternAtom(display, "UTF8_STRING", False);
        m_property = XInternAtom(display, "SAVED_TEXT", False);
        XSetSelectionOwner(display, m_manager, m_window, CurrentTime);
        XSync(display, False);
    }
    void handleEvent(XEvent& event) override
    {
        if (event.type == SelectionRequest && event.xselectionrequest.target == m_saveTargets) {
            m_request = event.xselectionrequest;
            XConvertSelection(m_display, m_clipboard, m_utf8, m_property, m_window, CurrentTime);
            XFlush(m_display);
        } else if (event.type == SelectionNotify && event.xselection.selection == m_clipboard && m_request) {
            if (event.xselection.property != None) {
                savedText = X11SelectionReader::takeProperty(m_display, m_window, m_property, true)->data;
            }
            saved = true; // before the answer that lets the quitting owner go on
            XSelectionEvent reply {};
            reply.type = SelectionNotify;
            reply.requestor = m_request->requestor;
            reply.selection = m_request->selection;
            reply.target = m_request->target;
            reply.property = m_request->property;
            reply.time = m_request->time;
            XEvent out {};
            out.xselection = reply;
            XSendEvent(m_display, reply.requestor, False, NoEventMask, &out);
            XFlush(m_display);
            m_request.reset();
        }
    }
    std::optional<X11Connection::Clock::time_point> nextDeadline() const override { return std::nullopt; }
    void handleDeadline(X11Connection::Clock::time_point) override { }
    void stopping() override { XDestroyWindow(m_display, m_window); }

private:
    Display* m_display = nullptr;
    Window m_window = None;
    Atom m_manager = None, m_saveTargets = None, m_clipboard = None, m_utf8 = None, m_property = None;
    std::optional<XSelectionRequestEvent> m_request;
};

TEST(X11PasteboardShutdownTest, HandsOwnContentsToTheClipboardManagerAtQuit)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    FakeClipboardManager manager;
    X11Connection connection(QByteArray(), QStringLiteral("manager"));
    connection.start(&manager);
    {
        X11Pasteboard pasteboard;
        pasteboard.writeString(QStringLiteral("keep me"));
        pumpFor(50);
    } // the destructor waits for the manager's answer
    EXPECT_TRUE(manager.saved);
    EXPECT_EQ(manager.savedText, "keep me");
    connection.stop();
}

TEST(X11PasteboardReadAheadTest, ReadsOneImageEncodingAheadAndTheOthersWhenAsked)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    X11Pasteboard pasteboard;
    pumpFor(50);
    const qint64 before = pasteboard.changeCount();
    ScriptedOwner owner(
        {{"image/bmp", "BM-bytes"}, {"image/png", "PNG-bytes"}, {"image/jpeg", "JPEG-bytes"}, {"text/html", "<img>"}});
    X11Connection connection(QByteArray(), QStringLiteral("images"));
    connection.start(&owner);

    ASSERT_TRUE(
        waitUntil([&] { return pasteboard.changeCount() > before && pasteboard.data(QString(type::kPNG)).ok(); }));
    EXPECT_EQ(pasteboard.types(),
        (QStringList {QStringLiteral("image/bmp"), QString(type::kPNG), QString(type::kJPEG), QString(type::kHTML)}));
    // The plain text is asked for beside the types at once (this owner refuses it), then what it offers.
    EXPECT_EQ(owner.requested(), (QList<QByteArray> {"TARGETS", "UTF8_STRING", "image/png", "text/html"}));

    // Another encoding is converted by its owner only when someone reads it.
    EXPECT_EQ(pasteboard.data(QString(type::kJPEG)).value(), "JPEG-bytes");
    EXPECT_EQ(owner.requested().last(), "image/jpeg");
    connection.stop();
}

TEST(X11PasteboardReadAheadTest, TheTextOfAnOwnerThatAnswersOnlyOnceIsReadInFull)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    // A copy replaced right after its owner's first answer (a burst of copies on a busy machine): the text asked for
    // beside the types comes in that answer, or never.
    const std::unique_ptr<X11Pasteboard> impatient = impatientPasteboard();
    X11Pasteboard& pasteboard = *impatient;
    const qint64 before = pasteboard.changeCount();
    ScriptedOwner owner({{"UTF8_STRING", "read at the first turn"}});
    owner.answersOneTurn = true;
    X11Connection connection(QByteArray(), QStringLiteral("one-turn"));
    connection.start(&owner);

    ASSERT_TRUE(waitUntil(
        [&] { return pasteboard.changeCount() > before && pasteboard.data(QString(type::kString)).ok(); }, 3000));
    EXPECT_EQ(pasteboard.string(), QStringLiteral("read at the first turn"));
    EXPECT_EQ(owner.requested(), (QList<QByteArray> {"TARGETS", "UTF8_STRING"}));
    connection.stop();
}

TEST(X11PasteboardSnapshotTest, TheCopyForPuttingBackHoldsEveryTypeReadOffTheGuiThread)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    X11Pasteboard pasteboard;
    pumpFor(50);
    const qint64 before = pasteboard.changeCount();
    ScriptedOwner owner({{"image/bmp", "BM-bytes"}, {"image/png", "PNG-bytes"}, {"text/html", "<img>"}});
    X11Connection connection(QByteArray(), QStringLiteral("snapshot"));
    connection.start(&owner);
    ASSERT_TRUE(waitUntil([&] { return pasteboard.changeCount() > before; }));

    // Asked at once, before the read-ahead has ended: the snapshot waits for it, then reads the rest.
    std::optional<QList<PasteboardItemData>> snapshot;
    pasteboard.snapshotItems(1000, [&](QList<PasteboardItemData> items) { snapshot = std::move(items); });
    EXPECT_FALSE(snapshot); // never inside the call
    ASSERT_TRUE(waitUntil([&] { return snapshot.has_value(); }));
    ASSERT_EQ(snapshot->size(), 1);
    EXPECT_EQ(snapshot->first(),
        (PasteboardItemData {{QStringLiteral("image/bmp"), "BM-bytes"}, {QString(type::kPNG), "PNG-bytes"},
            {QString(type::kHTML), "<img>"}}));
    connection.stop();
}

TEST(X11PasteboardSnapshotTest, AReadOfOurOwnDataIsAnnouncedButNotAReadOfTheTypes)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    X11Pasteboard pasteboard;
    pumpFor(50);
    int served = 0;
    QObject::connect(&pasteboard, &Pasteboard::ownDataServed, [&] { ++served; });
    pasteboard.writeItems({PasteboardItemData {{QString(type::kString), "pasted"}}});
    pumpFor(100);
    xclipRead(QStringLiteral("TARGETS"));
    pumpFor(200);
    EXPECT_EQ(served, 0);
    EXPECT_EQ(xclipRead(), "pasted");
    EXPECT_TRUE(waitUntil([&] { return served == 1; }));

    // The next write is announced again at its first read.
    pasteboard.writeItems({PasteboardItemData {{QString(type::kString), "newer"}}});
    pumpFor(100);
    EXPECT_EQ(xclipRead(), "newer");
    EXPECT_TRUE(waitUntil([&] { return served == 2; }));
}

TEST(X11PasteboardReadAheadTest, OwnWriteDuringAReadAheadWins)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    X11Pasteboard pasteboard;
    pumpFor(50);
    const qint64 before = pasteboard.changeCount();
    ScriptedOwner owner({{"UTF8_STRING", "theirs"}});
    owner.answerData = false; // its data never arrives
    X11Connection connection(QByteArray(), QStringLiteral("stuck"));
    connection.start(&owner);
    ASSERT_TRUE(waitUntil([&] { return pasteboard.changeCount() > before; }));

    pasteboard.writeString(QStringLiteral("ours"));
    const qint64 written = pasteboard.changeCount();
    pumpFor(400);
    EXPECT_EQ(pasteboard.changeCount(), written);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("ours"));
    EXPECT_EQ(xclipRead(), "ours");
    connection.stop();
}

// A copy whose owner answers its types but holds its data back, replaced while its data is awaited: by another
// application's copy it is lost (logged as an error, counted, and no poll waits for it), by our own write it is not.
// A copy read in full before the next one came is never counted.
TEST(X11PasteboardLostCopyTest, ACopyReplacedBeforeItsDataCameIsCountedOnlyWhenAnotherCopyReplacedIt)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    struct Case {
        const char* name;
        bool ownWrite;
        qint64 lost;
    };
    for (const Case& testCase : {Case {"another application's copy", false, 1}, Case {"our own write", true, 0}}) {
        SCOPED_TRACE(testCase.name);
        const std::unique_ptr<X11Pasteboard> impatient = impatientPasteboard();
        X11Pasteboard& pasteboard = *impatient;
        testing::LogCapture log(testing::LogCapture::Stderr::Silence);
        pasteboard.pollChangeCount(); // a poll is running

        const qint64 start = pasteboard.changeCount();
        XclipOwner whole(QString(), "read in full");
        ASSERT_TRUE(waitUntil(
            [&] { return pasteboard.changeCount() > start && pasteboard.data(QString(type::kString)).ok(); }));
        pasteboard.pollChangeCount(); // the poll has had it

        const qint64 before = pasteboard.changeCount();
        ScriptedOwner held({{"UTF8_STRING", "held back"}});
        held.answerData = false;
        X11Connection connection(QByteArray(), QStringLiteral("held"));
        connection.start(&held);
        ASSERT_TRUE(waitUntil([&] { return pasteboard.changeCount() > before; })); // its data is asked for now

        std::optional<XclipOwner> next;
        if (testCase.ownWrite) {
            pasteboard.writeString(QStringLiteral("ours"));
        } else {
            next.emplace(QString(), "the next copy");
        }
        pumpFor(900); // the held-back read times out

        EXPECT_EQ(pasteboard.copiesReplacedWhileRead(), testCase.lost);
        EXPECT_EQ(pasteboard.copiesGivenUp(), 0);
        const QList<log::Record> errors = log.recordsAtLeast(log::Level::Error);
        ASSERT_EQ(errors.size(), testCase.lost);
        if (testCase.lost > 0) {
            EXPECT_EQ(errors.first().message,
                QStringLiteral("a copy was lost: the clipboard changed before it could be read in full (1 lost since "
                               "start)"));
        }
        // The next poll goes on to what replaced it, not to re-reads of data that cannot come.
        pasteboard.pollChangeCount();
        EXPECT_EQ(pasteboard.string(), testCase.ownWrite ? QStringLiteral("ours") : QStringLiteral("the next copy"));
        connection.stop();
    }
}

// Two owners one right after the other: the first is replaced before it could be asked for anything.
TEST(X11PasteboardLostCopyTest, AnOwnerReplacedBeforeItWasAskedIsCounted)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    const std::unique_ptr<X11Pasteboard> impatient = impatientPasteboard();
    X11Pasteboard& pasteboard = *impatient;
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Window first = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Window second = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, clipboard, first, CurrentTime);
    XSetSelectionOwner(display, clipboard, second, CurrentTime);
    XSync(display, False);
    // Neither answers: whichever way the X thread meets the two changes, only the first is replaced while read.
    EXPECT_TRUE(waitUntil([&] { return pasteboard.copiesReplacedWhileRead() == 1; }, 3000));
    pumpFor(700);
    EXPECT_EQ(pasteboard.copiesReplacedWhileRead(), 1);
    // The second is lost too, for want of its types: its owner never lists them.
    const QList<log::Record> errors = log.recordsAtLeast(log::Level::Error);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.last().message.startsWith(QStringLiteral("a copy was lost: its types could not be read (")));
    XDestroyWindow(display, first);
    XDestroyWindow(display, second);
    XCloseDisplay(display);
}

TEST(X11PasteboardWithoutDisplayTest, KeepsOwnWritesReadable)
{
    X11Pasteboard::Options options;
    options.displayName = ":9999"; // no such display
    X11Pasteboard pasteboard(options);
    EXPECT_FALSE(pasteboard.isConnected());
    EXPECT_EQ(pasteboard.itemCount(), 0);
    const qint64 before = pasteboard.changeCount();
    pasteboard.writeFileUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt"))});
    EXPECT_EQ(pasteboard.changeCount(), before + 1);
    EXPECT_EQ(pasteboard.fileUrls(), QList<QUrl> {QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt"))});
    EXPECT_EQ(pasteboard.string(), QStringLiteral("/tmp/a b.txt"));
    pasteboard.writeItems({});
    EXPECT_EQ(pasteboard.itemCount(), 0);
    EXPECT_EQ(pasteboard.changeCount(), before + 2);
}

TEST(X11PasteboardMergeTest, SeveralItemsBecomeOneSetOfTypes)
{
    const QList<PasteboardItemData> items {
        {{QString(type::kString), "one"}, {QString(type::kFileURL), "file:///a\r\n"}},
        {{QString(type::kString), "two"}, {QString(type::kFileURL), "file:///b\r\n"},
            {QString(type::kHTML), "<i>2</i>"}},
        {{QString(type::kHTML), "<i>3</i>"}},
    };
    const PasteboardItemData merged = X11Pasteboard::mergeItems(items);
    const PasteboardItemData expected {
        {QString(type::kString), "one\ntwo"},
        {QString(type::kFileURL), "file:///a\r\nfile:///b\r\n"},
        {QString(type::kHTML), "<i>2</i>"},
    };
    EXPECT_EQ(merged, expected);
}

} // namespace
} // namespace tovanel
