// The full popup of the real tovanel on the test desktop, driven from the keyboard: the hot key opens it with the
// search field ready, typing narrows the list, Down (or Super+N) and Return paste the chosen item into the window
// the user came from, Escape walks back before it hides, Ctrl+Q dismisses without quitting, and no key typed while
// the popup shows reaches the window behind it.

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

const QMap<QString, QString> kEnvironment {
    {QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")},
    {QStringLiteral("TOVANEL_ATREST"), QStringLiteral("0")},
};

// Newest first in the list: "cherry tart", "banana split", "apple pie".
bool seedHistory(const TovanelHome& home)
{
    auto store = SQLiteHistoryStore::create(home.databasePath(), std::nullopt, std::nullopt, std::nullopt);
    if (!store) {
        return false;
    }
    const Timestamp now = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
    bool ok = true;
    int offset = 0;
    for (const QString& text :
        {QStringLiteral("apple pie"), QStringLiteral("banana split"), QStringLiteral("cherry tart")}) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.text = text;
        entry.createdAt = now.addingSeconds(-60 + offset);
        entry.copiedAt = entry.createdAt;
        offset += 1;
        ok = store.value()->upsertEntrySync(entry) && ok;
    }
    return ok;
}

std::optional<quint64> activeWindow()
{
    const std::optional<QString> out = xdotool({QStringLiteral("getactivewindow")});
    bool ok = false;
    const quint64 window = out ? out->trimmed().toULongLong(&ok) : 0;
    return ok ? std::optional(window) : std::nullopt;
}

void key(const QString& chord)
{
    xdotool({QStringLiteral("key"), chord});
    QThread::msleep(250);
}

void type(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    QThread::msleep(400);
}

class PopupRootEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
        ASSERT_TRUE(seedHistory(home));
    }

    bool launch(TovanelProcess& tovanel)
    {
        if (field.window() == 0 || !tovanel.start()
            || tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000) < 0) {
            return false;
        }
        field.clickInto();
        return waitUntil([&] { return activeWindow() == field.window(); }, 5000);
    }

    // The hot key, then tovanel's window with the keyboard.
    std::optional<quint64> open(TovanelProcess& tovanel)
    {
        key(QStringLiteral("ctrl+alt+shift+k"));
        std::optional<quint64> panel;
        waitUntil(
            [&] {
                const std::optional<quint64> active = activeWindow();
                if (active && visibleWindowsOf(tovanel.pid()).contains(*active)) {
                    panel = active;
                    return true;
                }
                return false;
            },
            10000);
        return panel;
    }

    bool hidden(TovanelProcess& tovanel, quint64 panel)
    {
        return waitUntil([&] { return !visibleWindowsOf(tovanel.pid()).contains(panel); }, 5000);
    }

    QStringList panelWords(quint64 panel)
    {
        QStringList words;
        if (const std::optional<QRect> frame = windowGeometry(panel))
            for (const ScreenWord& word : readScreenWords(*frame))
                words << word.text;
        return words;
    }

    TovanelHome home;
    TextField field;
};

TEST_F(PopupRootEndToEnd, TypingNarrowsAndReturnPastesIntoTheWindowBehind)
{
    TovanelProcess tovanel(home, kEnvironment);
    ASSERT_TRUE(launch(tovanel)) << tovanel.logText().toStdString();

    std::optional<quint64> panel = open(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    // The search field has the keyboard: typing narrows the list to the one match.
    type(QStringLiteral("banana"));
    const QStringList words = panelWords(*panel);
    EXPECT_TRUE(words.contains(QStringLiteral("split"))) << words.join(' ').toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral("cherry"))) << words.join(' ').toStdString();
    EXPECT_TRUE(field.text().isEmpty()) << "typing never reaches the window behind";

    key(QStringLiteral("Return"));
    EXPECT_TRUE(hidden(tovanel, *panel));
    EXPECT_TRUE(waitUntil([&] { return field.text() == QStringLiteral("banana split"); }, 10000))
        << field.text().toStdString() << "\n"
        << tovanel.logText().toStdString();

    // A paste ends the showing and moves the item to the top: the next show starts afresh on "banana split", and
    // Down selects the row below it.
    panel = open(tovanel);
    ASSERT_TRUE(panel);
    key(QStringLiteral("Down"));
    key(QStringLiteral("Return"));
    EXPECT_TRUE(hidden(tovanel, *panel));
    const QString afterDown = QStringLiteral("banana splitcherry tart");
    EXPECT_TRUE(waitUntil([&] { return field.text() == afterDown; }, 10000)) << field.text().toStdString();

    // Super+N moves down as well: "cherry tart" is on top now, "banana split" below it.
    panel = open(tovanel);
    ASSERT_TRUE(panel);
    key(QStringLiteral("super+n"));
    key(QStringLiteral("Return"));
    EXPECT_TRUE(hidden(tovanel, *panel));
    EXPECT_TRUE(waitUntil([&] { return field.text() == afterDown + QStringLiteral("banana split"); }, 10000))
        << field.text().toStdString();
    EXPECT_FALSE(field.received(QStringLiteral("super+n")));

    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(PopupRootEndToEnd, EscapeWalksBackCtrlQDismissesAndKeysStayInThePopup)
{
    TovanelProcess tovanel(home, kEnvironment);
    ASSERT_TRUE(launch(tovanel)) << tovanel.logText().toStdString();

    std::optional<quint64> panel = open(tovanel);
    ASSERT_TRUE(panel);
    type(QStringLiteral("apple"));
    key(QStringLiteral("ctrl+j"));
    key(QStringLiteral("alt+x"));
    // Escape first clears the search; the popup stays.
    key(QStringLiteral("Escape"));
    QThread::msleep(300);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "the first Escape clears the search";
    EXPECT_TRUE(panelWords(*panel).contains(QStringLiteral("cherry"))) << "the whole history is back";
    key(QStringLiteral("Escape"));
    EXPECT_TRUE(hidden(tovanel, *panel));
    EXPECT_TRUE(field.text().isEmpty()) << field.text().toStdString();
    EXPECT_FALSE(field.received(QStringLiteral("ctrl+j")));
    EXPECT_FALSE(field.received(QStringLiteral("alt+x")));

    // Ctrl+Q dismisses the popup; tovanel keeps running.
    panel = open(tovanel);
    ASSERT_TRUE(panel);
    key(QStringLiteral("ctrl+q"));
    EXPECT_TRUE(hidden(tovanel, *panel));
    QThread::msleep(500);
    EXPECT_TRUE(tovanel.running());
    EXPECT_FALSE(field.received(QStringLiteral("ctrl+q")));
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
