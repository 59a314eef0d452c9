// The full popup of the real tovanel on the test desktop, driven from the keyboard: the hot key opens it with the
// search field ready, typing narrows the list, Down (or Super+N) and Return paste the chosen item into the window
// the user came from, Escape walks back before it hides, Ctrl+Q dismisses without quitting, no key typed while
// the popup shows reaches the window behind it, and Ctrl+? shows the keyboard cheat sheet over the popup without
// taking the keyboard from it.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"
#include "storage/SQLiteHistoryStore.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

// How long the popup gets to act on a key press and on typed text.
constexpr int kKeySettleMs = 250;
constexpr int kTypeSettleMs = 400;

class PopupRootEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
        // Newest first in the list: "cherry tart", "banana split", "apple pie".
        ASSERT_TRUE(seedTexts(
            home, {QStringLiteral("apple pie"), QStringLiteral("banana split"), QStringLiteral("cherry tart")}));
    }

    TovanelHome home;
    TextField field;
};

TEST_F(PopupRootEndToEnd, TypingNarrowsAndReturnPastesIntoTheWindowBehind)
{
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();

    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    // The search field has the keyboard: typing narrows the list to the one match.
    typeText(QStringLiteral("banana"), kTypeSettleMs);
    const QStringList words = windowWords(*panel);
    EXPECT_TRUE(words.contains(QStringLiteral("split"))) << words.join(' ').toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral("cherry"))) << words.join(' ').toStdString();
    EXPECT_TRUE(field.text().isEmpty()) << "typing never reaches the window behind";

    pressKeys(QStringLiteral("Return"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    EXPECT_TRUE(waitUntil([&] { return field.text() == QStringLiteral("banana split"); }, 20000))
        << field.text().toStdString() << "\n"
        << tovanel.logText().toStdString();

    // A paste ends the showing and moves the item to the top: the next show starts afresh on "banana split", and
    // Down selects the row below it.
    panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    pressKeys(QStringLiteral("Down"), kKeySettleMs);
    pressKeys(QStringLiteral("Return"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    const QString afterDown = QStringLiteral("banana splitcherry tart");
    EXPECT_TRUE(waitUntil([&] { return field.text() == afterDown; }, 20000)) << field.text().toStdString();

    // Super+N moves down as well: "cherry tart" is on top now, "banana split" below it.
    panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    pressKeys(QStringLiteral("super+n"), kKeySettleMs);
    pressKeys(QStringLiteral("Return"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    EXPECT_TRUE(waitUntil([&] { return field.text() == afterDown + QStringLiteral("banana split"); }, 20000))
        << field.text().toStdString();
    EXPECT_FALSE(field.received(QStringLiteral("super+n")));

    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(PopupRootEndToEnd, EscapeWalksBackCtrlQDismissesAndKeysStayInThePopup)
{
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();

    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    typeText(QStringLiteral("apple"), kTypeSettleMs);
    pressKeys(QStringLiteral("ctrl+j"), kKeySettleMs);
    pressKeys(QStringLiteral("alt+x"), kKeySettleMs);
    // Escape first clears the search; the popup stays.
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    QThread::msleep(300);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "the first Escape clears the search";
    EXPECT_TRUE(waitUntil([&] { return windowWords(*panel).contains(QStringLiteral("cherry")); }, 20000))
        << "the whole history is back";
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    EXPECT_TRUE(field.text().isEmpty()) << field.text().toStdString();
    EXPECT_FALSE(field.received(QStringLiteral("ctrl+j")));
    EXPECT_FALSE(field.received(QStringLiteral("alt+x")));

    // Ctrl+Q dismisses the popup; tovanel keeps running.
    panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    pressKeys(QStringLiteral("ctrl+q"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    QThread::msleep(500);
    EXPECT_TRUE(tovanel.running());
    EXPECT_FALSE(field.received(QStringLiteral("ctrl+q")));
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(PopupRootEndToEnd, CtrlQuestionMarkShowsTheCheatSheetAndAnyKeyClosesIt)
{
    // Pin or unpin moved to Ctrl+Alt+J in the settings file.
    home.setDefault(QStringLiteral("popupBindings"),
        DefaultsValue(QByteArray(R"({"overrides":{"togglePin":{"key":"j","command":true,"option":true,)"
                                 R"("control":false,"shift":false}}})")));
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel);

    // The essentials over the popup, which keeps the keyboard.
    pressKeys(QStringLiteral("ctrl+question"), kKeySettleMs);
    std::optional<quint64> sheet = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(sheet) << tovanel.logText().toStdString();
    EXPECT_EQ(activeWindow(), panel);
    QString words = windowWords(*sheet).join(' ');
    EXPECT_TRUE(containsApproximately(lettersAndDigits(words), QStringLiteral("keyboardshortcuts"), 2))
        << words.toStdString();
    EXPECT_TRUE(containsApproximately(lettersAndDigits(words), QStringLiteral("pinorunpinctrlaltj"), 3))
        << words.toStdString();
    const std::optional<QRect> sheetFrame = windowGeometry(*sheet);
    const std::optional<QRect> panelFrame = windowGeometry(*panel);
    ASSERT_TRUE(sheetFrame && panelFrame);
    EXPECT_LE(std::abs(sheetFrame->center().x() - panelFrame->center().x()), 2);

    // Ctrl+? again (its Ctrl and Shift go down first, each a key press of its own): every group, titled for the list.
    pressKeys(QStringLiteral("ctrl+question"), kKeySettleMs);
    QThread::msleep(300);
    words = windowWords(*sheet).join(' ');
    EXPECT_TRUE(containsApproximately(lettersAndDigits(words), QStringLiteral("keyboardshortcutslist"), 1))
        << words.toStdString();
    EXPECT_TRUE(containsApproximately(lettersAndDigits(words), QStringLiteral("jump5items"), 1)) << words.toStdString();
    EXPECT_EQ(activeWindow(), panel);

    // A letter closes it and is not typed into the search field: the whole history still shows.
    pressKeys(QStringLiteral("x"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *sheet));
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel));
    EXPECT_TRUE(waitUntil([&] { return windowWords(*panel).contains(QStringLiteral("cherry")); }, 20000))
        << "the letter was typed";

    // Escape closes it and the popup stays; a second Escape then acts in the popup.
    pressKeys(QStringLiteral("ctrl+question"), kKeySettleMs);
    sheet = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(sheet);
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *sheet));
    QThread::msleep(300);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "Escape only closed the cheat sheet";

    // The footer's "?" opens it; a click on the card closes it and the popup stays.
    const QPoint help(panelFrame->right() - 10 - 25 - 8 - 12, panelFrame->bottom() - 19);
    xdotool({QStringLiteral("mousemove"), QString::number(help.x()), QString::number(help.y()), QStringLiteral("click"),
        QStringLiteral("1")});
    sheet = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(sheet) << "the footer's ? opened nothing";
    std::optional<QRect> card = windowGeometry(*sheet);
    ASSERT_TRUE(card);
    // Its "All shortcuts" (at the card's lower left, 18 in) brings every group: the wide card.
    const int narrowWidth = card->width();
    xdotool({QStringLiteral("mousemove"), QString::number(card->left() + 18 + 20),
        QString::number(card->bottom() - 18 - 13), QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(500);
    sheet = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(sheet) << "All shortcuts closed the sheet";
    card = windowGeometry(*sheet);
    ASSERT_TRUE(card);
    EXPECT_GT(card->width(), narrowWidth + 200) << "All shortcuts left the narrow card";
    xdotool({QStringLiteral("mousemove"), QString::number(card->center().x()), QString::number(card->center().y()),
        QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *sheet));
    QThread::msleep(300);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "a click on the card hid the popup";

    // On an item's page it opens with every group at once, titled for the page, though it opened short last time.
    pressKeys(QStringLiteral("ctrl+question"), kKeySettleMs);
    sheet = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(sheet);
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *sheet));
    pressKeys(QStringLiteral("Right"), kKeySettleMs);
    pressKeys(QStringLiteral("ctrl+question"), kKeySettleMs);
    sheet = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(sheet) << "no cheat sheet on the item's page";
    QThread::msleep(300);
    words = windowWords(*sheet).join(' ');
    EXPECT_TRUE(containsApproximately(lettersAndDigits(words), QStringLiteral("keyboardshortcutsdetails"), 2))
        << words.toStdString();
    EXPECT_TRUE(containsApproximately(lettersAndDigits(words), QStringLiteral("pagecontent"), 1))
        << words.toStdString();
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *sheet));
    pressKeys(QStringLiteral("Left"), kKeySettleMs);

    // Hiding the popup hides the card.
    pressKeys(QStringLiteral("ctrl+question"), kKeySettleMs);
    sheet = waitForOtherWindowOf(tovanel.pid(), *panel);
    ASSERT_TRUE(sheet);
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    EXPECT_FALSE(visibleWindowsOf(tovanel.pid()).contains(*sheet));
    EXPECT_TRUE(field.text().isEmpty()) << field.text().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
