#include "ui/TextWidths.h"
#include "ui/UiFont.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace tovanel;

// A kept width is the width of that text in that font: fonts that differ in any one property the measure depends on
// are kept apart, whichever is asked first.
TEST(TextWidths, KeptPerFontAndText)
{
    const QFont base = uiFont(13, QFont::Normal);
    QFont italic = base;
    italic.setItalic(true);
    QFont spaced = base;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QFont percent = base;
    percent.setLetterSpacing(QFont::PercentageSpacing, 3);
    QFont capitals = base;
    capitals.setCapitalization(QFont::AllUppercase);
    const QList<QFont> fonts {base, uiFont(13, QFont::Bold), uiFont(20, QFont::Normal), monospacedFont(13), italic,
        spaced, percent, capitals};
    for (int round = 0; round < 2; ++round) {
        for (const QFont& font : fonts) {
            for (const QString& text : {QStringLiteral("now"), QStringLiteral("Yesterday"), QStringLiteral("iii")}) {
                EXPECT_DOUBLE_EQ(textWidth(font, text), QFontMetricsF(font).horizontalAdvance(text))
                    << font.toString().toStdString() << " " << text.toStdString() << " round " << round;
            }
            EXPECT_DOUBLE_EQ(fontHeight(font), QFontMetricsF(font).height()) << font.toString().toStdString();
        }
    }
}
