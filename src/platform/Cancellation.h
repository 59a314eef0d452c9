#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace tovanel {

// Shared flag between the owner of a background task and the task: the owner cancels, the task checks between
// strides of its work. Copies share the flag.
class CancellationToken {
public:
    CancellationToken()
        : m_flag(std::make_shared<std::atomic<bool>>(false))
    { }
    void cancel() const { m_flag->store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return m_flag->load(std::memory_order_relaxed); }

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};

// Monotonic pass numbers: each new computation takes the next pass, and a result is published only while its pass
// is still the current one. Main-thread use only.
class PassCounter {
public:
    std::uint64_t next() { return ++m_current; }
    std::uint64_t current() const { return m_current; }
    bool isCurrent(std::uint64_t pass) const { return pass == m_current; }

private:
    std::uint64_t m_current = 0;
};

} // namespace tovanel
