/*
 * Compares text drawn by ShapedText::draw() with QPainter::drawText(), pixel for pixel. paint()
 * sets up the same image and painter for both and differs only in the drawing call, so a mismatch
 * points to that call.
 */
#include "ui/ShapedText.h"
#include "ui/UiFont.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

struct Scene {
    QFont font;
    QPointF origin;
    QPointF translation;
    qreal ratio = 1;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QColor background;
};

QImage paint(const Scene& scene, const QString& text, bool kept)
{
    // Sized in device pixels: a ratio of 2 gives 320 × 80, while the painter still works in 160 ×
    // 40. The ratio has to be set before the painter begins.
    QImage image(QSize(160, 40) * scene.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scene.ratio);
    image.fill(scene.background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setLayoutDirection(scene.direction);
    painter.translate(scene.translation);
    painter.setFont(scene.font);
    // Slightly transparent, so that glyphs drawn twice or blended differently change the pixels.
    painter.setPen(QColor(30, 60, 200, 220));
    if (kept)
        ShapedText::draw(painter, scene.origin, text);
    else
        painter.drawText(scene.origin, text);
    return image;
}

} // namespace

// A kept label's pixels are drawText's: at whole and fractional positions, under a fractional translation, on an
// opaque or a clear device, at twice the pixel ratio, right to left, drawn first or drawn again from the cache.
TEST(ShapedText, PaintsWhatDrawTextPaints)
{
    QFont spaced = uiFont(11, QFont::Normal);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const QList<Scene> scenes {
        {uiFont(11, QFont::Normal), {4, 24}, {}, 1, Qt::LeftToRight, Qt::white},
        {uiFont(10.5, QFont::Medium), {4.3, 23.6}, {0.4, 0.7}, 1, Qt::LeftToRight, Qt::white},
        {uiFont(13, QFont::DemiBold), {7.77, 25.25}, {12, 0.5}, 1, Qt::LeftToRight, Qt::transparent},
        {monospacedFont(12), {3.5, 22.5}, {}, 2, Qt::LeftToRight, QColor(20, 20, 20)},
        {spaced, {2.2, 24.9}, {}, 1, Qt::RightToLeft, Qt::white},
    };
    const QStringList texts {QStringLiteral("now"), QStringLiteral("2m"), QStringLiteral("Yesterday"),
        QStringLiteral("12:45"), QStringLiteral("⌘↩ 3"), QStringLiteral("منذ 5 د"), QStringLiteral("Löschen ✓")};
    // The second round asks for texts already drawn in the first. Within a round the scenes share
    // their texts but not their fonts, so a cache that told entries apart by text alone would fail
    // as well.
    for (int round = 0; round < 2; ++round) {
        for (qsizetype i = 0; i < scenes.size(); ++i) {
            for (const QString& text : texts) {
                const QImage expected = paint(scenes[i], text, false);
                EXPECT_EQ(paint(scenes[i], text, true), expected)
                    << "scene " << i << " text " << text.toStdString() << " round " << round;
            }
        }
    }
}
