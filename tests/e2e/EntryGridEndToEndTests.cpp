// The grid of tiles in the real tovanel on the test desktop, in one launch over a text field: Ctrl+I then Ctrl+G shows
// the images as tiles; → and ↓ move by one tile and by a row; Return pastes the selected image (the clipboard then
// holds its picture); shown again, a right click on a tile and "Copy" in its menu put that tile's picture on the
// clipboard; shown again, a Ctrl-click on a tile marks and selects it; Ctrl+G returns to the list. At the end the
// hover strip's Details opens the item's page, and a tile dragged onto the field delivers its picture.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>
#include <limits>
#include <list>

namespace tovanel::e2e {
namespace {

// The picture the clipboard holds now, read as PNG.
QImage clipboardImage()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
            QStringLiteral("image/png")});
    if (!xclip.waitForFinished(5000)) {
        xclip.kill();
        return {};
    }
    return QImage::fromData(xclip.readAllStandardOutput(), "PNG");
}

bool isWindowShown(const TovanelProcess& tovanel, quint64 window)
{
    return visibleWindowsOf(tovanel.pid()).contains(window);
}

bool clipboardHolds(quint32 rgb)
{
    const QImage image = clipboardImage();
    return !image.isNull() && (image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF) == rgb;
}

void click(const QPoint& at, int button, const QString& modifier = QString())
{
    QStringList arguments {
        QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())};
    if (!modifier.isEmpty())
        arguments << QStringLiteral("keydown") << modifier;
    arguments << QStringLiteral("click") << QString::number(button);
    if (!modifier.isEmpty())
        arguments << QStringLiteral("keyup") << modifier;
    xdotool(arguments);
    QThread::msleep(400);
}

// Of the test's colours, the one nearest to the tile's well at `centre` as the screen shows it (the top quarter of the
// tile lies inside its picture).
quint32 shownColour(const QPoint& centre, int tileHeight, const QList<quint32>& colours)
{
    const QImage shot = screenPicture(QRect(centre.x() - 2, centre.y() - tileHeight / 4 - 2, 5, 5));
    if (shot.isNull())
        return 0;
    const QRgb seen = shot.pixel(2, 2);
    quint32 nearest = 0;
    int best = std::numeric_limits<int>::max();
    for (const quint32 colour : colours) {
        const int dr = qRed(seen) - int((colour >> 16) & 0xFF);
        const int dg = qGreen(seen) - int((colour >> 8) & 0xFF);
        const int db = qBlue(seen) - int(colour & 0xFF);
        if (dr * dr + dg * dg + db * db < best) {
            best = dr * dr + dg * dg + db * db;
            nearest = colour;
        }
    }
    return nearest;
}

// The topmost "Copy" item in a window of tovanel's besides the panel (the row menu), once one shows.
std::optional<QPoint> menuCopyItem(const TovanelProcess& tovanel, quint64 panel)
{
    std::optional<QPoint> copy;
    waitUntil(
        [&] {
            for (const quint64 window : visibleWindowsOf(tovanel.pid())) {
                const std::optional<QRect> frame = windowGeometry(window);
                if (window == panel || !frame)
                    continue;
                for (const ScreenWord& word : readScreenWords(*frame)) {
                    if (lettersAndDigits(word.text) == lettersAndDigits(QStringLiteral("Copy"))
                        && (!copy || word.box.center().y() < copy->y()))
                        copy = word.box.center();
                }
                if (copy)
                    return true;
            }
            return false;
        },
        20000);
    return copy;
}

// The grid's line for the selected tile: its position, its rectangle in the window, the columns.
struct SelectedTile {
    int position = -1;
    QRect rect;
    int columns = 0;
    int tiles = 0;
};

// The next line for the tile at `position` (any tile when -1).
std::optional<SelectedTile> waitForSelected(TovanelProcess& tovanel, int position, int from)
{
    const QString which = position < 0 ? QStringLiteral("(\\d+)") : QStringLiteral("(%1)").arg(position);
    const QRegularExpression pattern(
        QStringLiteral("\\[grid\\].*selected position=%1 x=(\\d+) y=(\\d+) w=(\\d+) h=(\\d+) columns=(\\d+) "
                       "tiles=(\\d+)")
            .arg(which));
    const int index = tovanel.waitForLine(pattern, 8000, from);
    if (index < 0)
        return std::nullopt;
    const QRegularExpressionMatch m = pattern.match(tovanel.lines().at(index));
    SelectedTile tile;
    tile.position = m.captured(1).toInt();
    tile.rect = QRect(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt());
    tile.columns = m.captured(6).toInt();
    tile.tiles = m.captured(7).toInt();
    return tile;
}

class EntryGridEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
    }

    TovanelHome home;
    const QMap<QString, QString> diagnostics {{QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")}};
    std::list<XclipCopy> copies;
};

TEST_F(EntryGridEndToEnd, ImageTilesMovePasteMarkAndGoBackToTheList)
{
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, diagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    // Six pictures of distinct colours; the newest comes first.
    const QList<quint32> colours {0x204080, 0x802040, 0x408020, 0xC06010, 0x10A0C0, 0xA010C0};
    for (const quint32 colour : colours) {
        const QByteArray png = solidImage(120, 80, colour);
        ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(png, QStringLiteral("image/png")); }),
            QStringLiteral("CAPTURED kind=image"));
    }
    const auto colourAt = [&colours](int position) { return colours.at(colours.size() - 1 - position); };
    TextField field;
    ASSERT_NE(field.window(), 0u);
    // The field's window takes the keyboard (a second click when the window manager was slow to map it).
    field.clickInto();
    if (!waitUntil([&] { return activeWindow() == field.window(); }, 5000))
        field.clickInto();
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == field.window(); }, 20000));

    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    int from = static_cast<int>(tovanel.lines().size());
    pressKeys(QStringLiteral("ctrl+i"), 500);
    pressKeys(QStringLiteral("ctrl+g"), 500);
    const std::optional<SelectedTile> first = waitForSelected(tovanel, 0, from);
    ASSERT_TRUE(first) << "no tiles\n" << tovanel.logText().toStdString();
    EXPECT_EQ(first->tiles, 6);
    ASSERT_GE(first->columns, 2);

    from = static_cast<int>(tovanel.lines().size());
    pressKeys(QStringLiteral("Right"), 300);
    ASSERT_TRUE(waitForSelected(tovanel, 1, from)) << tovanel.logText().toStdString();
    from = static_cast<int>(tovanel.lines().size());
    pressKeys(QStringLiteral("Down"), 300);
    const int below = 1 + first->columns;
    ASSERT_LT(below, 6);
    ASSERT_TRUE(waitForSelected(tovanel, below, from)) << tovanel.logText().toStdString();

    // Return pastes the selected picture into the field's window: the popup goes and the clipboard holds it.
    pressKeys(QStringLiteral("Return"), 300);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel, 20000));
    EXPECT_TRUE(waitUntil([&] { return clipboardHolds(colourAt(below)); }, 20000)) << tovanel.logText().toStdString();

    // Shown again after the paste, the popup starts afresh: Ctrl+I alone brings the grid back, whose setting stayed on.
    // The selected tile tells where the first one is.
    std::optional<QRect> frame;
    std::optional<SelectedTile> shown;
    const auto showGridAgain = [&](bool gridWasTurnedOff = false) {
        panel = openPopup(tovanel);
        ASSERT_TRUE(panel) << tovanel.logText().toStdString();
        frame = windowGeometry(*panel);
        ASSERT_TRUE(frame);
        from = static_cast<int>(tovanel.lines().size());
        pressKeys(QStringLiteral("ctrl+i"), 500);
        if (gridWasTurnedOff)
            pressKeys(QStringLiteral("ctrl+g"), 500);
        shown = waitForSelected(tovanel, -1, from);
        ASSERT_TRUE(shown) << tovanel.logText().toStdString();
    };
    const auto tileCentre = [&](int position) {
        const QPoint pitch(shown->rect.width() + 8, shown->rect.height() + 8);
        const QPoint origin = shown->rect.center()
            - QPoint((shown->position % shown->columns) * pitch.x(), (shown->position / shown->columns) * pitch.y());
        return frame->topLeft() + origin
            + QPoint((position % shown->columns) * pitch.x(), (position / shown->columns) * pitch.y());
    };
    showGridAgain();
    if (HasFatalFailure())
        return;

    // A right click on a tile showing another picture than the clipboard's, then "Copy" in its menu: the clipboard
    // holds that tile's picture.
    int copied = -1;
    quint32 copiedColour = 0;
    for (int position = 1; position < 6 && copied < 0; ++position) {
        copiedColour = shownColour(tileCentre(position), shown->rect.height(), colours);
        if (copiedColour != colourAt(below))
            copied = position;
    }
    ASSERT_GE(copied, 0);
    click(tileCentre(copied), 3);
    const std::optional<QPoint> copyItem = menuCopyItem(tovanel, *panel);
    ASSERT_TRUE(copyItem) << "no tile menu\n"
                          << joinedWords(readScreenWords(QRect(0, 0, 1920, 1080))).toStdString() << "\n"
                          << visibleWindowsOf(tovanel.pid()).size() << "\n"
                          << tovanel.logText().toStdString();
    click(*copyItem, 1);
    EXPECT_TRUE(waitUntil([&] { return clipboardHolds(copiedColour); }, 20000)) << tovanel.logText().toStdString();
    // The copy closes the popup as a copy does; shown again, the grid comes back.
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel, 20000));
    showGridAgain();
    if (HasFatalFailure())
        return;

    // A Ctrl-click marks the tile (and selects it).
    from = static_cast<int>(tovanel.lines().size());
    click(tileCentre(2), 1, QStringLiteral("ctrl"));
    EXPECT_TRUE(waitForSelected(tovanel, 2, from)) << tovanel.logText().toStdString();
    // Ctrl+G again: the list, on the same item; ↓ moves the list's selection and the grid reports no other tile.
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == *panel; }, 20000));
    pressKeys(QStringLiteral("ctrl+g"), 600);
    from = static_cast<int>(tovanel.lines().size());
    pressKeys(QStringLiteral("Down"), 400);
    EXPECT_LT(
        tovanel.waitForLine(QRegularExpression(QStringLiteral("\\[grid\\] .*selected position=[013-9]")), 1500, from),
        0)
        << tovanel.logText().toStdString();

    // Hidden and shown once more with the grid turned on again: Ctrl-click two tiles, then Ctrl+C copies both. The
    // clipboard holds the first one's picture (a clipboard item carries one picture), and both went to the top of the
    // history as used.
    // Escape clears the marks, then the kind filter, then hides; on a busy machine a press can land late, so each
    // press waits for its effect before the next.
    for (int attempt = 0; attempt < 6 && isWindowShown(tovanel, *panel); ++attempt) {
        pressKeys(QStringLiteral("Escape"), 300);
        waitUntilWindowHidden(tovanel.pid(), *panel, 1200);
    }
    ASSERT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel, 20000)) << tovanel.logText().toStdString();
    showGridAgain(true);
    if (HasFatalFailure())
        return;
    QList<int> pair;
    QList<quint32> pairColours;
    for (int position = 1; position < 6 && pair.size() < 2; ++position) {
        const quint32 colour = shownColour(tileCentre(position), shown->rect.height(), colours);
        if (colour != copiedColour && !pairColours.contains(colour)) {
            pair.append(position);
            pairColours.append(colour);
        }
    }
    ASSERT_EQ(pair.size(), 2);
    for (const int position : pair) {
        from = static_cast<int>(tovanel.lines().size());
        click(tileCentre(position), 1, QStringLiteral("ctrl"));
        EXPECT_TRUE(waitForSelected(tovanel, position, from)) << tovanel.logText().toStdString();
    }
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == *panel; }, 20000));
    pressKeys(QStringLiteral("ctrl+c"), 500);
    EXPECT_TRUE(waitUntil([&] { return clipboardHolds(pairColours.first()); }, 20000))
        << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel, 20000));
    showGridAgain();
    if (HasFatalFailure())
        return;
    const QSet<quint32> onTop {shownColour(tileCentre(0), shown->rect.height(), colours),
        shownColour(tileCentre(1), shown->rect.height(), colours)};
    EXPECT_EQ(onTop, QSet<quint32>(pairColours.cbegin(), pairColours.cend()));

    // The first tile's hover strip: its Details button (the strip's first, in the well's bottom-right corner) opens
    // the item's page; Escape comes back to the grid.
    const QRect firstTile(
        tileCentre(0) - QPoint(shown->rect.width() / 2, shown->rect.height() / 2), shown->rect.size());
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(firstTile.center().x()),
        QString::number(firstTile.top() + 40)});
    QThread::msleep(400);
    click(QPoint(firstTile.left() + firstTile.width() - 71, firstTile.top() + 85), 1);
    EXPECT_TRUE(waitUntil(
        [&] {
            const QStringList words = windowWords(*panel);
            return words.contains(QStringLiteral("Clip")) && words.contains(QStringLiteral("details"));
        },
        20000))
        << windowWords(*panel).join(u' ').toStdString() << "\n"
        << tovanel.logText().toStdString();
    pressKeys(QStringLiteral("Escape"), 500);
    EXPECT_TRUE(waitUntil([&] { return !windowWords(*panel).contains(QStringLiteral("details")); }, 20000))
        << "the grid is back\n"
        << windowWords(*panel).join(u' ').toStdString();

    // A tile dragged onto the field's window carries its picture out: the field hears the drop, a file of it.
    const std::optional<QRect> target = windowGeometry(field.window());
    ASSERT_TRUE(target);
    ASSERT_TRUE(drag(tovanel, tileCentre(1), dropPoint(*target, frame), &why))
        << why.toStdString() << "\n"
        << field.lines().join(u'\n').toStdString() << "\n"
        << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntil(
        [&] { return !field.lines().filter(QRegularExpression(QStringLiteral("^url file:"))).isEmpty(); }, 20000))
        << field.lines().join(u'\n').toStdString() << "\n"
        << tovanel.logText().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
