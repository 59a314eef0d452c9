#include "app/MenuBarController.h"

#include "app/AppPasteHost.h"
#include "app/ApplicationEntryBrowser.h"
#include "app/BackupWiring.h"
#include "app/CaptureControl.h"
#include "app/HistoryUpkeep.h"
#include "app/PerfLog.h"
#include "app/PopupHost.h"
#include "app/PopupPresenter.h"
#include "app/SettingsWindowController.h"
#include "app/startup/DisplayLossExit.h"
#include "app/startup/HistoryWriteRefusal.h"
#include "app/startup/QuitReason.h"
#include "app/startup/StorageKeyFetch.h"
#include "app/startup/StorageStartup.h"
#include "app/tray/StatusItem.h"
#include "app/tray/StatusMenu.h"
#include "app/updates/UpdaterService.h"
#include "backup/ArchiveOpenCoordinator.h"
#include "backup/BackupScheduler.h"
#include "backup/StorageSheetArbiter.h"
#include "clipboard/ClipboardMonitor.h"
#include "collections/ContextStore.h"
#include "core/TimestampLocale.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "history/HistorySearchRanking.h"
#include "history/SQLiteCaptureDatabase.h"
#include "history/WebActionLauncher.h"
#include "onboarding/OnboardingWindowController.h"
#include "paste/OwnPasteboardWrites.h"
#include "paste/PasteOrchestrator.h"
#include "paste/PasteTargetTracker.h"
#include "platform/Clock.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/KeyStrokeSink.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/RunningApplications.h"
#include "platform/ShippedTranslations.h"
#include "platform/WindowFocus.h"
#include "platform/linux/DesktopEntryIndex.h"
#include "platform/linux/DesktopOpener.h"
#include "platform/linux/InputContextWarmup.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "settings/AppSettings.h"
#include "settings/GeneralSettingsRules.h"
#include "settings/ProductInfo.h"
#include "settings/ui/AboutSettingsView.h"
#include "settings/ui/GeneralSettingsView.h"
#include "settings/ui/HotKeyRecorder.h"
#include "settings/ui/PasteSettingsView.h"
#include "settings/ui/PrivacySettingsView.h"
#include "settings/ui/ShortcutsSettingsView.h"
#include "settings/ui/StorageSettingsView.h"
#include "storage/DataDirectory.h"
#include "storage/HistoryWriter.h"
#include "storage/SQLiteHistoryStore.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>

#include <utility>

namespace tovanel {

MenuBarController::MenuBarController(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_archiveOpens(std::make_unique<ArchiveOpenCoordinator>())
    , m_storageSheets(std::make_unique<StorageSheetArbiter>())
    , m_storage(std::make_unique<StorageStartup>(StorageStartup::Services {
          m_services.defaults,
          m_services.secrets,
          m_services.clock,
          m_services.sessionBus,
          m_services.keyStoreTimeLimitMs,
          m_services.storagePrefetch,
      }))
{
    perflog::useDefaults(&m_services.defaults);
    QPointer<MenuBarController> self(this);

    m_settings
        = std::make_unique<AppSettings>(m_services.defaults, AppSettings::preferredLanguages(m_services.defaults),
            AppSettingsServices {m_services.loginItems, m_services.applyAppearance});
    m_languageAtStart = m_settings->language();
    m_capture = std::make_unique<CaptureControl>(*m_settings,
        CaptureControl::Services {
            m_services.pasteboard, m_services.frontmost, m_services.clock, m_services.playCopySound});
    StatusMenu::Actions menuActions;
    menuActions.popupModel = [self]() -> PopupModel& { return self->m_popupHost->popupModel(); };
    menuActions.popupVisible = [self] { return self && self->m_popupHost->popupPresenter().panelVisible(); };
    menuActions.togglePopup = [self] {
        if (self)
            self->m_popupHost->popupPresenter().toggleFromTray();
    };
    menuActions.showPopup = [self] {
        if (self)
            self->showPopup();
    };
    menuActions.openSettings = [self] {
        if (self)
            self->openSettings();
    };
    menuActions.confirmClearHistory = m_services.confirmClearHistory;
    menuActions.quit = m_services.quit;
    m_statusMenu = std::make_unique<StatusMenu>(*m_settings, m_storage->store(), std::move(menuActions));

    m_settings->applyAppearance();
    m_settings->reconcileLoginItem();
    m_statusMenu->configure();
    // An alert about a hot key that another application holds is shown after construction has finished, never in
    // the middle of it.
    m_popupHost = std::make_unique<PopupHost>(PopupHost::Services {
        *m_settings,
        *m_storage,
        *m_capture,
        m_services.pasteboard,
        m_services.frontmost,
        m_services.clock,
        m_services.outsideClicks,
        m_services.presentHotKeyConflictAlert,
        m_services.presentHotKeyRebindRejectedAlert,
        [self] { return self && self->restoreInFlight(); },
        [self](std::optional<SettingsTab> tab) {
            if (self)
                self->openSettings(tab);
        },
        m_services.shortcutsPortal,
        m_services.toggleCommand,
    });
    m_settings->migrateKeepOpenChordToBinding();
    if (m_services.trayProbes) {
        // The alert about a taken hot key names what still opens Tovanel: it waits for the desktop's answer.
        m_popupHost->setAlertHold(PopupHost::AlertHold::trayAnswer, true);
        m_trayAvailability = std::make_unique<TrayAvailability>(*m_settings, *m_services.trayProbes);
        connect(m_trayAvailability.get(), &TrayAvailability::settled, this, [this] {
            m_popupHost->setAlertHold(PopupHost::AlertHold::trayAnswer, false);
            if (auto answered = std::exchange(m_services.trayAnswered, {}))
                answered(!m_settings->trayUnavailable());
        });
        if (m_services.sessionBus)
            m_trayAvailability->followBus(QDBusConnection::sessionBus());
        m_trayAvailability->refresh();
    } else if (auto answered = std::exchange(m_services.trayAnswered, {})) {
        answered(true);
    }

    m_writeRefusal = std::make_unique<HistoryWriteRefusal>(HistoryWriteRefusal::Services {
        *m_settings,
        [self](const QString& title, const QString& body) {
            if (self)
                self->m_statusMenu->statusItem().showNotification(title, body, self->m_services.sessionBus);
        },
        m_storage->dataDirectory(),
    });
    // Until the key store has answered, the objects that seal exist without a key; nothing reads or writes through
    // them before the storage start-up, which waits for the answer.
    createKeyedObjects();

    observeSettings();
    m_upkeep = std::make_unique<HistoryUpkeep>(
        *m_settings, *m_storage, *m_capture, m_services.screenLock, m_services.clock, [self] {
            if (!self)
                return;
            if (PopupModel* model = self->m_popupHost->existingPopupModel()) {
                model->notes().commitInlineNoteEdit(true);
                model->notes().flushPendingDetailEdits(PopupNotes::FlushWrites::synchronously);
            }
        });

    BackupWiring::Actions backupActions;
    backupActions.collectionsRestored = [self] {
        if (!self)
            return;
        if (PopupModel* model = self->m_popupHost->existingPopupModel())
            model->search().dropMissingActiveCollection();
    };
    backupActions.contextsRestored = [self] {
        if (!self || !self->m_pasteHost)
            return;
        if (PopupModel* model = self->m_popupHost->existingPopupModel())
            model->search().reconcileSourceScopeWithContexts(self->m_pasteHost->targetTracker().target());
    };
    backupActions.openSettings = [self] {
        if (self)
            self->openSettings(SettingsTab::storage);
    };
    m_backups = std::make_unique<BackupWiring>(
        m_services.backups, *m_storage, *m_capture, *m_archiveOpens, std::move(backupActions));

    // The paste orchestrator is built with its host before the popup's window, whose presenter and root view reach it.
    m_pasteHost = std::make_unique<AppPasteHost>(AppPasteHost::Services {
        *m_settings,
        m_storage->store(),
        m_services.pasteboard,
        m_services.frontmost,
        m_services.clock,
        m_services.windowFocus,
        m_services.keyStrokes,
        m_services.sessionBus,
        *m_popupHost,
        *m_capture,
        m_statusMenu->statusItem(),
    });
    m_popupHost->setUpWindow(PopupHost::WindowServices {
        m_pasteHost->pasteOrchestrator(),
        m_pasteHost->targetTracker(),
        m_pasteHost->windowFocus(),
        [self] { return self ? self->m_statusMenu->statusItem().geometry() : QRect(); },
        [self] { return self && self->m_upkeep->limitsAreStale(self->m_services.clock.now()); },
        [self] {
            if (self) {
                self->m_upkeep->enforceLimits(false);
            }
        },
    });
    connect(this, &MenuBarController::storageBootstrapFinished, this,
        [this] { m_popupHost->popupPresenter().setStorageReady(true); });
    m_popupHost->setUpUnfocusedPaste();

    m_storage->setSteps(StorageStartup::Steps {
        [self](const QString& title, const QString& body) {
            if (self)
                self->m_statusMenu->statusItem().showNotification(title, body, self->m_services.sessionBus);
        },
        [self](const HistoryWriter& writer, const std::shared_ptr<SQLiteHistoryStore>& database) {
            if (!self)
                return;
            self->m_capture->monitor().attachHistoryStore(std::make_shared<SQLiteCaptureDatabase>(writer, database));
            self->m_backups->installHistoryProvider(database);
            // Opened to be read: the user hears why, and the copies of this run wait in memory.
            if (const std::optional<StorageError>& refusal = self->m_storage->writeRefusal())
                self->m_writeRefusal->openedToRead(*refusal);
        },
        [self] {
            if (self)
                self->m_backups->installBackupHooks();
        },
        [self] {
            if (!self)
                return;
            // A backup due now is started, not awaited: capture begins at once at the end of the start-up. A backup
            // holds the whole history, which a large one may still be reading.
            self->m_storage->store().whenHistoryComplete([self] {
                if (self)
                    self->m_backups->noteDefinitionsLoaded();
            });
            self->finishBootstrap();
        },
    });
    m_storage->fetchStorageKeys([self](const StorageKeyOutcome& outcome) {
        if (self)
            self->adoptStorageKeys(outcome);
    });
}

MenuBarController::~MenuBarController()
{
    // The settings window's views reach the settings and the stores.
    m_settingsWindow.reset();
    // The window and the hot key go before the stores their closures reach.
    m_popupHost->closeWindow();
    // The monitor goes first: its pending captures reach the history store through the capture seam.
    m_capture->dropMonitor();
}

void MenuBarController::adoptStorageKeys(const StorageKeyOutcome& outcome)
{
    if (m_storage->storageKeysSettled() || m_shutDown)
        return;
    m_storage->adoptStorageKeys(outcome);
    createKeyedObjects();
    m_storage->reportKeyStoreProblem(outcome);
    m_storage->bootstrapStorage();
}

void MenuBarController::createKeyedObjects()
{
    // Built again once the keys are known: the stores that depend on one go first, and the popup's model, which reads
    // them, before them.
    m_popupHost->dropPopupModel();
    m_storage->dropDefinitionStores();
    m_capture->dropMonitor();
    m_storage->createHistoryPersistence();
    m_capture->createMonitor(m_storage->store(), m_storage->persistence(), m_storage->historyInMemoryOnly());
    m_writeRefusal->watch(m_capture->monitor().captureWriter());
    // The popup's empty history says it, as the terminal and the welcome window do.
    m_settings->setHistoryInMemoryOnly(m_storage->historyInMemoryOnly());
    m_storage->configureBlobStore();
    QPointer<MenuBarController> self(this);
    m_storage->createDefinitionStores([self] { return self && self->restoreInFlight(); });
}

void MenuBarController::observeSettings()
{
    // Reactions run queued on the main thread and read the current value, so the last of several quick changes
    // wins.
    connect(m_settings.get(), &AppSettings::captureEnabledChanged, this, &MenuBarController::applyCaptureState,
        Qt::QueuedConnection);
    connect(
        m_settings.get(), &AppSettings::showMenuBarIconChanged, this,
        [this] { m_statusMenu->statusItem().setVisible(m_settings->showMenuBarIcon()); }, Qt::QueuedConnection);
}

void MenuBarController::applyCaptureState()
{
    m_capture->applyCaptureState(m_storage->storageReady());
    m_statusMenu->showCaptureState(m_settings->captureEnabled());
}

void MenuBarController::finishBootstrap()
{
    m_storage->markReady();
    showOnboardingIfNeeded();
    applyCaptureState();
    m_storage->noteFinished(m_settings->captureEnabled());
    Q_EMIT storageBootstrapFinished();
    // The start-up ends before the rows of a large history are read; what reads or prunes the whole history waits for
    // them, ahead of every capture made meanwhile (those wait in the store too).
    QPointer<MenuBarController> self(this);
    m_storage->store().whenHistoryComplete([self] {
        if (!self)
            return;
        self->m_storage->store().backups().markRestoreReady();
        self->m_upkeep->enforceLimits(false);
        self->m_upkeep->scheduleLaunchDeepPrune();
        self->m_upkeep->startMaintenance();
        self->prewarmPopup();
        self->m_storage->releaseStartupMemory();
        // After the rows: the popup opens once they are in, and an alert in front of them would only hold them up.
        self->m_popupHost->noteStartupFinished();
    });
}

void MenuBarController::showOnboardingIfNeeded()
{
    if (m_settings->hasCompletedOnboarding())
        return;
    // One window at a time: the alert about a taken hot key waits until the welcome window has closed.
    m_popupHost->setAlertHold(PopupHost::AlertHold::welcomeWindow, true);
    onboardingWindow().show();
}

OnboardingWindowController& MenuBarController::onboardingWindow()
{
    if (!m_onboarding) {
        QPointer<MenuBarController> self(this);
        KeyStrokeSink* keys = m_services.keyStrokes;
        m_onboarding = std::make_unique<OnboardingWindowController>(OnboardingWindowController::Services {
            *m_settings,
            OnboardingPasteAccess {
                [keys] { return keys && keys->canPost(); },
                [self] {
                    if (self)
                        self->m_pasteHost->promptForAccessibility();
                },
            },
            [self] {
                // The alert about a taken hot key, when it is still needed, comes next instead of the popup.
                if (self && !self->m_popupHost->setAlertHold(PopupHost::AlertHold::welcomeWindow, false))
                    self->showPopup();
            },
            [self](QWidget* window) {
                if (self && self->m_pasteHost)
                    self->m_pasteHost->windowFocus().activate(window->winId(), 0, {});
            },
            {},
            m_storage && m_storage->historyInMemoryOnly(),
        });
        // The hot-key card records the global hot key as the Shortcuts tab does; the card takes the recorder in.
        m_onboarding->setHotKeyRecorder(HotKeyRecorder::forSettings(*m_settings));
    }
    return *m_onboarding;
}

void MenuBarController::prewarmPopup()
{
    PopupPresenter* presenter = m_popupHost->existingPresenter();
    // With the display gone the process is finishing: a panel built now would write to the lost connection.
    if (!presenter || DisplayLossExit::displayGone())
        return;
    presenter->prewarm();
    ConcurrentPool::shared().post(Priority::Utility, [] { warmRowTimestampFormats(); });
    // The first search of a launch paid for what no earlier search had made ready (see warmFirstSearch).
    ConcurrentPool::shared().post(Priority::Utility,
        [items = m_storage->store().entries()] { HistorySearch::warmFirstSearch(items, CancellationToken()); });
    // And the first key of a launch paid for the compose table (see InputContextWarmup), which can be read only once
    // the search field has the keyboard.
    warmInputContextAtFirstTextFocus();
    if (diagnosticsEnabled())
        log::Logger(QStringLiteral("popup")).notice(QStringLiteral("popup: prewarmed"));
}

bool MenuBarController::restoreInFlight() const
{
    // True from the moment a restore adopts the archive's definitions until it has finished: edits to collections and
    // contexts made meanwhile would be overwritten, so they are refused.
    return m_storage->store().backups().sidecarRestoreInFlight();
}

void MenuBarController::showPopup()
{
    m_popupHost->showPopup();
}

void MenuBarController::togglePopupFromCommand()
{
    m_popupHost->handleToggleCommand();
}

void MenuBarController::secondStartRequested()
{
    if (m_settings->trayUnavailable())
        showPopup();
}

void MenuBarController::openSettings(std::optional<SettingsTab> tab)
{
    if (m_storage && !m_storage->store().historyComplete()) {
        // The Storage tab counts, deletes and backs up the whole history: the window opens once it is read.
        QPointer<MenuBarController> self(this);
        m_storage->store().whenHistoryComplete([self, tab] {
            if (self)
                self->openSettings(tab);
        });
        return;
    }
    m_settingsIsOpen = true;
    // The side preview has no window yet; it hides here once it has one.
    m_popupHost->closeCheatSheet();
    m_popupHost->closeLightbox();
    PopupModel* model = m_popupHost->existingPopupModel();
    const bool panelLent = model && model->collectionEditing().contextEditorTookPanelLoan;
    PopupPresenter* presenter = m_popupHost->existingPresenter();
    if (presenter)
        presenter->settingsWindowOpened(panelLent);
    if (!m_settingsWindow)
        m_settingsWindow = makeSettingsWindow();
    QPointer<MenuBarController> self(this);
    m_settingsWindow->setOnClose([self] {
        if (self)
            self->settingsWindowDidClose();
    });
    QScreen* screen = nullptr;
    if (presenter && presenter->panelVisible() && presenter->panel())
        screen = presenter->panel()->screen();
    if (!screen)
        screen = QGuiApplication::screenAt(QCursor::pos());
    m_settingsWindow->show(tab, screen);
}

void MenuBarController::lendPanelToContextEditor()
{
    PopupModel& model = m_popupHost->popupModel();
    model.collectionEditing().contextEditorTookPanelLoan = true;
    QPointer<MenuBarController> self(this);
    model.collectionEditing().onContextEditorClosed = [self] {
        if (self)
            self->contextEditorClosed();
    };
    PopupPresenter* presenter = m_popupHost->existingPresenter();
    if (!presenter || !presenter->panelVisible())
        m_popupHost->showPopup();
    presenter = m_popupHost->existingPresenter();
    if (!presenter || !presenter->panel())
        return;
    // The settings window had put the panel on the normal level; the editor needs it in front and with the keyboard.
    presenter->settingsWindowClosed();
    presenter->settingsWindowOpened(true);
}

void MenuBarController::contextEditorClosed()
{
    PopupModel* model = m_popupHost->existingPopupModel();
    if (!model || !model->collectionEditing().contextEditorTookPanelLoan)
        return;
    model->collectionEditing().contextEditorTookPanelLoan = false;
    if (!m_settingsIsOpen || !m_settingsWindow)
        return;
    if (PopupPresenter* presenter = m_popupHost->existingPresenter())
        presenter->settingsWindowOpened(false);
    m_settingsWindow->show(std::nullopt, nullptr);
}

void MenuBarController::settingsWindowDidClose()
{
    m_settingsIsOpen = false;
    if (PopupPresenter* presenter = m_popupHost->existingPresenter())
        presenter->settingsWindowClosed();
}

namespace {

// What the Privacy tab reaches: the application chooser of the General tab and the desktop entries' names.
PrivacySettingsServices privacySettingsServices()
{
    PrivacySettingsServices services;
    services.browse = [](QWidget* parent, std::function<void(std::optional<ContextAppSource>)> chosen) {
        chooseApplication(parent, DesktopEntryIndex::defaultApplicationFolders(), std::move(chosen));
    };
    services.loadNames = [](QObject* receiver, std::function<void(PrivacySettingsServices::NameLookup)> ready) {
        // Reading the desktop entries is disk work: once per tab, on the pool, names handed back to the GUI thread.
        QPointer<QObject> alive(receiver);
        ConcurrentPool::shared().post(Priority::Utility, [alive, ready] {
            auto index = std::make_shared<const DesktopEntryIndex>(DesktopEntryIndex::defaultApplicationFolders());
            postToMain([alive, ready, index] {
                if (!alive)
                    return;
                ready([index](const QString& identifier) -> std::optional<QString> {
                    const std::optional<DesktopEntry> entry = index->byId(identifier);
                    return entry ? std::optional<QString>(entry->name) : std::nullopt;
                });
            });
        });
    };
    return services;
}

} // namespace

std::unique_ptr<SettingsWindowController> MenuBarController::makeSettingsWindow()
{
    QPointer<MenuBarController> self(this);
    GeneralSettingsServices general;
    general.shippedLanguages = ShippedTranslations::codes();
    general.languageAtStart = m_languageAtStart;
    general.relaunch = [self] {
        if (self)
            self->relaunch();
    };
    FollowAppScopeServices& followApp = general.followApp;
    followApp.contexts = [self] {
        return self && self->m_storage->hasDefinitionStores() ? self->m_storage->contextStore().contexts()
                                                              : QList<AppContext>();
    };
    followApp.observeContexts = [self](QObject* receiver, std::function<void()> changed) {
        if (self && self->m_storage->hasDefinitionStores())
            connect(&self->m_storage->contextStore(), &ContextStore::contextsChanged, receiver, std::move(changed));
    };
    followApp.restoreInFlight = [self] { return !self || self->m_storage->store().backups().sidecarRestoreInFlight(); };
    followApp.removeContext = [self](const QUuid& id) {
        if (self)
            self->m_popupHost->popupModel().collectionEditing().deleteContext(id);
    };
    followApp.editContext = [self](const QUuid& id) {
        if (!self)
            return;
        PopupModel& model = self->m_popupHost->popupModel();
        if (!model.contexts() || !model.contexts()->context(id))
            return;
        self->lendPanelToContextEditor();
        model.collectionEditing().openContextEditor(id);
    };
    followApp.createContext = [self](const ContextAppSource& app) {
        if (!self)
            return;
        self->lendPanelToContextEditor();
        self->m_popupHost->popupModel().collectionEditing().openNewContextEditor(
            PasteTargetApp {app.bundleID, app.name});
    };
    followApp.runningApplications = [self](QObject* receiver, std::function<void(QList<ContextAppSource>)> answer) {
        if (!self || !self->m_services.runningApplications) {
            answer({});
            return;
        }
        QPointer<QObject> alive(receiver);
        self->m_services.runningApplications->list([alive, answer](const QList<RunningApplication>& running) {
            if (!alive)
                return;
            QList<ContextAppSource> result;
            for (const RunningApplication& application : running) {
                if (application.regular && application.bundleIdentifier)
                    result.append({*application.bundleIdentifier, application.localizedName.value_or(QString())});
            }
            answer(result);
        });
    };
    followApp.historySources = [self] {
        QList<ContextAppSource> result;
        if (!self)
            return result;
        for (const SourceAppOption& option : CollectionEditing::sourceAppOptions(self->m_storage->store().entries()))
            result.append({option.bundleID, option.name});
        return result;
    };
    followApp.ownIdentity = FrontmostApplication::ownBundleIdentifier();
    followApp.browse = [](QWidget* parent, std::function<void(std::optional<ContextAppSource>)> chosen) {
        chooseApplication(parent, DesktopEntryIndex::defaultApplicationFolders(), std::move(chosen));
    };

    SettingsWindowController::Services services {
        *m_settings,
        m_services.defaults,
        [self, general] {
            QList<SettingsTabPage> pages;
            // A tab joins as its view is built, in the pills' order.
            pages.append({SettingsTab::general, [self, general]() -> QWidget* {
                              return self ? new GeneralSettingsView(*self->m_settings, general) : new QWidget;
                          }});
            pages.append({SettingsTab::shortcuts,
                [self]() -> QWidget* { return self ? new ShortcutsSettingsView(*self->m_settings) : new QWidget; }});
            pages.append({SettingsTab::paste,
                [self]() -> QWidget* { return self ? new PasteSettingsView(*self->m_settings) : new QWidget; }});
            pages.append({SettingsTab::storage, [self]() -> QWidget* {
                              return self ? new StorageSettingsView(*self->m_settings, self->storageSettingsServices())
                                          : new QWidget;
                          }});
            pages.append({SettingsTab::privacy, [self]() -> QWidget* {
                              return self ? new PrivacySettingsView(*self->m_settings, privacySettingsServices())
                                          : new QWidget;
                          }});
            pages.append({SettingsTab::about,
                [self]() -> QWidget* { return self ? self->makeAboutSettingsView() : new QWidget; }});
            return pages;
        },
        [self](QWidget* window) {
            if (self && self->m_pasteHost)
                self->m_pasteHost->windowFocus().activate(window->winId(), 0, {});
        },
    };
    return std::make_unique<SettingsWindowController>(std::move(services));
}

QWidget* MenuBarController::makeAboutSettingsView()
{
    QPointer<MenuBarController> self(this);
    UpdaterService* updater = m_services.updater;
    AboutSettingsServices about;
    about.versionText = settingsVersionString(
        QCoreApplication::applicationVersion(), QCoreApplication::instance()->property("buildNumber").toString());
    about.websiteHost = QString::fromLatin1(ProductInfo::kWebsiteHost);
    about.supportAddress = QString::fromLatin1(ProductInfo::kSupportAddress);
    about.updatesConfigured = [updater] { return updater && updater->feedConfigured(); };
    about.automaticChecks = [updater] { return updater && updater->automaticallyChecksForUpdates(); };
    about.setAutomaticChecks = [updater](bool on) {
        if (updater)
            updater->setAutomaticallyChecksForUpdates(on);
    };
    about.lastCheck = [updater] { return updater ? updater->lastUpdateCheckDate() : std::nullopt; };
    about.checkNow = [updater] {
        if (updater)
            updater->checkForUpdates();
    };
    about.observeUpdater = [updater](QObject* receiver, std::function<void()> changed) {
        if (!updater)
            return;
        connect(updater, &UpdaterService::automaticallyChecksForUpdatesChanged, receiver, changed);
        connect(updater, &UpdaterService::lastUpdateCheckDateChanged, receiver, changed);
    };
    about.now = [self] { return self ? self->m_services.clock.now() : Clock::system().now(); };
    // Tovanel's own write: the address never comes back into the history as a copy.
    about.copyText = [self](const QString& text) {
        if (self && self->m_pasteHost)
            self->m_pasteHost->pasteOrchestrator().ownWrites().writeString(text);
    };
    // The desktop's opener tells whether an application took the address; QDesktopServices only whether it started.
    about.openUrl = [](const QUrl& address, std::function<void(bool)> done) {
        if (!WebActionLauncher::isOpenable(address)) {
            done(false);
            return;
        }
        DesktopOpener().open(address, std::move(done));
    };
    return new AboutSettingsView(std::move(about));
}

StorageSettingsServices MenuBarController::storageSettingsServices() const
{
    const QString dataDirectory = m_storage->dataDirectory();
    StorageSettingsServices services;
    services.store = &m_storage->store();
    services.archiveOpens = m_archiveOpens.get();
    services.sheetArbiter = m_storageSheets.get();
    services.backups = m_services.backups;
    if (BackupScheduler* backups = m_services.backups) {
        // Only the pool calls this, one restore sheet at a time; the scheduler outlives every settings window.
        services.storedArchiveKey = [backups](int keyKind) { return backups->secrets().storedArchiveKey(keyKind); };
    }
    services.collections = m_storage->hasDefinitionStores() ? &m_storage->collections() : nullptr;
    // Before the start-up has resolved the data folder, the folder the start-up will resolve to.
    services.blobsDirectory
        = dataDirectory.isEmpty() ? StoragePaths::blobsDirectory() : dataDirectory + QStringLiteral("/blobs");
    services.measureFootprint = [dataDirectory] {
        return storageFootprintBytes(dataDirectory.isEmpty() ? StoragePaths::dataDirectory() : dataDirectory);
    };
    return services;
}

void MenuBarController::relaunch()
{
    const GeneralSettingsRules::RelaunchCommand command = GeneralSettingsRules::relaunchCommand(
        QCoreApplication::applicationPid(), QCoreApplication::applicationFilePath());
    const bool started = m_services.startDetached ? m_services.startDetached(command.program, command.arguments)
                                                  : QProcess::startDetached(command.program, command.arguments);
    if (!started) {
        // Quitting now would leave the user with no Tovanel at all.
        log::Logger(QStringLiteral("settings"))
            .failed(QStringLiteral("Relaunching through /bin/sh"), QStringLiteral("the shell did not start"));
        return;
    }
    QuitReason::note(QStringLiteral("relaunching for a changed setting"));
    if (m_services.quit)
        m_services.quit();
    else
        QCoreApplication::quit();
}

void MenuBarController::shutdown()
{
    // The quit notice can come twice (a termination signal during the Quit entry's quit): the second does nothing.
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_upkeep->stopMaintenance();
    // Nothing is captured after the history has been written out; a copy being stored now is written first.
    m_capture->stop();
    m_capture->awaitCaptureForQuit();
    // A first sealing pass over a large history may still be running: it ends at its next batch.
    m_storage->stopMaintenancePasses();

    // The popup's open inline note and staged detail edits are written first; those the store cannot take now are
    // journalled ahead of the recovered ones.
    QList<PendingEditRecovery::Edit> staged;
    if (PopupModel* model = m_popupHost->existingPopupModel()) {
        model->notes().commitInlineNoteEdit(true);
        model->notes().flushPendingDetailEdits(PopupNotes::FlushWrites::synchronously);
        staged = model->notes().pendingRecoveryEdits();
    }
    m_storage->writeOutForQuit(staged);
    // What the history could not take by now is not kept anywhere: said plainly.
    m_writeRefusal->noteQuit();
}

} // namespace tovanel
