/*
 * Exercises the storage settings page: the limit pickers, the summary with its clear-all action,
 * and the section that deletes clips by range and kind under keep rules. useHistory() must come
 * before makeView(), which hands the view plain pointers to the stores created there. Clip ages
 * count back from kNow, where the fixture's manual clock also starts, so it is fixed which clips a
 * range covers. Disk sizes and keep-rule matches arrive later, so tests pump the event loop until
 * they are in, then compare the store, the defaults and the texts on show.
 */
#include "collections/CollectionStore.h"
#include "collections/KeptCollections.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/ManualClock.h"
#include "settings/AppSettings.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsPicker.h"
#include "settings/ui/StorageDeleteSection.h"
#include "settings/ui/StorageKeepCollectionsList.h"
#include "settings/ui/StorageSettingsView.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>

using namespace tovanel;

namespace {

const Timestamp kNow = Timestamp::fromReferenceSeconds(800000000.0);

// Processes events between checks, because results from other threads reach the widgets through
// the event loop. Returns false once the timeout has passed with the condition still unmet.
template<typename F> bool waitUntil(F&& condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Gives worker threads time to run instead of keeping this loop busy when no events are
        // pending.
        QThread::msleep(2);
    }
    return true;
}

// Makes a clip of the given age with a fresh id. The age also goes into the text, so clip(10)
// reads "clip 10"; rule tests rely on knowing these texts.
ClipboardEntry clip(double secondsBeforeNow, ClipboardContentType kind = ClipboardContentType::Text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = QStringLiteral("clip %1").arg(secondsBeforeNow);
    // A negative age lies in the future: clip(-5) is copied five seconds after kNow.
    entry.copiedAt = kNow.addingSeconds(-secondsBeforeNow);
    return entry;
}

// Members are for manual collections; a smart one gets its rule from the caller afterwards.
SmartCollection collectionNamed(const QString& name, CollectionKind kind, QList<QUuid> members = {})
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = name;
    collection.kind = kind;
    collection.members = std::move(members);
    return collection;
}

class StorageSettingsViewTests : public ::testing::Test {
protected:
    void useHistory(QList<ClipboardEntry> entries, QList<SmartCollection> collections = {})
    {
        store = std::make_unique<ClipboardStore>(std::move(entries), clock);
        // The parameter hides the member of the same name, hence this->.
        this->collections = std::make_unique<CollectionStore>(store.get(), std::move(collections), nullptr);
    }

    // The default measurement answers zero at once, for tests that do not look at the disk size.
    std::unique_ptr<StorageSettingsView> makeView(std::function<qint64()> measure = [] { return qint64(0); })
    {
        StorageSettingsServices services;
        services.store = store.get();
        services.collections = collections.get();
        services.measureFootprint = std::move(measure);
        services.clock = &clock;
        auto view = std::make_unique<StorageSettingsView>(settings, std::move(services));
        // With reduced motion, tests can check visibility right after a click without waiting for
        // a transition.
        ViewEnvironment::setOverride(view.get(), [](ViewEnvironment& environment) { environment.reduceMotion = true; });
        view->resize(560, 1400);
        view->show();
        return view;
    }

    // Turns a missing box and a hidden one alike into null, so a single null check in the test
    // covers both.
    static QMessageBox* shown(QMessageBox* box) { return box && box->isVisible() ? box : nullptr; }

    // Finds a button by its role, so the tests do not depend on its label. Returns null if the box
    // has no button of that role.
    static QAbstractButton* button(QMessageBox* box, QMessageBox::ButtonRole role)
    {
        for (QAbstractButton* candidate : box->buttons()) {
            if (box->buttonRole(candidate) == role)
                return candidate;
        }
        return nullptr;
    }

    tovanel::testing::ManualClock clock {kNow};
    tovanel::testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    std::unique_ptr<ClipboardStore> store;
    // Holds a pointer to the store, so it is declared after it and destroyed first.
    std::unique_ptr<CollectionStore> collections;
};

} // namespace

TEST_F(StorageSettingsViewTests, LimitPickersWriteTheStepAndShowAnOffStepValueWithoutRewritingIt)
{
    useHistory({});
    auto view = makeView();
    SettingsPicker* items = view->itemLimitPicker();
    SettingsPicker* days = view->retentionPicker();
    EXPECT_EQ(items->labels().last(), QStringLiteral("Unlimited"));
    EXPECT_EQ(days->labels(),
        (QStringList {"1 day", "3 days", "1 week", "2 weeks", "1 month", "3 months", "6 months", "Never"}));

    items->choose(QVariant(qint64(100)));
    items->choose(QVariant(qint64(10000)));
    days->choose(QVariant(qint64(365)));
    // The second choice replaced the first, so the last step chosen is what the defaults hold.
    EXPECT_EQ(defaults.intValue(QStringLiteral("maxItems")), 10000);
    EXPECT_EQ(defaults.intValue(QStringLiteral("retentionDays")), 365);

    // 175 lies halfway between 100 and 250: the smaller step shows, and nothing is written back.
    settings.setMaxItems(175);
    // Two days are as far from the 1-day step as from the 3-day step, so the smaller one shows
    // here too.
    settings.setRetentionDays(2);
    EXPECT_EQ(items->currentText(), QStringLiteral("100 items"));
    EXPECT_EQ(days->currentText(), QStringLiteral("1 day"));
    // Read from the defaults and not from the picker, because the picker shows the nearest step
    // and would hide a rewrite.
    EXPECT_EQ(defaults.intValue(QStringLiteral("maxItems")), 175);
    EXPECT_EQ(defaults.intValue(QStringLiteral("retentionDays")), 2);

    view->keepForeverToggle()->click();
    EXPECT_FALSE(settings.keepPinnedAndAnnotatedForever());
}

TEST_F(StorageSettingsViewTests, SummaryShowsTheSizeOnceTheMeasurementReturnsAndClearAllEmptiesAfterConfirming)
{
    ClipboardEntry pinned = clip(10);
    pinned.isPinned = true;
    useHistory({pinned, clip(20), clip(30)});
    settings.setMaxItems(1000);
    // Atomic because the measurement runs away from this thread. Both are declared before the
    // view, whose measuring function refers to them.
    std::atomic<bool> release {false};
    std::atomic<int> measured {0};
    auto view = makeView([&] {
        // Holds the first measurement back so that the title without a size can be checked. On the
        // main thread this loop would never end, as the release comes from there.
        while (!release.load())
            QThread::msleep(1);
        // The first call gives 2500000 and the second 2501000. The two could look the same when
        // rounded to 2.5 MB, so the final check compares the bytes.
        return qint64(2500000 + 1000 * measured.fetch_add(1));
    });
    EXPECT_EQ(view->summaryRow()->title(), QStringLiteral("3 of 1000 items"));
    release = true;
    ASSERT_TRUE(waitUntil([&] { return view->diskBytes().has_value(); }));
    EXPECT_EQ(view->summaryRow()->title(), QStringLiteral("3 of 1000 items · 2.5 MB on disk"));

    view->requestClearAll();
    QMessageBox* box = shown(view->clearConfirmation());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Clear all clipboard history?"));
    button(box, QMessageBox::RejectRole)->click();
    // Rejecting the dialog must leave all three clips, the pinned one included.
    EXPECT_EQ(store->entries().size(), 3);

    view->requestClearAll();
    box = shown(view->clearConfirmation());
    ASSERT_NE(box, nullptr);
    button(box, QMessageBox::DestructiveRole)->click();
    EXPECT_TRUE(store->entries().isEmpty());
    // Only the start is compared, because whether a size follows depends on how far the new
    // measurement has come.
    EXPECT_TRUE(view->summaryRow()->title().startsWith(QStringLiteral("0 of 1000 items")));
    // A new measurement follows the clearing.
    EXPECT_TRUE(waitUntil([&] { return measured.load() >= 2 && view->diskBytes() == 2501000; }));
}

TEST_F(StorageSettingsViewTests, DeleteIsDisabledWithNothingToRemoveAndWhileKeepRulesAreMatched)
{
    // 7200 seconds are two hours, outside the last hour that the section starts with, so there is
    // nothing to remove.
    useHistory({clip(7200)});
    auto view = makeView();
    StorageDeleteSection* section = view->deleteSection();
    EXPECT_EQ(section->countLabel()->text(), QStringLiteral("No clips match this selection."));
    EXPECT_FALSE(section->deleteButton()->isEnabled());

    SmartCollection links = collectionNamed(QStringLiteral("Links"), CollectionKind::smart);
    // Matches neither "clip 10" nor "clip 20", so the rule keeps nothing. Deletion must still
    // wait, because that is not known until the matching is done.
    links.rule = CollectionRule::simple(QStringLiteral("zzz"));
    useHistory({clip(10), clip(20)}, {links});
    view = makeView();
    section = view->deleteSection();
    // No events have been processed since the view was made, so the matching result cannot have
    // been taken in yet.
    EXPECT_FALSE(section->smartKeepReady());
    EXPECT_FALSE(section->deleteButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return section->smartKeepReady(); }));
    EXPECT_TRUE(section->deleteButton()->isEnabled());
    EXPECT_EQ(section->countLabel()->text(), QStringLiteral("Removes 2 clips."));
}

TEST_F(StorageSettingsViewTests, CustomRowShowsForCustomRangeAndCollectionNamesArePlainText)
{
    // The first name would turn into bold text if it were read as markup, and the second is empty
    // to bring up the substitute title.
    useHistory({clip(10)},
        {collectionNamed(QStringLiteral("<b>A&B</b>"), CollectionKind::manual),
            collectionNamed(QString(), CollectionKind::manual)});
    auto view = makeView();
    StorageDeleteSection* section = view->deleteSection();
    EXPECT_FALSE(section->customRow()->isVisible());
    section->presetPicker()->choose(QVariant(static_cast<int>(DeleteRangePreset::Custom)));
    EXPECT_TRUE(section->customRow()->isVisible());
    section->presetPicker()->choose(QVariant(static_cast<int>(DeleteRangePreset::Last7Days)));
    EXPECT_FALSE(section->customRow()->isVisible());

    StorageKeepCollectionsList* list = section->keepList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->summaryText(), QStringLiteral("All 2 kept"));
    list->togglePopover();
    KeepCollectionsPopover* popover = list->popover();
    ASSERT_NE(popover, nullptr);
    const QAbstractItemModel* model = popover->list()->model();
    // The model must return the name unchanged, with neither the tags interpreted nor the
    // ampersand escaped.
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("<b>A&B</b>"));
    EXPECT_EQ(model->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(),
        QStringLiteral("settings.deleteKeepCollection.<b>A&B</b>"));
    EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("Untitled"));
    // Both collections are kept at the start, so there is nothing left for this button to do.
    EXPECT_FALSE(popover->keepAllButton()->isEnabled());

    popover->toggleRow(1);
    // The setting stores the ids of unchecked collections, not of kept ones, so a collection it
    // does not mention counts as kept.
    EXPECT_EQ(settings.deleteKeepUncheckedCollections(),
        QStringList {KeptCollections::idString(collections->collections().at(1).id)});
    EXPECT_EQ(list->summaryText(), QStringLiteral("1 of 2 kept"));
    EXPECT_FALSE(model->index(1, 0).data(KeepCollectionsModel::keptRole).toBool());
    popover->keepNoneButton()->click();
    EXPECT_EQ(list->summaryText(), QStringLiteral("None kept"));
    EXPECT_FALSE(popover->keepNoneButton()->isEnabled());
    EXPECT_EQ(popover->list()->height(), 56);
}

TEST_F(StorageSettingsViewTests, AllHistoryWithTheToggleSparesPinnedAndNotedAndImagesTakesOnlyImages)
{
    ClipboardEntry pinned = clip(10);
    pinned.isPinned = true;
    ClipboardEntry noted = clip(20);
    noted.note = QStringLiteral("remember");
    const ClipboardEntry image = clip(30, ClipboardContentType::Image);
    const ClipboardEntry member = clip(40);
    const ClipboardEntry plain = clip(50);
    const SmartCollection saved = collectionNamed(QStringLiteral("Saved"), CollectionKind::manual, {member.id});
    useHistory({pinned, noted, image, member, plain}, {saved});
    // Goes up with each disk measurement, whatever its name says, so every measurement returns a
    // different size.
    int deletions = 0;
    auto view = makeView([&] { return qint64(++deletions); });
    StorageDeleteSection* section = view->deleteSection();

    // Limits the deletion to images. All five clips are under a minute old and so in range, but
    // only one is an image.
    section->kindControl()->segment(1)->click();
    ASSERT_TRUE(waitUntil([&] { return section->deleteButton()->isEnabled(); }));
    section->requestDelete();
    QMessageBox* box = shown(section->confirmation());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Delete 1 image clip?"));
    EXPECT_EQ(box->informativeText(),
        QStringLiteral("Range: Last hour. Pinned and annotated clips are kept. This can’t be undone."));
    button(box, QMessageBox::DestructiveRole)->click();
    // Four of the five are left, the unpinned plain clip among them, since it is no image.
    EXPECT_EQ(store->entries().size(), 4);
    EXPECT_FALSE(store->containsID(image.id));

    section->kindControl()->segment(0)->click();
    section->presetPicker()->choose(QVariant(static_cast<int>(DeleteRangePreset::Everything)));
    // Four clips are left. The pinned one, the one with a note and the collection member are kept,
    // so only the plain one goes.
    EXPECT_EQ(section->countLabel()->text(), QStringLiteral("Removes 1 clip · keeps 3."));
    section->requestDelete();
    box = shown(section->confirmation());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Delete 1 clip?"));
    EXPECT_EQ(box->informativeText(), QStringLiteral("3 clips are kept by your keep rules. This can’t be undone."));
    button(box, QMessageBox::DestructiveRole)->click();
    QSet<QUuid> left;
    for (const ClipboardEntry& entry : store->entries())
        left.insert(entry.id);
    EXPECT_EQ(left, (QSet<QUuid> {pinned.id, noted.id, member.id}));

    // Unchecked in the list, the member goes too.
    settings.setDeleteKeepUncheckedCollections({KeptCollections::idString(saved.id)});
    // Three clips remain. With its collection unchecked, the member loses its protection, while
    // the pin and the note still keep the other two. The label follows the setting without any
    // action in the view.
    EXPECT_EQ(section->countLabel()->text(), QStringLiteral("Removes 1 clip · keeps 2."));
}

// The window is fixed at the press: a clip copied while the dialog is up is neither counted nor deleted. And a
// history that changed under a kept rule disables the dialog's "Delete" until the rule was matched against it.
TEST_F(StorageSettingsViewTests, ConfirmationUsesTheWindowOfThePressAndWaitsForCurrentKeepMatches)
{
    SmartCollection keep = collectionNamed(QStringLiteral("Keep"), CollectionKind::smart);
    // Neither clip contains this word, so both remain deletable; the rule is here to make the
    // section wait for a match.
    keep.rule = CollectionRule::simple(QStringLiteral("secret"));
    useHistory({clip(10), clip(20)}, {keep});
    auto view = makeView();
    StorageDeleteSection* section = view->deleteSection();
    section->presetPicker()->choose(QVariant(static_cast<int>(DeleteRangePreset::Everything)));
    section->keepToggle()->click();
    ASSERT_TRUE(waitUntil([&] { return section->deleteButton()->isEnabled(); }));
    section->requestDelete();
    QMessageBox* box = shown(section->confirmation());
    ASSERT_NE(box, nullptr);
    QAbstractButton* remove = button(box, QMessageBox::DestructiveRole);
    EXPECT_TRUE(remove->isEnabled());

    // Copied at kNow plus 5, which is after the window that the press fixed at kNow.
    const ClipboardEntry later = clip(-5);
    // Moves the present to the moment the new clip was copied, so a window taken now instead of at
    // the press would include it.
    clock.advance(5);
    store->setEntries(QList<ClipboardEntry> {later} + store->entries().toList());
    // No events have run since the history changed, so the button must be disabled during
    // setEntries() itself. Otherwise a click could act on matches from the old history.
    EXPECT_FALSE(remove->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return remove->isEnabled(); }));
    // Still two although the store now holds three clips, because the count uses the window of the
    // press.
    EXPECT_EQ(box->text(), QStringLiteral("Delete 2 clips?"));
    remove->click();
    ASSERT_EQ(store->entries().size(), 1);
    EXPECT_EQ(store->entries().first().id, later.id);
}
