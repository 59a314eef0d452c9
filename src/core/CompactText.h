#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <atomic>
#include <string>
#include <utility>

namespace tovanel {

// An immutable text held in one byte a character when every character is below U+0100 (most copied text is plain
// ASCII), else in UTF-16: half the memory of a QString for the many texts of a large history, in one allocation with a
// sixteen-byte header, reached through one pointer (a third of a QString). Copies share the buffer (an atomic count),
// so it may be read from any thread. Positions and lengths are in UTF-16 units in both forms: a Latin-1 character is
// one unit, so offsets taken from either form mean the same character.
//
// Reads that need the characters in place go through visit() (a QLatin1StringView or a QStringView) or view() (a
// QStringView, widening a Latin-1 text into a caller's buffer); toString() makes a QString, which the conversion
// operator does for callers that want one. An empty text is the null pointer, so "absent" and "empty" are one state.
class CompactText {
public:
    // The buffer view() widens into: texts up to its inline size need no allocation.
    using Scratch = QVarLengthArray<char16_t, 1024>;

    CompactText() noexcept = default;
    CompactText(QStringView text);
    CompactText(const QString& text)
        : CompactText(QStringView(text))
    { }
    CompactText(QLatin1StringView text);
    CompactText(const char16_t* text)
        : CompactText(QStringView(text))
    { }
    CompactText(const CompactText& other) noexcept
        : m_block(other.m_block)
    {
        retain();
    }
    CompactText(CompactText&& other) noexcept
        : m_block(std::exchange(other.m_block, nullptr))
    { }
    ~CompactText() { release(); }

    CompactText& operator=(const CompactText& other) noexcept
    {
        CompactText copy(other);
        swap(copy);
        return *this;
    }
    CompactText& operator=(CompactText&& other) noexcept
    {
        CompactText taken(std::move(other));
        swap(taken);
        return *this;
    }
    CompactText& operator=(const QString& text) { return *this = CompactText(text); }
    CompactText& operator=(QStringView text) { return *this = CompactText(text); }
    CompactText& operator=(QLatin1StringView text) { return *this = CompactText(text); }
    CompactText& operator=(const char16_t* text) { return *this = CompactText(text); }

    // UTF-8 decoded straight into the compact form: plain ASCII is copied without passing through UTF-16.
    static CompactText fromUtf8(QByteArrayView utf8);

    void swap(CompactText& other) noexcept { std::swap(m_block, other.m_block); }

    bool isEmpty() const noexcept { return m_block == nullptr; }
    qsizetype size() const noexcept { return m_block ? m_block->size() : 0; }
    qsizetype length() const noexcept { return size(); }
    // Whether the text is held one byte a character (an empty text counts as Latin-1).
    bool isLatin1() const noexcept { return !m_block || m_block->latin1(); }

    QLatin1StringView latin1() const noexcept
    {
        return m_block && m_block->latin1() ? QLatin1StringView(m_block->bytes(), m_block->size())
                                            : QLatin1StringView();
    }
    QStringView utf16() const noexcept
    {
        return m_block && !m_block->latin1() ? QStringView(m_block->units(), m_block->size()) : QStringView();
    }
    // Where the characters start (for a prefetch), null when empty.
    const void* rawData() const noexcept { return m_block ? static_cast<const void*>(m_block + 1) : nullptr; }
    // Calls the function with the characters in place: a QLatin1StringView or a QStringView.
    template<typename Function> decltype(auto) visit(Function&& function) const
    {
        if (isLatin1())
            return std::forward<Function>(function)(latin1());
        return std::forward<Function>(function)(utf16());
    }
    // The text as UTF-16: in place when it is held so, else widened into the scratch buffer (valid while both live).
    QStringView view(Scratch& scratch) const;

    QChar at(qsizetype index) const noexcept
    {
        return m_block->latin1() ? QChar(uchar(m_block->bytes()[index])) : QChar(m_block->units()[index]);
    }
    QChar operator[](qsizetype index) const noexcept { return at(index); }
    QChar front() const noexcept { return at(0); }
    QChar back() const noexcept { return at(size() - 1); }

    QString toString() const;
    operator QString() const { return toString(); }
    QByteArray toUtf8() const;
    std::string toStdString() const;

    bool startsWith(QStringView prefix, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    bool endsWith(QStringView suffix, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    bool contains(QStringView part, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    bool contains(QChar character) const;
    QString left(qsizetype count) const;
    QString mid(qsizetype position, qsizetype count = -1) const;

    friend bool operator==(const CompactText& a, const CompactText& b) noexcept;
    friend bool operator==(const CompactText& a, QStringView b) noexcept;
    friend bool operator==(const CompactText& a, const QString& b) noexcept { return a == QStringView(b); }
    friend bool operator==(const CompactText& a, QLatin1StringView b) noexcept;
    friend bool operator==(const CompactText& a, const char16_t* b) noexcept { return a == QStringView(b); }

private:
    // Eight bytes: the length and the form share one word, so that the header of a hundred thousand short texts
    // takes half the room (and malloc's rounding to sixteen bytes then saves a step on half of them).
    struct Block {
        std::atomic<int> references;
        quint32 sizeAndForm; // the length in characters, shifted left once; the lowest bit set when one byte each
        qsizetype size() const noexcept { return qsizetype(sizeAndForm >> 1); }
        bool latin1() const noexcept { return (sizeAndForm & 1u) != 0; }
        const char* bytes() const noexcept { return reinterpret_cast<const char*>(this + 1); }
        const char16_t* units() const noexcept { return reinterpret_cast<const char16_t*>(this + 1); }
    };
    static_assert(sizeof(Block) == 8);
    // The longest text a block holds: 2^31 - 1 characters, more than any clipboard text the history keeps.
    static constexpr qsizetype kMaxSize = qsizetype(0x7fffffff);
    // From this length on a one-byte text is widened by several threads, a stretch of this many characters each.
    static constexpr qsizetype kParallelWidenFrom = qsizetype(4) << 20;
    static constexpr qsizetype kParallelWidenStretch = qsizetype(1) << 20;

    static Block* allocate(qsizetype size, bool latin1);
    static char* bytesOf(Block* block) noexcept { return reinterpret_cast<char*>(block + 1); }
    static char16_t* unitsOf(Block* block) noexcept { return reinterpret_cast<char16_t*>(block + 1); }

    void retain() const noexcept
    {
        if (m_block)
            m_block->references.fetch_add(1, std::memory_order_relaxed);
    }
    void release() noexcept
    {
        if (m_block && m_block->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
            destroy(m_block);
    }
    static void destroy(Block* block) noexcept;

    Block* m_block = nullptr;
};

size_t qHash(const CompactText& text, size_t seed = 0) noexcept;

} // namespace tovanel
