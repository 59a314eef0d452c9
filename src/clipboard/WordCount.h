#pragma once

#include <QLatin1StringView>
#include <QStringView>

namespace tovanel {

// The words of a text: maximal runs of characters (grapheme clusters) none of which is a separator, a separator being
// a space (U+0020), a tab or a line break (U+000A to U+000D, U+0085, U+2028, U+2029). "foo-bar" is one word, "a - b"
// three, a no-break space joins. A run of ideographs, kana and Hangul would be one word however long (Japanese and
// Chinese put no spaces between words), so within a run that holds them those stretches are counted by ICU's word
// breaks (their dictionary words), and each other piece of the run that holds a letter or a digit is one word more.
// One pass over the text (sixteen bytes at a time for a text held one byte a character); usable on any thread.
qint64 countWords(QStringView text);
// The same count of a text held one byte a character, read in place (a long text is not widened).
qint64 countWords(QLatin1StringView text);

} // namespace tovanel
