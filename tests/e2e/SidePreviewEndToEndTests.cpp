// The side preview in the real tovanel on the test desktop (no compositing manager: the opaque, shaped card), in one
// launch over a text field: the pointer resting on a long text row shows a window beside the popup (right of a
// centred popup) without taking the keyboard; Down moves it to the next row; the pointer on a short row hides it;
// Right (the item's page) hides it; hiding the popup takes it along. A popup opened at the screen's right edge gets
// the card on its left, and with `sidePreviewEnabled` false in the settings file nothing appears.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"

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

// The centre of the first word of a row as the screen shows it inside the panel.
std::optional<QPoint> rowPoint(quint64 panel, const QString& word)
{
    std::optional<QPoint> point;
    waitUntil(
        [&] {
            const std::optional<QRect> frame = windowGeometry(panel);
            if (!frame)
                return false;
            if (const std::optional<ScreenWord> found = findWord(readScreenWords(*frame), word))
                point = found->box.center();
            return point.has_value();
        },
        8000);
    return point;
}

// Rests the pointer there, moving it twice so the popup sees a move of its own.
void restPointer(const QPoint& at)
{
    xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x() + 3), QString::number(at.y())});
    QThread::msleep(80);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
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
    }

    TovanelHome home;
    TextField field;
};

TEST_F(SidePreviewEndToEnd, APointerRestShowsTheCardBesideThePopupAndItFollowsAndGoes)
{
    home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1))); // centred
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    const std::optional<QRect> panelFrame = windowGeometry(*panel);
    ASSERT_TRUE(panelFrame);
    const std::optional<QPoint> itinerary = rowPoint(*panel, QStringLiteral("Itinerary"));
    const std::optional<QPoint> tiny = rowPoint(*panel, QStringLiteral("tiny"));
    ASSERT_TRUE(itinerary && tiny) << "rows not found on screen";

    // The pointer rests on a long row: a window right of the popup, the popup keeps the keyboard.
    restPointer(*itinerary);
    std::optional<quint64> card = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(card) << tovanel.logText().toStdString();
    std::optional<QRect> cardFrame = windowGeometry(*card);
    ASSERT_TRUE(cardFrame);
    EXPECT_GE(cardFrame->left() + 44, panelFrame->right() - 30)
        << "the card stands right of the popup\n"
        << tovanel.messages(QStringLiteral("sidepreview")).join('\n').toStdString() << "\n"
        << xdotool({QStringLiteral("getdisplaygeometry")}).value_or(QString()).toStdString();
    EXPECT_GT(cardFrame->right(), panelFrame->right() + 300);
    EXPECT_EQ(activeWindow(), panel);
    ASSERT_TRUE(waitUntil([&] { return restLines(tovanel) >= 1; }, 3000)) << tovanel.logText().toStdString();
    const QStringList words = windowWords(*card);
    EXPECT_TRUE(words.join(' ').contains(QStringLiteral("three"))) << words.join(' ').toStdString();

    // Down: the card follows the keyboard to the next row, lower down; the keyboard stays with the popup.
    const int before = restLines(tovanel);
    pressKeys(QStringLiteral("Down"), kKeySettleMs);
    ASSERT_TRUE(waitUntil([&] { return restLines(tovanel) > before; }, 3000)) << tovanel.logText().toStdString();
    card = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(card);
    EXPECT_EQ(activeWindow(), panel);
    EXPECT_TRUE(waitUntil([&] { return windowWords(*card).join(' ').contains(QStringLiteral("outlook")); }, 3000))
        << windowWords(*card).join(' ').toStdString();

    // The pointer moves to a short row: the card goes.
    restPointer(*tiny);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *card));

    // Back on a long row it comes again; Right opens the item's page and takes it away.
    restPointer(*itinerary);
    card = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(card);
    pressKeys(QStringLiteral("Right"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *card));
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);

    // Hiding the popup takes the card along.
    restPointer(*tiny);
    restPointer(*itinerary);
    card = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(card);
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *card));
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(SidePreviewEndToEnd, AtTheRightEdgeTheCardGoesLeftAndTheSettingOffShowsNothing)
{
    // Opened at the pointer near the screen's right edge: the popup hugs that edge.
    home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(2)));
    const std::optional<QString> screen = xdotool({QStringLiteral("getdisplaygeometry")});
    ASSERT_TRUE(screen);
    const QStringList size = screen->trimmed().split(' ');
    ASSERT_EQ(size.size(), 2);
    {
        TovanelProcess tovanel(home, kPlainDiagnostics);
        ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(size[0].toInt() - 20),
            QString::number(size[1].toInt() / 3)});
        std::optional<quint64> panel = openPopup(tovanel);
        ASSERT_TRUE(panel);
        const std::optional<QRect> panelFrame = windowGeometry(*panel);
        const std::optional<QPoint> itinerary = rowPoint(*panel, QStringLiteral("Itinerary"));
        ASSERT_TRUE(panelFrame && itinerary);
        restPointer(*itinerary);
        const std::optional<quint64> card = waitForOtherWindowOf(tovanel.pid(), *panel);
        ASSERT_TRUE(card) << tovanel.logText().toStdString();
        const std::optional<QRect> cardFrame = windowGeometry(*card);
        ASSERT_TRUE(cardFrame);
        EXPECT_LE(cardFrame->right() - 44, panelFrame->left() + 30) << "the card stands left of the popup";
        EXPECT_TRUE(tovanel.terminate());
    }

    home.setDefault(QStringLiteral("sidePreviewEnabled"), DefaultsValue(false));
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    const std::optional<QPoint> itinerary = rowPoint(*panel, QStringLiteral("Itinerary"));
    ASSERT_TRUE(itinerary);
    restPointer(*itinerary);
    EXPECT_FALSE(waitForOtherWindowOf(tovanel.pid(), *panel, 1500)) << "the setting is off";
    EXPECT_EQ(restLines(tovanel), 0);
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
