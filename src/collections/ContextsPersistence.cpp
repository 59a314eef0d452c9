/*
 * Loads and saves the list of contexts as JSON through `m_file`. `loadNow` and `saveNow` do the
 * work on the calling thread; the other methods run the same two as jobs on `m_executor` and
 * return futures.
 */
#include "collections/ContextsPersistence.h"

#include "platform/Clock.h"

namespace tovanel {

ContextsPersistence::ContextsPersistence(QString path, std::optional<QByteArray> atRestKey, const Clock& clock)
    : m_file(std::move(path), std::move(atRestKey))
    , m_clock(clock)
    , m_executor(QStringLiteral("contexts-persistence"))
{ }

ContextsPersistence::~ContextsPersistence() = default;

std::optional<ContextsPersistence::Contexts> ContextsPersistence::loadNow() const
{
    const DefinitionsFile::ReadResult read = m_file.read();
    switch (read.status) {
    case DefinitionsFile::ReadStatus::missing:
        // A missing file is an empty list, while no value means there is a file whose content
        // could not be obtained.
        return Contexts();
    case DefinitionsFile::ReadStatus::unreadable:
        return std::nullopt;
    case DefinitionsFile::ReadStatus::plaintext:
    case DefinitionsFile::ReadStatus::opened:
        break;
    }
    auto decoded = AppContext::listFromJsonData(read.plaintext, m_clock.now());
    if (!decoded)
        return std::nullopt;
    // Plaintext found while a key is held is written back sealed; an empty list is left alone.
    if (m_file.atRestKey() && read.status == DefinitionsFile::ReadStatus::plaintext && !decoded.value().isEmpty())
        saveNow(decoded.value());
    return std::move(decoded).value();
}

void ContextsPersistence::saveNow(const Contexts& contexts) const
{
    m_file.write(AppContext::listToJsonData(contexts));
}

QFuture<std::optional<ContextsPersistence::Contexts>> ContextsPersistence::load()
{
    return m_executor.submit([this] { return loadNow(); });
}

QFuture<void> ContextsPersistence::save(const Contexts& contexts)
{
    // The job holds its own copy, so later edits do not reach it.
    return m_executor.submit([this, contexts] { saveNow(contexts); });
}

QFuture<std::optional<ContextsPersistence::Contexts>> ContextsPersistence::saveAndReadBack(const Contexts& contexts)
{
    // A single job, so no other job of this executor comes between write and read.
    return m_executor.submit([this, contexts] {
        saveNow(contexts);
        return loadNow();
    });
}

} // namespace tovanel
