#include "clipboard/Characters.h"

#include <QChar>

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace tovanel {

namespace {

// Below U+0300 no character extends, prepends to or joins a neighbour except CR LF, so each code unit of such a
// text is one character and only CR LF pairs merge.
bool isSimpleText(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x0300)
            return false;
    }
    return true;
}

// A character break iterator per thread, cloned once from a shared prototype.
icu::BreakIterator* threadCharacterIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    }();
    return iterator.get();
}

} // namespace

void forEachCharacter(QStringView text, const std::function<void(qsizetype start, qsizetype length)>& visit)
{
    const qsizetype size = text.size();
    if (size == 0)
        return;
    if (isSimpleText(text)) {
        for (qsizetype i = 0; i < size; ++i) {
            if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n') {
                visit(i, 2);
                ++i;
            } else {
                visit(i, 1);
            }
        }
        return;
    }
    icu::BreakIterator* iterator = threadCharacterIterator();
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUChars(nullptr, reinterpret_cast<const UChar*>(text.utf16()), size, &status);
    if (!iterator || U_FAILURE(status)) {
        utext_close(utext);
        // Without ICU's iterator, fall back to code points.
        for (qsizetype i = 0; i < size; ++i) {
            const bool pair = text[i].isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate();
            visit(i, pair ? 2 : 1);
            if (pair)
                ++i;
        }
        return;
    }
    iterator->setText(utext, status);
    int32_t start = iterator->first();
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; start = end, end = iterator->next())
        visit(start, end - start);
    utext_close(utext);
}

qsizetype characterCount(QStringView text)
{
    if (isSimpleText(text)) {
        qsizetype count = text.size();
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == u'\r' && text[i + 1] == u'\n')
                --count;
        }
        return count;
    }
    qsizetype count = 0;
    forEachCharacter(text, [&count](qsizetype, qsizetype) { ++count; });
    return count;
}

bool isWhiteSpaceScalar(char32_t scalar)
{
    return scalar == 0x09 || u_charType(static_cast<UChar32>(scalar)) == U_SPACE_SEPARATOR;
}

QString trimmingWhiteSpace(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // All white space is in the Basic Multilingual Plane, so code units suffice.
    while (begin < end && isWhiteSpaceScalar(text[begin].unicode()))
        ++begin;
    while (end > begin && isWhiteSpaceScalar(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin).toString();
}

} // namespace tovanel
