// The popup as a person sees it, light and dark, over a history of every kind (text, long text, link, code, colour,
// image, file; two pinned, one with a note): the card takes the dark panel colour in the dark appearance and the light
// one in the light appearance. With TOVANEL_E2E_SCREENSHOTS set each state is kept there for a look (first row
// selected, a query with hits, two rows marked, the types menu open, a query that matches nothing, the toast
// after a delete).

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"
#include "storage/BlobStore.h"
#include "storage/HistoryMigration.h"
#include "storage/SQLiteHistoryStore.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

ClipboardEntry clip(ClipboardContentType kind, const QString& text, int age)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    entry.createdAt = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc()).addingSeconds(-60.0 * age);
    entry.copiedAt = entry.createdAt;
    return entry;
}

bool seedHistory(const TovanelHome& home)
{
    auto store = SQLiteHistoryStore::create(home.databasePath(), std::nullopt, std::nullopt, std::nullopt);
    if (!store)
        return false;
    const BlobStore blobs(home.dataDirectory() + QStringLiteral("/blobs"));
    QList<ClipboardEntry> entries;
    ClipboardEntry pinnedNote = clip(ClipboardContentType::Text, QStringLiteral("Quarterly report draft"), 30);
    pinnedNote.isPinned = true;
    pinnedNote.note = QStringLiteral("Send to Dana by Friday");
    entries << pinnedNote;
    ClipboardEntry pinnedLink = clip(ClipboardContentType::Link, QStringLiteral("https://example.org/docs/start"), 31);
    pinnedLink.isPinned = true;
    pinnedLink.linkDomain = QStringLiteral("example.org");
    entries << pinnedLink;
    entries << clip(ClipboardContentType::Text, QStringLiteral("Meeting notes for Thursday"), 1);
    entries << clip(ClipboardContentType::Text,
        QStringLiteral("Dear team,\nthe release moves to Monday.\nPlease check the open reports\nand the notes "
                       "before the meeting.\nThanks, Dana"),
        2);
    ClipboardEntry link = clip(ClipboardContentType::Link, QStringLiteral("https://report.example.com/q3"), 3);
    link.linkDomain = QStringLiteral("report.example.com");
    entries << link;
    ClipboardEntry code = clip(
        ClipboardContentType::Code, QStringLiteral("for (int i = 0; i < n; ++i) {\n    total += values[i];\n}"), 4);
    code.codeLanguage = QStringLiteral("cpp");
    code.lineCount = 3;
    entries << code;
    entries << clip(ClipboardContentType::Color, QStringLiteral("#3478F6"), 5);
    ClipboardEntry image = clip(ClipboardContentType::Image, QStringLiteral("Image"), 6);
    const QByteArray png = renderTextImage(QStringLiteral("Report chart"), 320, 200);
    image.blobFilename = QStringLiteral("report-chart.png");
    image.pixelWidth = 320;
    image.pixelHeight = 200;
    image.imageFormat = QStringLiteral("png");
    image.byteSize = png.size();
    if (!blobs.write(png, *image.blobFilename))
        return false;
    entries << image;
    ClipboardEntry file = clip(ClipboardContentType::File, QStringLiteral("/etc/hostname"), 7);
    file.title = QStringLiteral("hostname");
    entries << file;

    QList<MigratedClip> batch;
    for (const ClipboardEntry& entry : entries)
        batch.append(migratedClipFromEntry(entry, blobs).clip);
    auto inserted = store.value()->insertMigrated(batch, 400).result();
    if (!inserted || inserted.value() != entries.size() || !store.value()->normalizePinnedOrder().result())
        return false;
    store.value()->checkpointWAL();
    return true;
}

// How long the popup gets to act on a key press and on typed text before its picture is taken.
constexpr int kKeySettleMs = 350;
constexpr int kTypeSettleMs = 500;

double lightness(QRgb pixel)
{
    return QColor(pixel).lightnessF();
}

class PopupLookEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
    }

    // What the popup window shows, also kept under the given name when screenshots are asked for.
    QImage grab(const QRect& frame, const QString& theme, const QString& name)
    {
        QThread::msleep(300);
        const QImage picture = screenPicture(frame);
        if (const QString folder = qEnvironmentVariable("TOVANEL_E2E_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            picture.save(QStringLiteral("%1/look-%2-%3.png").arg(folder, theme, name));
        }
        return picture;
    }
};

TEST_F(PopupLookEndToEnd, TheCardTakesTheAppearancesPanelColour)
{
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        const QString themeName = QString::fromLatin1(theme);
        TovanelHome home;
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
        home.setDefault(QStringLiteral("theme"), DefaultsValue(themeName));
        ASSERT_TRUE(seedHistory(home));
        TextField field;
        TovanelProcess tovanel(home, kPlainDiagnostics);
        ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();

        const std::optional<quint64> panel = openPopup(tovanel);
        ASSERT_TRUE(panel) << tovanel.logText().toStdString();
        QThread::msleep(500);
        const QRect frame = windowGeometry(*panel).value_or(QRect());
        ASSERT_FALSE(frame.isEmpty());

        const QImage first = grab(frame, themeName, QStringLiteral("1-first-row"));
        ASSERT_FALSE(first.isNull());
        // Just inside the rounded edge, halfway down the left side: only the card's own paint is there.
        const double card = lightness(first.pixel(4, first.height() / 2));
        if (themeName == QLatin1String("dark"))
            EXPECT_LT(card, 0.35) << "the dark card is dark";
        else
            EXPECT_GT(card, 0.65) << "the light card is light";

        typeText(QStringLiteral("report"), kTypeSettleMs);
        QThread::msleep(700);
        grab(frame, themeName, QStringLiteral("2-query-hits"));
        pressKeys(QStringLiteral("ctrl+a"), kKeySettleMs);
        pressKeys(QStringLiteral("BackSpace"), kKeySettleMs);
        pressKeys(QStringLiteral("Down"), kKeySettleMs);
        pressKeys(QStringLiteral("Down"), kKeySettleMs);
        pressKeys(QStringLiteral("shift+Down"), kKeySettleMs);
        grab(frame, themeName, QStringLiteral("3-two-marked"));
        // The types button stands at the right end of the filter bar.
        const QPoint types = frame.topLeft() + QPoint(frame.width() - 45, 22);
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(types.x()),
            QString::number(types.y()), QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(400);
        grab(frame, themeName, QStringLiteral("4-types-menu"));
        pressKeys(QStringLiteral("Escape"), kKeySettleMs);
        typeText(QStringLiteral("zzqxv"), kTypeSettleMs);
        grab(frame, themeName, QStringLiteral("5-empty"));
        pressKeys(QStringLiteral("ctrl+a"), kKeySettleMs);
        pressKeys(QStringLiteral("BackSpace"), kKeySettleMs);
        pressKeys(QStringLiteral("ctrl+x"), kKeySettleMs);
        grab(frame, themeName, QStringLiteral("6-toast"));
        // A note typed in its row: the field's frame grows with the text up to its widest.
        pressKeys(QStringLiteral("ctrl+n"), kKeySettleMs);
        typeText(QStringLiteral("call back"), kTypeSettleMs);
        grab(frame, themeName, QStringLiteral("7-note-short"));
        typeText(QStringLiteral(" after the release meeting on Monday"), kTypeSettleMs);
        grab(frame, themeName, QStringLiteral("8-note-long"));
        EXPECT_TRUE(tovanel.terminate());
    }
}

} // namespace
} // namespace tovanel::e2e
