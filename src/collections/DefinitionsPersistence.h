#pragma once

#include "collections/DefinitionsFile.h"
#include "platform/Clock.h"
#include "platform/SerialExecutor.h"

#include <QFuture>
#include <QList>

#include <optional>

namespace tovanel {

// Reads and writes one definitions file (sealed as a whole when an at-rest key is held) on an executor of its own.
// Reports what it found and logs nothing; the store decides what an unreadable file means. `Record` provides
// `listFromJsonData(data, decodingTime)` and `listToJsonData(list)`.
template<typename Record> class DefinitionsPersistence {
public:
    using Records = QList<Record>;

    // `clock` dates records that carry no creation date; it must outlive the persistence.
    DefinitionsPersistence(QString path, std::optional<QByteArray> atRestKey, const Clock& clock, QString executorName)
        : m_file(std::move(path), std::move(atRestKey))
        , m_clock(clock)
        , m_executor(std::move(executorName))
    { }

    // The list (empty when there is no file), or nothing when the file exists but cannot be read, opened or decoded.
    // A plaintext file holding records is sealed at once when a key is held.
    QFuture<std::optional<Records>> load()
    {
        return m_executor.submit([this] { return loadNow(); });
    }
    // The debounced save's write, on the executor.
    QFuture<void> save(const Records& records)
    {
        return m_executor.submit([this, records] { saveNow(records); });
    }
    // The quit flush and the restore adoption: written on the caller's thread.
    void saveNow(const Records& records) const
    {
        const std::optional<QByteArray> json = Record::listToJsonData(records);
        if (json)
            m_file.write(*json);
    }
    // One executor job: the write, then the read back exactly as load reads.
    QFuture<std::optional<Records>> saveAndReadBack(const Records& records)
    {
        return m_executor.submit([this, records] {
            saveNow(records);
            return loadNow();
        });
    }

    // The load's steps, on the calling thread.
    std::optional<Records> loadNow() const
    {
        const DefinitionsFile::ReadResult read = m_file.read();
        switch (read.status) {
        case DefinitionsFile::ReadStatus::missing:
            return Records();
        case DefinitionsFile::ReadStatus::unreadable:
            return std::nullopt;
        case DefinitionsFile::ReadStatus::plaintext:
        case DefinitionsFile::ReadStatus::opened:
            break;
        }
        auto decoded = Record::listFromJsonData(read.plaintext, m_clock.now());
        if (!decoded)
            return std::nullopt;
        if (m_file.atRestKey() && read.status == DefinitionsFile::ReadStatus::plaintext && !decoded.value().isEmpty())
            saveNow(decoded.value());
        return std::move(decoded).value();
    }

    const DefinitionsFile& file() const { return m_file; }
    SerialExecutor& executor() { return m_executor; }

private:
    DefinitionsFile m_file;
    const Clock& m_clock;
    SerialExecutor m_executor;
};

} // namespace tovanel
