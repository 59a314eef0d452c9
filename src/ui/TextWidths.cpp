/*
 * Measures text widths and font heights once and answers repeated questions from a hash. A call
 * turns the font and text into a key, and the shared look-up either returns the kept number or
 * measures, stores and returns it. Widths and heights have separate hashes, one pair per thread,
 * so no lock is needed.
 */
#include "ui/TextWidths.h"

#include <QFontMetricsF>
#include <QHash>

namespace tovanel {

namespace {

struct WidthKey {
    QString family;
    double pointSize = 0;
    int pixelSize = 0;
    int weight = 0;
    bool italic = false;
    int hinting = 0;
    int styleHint = 0;
    int stretch = 0;
    int capitalization = 0;
    int letterSpacingType = 0;
    double letterSpacing = 0;
    double wordSpacing = 0;
    QString text;
    bool operator==(const WidthKey&) const = default;
};

size_t qHash(const WidthKey& key, size_t seed = 0) noexcept
{
    // Equality compares every member, so a field added to the key belongs in this list and in
    // keyOf() too.
    return ::qHashMulti(seed, key.family, key.pointSize, key.pixelSize, key.weight, key.italic, key.hinting,
        key.styleHint, key.stretch, key.capitalization, key.letterSpacingType, key.letterSpacing, key.wordSpacing,
        key.text);
}

// Enough for every label of a few screens of rows; past it the cache starts again rather than keeping an order.
constexpr qsizetype kKeptWidths = 4096;

WidthKey keyOf(const QFont& font, const QString& text)
{
    // Both sizes are needed: a font sized in pixels reports -1 as its point size, and the other
    // way round.
    return WidthKey {font.family(), font.pointSizeF(), font.pixelSize(), font.weight(), font.italic(),
        static_cast<int>(font.hintingPreference()), static_cast<int>(font.styleHint()), font.stretch(),
        static_cast<int>(font.capitalization()), static_cast<int>(font.letterSpacingType()), font.letterSpacing(),
        font.wordSpacing(), text};
}

template<typename Measure> double remembered(QHash<WidthKey, double>& kept, WidthKey key, Measure measure)
{
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    const double value = measure();
    // Tested before the insert, so a hash never holds more than 4096 entries; the next new key
    // empties it and becomes the first.
    if (kept.size() >= kKeptWidths)
        kept.clear();
    kept.insert(std::move(key), value);
    return value;
}

} // namespace

double textWidth(const QFont& font, const QString& text)
{
    thread_local QHash<WidthKey, double> widths;
    return remembered(widths, keyOf(font, text), [&] { return QFontMetricsF(font).horizontalAdvance(text); });
}

double fontHeight(const QFont& font)
{
    // Heights use an empty text in their key, which in the widths hash would collide with the
    // width of an empty string.
    thread_local QHash<WidthKey, double> heights;
    return remembered(heights, keyOf(font, QString()), [&] { return QFontMetricsF(font).height(); });
}

} // namespace tovanel
