#pragma once

#include "platform/testing/ManualClock.h"
#include "storage/Sealing.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel::testsupport {

// The file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file's content with the bytes, as something other than the store would; false when it could not.
inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A temporary folder for one definitions file, the clock that dates its records and an at-rest key.
class DefinitionsFileTest : public ::testing::Test {
protected:
    explicit DefinitionsFileTest(QString fileName)
        : m_fileName(std::move(fileName))
    { }
    QString path() const { return dir.filePath(m_fileName); }
    void writeRaw(const QByteArray& bytes) { ASSERT_TRUE(writeFileBytes(path(), bytes)); }
    QByteArray readRaw() const { return fileBytes(path()); }

    QTemporaryDir dir;
    tovanel::testing::ManualClock clock;
    const QByteArray key = randomBytes(32);

private:
    QString m_fileName;
};

} // namespace tovanel::testsupport
