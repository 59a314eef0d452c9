#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdio>
#include <random>
#include <string>

namespace tovanel::testing {

// A history item with the fields the search reads; the identifier is fixed by the number so orders are predictable.
inline ClipboardEntry searchEntry(
    const QString& text, ClipboardContentType kind = ClipboardContentType::Text, int number = 1, double copiedAt = 0)
{
    ClipboardEntry entry;
    entry.id = QUuid(QStringLiteral("00000000-0000-4000-8000-%1").arg(number, 12, 10, QLatin1Char('0')));
    entry.kind = kind;
    entry.text = text;
    entry.createdAt = Timestamp::fromReferenceSeconds(copiedAt);
    entry.copiedAt = Timestamp::fromReferenceSeconds(copiedAt);
    return entry;
}

// Pieces of text that exercise every route of the matcher: ASCII letters in both cases, the letters that case hazards
// lower-case into, the hazards themselves, fold triggers (hiragana, fullwidth, halfwidth katakana), katakana, sharp
// s, Greek sigma, combining marks, white space of several kinds and a character outside the BMP.
inline const QStringList& searchTextPieces()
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

// Up to maxPieces random pieces.
inline QString randomSearchText(std::mt19937& random, int maxPieces)
{
    QString text;
    const int count = static_cast<int>(random() % static_cast<unsigned>(maxPieces + 1));
    for (int k = 0; k < count; ++k)
        text += searchTextPieces()[static_cast<qsizetype>(random() % searchTextPieces().size())];
    return text;
}

// The scalars of a text in hexadecimal, for failure messages.
inline std::string hex(const QString& text)
{
    std::string out;
    for (char32_t c : text.toUcs4()) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

} // namespace tovanel::testing
