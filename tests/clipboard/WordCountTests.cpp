#include "clipboard/WordCount.h"

#include <QString>

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <unicode/brkiter.h>

using namespace tovanel;

namespace {

// The words of the whole text as ICU's word break iterator finds them: what every text counts as.
qint64 iteratorWords(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    const icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    iterator->setText(unicode);
    qint64 words = 0;
    for (int32_t next = iterator->next(); next != icu::BreakIterator::DONE; next = iterator->next())
        words += iterator->getRuleStatus() >= UBRK_WORD_NONE_LIMIT && iterator->getRuleStatus() < UBRK_WORD_IDEO_LIMIT;
    return words;
}

std::string units(const QString& text)
{
    std::string out;
    for (QChar c : text)
        out += QString::number(c.unicode(), 16).toStdString() + ' ';
    return out;
}

} // namespace

// Pure ASCII takes its own road (tokens between white space, their edge punctuation set aside); random texts whose
// punctuation falls inside, before and after letters, digits and underscores count as the iterator counts them.
TEST(WordCount, AsciiCountsAsTheIteratorDoes)
{
    const char16_t alphabet[] = {u'a', u'Z', u'0', u'9', u' ', u' ', u'\t', u'\n', u'\r', u'\v', u'.', u',', u':', u';',
        u'\'', u'"', u'_', u'-', u'@', u'#', u'$', u'(', u')', u'!', u'?', u'/', u'+', u'&', 0x01, 0x1f, 0x7f};
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, int(std::size(alphabet)) - 1);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        for (int i = 0; i < round % 23 + 1; ++i)
            text.append(QChar(alphabet[pick(random)]));
        ASSERT_EQ(countWords(text), iteratorWords(text)) << units(text);
    }
    for (const char* text : {"user@example.org wrote: e.g. don't", "http://x.y/z?q=1&r=2", "1,000.50 $ __init__ _",
             "C++ -- ... a.b.c", "  \t\n"})
        EXPECT_EQ(countWords(QString::fromLatin1(text)), iteratorWords(QString::fromLatin1(text))) << text;
}
