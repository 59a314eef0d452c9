// Writes pictures of file rows and of the file preview window into the folder given as the first argument (default:
// a new temporary folder). Run with QT_QPA_PLATFORM=offscreen.

#include "../../tests/ui/images/MovieFixture.h"
#include "GalleryPanel.h"
#include "app/windows/FilePreviewWindow.h"
#include "platform/ConcurrentPool.h"
#include "popup/views/rows/ClipRowPainter.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>

using namespace tovanel;

namespace {

// Alternates the shared pool's drain with the event loop until the full ms have passed. It never
// returns early, so callers get a fixed stretch of time, not a signal that a picture is ready. The
// 10 caps one round of event handling, so the clock is looked at again soon even when events keep
// coming.
void pump(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        ConcurrentPool::shared().drain();
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Full paths of the sample files. They stay valid only as long as the folder given to makeFiles
// exists.
struct Files {
    QString png, svg, movie, pdf, text, folder, unknown;
};

// Writes one sample of each kind and returns the paths. The root folder must exist already, since
// nothing here creates it.
Files makeFiles(const QString& root)
{
    Files f;
    f.png = root + "/Beach at dusk.png";
    {
        QImage image(1200, 800, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient sky(0, 0, 0, 800);
        sky.setColorAt(0, QColor(40, 60, 140));
        sky.setColorAt(0.6, QColor(250, 140, 90));
        // Two stops this close make a hard horizon: 0.6 and 0.61 of 800 are rows 480 and 488. The
        // disc below spans rows 360 to 540, so it crosses that line.
        sky.setColorAt(0.61, QColor(30, 110, 160));
        sky.setColorAt(1, QColor(220, 200, 150));
        p.fillRect(image.rect(), sky);
        p.setBrush(QColor(255, 220, 120));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(800, 450), 90, 90);
        p.end();
        image.save(f.png);
    }
    f.svg = root + "/Logo draft.svg";
    {
        // The block's end destroys the file object, which flushes and closes it before the path is
        // used.
        QFile file(f.svg);
        file.open(QIODevice::WriteOnly);
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='50' height='20'>"
                   "<rect width='50' height='20' rx='4' fill='#5B5BD6'/>"
                   "<circle cx='10' cy='10' r='6' fill='#FFD166'/>"
                   "<rect x='20' y='7' width='24' height='6' rx='3' fill='white'/></svg>");
    }
    f.movie = root + "/Holiday clip.mp4";
    // The colour depends on t alone: black below 2, then a hue that moves 8 degrees per unit. At t
    // = 2 the hue is 216, and at t = 20 it reaches 360 and wraps to 0.
    testing::writeMovie(f.movie, QSize(640, 360), 5, 50,
        [](double t) { return t < 2 ? QColor(Qt::black) : QColor::fromHsv(int(200 + t * 8) % 360, 170, 210); });
    f.pdf = root + "/Quarterly report.pdf";
    {
        QPdfWriter writer(f.pdf);
        writer.setPageSize(QPageSize(QPageSize::A5));
        // At 72 dots per inch one painter unit is one point, so the positions and pixel sizes
        // below can be read as points. It is set before the painter begins on the writer.
        writer.setResolution(72);
        QPainter p(&writer);
        for (int page = 0; page < 2; ++page) {
            // Beginning to paint opens the first page, so a new page is asked for only from the
            // second round on; otherwise the document would start with a blank one.
            if (page > 0)
                writer.newPage();
            QFont font(QStringLiteral("Inter"));
            font.setPixelSize(24);
            font.setBold(true);
            p.setFont(font);
            p.drawText(
                QRect(36, 36, 360, 40), Qt::AlignLeft, QStringLiteral("Quarterly report — page %1").arg(page + 1));
            font.setPixelSize(12);
            font.setBold(false);
            // The painter keeps its own copy of the font, so the smaller, lighter one has to be
            // set again.
            p.setFont(font);
            // Lines start at 100, 120 and so on up to 480. Each is 18 high, which leaves 2 between
            // them and ends the last at 498.
            for (int line = 0; line < 20; ++line)
                p.drawText(QRect(36, 100 + line * 20, 360, 18), Qt::AlignLeft,
                    QStringLiteral("Line %1 of the figures for the quarter, with room to read.").arg(line + 1));
        }
    }
    f.text = root + "/notes.txt";
    {
        QFile file(f.text);
        file.open(QIODevice::WriteOnly);
        // C3 A9 is é in UTF-8, while FF occurs in no valid UTF-8, so a reader of this file has to
        // cope with a decoding error.
        file.write(
            "Shopping list\n- bread\n- caf\xC3\xA9 beans\n- an invalid byte here: \xFF\n\nCall the plumber at 10.\n");
    }
    f.folder = root + "/Photos 2024";
    // Opening a file for writing does not create its folder, so this comes before the loop.
    QDir(root).mkdir("Photos 2024");
    for (int i = 0; i < 12; ++i) {
        QFile file(f.folder + QStringLiteral("/IMG_%1.jpg").arg(i));
        // Opening for writing is enough to create the file. The twelve, IMG_0 to IMG_11, stay
        // empty and hold no picture to decode.
        file.open(QIODevice::WriteOnly);
    }
    f.unknown = root + "/backup.dat";
    {
        QFile file(f.unknown);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(48 * 1024, '\x07'));
    }
    return f;
}

// The theme is resolved for the same scheme that goes into colorScheme; the two are separate
// fields and have to agree.
ViewEnvironment environment(ColorScheme scheme, double scale)
{
    ViewEnvironment env;
    env.colorScheme = scheme;
    env.uiScale = scale;
    env.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
    env.accent = AccentPalette::defaultPalette();
    env.reduceMotion = true;
    return env;
}

// Paints the five file kinds as one column of rows and saves it. The result is false only when the
// save fails.
bool renderRows(const QString& out, const Files& files, ColorScheme scheme, double scale, bool large)
{
    QList<ClipRowRender> rows;
    int index = 0;
    for (const QString& path : {files.png, files.svg, files.movie, files.pdf, files.text}) {
        ClipRowRender row;
        // The index is raised on the next line, after this use: the first row is index 0 and 3
        // minutes old, the fifth index 4 and 7 minutes old.
        row.entry = gallery::copiedClip(ClipboardContentType::File, path, 3 + index);
        row.index = index++;
        row.largeImageThumbnail = large;
        rows.append(row);
    }
    const double width = 520;
    double height = 0;
    // The image needs its height before any row is painted. The paint loop asks for the same
    // metrics again, so the rows fill this height exactly.
    for (const ClipRowRender& row : rows)
        height += ClipRowMetrics::metrics(row.entry, row.largeImageThumbnail, scale).rowHeight;
    const ViewEnvironment env = environment(scheme, scale);
    QImage image;
    // Painted twice: the first pass asks for the pictures, the second shows what arrived.
    for (int pass = 0; pass < 2; ++pass) {
        // Twice the pixels with a device pixel ratio of 2 lets the painter work in logical units:
        // 520 wide becomes 1040 pixels. Rounding up keeps a fractional last row from being cut.
        image = QImage(QSize(qCeil(width * 2), qCeil(height * 2)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(env.theme.panelBackground);
        QPainter painter(&image);
        double y = 0;
        for (const ClipRowRender& row : rows) {
            const double h = ClipRowMetrics::metrics(row.entry, row.largeImageThumbnail, scale).rowHeight;
            ClipRowPaintContext context;
            context.environment = env;
            ClipRowPainter::paint(painter, QRectF(0, y, width, h), row, ClipRowText::plain(row.entry), context);
            y += h;
        }
        painter.end();
        // Gives the requests made while painting the first pass time to finish before the second
        // pass paints.
        pump(1500);
    }
    // Gives names such as file-rows-large-dark-1.25.png; a scale of 1.0 is written as 1.
    const QString path = QStringLiteral("%1/file-rows%2-%3-%4.png")
                             .arg(out, large ? "-large" : "", scheme == ColorScheme::dark ? "dark" : "light")
                             .arg(scale);
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Shows the file in a window of its own, turns pageDown pages forward and saves what the window
// then shows.
bool renderWindow(const QString& out, const QString& name, const QString& path, ColorScheme scheme, int pageDown = 0)
{
    FilePreviewWindow window;
    // Set before the file is shown, so the window does not first appear in another scheme. Fields
    // other than these two keep the values they come with.
    ViewEnvironment::setOverride(&window, [scheme](ViewEnvironment& env) {
        env.colorScheme = scheme;
        env.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
    });
    window.showFile(path, nullptr);
    pump(1500);
    for (int i = 0; i < pageDown; ++i) {
        window.turnPage(1);
        // Each turn gets its own wait, so a page can settle before the next turn or the grab.
        pump(800);
    }
    const QImage picture = window.grab().toImage();
    const QString file
        = QStringLiteral("%1/preview-%2-%3.png").arg(out, name, scheme == ColorScheme::dark ? "dark" : "light");
    const bool ok = picture.save(file);
    std::printf("%s %s (%dx%d, title \"%s\")\n", ok ? "wrote" : "FAILED", qPrintable(file), picture.width(),
        picture.height(), qPrintable(window.windowTitle()));
    window.hide();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = gallery::prepareOutput(argc, argv);
    // Removes the sample files when main returns; the pictures go to out instead and stay.
    QTemporaryDir scratch;
    const Files files = makeFiles(scratch.path());
    bool ok = true;
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const double scale : {1.0, 1.25}) {
            // The &= evaluates its right side even after a failure, so one failed picture does not
            // stop the others. Each scheme gives four row pictures and eight windows, 24 in all.
            ok &= renderRows(out, files, scheme, scale, false);
            ok &= renderRows(out, files, scheme, scale, true);
        }
        ok &= renderWindow(out, "picture", files.png, scheme);
        ok &= renderWindow(out, "svg", files.svg, scheme);
        ok &= renderWindow(out, "movie", files.movie, scheme);
        ok &= renderWindow(out, "text", files.text, scheme);
        ok &= renderWindow(out, "pdf", files.pdf, scheme);
        ok &= renderWindow(out, "pdf-page2", files.pdf, scheme, 1);
        ok &= renderWindow(out, "folder", files.folder, scheme);
        ok &= renderWindow(out, "unknown", files.unknown, scheme);
    }
    return ok ? 0 : 1;
}
