#pragma once

#include <QLatin1StringView>
#include <QStringView>

namespace tovanel::HistorySearch {

// The scanners on which matching, scoring and highlighting are built. They work on the text's own UTF-16 storage
// without copying. Needles given to the ASCII scanners are lower-case ASCII; a text unit from "A" to "Z" is compared
// as its lower-case letter and every other unit unchanged.
//
// Fold triggers are the scalars U+3041 to U+309F (hiragana) and U+FF00 to U+FFEF (halfwidth and fullwidth forms):
// a text holding one must be folded before it can be compared with a folded query.

enum class ScanResult { Found, NotFound, NeedsFolding };

struct ScanOutcome {
    ScanResult result = ScanResult::NotFound;
    // For Found: the match position (see matchPosition), whether it begins a word, and its UTF-16 offset.
    int position = 0;
    bool atWordStart = false;
    qsizetype offset = -1;
    // Set when the scan went through the whole text (a NotFound outcome of findASCII or findASCIIPlain): whether the
    // text holds a case hazard, and whether every unit is ASCII. They spare callers a second pass.
    bool scannedWholeText = false;
    bool holdsCaseHazard = false;
    bool allASCII = false;

    bool found() const { return result == ScanResult::Found; }
    bool operator==(const ScanOutcome&) const = default;
};

inline bool isFoldTrigger(char16_t unit)
{
    return (unit >= 0x3041 && unit <= 0x309F) || (unit >= 0xFF00 && unit <= 0xFFEF);
}

// The position of a match starting at a UTF-16 offset: the number of scalars before it; 100, without counting, when
// the text before it takes 400 or more bytes in UTF-8 (positions of 100 and beyond all score alike).
int matchPosition(QStringView text, qsizetype offset);

// A match begins a word when it starts the text or follows a tab, a line break character (U+000A to U+000D) or a
// space.
bool isWordStart(QStringView text, qsizetype offset);

// Whichever comes first: a fold trigger (NeedsFolding) or the first ASCII-caseless match of the needle (Found).
// An empty needle only looks for fold triggers. The outcome carries no position.
ScanResult scanASCII(QStringView needle, QStringView text);
// The same scan; Found carries the position and word-start flag.
ScanOutcome findASCII(QStringView needle, QStringView text);
// The first ASCII-caseless match, without looking for fold triggers. An empty needle is never found.
ScanOutcome findASCIIPlain(QStringView needle, QStringView text);
// The first exact occurrence. An empty needle is never found.
ScanOutcome findExact(QStringView needle, QStringView text);
// The same scans over a text held one byte a character, read in place: each outcome is the one the scan of the
// text widened to UTF-16 gives. Such a text holds no fold trigger and no case hazard, and a unit from U+0080 to
// U+00FF never equals a needle's ASCII unit, so ASCII-caseless matching of the bytes is that of the units.
ScanOutcome findASCII(QStringView needle, QLatin1StringView text);
ScanOutcome findASCIIPlain(QStringView needle, QLatin1StringView text);
int matchPosition(QLatin1StringView text, qsizetype offset);

// Whether the text holds capital I with dot above (U+0130) or the Kelvin sign (U+212A), whose lower-case forms
// contain the ASCII letters i and k.
bool containsCaseHazard(QStringView text);

} // namespace tovanel::HistorySearch
