// Find in an item, an image's recognised text and the full-size image window in the real tovanel on the test
// desktop, in one launch: on an image of known words "Recognize text" fills the panel, and a correction finished with
// "Done" is in the history read back after quit; Space opens the image's window titled "W × H · png" on every desktop
// while the popup keeps the keyboard and stays up; Space and the window manager's close button both close it, and the
// popup then still has the keyboard (Escape leaves the page); on a text page Ctrl+F opens the find bar with the
// trimmed search text selected (typing replaces it), typing counts, Return and Ctrl+G step, Escape closes and Ctrl+F
// brings the needle back. Every step waits for what it needs to see (a word on screen, a log line, a window) with
// limits meant for a loaded two-core machine.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>
#include <iostream>

namespace tovanel::e2e {
namespace {

constexpr int kKeySettleMs = 400;
// Limits for a loaded machine: windows mapping and log lines, and reading the screen (each read is several passes of
// text recognition) or recognising the picture's words in the application.
constexpr int kWindowMs = 30000;
// How long a click on the window manager's close button may go unanswered before its request is sent by hand.
constexpr int kUnansweredClickMs = 8000;
constexpr int kScreenMs = 60000;

// Newest first in the list: an image of the words "HELLO WORLD" (no recognised text yet), then the text.
bool seedHistory(const TovanelHome& home)
{
    if (!QDir().mkpath(home.dataDirectory() + QStringLiteral("/blobs")))
        return false;
    QFile blob(home.dataDirectory() + QStringLiteral("/blobs/e2e-words.png"));
    if (!blob.open(QIODevice::WriteOnly) || blob.write(renderTextImage(QStringLiteral("HELLO WORLD"), 480, 160)) < 0)
        return false;
    blob.close();
    ClipboardEntry text;
    text.text = QStringLiteral("one alpha two alpha three alpha and gamma");
    ClipboardEntry image;
    image.kind = ClipboardContentType::Image;
    image.blobFilename = QStringLiteral("e2e-words.png");
    image.pixelWidth = 480;
    image.pixelHeight = 160;
    image.imageFormat = QStringLiteral("png");
    return seedEntries(home, {text, image});
}

// Where the window manager drew the window's title bar close button: the right end of the frame's top band, from
// the frame extents the window manager publishes.
std::optional<QPoint> closeButtonOf(quint64 window)
{
    const std::optional<QRect> client = windowGeometry(window);
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
        {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_FRAME_EXTENTS")});
    xprop.waitForFinished(5000);
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput());
    const QStringList extents = line.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!client || extents.size() != 4)
        return std::nullopt;
    const int right = extents.at(1).trimmed().toInt();
    const int top = extents.at(2).trimmed().toInt();
    if (top <= 0)
        return std::nullopt;
    return QPoint(client->right() + right - 12, client->top() - top / 2);
}

QString windowProperty(quint64 window, const QString& name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), name});
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

class DetailFindEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
    }

    bool logShows(TovanelProcess& tovanel, const QString& line, int timeoutMs = kWindowMs)
    {
        return waitUntil([&] { return tovanel.logText().count(line) > 0; }, timeoutMs);
    }
    // The log line appears once more than it did before `action`.
    bool logGains(
        TovanelProcess& tovanel, const QString& line, const std::function<void()>& action, int timeoutMs = kWindowMs)
    {
        const qsizetype before = tovanel.logText().count(line);
        action();
        return waitUntil([&] { return tovanel.logText().count(line) > before; }, timeoutMs);
    }

    std::optional<QPoint> wordOnScreen(quint64 window, const QString& word)
    {
        std::optional<QPoint> found;
        waitUntil(
            [&] {
                if (const std::optional<QRect> frame = windowGeometry(window))
                    if (const std::optional<ScreenWord> hit = findWord(readScreenWords(*frame), word))
                        found = hit->box.center();
                return found.has_value();
            },
            kScreenMs);
        return found;
    }
    bool showsWord(quint64 window, const QString& word)
    {
        return waitUntil([&] { return windowWords(window).contains(word); }, kScreenMs);
    }

    void click(const QPoint& point)
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
            QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
    }

    // tovanel over the text field with the image and the text, the popup on the image's page: the popup's window.
    std::optional<quint64> openImagesPage(TovanelProcess& tovanel)
    {
        if (!seedHistory(home) || !launchOverField(tovanel, field, 30000, 3))
            return std::nullopt;
        const std::optional<quint64> panel = openPopup(tovanel);
        if (panel)
            pressKeys(QStringLiteral("Right"), kKeySettleMs);
        return panel;
    }

    TovanelHome home;
    TextField field;
};

TEST_F(DetailFindEndToEnd, FindRecognisedTextAndTheFullSizeWindowInOneLaunch)
{
    TovanelProcess tovanel(home, kPlainDiagnostics);
    const std::optional<quint64> panel = openImagesPage(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();

    // The image's page: "Recognize text" fills the panel with the words in the picture.
    const std::optional<QPoint> recognize = wordOnScreen(*panel, QStringLiteral("Recognize"));
    ASSERT_TRUE(recognize) << windowWords(*panel).join(' ').toStdString();
    click(*recognize);
    ASSERT_TRUE(showsWord(*panel, QStringLiteral("WORLD")))
        << windowWords(*panel).join(' ').toStdString() << tovanel.logText().toStdString();

    // Ctrl+E edits the recognised text (typing waits for the editor's "Done"); "Done" keeps the correction.
    pressKeys(QStringLiteral("ctrl+e"), kKeySettleMs);
    const std::optional<QPoint> done = wordOnScreen(*panel, QStringLiteral("Done"));
    ASSERT_TRUE(done) << windowWords(*panel).join(' ').toStdString();
    pressKeys(QStringLiteral("ctrl+End"), 100);
    typeText(QStringLiteral(" AGAIN"), kKeySettleMs);
    ASSERT_TRUE(showsWord(*panel, QStringLiteral("AGAIN"))) << windowWords(*panel).join(' ').toStdString();
    click(*done);
    QThread::msleep(kKeySettleMs);

    // Space opens the full-size window over the popup, titled with the size and format and on every desktop, as the
    // popup is; the popup keeps the keyboard and stays up.
    ASSERT_TRUE(logGains(tovanel, QStringLiteral("lightbox show "), [] { pressKeys(QStringLiteral("space"), 0); }))
        << tovanel.logText().toStdString();
    const std::optional<quint64> lightbox = waitForOtherWindowOf(tovanel.pid(), *panel, kWindowMs);
    ASSERT_TRUE(lightbox);
    EXPECT_EQ(xdotool({QStringLiteral("getwindowname"), QString::number(*lightbox)}).value_or(QString()).trimmed(),
        QStringLiteral("480 × 160 · png"));
    EXPECT_TRUE(waitUntil(
        [&] {
            return windowProperty(*lightbox, QStringLiteral("_NET_WM_DESKTOP")).endsWith(QStringLiteral("4294967295"));
        },
        kWindowMs))
        << windowProperty(*lightbox, QStringLiteral("_NET_WM_DESKTOP")).toStdString();
    QThread::msleep(600);
    EXPECT_EQ(activeWindow(), panel) << "the window never takes the keyboard";
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "the popup stays up";
    EXPECT_TRUE(logGains(tovanel, QStringLiteral("lightbox hide"), [] { pressKeys(QStringLiteral("space"), 0); }))
        << "Space closes it";
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *lightbox, kWindowMs));

    // Again, and the window manager's close button closes it too; the popup stays up with the keyboard: Escape leaves
    // the image's page for the list.
    ASSERT_TRUE(logGains(tovanel, QStringLiteral("lightbox show "), [] { pressKeys(QStringLiteral("space"), 0); }))
        << tovanel.logText().toStdString();
    const std::optional<quint64> again = waitForOtherWindowOf(tovanel.pid(), *panel, kWindowMs);
    ASSERT_TRUE(again);
    // The window manager frames and places the window after it maps: the button is where two reads agree.
    std::optional<QPoint> closeButton;
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<QPoint> seen = closeButtonOf(*again);
            const bool settled = seen && seen == closeButton;
            closeButton = seen;
            if (!settled)
                QThread::msleep(200);
            return settled;
        },
        kWindowMs));
    // Escape closes the window while it is up, as the button does: the page's Escape waits until Tovanel has handled
    // the button's close (its own log line), not only until the window system shows the window gone.
    // On a loaded desktop openbox now and then lets a click on its close button pass without sending the window
    // anything (the window stays up and Tovanel hears nothing; the next Escape would then rightly close the window
    // instead of leaving the page). The request the button sends then goes by hand, so what is checked stays
    // Tovanel's answer to the window manager's close.
    if (!logGains(
            tovanel, QStringLiteral("lightbox hide"), [&] { click(*closeButton); }, kUnansweredClickMs)) {
        std::cerr << "the window manager did not act on the close button's click; sending its close request\n";
        ASSERT_TRUE(logGains(tovanel, QStringLiteral("lightbox hide"), [&] { EXPECT_TRUE(sendCloseRequest(*again)); }))
            << "the window manager's close request closes it";
    }
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *again, kWindowMs));
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == panel; }, kWindowMs)) << "the popup has the keyboard back";
    // The first Escape leaves the page.
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    ASSERT_TRUE(showsWord(*panel, QStringLiteral("gamma")))
        << windowWords(*panel).join(' ').toStdString() << tovanel.logText().toStdString();
    ASSERT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << tovanel.logText().toStdString();

    // The text's page through the search: Ctrl+F opens with the trimmed search text selected; typing replaces it.
    typeText(QStringLiteral("alpha "), kKeySettleMs);
    pressKeys(QStringLiteral("Right"), kKeySettleMs);
    ASSERT_TRUE(logGains(tovanel, QStringLiteral("find query length=5"), [] {
        pressKeys(QStringLiteral("ctrl+f"), kKeySettleMs);
    })) << tovanel.logText().toStdString();
    EXPECT_TRUE(logShows(tovanel, QStringLiteral("find count=3 current=0")));
    typeText(QStringLiteral("gamma"), kKeySettleMs);
    EXPECT_TRUE(logShows(tovanel, QStringLiteral("find count=1 current=0"))) << "the selected text was replaced";

    // Back to three matches; Return and Ctrl+G step.
    pressKeys(QStringLiteral("ctrl+a"), 100);
    typeText(QStringLiteral("alpha"), kKeySettleMs);
    ASSERT_TRUE(logShows(tovanel, QStringLiteral("find count=3 current=0")));
    EXPECT_TRUE(logGains(
        tovanel, QStringLiteral("find count=3 current=1"), [] { pressKeys(QStringLiteral("Return"), kKeySettleMs); }));
    EXPECT_TRUE(logGains(
        tovanel, QStringLiteral("find count=3 current=2"), [] { pressKeys(QStringLiteral("ctrl+g"), kKeySettleMs); }));

    // Escape closes find and keeps the page; Ctrl+F brings the needle back.
    EXPECT_TRUE(
        logGains(tovanel, QStringLiteral("find closed"), [] { pressKeys(QStringLiteral("Escape"), kKeySettleMs); }));
    EXPECT_TRUE(logGains(
        tovanel, QStringLiteral("find query length=5"), [] { pressKeys(QStringLiteral("ctrl+f"), kKeySettleMs); }));
    EXPECT_TRUE(tovanel.terminate());

    QString error;
    const std::optional<QList<ClipboardEntry>> history = readHistory(home, &error, StoreChoice {true, false});
    ASSERT_TRUE(history) << error.toStdString();
    bool corrected = false;
    for (const ClipboardEntry& entry : *history)
        if (entry.kind == ClipboardContentType::Image)
            corrected = entry.ocrText && entry.ocrText->endsWith(QStringLiteral(" AGAIN"));
    EXPECT_TRUE(corrected) << tovanel.logText().toStdString();
}

// A click on the picture opens the full-size window, but not while the settings window is open (opened from the
// popup's footer, which stays up behind it).
TEST_F(DetailFindEndToEnd, WhileTheSettingsWindowIsOpenAClickOnThePictureOpensNoWindow)
{
    TovanelProcess tovanel(home, kPlainDiagnostics);
    const std::optional<quint64> panel = openImagesPage(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    const std::optional<QPoint> picture = wordOnScreen(*panel, QStringLiteral("HELLO"));
    ASSERT_TRUE(picture) << windowWords(*panel).join(' ').toStdString();
    ASSERT_TRUE(logGains(tovanel, QStringLiteral("lightbox show "), [&] { click(*picture); }))
        << "a click on the picture opens it";
    ASSERT_TRUE(logGains(tovanel, QStringLiteral("lightbox hide"), [] { pressKeys(QStringLiteral("space"), 0); }));

    // The footer's gear: the settings window, with the popup behind it.
    const std::optional<QRect> frame = windowGeometry(*panel);
    ASSERT_TRUE(frame);
    const QList<quint64> before = visibleWindowsOf(tovanel.pid());
    click(QPoint(frame->right() - 10 - 12, frame->bottom() - 19));
    const std::optional<quint64> settings = waitForNewWindow(tovanel.pid(), before, kWindowMs);
    ASSERT_TRUE(settings) << "no settings window";
    ASSERT_TRUE(waitUntilWindowPlaced(*settings));
    ASSERT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "the popup stays behind the settings window";
    // Out of the way, so that the click lands on the popup's picture, not on the settings window.
    xdotool({QStringLiteral("windowmove"), QString::number(*settings), QStringLiteral("0"), QStringLiteral("0")});
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<QRect> placed = windowGeometry(*settings);
            return placed && !placed->adjusted(-8, -40, 8, 8).contains(*picture);
        },
        kWindowMs))
        << "the settings window still covers the picture";
    QThread::msleep(400);

    const QList<quint64> withSettings = visibleWindowsOf(tovanel.pid());
    EXPECT_FALSE(logGains(
        tovanel, QStringLiteral("lightbox show "), [&] { click(*picture); }, 3000))
        << "the image window opened over the settings window";
    EXPECT_FALSE(waitForNewWindow(tovanel.pid(), withSettings, 1000));
    EXPECT_TRUE(tovanel.terminate());
}

// A text of 50 MB, the largest a user pastes: its page opens, find counts its words as typed (every letter kept),
// Return and Ctrl+G step, and its content editor takes typed letters and commits them with Ctrl+Return. What each
// step costs the GUI thread is timed by tools/detail-page-bench, not here.
TEST_F(DetailFindEndToEnd, AFiftyMegabyteTextsPageFindsStepsAndEdits)
{
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog, again and again.\n");
    const QString marked = QStringLiteral("Here the unicorn jumps over the lazy dog, again and again.\n");
    QString text;
    text.reserve(50'000'000 + line.size());
    qsizetype unicorns = 0;
    for (qsizetype lines = 0; text.size() < 50'000'000; ++lines) {
        const bool mark = lines % 1000 == 999;
        text += mark ? marked : line;
        unicorns += mark;
    }
    ClipboardEntry large;
    large.text = text;
    ASSERT_TRUE(seedEntries(home, {large}));
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field, 60000, 3)) << tovanel.logText().toStdString();
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("history rows in")), 60000), 0)
        << tovanel.logText().toStdString();
    ASSERT_TRUE(openPopup(tovanel)) << tovanel.logText().toStdString();

    pressKeys(QStringLiteral("Right"), kKeySettleMs);
    ASSERT_TRUE(logGains(tovanel, QStringLiteral("find query length=0"), [] {
        pressKeys(QStringLiteral("ctrl+f"), 0);
    })) << tovanel.logText().toStdString();
    typeText(QStringLiteral("unicorn"), kKeySettleMs);
    EXPECT_TRUE(logShows(tovanel, QStringLiteral("find query length=7"))) << "every letter typed reached the field";
    const QString counted = QStringLiteral("find count=%1 current=").arg(unicorns);
    EXPECT_TRUE(logShows(tovanel, counted + QStringLiteral("0 overflow=0"))) << tovanel.logText().toStdString();
    EXPECT_TRUE(logGains(
        tovanel, counted + QStringLiteral("1 overflow=0"), [] { pressKeys(QStringLiteral("Return"), kKeySettleMs); }));
    EXPECT_TRUE(logGains(
        tovanel, counted + QStringLiteral("2 overflow=0"), [] { pressKeys(QStringLiteral("ctrl+g"), kKeySettleMs); }));
    EXPECT_TRUE(
        logGains(tovanel, QStringLiteral("find closed"), [] { pressKeys(QStringLiteral("Escape"), kKeySettleMs); }));

    // The content editor in its large mode: Ctrl+E edits at the end, the letters go in, Ctrl+Return commits.
    pressKeys(QStringLiteral("ctrl+e"), kKeySettleMs);
    typeText(QStringLiteral("XYZ"), kKeySettleMs);
    pressKeys(QStringLiteral("ctrl+Return"), kKeySettleMs);
    QThread::msleep(kKeySettleMs);
    EXPECT_TRUE(tovanel.terminate(60000));

    QString error;
    const std::optional<QList<ClipboardEntry>> history = readHistory(home, &error, StoreChoice {true, false});
    ASSERT_TRUE(history) << error.toStdString();
    ASSERT_EQ(history->size(), 1);
    EXPECT_EQ(history->first().text.size(), text.size() + 3);
    EXPECT_TRUE(history->first().text.endsWith(QStringLiteral("again.\nXYZ"))) << "the typed letters were saved";
}

} // namespace
} // namespace tovanel::e2e
