#include "detail/ChipFlowLayout.h"
#include "detail/CollectionChips.h"
#include "settings/ThemePalette.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// A chip of a fixed ideal size that, measured at a narrower width, takes that width and keeps its height.
ChipMeasure chip(double width, double height, QList<std::optional<double>>* proposals = nullptr)
{
    return [=](std::optional<double> proposed) {
        if (proposals)
            proposals->append(proposed);
        return proposed ? QSizeF(std::min(width, *proposed), height) : QSizeF(width, height);
    };
}

SmartCollection collection(const QString& name, CollectionKind kind, std::optional<QString> colorID)
{
    SmartCollection value;
    value.id = QUuid::createUuid();
    value.name = name;
    value.kind = kind;
    value.colorID = std::move(colorID);
    return value;
}

} // namespace

TEST(ChipFlowTests, MeasuringBreaksLinesAtTheRightEdge)
{
    EXPECT_EQ(chipFlowSize({}, 130.0, 6), QSizeF(130, 0));
    EXPECT_EQ(chipFlowSize({}, std::nullopt, 6), QSizeF(0, 0));
    const QList<ChipMeasure> three {chip(50, 20), chip(60, 20), chip(70, 20)};
    EXPECT_EQ(chipFlowSize(three, 130.0, 6), QSizeF(130, 46));
    EXPECT_EQ(chipFlowPlacement(three, QRectF(10, 5, 130, 100), 6),
        (QList<QRectF> {QRectF(10, 5, 50, 20), QRectF(66, 5, 60, 20), QRectF(10, 31, 70, 20)}));
    // Without a width: one line, a spacing after every chip.
    EXPECT_EQ(chipFlowSize({chip(40, 20), chip(30, 20)}, std::nullopt, 6), QSizeF(82, 20));
    // Touching the right edge stays; one point more wraps.
    EXPECT_EQ(chipFlowSize({chip(50, 20), chip(74, 20)}, 130.0, 6).height(), 20);
    EXPECT_EQ(chipFlowSize({chip(50, 20), chip(75, 20)}, 130.0, 6).height(), 46);
}

TEST(ChipFlowTests, AChipWiderThanTheWidthIsMeasuredAgainAndDrawnNoWider)
{
    QList<std::optional<double>> proposals;
    const QList<ChipMeasure> chips {chip(40, 20), chip(200, 20, &proposals)};
    const auto frames = chipFlowPlacement(chips, QRectF(0, 0, 130, 100), 6);
    EXPECT_EQ(frames[1], QRectF(0, 26, 130, 20));
    EXPECT_TRUE(proposals.contains(std::optional<double>(130)));
    // First on its line: it stays there.
    EXPECT_EQ(chipFlowPlacement({chip(200, 20)}, QRectF(0, 0, 130, 100), 6).first(), QRectF(0, 0, 130, 20));
}

TEST(CollectionChipsTests, DotsBadgesAndOneLineNames)
{
    CollectionChips chips({collection(QStringLiteral("Work"), CollectionKind::manual, QStringLiteral("blue")),
        collection(QStringLiteral("Links"), CollectionKind::smart, std::nullopt),
        collection(QStringLiteral("Odd"), CollectionKind::manual, QStringLiteral("teal"))});
    ASSERT_EQ(chips.chips().size(), 3);
    EXPECT_EQ(chips.chips()[0]->dotColor(), *CollectionColor::color(QStringLiteral("blue")));
    EXPECT_EQ(chips.chips()[1]->dotColor(), Palette::textQuaternary().light);
    EXPECT_EQ(chips.chips()[2]->dotColor(), Palette::textQuaternary().light);
    EXPECT_FALSE(chips.chips()[0]->hasBadge());
    EXPECT_TRUE(chips.chips()[1]->hasBadge());

    // A long name is cut to one line in a narrow column; the chip keeps one line's height.
    CollectionChips narrow(
        {collection(QStringLiteral("A very long collection name indeed"), CollectionKind::manual, std::nullopt)});
    narrow.resize(120, 100);
    narrow.show();
    narrow.layout()->activate();
    CollectionChip* only = narrow.chips().first();
    EXPECT_LE(only->width(), 120);
    EXPECT_TRUE(only->shownName().endsWith(QChar(0x2026))) << only->shownName().toStdString();
    EXPECT_EQ(only->height(), only->sizeHint().height());
}
