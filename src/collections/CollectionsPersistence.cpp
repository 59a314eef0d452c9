/*
 * Loads and saves the collection definitions as JSON through one file object. loadNow and saveNow
 * do the work; the public methods run them on the executor and return futures.
 */
#include "collections/CollectionsPersistence.h"

#include "platform/Clock.h"

namespace tovanel {

CollectionsPersistence::CollectionsPersistence(QString path, std::optional<QByteArray> atRestKey, const Clock& clock)
    : m_file(std::move(path), std::move(atRestKey))
    , m_clock(clock)
    , m_executor(QStringLiteral("collections-persistence"))
{ }

CollectionsPersistence::~CollectionsPersistence() = default;

std::optional<CollectionsPersistence::Collections> CollectionsPersistence::loadNow() const
{
    const DefinitionsFile::ReadResult read = m_file.read();
    switch (read.status) {
    // A missing file is an empty list, while an unreadable one gives no value, so the caller can
    // tell a first start from a failure.
    case DefinitionsFile::ReadStatus::missing:
        return Collections();
    case DefinitionsFile::ReadStatus::unreadable:
        return std::nullopt;
    case DefinitionsFile::ReadStatus::plaintext:
    case DefinitionsFile::ReadStatus::opened:
        break;
    }
    auto decoded = SmartCollection::listFromJsonData(read.plaintext, m_clock.now());
    if (!decoded)
        return std::nullopt;
    // A file found in plain text although a key is set is written again at once through m_file,
    // unless it holds no collections.
    if (m_file.atRestKey() && read.status == DefinitionsFile::ReadStatus::plaintext && !decoded.value().isEmpty())
        saveNow(decoded.value());
    return std::move(decoded).value();
}

void CollectionsPersistence::saveNow(const Collections& collections) const
{
    const auto json = SmartCollection::listToJsonData(collections);
    // If encoding fails, the existing file is left as it was.
    if (!json)
        return;
    m_file.write(*json);
}

QFuture<std::optional<CollectionsPersistence::Collections>> CollectionsPersistence::load()
{
    return m_executor.submit([this] { return loadNow(); });
}

QFuture<void> CollectionsPersistence::save(const Collections& collections)
{
    // The list is captured by value, since the task may run after the caller's list is gone.
    return m_executor.submit([this, collections] { saveNow(collections); });
}

QFuture<std::optional<CollectionsPersistence::Collections>> CollectionsPersistence::saveAndReadBack(
    const Collections& collections)
{
    // Both steps form one task, and the result is what the file really holds afterwards.
    return m_executor.submit([this, collections] {
        saveNow(collections);
        return loadNow();
    });
}

} // namespace tovanel
