#include "history/GraphemeBoundaries.h"

#include "history/TextFolding.h"

#include <algorithm>
#include <memory>
#include <unicode/ubrk.h>

namespace tovanel::HistorySearch {

namespace {

struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// Opening a break iterator loads its rules; each thread keeps one and points it at each new text.
UBreakIterator* threadCharacterIterator()
{
    thread_local std::unique_ptr<UBreakIterator, BreakIteratorCloser> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* opened = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        return std::unique_ptr<UBreakIterator, BreakIteratorCloser>(U_SUCCESS(status) ? opened : nullptr);
    }();
    return iterator.get();
}

} // namespace

GraphemeBoundaries::GraphemeBoundaries(QStringView text)
{
    const qsizetype length = text.size();
    m_offsets.reserve(static_cast<std::size_t>(length) + 1);
    if (isASCII(text)) {
        for (qsizetype i = 0; i <= length; ++i) {
            if (i > 0 && i < length && text[i - 1] == u'\r' && text[i] == u'\n')
                continue;
            m_offsets.push_back(i);
        }
        return;
    }

    UBreakIterator* iterator = threadCharacterIterator();
    UErrorCode status = U_ZERO_ERROR;
    if (iterator != nullptr)
        ubrk_setText(iterator, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(length), &status);
    if (iterator == nullptr || U_FAILURE(status)) {
        // Without break rules, fall back to scalar boundaries: never inside a surrogate pair.
        for (qsizetype i = 0; i <= length; ++i) {
            if (i > 0 && i < length && text[i - 1].isHighSurrogate() && text[i].isLowSurrogate())
                continue;
            m_offsets.push_back(i);
        }
        return;
    }
    for (int32_t boundary = ubrk_first(iterator); boundary != UBRK_DONE; boundary = ubrk_next(iterator))
        m_offsets.push_back(boundary);
    // The iterator keeps a pointer to the text; point it at an empty text so nothing dangles.
    static const UChar empty[1] = {0};
    ubrk_setText(iterator, empty, 0, &status);
}

bool GraphemeBoundaries::isBoundary(qsizetype offset) const
{
    return std::binary_search(m_offsets.begin(), m_offsets.end(), offset);
}

} // namespace tovanel::HistorySearch
