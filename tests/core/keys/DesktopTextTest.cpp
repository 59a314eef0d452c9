/*
 * Checks desktopText() first on fixed phrases with an exact expected result, then on the texts of
 * the translation files, where only the absence of certain words is checked. textsOf() supplies
 * those texts, read from the source tree that TOVANEL_TEST_SOURCE_DIR names. A file that can't be
 * read yields an empty list, so the second test depends on its count check to notice that.
 */
#include "core/keys/DesktopText.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// The texts of a translations file: its sources, or its translations (each plural form apart).
QStringList textsOf(const QString& file, bool sources)
{
    QFile ts(qEnvironmentVariable("TOVANEL_TEST_SOURCE_DIR") + QStringLiteral("/translations/") + file);
    if (!ts.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd()) {
        // False here means an end tag was reached, not that the file is finished, so the loop goes
        // on until atEnd(). A parse error also makes atEnd() true and ends the loop with the texts
        // gathered so far.
        if (!xml.readNextStartElement())
            continue;
        if (sources && xml.name() == QLatin1String("source"))
            texts.append(xml.readElementText());
        else if (!sources && (xml.name() == QLatin1String("numerusform") || xml.name() == QLatin1String("translation")))
            texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return texts;
}

} // namespace

TEST(DesktopText, TurnsTheOtherDesktopsWordsAndChords)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Another app or macOS is already using it.", "Another app or the desktop is already using it."},
        {"the menu bar icon still opens it", "the tray icon still opens it"},
        {"then open Tovanel from the menu bar to find it", "then open Tovanel from the tray icon to find it"},
        {"Copied — press ⌘V to paste", "Copied — press Ctrl+V to paste"},
    };
    // The second and third cases differ in one word: "menu bar icon" must become "tray icon", not
    // "tray icon icon", while "menu bar" alone gains the word.
    for (const auto& c : cases)
        EXPECT_EQ(desktopText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

// Every text users read, in English and in every translation, names this desktop's things once the display rule
// has turned its words and chords: no Keychain, Finder, menu bar, Dock, macOS, ⌘ or ⌥ is left (three backup errors
// said "Keychain").
TEST(DesktopText, NoTextNamesTheOtherDesktopAfterTheDisplayRule)
{
    // contains() is case-sensitive here, which is why the menu bar is listed in three spellings.
    const QStringList words {QStringLiteral("Keychain"), QStringLiteral("Finder"), QStringLiteral("menu bar"),
        QStringLiteral("Menu bar"), QStringLiteral("Menu Bar"), QStringLiteral("Dock"), QStringLiteral("macOS"),
        QStringLiteral("⌘"), QStringLiteral("⌥")};
    struct Source {
        QString file;
        bool sources;
    };
    const QList<Source> files {{QStringLiteral("tovanel_de.ts"), true}, {QStringLiteral("tovanel_en.ts"), false},
        {QStringLiteral("tovanel_de.ts"), false}, {QStringLiteral("tovanel_es.ts"), false},
        {QStringLiteral("tovanel_fr.ts"), false}, {QStringLiteral("tovanel_ja.ts"), false},
        {QStringLiteral("tovanel_ko.ts"), false}, {QStringLiteral("tovanel_zh_Hans.ts"), false},
        {QStringLiteral("tovanel_zh_Hant.ts"), false}};
    for (const Source& source : files) {
        const QStringList texts = textsOf(source.file, source.sources);
        // Without a minimum count, a missing file would give no texts and the loop below would
        // pass without checking anything. The English file has a much lower minimum than the
        // others.
        ASSERT_GT(texts.size(), source.file.endsWith(QLatin1String("en.ts")) ? 10 : 500) << source.file.toStdString();
        for (const QString& text : texts) {
            const QString shown = desktopText(text);
            for (const QString& word : words)
                EXPECT_FALSE(shown.contains(word))
                    << source.file.toStdString() << (source.sources ? " (source): " : ": ") << shown.toStdString();
        }
    }
}
