#pragma once

#include "collections/DefinitionsFile.h"
#include "collections/model/SmartCollection.h"
#include "platform/SerialExecutor.h"

#include <QFuture>
#include <QList>

#include <functional>
#include <optional>

namespace tovanel {

class Clock;

// Reads and writes "collections.json" (sealed as a whole when an at-rest key is held) on an executor of its own.
// Reports what it found and logs nothing; the store decides what an unreadable file means.
class CollectionsPersistence {
public:
    using Collections = QList<SmartCollection>;

    // `clock` dates records that carry no creation date; it must outlive the persistence.
    CollectionsPersistence(QString path, std::optional<QByteArray> atRestKey, const Clock& clock);
    ~CollectionsPersistence();

    // The list (empty when there is no file), or nothing when the file exists but cannot be read, opened or decoded.
    // A plaintext file holding records is sealed at once when a key is held.
    QFuture<std::optional<Collections>> load();
    // The debounced save's write, on the executor.
    QFuture<void> save(const Collections& collections);
    // The quit flush and the restore adoption: written on the caller's thread.
    void saveNow(const Collections& collections) const;
    // One executor job: the write, then the read back exactly as load reads.
    QFuture<std::optional<Collections>> saveAndReadBack(const Collections& collections);

    // The load's steps, on the calling thread.
    std::optional<Collections> loadNow() const;

    const DefinitionsFile& file() const { return m_file; }
    SerialExecutor& executor() { return m_executor; }

private:
    DefinitionsFile m_file;
    const Clock& m_clock;
    SerialExecutor m_executor;
};

} // namespace tovanel
