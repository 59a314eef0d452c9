#pragma once

#include <QLatin1StringView>
#include <QStringView>

namespace tovanel {

// The words of a text as ICU's word break iterator finds them: the segments whose rule status is a letter, number,
// kana or ideograph word; punctuation, symbols and spaces are none. A Japanese or Chinese sentence is several words
// (its dictionary segments), "don't" and "3.14" are one, French " : " is none. Pure ASCII takes a shorter road with
// the same result: words never join across white space, a token of letters and digits is one word, and punctuation
// at a token's ends joins nothing; only a token with punctuation inside ("a.b", "foo-bar", "x@y.org") goes to the
// iterator. Usable on any thread.
qint64 countWords(QStringView text);
// The same count of a text held one byte a character, read in place when it is ASCII (a long text is not widened).
qint64 countWords(QLatin1StringView text);

} // namespace tovanel
