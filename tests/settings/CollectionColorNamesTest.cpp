#include "settings/CollectionColorNames.h"

#include "settings/ThemePalette.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

TEST(CollectionColorNames, PaletteNamesAndOtherIdentifiers)
{
    const QStringList expected {"Red", "Amber", "Yellow", "Green", "Blue", "Purple", "Stone"};
    ASSERT_EQ(CollectionColor::order().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(CollectionColor::displayName(CollectionColor::order().at(i)), expected.at(i));
    // Outside the palette: the identifier itself, each word capitalised, the rest lower case.
    EXPECT_EQ(CollectionColor::displayName("teal"), "Teal");
    EXPECT_EQ(CollectionColor::displayName("deep SEA blue"), "Deep Sea Blue");
    EXPECT_EQ(CollectionColor::displayName("RED"), "Red"); // not the palette's red, but named alike
    EXPECT_EQ(CollectionColor::displayName(QString()), QString());

    EXPECT_EQ(CollectionColor::dotAccessibleName(std::nullopt), "None");
    EXPECT_EQ(CollectionColor::dotAccessibleName(QStringLiteral("stone")), "Stone");
    EXPECT_EQ(CollectionColor::dotAccessibleName(QStringLiteral("teal")), "Teal");
}

TEST(CollectionColorNames, ADotIsSelectedOnlyByItsOwnIdentifier)
{
    using CollectionColor::dotSelected;
    EXPECT_TRUE(dotSelected(std::nullopt, std::nullopt));
    EXPECT_FALSE(dotSelected(std::nullopt, QStringLiteral("blue")));
    EXPECT_FALSE(dotSelected(QStringLiteral("blue"), std::nullopt));
    EXPECT_TRUE(dotSelected(QStringLiteral("blue"), QStringLiteral("blue")));
    EXPECT_FALSE(dotSelected(QStringLiteral("Blue"), QStringLiteral("blue"))); // exact
    EXPECT_FALSE(dotSelected(QStringLiteral("teal"), std::nullopt)); // an unknown colour selects no dot
}

TEST(CollectionColorNames, SwatchPixels)
{
    // 12 points at 2×: a filled disc 10 points across with a 1-point margin, or a ring for no colour.
    const QImage stone = CollectionColor::menuSwatchImage(QStringLiteral("stone"), 12, 2, ColorScheme::light);
    ASSERT_EQ(stone.size(), QSize(24, 24));
    EXPECT_EQ(stone.pixelColor(12, 12).rgb(), QColor::fromRgbF(0.549f, 0.5216f, 0.4784f).rgb());
    EXPECT_EQ(stone.pixelColor(0, 12).alpha(), 0); // the margin
    for (const std::optional<QString>& id : {std::optional<QString>(), std::optional<QString>("teal")}) {
        const QImage ring = CollectionColor::menuSwatchImage(id, 12, 2, ColorScheme::light);
        EXPECT_EQ(ring.pixelColor(12, 12).alpha(), 0); // hollow
        EXPECT_GT(ring.pixelColor(12, 3).alpha(), 0); // the ring's top
    }
}

} // namespace
} // namespace tovanel
