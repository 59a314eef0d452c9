// The popup's header and footer in the real tovanel on the test desktop: typing narrows the list at once and the
// footer counter follows; the clear button empties the search; Types, then Image, filters the list and Escape closes
// the menu; a press on the search area moves the popup, which keeps the keyboard, a second drag moves it again and
// a click leaves the keyboard in the field; Keep on Top shows its indicator,
// and a click on the indicator turns Keep on Top off.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"

#include <QRegularExpression>
#include <QThread>

#include <functional>
#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

void pressKeys(const QString& keys)
{
    xdotool({QStringLiteral("key"), keys});
    QThread::msleep(400);
}

void typeText(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    QThread::msleep(400);
}

// Moves the pointer to the point and waits until it is there. xdotool's own wait never ends when the pointer is
// there already (as it is after a drag, at the start of the next), so it first steps aside.
void movePointerTo(const QPoint& point)
{
    for (const QPoint target : {point + QPoint(3, 3), point})
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(target.x()),
            QString::number(target.y())});
}

// The pointer's first motion after the press, where the window manager takes the move over: the window follows the
// pointer from there on.
const QPoint kFirstMotion(2, 0);

// Presses at the point, moves the pointer by the offset in three steps and lets go.
void dragBy(const QPoint& from, const QPoint& offset)
{
    movePointerTo(from);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QThread::msleep(300);
    for (const QPoint step : {kFirstMotion, offset / 2, offset}) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x() + step.x()),
            QString::number(from.y() + step.y())});
        QThread::msleep(250);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void clickAt(const QPoint& point)
{
    movePointerTo(point);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(500);
}

class PopupHeaderEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1))); // centred
    }

    // tovanel capturing, with three texts and an image in its history, and the popup up with the keyboard.
    std::optional<quint64> launchWithHistory(TovanelProcess& tovanel, SourceWindow& source)
    {
        QString why;
        if (!launchUntilCapturing(tovanel, source, &why)) {
            ADD_FAILURE() << why.toStdString();
            return std::nullopt;
        }
        for (const QByteArray& text : {QByteArray("alpha apple"), QByteArray("beta banana"), QByteArray("gamma grape")})
            EXPECT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(text); }), QStringLiteral("CAPTURED kind=text"));
        EXPECT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(solidImage(64, 48, 0x3366CC), "image/png"); }),
            QStringLiteral("CAPTURED kind=image"));
        if (!source.activate())
            return std::nullopt;
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+shift+k")});
        std::optional<quint64> panel;
        waitUntil(
            [&] {
                const std::optional<quint64> active = activeWindow();
                if (active && visibleWindowsOf(tovanel.pid()).contains(*active))
                    panel = active;
                return panel.has_value();
            },
            20000);
        QThread::msleep(400);
        return panel;
    }

    QList<ScreenWord> words(quint64 panel)
    {
        const std::optional<QRect> frame = windowGeometry(panel);
        return frame ? readScreenWords(*frame) : QList<ScreenWord>();
    }

    // Whether the text shows, read again until it does: the panel draws a moment after the key or click, later
    // still on a busy machine.
    bool shows(quint64 panel, const QString& text)
    {
        return waitUntil(
            [&] {
                return containsApproximately(lettersAndDigits(joinedWords(words(panel))), lettersAndDigits(text), 1);
            },
            kShowMs);
    }

    // The panel's words as letters and digits once the condition holds of them, read again until it does or the time
    // is up (then as last read).
    QString seenOnce(quint64 panel, const std::function<bool(const QString&)>& condition)
    {
        QString seen;
        waitUntil(
            [&] {
                seen = lettersAndDigits(joinedWords(words(panel)));
                return condition(seen);
            },
            kShowMs);
        return seen;
    }

    // The panel's words once the word is among them, or as last read when the time is up.
    QList<ScreenWord> wordsShowing(quint64 panel, const QString& word)
    {
        const std::optional<QRect> frame = windowGeometry(panel);
        return frame ? readScreenWordsShowing(*frame, word, kShowMs) : QList<ScreenWord>();
    }

    static constexpr int kShowMs = 20000;

    TovanelHome home;
    std::list<XclipCopy> copies;
};

TEST_F(PopupHeaderEndToEnd, TypingNarrowsClearingEmptiesAndTypesImageFiltersWhileTheCounterFollows)
{
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, {{QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")}});
    const std::optional<quint64> panel = launchWithHistory(tovanel, source);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    EXPECT_TRUE(shows(*panel, QStringLiteral("4 items"))) << joinedWords(words(*panel)).toStdString();

    typeText(QStringLiteral("banana"));
    QString seen = seenOnce(*panel, [](const QString& now) {
        return now.contains(QStringLiteral("betabanana")) && !now.contains(QStringLiteral("alphaapple"))
            && containsApproximately(now, QStringLiteral("1of4"), 1);
    });
    EXPECT_TRUE(seen.contains(QStringLiteral("betabanana"))) << seen.toStdString();
    EXPECT_FALSE(seen.contains(QStringLiteral("alphaapple"))) << seen.toStdString();
    EXPECT_TRUE(containsApproximately(seen, QStringLiteral("1of4"), 1)) << seen.toStdString();

    // The clear button sits just before the Collections button.
    const std::optional<ScreenWord> collections
        = findWord(wordsShowing(*panel, QStringLiteral("Collections")), QStringLiteral("Collections"));
    ASSERT_TRUE(collections) << seen.toStdString();
    clickAt(QPoint(collections->box.left() - 45, collections->box.center().y()));
    seen = seenOnce(*panel, [](const QString& now) {
        return now.contains(QStringLiteral("alphaapple")) && now.contains(QStringLiteral("4items"))
            && now.contains(QStringLiteral("searchclipboard"));
    });
    EXPECT_TRUE(seen.contains(QStringLiteral("alphaapple"))) << seen.toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("4items"))) << seen.toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("searchclipboard"))) << seen.toStdString();

    // Types, then Image: one item of four, and the button names the kind.
    const std::optional<ScreenWord> types
        = findWord(wordsShowing(*panel, QStringLiteral("Types")), QStringLiteral("Types"));
    ASSERT_TRUE(types);
    clickAt(types->box.center());
    // The menu is up once its first entry shows.
    seenOnce(*panel, [](const QString& now) { return now.contains(QStringLiteral("alltypes")); });
    const std::optional<ScreenWord> image = findWord(words(*panel), QStringLiteral("Image"));
    ASSERT_TRUE(image) << joinedWords(words(*panel)).toStdString();
    EXPECT_TRUE(shows(*panel, QStringLiteral("All Types")));
    clickAt(image->box.center());
    seen = seenOnce(*panel, [](const QString& now) {
        return containsApproximately(now, QStringLiteral("1of4"), 1) && !now.contains(QStringLiteral("alltypes"));
    });
    EXPECT_TRUE(containsApproximately(seen, QStringLiteral("1of4"), 1)) << seen.toStdString();
    EXPECT_FALSE(seen.contains(QStringLiteral("alltypes"))) << seen.toStdString();

    // Open again, and Escape closes the menu without leaving the popup.
    // The Types button now names the kind on the accent, with the grid toggle (24 points) after it: its chevron
    // lies about 15 points inside its right edge.
    const std::optional<QRect> frame = windowGeometry(*panel);
    ASSERT_TRUE(frame);
    clickAt(QPoint(frame->right() - 8 - 24 - 8 - 15, frame->top() + 23));
    EXPECT_TRUE(shows(*panel, QStringLiteral("All Types")));
    pressKeys(QStringLiteral("Escape"));
    seen = seenOnce(*panel, [](const QString& now) { return !now.contains(QStringLiteral("alltypes")); });
    EXPECT_FALSE(seen.contains(QStringLiteral("alltypes"))) << seen.toStdString();
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel));

    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(PopupHeaderEndToEnd, TheSearchAreaMovesThePopupAndKeepOnTopShowsItsIndicatorThatTurnsItOff)
{
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, {{QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")}});
    const std::optional<quint64> panel = launchWithHistory(tovanel, source);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    std::optional<QRect> frame = windowGeometry(*panel);
    ASSERT_TRUE(frame);
    // A press on the search area hands the move to the window manager: the popup follows the pointer, and stays up
    // with the keyboard once the move is over. A second drag straight after moves it again: the first move's end
    // left no button held in the popup.
    for (const QPoint offset : {QPoint(60, -50), QPoint(-90, 40)}) {
        dragBy(QPoint(frame->left() + 200, frame->top() + 23), offset);
        EXPECT_TRUE(waitUntil(
            [&] {
                const std::optional<QRect> now = windowGeometry(*panel);
                return now && now->topLeft() == frame->topLeft() + offset - kFirstMotion;
            },
            20000))
            << "the drag by " << offset.x() << "," << offset.y() << " left the popup at "
            << windowGeometry(*panel).value_or(QRect()).x() << "," << windowGeometry(*panel).value_or(QRect()).y();
        EXPECT_TRUE(waitUntil([&] { return activeWindow() == panel; }, 20000)) << "the moved popup lost the keyboard";
        EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel));
        frame = windowGeometry(*panel);
        ASSERT_TRUE(frame);
    }

    // A plain click on the search area after the moves leaves the popup where it is, with the keyboard in the
    // field: typing narrows the list.
    clickAt(QPoint(frame->left() + 200, frame->top() + 23));
    EXPECT_EQ(windowGeometry(*panel), frame);
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == panel; }, 20000)) << "the click took the keyboard away";
    typeText(QStringLiteral("banana"));
    QString seen = seenOnce(*panel, [](const QString& now) {
        return now.contains(QStringLiteral("betabanana")) && !now.contains(QStringLiteral("alphaapple"));
    });
    EXPECT_TRUE(seen.contains(QStringLiteral("betabanana"))) << seen.toStdString();
    EXPECT_FALSE(seen.contains(QStringLiteral("alphaapple"))) << seen.toStdString();

    // The footer's trailing end: the cheat-sheet and settings buttons, and the indicator's place before them.
    const QRect footerEnd(frame->right() - 120, frame->bottom() - 36, 118, 34);
    const QImage without = screenPicture(footerEnd);

    pressKeys(QStringLiteral("super+ctrl+k"));
    waitUntil([&] { return screenPicture(footerEnd) != without; }, kShowMs);
    EXPECT_NE(screenPicture(footerEnd), without) << "no Keep on Top indicator came";

    // The indicator sits before the cheat-sheet and settings buttons (10 padding, two 25-point buttons, 8 apart).
    clickAt(QPoint(frame->right() - 10 - 25 - 8 - 25 - 8 - 12, frame->bottom() - 19));
    EXPECT_TRUE(waitUntil([&] { return screenPicture(footerEnd) == without; }, 20000)) << "the indicator stayed";

    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
