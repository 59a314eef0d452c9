// The settings window's tabs and the backup sheets in every shipped language: no text wider than its label.

#include "AppTestSupport.h"
#include "TranslatedLayout.h"
#include "app/SettingsWindowController.h"
#include "backup/BackupArchiveName.h"
#include "backup/BackupScheduler.h"
#include "backup/FakeBackupTarget.h"
#include "backup/ui/BackupDestinationSheet.h"
#include "backup/ui/BackupExclusionsSheet.h"
#include "backup/ui/BackupExportSheet.h"
#include "backup/ui/BackupManageSheet.h"
#include "backup/ui/BackupRestoreSheet.h"
#include "backup/ui/BackupSecureField.h"
#include "backup/ui/BackupSnapshotPickerSheet.h"
#include "collections/CollectionStore.h"
#include "history/ClipboardStore.h"
#include "history/RecordingHistoryStore.h"
#include "platform/ShippedTranslations.h"
#include "platform/testing/FakeRepeatingTimer.h"
#include "platform/testing/FakeSecretStore.h"
#include "platform/testing/FakeWakeMonitor.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/ManualClock.h"
#include "settings/AppSettings.h"
#include "settings/SettingsNavigation.h"
#include "settings/SettingsTab.h"
#include "settings/ThemeTokens.h"
#include "settings/ui/AboutSettingsView.h"
#include "settings/ui/GeneralSettingsView.h"
#include "settings/ui/HotKeyRecorder.h"
#include "settings/ui/PasteSettingsView.h"
#include "settings/ui/PopupShortcutRecorder.h"
#include "settings/ui/PrivacySettingsView.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsPicker.h"
#include "settings/ui/SettingsView.h"
#include "settings/ui/ShortcutsSettingsView.h"
#include "settings/ui/StorageDeleteSection.h"
#include "settings/ui/StorageSettingsView.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPromise>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace tovanel;
using namespace tovanel::testing;

namespace {

// The sample clips, the clock and the About tab count from this one moment, so the ages they show
// do not depend on the day the test runs.
const Timestamp kNow = Timestamp::fromReferenceSeconds(819199500.0); // 17 Dec 2026

// The look of themedWindow without its scale, for views and sheets that are windows themselves and
// so cannot be placed in one made there.
void applyLook(QWidget* window)
{
    ViewEnvironment::setOverride(window, [](ViewEnvironment& e) {
        e.colorScheme = ColorScheme::light;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, ColorScheme::light);
        e.reduceMotion = true;
        e.animationsArmed = false;
    });
}

QList<ClipboardEntry> sampleEntries()
{
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 12; ++i) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.kind = ClipboardContentType::Text;
        entry.text = QStringLiteral("Clip %1").arg(i);
        // The clips lie ten minutes apart: the first is 600 seconds before now, the twelfth 7200
        // seconds, which is two hours.
        entry.copiedAt = kNow.addingSeconds(-600.0 * (i + 1));
        entry.createdAt = entry.copiedAt;
        entries.append(entry);
    }
    return entries;
}

// The settings window's world: the settings, a history with a few items and collections, the automatic backups over
// fakes. It goes when the window goes.
struct SettingsWorld {
    // The order of the members matters. Each is built after what it is given, settings after
    // defaults and the store after the clock, and they are destroyed in reverse: the host first,
    // then the scheduler before the target, secrets, clock and defaults it works with, and the
    // collections before the store they point to.
    QTemporaryDir data;
    InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    SettingsNavigation navigation;
    ManualClock clock {kNow};
    ClipboardStore store {sampleEntries(), clock};
    std::unique_ptr<CollectionStore> collections;
    FakeSecretStore secrets;
    FakeBackupTarget target;
    std::unique_ptr<BackupScheduler> scheduler;
    std::unique_ptr<QWidget> host; // what a sheet opens over

    SettingsWorld()
    {
        SmartCollection work;
        work.id = QUuid::createUuid();
        work.name = QStringLiteral("Work");
        work.kind = CollectionKind::manual;
        // One manual collection, so the views that list collections have a name to show.
        collections = std::make_unique<CollectionStore>(&store, QList<SmartCollection> {work}, nullptr);
        // The fake timer and wake monitor stand in for the real ones, so no backup starts by
        // itself while a view is being measured.
        scheduler = std::make_unique<BackupScheduler>(
            BackupScheduler::Environment {defaults, secrets, clock, data.path(), [] { return QStringLiteral("Desk"); }},
            std::make_unique<FakeRepeatingTimer>(), std::make_unique<FakeWakeMonitor>());
        // Captures this, so the world must stay at one address; the scenes create it with new and
        // do not move it.
        scheduler->storeProvider = [this] { return &target; };
        scheduler->definitionsLoaded = [] { return true; };
    }

    // Returns a factory for each tab rather than the views. The service structs are locals that
    // end with this call, so the factories capture copies of them, while the stores and the
    // scheduler inside are pointers into this world, which must outlive the views.
    QList<SettingsTabPage> pages()
    {
        GeneralSettingsServices general;
        general.shippedLanguages = ShippedTranslations::codes();
        general.relaunch = [] {};
        general.followApp.contexts = [] { return QList<AppContext> {}; };
        general.followApp.ownIdentity = QStringLiteral("io.tovanel.Tovanel");
        StorageSettingsServices storage;
        storage.store = &store;
        storage.collections = collections.get();
        // A path inside the temporary folder, so nothing of the user's own data is touched.
        storage.blobsDirectory = data.filePath(QStringLiteral("blobs"));
        // A fixed size in place of a real measurement keeps the shown text the same on each run.
        storage.measureFootprint = [] { return qint64(48'200'000); };
        storage.clock = &clock;
        storage.backups = scheduler.get();
        AboutSettingsServices about;
        about.versionText = QStringLiteral("1.4.0 (build 7)");
        about.websiteHost = QStringLiteral("tovanel.example");
        about.supportAddress = QStringLiteral("help@tovanel.example");
        about.automaticChecks = [] { return false; };
        about.setAutomaticChecks = [](bool) {};
        // Two hours before now, so the tab has an earlier check to tell of and not the case where
        // there was none.
        about.lastCheck = [] { return std::optional<Timestamp>(kNow.addingSeconds(-7200)); };
        about.checkNow = [] {};
        about.now = [] { return kNow; };
        return {{SettingsTab::general, [this, general] { return new GeneralSettingsView(settings, general); }},
            {SettingsTab::shortcuts, [this] { return new ShortcutsSettingsView(settings); }},
            {SettingsTab::paste, [this] { return new PasteSettingsView(settings); }},
            {SettingsTab::storage, [this, storage] { return new StorageSettingsView(settings, storage); }},
            {SettingsTab::privacy, [this] { return new PrivacySettingsView(settings, {}); }},
            {SettingsTab::about, [about] { return new AboutSettingsView(about); }}};
    }
};

// Names for failure messages and picture files. They are not translated, so a scene has the same
// name in each language.
QString tabName(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::general:
        return QStringLiteral("General");
    case SettingsTab::shortcuts:
        return QStringLiteral("Shortcuts");
    case SettingsTab::paste:
        return QStringLiteral("Paste");
    case SettingsTab::storage:
        return QStringLiteral("Storage");
    case SettingsTab::privacy:
        return QStringLiteral("Privacy");
    case SettingsTab::about:
        return QStringLiteral("About");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new tab is not handled.
    return {};
}

// The settings window's view on a tab at a width and height, over a world of its own that goes with it. As the
// window opens: never narrower than its minimum for the language.
std::unique_ptr<SettingsView> settingsView(
    SettingsTab tab, int width, int height, const std::function<void(AppSettings&)>& prepare = {})
{
    // The view and its pages refer to the world, so it lives on the heap until the view's
    // destroyed signal frees it.
    auto* world = new SettingsWorld;
    // Runs before the view is built, so the view finds the prepared settings when it is
    // constructed.
    if (prepare)
        prepare(world->settings);
    world->navigation.setTab(tab);
    auto view = std::make_unique<SettingsView>(world->settings, world->navigation, world->pages());
    QObject::connect(view.get(), &QObject::destroyed, [world] { delete world; });
    applyLook(view.get());
    // The minimum is read here, while the scene's language is installed, because it differs by
    // language. It is rounded up so that a fraction is not lost: 610.2 becomes 611. A width of 0
    // always yields the minimum.
    view->resize(std::max(width, int(std::ceil(SettingsWindowController::minimumWidth()))), height);
    return view;
}

// The window at a width (0: its minimum for the language), tall enough that the tab shows whole.
LayoutScene tabScene(SettingsTab tab, int width)
{
    // Width 0 is named "narrowest", as its number of pixels changes with the language; 560 is
    // written out, as in "General tab, 560".
    return {
        QStringLiteral("%1 tab, %2").arg(tabName(tab), width ? QString::number(width) : QStringLiteral("narrowest")),
        [tab, width]() -> std::unique_ptr<QWidget> {
            std::unique_ptr<SettingsView> view = settingsView(tab, width, 2400);
            // Taller where the tab is longer (its footer included): nothing of it scrolled out of sight.
            view->show();
            // The scroll bar's range is known only after the layout has run, so the view is shown
            // and settled before it is read.
            settleViews();
            QScrollBar* bar = view->scrollArea()->verticalScrollBar();
            // The bar's maximum is the height still out of sight. With 300 left at a height of
            // 2400 the view grows to 2700, and the layout is settled and read again, since a new
            // size can change what is left. Four rounds at most, so a tab that grows along with
            // its window cannot loop for ever.
            for (int grown = 0; grown < 4 && bar->maximum() > 0; ++grown) {
                view->resize(view->width(), view->height() + bar->maximum());
                settleViews();
            }
            // A failure is recorded, yet the view is still returned, so its texts are checked as
            // well.
            EXPECT_EQ(bar->maximum(), 0) << tabName(tab).toStdString() << ": the tab does not show whole";
            return view;
        }};
}

// Gives a sheet's service a future that stays unfinished, so starting the work cannot close the
// sheet or change it to a result while it is being looked at.
template<typename T> StorageFuture<T> pending()
{
    // Never finished: the sheet stays as it is.
    static QList<std::shared_ptr<QPromise<StorageResult<T>>>> kept;
    // A QPromise cannot be copied, so it is held through a shared pointer that the list can store.
    auto promise = std::make_shared<QPromise<StorageResult<T>>>();
    promise->start();
    // Kept until the program ends: destroying a QPromise that has not finished cancels its future,
    // and the sheet would see the work end. Each result type has a list of its own.
    kept.append(promise);
    return promise->future();
}

// The Shortcuts tab with its hot-key recorder and a popup shortcut's recorder armed: their faces say what to press,
// and on a desktop without a tray that the hot key cannot be cleared.
LayoutScene armedRecordersScene(bool trayless)
{
    return {QStringLiteral("Shortcuts tab, recorders armed%1").arg(trayless ? ", no tray" : ""),
        [trayless]() -> std::unique_ptr<QWidget> {
            // The tray setting is applied before the tab is built, and the height of 2400 leaves
            // room for the rows without resizing.
            std::unique_ptr<SettingsView> view = settingsView(SettingsTab::shortcuts, 560, 2400,
                [trayless](AppSettings& settings) { settings.setTrayUnavailable(trayless); });
            view->show();
            settleViews();
            if (auto* shortcuts = view->findChild<ShortcutsSettingsView*>()) {
                shortcuts->hotKeyRecorder()->start();
                // The popup shortcuts' recorders come as a list that may be empty, so the first is
                // armed only when there is one.
                if (!shortcuts->recorders().isEmpty())
                    shortcuts->recorders().first()->start();
                // Arming changes the recorders' faces and with them the rows' layout, so the
                // widths below are read after another settling.
                settleViews();
                // An armed recorder's face leaves its row's title the room to stay readable: it went on one line
                // and took all but a word's width from the title in French.
                QList<QWidget*> armed {shortcuts->hotKeyRecorder()};
                if (!shortcuts->recorders().isEmpty())
                    armed.append(shortcuts->recorders().first());
                for (QWidget* recorder : armed) {
                    const SettingRow* row = nullptr;
                    // Climbs from the recorder through its parents to the nearest SettingRow. The
                    // cast gives null for other widgets, which keeps the loop going; without such
                    // a row the width is not checked.
                    for (QWidget* w = recorder->parentWidget(); w && !row; w = w->parentWidget())
                        row = qobject_cast<SettingRow*>(w);
                    if (row) {
                        // The recorder may take at most 60 percent of the row: in a row 500 wide,
                        // up to 300, which leaves 200 for the title and the spacing.
                        EXPECT_LE(recorder->width(), row->width() * 0.6) << row->title().toStdString();
                    }
                }
            }
            return view;
        }};
}

// A sheet over a window of the settings window's size, the sheet being the window looked at.
LayoutScene sheetScene(const QString& name, std::function<QWidget*(SettingsWorld&, QWidget* host)> makeSheet)
{
    return {name, [makeSheet]() -> std::unique_ptr<QWidget> {
                // The sheet's destroyed signal is sent from within its destructor, and the world
                // owns the host the sheet was opened over. Deleting the world is therefore put off
                // to the next turn of the event loop, when the sheet is entirely gone.
                auto* world = new SettingsWorld;
                world->host = std::make_unique<QWidget>();
                applyLook(world->host.get());
                world->host->resize(560, 560);
                // The host is on screen before the sheet is made, so the sheet opens over a
                // visible window as it does in the application.
                world->host->show();
                QWidget* sheet = makeSheet(*world, world->host.get());
                // The host and the rest go once the sheet, which the check looks at, has gone.
                QObject::connect(
                    sheet, &QObject::destroyed, [world] { QTimer::singleShot(0, [world] { delete world; }); });
                // The caller owns the sheet although the host was passed as its parent. It deletes
                // the sheet first, and Qt then takes it off the parent's list of children, so the
                // host does not delete it again.
                return std::unique_ptr<QWidget>(sheet);
            }};
}

// The sheets are brought into the state to be measured through their own methods, with services
// that answer from fakes or fixed values. The makers run later, once for each language, so they
// capture what they need by value.
QList<LayoutScene> backupSheetScenes()
{
    QList<LayoutScene> scenes;
    scenes.append(sheetScene(QStringLiteral("export sheet"), [](SettingsWorld&, QWidget* host) -> QWidget* {
        BackupExportServices services;
        // An export, if started, would stay under way, and no archive is written.
        services.exportBackup = [](ExportFilter, QString, ArchiveKey) { return pending<void>(); };
        auto* sheet = new BackupExportSheet(services, host);
        sheet->open();
        sheet->passphraseField()->setText(QStringLiteral("horse battery"));
        // The two entries differ on purpose, so the sheet is looked at in the state where they do
        // not match.
        sheet->confirmField()->setText(QStringLiteral("horse"));
        return sheet;
    }));
    for (const ImportMode mode : {ImportMode::Merge, ImportMode::Replace}) {
        scenes.append(
            sheetScene(QStringLiteral("restore sheet, %1").arg(mode == ImportMode::Merge ? "merge" : "replace"),
                [mode](SettingsWorld&, QWidget* host) -> QWidget* {
                    BackupRestoreServices services;
                    services.restoreBackup
                        = [](QString, ImportMode, ArchiveKey) { return pending<HistoryBackups::RestoreResult>(); };
                    auto* sheet = new BackupRestoreSheet(
                        QStringLiteral("/home/me/Backups/Tovanel Manual Backup 2026-12-17 14.05.03.tovanelbak"),
                        services, [] {}, host);
                    // The key plan is handed to the sheet directly, so the passphrase case is
                    // shown without an archive that needs one.
                    sheet->applyKeyPlan({RestoreKeyPlan::Kind::needsPassphrase, {}});
                    sheet->open();
                    // The mode is set on the open sheet, so its texts for Merge or Replace are
                    // measured after the switch.
                    sheet->setMode(mode);
                    return sheet;
                }));
    }
    {
        // The restore's Replace, confirmed.
        auto restore = std::make_shared<QPointer<BackupRestoreSheet>>();
        LayoutScene scene
            = sheetScene(QStringLiteral("replace confirmation"), [restore](SettingsWorld&, QWidget* host) -> QWidget* {
                  BackupRestoreServices services;
                  services.restoreBackup
                      = [](QString, ImportMode, ArchiveKey) { return pending<HistoryBackups::RestoreResult>(); };
                  auto* sheet = new BackupRestoreSheet(
                      QStringLiteral("/home/me/Backups/Tovanel Manual Backup.tovanelbak"), services, [] {}, host);
                  // A plan without a prompt, so no passphrase has to be typed before the primary
                  // action can go on to the confirmation.
                  sheet->applyKeyPlan({RestoreKeyPlan::Kind::promptFree, ArchiveKey::none()});
                  sheet->open();
                  sheet->setMode(ImportMode::Replace);
                  *restore = sheet;
                  return sheet;
              });
        // Called by the check after the sheet is shown and settled. It presses the primary action
        // in Replace mode and hands back the box that asks first. A null in the list is reported
        // as a window that did not open.
        scene.extraWindows = [restore]() -> QList<QWidget*> {
            if (!*restore)
                return {nullptr};
            (*restore)->primaryAction();
            return {(*restore)->replaceConfirmation()};
        };
        scenes.append(scene);
    }
    for (const BackupDestinationMode mode : {BackupDestinationMode::AppManaged, BackupDestinationMode::CustomFolder}) {
        scenes.append(sheetScene(QStringLiteral("destination sheet, %1")
                                     .arg(mode == BackupDestinationMode::AppManaged ? "managed" : "folder"),
            [mode](SettingsWorld& world, QWidget* host) -> QWidget* {
                BackupDestinationServices services;
                services.scheduler = world.scheduler.get();
                // Answers at once with a folder, where a real chooser would wait for a person.
                services.chooseFolder = [](QWidget*) { return std::optional<QString>(QDir::homePath() + "/Sync"); };
                auto* sheet = new BackupDestinationSheet(
                    false, services, [] {}, host);
                sheet->show();
                // Set after the sheet is shown, so the part for the chosen mode is laid out in a
                // visible sheet and settled by the check.
                sheet->setMode(mode);
                return sheet;
            }));
    }
    scenes.append(
        sheetScene(QStringLiteral("what's included sheet"), [](SettingsWorld& world, QWidget* host) -> QWidget* {
            BackupExclusionsServices services;
            services.scheduler = world.scheduler.get();
            services.collections = world.collections.get();
            // A single app, so the sheet has a row for an app as well as the world's "Work"
            // collection.
            services.historyApps = [] {
                return QList<BackupAppOption> {{QStringLiteral("org.example.Firefox"), QStringLiteral("Firefox")}};
            };
            auto* sheet = new BackupExclusionsSheet(services, host);
            sheet->show();
            return sheet;
        }));
    scenes.append(sheetScene(QStringLiteral("manage sheet"), [](SettingsWorld& world, QWidget* host) -> QWidget* {
        const QString folder = world.data.filePath(QStringLiteral("Backups"));
        QDir().mkpath(folder);
        // Three files dated now, 12 hours ago and 24 hours ago (43200 seconds apart). Their names
        // come from BackupArchiveName, so that the listing takes them for automatic backups. They
        // lie in the world's temporary folder and go with it.
        for (int i = 0; i < 3; ++i) {
            QFile file(folder + u'/'
                + BackupArchiveName::autoBackupFileName(kNow.addingSeconds(-43200.0 * i), QStringLiteral("Desk")));
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(180000, 'a'));
        }
        BackupManageServices services;
        services.listArchives = [](const QString& path) { return BackupFolder::listArchives(path); };
        // Reports failure and removes nothing, so the listed files stay as they are.
        services.deleteArchive = [](const BackupSnapshotFile&) { return false; };
        auto* sheet = new BackupManageSheet(
            folder, services, [] {}, host);
        sheet->show();
        // Asked for before the sheet is measured, so the texts that go with a pending deletion are
        // looked at too.
        sheet->requestDelete(1);
        return sheet;
    }));
    scenes.append(
        sheetScene(QStringLiteral("restore picker, empty"), [](SettingsWorld& world, QWidget* host) -> QWidget* {
            // This folder is not created in the new temporary directory, so the listing has no
            // archive to return and the picker shows its empty state.
            auto* sheet = new BackupSnapshotPickerSheet(
                world.data.filePath(QStringLiteral("nothing")),
                [](const QString& path) { return BackupFolder::listArchives(path); }, [](const QString&) {}, host);
            sheet->show();
            return sheet;
        }));
    return scenes;
}

// The tab with its confirmation open: `open` asks for it and hands it back.
LayoutScene confirmationScene(const QString& name, SettingsTab tab, std::function<QMessageBox*(SettingsView&)> open)
{
    // Carries the view from the first function to the second. A guarded pointer, so a view that
    // has already gone is reported as a missing window instead of being used.
    auto view = std::make_shared<QPointer<SettingsView>>();
    return {QStringLiteral("%1 confirmation").arg(name),
        [tab, view]() -> std::unique_ptr<QWidget> {
            std::unique_ptr<SettingsView> made = settingsView(tab, 560, 560);
            *view = made.get();
            return made;
        },
        [open, view]() -> QList<QWidget*> {
            if (!*view)
                return {nullptr};
            // Runs when the tab is already shown and settled, so `open` can click and choose as a
            // person would. If it returns null, the check reports that the window did not open.
            return {open(**view)};
        }};
}

} // namespace

TEST_F(TranslatedLayout, EverySettingsTab)
{
    QList<LayoutScene> scenes;
    // Each tab is taken twice: at the narrowest width the language allows, where texts are
    // tightest, and at 560, or at the minimum where that is larger.
    for (const SettingsTab tab : allSettingsTabs()) {
        scenes.append(tabScene(tab, 0));
        scenes.append(tabScene(tab, 560));
    }
    scenes.append(armedRecordersScene(false));
    scenes.append(armedRecordersScene(true));
    expectEverythingFits(scenes);
}

TEST_F(TranslatedLayout, BackupSheets)
{
    expectEverythingFits(backupSheetScenes());
}

// The confirmations of the settings window: their texts fit, and each box leaves its title bar room for the whole
// question (a box sized to its body had "Delete 12 clips?" cut to "Delet… lips?").
TEST_F(TranslatedLayout, ConfirmationsLeaveRoomForTheirTitles)
{
    // Finds a widget by its object name, which stays the same in each language, unlike the text on
    // a button.
    const auto find = [](QWidget& view, const QString& name) { return view.findChild<QWidget*>(name); };
    const QList<LayoutScene> scenes {
        confirmationScene(QStringLiteral("clear all"), SettingsTab::storage,
            [](SettingsView& view) {
                auto* storage = view.findChild<StorageSettingsView*>();
                storage->requestClearAll();
                return storage->clearConfirmation();
            }),
        confirmationScene(QStringLiteral("delete clips"), SettingsTab::storage,
            [](SettingsView& view) {
                StorageDeleteSection* section = view.findChild<StorageSettingsView*>()->deleteSection();
                // The range that takes in the sample clips whatever their age, so there is
                // something to delete and the button can become enabled.
                section->presetPicker()->choose(static_cast<int>(DeleteRangePreset::Everything));
                // The keep rules are matched on the pool first.
                waitUntil([section] { return section->deleteButton()->isEnabled(); }, 5000);
                // Asked for only after the wait, which lasts at most 5000 milliseconds, because
                // the button is disabled until the matching is done.
                section->requestDelete();
                return section->confirmation();
            }),
        confirmationScene(QStringLiteral("lock wipe"), SettingsTab::privacy,
            [](SettingsView& view) {
                auto* privacy = view.findChild<PrivacySettingsView*>();
                // The click goes through the toggle itself, so the box opens in the way it does
                // for a person.
                privacy->clearOnLockToggle()->click();
                return privacy->clearOnLockConfirmation();
            }),
        confirmationScene(QStringLiteral("reset shortcuts"), SettingsTab::shortcuts,
            [find](SettingsView& view) {
                // When the button is not found nothing is clicked, the lookup below returns null,
                // and the check names the missing confirmation instead of crashing.
                if (auto* reset = qobject_cast<QAbstractButton*>(find(view, QStringLiteral("settings.resetShortcuts"))))
                    reset->click();
                return view.findChild<QMessageBox*>(QStringLiteral("settings.resetShortcutsConfirmation"));
            }),
    };
    expectEverythingFits(scenes);
}
