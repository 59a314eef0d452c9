/*
 * Reads and writes the bytes of one definitions file, opening and sealing them with the key, and
 * reports failures to read as a status.
 */
#include "collections/DefinitionsFile.h"

#include "platform/AtomicFile.h"
#include "storage/Sealing.h"

#include <QFile>
#include <QFileInfo>

namespace tovanel {

DefinitionsFile::DefinitionsFile(QString path, std::optional<QByteArray> atRestKey)
    : m_path(std::move(path))
    , m_atRestKey(std::move(atRestKey))
{ }

DefinitionsFile::ReadResult DefinitionsFile::read() const
{
    const QFileInfo info(m_path);
    // `exists` follows links, so a link with a missing target looks absent. The second test makes
    // it unreadable instead of missing, and it is not taken for an empty list.
    if (!info.exists() && !info.isSymLink())
        return {ReadStatus::missing, {}};
    QFile file(m_path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return {ReadStatus::unreadable, {}};
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {ReadStatus::unreadable, {}};
    // Noted before opening, since the opened bytes no longer show whether they had been sealed.
    const bool sealed = isSealedData(content);
    auto opened = openSealedData(content, m_atRestKey);
    if (!opened)
        return {ReadStatus::unreadable, {}};
    return {sealed ? ReadStatus::opened : ReadStatus::plaintext, std::move(*opened)};
}

void DefinitionsFile::write(const QByteArray& json) const
{
    QByteArray bytes = json;
    if (m_atRestKey) {
        if (auto sealed = sealData(json, *m_atRestKey))
            bytes = std::move(*sealed);
    }
    (void)writeFileAtomically(m_path, bytes);
}

} // namespace tovanel
