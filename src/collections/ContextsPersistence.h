#pragma once

#include "collections/DefinitionsFile.h"
#include "collections/model/AppContext.h"
#include "platform/SerialExecutor.h"

#include <QFuture>
#include <QList>

#include <optional>

namespace tovanel {

class Clock;

// Reads and writes "contexts.json" (sealed as a whole when an at-rest key is held) on an executor of its own.
// Reports what it found and logs nothing; the store decides what an unreadable file means.
class ContextsPersistence {
public:
    using Contexts = QList<AppContext>;

    // `clock` dates records that carry no creation date; it must outlive the persistence.
    ContextsPersistence(QString path, std::optional<QByteArray> atRestKey, const Clock& clock);
    ~ContextsPersistence();

    // The list (empty when there is no file), or nothing when the file exists but cannot be read, opened or decoded.
    // A plaintext file holding records is sealed at once when a key is held.
    QFuture<std::optional<Contexts>> load();
    // The debounced save's write, on the executor.
    QFuture<void> save(const Contexts& contexts);
    // The quit flush and the restore adoption: written on the caller's thread.
    void saveNow(const Contexts& contexts) const;
    // One executor job: the write, then the read back exactly as load reads.
    QFuture<std::optional<Contexts>> saveAndReadBack(const Contexts& contexts);

    // The load's steps, on the calling thread.
    std::optional<Contexts> loadNow() const;

    const DefinitionsFile& file() const { return m_file; }
    SerialExecutor& executor() { return m_executor; }

private:
    DefinitionsFile m_file;
    const Clock& m_clock;
    SerialExecutor m_executor;
};

} // namespace tovanel
