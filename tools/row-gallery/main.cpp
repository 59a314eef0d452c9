// Writes pictures of clip rows and the row menu into the folder given as the first argument (default: a new
// temporary folder). Run with QT_QPA_PLATFORM=offscreen.

#include "popup/views/rows/ClipRowPainter.h"
#include "popup/views/rows/RowMenuTarget.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace tovanel;

namespace {

QByteArray samplePicture()
{
    QImage image(320, 200, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(250, 210, 150));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(60, 110, 70));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(-60, 130, 440, 160));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ClipboardEntry entry(ClipboardContentType kind, const QString& text, int minutesAgo = 5)
{
    ClipboardEntry e;
    e.id = QUuid::createUuidV5(QUuid(), text);
    e.kind = kind;
    e.text = text;
    e.copiedAt = Timestamp::fromDateTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo));
    return e;
}

struct Sample {
    QString name;
    ClipRowRender row;
    ClipRowText text;
    std::optional<ThemeID> theme;
    bool copied = false;
};

QList<Sample> samples()
{
    QList<Sample> list;
    const auto add = [&](const QString& name, ClipRowRender row, std::function<void(Sample&)> tweak = {}) {
        Sample sample {name, row, ClipRowText::plain(row.entry), std::nullopt, false};
        if (tweak) {
            tweak(sample);
        }
        list.append(sample);
    };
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
        ClipboardEntry image = entry(ClipboardContentType::Image, "");
        image.thumbnailData = samplePicture();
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
    for (const auto& [name, theme] :
        QList<QPair<QString, ThemeID>> {{"selected solid", ThemeID::graphite}, {"selected gradient", ThemeID::iris},
            {"selected raised card", ThemeID::porcelain}, {"selected tint with bar", ThemeID::arctic}}) {
        ClipRowRender r = rowOf(entry(ClipboardContentType::Text, "Selected row under " + name.mid(9)));
        r.selected = true;
        r.index = 0;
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
        r.membershipColorIDs = {std::nullopt, QStringLiteral("blue"), QStringLiteral("green"), QStringLiteral("red")};
        add("dots and wedge", r);
    }
    {
        ClipboardEntry noted = entry(ClipboardContentType::Text, "Row with a note");
        noted.note = QStringLiteral("Send this to the design review on Friday");
        add("note line", rowOf(noted));
    }
    {
        ClipRowRender r = rowOf(entry(ClipboardContentType::Text, "Search hits are marked in the line"));
        r.query = QStringLiteral("mark");
        add("marked hits", r, [](Sample& s) { s.text.lineRanges = {{16, 20}}; });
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

bool renderRows(const QString& out, ColorScheme scheme, double scale)
{
    const QList<Sample> list = samples();
    const double width = 520;
    double height = 0;
    for (const Sample& s : list) {
        height += ClipRowMetrics::metrics(s.row.entry, s.row.largeImageThumbnail, scale).rowHeight;
    }
    QImage image(QSize(qCeil(width * 2), qCeil(height * 2)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    const ViewEnvironment base = environment(scheme, scale, std::nullopt);
    image.fill(base.theme.panelBackground);
    QPainter painter(&image);
    double y = 0;
    const QString suffix = QStringLiteral("%1-%2").arg(scheme == ColorScheme::dark ? "dark" : "light").arg(scale);
    for (const Sample& s : list) {
        const double h = ClipRowMetrics::metrics(s.row.entry, s.row.largeImageThumbnail, scale).rowHeight;
        ClipRowPaintContext context;
        context.environment = environment(scheme, scale, s.theme);
        context.copiedShowing = s.copied;
        if (s.copied) {
            context.copiedBadge = CopiedBadgeLook {1, 1};
        }
        const QRectF rect(0, y, width, h);
        ClipRowPainter::paint(painter, rect, s.row, s.text, context);
        const ClipRowLayout layout = ClipRowPainter::layout(s.row, s.text, rect, context);
        const auto probe = [&](const char* what, QPointF point) {
            const QColor c = image.pixelColor((point * 2).toPoint());
            std::printf("  %-26s %-10s at (%5.1f,%5.1f): #%02X%02X%02X a=%d\n", qPrintable(s.name), what, point.x(),
                point.y(), c.red(), c.green(), c.blue(), c.alpha());
        };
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

bool renderMenu(const QString& out, int bulkCount, const QString& name)
{
    RowMenuTarget target;
    RowMenuConfiguration c;
    c.bulkCount = bulkCount;
    c.pinAllTarget = true;
    c.canEditContent = true;
    c.webVerb = QStringLiteral("Search web");
    c.canShare = true;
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
    std::unique_ptr<RowContextMenu> menu(target.buildMenu());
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
    pinFontFamilies(QStringLiteral("Inter"), QStringLiteral("DejaVu Sans Mono"));
    QTemporaryDir temporary;
    temporary.setAutoRemove(false);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    QDir().mkpath(out);
    bool ok = true;
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const double scale : {1.0, 1.25}) {
            ok &= renderRows(out, scheme, scale);
        }
    }
    ok &= renderMenu(out, 1, "single");
    ok &= renderMenu(out, 3, "three-marked");
    return ok ? 0 : 1;
}
