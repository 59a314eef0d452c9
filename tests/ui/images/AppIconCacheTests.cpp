/*
 * Checks two things: a cache of application icons keyed by identity, and a small widget that draws
 * one of those icons. The lookup behind the cache is a recorder that logs each identity it is
 * asked for, so the tests tell a cached answer from a fresh one by the length of that log. Time is
 * passed in as a timestamp, so the sixty-second pause after a failure is tested without waiting.
 * The last test runs the default lookup, which answers after its entries have been read.
 */
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "ui/images/AppIconCache.h"

#include <QPixmap>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

QIcon someIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    return QIcon(pixmap);
}

struct CountingLookup {
    QStringList asked;
    QStringList installed;
    // The returned function holds a pointer to this object, so the lookup has to outlive the cache
    // it is given to.
    AppIconCache::Lookup function()
    {
        return [this](const QString& id) -> std::optional<QIcon> {
            asked.append(id);
            if (installed.contains(id)) {
                return someIcon();
            }
            return std::nullopt;
        };
    }
};

} // namespace

TEST(AppIconCache, FailedLookUpsWaitSixtySecondsOrTheNextLaunch)
{
    CountingLookup lookup;
    AppIconCache cache(lookup.function());
    const Timestamp t0 = Timestamp::fromReferenceSeconds(800000000.0);

    EXPECT_FALSE(cache.icon("org.example.Editor", t0).has_value());
    EXPECT_FALSE(cache.icon("org.example.Editor", t0.addingSeconds(59.9)).has_value());
    EXPECT_EQ(lookup.asked.size(), 1) << "within 60 s nothing is asked";
    EXPECT_FALSE(cache.icon("org.example.Editor", t0.addingSeconds(60)).has_value());
    EXPECT_EQ(lookup.asked.size(), 2) << "exactly 60 s later it asks again";

    // Installed meanwhile: found after any launch, without waiting.
    lookup.installed.append("org.example.Editor");
    // One second after the second failure the pause still holds, so the installed icon stays
    // unseen until a launch is reported.
    EXPECT_FALSE(cache.icon("org.example.Editor", t0.addingSeconds(61)).has_value());
    cache.applicationLaunched();
    EXPECT_TRUE(cache.icon("org.example.Editor", t0.addingSeconds(62)).has_value());
    // Found stays found, even once the application is gone.
    lookup.installed.clear();
    cache.applicationLaunched();
    EXPECT_TRUE(cache.icon("org.example.Editor", t0.addingSeconds(5000)).has_value());
    // Three lookups in all: at 0 s, at 60 s and after the launch at 62 s. The call at 5000 s is
    // answered from the kept icon.
    EXPECT_EQ(lookup.asked.size(), 3);

    // A clock set back behind a failure blocks until 60 s after the recorded time.
    EXPECT_FALSE(cache.icon("", t0).has_value()) << "an empty identity is looked up and fails";
    EXPECT_FALSE(cache.icon("", t0.addingSeconds(-3600)).has_value());
    EXPECT_EQ(lookup.asked.size(), 4);
}

TEST(SourceAppIcon, DrawsTheIconAtItsSizeOrTakesNoSpace)
{
    CountingLookup lookup;
    lookup.installed.append("org.example.Viewer");
    AppIconCache cache(lookup.function());
    SourceAppIcon absent(std::nullopt, 18, nullptr, &cache);
    EXPECT_FALSE(absent.hasIcon());
    EXPECT_EQ(absent.sizeHint(), QSize(0, 0));
    EXPECT_TRUE(lookup.asked.isEmpty()) << "an absent identity queries nothing";

    SourceAppIcon viewer(QStringLiteral("org.example.Viewer"), 18, nullptr, &cache);
    EXPECT_TRUE(viewer.hasIcon());
    EXPECT_EQ(viewer.size(), QSize(18, 18));
    const QImage drawn = viewer.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(9, 9), QColor(Qt::blue));
}

TEST(AppIconCache, TheDesktopLookUpWaitsForTheEntriesWithoutRememberingFailures)
{
    AppIconCache cache;
    // Until the entries are read nothing is answered and nothing is remembered as failed.
    if (!cache.isReady()) {
        EXPECT_FALSE(cache.icon(QStringLiteral("org.example.Nothing")).has_value());
    }
    // Starts from the current state, because a cache that is already ready may never send the
    // signal.
    bool readySignalled = cache.isReady();
    QObject::connect(&cache, &AppIconCache::ready, [&readySignalled] { readySignalled = true; });
    // Each round finishes pool work and then runs the main thread, which delivers the signal; the
    // round limit keeps a lookup that never gets ready from hanging the test.
    for (int i = 0; i < 200 && !readySignalled; ++i) {
        tovanel::ConcurrentPool::shared().drain();
        tovanel::drainMainThread(50);
    }
    ASSERT_TRUE(cache.isReady());
    EXPECT_FALSE(cache.icon(QStringLiteral("org.example.Nothing")).has_value()) << "an unknown identity fails";
}
