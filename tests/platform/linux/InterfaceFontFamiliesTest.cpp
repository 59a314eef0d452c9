#include "platform/linux/InterfaceFontFamilies.h"

#include "platform/linux/HanGlyphLanguage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QtGlobal>

#include <cstdlib>
#include <gtest/gtest.h>

using namespace tovanel;

// A Japanese, Chinese or Korean interface draws with the family the desktop's font resolves to for Latin text first,
// and its own script's family after it; the CJK family first drew "·" and "×" full width in every Latin text.
TEST(InterfaceFontFamilies, TheLatinFamilyComesFirstAndTheLanguagesOwnAfterIt)
{
    const QString latin = InterfaceFontFamilies::resolvedFor(QStringLiteral("Sans Serif"), "en");
    ASSERT_FALSE(latin.isEmpty());
    for (const char* code : {"ja", "zh-Hans", "zh-Hant", "ko"}) {
        const QStringList families = InterfaceFontFamilies::forInterface(QStringLiteral("Sans Serif"), code);
        ASSERT_FALSE(families.isEmpty()) << code;
        EXPECT_EQ(families.first(), latin) << code;
        const QString own = InterfaceFontFamilies::resolvedFor(
            QStringLiteral("Sans Serif"), HanGlyphLanguage::fontconfigLanguageFor(QString::fromLatin1(code)));
        if (own != latin) {
            EXPECT_EQ(families, (QStringList {latin, own})) << code;
        }
        // The middle dot of a caption keeps its Latin width.
        QFont font;
        font.setFamilies(families);
        font.setPixelSize(20);
        EXPECT_LT(QFontMetricsF(font).horizontalAdvance(QStringLiteral("·")), 10) << code;
    }
}

// A language that writes no Han keeps the desktop's font as it is, as does a font that names one family for all.
TEST(InterfaceFontFamilies, OtherLanguagesAndSingleFamiliesKeepTheDesktopsFont)
{
    for (const char* code : {"en", "de", "fr", "es"})
        EXPECT_TRUE(InterfaceFontFamilies::forInterface(QStringLiteral("Sans Serif"), code).isEmpty()) << code;
    EXPECT_EQ(InterfaceFontFamilies::forInterface(QStringLiteral("DejaVu Sans Mono"), QStringLiteral("ja")),
        QStringList {QStringLiteral("DejaVu Sans Mono")})
        << "a family fontconfig has, for Latin and Japanese alike: no second one";
}

// With the process's default languages those of the interface (a Chinese locale, or HanGlyphLanguage for another),
// every language's Latin family still comes first: fontconfig's Chinese rules bind their CJK family strongly, and it
// drew all Latin text, with full-width "·" and "×", in Simplified and Traditional Chinese alone. Each language runs in
// a process of its own: fontconfig keeps the languages it read first.
TEST(InterfaceFontFamilies, TheLatinFamilyComesFirstWhateverTheDefaultLanguage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* code : {"ja", "zh-Hans", "zh-Hant", "ko"}) {
        EXPECT_EXIT(
            {
                qputenv("FC_LANG", HanGlyphLanguage::fontconfigLanguageFor(QString::fromLatin1(code)));
                const QStringList families = InterfaceFontFamilies::forInterface(QStringLiteral("Sans Serif"), code);
                const QStringList monospaced = InterfaceFontFamilies::forInterface(QStringLiteral("Monospace"), code);
                QFont font;
                font.setFamilies(families);
                font.setPixelSize(20);
                const bool latinFirst = families.size() == 2 && monospaced.size() == 2
                    && QFontMetricsF(font).horizontalAdvance(QStringLiteral("·")) < 10;
                std::exit(latinFirst ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << code;
    }
}
