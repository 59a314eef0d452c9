// Writes pictures of clip rows and the row menu into the folder given as the first argument (default: a new
// temporary folder). Run with QT_QPA_PLATFORM=offscreen.

#include "GalleryPanel.h"
#include "history/WebSearchActions.h"
#include "popup/views/rows/ClipRowPainter.h"
#include "popup/views/rows/RowMenuTarget.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/AppIconCache.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

#include <cstdio>
#include <functional>

using namespace tovanel;

namespace {

// A stand-in application icon: a rounded square with a letter.
std::optional<QIcon> editorIcon(const QString& identity)
{
    // Must match the identifier that entry() puts into its clips, or the rows lose this icon.
    if (identity != QStringLiteral("org.example.Editor")) {
        return std::nullopt;
    }
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(52, 120, 246));
    p.setPen(Qt::NoPen);
    // Leaves 4 pixels clear on each side of the 64 pixel square: 4 + 56 = 60.
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 14, 14);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, QStringLiteral("E"));
    // Painting has to be over before the icon takes its copy of the pixmap.
    p.end();
    return QIcon(pixmap);
}

// The id is computed from the text, so it is the same in every run, and clips with equal text
// share one, as the "file" and "files" samples do. The time is counted back from now: the default
// of 5 minutes gives -300 seconds.
ClipboardEntry entry(ClipboardContentType kind, const QString& text, int minutesAgo = 5)
{
    ClipboardEntry e;
    e.sourceApp = QStringLiteral("Editor");
    e.sourceAppBundleID = QStringLiteral("org.example.Editor");
    e.id = QUuid::createUuidV5(QUuid(), text);
    e.kind = kind;
    e.text = text;
    e.copiedAt = Timestamp::fromDateTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo));
    return e;
}

// One row of the picture. Row and text go to the painter as they are, while theme and copied are
// not part of the row and reach it through the paint context. Without a theme, environment() falls
// back to graphite.
struct Sample {
    QString name;
    ClipRowRender row;
    ClipRowText text;
    std::optional<ThemeID> theme;
    bool copied = false;
};

// The order of the add() calls is the order of the rows from top to bottom. Each call builds the
// list anew, so the clip times stay relative to the moment of painting.
QList<Sample> samples()
{
    QList<Sample> list;
    // The text is first made from the entry alone; the tweak runs last and can therefore replace
    // the text, the theme or the copied flag before the sample is stored.
    const auto add = [&](const QString& name, ClipRowRender row, std::function<void(Sample&)> tweak = {}) {
        Sample sample {name, row, ClipRowText::plain(row.entry), std::nullopt, false};
        if (tweak) {
            tweak(sample);
        }
        list.append(sample);
    };
    // Takes the entry by value, so a caller can pass the same clip twice, as the image samples do.
    // Index 12 is only the starting value: the keycap samples put 2 or 0 in its place.
    const auto rowOf = [](ClipboardEntry e) {
        ClipRowRender row;
        row.entry = std::move(e);
        row.index = 12;
        return row;
    };
    add("text with type icon", rowOf(entry(ClipboardContentType::Text, "Meeting notes for Thursday")));
    {
        ClipRowRender r = rowOf(entry(ClipboardContentType::Text, "Plain text without its glyph"));
        r.showTypeIcons = false;
        add("text without type icon", r);
    }
    {
        ClipboardEntry link = entry(ClipboardContentType::Link, "https://example.org/articles/row-painting");
        add("link", rowOf(link));
    }
    add("code", rowOf(entry(ClipboardContentType::Code, "for (auto& row : rows) {\n    paint(row);\n}")));
    {
        // The clip has no text; its picture travels in the entry itself as thumbnail data, so no
        // blob store is needed. The second sample differs from the first only in the large
        // thumbnail flag, which also enters into the row height.
        ClipboardEntry image = entry(ClipboardContentType::Image, "");
        image.thumbnailData = gallery::samplePicture();
        image.pixelWidth = 320;
        image.pixelHeight = 200;
        image.imageFormat = QStringLiteral("PNG");
        add("image", rowOf(image));
        ClipRowRender large = rowOf(image);
        large.largeImageThumbnail = true;
        add("image large", large);
    }
    add("color", rowOf(entry(ClipboardContentType::Color, "#FF8000")));
    add("file", rowOf(entry(ClipboardContentType::File, "/home/user/Documents/report.pdf")));
    {
        ClipboardEntry files = entry(ClipboardContentType::File, "/home/user/Documents/report.pdf");
        // The path is the same as in the sample before; the count of 3 alone makes this a clip of
        // several files.
        files.lineCount = 3;
        add("files", rowOf(files));
    }
    for (const auto& [name, theme] :
        QList<QPair<QString, ThemeID>> {{"selected solid", ThemeID::graphite}, {"selected gradient", ThemeID::iris},
            {"selected raised card", ThemeID::porcelain}, {"selected tint with bar", ThemeID::arctic}}) {
        // mid(9) drops "selected " with its space, so "selected raised card" gives the text
        // "Selected row under raised card". A new name in this list needs the same beginning.
        ClipRowRender r = rowOf(entry(ClipboardContentType::Text, "Selected row under " + name.mid(9)));
        r.selected = true;
        r.index = 0;
        // A plain copy, because before C++20 a lambda cannot capture a structured binding.
        const ThemeID chosen = theme;
        add(name, r, [chosen](Sample& s) { s.theme = chosen; });
    }
    {
        ClipRowRender r = rowOf(entry(ClipboardContentType::Text, "A marked row"));
        r.marked = true;
        r.belowActive = true;
        add("marked", r);
    }
    {
        ClipRowRender r = rowOf(entry(ClipboardContentType::Text, "Hovered row with its actions"));
        r.hovered = true;
        add("hovered", r);
    }
    {
        ClipRowRender r = rowOf(entry(ClipboardContentType::Text, "Just copied"));
        r.hovered = true;
        // The copied state is set on the sample, not on the row; renderRows() turns it into the
        // context's flag and badge.
        add("copied", r, [](Sample& s) { s.copied = true; });
    }
    {
        ClipRowRender r = rowOf(entry(ClipboardContentType::Text, "Quick paste key"));
        r.index = 2;
        add("command keycap", r);
        ClipboardEntry pinned = entry(ClipboardContentType::Text, "Pinned with its key");
        pinned.isPinned = true;
        ClipRowRender p = rowOf(pinned);
        p.index = 0;
        add("control keycap and pin", p);
    }
    {
        ClipRowRender r = rowOf(entry(ClipboardContentType::Text, "In four collections"));
        // Four memberships, the first without a colour of its own, so one row covers both the
        // fallback and the named colours.
        r.membershipColorIDs = {std::nullopt, QStringLiteral("blue"), QStringLiteral("green"), QStringLiteral("red")};
        add("dots and wedge", r);
    }
    {
        ClipboardEntry noted = entry(ClipboardContentType::Text, "Row with a note");
        noted.note = QStringLiteral("Send this to the design review on Friday");
        add("note line", rowOf(noted));
    }
    // Emoji come from the colour emoji font behind the interface font.
    add("emoji",
        rowOf(entry(ClipboardContentType::Text,
            "Launch day \U0001F680 party \U0001F389 thumbs \U0001F44D\U0001F3FD done \u2705")));
    {
        ClipRowRender r = rowOf(entry(ClipboardContentType::Text, "Search hits are marked in the line"));
        r.query = QStringLiteral("mark");
        // plain() is not given the query, so the hit is entered by hand. The range runs from the
        // first character to the one after the last: "mark" takes up 16 to 19 in this text, hence
        // 16 and 20. Changing the text means counting again.
        add("marked hits", r, [](Sample& s) { s.text.lineRanges = {{16, 20}}; });
    }
    {
        // A search that hits an image's recognised text: the row shows the text in place of its line.
        ClipboardEntry receipt = entry(ClipboardContentType::Image, "");
        receipt.ocrText = QStringLiteral("#4471\nCoffee to go\nTotal 3.80");
        ClipRowRender r = rowOf(receipt);
        r.query = QStringLiteral("4471");
        // Here the text is worked out from the entry and the query, not written by hand. The tweak
        // reads both from the sample's own row, so they cannot differ from what is painted.
        add("recognised text hit", r,
            [](Sample& s) { s.text = ClipRowText::fromCache(s.row.entry, false, false, s.row.query); });
    }
    return list;
}

// Fixes all that would otherwise vary with the desktop: scheme, scale, accent and motion. An empty
// theme means graphite.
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

// Goes over the samples twice: once to add up the row heights for the image size, once to paint
// each row below the one before. Both passes must ask for the height with the same arguments, or
// the last rows would be cut off or leave a gap.
bool renderRows(const QString& out, ColorScheme scheme, double scale)
{
    const QList<Sample> list = samples();
    const double width = 520;
    double height = 0;
    for (const Sample& s : list) {
        height += ClipRowMetrics::metrics(s.row.entry, s.row.largeImageThumbnail, scale).rowHeight;
    }
    QImage image(QSize(qCeil(width * 2), qCeil(height * 2)), QImage::Format_ARGB32_Premultiplied);
    // The image has twice the logical size, 1040 pixels for a width of 520. With the ratio set
    // before the painter starts, all drawing below can stay in logical units.
    image.setDevicePixelRatio(2);
    // The background is graphite's for the whole picture, also behind the rows that are painted in
    // another theme.
    const ViewEnvironment base = environment(scheme, scale, std::nullopt);
    image.fill(base.theme.panelBackground);
    QPainter painter(&image);
    double y = 0;
    // The scale is written in its shortest form, so 1.0 gives "light-1" and 1.25 gives
    // "light-1.25".
    const QString suffix = QStringLiteral("%1-%2").arg(scheme == ColorScheme::dark ? "dark" : "light").arg(scale);
    for (const Sample& s : list) {
        const double h = ClipRowMetrics::metrics(s.row.entry, s.row.largeImageThumbnail, scale).rowHeight;
        // Static, so one icon cache and one source serve all rows of all pictures. The cache has
        // to come first, as the source is given its address.
        static AppIconCache icons(editorIcon);
        static RowThumbnailSource source(nullptr, nullptr, &icons);
        ClipRowPaintContext context;
        context.thumbnails = &source;
        context.environment = environment(scheme, scale, s.theme);
        context.copiedShowing = s.copied;
        if (s.copied) {
            context.copiedBadge = CopiedBadgeLook {1, 1};
        }
        const QRectF rect(0, y, width, h);
        ClipRowPainter::paint(painter, rect, s.row, s.text, context);
        // Uses the same row, text, rectangle and context as the painting, so the probes below fall
        // on the parts where they were drawn.
        const ClipRowLayout layout = ClipRowPainter::layout(s.row, s.text, rect, context);
        // Prints the colour at a logical point. The image is read in real pixels, hence the factor
        // 2: point (100, 20) is pixel (200, 40).
        const auto probe = [&](const char* what, QPointF point) {
            const QColor c = image.pixelColor((point * 2).toPoint());
            std::printf("  %-26s %-10s at (%5.1f,%5.1f): #%02X%02X%02X a=%d\n", qPrintable(s.name), what, point.x(),
                point.y(), c.red(), c.green(), c.blue(), c.alpha());
        };
        // Probes one scale only. The lines do not name the scheme; the "wrote" line that follows
        // them does, through its path.
        if (scale == 1.0) {
            probe("box", QPointF(layout.box.right() - 140, layout.box.center().y()));
            if (layout.leading) {
                probe("leading", layout.leading->center());
            }
            if (layout.divider) {
                probe("divider", layout.divider->center());
            }
            if (layout.wedge) {
                probe("wedge", layout.wedge->topLeft() + QPointF(2.5, 2.5));
            }
            if (!layout.dots.isEmpty()) {
                probe("dot 2", layout.dots.at(1).center());
            }
        }
        y += h;
    }
    painter.end();
    const QString path = out + "/rows-" + suffix + ".png";
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Fills a menu target as the list would for one clip or several marked ones, then shows the built
// menu just long enough to grab it.
bool renderMenu(const QString& out, int bulkCount, const QString& name, bool pinned = false)
{
    RowMenuTarget target;
    RowMenuConfiguration c;
    c.bulkCount = bulkCount;
    // The state the pin entry would bring about: true for a clip that is not pinned yet.
    c.pinAllTarget = !pinned;
    c.isPinned = pinned;
    c.canEditContent = true;
    // A text clip's verb, as the application names it.
    c.webVerb = WebSearchAction::verbTitle(ClipboardEntry {});
    c.canShare = true;
    // A function, not a list: the collections are made, with new random ids, whenever it is
    // called. One has a colour and one has none.
    c.manualCollections = [] {
        SmartCollection work;
        work.id = QUuid::createUuid();
        work.name = QStringLiteral("Work");
        work.colorID = QStringLiteral("blue");
        SmartCollection misc;
        misc.id = QUuid::createUuid();
        misc.name = QStringLiteral("Misc");
        return QList<SmartCollection> {work, misc};
    };
    target.update(c);
    // Owns the built menu; as it is declared after the target, the menu is deleted before it.
    std::unique_ptr<RowContextMenu> menu(target.buildMenu());
    // popup() returns at once, where exec() would wait for a choice and the grab would never be
    // reached. The events are then processed so that the menu is laid out and painted.
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    const QImage picture = menu->grab().toImage();
    const QString path = out + "/menu-" + name + ".png";
    const bool ok = picture.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    menu->close();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = gallery::prepareOutput(argc, argv);
    bool ok = true;
    // Two schemes by two scales give four row pictures; the menus below add four more.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const double scale : {1.0, 1.25}) {
            ok &= renderRows(out, scheme, scale);
        }
    }
    ok &= renderMenu(out, 1, "single");
    ok &= renderMenu(out, 3, "three-marked");
    // A pinned row's menu (Unpin, the pin crossed out), in the light palette and in a dark one.
    ok &= renderMenu(out, 1, "unpin-light", true);
    const QPalette light = QApplication::palette();
    // Begins as a copy of the light palette, so a role that is not listed below keeps its light
    // colour.
    QPalette dark = light;
    for (const auto& [role, colour] : {std::pair {QPalette::Window, QColor(0x2B, 0x2B, 0x2E)},
             std::pair {QPalette::Base, QColor(0x1E, 0x1E, 0x20)}, std::pair {QPalette::Text, QColor(0xEC, 0xEC, 0xEE)},
             std::pair {QPalette::WindowText, QColor(0xEC, 0xEC, 0xEE)},
             std::pair {QPalette::ButtonText, QColor(0xEC, 0xEC, 0xEE)},
             std::pair {QPalette::Button, QColor(0x2B, 0x2B, 0x2E)}})
        dark.setColor(role, colour);
    // Set before the menu is built, so that it is created under the dark colours, and put back
    // once its picture is saved.
    QApplication::setPalette(dark);
    ok &= renderMenu(out, 1, "unpin-dark", true);
    QApplication::setPalette(light);
    return ok ? 0 : 1;
}
