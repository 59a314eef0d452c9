/*
 * Checks the swatch's calculations without painting: which ink its sample text takes on a given
 * hex colour, and which squares its checkerboard path holds.
 */
#include "core/ColorHelpers.h"
#include "ui/controls/ColorSwatch.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <gtest/gtest.h>

using namespace tovanel;

// White wins while 1.05 / (L + 0.05) is at least (L + 0.05) / 0.05, that is up to L ≈ 0.1791.
// Greys 117 and 118 sit on either side of that limit; pure red, at L = 0.2126, already takes
// black.
TEST(ColorSwatch, SampleIsWhiteOrBlackByContrast)
{
    const std::vector<std::pair<const char*, QColor>> cases {
        {"#000000", Qt::white},
        {"#FFFFFF", Qt::black},
        {"#757575", Qt::white}, // grey 117, L ≈ 0.1779
        {"#767676", Qt::black}, // grey 118, L ≈ 0.1812
        {"#808080", Qt::black},
        {"#FF0000", Qt::black},
        {"#0000FF", Qt::white},
        {"#008000", Qt::white},
    };
    for (const auto& [hex, expected] : cases) {
        EXPECT_EQ(swatchSampleColor(QString::fromLatin1(hex)), expected) << hex;
    }
    // Five digits or a colour name give no value, so a caller must handle a swatch without a
    // sample colour.
    EXPECT_FALSE(swatchSampleColor(QStringLiteral("#12345")).has_value());
    EXPECT_FALSE(swatchSampleColor(QStringLiteral("teal")).has_value());
    // The threshold: white exactly up to √0.0525 − 0.05, a tie included.
    const double threshold = std::sqrt(0.0525) - 0.05;
    EXPECT_TRUE(swatchSampleIsWhite(threshold - 1e-9));
    EXPECT_FALSE(swatchSampleIsWhite(threshold + 1e-9));
    EXPECT_EQ(swatchSampleText(), QStringLiteral("Aa"));
}

TEST(ColorSwatch, CheckerboardSquaresStartAtTheShapesOrigin)
{
    // Splits the path into its separate squares. The lists are compared in order, so the squares
    // must come row by row, from left to right.
    const auto squares = [](const QPainterPath& path) {
        QList<QRectF> rects;
        for (const QPolygonF& polygon : path.toSubpathPolygons()) {
            rects.append(polygon.boundingRect());
        }
        return rects;
    };
    // 20 × 8 with cells of 8: one row of three columns, the first and third filled, the third reaching past 20.
    EXPECT_EQ(squares(checkerboardPath(QRectF(0, 0, 20, 8), 8)), (QList<QRectF> {{0, 0, 8, 8}, {16, 0, 8, 8}}));
    // The rectangle's origin is not added.
    EXPECT_EQ(squares(checkerboardPath(QRectF(5, 7, 20, 8), 8)), (QList<QRectF> {{0, 0, 8, 8}, {16, 0, 8, 8}}));
    // Two rows alternate.
    EXPECT_EQ(squares(checkerboardPath(QRectF(0, 0, 16, 9), 8)), (QList<QRectF> {{0, 0, 8, 8}, {8, 8, 8, 8}}));
    // A zero or negative cell, an infinite width and an empty rectangle must all give an empty
    // path, as none of them yields a usable count of columns and rows.
    EXPECT_TRUE(checkerboardPath(QRectF(0, 0, 20, 8), 0).isEmpty());
    EXPECT_TRUE(checkerboardPath(QRectF(0, 0, 20, 8), -8).isEmpty());
    EXPECT_TRUE(checkerboardPath(QRectF(0, 0, qInf(), 8), 8).isEmpty());
    EXPECT_TRUE(checkerboardPath(QRectF(0, 0, 0, 0), 8).isEmpty());
}
