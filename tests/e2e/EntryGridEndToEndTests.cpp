// The grid of tiles in the real tovanel on the test desktop, in one launch over a text field: Ctrl+I then Ctrl+G shows
// the images as tiles; → and ↓ move by one tile and by a row; Return pastes the selected image (the clipboard then
// holds its picture); shown again, a Ctrl-click on a tile marks and selects it; Ctrl+G returns to the list.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>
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
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == field.window(); }, 5000));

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
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel, 5000));
    EXPECT_TRUE(waitUntil([&] { return clipboardHolds(colourAt(below)); }, 8000)) << tovanel.logText().toStdString();

    // Shown again after the paste, the popup starts afresh: Ctrl+I alone brings the grid back, whose setting stayed on.
    // The selected tile tells where the first one is.
    panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    const std::optional<QRect> frame = windowGeometry(*panel);
    ASSERT_TRUE(frame);
    from = static_cast<int>(tovanel.lines().size());
    pressKeys(QStringLiteral("ctrl+i"), 500);
    const std::optional<SelectedTile> shown = waitForSelected(tovanel, -1, from);
    ASSERT_TRUE(shown) << tovanel.logText().toStdString();
    const QPoint pitch(shown->rect.width() + 8, shown->rect.height() + 8);
    const QPoint origin = shown->rect.center()
        - QPoint((shown->position % shown->columns) * pitch.x(), (shown->position / shown->columns) * pitch.y());
    const auto tileCentre = [&](int position) {
        return frame->topLeft() + origin
            + QPoint((position % shown->columns) * pitch.x(), (position / shown->columns) * pitch.y());
    };

    // A Ctrl-click marks the tile (and selects it).
    from = static_cast<int>(tovanel.lines().size());
    click(tileCentre(2), 1, QStringLiteral("ctrl"));
    EXPECT_TRUE(waitForSelected(tovanel, 2, from)) << tovanel.logText().toStdString();
    // Ctrl+G again: the list, on the same item; ↓ moves the list's selection and the grid reports no other tile.
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == *panel; }, 5000));
    pressKeys(QStringLiteral("ctrl+g"), 600);
    from = static_cast<int>(tovanel.lines().size());
    pressKeys(QStringLiteral("Down"), 400);
    EXPECT_LT(
        tovanel.waitForLine(QRegularExpression(QStringLiteral("\\[grid\\] .*selected position=[013-9]")), 1500, from),
        0)
        << tovanel.logText().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
