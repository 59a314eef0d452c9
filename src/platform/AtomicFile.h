#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace tovanel {

struct AtomicWriteResult {
    bool ok = false;
    QString error; // why it failed, for the log
};

// Writes the bytes to a temporary file beside the target, syncs it to disk and renames it over the target, so a
// reader (or a crash) sees either the whole old file or the whole new one. The folder is created when missing.
// The new file gets the given permissions (owner read/write by default).
AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes,
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);

} // namespace tovanel
