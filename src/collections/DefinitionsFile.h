#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovanel {

// One definitions file in the data directory ("collections.json", "contexts.json"): the byte-level half of its
// persistence, shared by both. Reports what it found and decides no policy; logs nothing.
class DefinitionsFile {
public:
    DefinitionsFile(QString path, std::optional<QByteArray> atRestKey);

    enum class ReadStatus { missing, unreadable, plaintext, opened };
    struct ReadResult {
        ReadStatus status = ReadStatus::missing;
        QByteArray plaintext; // the JSON bytes for plaintext and opened content
    };

    // Reads the whole file: a missing file, a file that cannot be read (or a folder in its place), sealed content
    // that does not open with the key, or the JSON bytes (content without the sealed prefix passes as plaintext).
    ReadResult read() const;

    // Seals the JSON with the key when there is one (plaintext when sealing yields nothing) and replaces the file
    // atomically. A failure is dropped: the previous content stays.
    void write(const QByteArray& json) const;

    const QString& path() const { return m_path; }
    const std::optional<QByteArray>& atRestKey() const { return m_atRestKey; }

private:
    QString m_path;
    std::optional<QByteArray> m_atRestKey;
};

} // namespace tovanel
