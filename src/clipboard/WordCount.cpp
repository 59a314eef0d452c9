#include "clipboard/WordCount.h"

#include <QString>

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

namespace tovanel {

namespace {

// A word break iterator per thread, made once from the root locale's (dictionary segmentation of Han and kana does
// not depend on the locale).
icu::BreakIterator* wordIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

bool isWordStatus(int32_t status)
{
    return status >= UBRK_WORD_NONE_LIMIT && status < UBRK_WORD_IDEO_LIMIT;
}

qint64 iteratorWords(QStringView text)
{
    icu::BreakIterator* iterator = wordIterator();
    if (!iterator || text.isEmpty())
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    utext_openUChars(&utext, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
    qint64 words = 0;
    if (U_SUCCESS(status)) {
        iterator->setText(&utext, status);
        for (int32_t next = iterator->next(); U_SUCCESS(status) && next != icu::BreakIterator::DONE;
             next = iterator->next())
            words += isWordStatus(iterator->getRuleStatus());
    }
    utext_close(&utext);
    return words;
}

bool isAsciiText(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool isAsciiText(QLatin1StringView text)
{
    for (const char c : text) {
        if (static_cast<uchar>(c) >= 0x80)
            return false;
    }
    return true;
}

bool isSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The ASCII the iterator counts as a word's letters: the letters, the digits, and "@", which its rules take for a
// letter ("x@y.org" is one word, "@" alone is one).
bool isLetterOrDigit(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'@';
}

// Punctuation that joins nothing at a token's start or end: with no letter or digit on its other side no rule
// holds it to its neighbour. The underscore is not among it: ICU makes a word of two of them.
bool isEdgePunctuation(char16_t c)
{
    return !isLetterOrDigit(c) && c != u'_';
}

template<typename Unit> qint64 asciiWords(const Unit* units, qsizetype size)
{
    qint64 words = 0;
    QString inner; // the tokens with punctuation inside, for one run of the iterator
    qsizetype i = 0;
    while (i < size) {
        while (i < size && isSpace(units[i]))
            ++i;
        qsizetype begin = i;
        while (i < size && !isSpace(units[i]))
            ++i;
        qsizetype end = i;
        while (begin < end && isEdgePunctuation(units[begin]))
            ++begin;
        while (end > begin && isEdgePunctuation(units[end - 1]))
            --end;
        if (begin == end)
            continue;
        bool plain = true;
        for (qsizetype k = begin; k < end && plain; ++k)
            plain = isLetterOrDigit(units[k]);
        if (plain) {
            ++words;
            continue;
        }
        // Words never join across the space between two tokens, so they are counted together.
        if (!inner.isEmpty())
            inner.append(u' ');
        for (qsizetype k = begin; k < end; ++k)
            inner.append(QChar(char16_t(units[k])));
    }
    return words + iteratorWords(inner);
}

} // namespace

qint64 countWords(QStringView text)
{
    return isAsciiText(text) ? asciiWords(text.utf16(), text.size()) : iteratorWords(text);
}

qint64 countWords(QLatin1StringView text)
{
    if (isAsciiText(text))
        return asciiWords(reinterpret_cast<const uchar*>(text.data()), text.size());
    return iteratorWords(QString::fromLatin1(text));
}

} // namespace tovanel
