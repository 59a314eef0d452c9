/*
 * Builds the automatic backup rows of the storage settings and connects them to a backup
 * scheduler, which holds the configuration. Controls write to the scheduler, its change signals
 * lead to refresh(), and refresh() reads the configuration back into the rows, so the widgets keep
 * no settings of their own. Sheets go through present(), which announces them to the routing,
 * builds the dialog and hands it to showSheet(). Archive totals are listed on a worker pool and
 * delivered back to the status row. A manual run goes through startRun(), which also controls how
 * long the progress indicator stays.
 */
#include "settings/ui/StorageAutoBackupSection.h"

#include "backup/BackupFlow.h"
#include "backup/BackupScheduler.h"
#include "backup/BackupTexts.h"
#include "backup/StorageSheetArbiter.h"
#include "backup/ui/BackupDestinationSheet.h"
#include "backup/ui/BackupExclusionsSheet.h"
#include "backup/ui/BackupManageSheet.h"
#include "backup/ui/BackupRestoreSheet.h"
#include "backup/ui/BackupRowTransition.h"
#include "backup/ui/BackupSnapshotPickerSheet.h"
#include "backup/ui/BackupTextButton.h"
#include "clipboard/FutureCallbacks.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "popup/model/collections/CollectionEditing.h"
#include "popup/views/send/FileRevealer.h"
#include "settings/ThemePalette.h"
#include "settings/ui/IntervalStepper.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsInk.h"
#include "settings/ui/SettingsPicker.h"
#include "settings/ui/SettingsSection.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/FileDialogPlaces.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace tovanel {

namespace {

constexpr double kSpinnerSide = 16;
constexpr int kMinimumSpinMs = 600;

// Returns nothing when the dialog is cancelled. What is remembered is the parent of the chosen
// folder: after picking /data/backups it is /data, so the chosen folder itself is in view there.
std::optional<QString> runFolderDialog(QWidget* parent)
{
    //: Backup destination sheet: caption of the dialog that picks the backup folder
    const QString folder = QFileDialog::getExistingDirectory(parent,
        StorageAutoBackupSection::tr("Choose a folder for Tovanel’s automatic backups."),
        FileDialogPlaces::folderFor(FileDialogPlaces::kBackupFolder, QString()), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return std::nullopt;
    FileDialogPlaces::remember(FileDialogPlaces::kBackupFolder, QFileInfo(folder).absolutePath());
    return folder;
}

// The layout is installed on the host by its constructor and belongs to it; callers only add
// widgets.
QHBoxLayout* trailingStack(QWidget* host, int spacing)
{
    auto* row = new QHBoxLayout(host);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->setAlignment(Qt::AlignVCenter);
    return row;
}

// Changes only the text colour in a copy of the label's palette, so the other roles stay as they
// are. The colour is fixed once set, which is why refreshStatus() has to set it again when the
// environment changes.
void setInk(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

// Fills in the services the caller left empty, builds the rows, connects the signals and ends with
// refresh(), which needs all the widgets to exist. The scheduler is dereferenced and kept as a
// reference, so it must not be null and must outlive the section.
StorageAutoBackupSection::StorageAutoBackupSection(StorageAutoBackupServices services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_scheduler(*m_services.scheduler)
{
    setObjectName(QStringLiteral("settings.autoBackupSection"));
    // A caller that shares sheets with other parts of the window passes its own arbiter; otherwise
    // the section makes one as its child.
    m_arbiter = m_services.sheetArbiter ? m_services.sheetArbiter : new StorageSheetArbiter(this);
    m_routing = std::make_unique<AutoBackupSheetRouting>(*m_arbiter);
    if (!m_services.chooseFolder)
        m_services.chooseFolder = runFolderDialog;
    if (!m_services.revealFolder) {
        auto* revealer = new FileRevealer(
            QDBusConnection::sessionBus(), [](const QUrl& url) { return QDesktopServices::openUrl(url); }, 5000, this);
        m_services.revealFolder = [revealer](const QString& folder) { revealer->reveal(QUrl::fromLocalFile(folder)); };
    }
    if (!m_services.monotonicMilliseconds) {
        // The closure shares ownership of the clock, so copies of the function go on reading the
        // same timer. Only differences between two readings are used, so the starting point does
        // not matter.
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        m_services.monotonicMilliseconds = [clock] { return clock->elapsed(); };
    }
    if (!m_services.after) {
        QPointer<StorageAutoBackupSection> self(this);
        m_services.after = [self](int milliseconds, std::function<void()> then) {
            // The section is the timer's context object, so a callback still waiting when the
            // section is destroyed is dropped.
            QTimer::singleShot(milliseconds, self, std::move(then));
        };
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The switch shows off when there is no SQLite store, even if the stored configuration says
    // enabled. It is created without a parent; the host's layout adopts it.
    m_toggle = new TovanelToggle({[this] { return automaticBackupAvailable() && config().enabled; },
        [this](bool on) { setAutomaticBackup(on); }});
    m_toggle->setObjectName(QStringLiteral("settings.autoBackup.toggle"));
    auto* toggleHost = new QWidget(this);
    trailingStack(toggleHost, 6)->addWidget(m_toggle);
    //: Storage settings: title of the automatic backup switch
    column->addWidget(new SettingRow(tr("Automatic backup"),
        //: Storage settings: subtitle of the automatic backup switch
        tr("Backs up your history on a schedule."), toggleHost));

    // All rows below the switch share this parent, so refresh() shows or hides them with one call.
    m_rows = new QWidget(this);
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    column->addWidget(m_rows);

    // Destination.
    auto* destination = new QWidget(m_rows);
    QHBoxLayout* destinationStack = trailingStack(destination, 6);
    m_destinationSummary = new QLabel(destination);
    m_destinationSummary->setObjectName(QStringLiteral("settings.autoBackup.destinationSummary"));
    m_destinationSummary->setTextFormat(Qt::PlainText);
    m_destinationSummary->setFont(uiFont(12));
    m_destinationSummary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_destinationSummary->setMaximumWidth(180);
    destinationStack->addWidget(m_destinationSummary);
    //: Storage settings: button that opens the backup destination sheet
    auto* change = new BackupTextButton(tr("Change…"), BackupTextButton::accent(), QFont::Medium, destination);
    change->setObjectName(QStringLiteral("settings.autoBackup.changeDestination"));
    connect(change, &TovanelButton::clicked, this, &StorageAutoBackupSection::changeDestination);
    destinationStack->addWidget(change);
    rows->addWidget(new SettingsDivider(m_rows));
    //: Storage settings: title of the automatic backup destination row
    m_destinationRow = new SettingRow(tr("Back up to"), QString(), destination, m_rows);
    rows->addWidget(m_destinationRow);

    // Frequency.
    QList<PickerEntry> frequencies;
    for (BackupFrequency frequency : allBackupFrequencies())
        frequencies.append({static_cast<int>(frequency), backupFrequencyLabel(frequency)});
    m_frequency = new SettingsPicker(
        frequencies, [this] { return QVariant(static_cast<int>(config().frequency)); },
        [this](const QVariant& value) { m_scheduler.setFrequency(static_cast<BackupFrequency>(value.toInt())); }, 140,
        m_rows);
    m_frequency->setObjectName(QStringLiteral("settings.autoBackup.frequency"));
    rows->addWidget(new SettingsDivider(m_rows));
    //: Storage settings: title of the automatic backup frequency row
    rows->addWidget(new SettingRow(tr("Frequency"), std::nullopt, m_frequency, m_rows));

    // Custom interval: the number field, its stepper and the unit.
    auto* interval = new QWidget(m_rows);
    QHBoxLayout* intervalStack = trailingStack(interval, 8);
    m_intervalField = new QLineEdit(interval);
    m_intervalField->setObjectName(QStringLiteral("settings.autoBackup.customInterval.field"));
    m_intervalField->setFont(uiFont(12));
    m_intervalField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_intervalField->setFixedWidth(52);
    m_intervalField->setValidator(new QIntValidator(0, 99999, m_intervalField));
    //: Storage settings: spoken label of the custom backup interval field
    m_intervalField->setAccessibleName(tr("Every"));
    // The field is refreshed even when the text does not parse, so it goes back to showing the
    // stored interval, as it also does after an entry that was adjusted on its way to the
    // scheduler.
    connect(m_intervalField, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const qint64 value = m_intervalField->text().toLongLong(&ok);
        if (ok)
            writeInterval(value);
        refreshInterval();
    });
    intervalStack->addWidget(m_intervalField);
    m_stepper = new IntervalStepper(interval);
    m_stepper->setObjectName(QStringLiteral("settings.autoBackup.customInterval.stepper"));
    connect(m_stepper, &QSpinBox::valueChanged, this, [this](int value) {
        // refreshInterval() sets the range and value from code, and both can emit this signal.
        // Without the check, a value clamped to the range would be written back as if the user had
        // typed it.
        if (!m_updating)
            writeInterval(value);
    });
    intervalStack->addWidget(m_stepper);
    m_unit = new QComboBox(interval);
    m_unit->setObjectName(QStringLiteral("settings.autoBackup.customInterval.unit"));
    m_unit->setFixedWidth(90);
    //: Storage settings: unit of the custom backup interval
    m_unit->addItem(tr("Hours"), static_cast<int>(BackupIntervalUnit::Hours));
    //: Storage settings: unit of the custom backup interval
    m_unit->addItem(tr("Days"), static_cast<int>(BackupIntervalUnit::Days));
    // The activated signal comes only from the user's choice, so setCurrentIndex() in
    // refreshInterval() does not count as a change of unit.
    connect(m_unit, &QComboBox::activated, this,
        [this](int index) { setCustomUnit(static_cast<BackupIntervalUnit>(m_unit->itemData(index).toInt())); });
    intervalStack->addWidget(m_unit);
    m_customDivider = new SettingsDivider(m_rows);
    rows->addWidget(m_customDivider);
    //: Storage settings: title of the custom backup interval row
    m_customRow = new SettingRow(tr("Every"), std::nullopt, interval, m_rows);
    rows->addWidget(m_customRow);

    // Keep.
    QList<PickerEntry> keeps;
    for (qint64 count : BackupConfig::keepLastOptions())
        keeps.append({count, AutoBackupSectionRules::keepLabel(count)});
    keeps.append({qint64(0), AutoBackupSectionRules::keepLabel(0), true});
    m_keep = new SettingsPicker(
        keeps, [this] { return QVariant(config().keepLast); },
        [this](const QVariant& value) { m_scheduler.setKeepLast(value.toLongLong()); }, 140, m_rows);
    m_keep->setObjectName(QStringLiteral("settings.autoBackup.keep"));
    rows->addWidget(new SettingsDivider(m_rows));
    //: Storage settings: title of the row that chooses how many automatic backups are kept
    m_keepRow = new SettingRow(tr("Keep"), QString(), m_keep, m_rows);
    rows->addWidget(m_keepRow);

    // What's included.
    //: Storage settings: button that opens the what's-included sheet of automatic backups
    auto* edit = new BackupTextButton(tr("Edit…"), BackupTextButton::accent(), QFont::Medium, m_rows);
    edit->setObjectName(QStringLiteral("settings.autoBackup.editExclusions"));
    connect(edit, &TovanelButton::clicked, this, &StorageAutoBackupSection::editExclusions);
    rows->addWidget(new SettingsDivider(m_rows));
    //: Storage settings: title of the row that says what automatic backups include
    m_scopeRow = new SettingRow(tr("What’s included"), QString(), edit, m_rows);
    rows->addWidget(m_scopeRow);

    // Restore.
    //: Storage settings: button that opens the picker of kept automatic backups
    auto* restore = new BackupTextButton(tr("Restore…"), BackupTextButton::accent(), QFont::Medium, m_rows);
    restore->setObjectName(QStringLiteral("settings.autoBackup.restorePicker"));
    connect(restore, &TovanelButton::clicked, this, &StorageAutoBackupSection::openRestorePicker);
    rows->addWidget(new SettingsDivider(m_rows));
    //: Storage settings: title of the row that restores a kept automatic backup
    rows->addWidget(new SettingRow(tr("Restore from backup"),
        //: Storage settings: subtitle of the row that restores a kept automatic backup
        tr("Pick one of the kept backups to bring back."), restore, m_rows));

    rows->addWidget(new SettingsDivider(m_rows));
    rows->addWidget(buildStatusRow());

    connect(&m_scheduler, &BackupScheduler::configChanged, this, &StorageAutoBackupSection::refresh);
    // The scheduler also starts runs of its own, so the indicator follows this signal as well as
    // the button. The totals are asked for again because their key takes the running state.
    connect(&m_scheduler, &BackupScheduler::isRunningChanged, this, [this] {
        // A refusal the configuration never recorded is shown until the next run starts.
        if (m_scheduler.isRunning())
            m_unrecordedFailure.reset();
        refreshStatus();
        refreshTotals();
    });
    // The switch stays disabled until the store's backups are ready for restoring, so that change
    // has to refresh the section too.
    if (m_services.store) {
        connect(&m_services.store->backups(), &HistoryBackups::restoreReadyChanged, this,
            &StorageAutoBackupSection::refresh);
    }
    refresh();
}

StorageAutoBackupSection::~StorageAutoBackupSection()
{
    // The tab is rebuilt at each selection: a section that goes closes its sheet and gives its token back.
    closeSheet();
    // closeSheet() has cut the sheet's finished signal, so sheetClosed() will not run for it and
    // the routing must be released here.
    m_routing->releaseAll();
}

// Builds the last row: two text lines on the left, and on the right "Manage…" followed by the
// indicator and "Back Up Now". It needs m_rows to exist; which of the last two is visible is left
// to refreshStatus().
QWidget* StorageAutoBackupSection::buildStatusRow()
{
    auto* row = new QWidget(m_rows);
    row->setObjectName(QStringLiteral("settings.autoBackup.status"));
    auto* stack = new QHBoxLayout(row);
    stack->setContentsMargins(12, 10, 12, 10);
    stack->setSpacing(12);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    m_statusSummary = new QLabel(row);
    m_statusSummary->setObjectName(QStringLiteral("settings.autoBackup.statusSummary"));
    m_statusSummary->setTextFormat(Qt::PlainText);
    m_statusSummary->setFont(uiFont(13));
    // It names a custom folder in full: a deep path is cut at the row's edge (whole in the tooltip) instead of
    // widening the card until its buttons leave the window.
    m_statusSummary->setMinimumWidth(0);
    m_statusSummary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(m_statusSummary);
    m_statusLine = new QLabel(row);
    m_statusLine->setObjectName(QStringLiteral("settings.autoBackup.statusLine"));
    m_statusLine->setTextFormat(Qt::PlainText);
    m_statusLine->setFont(uiFont(11));
    m_statusLine->setWordWrap(true);
    texts->addWidget(m_statusLine);
    stack->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    //: Storage settings: button that opens the list of automatic backups
    m_manage
        = new BackupTextButton(tr("Manage…"), BackupTextButton::scheme(Palette::textTertiary()), QFont::Medium, row);
    m_manage->setObjectName(QStringLiteral("settings.autoBackup.manage"));
    connect(m_manage, &TovanelButton::clicked, this, &StorageAutoBackupSection::openManageSheet);
    buttons->addWidget(m_manage);
    m_spinner = new PaintedView([](const ViewEnvironment&) { return QSizeF(kSpinnerSide, kSpinnerSide); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setRenderHint(QPainter::Antialiasing);
            const QColor ink = environment.resolve(Palette::textTertiary());
            painter.translate(rect.center());
            painter.rotate(m_spinAngle);
            // Twelve spokes at 30 degrees make the full circle. Spoke 0 gets factor 0.25, spoke 1
            // gets 0.25 + 0.75 * 11 / 11 = 1, and the factor then falls evenly to about 0.32 at
            // spoke 11.
            for (int spoke = 0; spoke < 12; ++spoke) {
                QColor color = ink;
                color.setAlphaF(ink.alphaF() * (0.25 + 0.75 * ((12 - spoke) % 12) / 11.0));
                painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
                painter.drawLine(QPointF(0, -kSpinnerSide * 0.25), QPointF(0, -kSpinnerSide * 0.45));
                painter.rotate(30);
            }
        },
        row);
    m_spinner->setObjectName(QStringLiteral("settings.autoBackup.backupProgress"));
    buttons->addWidget(m_spinner);
    m_spinTimer = new QTimer(this);
    // Each tick turns the wheel by one spoke, so a full turn takes 12 * 83 = 996 ms, about a
    // second.
    m_spinTimer->setInterval(83);
    connect(m_spinTimer, &QTimer::timeout, this, [this] {
        m_spinAngle = (m_spinAngle + 30) % 360;
        m_spinner->update();
    });
    //: Storage settings: button that runs an automatic backup at once
    m_backUpNow = new BackupTextButton(tr("Back Up Now"), BackupTextButton::accent(), QFont::Medium, row);
    m_backUpNow->setObjectName(QStringLiteral("settings.autoBackup.backupNow"));
    connect(m_backUpNow, &TovanelButton::clicked, this, &StorageAutoBackupSection::backUpNow);
    buttons->addWidget(m_backUpNow);
    stack->addLayout(buttons);
    return row;
}

const BackupConfig& StorageAutoBackupSection::config() const
{
    return m_scheduler.config();
}

// Automatic backups need a store backed by SQLite; without one the switch is off and disabled and
// the rows below it are hidden.
bool StorageAutoBackupSection::automaticBackupAvailable() const
{
    return m_services.store && m_services.store->sqlite() != nullptr;
}

// Two sources count as busy: a run in the scheduler, whoever started it, and the minimum display
// time after a button press, which can go on after a short run has ended.
bool StorageAutoBackupSection::isBusy() const
{
    return m_spinning || m_scheduler.isRunning();
}

// Reads the whole configuration back into the widgets. It can run at any time and any number of
// times, since it only shows state: the pickers and the switch read their values through the
// callbacks given to them in the constructor.
void StorageAutoBackupSection::refresh()
{
    const bool available = automaticBackupAvailable();
    const bool restoreReady = m_services.store && m_services.store->backups().restoreReady();
    const BackupConfig& current = config();
    m_toggle->valueChanged();
    m_toggle->setEnabled(available && restoreReady);
    const bool shown = available && current.enabled;
    setBackupRowShown(m_rows, shown);

    m_destinationRow->setSubtitle(BackupFlow::destinationSubtitle(current.destinationMode, current.customEncryption));
    const QString summary = m_scheduler.destinationSummary();
    m_destinationSummary->setToolTip(summary);
    // The 180 is the label's maximum width set in the constructor; the two must stay equal, or the
    // label clips text that was not shortened. Cutting in the middle keeps both ends of a path
    // readable, and the tooltip holds the whole.
    m_destinationSummary->setText(
        QFontMetricsF(m_destinationSummary->font()).elidedText(summary, Qt::ElideMiddle, 180));
    m_frequency->selectionChanged();

    const bool custom = current.frequency == BackupFrequency::Custom;
    // The unit is derived from the stored hours only when the custom row appears. While it stays
    // shown, the user's choice of unit is kept, since each write to the configuration brings a
    // refresh that could otherwise switch it back. This has to come before refreshInterval(),
    // which reads the unit.
    if (custom && !m_customRowShown)
        m_customUnit = AutoBackupSectionRules::preferredCustomUnit(current.customFrequencyHours);
    // The flag also depends on the rows as a whole being shown, so turning backups off and on
    // again derives the unit afresh. The row itself needs only the frequency, as its parent hides
    // it otherwise.
    m_customRowShown = shown && custom;
    setBackupRowShown(m_customRow, custom);
    setBackupRowShown(m_customDivider, custom);
    refreshInterval();

    m_keep->selectionChanged();
    m_keepRow->setSubtitle(AutoBackupSectionRules::keepSubtitle(current.keepLast));
    m_scopeRow->setSubtitle(BackupTexts::whatsIncludedSummary(current.excludedKinds, current.kindScope,
        current.excludedCollectionIDs.size(), current.collectionScope, current.excludedApps.size(), current.appScope));
    refreshStatus();
    refreshTotals();
}

// Shows the stored hours in the chosen unit. The field, the stepper and the unit box are set
// together, under m_updating so that the stepper does not write back.
void StorageAutoBackupSection::refreshInterval()
{
    const qint64 hours = config().customFrequencyHours;
    const qint64 shown = backupIntervalDisplayValue(hours, m_customUnit);
    m_updating = true;
    // The range is set before the value, since the spin box would clamp a new value to the limits
    // of the previous unit.
    m_stepper->setRange(1, static_cast<int>(AutoBackupSectionRules::intervalMaximum(m_customUnit)));
    m_stepper->setValue(static_cast<int>(shown));
    // Setting the text moves the cursor and drops the selection, so a focused field that already
    // shows the right number is left alone.
    if (!m_intervalField->hasFocus() || m_intervalField->text() != QString::number(shown))
        m_intervalField->setText(QString::number(shown));
    m_unit->setCurrentIndex(m_unit->findData(static_cast<int>(m_customUnit)));
    m_updating = false;
}

// Takes a number in the chosen unit and stores hours. An edit that comes to the hours already
// stored writes nothing, so confirming the field without a change does not disturb the scheduler.
void StorageAutoBackupSection::writeInterval(qint64 value)
{
    const qint64 hours = AutoBackupSectionRules::editedHours(value, m_customUnit);
    if (hours != config().customFrequencyHours)
        m_scheduler.setCustomFrequencyHours(hours);
}

void StorageAutoBackupSection::setCustomUnit(BackupIntervalUnit unit)
{
    // The conversion needs the old unit, so it comes before the assignment. The new unit is in
    // turn set before the write, because a refresh caused by the write shows the hours in
    // m_customUnit.
    const std::optional<qint64> hours
        = AutoBackupSectionRules::hoursForUnitChange(config().customFrequencyHours, m_customUnit, unit);
    m_customUnit = unit;
    if (hours)
        m_scheduler.setCustomFrequencyHours(*hours);
    // When no new hours are needed nothing is written and no signal follows, so the field, range
    // and unit are brought up to date here.
    refreshInterval();
}

// Updates texts, colours and the busy state of the status row, from what is already known; it
// lists no files. The destination label gets its colour here too, so this one call is enough after
// a change of environment.
void StorageAutoBackupSection::refreshStatus()
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    m_statusSummary->setText(AutoBackupSectionRules::statusSummary(m_scheduler.destinationSummary(), m_totals));
    m_statusSummary->setToolTip(m_statusSummary->text());
    setInk(m_statusSummary, environment.resolve(Palette::textPrimary()));
    const BackupStatusLine line = AutoBackupSectionRules::statusLine(config(), m_unrecordedFailure);
    m_statusLine->setText(line.text);
    setInk(m_statusLine, line.warning ? SettingsInk::warningAmber() : environment.resolve(Palette::textTertiary()));
    setInk(m_destinationSummary, environment.resolve(Palette::textTertiary()));
    const bool busy = isBusy();
    // The indicator and "Back Up Now" replace each other with the rows' transition.
    setBackupRowShown(m_backUpNow, !busy);
    setBackupRowShown(m_spinner, busy);
    // Under reduced motion the indicator is shown but stands still. The timer also stops when the
    // section is not busy, so an idle section causes no repaints.
    if (busy && !environment.reduceMotion)
        m_spinTimer->start();
    else
        m_spinTimer->stop();
}

// Lists the archives in the destination folder and shows their totals. The task is keyed: an
// ordinary call goes through ensure() with the current key, while force restarts the listing under
// the same key, for cases where the files changed but the configuration did not, such as a
// deletion in the manage sheet.
void StorageAutoBackupSection::refreshTotals(bool force)
{
    const std::optional<QString> folder
        = automaticBackupAvailable() ? m_scheduler.destinationDirectory() : std::nullopt;
    if (!folder) {
        // Without a usable folder, a listing still under way is cancelled and old totals are
        // cleared, so the status does not show numbers for a folder no longer in use.
        m_totalsTask.cancel();
        if (m_totals) {
            m_totals.reset();
            refreshStatus();
        }
        Q_EMIT totalsChanged();
        return;
    }
    // The folder is part of the key, so a new destination gets a new listing, and so is the
    // running state, so the end of a run picks up the archive it wrote.
    const QString identity
        = BackupTotalsKey::of(config(), m_scheduler.isRunning()).identity() + QStringLiteral("|") + *folder;
    QPointer<StorageAutoBackupSection> self(this);
    const auto start = [self, folder = *folder](const KeyedTask::Run& run) {
        // Reading the folder can be slow, so it is done on the pool. The worker uses only its copy
        // of the path; the section's members are touched inside deliver(), after checking that the
        // section still exists.
        ConcurrentPool::shared().post(Priority::Utility, [run, self, folder] {
            const BackupSnapshotTotals totals = BackupSnapshotTotals::of(BackupFolder::listArchives(folder));
            run.deliver([self, totals] {
                if (!self)
                    return;
                self->m_totals = totals;
                self->refreshStatus();
                Q_EMIT self->totalsChanged();
            });
        });
    };
    if (force)
        m_totalsTask.restart(identity, start);
    else
        m_totalsTask.ensure(identity, start);
}

// Handles a flip of the switch. The rules decide from the wanted state and the configuration
// whether to disable, ask for a destination first, or enable and back up at once.
void StorageAutoBackupSection::setAutomaticBackup(bool on)
{
    if (!automaticBackupAvailable())
        return;
    switch (AutoBackupSectionRules::switchAction(on, config())) {
    case AutoBackupSectionRules::SwitchAction::Disable:
        m_scheduler.setEnabled(false);
        break;
    case AutoBackupSectionRules::SwitchAction::SetUpDestination:
        // Nothing has been enabled yet, so the switch reads the configuration again and goes back
        // to off. The destination sheet turns backups on if the user completes it; cancelling
        // leaves them off.
        m_toggle->valueChanged();
        present(AutoBackupSheet::destination(true));
        break;
    case AutoBackupSectionRules::SwitchAction::EnableAndBackUp:
        m_scheduler.setEnabled(true);
        // This run was not started from the button, so it gets no minimum display time; the
        // indicator follows the scheduler alone.
        startRun(false);
        break;
    }
}

// Starts a manual run and shows its outcome. With spins set, the indicator appears at once and
// stays for at least kMinimumSpinMs, so a very short run does not make it flicker.
void StorageAutoBackupSection::startRun(bool spins)
{
    m_unrecordedFailure.reset();
    const qint64 pressedAt = m_services.monotonicMilliseconds();
    if (spins) {
        m_spinning = true;
        // The count names this press, so a delayed stop can tell whether it still belongs to the
        // latest one.
        ++m_pressGeneration;
    }
    refreshStatus();
    const int generation = m_pressGeneration;
    QPointer<StorageAutoBackupSection> self(this);
    BackupScheduler::RunRequest request;
    request.manual = true;
    m_scheduler.runBackup(std::move(request))
        .then(continuationContext(), [self, spins, pressedAt, generation](std::optional<QString> answer) {
            if (!self)
                return;
            // An answer is a failure message. It is kept here only if the configuration does not
            // already hold the same message, since the status line reads the recorded one from
            // there.
            if (answer && self->config().lastFailureMessage != answer)
                self->m_unrecordedFailure = answer;
            self->refreshStatus();
            if (!spins)
                return;
            const auto stop = [self, generation] {
                if (!self || generation != self->m_pressGeneration)
                    return;
                self->m_spinning = false;
                self->refreshStatus();
            };
            // Measured from the press, not from the end of the run: after a run of 150 ms the
            // indicator stays 450 ms longer, while after 2000 ms the rest is negative and it stops
            // at once.
            const qint64 rest = kMinimumSpinMs - (self->m_services.monotonicMilliseconds() - pressedAt);
            if (rest > 0)
                self->m_services.after(static_cast<int>(rest), stop);
            else
                stop();
        });
}

// A press while busy is ignored, also when the run under way was started by the schedule.
void StorageAutoBackupSection::backUpNow()
{
    if (isBusy())
        return;
    startRun(true);
}

// Passes false where the switch passes true: here the user edits the destination and is not in the
// middle of turning backups on.
void StorageAutoBackupSection::changeDestination()
{
    present(AutoBackupSheet::destination(false));
}

void StorageAutoBackupSection::editExclusions()
{
    present(AutoBackupSheet::exclusions());
}

void StorageAutoBackupSection::openRestorePicker()
{
    const std::optional<QString> folder = m_scheduler.destinationDirectory();
    if (!folder)
        return;
    present(AutoBackupSheet::picker(*folder));
}

// The same check as for the restore picker, but a missing destination is also logged, since the
// click otherwise has no visible effect.
void StorageAutoBackupSection::openManageSheet()
{
    const std::optional<QString> folder = m_scheduler.destinationDirectory();
    if (!folder) {
        backupUILog().error(QStringLiteral("manage-backups: no usable destination — sheet not opened"));
        return;
    }
    if (diagnosticsEnabled())
        backupUILog().info(QStringLiteral("manage-backups: opening sheet for %1").arg(*folder));
    present(AutoBackupSheet::manage(*folder));
}

// Registers the sheet with the routing, builds the dialog for its kind and shows it. Each kind
// gets its services as callbacks. Those that act on the section hold a guarded pointer, because
// the dialog's parent is the window and a replaced dialog is deleted later, possibly after the
// section.
void StorageAutoBackupSection::present(const AutoBackupSheet& sheet)
{
    m_routing->present(sheet);
    QWidget* parent = window();
    QPointer<StorageAutoBackupSection> self(this);
    QDialog* dialog = nullptr;
    switch (sheet.kind) {
    case AutoBackupSheet::Kind::destination: {
        BackupDestinationServices services;
        services.scheduler = &m_scheduler;
        services.chooseFolder = m_services.chooseFolder;
        services.listArchives = [](const QString& folder) { return BackupFolder::listArchives(folder); };
        dialog = new BackupDestinationSheet(
            sheet.enableOnSetup, std::move(services),
            [self] {
                // Also when backups are already on: the scheduler stores the configuration and re-arms the schedule.
                if (self)
                    self->m_scheduler.setEnabled(true);
            },
            parent);
        break;
    }
    case AutoBackupSheet::Kind::exclusions: {
        BackupExclusionsServices services;
        services.scheduler = &m_scheduler;
        services.collections = m_services.collections;
        ClipboardStore* store = m_services.store;
        // The history is read when the sheet calls this, not when the sheet is built, and without
        // a store the list is empty.
        services.historyApps = [store] {
            QList<BackupAppOption> options;
            if (!store)
                return options;
            for (const SourceAppOption& option : CollectionEditing::sourceAppOptions(store->entries()))
                options.append({option.bundleID, option.name});
            return options;
        };
        dialog = new BackupExclusionsSheet(std::move(services), parent);
        break;
    }
    case AutoBackupSheet::Kind::manage: {
        BackupManageServices services;
        services.listArchives = [](const QString& folder) { return BackupFolder::listArchives(folder); };
        services.deleteArchive = [](const BackupSnapshotFile& file) { return BackupFolder::deleteArchive(file); };
        services.revealFolder = m_services.revealFolder;
        dialog = new BackupManageSheet(
            sheet.path, std::move(services),
            [self] {
                if (self)
                    self->refreshTotals(true);
            },
            parent);
        break;
    }
    case AutoBackupSheet::Kind::picker: {
        dialog = new BackupSnapshotPickerSheet(
            sheet.path, [](const QString& folder) { return BackupFolder::listArchives(folder); },
            [self](const QString& archive) {
                if (self)
                    self->present(AutoBackupSheet::restore(archive));
            },
            parent);
        break;
    }
    case AutoBackupSheet::Kind::restore: {
        ClipboardStore* store = m_services.store;
        BackupRestoreServices services;
        // The store's pointer is captured as it is, so the store must outlive the sheet.
        services.restoreBackup = [store](QString archive, ImportMode mode, ArchiveKey key) {
            return store->backups().restoreBackup(std::move(archive), mode, std::move(key));
        };
        services.storedArchiveKey = m_services.storedArchiveKey;
        dialog = new BackupRestoreSheet(sheet.path, std::move(services), m_services.onRestored, parent);
        break;
    }
    }
    showSheet(dialog, sheet.identity());
}

// Makes the dialog the current sheet and opens it without blocking; the outcome arrives through
// the finished signal. The identity is copied into that connection, so the routing is told which
// sheet ended even if another has been presented since.
void StorageAutoBackupSection::showSheet(QDialog* sheet, const QString& identity)
{
    // A sheet replaced by the next of its chain (the picker by the restore sheet) goes without giving the token back.
    closeSheet();
    m_sheet = sheet;
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, [this, identity] { sheetClosed(identity); });
    sheet->open();
}

// Runs when a sheet finishes by itself, not when closeSheet() takes it away. If the routing
// accepts the identity, the totals are listed afresh, as the sheet may have changed the archives.
void StorageAutoBackupSection::sheetClosed(const QString& identity)
{
    if (m_routing->closed(identity))
        refreshTotals(true);
}

void StorageAutoBackupSection::closeSheet()
{
    if (!m_sheet)
        return;
    QDialog* sheet = m_sheet;
    // The pointer is cleared and the signals are cut before the sheet is hidden, so nothing it
    // does from here on reaches sheetClosed(). Deletion waits for the event loop, because the call
    // can come from the sheet's own code.
    m_sheet = nullptr;
    sheet->disconnect(this);
    sheet->hide();
    sheet->deleteLater();
}

// The constructor's refresh ran before the section was on screen; this one reads the
// configuration, colours and totals again for what is now shown.
void StorageAutoBackupSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

bool StorageAutoBackupSection::event(QEvent* event)
{
    // Colours and reduced motion are the parts that depend on the environment here, and
    // refreshStatus() reads both. The event still goes on to the base class.
    if (event->type() == EnvironmentChangeEvent::eventType())
        refreshStatus();
    return QWidget::event(event);
}

} // namespace tovanel
