#include "platform/linux/DetachedProgram.h"

#include "DesktopTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tovanel::testing {
namespace {

QByteArray readBytes(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return {};
    QByteArray bytes;
    char buffer[256];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

// A program started detached gets each argument byte for byte, a path that is not UTF-8 included, and no shell reads
// them as words; a program that is nowhere is not started.
TEST(DetachedProgram, HandsEveryArgumentOverAsItsBytes)
{
    QTemporaryDir dir;
    const QByteArray out = QFile::encodeName(dir.path()) + "/out";
    const QList<QByteArray> arguments {"caf\xC3\xA9.txt", "caf\xE9.txt", "bad\xC3\x28 $(touch x) *", "\xFF\xFE"};
    QList<QByteArray> words {"-c", "printf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0\"", out};
    words.append(arguments);
    ASSERT_TRUE(startDetachedProgram(QStringLiteral("sh"), words));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(QFile::decodeName(out)); }, 10000));
    EXPECT_EQ(readBytes(out), arguments.join('|') + '|');
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));

    EXPECT_FALSE(startDetachedProgram(QStringLiteral("no-such-program-of-tovanel"), {}));
}

} // namespace
} // namespace tovanel::testing
