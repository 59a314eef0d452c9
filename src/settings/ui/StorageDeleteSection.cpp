/*
 * Lets the user choose a time range, a kind group and what to spare, shows how many clips that
 * would remove, and deletes them after a confirmation. The controls write into m_inputs and call
 * refresh(), which asks for the background work that the inputs and the store's version now need
 * and then redraws the labels from the results at hand. Results that arrive later are stored and
 * call refresh() again. Three keyed tasks supply them: the clips matched by kept collections'
 * rules, the count in the database and the usage by kind. Deleting requires a rule match that fits
 * the current history, and the time window is fixed when the button is pressed, not when the
 * confirmation is answered.
 */
#include "settings/ui/StorageDeleteSection.h"

#include "collections/BatchMatching.h"
#include "collections/CollectionStore.h"
#include "collections/KeptCollections.h"
#include "history/ClipboardStore.h"
#include "history/DatabaseCountRetry.h"
#include "platform/Clock.h"
#include "platform/ConcurrentPool.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsInk.h"
#include "settings/ui/SettingsPicker.h"
#include "settings/ui/SettingsSection.h"
#include "settings/ui/StorageKeepCollectionsList.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/EasedFlag.h"
#include "ui/MessageBoxTitleRoom.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tovanel {

namespace {

// No surface here, since the button's content paints its own red rounded rectangle; the style adds
// only the hover and press effects.
ButtonStyle deleteButtonStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::NoSurface {};
    style.hoverScale = 1.02;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.06;
    return style;
}

// Stores a colour resolved for the label's present environment, so it has to be called again when
// that environment changes.
void colorLabel(QLabel* label, const SchemeColor& ink)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ViewEnvironment::of(label).resolve(ink));
    label->setPalette(palette);
}

// A caption that wraps: 11 pt in the given ink, recoloured when the scheme changes.
class InkLabel final : public QLabel {
public:
    InkLabel(const SchemeColor& ink, QWidget* parent)
        : QLabel(parent)
        , m_ink(ink)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setFont(uiFont(11));
        colorLabel(this, m_ink);
    }

protected:
    // Recolours before the base class handles the event, so the label already holds the new ink by
    // then.
    bool event(QEvent* event) override
    {
        if (event->type() == EnvironmentChangeEvent::eventType())
            colorLabel(this, m_ink);
        return QLabel::event(event);
    }

private:
    // A reference, not a copy: the ink passed in must outlive the label, so a temporary must not
    // be given.
    const SchemeColor& m_ink;
};

// The date edits accept no moment after now: the maximum moves to now when the user reaches for one.
class PastDateTimeEdit final : public QDateTimeEdit {
public:
    explicit PastDateTimeEdit(QWidget* parent)
        : QDateTimeEdit(parent)
    {
        setCalendarPopup(true);
        setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat) + QStringLiteral(" HH:mm"));
        setFont(uiFont(11));
        refreshMaximum();
    }
    // The maximum is a fixed moment and goes stale as time passes. An edit built at 15:00 would
    // refuse 15:10 later on; the handlers below move the limit before the base class acts on the
    // click, focus or key.
    void refreshMaximum() { setMaximumDateTime(QDateTime::currentDateTime()); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        refreshMaximum();
        QDateTimeEdit::mousePressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        refreshMaximum();
        QDateTimeEdit::focusInEvent(event);
    }
    // A key can step a section upwards, so the limit has to be current before the base class
    // checks the new value against it.
    void keyPressEvent(QKeyEvent* event) override
    {
        refreshMaximum();
        QDateTimeEdit::keyPressEvent(event);
    }
};

// A horizontal hairline with the settings' divider inset, for the rows this form lays out itself.
QWidget* divider(QWidget* parent)
{
    return new SettingsDivider(parent);
}

} // namespace

StorageDeleteSection::StorageDeleteSection(
    AppSettings& settings, StorageDeleteServices services, std::function<void()> onDeleted, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_services(std::move(services))
    , m_onDeleted(std::move(onDeleted))
{
    setObjectName(QStringLiteral("settings.deleteSection"));
    const Timestamp start = now();
    // The custom range starts as the last day: 86400 seconds before now up to now, both taken from
    // one reading of the clock so that they are exactly a day apart.
    m_inputs.customFrom = start.addingSeconds(-86400);
    m_inputs.customTo = start;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QList<PickerEntry> presets;
    for (const DeleteRangePreset preset : allDeleteRangePresets())
        presets.append({static_cast<int>(preset), deleteRangePresetTitle(preset)});
    // The picker keeps the preset as an int inside a QVariant. Its first closure reads m_inputs
    // and its second writes there, so the section holds the only copy of the choice.
    m_presetPicker = new SettingsPicker(
        presets, [this] { return QVariant(static_cast<int>(m_inputs.preset)); },
        [this](const QVariant& value) {
            m_inputs.preset = static_cast<DeleteRangePreset>(value.toInt());
            refresh();
        },
        180);
    m_presetPicker->setObjectName(QStringLiteral("settings.deleteRangePreset"));
    //: Delete clips: row title of the time range picker
    column->addWidget(new SettingRow(tr("Delete clips from"), std::nullopt, m_presetPicker));
    column->addWidget(buildCustomRow());
    column->addWidget(divider(this));

    QList<SegmentOption> scopes;
    for (const DeleteKindScope scope : allDeleteKindScopes())
        scopes.append({QVariant(static_cast<int>(scope)), deleteKindScopeTitle(scope)});
    m_kindControl = new SegmentedControl(scopes,
        SegmentBinding {
            [this] { return QVariant(static_cast<int>(m_inputs.kindScope)); },
            [this](const QVariant& value) {
                m_inputs.kindScope = static_cast<DeleteKindScope>(value.toInt());
                // The control reads its selection through the binding, so it is told of the change
                // only after m_inputs holds the new value.
                m_kindControl->selectionChanged();
                refresh();
            },
        });
    m_kindControl->setObjectName(QStringLiteral("settings.deleteKindScope"));
    m_kindControl->setPreferredWidth(300);
    //: Delete clips: row title of the kind group choice
    column->addWidget(new SettingRow(tr("Only delete"), std::nullopt, m_kindControl));
    m_breakdown = new InkLabel(SettingsInk::faint(), this);
    m_breakdown->setObjectName(QStringLiteral("settings.deleteKindBreakdown"));
    m_breakdown->setContentsMargins(12, 0, 12, 10);
    m_breakdown->hide();
    column->addWidget(m_breakdown);
    column->addWidget(divider(this));

    m_keepToggle = new TovanelToggle(ToggleBinding {
        [this] { return m_inputs.keepPinnedAndAnnotated; },
        [this](bool value) {
            m_inputs.keepPinnedAndAnnotated = value;
            m_keepToggle->valueChanged();
            refresh();
        },
    });
    m_keepToggle->setObjectName(QStringLiteral("settings.deleteKeepPinnedToggle"));
    column->addWidget(new SettingRow(
        //: Delete clips: row title of the switch that spares pinned and annotated clips
        tr("Keep pinned & annotated clips"),
        //: Delete clips: subtitle of the switch that spares pinned and annotated clips
        tr("Spared even when they fall inside the range."), m_keepToggle));

    // Without a collection store the list and its divider stay null, which
    // updateKeepListPresence() checks for.
    if (m_services.collections) {
        m_keepListDivider = new SettingsDivider(this);
        m_keepList = new StorageKeepCollectionsList(m_settings, *m_services.collections, this);
        column->addWidget(m_keepListDivider);
        column->addWidget(m_keepList);
    }
    column->addWidget(divider(this));
    column->addWidget(buildFooter());

    // Called as the fade moves on. The row is hidden only once the flag is off and at rest; hiding
    // it earlier would cut the fade short, and leaving it shown would keep an invisible row taking
    // space in the column.
    m_customShown = new EasedFlag(
        Motion::slide(),
        [this] {
            if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_customRow->graphicsEffect()))
                effect->setOpacity(m_customShown->value());
            if (!m_customShown->isOn() && !m_customShown->isAnimating())
                m_customRow->hide();
        },
        this);
    m_breakdownShown = new EasedFlag(
        Motion::slide(),
        [this] {
            if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_breakdown->graphicsEffect()))
                effect->setOpacity(m_breakdownShown->value());
            if (!m_breakdownShown->isOn() && !m_breakdownShown->isAnimating())
                m_breakdown->hide();
        },
        this);
    // The widget takes ownership of its effect. The closures above look the effect up on each call
    // and skip the opacity if there is none.
    m_customRow->setGraphicsEffect(new QGraphicsOpacityEffect(m_customRow));
    m_breakdown->setGraphicsEffect(new QGraphicsOpacityEffect(m_breakdown));

    // The store is required, unlike the collections: it is used from here on without a null check.
    ClipboardStore* store = m_services.store;
    connect(store, &ClipboardStore::entriesChanged, this, &StorageDeleteSection::refresh);
    connect(store, &ClipboardStore::versionChanged, this, &StorageDeleteSection::refresh);
    // The keep sets are rebuilt before refresh(), because the task identities and the readiness
    // check are worked out from m_keepRules.
    connect(&m_settings, &AppSettings::deleteKeepUncheckedCollectionsChanged, this, [this] {
        rebuildKeepSets();
        refresh();
    });
    if (m_services.collections) {
        connect(m_services.collections, &CollectionStore::collectionsChanged, this, [this] {
            rebuildKeepSets();
            updateKeepListPresence();
            refresh();
        });
    }
    // The same order as in the handlers above: rules first, then the list's visibility, then the
    // refresh that uses both.
    rebuildKeepSets();
    updateKeepListPresence();
    refresh();
}

StorageDeleteSection::~StorageDeleteSection()
{
    if (m_confirmation)
        m_confirmation->close();
}

QWidget* StorageDeleteSection::buildCustomRow()
{
    m_customRow = new QWidget(this);
    m_customRow->setObjectName(QStringLiteral("settings.deleteCustomRange"));
    auto* row = new QHBoxLayout(m_customRow);
    row->setContentsMargins(12, 0, 12, 10);
    row->setSpacing(12);
    // The target is a reference to the member pointer, so one closure can create both edits and
    // fill in m_fromEdit and m_toEdit.
    const auto edit = [this, row](const QString& title, QDateTimeEdit*& target, const QString& name) {
        auto* label = new InkLabel(SettingsInk::muted(), m_customRow);
        label->setWordWrap(false);
        label->setText(title);
        target = new PastDateTimeEdit(m_customRow);
        target->setObjectName(name);
        target->setAccessibleName(title);
        auto* pair = new QHBoxLayout;
        pair->setSpacing(6);
        pair->addWidget(label);
        pair->addWidget(target);
        row->addLayout(pair);
    };
    //: Delete clips: label of the first moment of a custom range
    edit(tr("From"), m_fromEdit, QStringLiteral("settings.deleteCustomFrom"));
    //: Delete clips: label of the last moment of a custom range
    edit(tr("To"), m_toEdit, QStringLiteral("settings.deleteCustomTo"));
    row->addStretch(1);
    // Set before the signals are connected. A change signal now would call refresh() while the
    // count label and the delete button, which are built later, do not exist yet.
    m_fromEdit->setDateTime(m_inputs.customFrom.toDateTime().toLocalTime());
    m_toEdit->setDateTime(m_inputs.customTo.toDateTime().toLocalTime());
    connect(m_fromEdit, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        m_inputs.customFrom = Timestamp::fromDateTime(value);
        refresh();
    });
    connect(m_toEdit, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        m_inputs.customTo = Timestamp::fromDateTime(value);
        refresh();
    });
    // Starts hidden; reveal() shows the row when the preset is the custom one.
    m_customRow->hide();
    return m_customRow;
}

QWidget* StorageDeleteSection::buildFooter()
{
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 10, 12, 10);
    m_countLabel = new InkLabel(SettingsInk::faint(), footer);
    m_countLabel->setObjectName(QStringLiteral("settings.deleteRangeCount"));
    row->addWidget(m_countLabel, 1);

    //: Delete clips: the button that asks to delete the chosen clips
    const QString title = tr("Delete…");
    m_deleteButton = new TovanelButton(deleteButtonStyle(), footer);
    m_deleteButton->setObjectName(QStringLiteral("settings.deleteRangeButton"));
    m_deleteButton->setText(title);
    m_deleteButton->setAccessibleName(title);
    m_deleteButton->setContent(new PaintedView(
        [title](const ViewEnvironment&) {
            const QFontMetricsF metrics(uiFont(12, QFont::DemiBold));
            // The title is drawn centred, so the 28 extra units leave 14 on each side; the height
            // is fixed at 26.
            return QSizeF(metrics.horizontalAdvance(title) + 28, 26);
        },
        [title](QPainter& painter, const QRectF& rect, const ViewEnvironment&) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Palette::danger());
            painter.drawRoundedRect(rect, 7, 7);
            painter.setFont(uiFont(12, QFont::DemiBold));
            painter.setPen(Qt::white);
            painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, title);
        }));
    connect(m_deleteButton, &QAbstractButton::clicked, this, &StorageDeleteSection::requestDelete);
    row->addWidget(m_deleteButton, 0, Qt::AlignVCenter);
    return footer;
}

// Uses the clock from the services if there is one, else the system clock, so that a caller can
// control the time the range is computed from.
Timestamp StorageDeleteSection::now() const
{
    return (m_services.clock ? *m_services.clock : Clock::system()).now();
}

// Splits what the kept collections spare into members, known by their ids at once, and rules,
// which must first be matched against the history. Without a collection store both are empty.
// hasKeepRules is set here together with m_keepRules so that the two cannot disagree.
void StorageDeleteSection::rebuildKeepSets()
{
    const KeptCollections::KeepSets sets = m_services.collections
        ? KeptCollections::keepSets(m_services.collections->collections(), m_settings.deleteKeepUncheckedCollections())
        : KeptCollections::KeepSets {};
    m_keepRules = sets.rules;
    m_inputs.keepIDs = sets.members;
    m_inputs.hasKeepRules = !m_keepRules.isEmpty();
}

void StorageDeleteSection::updateKeepListPresence()
{
    if (!m_keepList)
        return;
    // The collections need no null check, since the list exists only if they were given.
    const bool any = !m_services.collections->collections().isEmpty();
    m_keepList->setVisible(any);
    m_keepListDivider->setVisible(any);
}

// Tells whether the rule matches in m_inputs belong to the present history and rules. With no
// rules there is nothing to wait for. Otherwise a match made at version 7 stops counting as ready
// when the store reaches version 8, until a new match is delivered.
bool StorageDeleteSection::smartKeepReady() const
{
    if (m_keepRules.isEmpty())
        return true;
    return m_inputs.smartKeepMatchIDs && m_smartKeepKey && m_smartKeepKey->version == m_services.store->version()
        && m_smartKeepKey->rules == m_keepRules;
}

// Reads the clock on each call, so a window that depends on now follows the time. The database
// count may still be absent and is passed on as it is.
StorageDeletePlan::Counts StorageDeleteSection::counts() const
{
    const RangeDeletion::Options options
        = StorageDeletePlan::deleteOptions(m_inputs, StorageDeletePlan::windowBounds(m_inputs, now()));
    return StorageDeletePlan::previewCounts(m_services.store->entries(), options,
        StorageDeletePlan::canCountInDatabase(options, m_inputs.hasKeepRules), m_dbWindowCount);
}

QString StorageDeleteSection::breakdownText() const
{
    return StorageDeletePlan::kindBreakdownText(m_inputs.kindScope, m_kindUsage);
}

void StorageDeleteSection::setCustomRange(Timestamp from, Timestamp to)
{
    // The limit is lifted by a hundred years first, because an edit would otherwise pull a later
    // moment down to its maximum.
    m_fromEdit->setMaximumDateTime(QDateTime::currentDateTime().addYears(100));
    m_toEdit->setMaximumDateTime(QDateTime::currentDateTime().addYears(100));
    m_fromEdit->setDateTime(from.toDateTime().toLocalTime());
    m_toEdit->setDateTime(to.toDateTime().toLocalTime());
    // Written after the edits, whose change handlers store the edits' own values into the same
    // inputs. This puts back the exact moments that were passed in.
    m_inputs.customFrom = from;
    m_inputs.customTo = to;
    refresh();
}

void StorageDeleteSection::refresh()
{
    // The tasks come before the counts because starting one can drop an old count or settle a
    // match, and the lines below should read the state after that.
    ensureTasks();
    const StorageDeletePlan::Counts shown = counts();
    m_countLabel->setText(StorageDeletePlan::countLabel(shown));
    // Both are needed: something to remove, and a rule match for the present history. While a
    // match is running the button stays off even if the count is above zero.
    m_deleteButton->setEnabled(shown.removes > 0 && smartKeepReady());
    const QString breakdown = breakdownText();
    m_breakdown->setText(breakdown);
    reveal(m_breakdown, m_breakdownShown, !breakdown.isEmpty());
    reveal(m_customRow, m_customShown, m_inputs.preset == DeleteRangePreset::Custom);
    updateConfirmation();
    Q_EMIT refreshed();
}

void StorageDeleteSection::reveal(QWidget* row, EasedFlag* flag, bool shown)
{
    // Returns when the flag already stands as wanted, so the many refreshes do not restart a fade
    // that is under way.
    if (!flag || flag->isOn() == shown)
        return;
    // Fades in and out on the snappy curve; at once under reduce motion and in a view not armed for animation
    // (tests, pictures).
    const ViewEnvironment environment = ViewEnvironment::of(this);
    // Shown before the flag moves, since a fade in on a hidden widget would not be seen.
    if (shown)
        row->show();
    flag->set(shown, environment.animates() && isVisible());
    // Covers the change without animation; with one, the flag's own callback hides the row when
    // the fade has ended.
    if (!shown && !flag->isAnimating())
        row->hide();
}

// Runs on each refresh, also on those caused by a task's own result. Each identity is built from
// what its work depends on, so unchanged inputs do not start the work again, and this keeps
// results and refreshes from chasing each other.
void StorageDeleteSection::ensureTasks()
{
    ClipboardStore* store = m_services.store;
    m_matchTask.ensure(StorageDeletePlan::keepMatchIdentity(store->version(), KeptCollections::rulesHash(m_keepRules)),
        [this](const KeyedTask::Run& run) { startKeepMatching(run); });

    // One set of bounds serves both the identity and the query, so the count belongs to the window
    // it is filed under even though time moves on.
    const DateBounds bounds = StorageDeletePlan::windowBounds(m_inputs, now());
    const bool countable = StorageDeletePlan::canCountInDatabase(
        StorageDeletePlan::deleteOptions(m_inputs, bounds), m_inputs.hasKeepRules);
    // The pinned switch is part of the identity because it changes the query. The delete
    // generation is there so that a deletion leads to a new count even when the other parts come
    // out the same.
    m_countTask.ensure(StorageDeletePlan::databaseCountIdentity(m_inputs.preset, bounds, countable,
                           m_inputs.keepPinnedAndAnnotated, store->entries().size(), m_deleteGeneration),
        [this, bounds](const KeyedTask::Run& run) { startDatabaseCount(run, bounds); });

    // Depends on the history and the deletions but not on the form's inputs, so choosing another
    // range or kind does not read the blob folder again.
    m_usageTask.ensure(StorageDeletePlan::usageIdentity(store->version(), m_deleteGeneration),
        [this](const KeyedTask::Run& run) { startUsage(run); });
}

void StorageDeleteSection::startKeepMatching(const KeyedTask::Run& run)
{
    const qint64 version = m_services.store->version();
    const QList<CollectionRule> rules = m_keepRules;
    // A match already held for this version and these rules is kept as it is.
    if (m_smartKeepKey && m_smartKeepKey->version == version && m_smartKeepKey->rules == rules
        && m_inputs.smartKeepMatchIDs)
        return;
    // No rules means an empty set, which is different from no set: the first says that nothing is
    // spared by a rule, the second that this is not known yet.
    if (rules.isEmpty()) {
        m_inputs.smartKeepMatchIDs = QSet<QUuid>();
        m_smartKeepKey = SmartKeepKey {version, rules};
        return;
    }
    // The section can be destroyed while the match runs, so the delivered closure tests the
    // guarded pointer before it touches a member. The version and rules were copied at the start
    // and are stored with the ids, so the key names what was matched and not what is current on
    // arrival.
    QPointer<StorageDeleteSection> self(this);
    matchingIDsAsync(m_services.store->entries(), rules, Priority::UserInitiated)
        .then([run, self, version, rules](const QSet<QUuid>& ids) {
            run.deliver([self, version, rules, ids] {
                if (!self)
                    return;
                self->m_inputs.smartKeepMatchIDs = ids;
                self->m_smartKeepKey = SmartKeepKey {version, rules};
                self->refresh();
            });
        });
}

void StorageDeleteSection::startDatabaseCount(const KeyedTask::Run& run, const DateBounds& bounds)
{
    // Dropped before anything else, so a number from an earlier window is not shown for this one,
    // including when the new inputs cannot be counted in the database.
    m_dbWindowCount.reset();
    const bool countable = StorageDeletePlan::canCountInDatabase(
        StorageDeletePlan::deleteOptions(m_inputs, bounds), m_inputs.hasKeepRules);
    if (!countable)
        return;
    QPointer<StorageDeleteSection> self(this);
    ClipboardStore* store = m_services.store;
    // The query asks what to include and the switch says what to keep, hence the negation.
    const bool includePinned = !m_inputs.keepPinnedAndAnnotated;
    // The three steps are asking the store for the count, telling whether the section and its
    // database are still there, and waiting between attempts. The timer has the section as its
    // context, so a pending call is dropped if the section goes.
    DatabaseCountRetry::Steps steps {
        [run, store, bounds, includePinned](std::function<void(std::optional<qint64>)> answer) {
            store->bulkClear()
                .countClipsInRange(bounds.from, bounds.to, includePinned)
                .then([run, answer](std::optional<qint64> count) { run.deliver([answer, count] { answer(count); }); });
        },
        [self, store] { return self && store->sqlite() != nullptr; },
        [self](int milliseconds, std::function<void()> call) {
            if (self)
                QTimer::singleShot(milliseconds, self.data(), std::move(call));
        },
    };
    // The count arrives later through this closure; the refresh then replaces the label that was
    // drawn without it.
    DatabaseCountRetry::run(std::move(steps), run.token(), [self](qint64 count) {
        if (!self)
            return;
        self->m_dbWindowCount = count;
        self->refresh();
    });
}

void StorageDeleteSection::startUsage(const KeyedTask::Run& run)
{
    QPointer<StorageDeleteSection> self(this);
    // The entries and the folder are taken here, before the work is posted, so the pool does not
    // reach into the section. It works on this list even if the history changes meanwhile; a new
    // version gives a new identity and another run.
    const SharedEntryList entries = m_services.store->entries();
    const QString directory = m_services.blobsDirectory;
    ConcurrentPool::shared().post(Priority::Utility, [run, self, entries, directory] {
        // No folder is no sizes (an empty path would list the working folder).
        StorageKindUsage::BlobSizes sizes = directory.isEmpty()
            ? StorageKindUsage::BlobSizes()
            : StorageKindUsage::blobFileSizes(directory, run.token());
        auto buckets = StorageKindUsage::computeBuckets(entries, sizes);
        // The sizes are moved only after the buckets were computed from them. Both are delivered
        // together, so the breakdown and the later reclaim figure rest on the same reading of the
        // folder.
        run.deliver([self, sizes = std::move(sizes), buckets = std::move(buckets)] {
            if (!self)
                return;
            self->m_blobSizes = sizes;
            self->m_kindUsage = buckets;
            self->refresh();
        });
    });
}

void StorageDeleteSection::requestDelete()
{
    if (!m_deleteButton->isEnabled())
        return;
    // The window is fixed at the press, and performDelete() uses these same bounds. If the
    // question stays open for five minutes, the range does not slide on by five minutes before the
    // user answers.
    m_pressedBounds = StorageDeletePlan::pressedBounds(m_inputs, now());
    const RangeDeletion::Options options = StorageDeletePlan::deleteOptions(m_inputs, m_pressedBounds);
    // Bytes to be freed are worked out only when the scope is images; other scopes pass no figure
    // to the title. The value is taken once, at the press.
    m_confirmReclaimBytes = m_inputs.kindScope == DeleteKindScope::Images
        ? StorageDeletePlan::reclaimBytes(m_services.store->entries(), options, m_blobSizes)
        : std::nullopt;
    // An earlier question is closed first, so m_confirmation always refers to the one box that
    // refresh() keeps up to date.
    if (m_confirmation)
        m_confirmation->close();
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("settings.deleteConfirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    //: Delete clips confirmation: the button that deletes
    QPushButton* remove = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("settings.deleteConfirm"));
    //: Delete clips confirmation: the button that closes it without deleting
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Makes the Enter key cancel, so that a hasty key press does not delete.
    box->setDefaultButton(cancel);
    // The signal comes for either button, so the clicked one is compared with the delete button.
    connect(box, &QMessageBox::buttonClicked, this, [this, remove](QAbstractButton* clicked) {
        if (clicked == remove)
            performDelete();
    });
    m_confirmation = box;
    // Its title is the question, with a count a longer language makes long.
    MessageBoxTitleRoom::keep(box);
    // Fills in the texts and the button's enabled state before the box appears.
    updateConfirmation();
    // open() returns at once, unlike exec(), so results and history changes still reach refresh()
    // while the question is up.
    box->open();
}

// Called from refresh() too, so an open question follows the history. It uses the bounds from the
// press with the rest of the current inputs, the same combination performDelete() will use.
void StorageDeleteSection::updateConfirmation()
{
    if (!m_confirmation)
        return;
    const RangeDeletion::Options options = StorageDeletePlan::deleteOptions(m_inputs, m_pressedBounds);
    const StorageDeletePlan::Counts shown = StorageDeletePlan::previewCounts(m_services.store->entries(), options,
        StorageDeletePlan::canCountInDatabase(options, m_inputs.hasKeepRules), m_dbWindowCount);
    const QString title = StorageDeletePlan::confirmTitle(m_inputs.kindScope, shown, m_confirmReclaimBytes);
    m_confirmation->setWindowTitle(title);
    m_confirmation->setText(title);
    m_confirmation->setInformativeText(
        StorageDeletePlan::confirmMessage(m_inputs.kindScope, m_inputs.preset, shown, m_inputs.keepPinnedAndAnnotated));
    // A history change while the box is open makes the rule match stale and switches the delete
    // button off; the refresh after the new match switches it on again.
    if (auto* remove = m_confirmation->findChild<QPushButton*>(QStringLiteral("settings.deleteConfirm")))
        remove->setEnabled(smartKeepReady());
}

void StorageDeleteSection::performDelete()
{
    // A history that changed since the keep rules were matched is matched again first: deleting now could take a
    // clip a kept collection spares.
    if (!smartKeepReady())
        return;
    // Built again from the pressed bounds and the present inputs, so ids matched while the
    // question was open are taken into account.
    const RangeDeletion::Options options = StorageDeletePlan::deleteOptions(m_inputs, m_pressedBounds);
    const bool countable = StorageDeletePlan::canCountInDatabase(options, m_inputs.hasKeepRules);
    ClipboardStore* store = m_services.store;
    // There are two ways to delete. The range path hands the store only the two moments and the
    // pinned choice; the other one works out the ids from the entries in memory and passes that
    // set, for choices a plain range cannot express.
    if (StorageDeletePlan::deletionPath(countable) == StorageDeletePlan::DeletionPath::databaseRange)
        store->bulkClear().deleteRange(options.from, options.to, !m_inputs.keepPinnedAndAnnotated);
    else
        store->bulkClear().deleteMatching(StorageDeletePlan::idsToDelete(store->entries(), options));
    if (m_onDeleted)
        m_onDeleted();
    // Raised before the refresh because it is part of the count and usage identities: both are
    // computed again after a deletion instead of being taken as unchanged.
    ++m_deleteGeneration;
    refresh();
}

} // namespace tovanel
