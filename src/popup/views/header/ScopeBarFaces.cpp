/*
 * Measures and paints the capsules of the strip's chips and pills. A caller first asks faceSize
 * for the room, then paintCapsule fills that rectangle and hands back the inner row, in which the
 * icon and text functions place their parts. The functions keep no state between calls, so the two
 * halves agree only because they use the same insets, row spacing, font and scale; a change to one
 * of these in the measuring must be made in the painting too.
 */
#include "popup/views/header/ScopeBarFaces.h"

#include "settings/ThemePalette.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/images/AppIconCache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tovanel::ScopeBarFaces {

// Scales below 1 count as 1: 0.8 gives 1, while 1.5 stays 1.5.
double scale(const ViewEnvironment& environment)
{
    return std::max(1.0, environment.uiScale);
}

namespace {

// Used by both faceSize and paintText: at s = 2 a chip's icon box grows from 12 to 24, but the gap
// stays 4.
constexpr double kRowSpacing = 4; // not scaled

// Joins several lambdas into one visitor, so std::visit picks the branch by the type of the
// alternative held. An alternative that no branch accepts stops the build instead of being skipped
// at run time.
template<class... F> struct Overloaded : F... {
    using F::operator()...;
};
template<class... F> Overloaded(F...) -> Overloaded<F...>;

// The collection symbol's colour: its palette colour, else the fallback ink.
QColor collectionInk(
    const ScopeBarCollectionFace& face, const SchemeColor& fallback, const ViewEnvironment& environment)
{
    // An empty result means the id has no palette colour; chips and pills then each pass their own
    // fallback.
    if (const std::optional<QColor> color = CollectionColor::color(face.colorID))
        return *color;
    return environment.resolve(fallback);
}

QString collectionSymbol(const ScopeBarCollectionFace& face)
{
    return face.kind == CollectionKind::smart ? QStringLiteral("line.3.horizontal.decrease.circle")
                                              : QStringLiteral("tray.full");
}

// False, with nothing drawn, when the application has no icon.
bool paintAppIcon(QPainter& painter, const QRectF& box, const QString& bundleID, double side)
{
    // Looked up first, so that the caller can still draw something else in the box when this
    // returns false.
    const std::optional<QIcon> icon = AppIconCache::shared().icon(bundleID);
    if (!icon)
        return false;
    const QRectF target(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The pixmap is asked for in whole points, rounded up, and at the device's pixel ratio to stay
    // sharp. At s = 1.5 a side of 11 × s is 16.5, so a 17-point pixmap is drawn down into a
    // 16.5-point target, which is why smooth scaling is turned on.
    const QPixmap pixmap = icon->pixmap(QSize(int(std::ceil(side)), int(std::ceil(side))), ratio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    painter.restore();
    return true;
}

// A pill's application: its icon, else the window symbol, so that the icon-only tier never shows an empty pill.
void paintPillApp(QPainter& painter, const QRectF& slot, const QString& bundleID, const ViewEnvironment& environment)
{
    const double s = scale(environment);
    if (!paintAppIcon(painter, slot, bundleID, 11 * s))
        drawSymbol(painter, slot, u"macwindow", 10 * s, environment.resolve(Palette::textSecondary()));
}

} // namespace

QFont labelFont(double s)
{
    return uiFont(10 * s);
}

// With s = 1, an icon of 12 and a text 40 wide, the row is 12 + 4 + 40 = 56 and the capsule 76
// wide. Without text the same chip is 12 + 20 = 32 wide and 12 + 6 = 18 high. The gap is added
// only when both parts are there.
QSizeF faceSize(double iconWidth, const QString& text, double s)
{
    const QFontMetricsF metrics(labelFont(s));
    double width = iconWidth;
    if (!text.isEmpty())
        width += (iconWidth > 0 ? kRowSpacing : 0) + metrics.horizontalAdvance(text);
    const double height = std::max(text.isEmpty() ? 0.0 : metrics.height(), iconWidth);
    // Both insets of each axis together; paintCapsule takes half of each off every side, so the
    // two must change together.
    return {width + 20 * s, height + 6 * s};
}

QRectF paintCapsule(QPainter& painter, const QRectF& rect, const ViewEnvironment& environment, double fillOpacity)
{
    QColor fill = environment.resolve(Palette::subtleFill());
    // Multiplies the palette's own alpha instead of replacing it: a fill of alpha 0.2 at an
    // opacity of 0.5 ends at 0.1.
    fill.setAlphaF(float(fill.alphaF() * fillOpacity));
    // Half the height turns the short ends into half circles at any scale.
    const double radius = rect.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(rect, radius, radius);
    painter.fillPath(capsule, fill);
    const double s = scale(environment);
    return rect.adjusted(10 * s, 3 * s, -10 * s, -3 * s);
}

void paintText(
    QPainter& painter, const QRectF& row, double iconWidth, const QString& text, const ViewEnvironment& environment)
{
    if (text.isEmpty())
        return;
    // The same rule as in faceSize: without an icon there is no gap, and the text starts at the
    // row's left edge.
    const double offset = iconWidth > 0 ? iconWidth + kRowSpacing : 0;
    painter.setFont(labelFont(scale(environment)));
    painter.setPen(environment.resolve(Palette::textSecondary()));
    painter.drawText(row.adjusted(offset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

double chipIconBox(double s)
{
    return 12 * s;
}

void paintChipIcon(
    QPainter& painter, const QRectF& box, const ScopeBarChip& chip, const ViewEnvironment& environment, double opacity)
{
    if (opacity <= 0)
        return;
    const double s = scale(environment);
    painter.save();
    // Multiplied into the painter's current opacity, so a fade already set by the caller still
    // applies; restore then puts the caller's value back.
    painter.setOpacity(painter.opacity() * opacity);
    const QColor ink = environment.resolve(Palette::textSecondary());
    std::visit(Overloaded {
                   [&](const ScopeBarChip::AppScope& app) { paintAppIcon(painter, box, app.bundleID, 11 * s); },
                   [&](const ScopeBarChip::ContextScope&) {
                       drawSymbol(painter, box, u"macwindow.on.rectangle", 10 * s, ink);
                   },
                   [&](const ScopeBarChip::Collection& face) {
                       drawSymbol(painter, box, collectionSymbol(face), 10 * s,
                           collectionInk(face, Palette::textTertiary(), environment));
                   },
                   [&](const ScopeBarChip::Type& type) {
                       drawSymbol(painter, box, contentTypeSymbolName(type.kind), 10 * s, ink);
                   },
               },
        chip.kind);
    painter.restore();
}

void paintChipCross(QPainter& painter, const QRectF& box, const ViewEnvironment& environment, double opacity)
{
    // Skips the symbol while the chip is not hovered, when the cross has no opacity at all.
    if (opacity <= 0)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    drawSymbol(painter, box, u"xmark", 8 * scale(environment), environment.resolve(Palette::textSecondary()));
    painter.restore();
}

double pillIconWidth(const ContextStripPill& pill, double s)
{
    // Zero also makes faceSize and paintText drop the gap, so a pill of text alone has even
    // insets.
    if (!pill.hasIcon())
        return 0;
    if (std::holds_alternative<ContextStripPill::OwnApp>(pill.value)
        || std::holds_alternative<ContextStripPill::App>(pill.value))
        return 11 * s;
    return 10 * s;
}

void paintPillIcon(
    QPainter& painter, const QRectF& slot, const ContextStripPill& pill, const ViewEnvironment& environment)
{
    const double s = scale(environment);
    const QColor ink = environment.resolve(Palette::textSecondary());
    // The last two alternatives draw nothing, but they still need a branch because the visitor
    // must accept each one.
    std::visit(
        Overloaded {
            [&](const ContextStripPill::AllClips&) { drawSymbol(painter, slot, u"rectangle.stack", 10 * s, ink); },
            [&](const ContextStripPill::OwnApp& app) { paintPillApp(painter, slot, app.bundleID, environment); },
            [&](const ContextStripPill::App& app) { paintPillApp(painter, slot, app.bundleID, environment); },
            [&](const ContextStripPill::Kind& kind) {
                drawSymbol(painter, slot, contentTypeSymbolName(kind.kind), 10 * s, ink);
            },
            [&](const ContextStripPill::Collection& face) {
                // Quieter than the chip: the tertiary ink without a palette colour.
                drawSymbol(painter, slot, collectionSymbol(face), 10 * s,
                    collectionInk(face, Palette::textQuaternary(), environment));
            },
            [](const ContextStripPill::Rule&) {},
            [](const ContextStripPill::Overflow&) {},
        },
        pill.value);
}

} // namespace tovanel::ScopeBarFaces
