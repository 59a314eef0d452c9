// The side preview in the real tovanel on the test desktop, without a compositing manager (the opaque, shaped card)
// and with one (xcompmgr: the translucent card that fades), each in one launch over a text field: the pointer resting
// on a long text row shows a window beside the popup (the rest line puts its beak on the popup's painted edge), above
// the popup and of the same window type on both desktops, without taking the keyboard; Down moves it to the next row;
// the pointer on a short row hides it; Right (the item's page) hides it; hiding the popup takes it along; a click on
// the card reaches the window under it. A popup opened at the screen's right edge gets the card on its left, and with
// `sidePreviewEnabled` false in the settings file nothing appears.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"

#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

constexpr int kKeySettleMs = 250;

// Newest first in the list: two texts of several lines, then a short one.
const QStringList kTexts {QStringLiteral("tiny"),
    QStringLiteral("Quarterly figures\nrevenue went up\ncosts went down\nthe outlook is fine"),
    QStringLiteral("Itinerary for the trip\nday one: arrive\nday two: walk\nday three: fly home")};

// Where the rows are: one reading of the panel (text recognition is slow on a loaded desktop), the short row
// taken one row pitch below the second long one when its word is not read.
struct Rows {
    QPoint itinerary;
    QPoint quarterly;
    QPoint tiny;
};

std::optional<Rows> readRows(quint64 panel)
{
    std::optional<Rows> rows;
    waitUntil(
        [&] {
            const std::optional<QRect> frame = windowGeometry(panel);
            if (!frame)
                return false;
            const QList<ScreenWord> words = readScreenWords(*frame);
            const std::optional<ScreenWord> first = findWord(words, QStringLiteral("Itinerary"));
            const std::optional<ScreenWord> second = findWord(words, QStringLiteral("Quarterly"));
            if (!first || !second)
                return false;
            const QPoint pitch(0, second->box.center().y() - first->box.center().y());
            const std::optional<ScreenWord> shortRow = findWord(words, QStringLiteral("tiny"));
            rows = Rows {first->box.center(), second->box.center(),
                shortRow ? shortRow->box.center() : second->box.center() + pitch};
            return true;
        },
        20000);
    return rows;
}

// Rests the pointer there, moving it twice so the popup sees a move of its own.
void restPointer(const QPoint& at)
{
    xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x() + 3), QString::number(at.y())});
    QThread::msleep(80);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
}

// The side and the gap to the popup's painted edge of the newest rest line.
struct Rest {
    QString side;
    double paintedGap = 0;
    QString line;
};

std::optional<Rest> lastRest(TovanelProcess& tovanel)
{
    const QStringList lines
        = tovanel.messages(QStringLiteral("sidepreview")).filter(QStringLiteral("SIDEPREVIEW rest"));
    if (lines.isEmpty())
        return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral("paintedGap=(-?[0-9.]+).* side=(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(lines.last());
    if (!match.hasMatch())
        return std::nullopt;
    return Rest {match.captured(2), match.captured(1).toDouble(), lines.last()};
}

QString windowProperty(quint64 window, const QString& name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), name});
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// The managed windows from bottom to top, as the window manager stacks them.
QList<quint64> stackingOrder()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(5000);
    QList<quint64> windows;
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput());
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (QRegularExpressionMatchIterator it = id.globalMatch(line); it.hasNext();)
        windows << it.next().captured().toULongLong(nullptr, 16);
    return windows;
}

int restLines(TovanelProcess& tovanel)
{
    return tovanel.messages(QStringLiteral("sidepreview")).filter(QStringLiteral("SIDEPREVIEW rest")).size();
}

class SidePreviewEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        ASSERT_TRUE(seedTexts(home, kTexts));
        home.setDefault(QStringLiteral("sidePreviewEnabled"), DefaultsValue(true));
    }

    // The card's whole run, in one launch: shown beside the popup, following the keyboard, going, and letting clicks
    // through to the window under it.
    void restFollowGoAndClickThrough(bool composited)
    {
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1))); // centred
        TovanelProcess tovanel(home, kPlainDiagnostics);
        ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();
        std::optional<quint64> panel = openPopup(tovanel);
        ASSERT_TRUE(panel);
        const std::optional<Rows> rows = readRows(*panel);
        ASSERT_TRUE(rows) << "rows not found on screen";

        // The pointer rests on a long row: a window beside the popup, its beak on the painted edge; the popup keeps the
        // keyboard.
        restPointer(rows->itinerary);
        std::optional<quint64> card = waitForOtherWindowOf(tovanel.pid(), *panel);
        ASSERT_TRUE(card) << tovanel.logText().toStdString();
        ASSERT_TRUE(waitUntil([&] { return restLines(tovanel) >= 1; }, 20000)) << tovanel.logText().toStdString();
        std::optional<Rest> rest = lastRest(tovanel);
        ASSERT_TRUE(rest);
        EXPECT_NEAR(rest->paintedGap, 0, 1.5) << rest->line.toStdString();
        EXPECT_TRUE(rest->side == QStringLiteral("right") || rest->side == QStringLiteral("left"));
        const std::optional<QRect> panelFrame = windowGeometry(*panel);
        const std::optional<QRect> cardFrame = windowGeometry(*card);
        ASSERT_TRUE(panelFrame && cardFrame);
        if (rest->side == QStringLiteral("right"))
            EXPECT_GT(cardFrame->center().x(), panelFrame->center().x()) << rest->line.toStdString();
        else
            EXPECT_LT(cardFrame->center().x(), panelFrame->center().x()) << rest->line.toStdString();
        EXPECT_EQ(activeWindow(), panel);
        // The composited desktop draws the translucent card; without it the card is opaque and shaped. Either way it is
        // a utility window stacked above the popup.
        EXPECT_TRUE(
            rest->line.contains(composited ? QStringLiteral("translucent=true") : QStringLiteral("translucent=false")))
            << rest->line.toStdString();
        EXPECT_TRUE(windowProperty(*card, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                        .contains(QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY")))
            << windowProperty(*card, QStringLiteral("_NET_WM_WINDOW_TYPE")).toStdString();
        const QList<quint64> stacking = stackingOrder();
        EXPECT_GT(stacking.indexOf(*card), stacking.indexOf(*panel)) << "the card is not above the popup";

        // Down: the card follows the keyboard to the next row; the keyboard stays with the popup.
        const int before = restLines(tovanel);
        pressKeys(QStringLiteral("Down"), kKeySettleMs);
        EXPECT_TRUE(waitUntil([&] { return restLines(tovanel) > before; }, 20000)) << tovanel.logText().toStdString();
        EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*card));
        EXPECT_EQ(activeWindow(), panel);

        // The pointer moves to the short row: the card goes.
        restPointer(rows->tiny);
        EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *card)) << tovanel.logText().toStdString();

        // Back on a long row it comes again; Right opens the item's page and takes it away.
        restPointer(rows->quarterly);
        card = waitForOtherWindowOf(tovanel.pid(), *panel);
        ASSERT_TRUE(card);
        pressKeys(QStringLiteral("Right"), kKeySettleMs);
        EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *card));
        pressKeys(QStringLiteral("Escape"), kKeySettleMs);

        // Hiding the popup takes the card along.
        restPointer(rows->tiny);
        restPointer(rows->itinerary);
        card = waitForOtherWindowOf(tovanel.pid(), *panel);
        ASSERT_TRUE(card);
        pressKeys(QStringLiteral("Escape"), kKeySettleMs);
        EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
        EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *card));

        // The card never takes the mouse. The field's window, made large, is moved under where the card stood and the
        // pointer rests there (outside the popup, so no row is hovered); Down brings the card for the next row under
        // the pointer, and a click there reaches the field: it takes the keyboard, and the popup and its card go.
        const QPoint middle = cardFrame->center();
        xdotool({QStringLiteral("windowsize"), QString::number(field.window()), QStringLiteral("700"),
            QStringLiteral("500")});
        xdotool({QStringLiteral("windowmove"), QString::number(field.window()), QString::number(middle.x() - 350),
            QString::number(middle.y() - 250)});
        ASSERT_TRUE(waitUntil(
            [&] {
                const std::optional<QRect> moved = windowGeometry(field.window());
                return moved && moved->contains(middle);
            },
            20000));
        field.clickInto();
        ASSERT_TRUE(waitUntil([&] { return activeWindow() == field.window(); }, 20000));
        restPointer(middle);
        panel = openPopup(tovanel);
        ASSERT_TRUE(panel) << tovanel.logText().toStdString();
        pressKeys(QStringLiteral("Down"), kKeySettleMs);
        card = waitForOtherWindowOf(tovanel.pid(), *panel, 10000);
        ASSERT_TRUE(card) << tovanel.logText().toStdString();
        const std::optional<QRect> under = windowGeometry(*card);
        ASSERT_TRUE(under && under->contains(middle)) << "the card does not lie under the pointer";
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        EXPECT_TRUE(waitUntil([&] { return activeWindow() == field.window(); }, 20000))
            << "the click did not reach the window under the card";
        EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel, 20000));
        EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *card, 20000));
        EXPECT_TRUE(tovanel.terminate());
    }

    TovanelHome home;
    TextField field;
};

TEST_F(SidePreviewEndToEnd, APointerRestShowsTheCardBesideThePopupAndItFollowsAndGoes)
{
    restFollowGoAndClickThrough(false);
}

TEST_F(SidePreviewEndToEnd, OnACompositedDesktopTheCardShowsFollowsGoesAndLetsClicksThrough)
{
    CompositingManager compositor;
    ASSERT_TRUE(compositor.waitUntilReady(20000)) << "xcompmgr did not start (scripts/install-deps.sh installs it)";
    restFollowGoAndClickThrough(true);
}

TEST_F(SidePreviewEndToEnd, AtTheRightEdgeTheCardGoesLeftAndTheSettingOffShowsNothing)
{
    // Shown where it was last, against the screen's right edge.
    const std::optional<QString> screen = xdotool({QStringLiteral("getdisplaygeometry")});
    ASSERT_TRUE(screen);
    const QStringList size = screen->trimmed().split(' ');
    ASSERT_EQ(size.size(), 2);
    home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(0)));
    home.setDefault(QStringLiteral("lastPopupOriginX"), DefaultsValue(double(size[0].toInt() - 640)));
    home.setDefault(QStringLiteral("lastPopupOriginY"), DefaultsValue(200.0));
    {
        TovanelProcess tovanel(home, kPlainDiagnostics);
        ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();
        std::optional<quint64> panel = openPopup(tovanel);
        ASSERT_TRUE(panel);
        const std::optional<Rows> rows = readRows(*panel);
        ASSERT_TRUE(rows);
        restPointer(rows->itinerary);
        const std::optional<quint64> card = waitForOtherWindowOf(tovanel.pid(), *panel);
        ASSERT_TRUE(card) << tovanel.logText().toStdString();
        ASSERT_TRUE(waitUntil([&] { return restLines(tovanel) >= 1; }, 20000));
        const std::optional<Rest> rest = lastRest(tovanel);
        ASSERT_TRUE(rest);
        EXPECT_EQ(rest->side, QStringLiteral("left")) << rest->line.toStdString();
        EXPECT_NEAR(rest->paintedGap, 0, 1.5) << rest->line.toStdString();
        EXPECT_TRUE(tovanel.terminate());
    }

    home.setDefault(QStringLiteral("sidePreviewEnabled"), DefaultsValue(false));
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    const std::optional<Rows> rows = readRows(*panel);
    ASSERT_TRUE(rows);
    restPointer(rows->itinerary);
    EXPECT_FALSE(waitForOtherWindowOf(tovanel.pid(), *panel, 1500)) << "the setting is off";
    EXPECT_EQ(restLines(tovanel), 0);
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
