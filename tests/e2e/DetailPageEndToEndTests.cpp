// An item's detail page in the real tovanel on the test desktop: → shows "Clip details" over the item in place of the
// list, ← and Escape come back to the same row, Ctrl+E with Ctrl+Return saves a content edit, and Ctrl+N with Return
// keeps a note; both are in the history read back after quit. A link's domain header puts the domain on the
// clipboard.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"
#include "storage/SQLiteHistoryStore.h"

#include <QDateTime>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

// Newest first in the list: "cherry tart", "banana split", "apple pie".
const QStringList kTexts {QStringLiteral("apple pie"), QStringLiteral("banana split"), QStringLiteral("cherry tart")};
constexpr int kKeySettleMs = 400;

// The texts, then a link to example.org as the newest item.
bool seedHistory(const TovanelHome& home)
{
    if (!seedTexts(home, kTexts))
        return false;
    auto store = SQLiteHistoryStore::create(home.databasePath(), std::nullopt, std::nullopt, std::nullopt);
    if (!store)
        return false;
    ClipboardEntry link;
    link.id = QUuid::createUuid();
    link.kind = ClipboardContentType::Link;
    link.text = QStringLiteral("https://example.org/guides");
    link.linkDomain = QStringLiteral("example.org");
    link.createdAt = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
    link.copiedAt = link.createdAt;
    return store.value()->upsertEntrySync(link);
}

QByteArray clipboardText()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"), QStringLiteral("-t"),
            QStringLiteral("UTF8_STRING")});
    xclip.waitForFinished(5000);
    return xclip.readAllStandardOutput();
}

class DetailPageEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
    }

    bool showsWords(quint64 panel, const QStringList& wanted)
    {
        return waitUntil(
            [&] {
                const QStringList words = windowWords(panel);
                for (const QString& word : wanted)
                    if (!words.contains(word))
                        return false;
                return true;
            },
            10000); // a loaded desktop takes a while to switch pages and read them
    }

    TovanelHome home;
    TextField field;
};

TEST_F(DetailPageEndToEnd, ThePageOpensComesBackToTheSameRowAndKeepsEdits)
{
    ASSERT_TRUE(seedHistory(home));
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field, 30000, 3)) << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();

    // → on the third row shows its page; the list is not drawn under it.
    pressKeys(QStringLiteral("Down"), kKeySettleMs);
    pressKeys(QStringLiteral("Down"), kKeySettleMs);
    pressKeys(QStringLiteral("Right"), kKeySettleMs);
    EXPECT_TRUE(showsWords(*panel, {QStringLiteral("Clip"), QStringLiteral("details"), QStringLiteral("Back")}))
        << windowWords(*panel).join(' ').toStdString();
    EXPECT_FALSE(windowWords(*panel).contains(QStringLiteral("cherry"))) << "the list is hidden";

    // ← and Escape return to the list with the same row selected: Ctrl+C copies it.
    pressKeys(QStringLiteral("Left"), kKeySettleMs);
    EXPECT_TRUE(showsWords(*panel, {QStringLiteral("cherry"), QStringLiteral("banana")}));
    pressKeys(QStringLiteral("Right"), kKeySettleMs);
    EXPECT_TRUE(showsWords(*panel, {QStringLiteral("details")})) << "the page opens again";
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    EXPECT_TRUE(showsWords(*panel, {QStringLiteral("cherry"), QStringLiteral("banana")}));
    pressKeys(QStringLiteral("Right"), kKeySettleMs);
    EXPECT_TRUE(showsWords(*panel, {QStringLiteral("banana"), QStringLiteral("details")}))
        << "the same item's page opens again";

    // Ctrl+E, a change and Ctrl+Return save the content.
    pressKeys(QStringLiteral("ctrl+e"), kKeySettleMs);
    pressKeys(QStringLiteral("ctrl+End"), 100);
    typeText(QStringLiteral(" royale"), kKeySettleMs);
    pressKeys(QStringLiteral("ctrl+Return"), kKeySettleMs);

    // Ctrl+N, a note and Return keep the note.
    pressKeys(QStringLiteral("ctrl+n"), kKeySettleMs);
    typeText(QStringLiteral("for the party"), kKeySettleMs);
    pressKeys(QStringLiteral("Return"), kKeySettleMs);

    // The link's page: a click on its domain header puts the domain on the clipboard.
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    pressKeys(QStringLiteral("ctrl+Up"), kKeySettleMs);
    pressKeys(QStringLiteral("Right"), kKeySettleMs);
    std::optional<QPoint> domain;
    waitUntil(
        [&] {
            if (const std::optional<QRect> frame = windowGeometry(*panel))
                for (const ScreenWord& word : readScreenWords(*frame))
                    if (!domain && word.text == QStringLiteral("example.org"))
                        domain = word.box.center(); // the header, above the Information group's row
            return domain.has_value();
        },
        4000);
    ASSERT_TRUE(domain) << windowWords(*panel).join(' ').toStdString();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(domain->x()),
        QString::number(domain->y()), QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitUntil([] { return clipboardText() == "example.org"; }, 5000)) << clipboardText().toStdString();
    EXPECT_TRUE(tovanel.terminate());

    // The seeded history is a plain database: it stays one.
    QString error;
    const std::optional<QList<ClipboardEntry>> history = readHistory(home, &error, StoreChoice {true, false});
    ASSERT_TRUE(history) << error.toStdString();
    bool edited = false;
    for (const ClipboardEntry& entry : *history) {
        if (entry.text == QStringLiteral("banana split royale")) {
            edited = true;
            EXPECT_EQ(entry.note, QStringLiteral("for the party"));
        }
    }
    EXPECT_TRUE(edited) << tovanel.logText().toStdString();
}

} // namespace
} // namespace tovanel::e2e
