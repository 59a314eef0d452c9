/*
 * Checks how queued archives are turned into restore sheets, one at a time, while other storage
 * sheets compete for the same slot. An archive goes into the coordinator's queue, the presenter
 * takes a token from the arbiter, emits restoreRequested and, once told the sheet is shown, drops
 * the head of the queue. Closing the sheet or releasing another holder's token lets the next
 * archive through. The fixture stands in for the section with widgets: it records what was asked
 * for, and the tests call sheetClosed() themselves.
 */
#include "backup/ArchiveOpenCoordinator.h"
#include "backup/BackupQueuePresenter.h"
#include "backup/StorageSheetArbiter.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// A section without widgets: records the sheets the presenter asks for and closes them when told.
class BackupQueuePresenterTests : public ::testing::Test {
protected:
    // The environment callbacks read the fixture's flags at the time of each call, so a test can
    // change ready or available after the presenter is built. Changing a flag sends no signal; the
    // tests call presentNextQueuedArchive() afterwards.
    std::unique_ptr<BackupQueuePresenter> makePresenter()
    {
        auto presenter = std::make_unique<BackupQueuePresenter>(coordinator, arbiter,
            BackupQueuePresenter::Environment {[this] { return ready; }, [this] { return available; }}, nullptr);
        // The presenter is both sender and context object, so the connection ends with it and the
        // raw pointer captured here cannot outlive it.
        QObject::connect(presenter.get(), &BackupQueuePresenter::restoreRequested,
            [this, p = presenter.get()](const BackupQueuePresenter::RestoreRequest& request) {
                shown.append(request.path);
                ids.append(request.id);
                // Confirming inside the signal handler makes the whole hand-over synchronous,
                // which is why the tests can check the queue right after a call without an event
                // loop.
                p->restoreSheetShown();
            });
        QObject::connect(presenter.get(), &BackupQueuePresenter::exportRequested, [this] { shown.append("export"); });
        return presenter;
    }

    // Shared by successive presenters in one test. The presenters are locals of the tests, so they
    // are destroyed before these members.
    ArchiveOpenCoordinator coordinator;
    StorageSheetArbiter arbiter;
    bool ready = true;
    bool available = true;
    QStringList shown;
    QList<QUuid> ids;
};

TEST_F(BackupQueuePresenterTests, QueuedArchivesGetTheirSheetsOneAfterAnotherInOrderWithRepeats)
{
    ready = false;
    auto presenter = makePresenter();
    // The second a directly follows the first and is merged with it, while the last a comes after
    // b and counts again. Four calls therefore lead to three sheets: a, b, a.
    for (const char* path : {"/a.tovanelbak", "/a.tovanelbak", "/b.tovanelbak", "/a.tovanelbak"})
        coordinator.enqueue(QString::fromLatin1(path));
    EXPECT_TRUE(shown.isEmpty());
    ready = true;
    presenter->presentNextQueuedArchive();
    EXPECT_EQ(shown, QStringList {"/a.tovanelbak"});
    // The head left the queue as its sheet came up.
    EXPECT_EQ(coordinator.queue(), (QStringList {"/b.tovanelbak", "/a.tovanelbak"}));
    EXPECT_EQ(presenter->state(), BackupQueuePresenter::State::restoring);
    EXPECT_EQ(arbiter.holders().size(), 1);

    // The first close brings up b, the second brings up a again, and the third finds the queue
    // empty and returns the presenter to idle.
    presenter->sheetClosed();
    presenter->sheetClosed();
    presenter->sheetClosed();
    EXPECT_EQ(shown, (QStringList {"/a.tovanelbak", "/b.tovanelbak", "/a.tovanelbak"}));
    // Both requests name the same path, so the id is what tells the two sheets apart.
    EXPECT_NE(ids.at(0), ids.at(2));
    EXPECT_TRUE(coordinator.queue().isEmpty());
    EXPECT_EQ(presenter->state(), BackupQueuePresenter::State::idle);
    EXPECT_TRUE(arbiter.holders().isEmpty());
    // A dismissed sheet does not bring its archive back.
    presenter->presentNextQueuedArchive();
    EXPECT_EQ(shown.size(), 3);
}

TEST_F(BackupQueuePresenterTests, ArchivesWaitForReadinessAndForEveryOtherStorageSheet)
{
    ready = false;
    auto presenter = makePresenter();
    coordinator.enqueue("/a.tovanelbak");
    EXPECT_TRUE(shown.isEmpty());
    ready = true;

    // Another section's sheet holds the arbiter: the archive waits until it is released.
    const QUuid other = arbiter.acquire();
    presenter->presentNextQueuedArchive();
    EXPECT_TRUE(shown.isEmpty());
    // No further call to the presenter is made here: the release by itself has to bring up the
    // waiting archive.
    arbiter.release(other);
    EXPECT_EQ(shown, QStringList {"/a.tovanelbak"});
    presenter->sheetClosed();

    // An archive opened while the export sheet is up follows as soon as the export sheet closes.
    presenter->startExport();
    coordinator.enqueue("/b.tovanelbak");
    EXPECT_EQ(shown, (QStringList {"/a.tovanelbak", "export"}));
    presenter->sheetClosed();
    EXPECT_EQ(shown, (QStringList {"/a.tovanelbak", "export", "/b.tovanelbak"}));
}

TEST_F(BackupQueuePresenterTests, WithoutTheDatabaseStoreQueuedArchivesAreDroppedOnceReady)
{
    available = false;
    ready = false;
    auto presenter = makePresenter();
    coordinator.enqueue("/a.tovanelbak");
    // While not ready, the archive is kept although the store is unavailable. The decision to drop
    // it falls after readiness.
    EXPECT_EQ(coordinator.queue().size(), 1);
    ready = true;
    presenter->presentNextQueuedArchive();
    EXPECT_TRUE(coordinator.queue().isEmpty());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(arbiter.holders().isEmpty());
}

TEST_F(BackupQueuePresenterTests, APickedArchiveLeavesTheQueueAloneAndKeepsItWaiting)
{
    auto presenter = makePresenter();
    // A picked archive bypasses the queue but still occupies the sheet, so the one enqueued next
    // has to wait for the close.
    presenter->restoreChosenArchive("/picked.tovanelbak");
    coordinator.enqueue("/queued.tovanelbak");
    EXPECT_EQ(shown, QStringList {"/picked.tovanelbak"});
    EXPECT_EQ(coordinator.queue(), QStringList {"/queued.tovanelbak"});
    presenter->sheetClosed();
    EXPECT_EQ(shown, (QStringList {"/picked.tovanelbak", "/queued.tovanelbak"}));
}

TEST_F(BackupQueuePresenterTests, APresenterThatGoesWhileItsSheetIsUpReleasesItsToken)
{
    auto presenter = makePresenter();
    coordinator.enqueue("/a.tovanelbak");
    ASSERT_EQ(arbiter.holders().size(), 1);
    // Destroyed without sheetClosed(). If the token stayed with the arbiter, no later storage
    // sheet could come up.
    presenter.reset();
    EXPECT_TRUE(arbiter.holders().isEmpty());

    // The section built anew (the tab selected again) takes the next archive at once.
    auto next = makePresenter();
    // The first archive is not shown again, because it left the queue when its sheet appeared.
    coordinator.enqueue("/b.tovanelbak");
    EXPECT_EQ(shown, (QStringList {"/a.tovanelbak", "/b.tovanelbak"}));
}

} // namespace
