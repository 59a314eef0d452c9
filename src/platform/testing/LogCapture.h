#pragma once

#include "platform/Log.h"

#include <QList>
#include <QStringList>

#include <mutex>

namespace tovanel::testing {

// Collects every log record written while it is alive (from any thread). Optionally silences the stderr sink for its
// lifetime, so tests that provoke errors on purpose keep their output clean.
class LogCapture {
public:
    enum class Stderr { Keep, Silence };

    explicit LogCapture(Stderr stderrMode = Stderr::Keep);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<log::Record> records() const;
    // The message texts of one category, in the order written.
    QStringList messages(const QString& category) const;
    // True when a record of the category has exactly this message text.
    bool contains(const QString& category, const QString& message) const;
    // True when a record of the category has a message containing the fragment.
    bool containsFragment(const QString& category, const QString& fragment) const;
    // Records at the level or above (Error includes Fault).
    QList<log::Record> recordsAtLeast(log::Level level) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    QList<log::Record> m_records;
    int m_handle = 0;
    bool m_silenced = false;
};

} // namespace tovanel::testing
