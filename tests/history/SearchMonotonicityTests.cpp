#include "history/HistorySearchRanking.h"
#include "history/SearchTestSupport.h"

#include <gtest/gtest.h>
#include <random>

using namespace tovanel;
using namespace tovanel::HistorySearch;
using tovanel::testing::searchEntry;

// The popup narrows its results as the user types: a longer query must never match an item that its prefix did not.
// Random texts and queries are drawn from pieces that exercise every route of the matcher: ASCII letters in both
// cases, the letters that case hazards lower-case into, the hazards themselves, fold triggers (hiragana, fullwidth,
// halfwidth katakana), katakana, sharp s, Greek sigma, combining marks, white space of several kinds and a
// character outside the BMP.
namespace {

const QStringList& pieces()
{
    static const QStringList list {
        "a",
        "b",
        "A",
        "B",
        "i",
        "k",
        "I",
        "K",
        "s",
        "S",
        "e",
        " ",
        "  ",
        "\t",
        "\n",
        "ab",
        "ki",
        QString::fromUtf16(u"\u0130"),
        QString::fromUtf16(u"\u212A"),
        QString::fromUtf16(u"\u00DF"),
        QString::fromUtf16(u"\u00E9"),
        QString::fromUtf16(u"\u00C9"),
        QString::fromUtf16(u"\u0301"),
        QString::fromUtf16(u"\u3042"),
        QString::fromUtf16(u"\u30A2"),
        QString::fromUtf16(u"\uFF71"),
        QString::fromUtf16(u"\u304B"),
        QString::fromUtf16(u"\u30AB"),
        QString::fromUtf16(u"\u3099"),
        QString::fromUtf16(u"\uFF9E"),
        QString::fromUtf16(u"\uFF21"),
        QString::fromUtf16(u"\uFF41"),
        QString::fromUtf16(u"\u3000"),
        QString::fromUtf16(u"\u00A0"),
        QString::fromUtf16(u"\u03A3"),
        QString::fromUtf16(u"\u03C3"),
        QString::fromUtf16(u"\u03C2"),
        QString::fromUtf16(u"\u6F22"),
        QString::fromUtf16(u"\U0001F600"),
        "\r\n",
    };
    return list;
}

std::string hex(const QString& text)
{
    std::string out;
    for (char32_t c : text.toUcs4()) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

QString randomText(std::mt19937& random, int maxPieces)
{
    QString text;
    const int count = static_cast<int>(random() % static_cast<unsigned>(maxPieces + 1));
    for (int k = 0; k < count; ++k)
        text += pieces()[static_cast<qsizetype>(random() % pieces().size())];
    return text;
}

} // namespace

TEST(SearchMonotonicity, ExtendingAQueryNeverAddsMatches)
{
    std::mt19937 random(20240501);
    QList<ClipboardEntry> items;
    for (int i = 0; i < 120; ++i) {
        ClipboardEntry entry = searchEntry(randomText(random, 12), ClipboardContentType::Text, i);
        if (i % 5 == 0)
            entry.note = randomText(random, 6);
        if (i % 7 == 0)
            entry.title = randomText(random, 4);
        items.append(entry);
    }

    int checkedPairs = 0;
    for (int round = 0; round < 2500; ++round) {
        const QString shorter = randomText(random, 3);
        const QString longer = shorter + randomText(random, 2);
        const auto shortQuery = prepare(shorter);
        const auto longQuery = prepare(longer);
        if (!longQuery)
            continue;
        const Needle shortNeedle(shorter);
        const Needle longNeedle(longer);
        for (const ClipboardEntry& item : items) {
            if (shortQuery && scoreEntry(item, *longQuery)) {
                ASSERT_TRUE(scoreEntry(item, *shortQuery))
                    << "query [" << hex(shorter) << "] -> [" << hex(longer) << "] text [" << hex(item.text)
                    << "] note [" << hex(item.note.value_or(QString())) << "] title ["
                    << hex(item.title.value_or(QString())) << "]";
            }
            if (longNeedle.matchesText(item.text)) {
                ASSERT_TRUE(shortNeedle.matchesText(item.text))
                    << "needle [" << hex(shorter) << "] -> [" << hex(longer) << "] text [" << hex(item.text) << "]";
            }
            ++checkedPairs;
        }
    }
    EXPECT_GT(checkedPairs, 100000);
}
