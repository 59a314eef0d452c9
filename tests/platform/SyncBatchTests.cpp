#include "platform/SyncBatch.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tovanel {
namespace {

// What a descriptor names, as the kernel has it.
QByteArray nameOf(int fd)
{
    char target[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, sizeof target);
    return length > 0 ? QByteArray(target, length) : QByteArray();
}

// Every file is synced once, in batches of the limit; each folder once after the files of its batch; a file whose
// sync fails is named by its tag, and nothing stays open.
TEST(SyncBatch, SyncsTheFilesInBatchesThenTheirFoldersAndNamesTheFailures)
{
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    QList<QByteArray> synced;
    SyncBatch batch(2, [&synced](int fd) {
        synced.append(nameOf(fd));
        return synced.last().endsWith("/c") ? -1 : 0;
    });
    const auto write = [&](const QByteArray& name) {
        const int fd = ::open((root + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        EXPECT_EQ(::write(fd, "x", 1), 1);
        return fd;
    };
    const int a = write("a");
    batch.addFile(a, 0);
    batch.addFolder(root);
    batch.addFolder(root);
    EXPECT_TRUE(synced.isEmpty()) << "nothing waits for the disk before the batch is full";
    batch.addFile(write("b"), 1);
    EXPECT_EQ(synced, (QList<QByteArray> {root + "/a", root + "/b", root}));
    EXPECT_EQ(::fcntl(a, F_GETFD), -1) << "a synced file is closed";

    batch.addFile(write("c"), 2);
    batch.addFile(-1, 3); // a file that could not be opened again
    batch.addFolder(root);
    const SyncBatch::Outcome outcome = batch.finish();
    EXPECT_EQ(synced.mid(3), (QList<QByteArray> {root + "/c", root}));
    EXPECT_EQ(outcome.failedTags, (QSet<qsizetype> {2, 3}));
    EXPECT_TRUE(outcome.foldersSynced);
}

} // namespace
} // namespace tovanel
