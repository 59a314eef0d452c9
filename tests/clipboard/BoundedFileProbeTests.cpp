/*
 * Checks how BoundedFileProbe sorts paths into volumes and how it answers when a stat never
 * returns. Real files are used for the plain cases; the hanging cases inject HangingStat, which
 * parks the probe's own threads while the test thread goes on asking. The lambda given to the
 * probe holds a shared pointer to that stat, so a parked call still has a live object to wake up
 * in. A test that parks calls must release them before it waits for the lanes to drain.
 */
#include "clipboard/BoundedFileProbe.h"
#include "platform/testing/LogCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

using namespace tovanel;

namespace {

// A stat that hangs on the paths it is told to, until released.
class HangingStat {
public:
    // The path text decides the behaviour: "hang" parks the call until release, "missing" answers
    // no, and other paths answer yes. A parked path without "missing" in it therefore answers yes
    // once released.
    bool operator()(const QByteArray& path)
    {
        std::unique_lock lock(m_mutex);
        ++m_entered;
        m_changed.notify_all();
        if (path.contains("hang")) {
            // Waiting gives up the mutex, so calls for other volumes get through while this one is
            // parked. Each new call also wakes the parked ones through the notify above; the
            // predicate sends them back to sleep until m_released is set.
            m_changed.wait(lock, [&] { return m_released; });
        }
        return !path.contains("missing");
    }

    void release()
    {
        // The flag changes under the lock, so a waiter can't check it and then miss the wake-up.
        // It is never reset: later calls on "hang" paths return without waiting.
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_entered = 0;
    bool m_released = false;
};

// Polls up to 500 times with 5 ms sleeps, so it gives up after roughly 2.5 seconds. The condition
// is asked once more at the end, even after it has held, so it must be free of side effects.
bool waitUntil(const std::function<bool()>& condition)
{
    for (int i = 0; i < 500 && !condition(); ++i) {
        QThread::msleep(5);
    }
    return condition();
}

} // namespace

TEST(BoundedFileProbe, VolumeKeys)
{
    // Each pair is a path and its expected key. The key is a mount folder plus the name below it,
    // and "/" stands for whatever matches no mount pattern. The depth differs by root:
    // /mnt/nas/share/a stops at /mnt/nas, while /media/alice/USB STICK/a.txt needs both user and
    // disk, so /media/alice alone falls back to "/".
    const std::pair<const char*, const char*> cases[] = {
        {"relative/path", "/"},
        {"/", "/"},
        {"/Volumes/Backup/a/b", "/Volumes/Backup"},
        {"/Volumes", "/"},
        {"/Network/Servers/x", "/Network/Servers"},
        {"/net/host/share", "/net/host"},
        {"/home/alice/file", "/home/alice"},
        {"/System/Volumes/Data/Users/a", "/System/Volumes/Data"},
        {"/System/Library/Fonts", "/"},
        {"/Users/u/Library/CloudStorage/Drive-p/a/b.txt", "/Users/u/Library/CloudStorage/Drive-p"},
        {"/Users/u/Library/CloudStorage/Drive-p", "/Users/u/Library/CloudStorage/Drive-p"},
        {"/Users/u/Documents/a.txt", "/"},
        {"//Volumes//Disk//x", "/Volumes/Disk"},
        {"/volumes/Disk/x", "/"}, // case-sensitive
        {"/media/alice/USB STICK/a.txt", "/media/alice/USB STICK"},
        {"/media/alice", "/"},
        {"/mnt/nas/share/a", "/mnt/nas"},
        {"/run/media/alice/disk/a", "/run/media/alice/disk"},
        {"/run/user/1000/gvfs/smb-share:server=x,share=y/a", "/run/user/1000/gvfs/smb-share:server=x,share=y"},
        {"/run/user/1000/bus", "/"},
        {"/tmp/a", "/"},
    };
    for (const auto& [path, key] : cases) {
        EXPECT_EQ(BoundedFileProbe::volumeKey(QString::fromUtf8(path)), QString::fromUtf8(key)) << path;
    }
}

TEST(BoundedFileProbe, TestsRealFilesWithoutLogging)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString present = dir.filePath(QStringLiteral("present.txt"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    tovanel::testing::LogCapture log(tovanel::testing::LogCapture::Stderr::Silence);
    BoundedFileProbe probe;
    EXPECT_TRUE(probe.isReachable(present));
    EXPECT_TRUE(probe.isReachable(dir.path()));
    EXPECT_FALSE(probe.isReachable(dir.filePath(QStringLiteral("absent.txt"))));
    EXPECT_FALSE(probe.isReachable(QString()));

    // A relative path is tested like any other, against the working directory.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_TRUE(probe.isReachable(QStringLiteral("present.txt")));
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow. The check above is an EXPECT, so its failure still reaches this line.
    QDir::setCurrent(previous);

    // Two of the probes above answered no, yet a plain miss leaves no message, unlike an expired
    // or short-circuited one.
    EXPECT_TRUE(log.messages(QStringLiteral("paste")).isEmpty());
    EXPECT_TRUE(waitUntil([&] { return probe.inFlight() == 0; }));
}

TEST(BoundedFileProbe, HungVolumesBlockOnlyThemselvesAndAtMostFourLanes)
{
    auto stat = std::make_shared<HangingStat>();
    tovanel::testing::LogCapture log(tovanel::testing::LogCapture::Stderr::Silence);
    BoundedFileProbe probe([stat](const QByteArray& path) { return (*stat)(path); }, true);

    // A hung test expires and keeps its lane; the volume answers no at once; other volumes are still tested.
    EXPECT_FALSE(probe.isReachable(QStringLiteral("/Volumes/A/hang")));
    EXPECT_TRUE(log.contains(QStringLiteral("paste"),
        QStringLiteral("file probe expired — the volume isn't answering; pasting the path as text instead")));
    EXPECT_EQ(probe.inFlight(), 1);
    // HangingStat would say yes to this path, so the no can only come from the volume being
    // blocked.
    EXPECT_FALSE(probe.isReachable(QStringLiteral("/Volumes/A/other")));
    EXPECT_TRUE(log.contains(QStringLiteral("paste"),
        QStringLiteral("file probe short-circuited — a stat on this volume is still parked, or every probe slot is")));
    EXPECT_TRUE(probe.isReachable(QStringLiteral("/home/me/file")));
    EXPECT_FALSE(probe.isReachable(QStringLiteral("/home/me/missing")));

    // Four hung volumes fill every lane: everything answers no at once, the start-up disk included.
    for (const char* path : {"/Volumes/B/hang", "/Volumes/C/hang", "/Volumes/D/hang"}) {
        // With /Volumes/A still parked from above, these three bring the count to four.
        EXPECT_FALSE(probe.isReachable(QString::fromLatin1(path)));
    }
    EXPECT_EQ(probe.inFlight(), BoundedFileProbe::maxParkedLanes);
    // Emptied so that the count below covers the next call alone.
    log.clear();
    // The same path answered yes earlier; only the full lanes have changed.
    EXPECT_FALSE(probe.isReachable(QStringLiteral("/home/me/file")));
    EXPECT_EQ(log.messages(QStringLiteral("paste")).size(), 1);

    // When the hung tests return, their lanes are free and the volumes are tested again.
    stat->release();
    ASSERT_TRUE(waitUntil([&] { return probe.inFlight() == 0; }));
    EXPECT_TRUE(probe.isReachable(QStringLiteral("/Volumes/A/other")));
    EXPECT_TRUE(probe.isReachable(QStringLiteral("/home/me/file")));
}

// A list is tested one volume after another, each on a thread of its own: a volume that stops answering is given up
// on within two stat budgets with its remaining paths answered "no", and the other volumes still answer.
TEST(BoundedFileProbe, AListGivesUpOnlyOnTheVolumeThatStopsAnswering)
{
    auto stat = std::make_shared<HangingStat>();
    tovanel::testing::LogCapture log(tovanel::testing::LogCapture::Stderr::Silence);
    BoundedFileProbe probe([stat](const QByteArray& path) { return (*stat)(path); });
    QList<QByteArray> paths;
    QList<bool> expected;
    for (int index = 0; index < 2000; ++index) {
        paths.append("/home/me/file" + QByteArray::number(index));
        expected.append(true);
        // Three paths of another volume go in the middle of the list. "first" is answered before
        // the hang and stays yes; "after" would be a yes from the stat but comes behind the hang,
        // so it is a no. The home files after them must still be yes, and the answers must come
        // back in the order of the input.
        if (index == 1000) {
            paths.append("/Volumes/A/first");
            expected.append(true);
            paths.append("/Volumes/A/hang");
            expected.append(false);
            paths.append("/Volumes/A/after");
            expected.append(false);
        }
    }
    paths.append("/home/me/missing");
    expected.append(false);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(probe.reachable(paths), expected);
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(log.contains(QStringLiteral("paste"),
        QStringLiteral("file probe expired — the volume isn't answering; pasting the path as text instead")));
    // Without this the parked stat would hold its lane and the wait below would run out.
    stat->release();
    EXPECT_TRUE(waitUntil([&] { return probe.inFlight() == 0; }));
    EXPECT_TRUE(probe.reachable({}).isEmpty());
}
