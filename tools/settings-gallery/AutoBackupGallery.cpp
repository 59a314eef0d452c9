/*
 * Renders the automatic-backup card and its destination, exclusions, picker and manage sheets to
 * PNG files, one for each state reached below. The entry function puts the colour scheme, scale
 * and theme on a host widget, then runs a series of scopes, each with its own Backups, so no
 * scheduler setting carries over from one scene to the next. Inside a scope the states build on
 * one another, so the order of changes and pictures matters. Time comes from manual clocks and the
 * data from fakes and a scratch folder, while save() lets the event loop catch up before it grabs.
 */
#include "AutoBackupGallery.h"

#include "../../tests/backup/FakeBackupTarget.h"
#include "../../tests/history/RecordingHistoryStore.h"
#include "backup/BackupArchiveName.h"
#include "backup/BackupScheduler.h"
#include "backup/ui/BackupAppsDropdown.h"
#include "backup/ui/BackupArchiveList.h"
#include "backup/ui/BackupDestinationSheet.h"
#include "backup/ui/BackupExclusionsSheet.h"
#include "backup/ui/BackupManageSheet.h"
#include "backup/ui/BackupSecureField.h"
#include "backup/ui/BackupSnapshotPickerSheet.h"
#include "collections/CollectionStore.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "platform/testing/FakeRepeatingTimer.h"
#include "platform/testing/FakeSecretStore.h"
#include "platform/testing/FakeWakeMonitor.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/ManualClock.h"
#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"
#include "settings/ui/SettingsSection.h"
#include "settings/ui/StorageAutoBackupSection.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <cstdio>

using namespace tovanel;

namespace {

const Timestamp kNow = Timestamp::fromReferenceSeconds(819199500.0); // 17 Dec 2026

// Runs the event loop for at least the given real time instead of stopping once it is idle,
// because a timer or a queued result may come due only later. The 2 ms sleep keeps the wait from
// using a whole core. Manual clocks do not move meanwhile.
void settle(int milliseconds = 200)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

// Settles first, since a change made just before the call may still have layout or paint work
// queued. A failed write is printed and returned, and does not stop the run.
bool save(QWidget& widget, const QString& path)
{
    settle();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Files step back 12 hours and grow by 7000 bytes at each index: index 0 is dated kNow with 180000
// bytes, index 2 a day earlier with 194000. The content is filler, so they serve for listing, not
// for restoring.
void writeArchives(const QString& folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        // Index 2 carries another computer's tag, so a count below 3 gives files from this host
        // alone.
        QFile file(folder + u'/'
            + BackupArchiveName::autoBackupFileName(kNow.addingSeconds(-43200.0 * i),
                i == 2 ? QStringLiteral("Old-Laptop") : BackupArchiveName::hostTag()));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(180000 + 7000 * i, 'a'));
    }
}

// One scheduler over fakes, writing into a scratch data folder.
struct Backups {
    // The folder is deleted with this object, together with the archives a scene wrote into it.
    QTemporaryDir data;
    testing::InMemoryUserDefaults defaults;
    testing::FakeSecretStore secrets;
    testing::ManualClock clock {kNow};
    testing::FakeBackupTarget target;
    // Read through the definitionsLoaded callback at each call, so a scene can flip it after the
    // scheduler has been built.
    bool loaded = true;
    // Declared last so that it is destroyed first, while the fakes and the folder it was set up
    // with still exist.
    std::unique_ptr<BackupScheduler> scheduler;

    Backups()
    {
        scheduler = std::make_unique<BackupScheduler>(BackupScheduler::Environment {defaults, secrets, clock,
                                                          data.path(), [] { return BackupArchiveName::hostTag(); }},
            std::make_unique<testing::FakeRepeatingTimer>(), std::make_unique<testing::FakeWakeMonitor>());
        // Both callbacks hold this object's address, so a Backups has to stay where it was
        // constructed.
        scheduler->storeProvider = [this] { return &target; };
        scheduler->definitionsLoaded = [this] { return loaded; };
    }
};

} // namespace

// Returns false if any picture could not be saved. The &= does not short-circuit, so the pictures
// after a failure are still attempted.
bool writeAutoBackupGallery(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    bool ok = true;
    // State "section-off" with suffix "dark" gives out/autobackup-section-off-dark.png. Two scenes
    // with the same state name would overwrite each other's file.
    const auto name
        = [&](const QString& state) { return out + QStringLiteral("/autobackup-%1-%2.png").arg(state, suffix); };
    QWidget host;
    // Set before any child exists; the frame and the sheets below all get this host as their
    // parent. Motion is reduced because these pictures show states at rest.
    ViewEnvironment::setOverride(&host, [scheme, scale](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.uiScale = scale;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
        e.reduceMotion = true;
    });
    host.resize(560, 900);
    host.show();

    // Declared before the store, so it outlives it. The store in turn outlives the scene that
    // points to it.
    testing::ManualClock storeClock(kNow);
    ClipboardStore store({}, storeClock);
    store.setSQLite(std::make_shared<testing::RecordingHistoryStore>());
    store.backups().markRestoreReady();

    {
        Backups backups;
        // The scheduler was given data.path() as its data folder. The archives go in before the
        // section is built, so its first picture can already count on them.
        writeArchives(backups.data.filePath("Backups"), 3);
        StorageAutoBackupServices services;
        services.store = &store;
        services.scheduler = backups.scheduler.get();
        services.after = [](int, std::function<void()>) {}; // the spinner stays for the busy picture
        // The card on the window's backdrop, as the Storage tab shows it.
        QWidget frame(&host);
        // A child widget does not paint its palette's window colour by default, and the grab
        // leaves out the host behind it, so the frame has to fill its own backdrop.
        frame.setAutoFillBackground(true);
        QPalette backdrop = frame.palette();
        backdrop.setColor(QPalette::Window, ViewEnvironment::of(&host).resolve(Palette::windowOpaque()));
        frame.setPalette(backdrop);
        auto* frameColumn = new QVBoxLayout(&frame);
        frameColumn->setContentsMargins(20, 20, 20, 20);
        // Ties the frame to its layout's size hint, so the picture fits the card as rows come and
        // go. The adjustSize() calls below bring the size up to date before the next grab.
        frameColumn->setSizeConstraint(QLayout::SetFixedSize);
        auto* group = new SettingsSection(QStringLiteral("Automatic backup"));
        auto* sectionWidget = new StorageAutoBackupSection(services);
        // 520 plus the two margins of 20 makes 560, the host's width, before any padding the group
        // adds.
        sectionWidget->setFixedWidth(520);
        group->addRow(sectionWidget, false);
        frameColumn->addWidget(group);
        frame.show();
        // Rows built before they joined the frame take its scheme now, as the settings view does for its tabs.
        notifyEnvironmentChanged(&frame);
        StorageAutoBackupSection& section = *sectionWidget;
        ok &= save(frame, name(QStringLiteral("section-off")));
        // The last backup lies 3000 seconds, that is 50 minutes, before the fixed clock, so an age
        // worked out from that clock is the same on every run.
        backups.scheduler->updateConfig([](BackupConfig& c) {
            c.enabled = true;
            c.lastBackupDate = kNow.addingSeconds(-3000);
            c.lastBackupBytes = 548000;
        });
        frame.adjustSize();
        ok &= save(frame, name(QStringLiteral("section-on")));
        backups.scheduler->setFrequency(BackupFrequency::Custom);
        backups.scheduler->setCustomFrequencyHours(36);
        frame.adjustSize();
        ok &= save(frame, name(QStringLiteral("section-custom")));
        // Back to a preset first, so the failure picture does not also show the custom interval.
        backups.scheduler->setFrequency(BackupFrequency::Daily);
        backups.scheduler->setLastFailureMessage(
            QStringLiteral("The backup folder couldn’t be written. Check that the drive is connected."));
        frame.adjustSize();
        ok &= save(frame, name(QStringLiteral("section-failure")));
        backups.scheduler->setLastFailureMessage(std::nullopt);
        // Set before the run starts; otherwise the backup could finish while save() settles and
        // the busy state would be gone before the grab.
        backups.target.holdWrites = true;
        section.backUpNow();
        ok &= save(frame, name(QStringLiteral("section-busy")));
        // The held run ends before its scheduler goes.
        for (int waited = 0; waited < 50 && (backups.scheduler->isRunning() || backups.target.writeWaiting());
             ++waited) {
            // Released on every turn, because the run may reach its write only after an earlier
            // release. 50 turns of 100 ms bound the wait to about five seconds.
            backups.target.releaseWrite();
            settle(100);
        }
    }

    {
        Backups backups;
        writeArchives(backups.data.filePath("Backups"), 3);
        BackupDestinationServices services;
        services.scheduler = backups.scheduler.get();
        // Answers at once with a fixed folder, so no file dialog opens to block the run.
        services.chooseFolder = [](QWidget*) { return std::optional<QString>(QDir::homePath() + "/Sync"); };
        auto sheet = std::make_unique<BackupDestinationSheet>(
            false, services, [] {}, &host);
        sheet->show();
        ok &= save(*sheet, name(QStringLiteral("destination-managed")));
        sheet->setMode(BackupDestinationMode::CustomFolder);
        ok &= save(*sheet, name(QStringLiteral("destination-migration")));
        // Called once the sheet is in custom-folder mode. The confirmation below is only the start
        // of the passphrase, so the two fields differ.
        sheet->chooseFolder();
        sheet->passphraseField()->setText(QStringLiteral("horse battery"));
        sheet->confirmField()->setText(QStringLiteral("horse batt"));
        ok &= save(*sheet, name(QStringLiteral("destination-mismatch")));
        sheet->setEncryption(BackupEncryptionMode::None);
        ok &= save(*sheet, name(QStringLiteral("destination-none")));
        sheet->hide();
    }
    {
        Backups backups;
        // The passphrase and the custom folder are stored before the sheet is built, so it opens
        // on an existing setup instead of asking for a new one.
        backups.scheduler->secrets().savePassphrase(QStringLiteral("stored"));
        backups.scheduler->updateConfig([](BackupConfig& c) {
            c.destinationMode = BackupDestinationMode::CustomFolder;
            c.customPath = QDir::homePath() + "/Sync";
        });
        BackupDestinationServices services;
        services.scheduler = backups.scheduler.get();
        auto sheet = std::make_unique<BackupDestinationSheet>(
            false, services, [] {}, &host);
        sheet->show();
        ok &= save(*sheet, name(QStringLiteral("destination-kept")));
        // Flipped only after the kept picture, so that save() meets a scheduler whose definitions
        // count as not loaded.
        backups.loaded = false;
        sheet->save();
        ok &= save(*sheet, name(QStringLiteral("destination-deferred")));
        sheet->hide();
    }

    {
        Backups backups;
        ClipboardStore history({}, storeClock);
        QList<SmartCollection> list;
        // The second name would turn bold if a label read it as rich text, and the third is empty.
        // The second is also the one excluded below, through list.at(1).
        for (const char* title : {"Work", "<b>A&B</b>", "", "Recipes", "Snippets", "Links", "Design"}) {
            SmartCollection collection;
            collection.id = QUuid::createUuid();
            collection.name = QString::fromUtf8(title);
            list.append(collection);
        }
        CollectionStore collections(&history, list, nullptr);
        backups.scheduler->updateConfig([&](BackupConfig& c) {
            c.excludedCollectionIDs = {list.at(1).id};
            c.excludedApps = {{QStringLiteral("org.keepassxc.KeePassXC"), QStringLiteral("KeePassXC")}};
        });
        BackupExclusionsServices services;
        services.scheduler = backups.scheduler.get();
        services.collections = &collections;
        services.historyApps = [] {
            QList<BackupAppOption> apps;
            for (const char* app : {"Firefox", "Text Editor", "Terminal", "Files", "KeePassXC", "Slack", "<b>A&B</b>",
                     "Inkscape", "Calculator"})
                apps.append(
                    {QStringLiteral("org.example.") + QString::fromUtf8(app).remove(' '), QString::fromUtf8(app)});
            // Index 4 is KeePassXC, which gets the identifier excluded above in place of the built
            // org.example one. Reordering the names would mark another application, and the
            // excluded one would no longer match.
            apps[4].bundleID = QStringLiteral("org.keepassxc.KeePassXC");
            return apps;
        };
        auto sheet = std::make_unique<BackupExclusionsSheet>(services, &host);
        sheet->show();
        ok &= save(*sheet, name(QStringLiteral("included-collections")));
        sheet->toggleAppsOpen();
        if (BackupAppsDropdown* dropdown = sheet->appsDropdown())
            ok &= save(*dropdown, name(QStringLiteral("included-apps")));
        // Asked for afresh, because save() ran the event loop and the dropdown may have gone in
        // the meantime.
        if (sheet->appsDropdown())
            sheet->appsDropdown()->close();
        // Excludes every content type while the sheet is open, so the picture shows how it follows
        // a change made on the scheduler.
        for (ClipboardContentType kind : allContentTypes())
            backups.scheduler->setKindExcluded(kind);
        ok &= save(*sheet, name(QStringLiteral("included-amber")));
        sheet->hide();
    }
    {
        Backups backups;
        BackupExclusionsServices services;
        services.scheduler = backups.scheduler.get();
        auto sheet = std::make_unique<BackupExclusionsSheet>(services, &host);
        sheet->show();
        ok &= save(*sheet, name(QStringLiteral("included-fresh")));
        sheet->hide();
    }

    {
        Backups backups;
        const QString folder = backups.data.filePath("Backups");
        writeArchives(folder, 9);
        // Takes the folder as an argument, so the same function serves the full picker, the empty
        // one and the manage sheet.
        const auto list = [](const QString& path) { return BackupFolder::listArchives(path); };
        auto picker = std::make_unique<BackupSnapshotPickerSheet>(
            folder, list, [](const QString&) {}, &host);
        picker->show();
        ok &= save(*picker, name(QStringLiteral("picker-nine")));
        picker->hide();
        // This subfolder is never created, so the empty picture comes from a missing folder.
        auto empty = std::make_unique<BackupSnapshotPickerSheet>(
            backups.data.filePath("nothing"), list, [](const QString&) {}, &host);
        empty->show();
        ok &= save(*empty, name(QStringLiteral("picker-empty")));
        empty->hide();

        BackupManageServices services;
        services.listArchives = list;
        // Reports failure without touching the file, so the manage sheet still has all nine
        // archives to show beside its error.
        services.deleteArchive = [](const BackupSnapshotFile&) { return false; };
        auto manage = std::make_unique<BackupManageSheet>(
            folder, services, [] {}, &host);
        manage->show();
        ok &= save(*manage, name(QStringLiteral("manage-nine")));
        // The request opens the inline question for one row, and confirmDelete() below answers it
        // for the same index. The refused deletion then gives the failure picture.
        manage->requestDelete(1);
        ok &= save(*manage, name(QStringLiteral("manage-confirm")));
        manage->confirmDelete(1);
        ok &= save(*manage, name(QStringLiteral("manage-failure")));
        manage->hide();
    }
    return ok;
}
