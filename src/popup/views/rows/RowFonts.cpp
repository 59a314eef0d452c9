/*
 * Hands out a row's fonts, sized by multiplying a fixed base size by the interface scale, and
 * measures text in them. The QFont getters go through one table that builds a font at its first
 * request and returns it afterwards; time returns a TextRun instead and bypasses the table.
 */
#include "popup/views/rows/RowFonts.h"

#include "ui/TextWidths.h"
#include "ui/UiFont.h"

#include <QCoreApplication>
#include <QHash>

namespace tovanel::RowFonts {

namespace {

struct FontKey {
    double size;
    int weight;
    bool mono;
    bool tabular;
    bool operator==(const FontKey&) const = default;
};

// Has to cover no field that operator== ignores, or equal keys could hash apart.
size_t qHash(const FontKey& key, size_t seed = 0) noexcept
{
    return ::qHashMulti(seed, key.size, key.weight, key.mono, key.tabular);
}

// Sizes are matched exactly and entries stay for the life of the process: size 13 at scale 1.25 is
// kept as 16.25 beside the plain 13. The static table has no lock, so callers must share one
// thread.
QFont cached(double size, QFont::Weight weight, bool mono = false, bool tabular = false)
{
    static QHash<FontKey, QFont> fonts;
    const FontKey key {size, static_cast<int>(weight), mono, tabular};
    auto found = fonts.constFind(key);
    if (found != fonts.constEnd()) {
        return *found;
    }
    QFont font = mono ? monospacedFont(size, weight) : uiFont(size, weight);
    (void)tabular;
    fonts.insert(key, font);
    return font;
}

} // namespace

QFont line(QFont::Weight weight, double uiScale)
{
    return cached(13 * uiScale, weight);
}
QFont note(double uiScale)
{
    return cached(11.5 * uiScale, QFont::Normal);
}
TextRun time(const QString& text, double uiScale)
{
    return TextRun {text, 11 * uiScale, QFont::Medium, true};
}
QFont dotsPlus(double uiScale)
{
    return cached(8 * uiScale, QFont::DemiBold);
}
QFont copiedLabel(double uiScale)
{
    return cached(10 * uiScale, QFont::DemiBold);
}
QFont codeMiniature(double uiScale)
{
    return cached(9 * uiScale, QFont::Medium, true);
}
QFont colorLabel(double uiScale)
{
    return cached(7.5 * uiScale, QFont::DemiBold, true);
}
QFont letter(double uiScale)
{
    return cached(17 * uiScale, QFont::Bold);
}

QString copiedText()
{
    return QCoreApplication::translate("ClipRow", "Copied", "Row flash after a copy.");
}

double width(const QFont& font, const QString& text)
{
    // Every repaint measures the rows' lines and labels again: the widths are kept.
    return textWidth(font, text);
}

double height(const QFont& font)
{
    return fontHeight(font);
}

} // namespace tovanel::RowFonts
