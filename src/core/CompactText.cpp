/*
 * Stores text in a reference-counted block, as single bytes when every unit fits and as UTF-16
 * otherwise, and converts it back on demand. Constructors choose the form once by scanning the
 * units; later reads branch on it, mostly through visit(). Equality relies on that choice being
 * the same for the same characters, so any new way of building a block must keep to it. Long texts
 * are scanned, copied and widened in stretches on the shared pool.
 */
#include "core/CompactText.h"

#include "core/TextHelpers.h"
#include "platform/ConcurrentPool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovanel {

namespace {

bool fitsLatin1(QStringView text) noexcept
{
    // The combined bits stay below 0x100 exactly when each unit does, so one test after the loop
    // is enough. Empty text passes.
    char16_t any = 0;
    for (const QChar c : text)
        any |= c.unicode();
    return any < 0x100;
}

void widen(const char* in, qsizetype count, char16_t* out) noexcept
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Interleaving the bytes with zeros makes sixteen little-endian UTF-16 units per round. The
    // plain loop below takes the remaining tail, or the whole text without SSE2.
    for (; i + 16 <= count; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    // Without the unsigned cast a byte such as 0xE9 could be sign-extended to 0xFFE9.
    for (; i < count; ++i)
        out[i] = static_cast<unsigned char>(in[i]);
}

// Only for units below U+0100, which the saturating pack keeps exactly.
void narrow(const char16_t* in, qsizetype count, char* out) noexcept
{
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= count; i += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i)
        out[i] = static_cast<char>(in[i]);
}

} // namespace

CompactText::Block* CompactText::allocate(qsizetype size, bool latin1)
{
    // The header keeps the length in 31 bits beside the form bit; a longer one would lose its top
    // bit in the shift.
    if (size > kMaxSize)
        throw std::bad_alloc();
    const std::size_t bytes = sizeof(Block) + static_cast<std::size_t>(size) * (latin1 ? 1 : sizeof(char16_t));
    void* memory = std::malloc(bytes);
    if (!memory)
        throw std::bad_alloc();
    // The count starts at 1 for the CompactText that stores the pointer. Five one-byte characters
    // are recorded as 5 * 2 + 1 = 11. The characters are left for the caller to fill, and no
    // terminator is reserved.
    return new (memory) Block {{1}, (quint32(size) << 1) | (latin1 ? 1u : 0u)};
}

void CompactText::destroy(Block* block) noexcept
{
    // The block was constructed in place inside malloc memory, so its destructor runs by hand and
    // free() releases it.
    block->~Block();
    std::free(block);
}

CompactText::CompactText(QStringView text)
{
    if (text.isEmpty())
        return;
    if (text.size() >= kParallelWidenFrom) {
        // As in toString(): a text of megabytes (a saved edit of a large item) costs mostly the reading of its units
        // and the first touch of the new buffer's pages, so stretches of both are taken by the pool's threads
        // together with this one. The result is the one the single pass below gives.
        const qsizetype count = text.size();
        const char16_t* in = text.utf16();
        // Rounds up so that the tail gets its own stretch: 4194305 units make 5 stretches, the
        // last holding one unit.
        const int stretches = int((count + kParallelWidenStretch - 1) / kParallelWidenStretch);
        const auto stretch = [count](int index) {
            const qsizetype from = qsizetype(index) * kParallelWidenStretch;
            return std::pair {from, std::min(kParallelWidenStretch, count - from)};
        };
        // A vector of char gives each stretch its own byte to write; vector<bool> would pack the
        // flags of several threads into one word.
        std::vector<char> fits(std::size_t(stretches), 0);
        ConcurrentPool::shared().parallelFor(stretches, [&](int index) {
            const auto [from, length] = stretch(index);
            fits[std::size_t(index)] = fitsLatin1(text.sliced(from, length)) ? 1 : 0;
        });
        // One wide unit anywhere makes the whole text UTF-16, so the scan must finish before the
        // block's size is known and copying can begin.
        const bool latin1 = std::all_of(fits.begin(), fits.end(), [](char fit) { return fit != 0; });
        m_block = allocate(count, latin1);
        char* bytes = bytesOf(m_block);
        char16_t* units = unitsOf(m_block);
        ConcurrentPool::shared().parallelFor(stretches, [&](int index) {
            const auto [from, length] = stretch(index);
            if (latin1) {
                narrow(in + from, length, bytes + from);
            } else {
                std::memcpy(units + from, in + from, static_cast<std::size_t>(length) * sizeof(char16_t));
            }
        });
        return;
    }
    if (fitsLatin1(text)) {
        m_block = allocate(text.size(), true);
        narrow(text.utf16(), text.size(), bytesOf(m_block));
    } else {
        m_block = allocate(text.size(), false);
        std::memcpy(unitsOf(m_block), text.utf16(), static_cast<std::size_t>(text.size()) * sizeof(char16_t));
    }
}

CompactText::CompactText(QLatin1StringView text)
{
    if (text.isEmpty())
        return;
    m_block = allocate(text.size(), true);
    std::memcpy(bytesOf(m_block), text.data(), static_cast<std::size_t>(text.size()));
}

CompactText CompactText::fromUtf8(QByteArrayView utf8)
{
    // ASCII bytes mean the same in Latin-1. Other input is decoded first and may still end up
    // compact: the two bytes of "é" become the single byte 0xE9.
    if (isAscii(utf8))
        return CompactText(QLatin1StringView(utf8.data(), utf8.size()));
    return CompactText(QString::fromUtf8(utf8));
}

QStringView CompactText::view(Scratch& scratch) const
{
    // Here the view points into the block and the scratch buffer stays untouched.
    if (!isLatin1())
        return utf16();
    const qsizetype count = size();
    // An empty text has no block, so this return must come before m_block is read.
    if (count == 0)
        return QStringView(u"", 0);
    scratch.resize(count);
    widen(m_block->bytes(), count, scratch.data());
    return QStringView(scratch.constData(), count);
}

QString CompactText::toString() const
{
    if (!m_block)
        return QString();
    const qsizetype count = m_block->size();
    if (!m_block->latin1())
        return QString(reinterpret_cast<const QChar*>(m_block->units()), count);
    if (count < kParallelWidenFrom)
        return QString::fromLatin1(m_block->bytes(), count);
    // Widening a text of megabytes costs mostly the first touch of the new buffer's pages: stretches of it are filled
    // by the pool's threads together with this one, in a fraction of the time one thread takes (the page of a 50 MB
    // item opens on it).
    QString wide(count, Qt::Uninitialized);
    // The pointer is taken once, before the threads start, since a non-const data() call may
    // detach the string. The stretches do not overlap, so the threads need no lock.
    auto* out = reinterpret_cast<char16_t*>(wide.data());
    const char* in = m_block->bytes();
    const int stretches = int((count + kParallelWidenStretch - 1) / kParallelWidenStretch);
    ConcurrentPool::shared().parallelFor(stretches, [&](int index) {
        const qsizetype from = qsizetype(index) * kParallelWidenStretch;
        widen(in + from, std::min(kParallelWidenStretch, count - from), out + from);
    });
    return wide;
}

QByteArray CompactText::toUtf8() const
{
    // Bytes from 0x80 up are valid Latin-1 but not UTF-8 as they stand, so only pure ASCII is
    // copied directly.
    if (isLatin1() && isAscii(QByteArrayView(latin1().data(), size())))
        return QByteArray(latin1().data(), size());
    return toString().toUtf8();
}

std::string CompactText::toStdString() const
{
    const QByteArray utf8 = toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

bool CompactText::startsWith(QStringView prefix, Qt::CaseSensitivity cs) const
{
    // The generic lambda is compiled for both view types, so the search runs on the stored
    // characters without widening them.
    return visit([&](auto text) { return text.startsWith(prefix, cs); });
}

bool CompactText::endsWith(QStringView suffix, Qt::CaseSensitivity cs) const
{
    return visit([&](auto text) { return text.endsWith(suffix, cs); });
}

bool CompactText::contains(QStringView part, Qt::CaseSensitivity cs) const
{
    return visit([&](auto text) { return text.contains(part, cs); });
}

bool CompactText::contains(QChar character) const
{
    return visit([&](auto text) { return text.contains(character); });
}

QString CompactText::left(qsizetype count) const
{
    return visit([&](auto text) { return text.left(count).toString(); });
}

QString CompactText::mid(qsizetype position, qsizetype count) const
{
    // toString() copies the part out, so the result does not depend on the block staying alive.
    return visit([&](auto text) { return text.mid(position, count).toString(); });
}

// As a QString of the same characters hashes, so that a hash taken from either may be compared.
size_t qHash(const CompactText& text, size_t seed) noexcept
{
    if (!text.isLatin1())
        return qHash(text.utf16(), seed);
    CompactText::Scratch scratch;
    return qHash(text.view(scratch), seed);
}

bool operator==(const CompactText& a, const CompactText& b) noexcept
{
    // Covers copies sharing a block and also two empty texts, so a null block never reaches
    // memcmp: an empty text and a non-empty one differ in size.
    if (a.m_block == b.m_block)
        return true;
    if (a.size() != b.size() || a.isLatin1() != b.isLatin1())
        return false; // the form follows from the characters, so texts in different forms differ
    const std::size_t bytes = static_cast<std::size_t>(a.size()) * (a.isLatin1() ? 1 : sizeof(char16_t));
    return std::memcmp(a.m_block->bytes(), b.m_block->bytes(), bytes) == 0;
}

bool operator==(const CompactText& a, QStringView b) noexcept
{
    // Both forms count UTF-16 units, so unequal lengths settle the answer before any character is
    // read.
    return a.size() == b.size() && a.visit([&](auto text) { return text == b; });
}

bool operator==(const CompactText& a, QLatin1StringView b) noexcept
{
    return a.size() == b.size() && a.visit([&](auto text) { return text == b; });
}

} // namespace tovanel
