// Writes pictures of grid tiles into the folder given as the first argument (default: a new temporary folder). Run
// with QT_QPA_PLATFORM=offscreen.

#include "GalleryPanel.h"
#include "popup/model/list/GridLayout.h"
#include "popup/views/grid/GridTilePainter.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/AppIconCache.h"
#include "ui/images/FilePreviewCache.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>

using namespace tovanel;

namespace {

// A stand-in application icon: a rounded square with a letter.
std::optional<QIcon> editorIcon(const QString& identity)
{
    // Any other identity has no icon, so the clips made below carry exactly this one.
    if (identity != QStringLiteral("org.example.Editor"))
        return std::nullopt;
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(52, 120, 246));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 14, 14);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, QStringLiteral("E"));
    p.end();
    return QIcon(pixmap);
}

// Decodes the encoded sample again on each call, so callers share no image.
QImage picture()
{
    return QImage::fromData(gallery::samplePicture());
}

// Previews without the desktop's decoders: a picture file and a movie's poster frame are the sample picture.
FilePreviewCache::Makers stubMakers()
{
    FilePreviewCache::Makers makers;
    // The path itself serves as the fingerprint and no maker reads the disk, so the sample paths
    // below need not exist.
    makers.fingerprint = [](const QString& path) -> std::optional<QString> { return path; };
    // The requested size is ignored: the picture is 320 by 200 whatever the caller asks for.
    makers.imageThumbnail = [](const QString&, int) -> std::optional<QImage> { return picture(); };
    makers.svgData = [](const QString&) -> std::optional<QByteArray> { return std::nullopt; };
    makers.rasterizeSVG = [](const QByteArray&, int) -> std::optional<QImage> { return std::nullopt; };
    makers.posterFrame
        = [](const QString&, int, const CancellationToken&) -> std::optional<QImage> { return picture(); };
    return makers;
}

// Adds the source application to the shared clip; its bundle id is the one that editorIcon answers
// to.
ClipboardEntry clip(ClipboardContentType kind, const QString& text, int minutesAgo = 5)
{
    ClipboardEntry e = gallery::copiedClip(kind, text, minutesAgo);
    e.sourceApp = QStringLiteral("Editor");
    e.sourceAppBundleID = QStringLiteral("org.example.Editor");
    return e;
}

// One tile with the settings that belong to the painting and not to the tile. An empty theme means
// graphite, which environment fills in; copied and hoveredButton go into the paint context.
struct Sample {
    QString name;
    GridTileRender tile;
    std::optional<ThemeID> theme;
    bool copied = false;
    std::optional<RowHoverAction> hoveredButton;
};

// Builds the list anew on each call. main uses one list to ask for the pictures and render draws
// from another; this works because the ids follow from the text, so the entries of both lists
// match.
QList<Sample> samples()
{
    QList<Sample> list;
    const auto add = [&list](const QString& name, const GridTileRender& tile, std::optional<ThemeID> theme = {},
                         bool copied = false, std::optional<RowHoverAction> hovered = {}) {
        list.append(Sample {name, tile, theme, copied, hovered});
    };
    // Takes the entry by value and moves it into the tile, so the caller's own entry stays usable.
    // Samples that don't care about their position get index 12.
    const auto tileOf = [](ClipboardEntry e, qsizetype index = 12) {
        GridTileRender t;
        t.entry = std::move(e);
        t.index = index;
        return t;
    };
    {
        ClipboardEntry image = clip(ClipboardContentType::Image, QString());
        // An image clip carries its encoded picture itself, with the pixel size stated beside it;
        // both must match what samplePicture draws, 320 by 200.
        image.thumbnailData = gallery::samplePicture();
        image.pixelWidth = 320;
        image.pixelHeight = 200;
        add("image", tileOf(image, 0));
    }
    add("movie file", tileOf(clip(ClipboardContentType::File, "/home/user/Videos/holiday-at-the-sea.mp4")));
    add("picture file", tileOf(clip(ClipboardContentType::File, "/home/user/Pictures/sunset.png")));
    add("PDF file", tileOf(clip(ClipboardContentType::File, "/home/user/Documents/quarterly-report-2026.pdf")));
    add("colour", tileOf(clip(ClipboardContentType::Color, "#3366FF")));
    add("bad colour", tileOf(clip(ClipboardContentType::Color, "not a colour")));
    add("text", tileOf(clip(ClipboardContentType::Text, "Meeting notes for Thursday")));
    add("link", tileOf(clip(ClipboardContentType::Link, "https://example.org/articles/grid")));
    for (const auto& [name, theme] :
        QList<QPair<QString, ThemeID>> {{"selected solid", ThemeID::graphite}, {"selected gradient", ThemeID::iris},
            {"selected raised card", ThemeID::porcelain}, {"selected tint", ThemeID::arctic}}) {
        // Cuts the nine characters of "selected " off the name, so "selected solid" gives the text
        // "Selected under solid". A new name in this list needs the same beginning.
        GridTileRender t = tileOf(clip(ClipboardContentType::Text, "Selected under " + name.mid(9)), 1);
        t.selected = true;
        t.membershipColorIDs = {QStringLiteral("blue")};
        add(name, t, theme);
    }
    {
        GridTileRender t = tileOf(clip(ClipboardContentType::Color, "#FF8000"), 3);
        t.marked = true;
        add("marked", t);
        GridTileRender both = tileOf(clip(ClipboardContentType::Text, "Marked and selected"), 2);
        both.marked = true;
        both.selected = true;
        add("marked and selected", both);
    }
    {
        GridTileRender t = tileOf(clip(ClipboardContentType::Text, "Hovered with its strip"), 4);
        t.hovered = true;
        // Hovering takes two parts: the flag on the tile, and the button under the pointer, which
        // reaches the painter through the context.
        add("hovered", t, std::nullopt, false, RowHoverAction::copy);
    }
    {
        ClipboardEntry pinned = clip(ClipboardContentType::Text, "Pinned ninth");
        pinned.isPinned = true;
        pinned.note = QStringLiteral("a note");
        // Indexes count from zero, so 8 is the ninth tile.
        add("pinned Super+9", tileOf(pinned, 8));
    }
    {
        GridTileRender t = tileOf(clip(ClipboardContentType::Text, "In five collections"));
        // The third of the five has no colour id, so the picture also covers a collection without
        // a colour.
        t.membershipColorIDs = {QStringLiteral("red"), QStringLiteral("blue"), std::nullopt, QStringLiteral("green"),
            QStringLiteral("purple")};
        add("five collections", t);
    }
    {
        GridTileRender t = tileOf(clip(ClipboardContentType::Text, "Just copied"));
        t.membershipColorIDs = {QStringLiteral("red")};
        // The empty theme is passed only to reach the copied argument after it.
        add("copied", t, std::nullopt, true);
    }
    return list;
}

ViewEnvironment environment(ColorScheme scheme, double scale, std::optional<ThemeID> theme)
{
    ViewEnvironment env;
    env.colorScheme = scheme;
    env.uiScale = scale;
    env.theme = ThemeTokens::resolve(theme.value_or(ThemeID::graphite), scheme);
    env.accent = AccentPalette::defaultPalette();
    env.reduceMotion = true;
    return env;
}

// Draws all samples into one picture for a scheme and scale. The source should have been asked for
// its pictures beforehand, since nothing here waits for them.
bool render(const QString& out, ColorScheme scheme, double scale, RowThumbnailSource& source)
{
    const QList<Sample> list = samples();
    // A popup 620 points wide: its columns, tiles and gaps as the grid lays them out.
    const double width = 620;
    const double label = 16;
    const double tileHeight = GridTileLayout::tileHeight(scale);
    // The grid is told that a tile is 16 taller than it is, which makes room for the name above
    // each one. The rectangle handed to the painter below takes that strip off again.
    GridGeometry geometry = GridGeometry::make(width, scale, tileHeight + label, list.size(), false);
    const double height = geometry.contentHeight();
    // Drawn at two pixels per logical unit, so the 620 wide popup becomes 1240 pixels.
    QImage image(QSize(qCeil(width * 2), qCeil(height * 2)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // The whole picture has the graphite background; only the tiles follow the theme of their
    // sample.
    image.fill(environment(scheme, scale, std::nullopt).theme.panelBackground);
    QPainter painter(&image);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Sample& s = list.at(i);
        const QRectF cell = geometry.tileRect(i);
        GridTilePaintContext context;
        context.environment = environment(scheme, scale, s.theme);
        context.previews = &source;
        context.copiedShowing = s.copied;
        if (s.copied)
            context.copiedBadge = CopiedBadgeLook {1, 1};
        context.hoveredButton = s.hoveredButton;
        // The sample's name above its tile.
        painter.save();
        painter.setPen(scheme == ColorScheme::dark ? QColor(200, 200, 200) : QColor(90, 90, 90));
        QFont font = painter.font();
        font.setPixelSize(10);
        painter.setFont(font);
        painter.drawText(
            QRectF(cell.left(), cell.top(), cell.width(), label), Qt::AlignLeft | Qt::AlignVCenter, s.name);
        // Puts the pen and font back, so the label's settings don't carry over into the tile.
        painter.restore();
        const QRectF rect(cell.left(), cell.top() + label, cell.width(), tileHeight);
        const ClipRowText text = ClipRowText::plain(s.tile.entry);
        GridTilePainter::paint(painter, GridTilePainter::layout(s.tile, rect, context), s.tile, text, context);
    }
    painter.end();
    // The folder is joined on, not passed through arg, so a percent sign in its name is not taken
    // for a placeholder. The names come out like grid-dark-1.25.png.
    const QString path
        = out + QStringLiteral("/grid-%1-%2.png").arg(scheme == ColorScheme::dark ? "dark" : "light").arg(scale);
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = gallery::prepareOutput(argc, argv);
    // The source below is given the addresses of both caches, so they must outlive it. Being
    // static, they last until after main has returned.
    static AppIconCache icons(editorIcon);
    static FilePreviewCache previews(stubMakers());
    RowThumbnailSource source(nullptr, nullptr, &icons, nullptr, &previews);
    source.setMaxPixel(480);
    // First pass asks for the pictures; they arrive from the pool, then every picture is drawn.
    for (const Sample& s : samples()) {
        // The results of both calls are dropped; they are made only to start the requests. The
        // caches keep what arrives, and the same source is later handed to render.
        source.image(s.tile.entry);
        source.filePreview(s.tile.entry, 0);
    }
    QElapsedTimer waited;
    waited.start();
    // Waits the full 1.5 seconds, handling events so that finished work can be delivered. The
    // short sleep keeps the loop from using a whole processor.
    while (waited.elapsed() < 1500) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    bool ok = true;
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const double scale : {1.0, 1.25})
            ok &= render(out, scheme, scale, source);
    }
    return ok ? 0 : 1;
}
