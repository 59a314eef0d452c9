/*
 * Builds the storage page as a column of cards and keeps its summary line current. The pickers and
 * the switch are bound to the settings object through read and write lambdas, and its change
 * signals are passed on to them. The summary joins three sources: the clip count and the item
 * limit, read afresh each time, and the size on disk, kept from the last measurement. Showing the
 * page, clearing the history and the callbacks given to the child sections lead to
 * refreshDiskBytes, which measures on the pool and then rewrites the line.
 */
#include "settings/ui/StorageSettingsView.h"

#include "history/ClipboardStore.h"
#include "history/StorageSummary.h"
#include "platform/ConcurrentPool.h"
#include "settings/AppSettings.h"
#include "settings/StorageLimits.h"
#include "settings/ThemePalette.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsInk.h"
#include "settings/ui/SettingsPicker.h"
#include "settings/ui/SettingsSection.h"
#include "settings/ui/StorageAutoBackupSection.h"
#include "settings/ui/StorageBackupSection.h"
#include "settings/ui/StorageDeleteSection.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/MessageBoxTitleRoom.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tovanel {

namespace {

ButtonStyle clearAllStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = 3;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.1;
    return style;
}

// The caption under the deletion card: 11 pt in the faint ink, wrapping.
class StorageCaption final : public QLabel {
public:
    StorageCaption(const QString& text, QWidget* parent)
        : QLabel(text, parent)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setFont(uiFont(SettingsInk::captionSize));
        recolor();
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == EnvironmentChangeEvent::eventType())
            recolor();
        return QLabel::event(event);
    }

private:
    // The palette stores the resolved colour, not the ink it came from, so it has to be set again
    // on each environment change or the caption would keep the colour of the former scheme.
    void recolor()
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(SettingsInk::faint()));
        setPalette(palette);
    }
};

// Each step is stored as a qint64 in the entry's QVariant, the same type the pickers' read lambdas
// return and their write lambdas unpack with toLongLong. The entries keep the order of the steps.
QList<PickerEntry> stepEntries(const QList<qint64>& steps, QString (*label)(qint64))
{
    QList<PickerEntry> entries;
    for (const qint64 step : steps)
        entries.append({QVariant(step), label(step)});
    return entries;
}

} // namespace

// The cards appear in the order they are added here. buildStoredHistory has to run before the
// first updateSummary, because it creates the row that updateSummary writes to.
StorageSettingsView::StorageSettingsView(AppSettings& settings, StorageSettingsServices services, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("settings.storage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new SettingsPage(this);
    layout->addWidget(page);
    page->addSection(buildLimits());
    page->addSection(buildStoredHistory());

    //: Storage settings: section title of the deletion by time range and kind
    auto* deletion = new SettingsSection(tr("Delete clips"));
    // Filled by position, so these values must stay in the order in which the struct declares its
    // members.
    StorageDeleteServices deleteServices {
        m_services.store, m_services.collections, m_services.blobsDirectory, m_services.clock};
    m_deleteSection = new StorageDeleteSection(m_settings, deleteServices, [this] { refreshDiskBytes(); });
    deletion->addRow(m_deleteSection, false);
    page->addSection(deletion);
    //: Storage settings: caption under the deletion card
    page->addSection(new StorageCaption(tr("Clearing history can’t be undone."), nullptr));
    StorageBackupServices backupServices;
    backupServices.store = m_services.store;
    backupServices.archiveOpens = m_services.archiveOpens;
    backupServices.sheetArbiter = m_services.sheetArbiter;
    backupServices.storedArchiveKey = m_services.storedArchiveKey;
    // A restore outlives the tab that started it; its report finds the tab only while it is still there.
    backupServices.onRestored = [self = QPointer<StorageSettingsView>(this)] {
        if (self)
            self->refreshDiskBytes();
    };
    m_backupSection = new StorageBackupSection(std::move(backupServices));
    //: Storage settings: section title of the manual backup and restore
    auto* backup = new SettingsSection(tr("Backup"));
    backup->addRow(m_backupSection, false);
    page->addSection(backup);
    // Without a scheduler the section is never created, so autoBackupSection() returns null and
    // callers have to allow for that.
    if (m_services.backups) {
        StorageAutoBackupServices autoServices;
        autoServices.store = m_services.store;
        autoServices.scheduler = m_services.backups;
        autoServices.sheetArbiter = m_services.sheetArbiter;
        autoServices.collections = m_services.collections;
        autoServices.storedArchiveKey = m_services.storedArchiveKey;
        autoServices.onRestored = [self = QPointer<StorageSettingsView>(this)] {
            if (self)
                self->refreshDiskBytes();
        };
        m_autoBackupSection = new StorageAutoBackupSection(std::move(autoServices));
        //: Storage settings: section title of the automatic backups
        auto* automatic = new SettingsSection(tr("Automatic backup"));
        automatic->addRow(m_autoBackupSection, false);
        page->addSection(automatic);
    }

    // Either signal rewrites the line from the count and limit of that moment but measures
    // nothing, so the size shown can lag behind the count until the next measurement arrives.
    connect(m_services.store, &ClipboardStore::entriesChanged, this, &StorageSettingsView::updateSummary);
    connect(&m_settings, &AppSettings::maxItemsChanged, this, &StorageSettingsView::updateSummary);
    // Neither signal has fired yet, so the row's title, created empty, is filled here. The size is
    // still unset at this point.
    updateSummary();
}

StorageSettingsView::~StorageSettingsView()
{
    // An answered box deletes itself and clears the QPointer, so this only acts on a question that
    // is still open.
    if (m_clearConfirmation)
        m_clearConfirmation->close();
}

QWidget* StorageSettingsView::buildLimits()
{
    // The lambdas below capture this pointer rather than the view, so what they need alive is the
    // settings object.
    AppSettings* settings = &m_settings;
    //: Storage settings: section title of the history limits
    auto* section = new SettingsSection(tr("Limits"));

    // Reading snaps the stored limit to the nearest step, so a value that matches no step still
    // selects an entry. The snapped value is not written back: the setting changes only through
    // the write lambda.
    m_itemPicker = new SettingsPicker(
        stepEntries(StorageLimits::itemSteps(), &StorageLimits::itemLimitLabel),
        [settings] { return QVariant(StorageLimits::nearestStep(settings->maxItems(), StorageLimits::itemSteps())); },
        [settings](const QVariant& value) { settings->setMaxItems(value.toLongLong()); }, 140);
    m_itemPicker->setObjectName(QStringLiteral("settings.maxItemsPicker"));
    // The setting can change without this picker being used, and this connection is how the picker
    // hears of it.
    connect(settings, &AppSettings::maxItemsChanged, m_itemPicker, &SettingsPicker::selectionChanged);
    section->addRow(new SettingRow(
        //: Storage settings: row title of the item limit
        tr("Keep up to"),
        //: Storage settings: subtitle of the item limit
        tr("Past the limit, the oldest clips drop off."), m_itemPicker));

    // Works as the item picker does, with the day steps: snapped on reading, and stored as the
    // exact step when one is picked.
    m_retentionPicker = new SettingsPicker(
        stepEntries(StorageLimits::daySteps(), &StorageLimits::retentionLabel),
        [settings] {
            return QVariant(StorageLimits::nearestStep(settings->retentionDays(), StorageLimits::daySteps()));
        },
        [settings](const QVariant& value) { settings->setRetentionDays(value.toLongLong()); }, 140);
    m_retentionPicker->setObjectName(QStringLiteral("settings.retentionDaysPicker"));
    connect(settings, &AppSettings::retentionDaysChanged, m_retentionPicker, &SettingsPicker::selectionChanged);
    section->addRow(new SettingRow(
        //: Storage settings: row title of the age limit
        tr("Auto-delete after"),
        //: Storage settings: subtitle of the age limit
        tr("Clips older than this are removed."), m_retentionPicker));

    // On a click the toggle writes the opposite of what the first lambda returns, so both lambdas
    // must refer to the same setting.
    m_keepForever = new TovanelToggle(ToggleBinding {
        [settings] { return settings->keepPinnedAndAnnotatedForever(); },
        [settings](bool value) { settings->setKeepPinnedAndAnnotatedForever(value); },
    });
    m_keepForever->setObjectName(QStringLiteral("settings.keepForeverToggle"));
    connect(settings, &AppSettings::keepPinnedAndAnnotatedForeverChanged, m_keepForever, &TovanelToggle::valueChanged);
    section->addRow(new SettingRow(
        //: Storage settings: row title of the switch that exempts pinned, annotated and collected clips
        tr("Keep pinned & annotated clips forever"),
        //: Storage settings: subtitle of the keep-forever switch
        tr("Pinned clips, annotated clips, and clips in a manual collection are never auto-deleted, even past the "
           "limits above."),
        m_keepForever));
    return section;
}

QWidget* StorageSettingsView::buildStoredHistory()
{
    //: Storage settings: section title of the stored clips and their size
    auto* section = new SettingsSection(tr("Stored history"));
    //: Storage settings: the button that empties the whole history (asks first)
    const QString title = tr("Clear all…");
    m_clearAll = new TovanelButton(clearAllStyle());
    m_clearAll->setObjectName(QStringLiteral("settings.clearAll"));
    m_clearAll->setText(title);
    m_clearAll->setAccessibleName(title);
    // The first lambda measures the title and the second draws it. Both must use the same font, 12
    // medium, or the measured area would no longer fit the drawn text.
    m_clearAll->setContent(new PaintedView(
        [title](const ViewEnvironment&) {
            const QFontMetricsF metrics(uiFont(12, QFont::Medium));
            return QSizeF(metrics.horizontalAdvance(title), metrics.height());
        },
        [title](QPainter& painter, const QRectF& rect, const ViewEnvironment&) {
            painter.setFont(uiFont(12, QFont::Medium));
            painter.setPen(Palette::danger());
            painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, title);
        }));
    connect(m_clearAll, &QAbstractButton::clicked, this, &StorageSettingsView::requestClearAll);
    // The title is left empty because updateSummary supplies it once the constructor has built all
    // the cards.
    m_summaryRow = new SettingRow(QString(), std::nullopt, m_clearAll);
    m_summaryRow->setObjectName(QStringLiteral("settings.storageSummary"));
    section->addRow(m_summaryRow);
    return section;
}

QString StorageSettingsView::summaryText() const
{
    // Takes the limit as stored, not snapped to a step as in the picker, so the two can differ for
    // a value between steps. The size is an empty optional until a first measurement has been
    // delivered.
    return StorageSummary::line(m_services.store->entries().size(), m_settings.maxItems(), m_diskBytes);
}

void StorageSettingsView::updateSummary()
{
    m_summaryRow->titleLabel()->setText(summaryText());
}

void StorageSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only a show made by the application, such as switching to this page, starts a
    // measurement.
    if (!event->spontaneous())
        refreshDiskBytes();
}

void StorageSettingsView::refreshDiskBytes()
{
    // With no function to measure with, the size stays unset and diskBytesChanged is not emitted.
    if (!m_services.measureFootprint)
        return;
    // The measurement may finish after the page is gone, so the result carries a guarded pointer
    // that is checked before use.
    QPointer<StorageSettingsView> self(this);
    // Every call uses the same key, so a new measurement takes the place of one still under way.
    // The measuring function is copied into the job, which therefore needs nothing from the view
    // while it runs; the view is touched only in the delivered lambda.
    m_footprint.restart(
        QStringLiteral("footprint"), [self, measure = m_services.measureFootprint](const KeyedTask::Run& run) {
            ConcurrentPool::shared().post(Priority::Utility, [run, self, measure] {
                const qint64 bytes = measure();
                run.deliver([self, bytes] {
                    if (!self)
                        return;
                    // The size is stored first because summaryText reads it, and the signal comes
                    // last, so listeners find both the value and the line already updated.
                    self->m_diskBytes = bytes;
                    self->updateSummary();
                    Q_EMIT self->diskBytesChanged();
                });
            });
        });
}

void StorageSettingsView::requestClearAll()
{
    // Asking again replaces the open question, so there is at most one box and m_clearConfirmation
    // refers to the newest.
    if (m_clearConfirmation)
        m_clearConfirmation->close();
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("settings.clearAllConfirmation"));
    // Closing the box destroys it, which also resets the QPointer that the destructor and the next
    // request test.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    //: Clear all confirmation: title
    const QString title = tr("Clear all clipboard history?");
    box->setWindowTitle(title);
    box->setText(title);
    //: Clear all confirmation: message
    box->setInformativeText(
        tr("This permanently removes every saved item, including pinned ones. It can’t be undone."));
    //: Clear all confirmation: the button that empties the history
    QPushButton* clear = box->addButton(tr("Clear All"), QMessageBox::DestructiveRole);
    clear->setObjectName(QStringLiteral("settings.clearAllConfirm"));
    //: Clear all confirmation: the button that closes it and changes nothing
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Pressing Return straight away picks Cancel, so emptying the history takes a deliberate
    // choice.
    box->setDefaultButton(cancel);
    // The buttons are told apart by pointer, not by role or text. Any button other than this one
    // leaves the history untouched. After clearing, the size is measured again, since the summary
    // only repeats the last measured value.
    connect(box, &QMessageBox::buttonClicked, this, [this, clear](QAbstractButton* clicked) {
        if (clicked != clear)
            return;
        m_services.store->bulkClear().clearAll();
        refreshDiskBytes();
    });
    m_clearConfirmation = box;
    MessageBoxTitleRoom::keep(box);
    // open() returns at once instead of waiting for an answer, so the work is done in the
    // buttonClicked handler above and nothing after this call may assume a choice has been made.
    box->open();
}

} // namespace tovanel
