/*
 * Supplies the operators of a random-access iterator to a class that inherits from it and passes
 * itself as `Derived`. Moves change only the stored index and hand back the derived type, while
 * reads pass that index to the derived class's `itemAt`. No operator checks a range, so staying
 * within the list is up to the caller.
 */
#pragma once

#include <QtGlobal>

#include <compare>
#include <iterator>

namespace tovanel {

// The arithmetic of a random-access iterator that walks a list by index: the iterator's place is its index alone, so
// two iterators compare by it. `Derived` reads the item at an index with `const Value& itemAt(qsizetype) const`.
template<typename Derived, typename Value> class IndexIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Value;
    using difference_type = qsizetype;
    using pointer = const Value*;
    using reference = const Value&;

    reference operator*() const { return self().itemAt(m_index); }
    // Points at the object `itemAt` refers to, so that object must outlive the call.
    pointer operator->() const { return &self().itemAt(m_index); }
    reference operator[](difference_type offset) const { return self().itemAt(m_index + offset); }
    Derived& operator++()
    {
        ++m_index;
        return self();
    }
    Derived operator++(int)
    {
        // Copies the whole derived iterator, so whatever else it holds goes along with the old
        // index.
        const Derived before = self();
        ++m_index;
        return before;
    }
    Derived& operator--()
    {
        --m_index;
        return self();
    }
    Derived operator--(int)
    {
        const Derived before = self();
        --m_index;
        return before;
    }
    Derived& operator+=(difference_type offset)
    {
        m_index += offset;
        return self();
    }
    Derived& operator-=(difference_type offset)
    {
        m_index -= offset;
        return self();
    }
    // `it` is taken by value, so the caller's iterator stays where it was.
    friend Derived operator+(Derived it, difference_type offset) { return it += offset; }
    friend Derived operator+(difference_type offset, Derived it) { return it += offset; }
    friend Derived operator-(Derived it, difference_type offset) { return it -= offset; }
    // Signed: indexes 3 and 7 give -4.
    friend difference_type operator-(const Derived& a, const Derived& b) { return a.index() - b.index(); }
    friend bool operator==(const Derived& a, const Derived& b) { return a.index() == b.index(); }
    friend auto operator<=>(const Derived& a, const Derived& b) { return a.index() <=> b.index(); }

    qsizetype index() const { return m_index; }

protected:
    IndexIterator() = default;
    explicit IndexIterator(qsizetype index)
        : m_index(index)
    { }

private:
    // Valid only while `Derived` names the class that actually inherits from this base.
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }

    qsizetype m_index = 0;
};

} // namespace tovanel
