// An item's detail page in the real tovanel on the test desktop: → shows "Clip details" over the item in place of the
// list, ← and Escape come back to the same row, Ctrl+E with Ctrl+Return saves a content edit, and Ctrl+N with Return
// keeps a note while the note's Remove drops one; an edit to spaces deletes the item and the toast's Undo brings it
// back. A colour's copy button puts its value on the clipboard, a JSON text's Raw switch shows the text as captured,
// ↓ scrolls a long text, a file's preview button opens the preview window, and a link's domain header puts the domain
// on the clipboard, where the capture records it. The history read back after quit holds every change; the page's
// "detail" and "detail-back" timings end at their first frames.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"
#include "storage/SQLiteHistoryStore.h"

#include <QDateTime>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

constexpr int kKeySettleMs = 400;
// Limits for a loaded two-core machine: reading the screen is several passes of text recognition.
constexpr int kScreenMs = 30000;
constexpr int kWindowMs = 30000;
constexpr QRgb kSwatch = qRgb(224, 48, 138);
constexpr QRgb kPicture = qRgb(0, 170, 90);
const QString kJSON = QStringLiteral(R"({"name":"tovanel","count":3})");

QString longText()
{
    QStringList lines {QStringLiteral("opening words of a long text")};
    for (int line = 0; line < 60; ++line)
        lines << QStringLiteral("filler line");
    lines << QStringLiteral("closing marker");
    return lines.join(QLatin1Char('\n'));
}

// The list, newest first: the link (row 0), "cherry tart", "banana split", "apple pie", the JSON text (row 4), the
// long text, the picture file and, last, the colour (row 7: copies that the capture records go above it).
bool seedHistory(const TovanelHome& home, const QString& picturePath)
{
    ClipboardEntry file;
    file.kind = ClipboardContentType::File;
    file.text = picturePath;
    ClipboardEntry longEntry;
    longEntry.text = longText();
    ClipboardEntry json;
    json.text = kJSON;
    ClipboardEntry color;
    color.kind = ClipboardContentType::Color;
    color.text = QStringLiteral("#E0308A");
    QList<ClipboardEntry> oldestFirst {color, file, longEntry, json};
    for (const QString& text :
        {QStringLiteral("apple pie"), QStringLiteral("banana split"), QStringLiteral("cherry tart")}) {
        ClipboardEntry entry;
        entry.text = text;
        oldestFirst << entry;
    }
    if (!seedEntries(home, oldestFirst))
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

// The screen box of the pixels close to a colour in the window, when a good many show it.
std::optional<QRect> colorBox(quint64 window, QRgb color)
{
    const std::optional<QRect> frame = windowGeometry(window);
    if (!frame)
        return std::nullopt;
    const QImage picture = screenPicture(*frame);
    QRect box;
    int hits = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(color)) < 12 && std::abs(qGreen(pixel) - qGreen(color)) < 12
                && std::abs(qBlue(pixel) - qBlue(color)) < 12) {
                box |= QRect(x, y, 1, 1);
                hits += 1;
            }
        }
    if (hits < 2000)
        return std::nullopt;
    return box.translated(frame->topLeft());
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
            kScreenMs); // a loaded desktop takes a while to switch pages and read them
    }

    // Where a word shows in the window (or in its lower part), once it does.
    std::optional<QPoint> wordAt(quint64 panel, const QString& word, bool lowerPartOnly = false)
    {
        std::optional<QPoint> found;
        waitUntil(
            [&] {
                std::optional<QRect> area = windowGeometry(panel);
                if (area && lowerPartOnly)
                    area->setTop(area->bottom() - area->height() / 3);
                if (area)
                    if (const std::optional<ScreenWord> hit = findWord(readScreenWords(*area), word))
                        found = hit->box.center();
                return found.has_value();
            },
            kScreenMs);
        return found;
    }

    void click(const QPoint& point)
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
            QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
    }

    // From the list: the row `row` (0 at the top) and its page.
    void openRow(int row)
    {
        pressKeys(QStringLiteral("ctrl+Up"), 100);
        for (int step = 0; step < row; ++step)
            pressKeys(QStringLiteral("Down"), 100);
        pressKeys(QStringLiteral("Right"), kKeySettleMs);
    }

    QTemporaryDir scratch;
    TovanelHome home;
    TextField field;
};

TEST_F(DetailPageEndToEnd, ThePageOpensComesBackToTheSameRowAndKeepsEdits)
{
    const QString picture = scratch.filePath(QStringLiteral("meadow.png"));
    QImage image(600, 450, QImage::Format_RGB32);
    image.fill(kPicture);
    ASSERT_TRUE(image.save(picture));
    ASSERT_TRUE(seedHistory(home, picture));
    QMap<QString, QString> environment = kPlainDiagnostics;
    environment.insert(QStringLiteral("TOVANEL_PERFLOG"), QStringLiteral("1"));
    TovanelProcess tovanel(home, environment);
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
    EXPECT_TRUE(
        waitUntil([&] { return tovanel.logText().contains(QStringLiteral("perflog detail first-frame")); }, kWindowMs))
        << "the page's span ends at its first frame";

    // ← and Escape return to the list with the same row selected: Ctrl+C copies it.
    pressKeys(QStringLiteral("Left"), kKeySettleMs);
    EXPECT_TRUE(showsWords(*panel, {QStringLiteral("cherry"), QStringLiteral("banana")}));
    EXPECT_TRUE(waitUntil(
        [&] { return tovanel.logText().contains(QStringLiteral("perflog detail-back first-frame")); }, kWindowMs))
        << "going back has its own span";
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

    // A note on "cherry tart", then the note's Remove drops it.
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    ASSERT_TRUE(showsWords(*panel, {QStringLiteral("cherry"), QStringLiteral("apple")}));
    openRow(1);
    ASSERT_TRUE(showsWords(*panel, {QStringLiteral("cherry"), QStringLiteral("details")}));
    pressKeys(QStringLiteral("ctrl+n"), kKeySettleMs);
    typeText(QStringLiteral("scratch"), kKeySettleMs);
    pressKeys(QStringLiteral("Return"), kKeySettleMs);
    const std::optional<QPoint> remove = wordAt(*panel, QStringLiteral("Remove"));
    ASSERT_TRUE(remove) << windowWords(*panel).join(' ').toStdString();
    click(*remove);
    EXPECT_TRUE(waitUntil([&] { return !windowWords(*panel).contains(QStringLiteral("scratch")); }, kScreenMs));

    // An edit of "apple pie" to spaces only deletes it; the toast's Undo brings it back.
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    ASSERT_TRUE(showsWords(*panel, {QStringLiteral("cherry"), QStringLiteral("apple")}));
    openRow(3);
    ASSERT_TRUE(showsWords(*panel, {QStringLiteral("apple"), QStringLiteral("details")}));
    pressKeys(QStringLiteral("ctrl+e"), kKeySettleMs);
    pressKeys(QStringLiteral("ctrl+a"), 100);
    typeText(QStringLiteral("   "), kKeySettleMs);
    pressKeys(QStringLiteral("ctrl+Return"), 0);
    // The toast lasts five seconds: only its band of the window is read.
    const std::optional<QPoint> undo = wordAt(*panel, QStringLiteral("Undo"), true);
    ASSERT_TRUE(undo) << windowWords(*panel).join(' ').toStdString();
    click(*undo);
    EXPECT_TRUE(showsWords(*panel, {QStringLiteral("apple"), QStringLiteral("banana")})) << "the item is back";

    // A JSON text shows formatted; its Raw switch shows the text as captured, on one line.
    openRow(4);
    const std::optional<QPoint> raw = wordAt(*panel, QStringLiteral("Raw"));
    ASSERT_TRUE(raw) << windowWords(*panel).join(' ').toStdString();
    const auto showsCompact = [&] {
        for (const QString& word : windowWords(*panel))
            if (lettersAndDigits(word).contains(QStringLiteral("nametovanelcount3")))
                return true;
        return false;
    };
    EXPECT_FALSE(showsCompact()) << "formatted first";
    click(*raw);
    EXPECT_TRUE(waitUntil(showsCompact, kScreenMs)) << windowWords(*panel).join(' ').toStdString();

    // ↓ scrolls a long text's page until its last line shows.
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    ASSERT_TRUE(showsWords(*panel, {QStringLiteral("cherry"), QStringLiteral("apple")}));
    openRow(5);
    ASSERT_TRUE(showsWords(*panel, {QStringLiteral("opening"), QStringLiteral("details")}));
    EXPECT_FALSE(windowWords(*panel).contains(QStringLiteral("closing")));
    for (int step = 0; step < 24; ++step)
        pressKeys(QStringLiteral("Down"), 50);
    EXPECT_TRUE(showsWords(*panel, {QStringLiteral("closing")})) << windowWords(*panel).join(' ').toStdString();

    // A picture file's page: hovering the picture shows the preview button in its top-right corner, which opens the
    // preview window; Escape closes it.
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    ASSERT_TRUE(showsWords(*panel, {QStringLiteral("cherry"), QStringLiteral("apple")}));
    openRow(6);
    std::optional<QRect> card;
    ASSERT_TRUE(waitUntil([&] { return (card = colorBox(*panel, kPicture)).has_value(); }, kScreenMs));
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(card->center().x()),
        QString::number(card->center().y())});
    QThread::msleep(kKeySettleMs);
    const QPoint chip(card->right() - 8 - 13, card->top() + 8 + 13);
    std::optional<quint64> preview;
    ASSERT_TRUE(waitUntil(
        [&] {
            // The button shows once the file is found; until then a click there does nothing.
            click(chip);
            preview = waitForOtherWindowOf(tovanel.pid(), *panel, 3000);
            return preview.has_value();
        },
        kWindowMs))
        << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == preview; }, kWindowMs));
    pressKeys(QStringLiteral("Escape"), 0);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *preview, kWindowMs));
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == panel; }, kWindowMs)) << "the popup has the keyboard again";

    // The link's page: a click on its domain header puts the domain on the clipboard.
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    ASSERT_TRUE(showsWords(*panel, {QStringLiteral("cherry"), QStringLiteral("apple")}));
    openRow(0);
    std::optional<QPoint> domain;
    waitUntil(
        [&] {
            if (const std::optional<QRect> frame = windowGeometry(*panel))
                for (const ScreenWord& word : readScreenWords(*frame))
                    if (!domain && word.text == QStringLiteral("example.org"))
                        domain = word.box.center(); // the header, above the Information group's row
            return domain.has_value();
        },
        kScreenMs);
    ASSERT_TRUE(domain) << windowWords(*panel).join(' ').toStdString();
    const qsizetype capturedBefore = tovanel.logText().count(QStringLiteral("CAPTURED"));
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(domain->x()),
        QString::number(domain->y()), QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitUntil([] { return clipboardText() == "example.org"; }, kWindowMs)) << clipboardText().toStdString();
    // The capture records the domain as any copy (the history is read back below).
    EXPECT_TRUE(
        waitUntil([&] { return tovanel.logText().count(QStringLiteral("CAPTURED")) > capturedBefore; }, kWindowMs))
        << tovanel.logText().toStdString();

    // Last, the colour (the bottom row): its RGB copy button puts the value on the clipboard; the button ends the row,
    // 12 points in from the swatch's right edge.
    pressKeys(QStringLiteral("Escape"), kKeySettleMs);
    ASSERT_TRUE(showsWords(*panel, {QStringLiteral("cherry"), QStringLiteral("apple")}));
    pressKeys(QStringLiteral("ctrl+Down"), 100);
    pressKeys(QStringLiteral("Right"), kKeySettleMs);
    std::optional<QRect> swatch;
    ASSERT_TRUE(waitUntil([&] { return (swatch = colorBox(*panel, kSwatch)).has_value(); }, kScreenMs));
    const std::optional<QPoint> rgbLabel = wordAt(*panel, QStringLiteral("RGB"));
    ASSERT_TRUE(rgbLabel) << windowWords(*panel).join(' ').toStdString();
    click(QPoint(swatch->right() - 22, rgbLabel->y()));
    EXPECT_TRUE(waitUntil([] { return clipboardText() == "rgb(224, 48, 138)"; }, kWindowMs))
        << clipboardText().toStdString();

    EXPECT_TRUE(tovanel.terminate());

    // The seeded history is a plain database: it stays one.
    QString error;
    const std::optional<QList<ClipboardEntry>> history = readHistory(home, &error, StoreChoice {true, false});
    ASSERT_TRUE(history) << error.toStdString();
    bool edited = false;
    QStringList texts;
    for (const ClipboardEntry& entry : *history) {
        texts << entry.text;
        if (entry.text == QStringLiteral("banana split royale")) {
            edited = true;
            EXPECT_EQ(entry.note, QStringLiteral("for the party"));
        }
        if (entry.text == QStringLiteral("cherry tart")) {
            EXPECT_FALSE(entry.note.has_value()) << "Remove dropped the note";
        }
    }
    EXPECT_TRUE(edited) << tovanel.logText().toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("apple pie"))) << "Undo brought the item back";
    EXPECT_TRUE(texts.contains(QStringLiteral("example.org"))) << "the domain copy is in the history";
}

} // namespace
} // namespace tovanel::e2e
