/*
 * Builds the Storage tab over an invented clipboard history, drives it from one state to the next
 * and saves each as a PNG. The entries and their image files are made once and shared, while
 * settings, stores and window are built anew for each state, so changes to them do not carry over.
 * A manual clock at a fixed instant serves both the store and the view, and the entries are dated
 * back from the same instant, so ages and ranges agree on every run. The pop-up and the message
 * boxes are grabbed as widgets of their own, then closed before the state ends.
 */
#include "StorageGallery.h"

#include "collections/CollectionStore.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/ManualClock.h"
#include "settings/AppSettings.h"
#include "settings/SettingsNavigation.h"
#include "settings/ThemeTokens.h"
#include "settings/ui/SettingsPicker.h"
#include "settings/ui/SettingsView.h"
#include "settings/ui/StorageDeleteSection.h"
#include "settings/ui/StorageKeepCollectionsList.h"
#include "settings/ui/StorageSettingsView.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

using namespace tovanel;

namespace {

// The one "now" of these pictures. Entry times, the custom range and the clock all count from it;
// mixing in the real time would shift which entries fall into a range.
const Timestamp kNow = Timestamp::fromDateTime(QDateTime(QDate(2026, 3, 14), QTime(15, 30), Qt::UTC));

// Keeps serving events until the time is up, so work that is started by a timer gets its turn
// before a picture is taken.
void settle(int milliseconds = 120)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

bool save(QWidget& widget, const QString& path)
{
    settle();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Applied to the window and again to the pop-up, which is pictured by itself. Here the scale does
// reach the view, as its interface scale.
void environmentFor(QWidget* root, ColorScheme scheme, double scale)
{
    ViewEnvironment::setOverride(root, [scheme, scale](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.uiScale = scale;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
        e.reduceMotion = true;
    });
}

// Makes 120 entries, newest first and ten minutes apart. The oldest lies 119 × 600 = 71400 seconds
// back, or 19 hours 50 minutes, so the whole history fits inside the last 24 hours.
QList<ClipboardEntry> history(const QString& blobs)
{
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 120; ++i) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.text = QStringLiteral("Clip number %1 with a little text").arg(i);
        entry.copiedAt = kNow.addingSeconds(-600.0 * i);
        // Picks entries 3, 13 and so on up to 113, twelve images in all. Their files grow from
        // 183000 to 293000 bytes and add up to 2856000.
        if (i % 10 == 3) {
            entry.kind = ClipboardContentType::Image;
            entry.blobFilename = QStringLiteral("image-%1.png").arg(i);
            QFile file(blobs + QLatin1Char('/') + *entry.blobFilename);
            // The bytes are filler: the files have a size to count but hold no picture.
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(180000 + 1000 * i, 'x'));
        }
        // One pinned and one annotated entry give the "keep pinned and annotated" setting
        // something to apply to.
        if (i == 1)
            entry.isPinned = true;
        if (i == 2)
            entry.note = QStringLiteral("keep this");
        entries.append(entry);
    }
    return entries;
}

// The names include awkward cases: one with markup and an ampersand, which would change its look
// if drawn as rich text, and an empty one at index 7. Past the nine names the fallback is
// "Collection 9" and so on.
QList<SmartCollection> collections(int count)
{
    const QStringList names {"Work", "Snippets", "<b>A&B</b>", "Links", "Recipes", "Addresses", "Design", "", "Travel"};
    QList<SmartCollection> result;
    for (int i = 0; i < count; ++i) {
        SmartCollection collection;
        collection.id = QUuid::createUuid();
        collection.name = names.value(i, QStringLiteral("Collection %1").arg(i));
        // Indexes 1, 4 and 7 become smart collections, so a set of three has one. Manual ones are
        // given the rule as well.
        collection.kind = i % 3 == 1 ? CollectionKind::smart : CollectionKind::manual;
        collection.rule = CollectionRule::simple(QStringLiteral("recipe"));
        result.append(collection);
    }
    return result;
}

} // namespace

bool writeStorageGallery(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    bool ok = true;
    // Removed with its contents when the function returns, so it has to outlive every view that
    // measures it.
    QTemporaryDir blobs;
    const QList<ClipboardEntry> entries = history(blobs.path());
    const auto name
        = [&](const QString& state) { return out + QStringLiteral("/storage-%1-%2.png").arg(state, suffix); };

    // Runs one state. The stores, clock and settings are declared before the view, so they are
    // destroyed after it and the pointers in its services stay valid for its whole life.
    const auto withView = [&](int collectionCount,
                              const std::function<void(testing::InMemoryUserDefaults&, AppSettings&, SettingsView&,
                                  StorageSettingsView&)>& body) {
        testing::InMemoryUserDefaults defaults;
        AppSettings settings(defaults, {});
        settings.applyUnlimitedDefaultsIfUnset();
        SettingsNavigation navigation;
        navigation.setTab(SettingsTab::storage);
        testing::ManualClock clock(kNow);
        ClipboardStore store(entries, clock);
        CollectionStore collectionStore(&store, collections(collectionCount), nullptr);
        // Filled in by the factory below. The body receives it dereferenced, so the view must have
        // built the storage tab by the time the window has been shown and settled.
        StorageSettingsView* storage = nullptr;
        const auto build = [&] {
            StorageSettingsServices services;
            services.store = &store;
            services.collections = &collectionStore;
            services.blobsDirectory = blobs.path();
            // A constant footprint, so the figure does not depend on the disk of the machine.
            services.measureFootprint = [] { return qint64(48200000); };
            services.clock = &clock;
            storage = new StorageSettingsView(settings, services);
            return storage;
        };
        SettingsView view(
            settings, navigation, {{SettingsTab::general, [] { return new QWidget; }}, {SettingsTab::storage, build}});
        environmentFor(&view, scheme, scale);
        view.resize(560, 1180);
        view.show();
        settle(300);
        body(defaults, settings, view, *storage);
    };

    // Fresh settings (three collections); then limits set and the breakdown of images only.
    withView(3, [&](auto&, AppSettings&, SettingsView& view, StorageSettingsView&) {
        ok &= save(view, name(QStringLiteral("fresh")));
    });
    withView(3, [&](auto&, AppSettings& settings, SettingsView& view, StorageSettingsView& storage) {
        // These settings change while the window is already open, so the picture also depends on
        // the view following them. The wait inside save gives it time to do so.
        settings.setMaxItems(1000);
        settings.setRetentionDays(30);
        settings.setKeepPinnedAndAnnotatedForever(false);
        storage.deleteSection()->kindControl()->segment(1)->click();
        ok &= save(view, name(QStringLiteral("limits")));
    });
    // The custom range.
    withView(0, [&](auto&, AppSettings&, SettingsView& view, StorageSettingsView& storage) {
        StorageDeleteSection* section = storage.deleteSection();
        section->presetPicker()->choose(QVariant(static_cast<int>(DeleteRangePreset::Custom)));
        // From three days to one hour before kNow. The newest six entries, 0 to 50 minutes old,
        // fall outside the range.
        section->setCustomRange(kNow.addingSeconds(-3 * 86400), kNow.addingSeconds(-3600));
        ok &= save(view, name(QStringLiteral("custom")));
    });
    // The kept-collections pop-up with three and nine collections.
    for (const int count : {3, 9}) {
        withView(count, [&](auto&, AppSettings&, SettingsView&, StorageSettingsView& storage) {
            StorageKeepCollectionsList* list = storage.deleteSection()->keepList();
            list->togglePopover();
            settle();
            // The list may have no pop-up to give, in which case no picture is taken and the flag
            // keeps its value.
            if (KeepCollectionsPopover* popover = list->popover()) {
                // Only the longer list gets a row toggled, so the two pictures also differ in what
                // is chosen.
                if (count == 9)
                    popover->toggleRow(1);
                environmentFor(popover, scheme, scale);
                ok &= save(*popover, name(QStringLiteral("popover%1").arg(count)));
                popover->close();
            }
        });
    }
    // Each confirmation: clear all, delete everything, delete the images of the last day.
    withView(3, [&](auto&, AppSettings&, SettingsView&, StorageSettingsView& storage) {
        // Relies on the request returning while its box is still open, so that the box can be
        // fetched, pictured and closed here.
        storage.requestClearAll();
        settle();
        if (QMessageBox* box = storage.clearConfirmation()) {
            ok &= save(*box, name(QStringLiteral("confirm-clear")));
            // Closed without pressing any of its buttons before the next request is made.
            box->close();
        }
        StorageDeleteSection* section = storage.deleteSection();
        section->presetPicker()->choose(QVariant(static_cast<int>(DeleteRangePreset::Everything)));
        // A longer wait than usual, so the section has caught up with the new range before the
        // deletion is requested.
        settle(300);
        section->requestDelete();
        settle();
        if (QMessageBox* box = section->confirmation()) {
            ok &= save(*box, name(QStringLiteral("confirm-delete")));
            box->close();
        }
        // All twelve images lie within this range, as the history spans less than 20 hours.
        section->presetPicker()->choose(QVariant(static_cast<int>(DeleteRangePreset::Last24Hours)));
        section->kindControl()->segment(1)->click();
        settle(300);
        section->requestDelete();
        settle();
        if (QMessageBox* box = section->confirmation()) {
            ok &= save(*box, name(QStringLiteral("confirm-images")));
            box->close();
        }
    });
    return ok;
}
