/*
 * Registers a log sink that copies records into a list, which the queries read under the same
 * mutex. Silencing stderr is shared by all captures through a global count.
 */
#include "platform/testing/LogCapture.h"

#include "platform/LogSinks.h"

namespace tovanel::testing {

namespace {
// Captures that silence stderr can nest; stderr comes back when the last of them ends.
std::mutex g_silenceMutex;
int g_silencers = 0;

void silence(bool on)
{
    std::lock_guard lock(g_silenceMutex);
    // Two nested captures take the count to 2; ending one leaves 1 and stderr stays off until it
    // reaches 0. Switching under the lock keeps the sink in step with the count.
    g_silencers += on ? 1 : -1;
    log::setStderrEnabled(g_silencers == 0);
}
} // namespace

LogCapture::LogCapture(Stderr stderrMode)
    : m_silenced(stderrMode == Stderr::Silence)
{
    m_handle = log::addSink([this](const log::Record& record) {
        std::lock_guard lock(m_mutex);
        m_records.append(record);
    });
    if (m_silenced) {
        silence(true);
    }
}

LogCapture::~LogCapture()
{
    // The sink holds a pointer to this object, so it must be unregistered before the members go.
    log::removeSink(m_handle);
    if (m_silenced) {
        silence(false);
    }
}

QList<log::Record> LogCapture::records() const
{
    std::lock_guard lock(m_mutex);
    return m_records;
}

QStringList LogCapture::messages(const QString& category) const
{
    std::lock_guard lock(m_mutex);
    QStringList result;
    for (const auto& record : m_records) {
        if (record.category == category) {
            result.append(record.message);
        }
    }
    return result;
}

bool LogCapture::contains(const QString& category, const QString& message) const
{
    // messages() takes the mutex itself; locking here as well would deadlock, as std::mutex is not
    // recursive.
    return messages(category).contains(message);
}

bool LogCapture::containsFragment(const QString& category, const QString& fragment) const
{
    const QStringList texts = messages(category);
    for (const auto& text : texts) {
        if (text.contains(fragment)) {
            return true;
        }
    }
    return false;
}

QList<log::Record> LogCapture::recordsAtLeast(log::Level level) const
{
    std::lock_guard lock(m_mutex);
    QList<log::Record> result;
    for (const auto& record : m_records) {
        // Compares enum values, so the levels must be declared in rising severity.
        if (static_cast<int>(record.level) >= static_cast<int>(level)) {
            result.append(record);
        }
    }
    return result;
}

void LogCapture::clear()
{
    std::lock_guard lock(m_mutex);
    m_records.clear();
}

} // namespace tovanel::testing
