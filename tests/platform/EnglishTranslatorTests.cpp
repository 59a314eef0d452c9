#include "platform/EnglishTranslator.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

using namespace tovanel;

// The embedded translation is found, and the counted texts take its English forms whatever language the system
// reports: the forms follow the translation's own plural rules, not the locale's.
TEST(EnglishTranslator, GivesCountedTextsTheirEnglishFormsInAnyLocale)
{
    EnglishTranslator english;
    ASSERT_TRUE(english.isLoaded());
    EXPECT_EQ(english.translate("SidePreview", "%n words", nullptr, 1), QStringLiteral("%n word"));
    EXPECT_EQ(english.translate("SidePreview", "%n words", nullptr, 5), QStringLiteral("%n words"));

    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Polish), QLocale(QLocale::Japanese)}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(QCoreApplication::translate("tovanel::ActionTargets", "Deleted %n clips", nullptr, 1),
            QStringLiteral("Deleted 1 clip"))
            << locale.name().toStdString();
        EXPECT_EQ(QCoreApplication::translate("tovanel::ActionTargets", "Deleted %n clips", nullptr, 2),
            QStringLiteral("Deleted 2 clips"))
            << locale.name().toStdString();
    }
    QLocale::setDefault(before);
}
