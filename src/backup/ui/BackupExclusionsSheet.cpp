/*
 * Shows and edits which content types, collections and source applications automatic backups keep.
 * The scheduler's config holds the choices: clicks call its setters, and its change signal leads
 * back to refresh(), which fills the rows, notes and controls from the config. Rows are matched to
 * their data by index, so a list must be filled in the order its click handler reads. The
 * application options are the exception to the constant rebuilding: they are loaded once per sheet
 * and shared by the button's summary, the note and the dropdown.
 */
#include "backup/ui/BackupExclusionsSheet.h"

#include "backup/BackupScheduler.h"
#include "backup/ui/BackupAppsDropdown.h"
#include "backup/ui/BackupCheckList.h"
#include "backup/ui/BackupNoteRow.h"
#include "backup/ui/BackupPrimaryButton.h"
#include "collections/CollectionStore.h"
#include "core/ClipboardContentType.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/DefaultButtonKey.h"
#include "ui/controls/SegmentedControl.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace tovanel {

namespace {

// The rounded box (radius 8, the subtle fill) a section's check boxes sit in, inset 4.
class SectionBox final : public QWidget {
public:
    // Adding the content to the layout makes this box its parent, whatever parent it was created
    // with. The margins add 8 to each dimension, so a list 48 high gives a box 56 high.
    SectionBox(QWidget* content, QWidget* parent)
        : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The colour is resolved on each paint rather than stored, so a repaint after a change of
        // theme picks up the new one.
        painter.setBrush(ViewEnvironment::of(this).resolve(Palette::subtleFill()));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

// A section's label: 11 pt semibold in the muted ink, drawn as plain text.
PaintedView* sectionLabel(const QString& text, QWidget* parent)
{
    // Both functions keep their own copy of the text because the view calls them long after this
    // function has returned. They must use the same font, or the measured size would no longer fit
    // what is drawn.
    return new PaintedView(
        [text](const ViewEnvironment&) {
            const QFontMetricsF metrics(uiFont(11, QFont::DemiBold));
            return QSizeF(metrics.horizontalAdvance(text), metrics.height());
        },
        [text](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setFont(uiFont(11, QFont::DemiBold));
            painter.setPen(environment.resolve(Palette::textTertiary()));
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        },
        parent);
}

ButtonStyle dropdownStyle()
{
    ButtonStyle style;
    // The button brings no surface because its content paints the rounded fill itself; a surface
    // here would show a second one behind it.
    style.surface = ButtonStyle::NoSurface {};
    style.hoverScale = 1.02;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.06;
    return style;
}

// Builds the two-way switch that the content type and collection sections share. The read and
// write functions are copied into the control, so the scope stays with the caller. The option
// names are translated through the sheet's class, since a free function has no translation context
// of its own.
SegmentedControl* scopeControl(std::function<BackupScopeMode()> read, std::function<void(BackupScopeMode)> write,
    const QString& spokenLabel, const QString& identifier, QWidget* parent)
{
    auto* control = new SegmentedControl(
        {
            //: What's-included sheet: scope option — back up everything except the checked items
            {static_cast<int>(BackupScopeMode::ExcludeSelected), BackupExclusionsSheet::tr("All except")},
            //: What's-included sheet: scope option — back up only the checked items
            {static_cast<int>(BackupScopeMode::IncludeOnlySelected), BackupExclusionsSheet::tr("Only these")},
        },
        {[read] { return QVariant(static_cast<int>(read())); },
            [write](const QVariant& value) { write(static_cast<BackupScopeMode>(value.toInt())); }},
        parent);
    control->setAccessibilityLabel(spokenLabel);
    control->setObjectName(identifier);
    control->setPreferredWidth(168);
    return control;
}

} // namespace

// The scheduler in the services is required and dereferenced at once, while the collection store
// and the application history may be missing. m_scheduler is bound through m_services, which the
// header must therefore declare first.
BackupExclusionsSheet::BackupExclusionsSheet(BackupExclusionsServices services, QWidget* parent)
    : BackupSheet(parent)
    , m_services(std::move(services))
    , m_scheduler(*m_services.scheduler)
{
    setObjectName(QStringLiteral("settings.autoBackup.exclusionsSheet"));
    setSheetWidth(400);
    // Every change here (a note rewrapping as it turns into a warning, a section coming) moves at a hover's pace.
    setLayoutCurve(Motion::quick());
    //: What's-included sheet: title
    const QString title = tr("What’s Included");
    setWindowTitle(title);
    auto* header = new QWidget(this);
    QVBoxLayout* headerColumn = tightColumn(header, 4);
    headerColumn->addWidget(makeTitle(title));
    //: What's-included sheet: subtitle
    headerColumn->addWidget(makeCaption(tr("Choose what automatic backups keep."), Palette::textTertiary()));
    column()->addWidget(header);

    // Content types.
    auto* kinds = new QWidget(this);
    QVBoxLayout* kindColumn = tightColumn(kinds, 6);
    // The scope is read from the config each time the control asks, so a change made elsewhere
    // shows as soon as refresh() calls selectionChanged().
    m_kindScope = scopeControl([this] { return m_scheduler.config().kindScope; },
        [this](BackupScopeMode mode) { m_scheduler.setKindScope(mode); },
        //: What's-included sheet: spoken label of the content type scope
        tr("Content type backup scope"), QStringLiteral("settings.autoBackup.kindScopeMode"), kinds);
    //: What's-included sheet: label of the content type section
    kindColumn->addWidget(scopeRow(tr("Content types"), m_kindScope, kinds));
    m_kinds = new BackupCheckListView(3, kinds);
    m_kinds->setObjectName(QStringLiteral("settings.autoBackup.kindGrid"));
    // Two rows of 24 in three columns give 48 and room for six content types. A seventh would need
    // a third row, so this height has to grow with the list.
    m_kinds->setFixedHeight(2 * 24);
    // The row is an index into allContentTypes(), the same order in which refresh() fills the
    // grid. Only the kind is passed on, not a new state for its box; the box is redrawn from the
    // config.
    connect(m_kinds, &BackupCheckListView::toggled, this, [this](int row) {
        if (row >= 0 && row < allContentTypes().size())
            m_scheduler.setKindExcluded(allContentTypes().at(row));
    });
    kindColumn->addWidget(new SectionBox(m_kinds, kinds));
    m_kindNote = new BackupNoteRow(kinds);
    m_kindNote->setObjectName(QStringLiteral("settings.autoBackup.kindNote"));
    kindColumn->addWidget(m_kindNote);
    column()->addWidget(kinds);

    // Collections.
    m_collectionSection = new QWidget(this);
    QVBoxLayout* collectionColumn = tightColumn(m_collectionSection, 6);
    m_collectionScope = scopeControl([this] { return m_scheduler.config().collectionScope; },
        [this](BackupScopeMode mode) { m_scheduler.setCollectionScope(mode); },
        //: What's-included sheet: spoken label of the collection scope
        tr("Collection backup scope"), QStringLiteral("settings.autoBackup.collectionScopeMode"), m_collectionSection);
    //: What's-included sheet: label of the collection section
    collectionColumn->addWidget(scopeRow(tr("Collections"), m_collectionScope, m_collectionSection));
    m_collections = new BackupCheckListView(1, m_collectionSection);
    m_collections->setObjectName(QStringLiteral("settings.autoBackup.collectionList"));
    // The options are read from the store again at the click, so the row is looked up in the
    // present list. This matches the screen because refresh() uses the same function and follows
    // the store's changes; the range test covers a row that no longer exists.
    connect(m_collections, &BackupCheckListView::toggled, this, [this](int row) {
        const QList<BackupCollectionOption> options = collectionOptions();
        if (row >= 0 && row < options.size())
            m_scheduler.toggleExcludedCollection(options.at(row).id);
    });
    collectionColumn->addWidget(new SectionBox(m_collections, m_collectionSection));
    m_collectionNote = new BackupNoteRow(m_collectionSection);
    m_collectionNote->setObjectName(QStringLiteral("settings.autoBackup.collectionNote"));
    collectionColumn->addWidget(m_collectionNote);
    column()->addWidget(m_collectionSection);

    // Source applications.
    m_appSection = new QWidget(this);
    QVBoxLayout* appColumn = tightColumn(m_appSection, 6);
    auto* appRow = new QHBoxLayout;
    appRow->setContentsMargins(0, 0, 0, 0);
    appRow->setSpacing(8);
    //: What's-included sheet: label of the source application section
    appRow->addWidget(sectionLabel(tr("Apps"), m_appSection));
    appRow->addStretch(1);
    m_appsButton = new TovanelButton(dropdownStyle(), m_appSection);
    m_appsButton->setObjectName(QStringLiteral("settings.autoBackup.appsDropdown"));
    m_appsButton->setContent(new PaintedView(
        [this](const ViewEnvironment&) {
            // The width adds the left margin, the text, a gap, the symbol and the right margin. A
            // text 60 wide gives 10 + 60 + 6 + 9 + 10 = 95: the symbol runs from 76 to 85 and
            // leaves 10 on the right. The painting below repeats these numbers, so both must
            // change together.
            return QSizeF(10 + QFontMetricsF(uiFont(12)).horizontalAdvance(appsSummary()) + 6 + 9 + 10, 24);
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(environment.resolve(Palette::subtleFill()));
            painter.drawRoundedRect(rect, 6, 6);
            const QString text = appsSummary();
            const double width = QFontMetricsF(uiFont(12)).horizontalAdvance(text);
            painter.setFont(uiFont(12));
            painter.setPen(environment.resolve(Palette::textPrimary()));
            // The extra 1 keeps rounding of the measured width from clipping the last letter.
            painter.drawText(QRectF(rect.left() + 10, rect.top(), width + 1, rect.height()),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            drawSymbol(painter, QRectF(rect.left() + 10 + width + 6, rect.top(), 9, rect.height()),
                u"chevron.up.chevron.down", 9, environment.resolve(Palette::textTertiary()));
        }));
    connect(m_appsButton, &TovanelButton::clicked, this, &BackupExclusionsSheet::toggleAppsOpen);
    appRow->addWidget(m_appsButton);
    appColumn->addLayout(appRow);
    m_appNote = new BackupNoteRow(m_appSection);
    m_appNote->setObjectName(QStringLiteral("settings.autoBackup.appNote"));
    appColumn->addWidget(m_appNote);
    column()->addWidget(m_appSection);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->addStretch(1);
    //: Backup sheets: button that closes the sheet
    m_done = new BackupPrimaryButton(tr("Done"), this);
    // Return presses it from the passphrase fields and wherever else no control takes the key.
    DefaultButtonKey::set(this, m_done);
    m_done->setObjectName(QStringLiteral("settings.autoBackup.exclusions.done"));
    connect(m_done, &BackupPrimaryButton::clicked, this, &BackupSheet::accept);
    footer->addWidget(m_done);
    column()->addLayout(footer);

    // Each opening lists the applications once; an include-only application scope has no switch here and becomes
    // "all except" with the same applications checked.
    const QList<BackupAppOption> history = m_services.historyApps ? m_services.historyApps() : QList<BackupAppOption>();
    m_appOptions = BackupExclusionRules::loadAppOptions(history, m_scheduler.config().excludedApps);
    if (m_scheduler.config().appScope == BackupScopeMode::IncludeOnlySelected)
        m_scheduler.setAppScopeExcludeSelected();

    // Connected after the options are loaded and the scope is settled, so the change of scope
    // above does not trigger a refresh of a half-prepared sheet. The direct call at the end then
    // fills everything once.
    connect(&m_scheduler, &BackupScheduler::configChanged, this, &BackupExclusionsSheet::refresh);
    if (m_services.collections)
        connect(m_services.collections, &CollectionStore::collectionsChanged, this, &BackupExclusionsSheet::refresh);
    refresh();
}

// The stretch between the label and the control pushes the control to the trailing edge, which
// lines up the switches of the two sections.
QWidget* BackupExclusionsSheet::scopeRow(const QString& label, SegmentedControl* control, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(sectionLabel(label, row));
    layout->addStretch(1);
    layout->addWidget(control);
    return row;
}

// Keeps the store's order, on which the row numbers in the click handler depend. Without a store
// the list is empty, and refresh() then hides the whole section.
QList<BackupCollectionOption> BackupExclusionsSheet::collectionOptions() const
{
    QList<BackupCollectionOption> options;
    if (!m_services.collections)
        return options;
    for (const SmartCollection& collection : m_services.collections->collections())
        options.append({collection.id, collection.name});
    return options;
}

// Counts the loaded options that the config excludes. The button's width, its painted text and its
// accessible name all come from here, so they cannot disagree.
QString BackupExclusionsSheet::appsSummary() const
{
    return BackupExclusionRules::appsSummary(
        BackupExclusionRules::excludedOptions(m_appOptions, m_scheduler.config().excludedApps).size());
}

// Fills the sheet from the config alone and can run at any time after construction. It also
// follows changes made outside the sheet, since both the scheduler and the collection store are
// connected to it.
void BackupExclusionsSheet::refresh()
{
    const BackupConfig& config = m_scheduler.config();
    QList<BackupCheckItem> kinds;
    for (ClipboardContentType kind : allContentTypes()) {
        // A box is checked when the kind is in excludedKinds, whatever the scope. Under "Only
        // these" the same set therefore names the kinds to keep, and switching the scope turns the
        // meaning of the checks around without moving them.
        kinds.append({contentTypeLocalizedName(kind), config.excludedKinds.contains(kind),
            QStringLiteral("settings.autoBackup.excludeKind.") + contentTypeRawValue(kind), std::nullopt});
    }
    m_kinds->setItems(kinds);
    m_kindScope->selectionChanged();
    const BackupSectionNote kindNote = BackupExclusionRules::kindNote(config);
    m_kindNote->setNote(kindNote.text, kindNote.warning);

    const QList<BackupCollectionOption> collections = collectionOptions();
    m_collectionSection->setVisible(!collections.isEmpty());
    QList<BackupCheckItem> collectionItems;
    // The list view keeps one eased check per identifier, so identifiers must be unique and stay
    // the same between refreshes. They are built from the collection's id instead of its name,
    // which lets a renamed collection keep its box.
    for (const BackupCollectionOption& collection : collections) {
        collectionItems.append({BackupExclusionRules::collectionName(collection.name),
            config.excludedCollectionIDs.contains(collection.id),
            QStringLiteral("settings.autoBackup.excludeCollection.")
                + collection.id.toString(QUuid::WithoutBraces).toUpper(),
            std::nullopt});
    }
    m_collections->setItems(collectionItems);
    // The height is rounded up to a whole pixel, so 100.5 becomes 101 and the last row is not
    // shaved. The fade below is decided from the same count, which keeps the two in step.
    m_collections->setFixedHeight(
        static_cast<int>(std::ceil(BackupExclusionRules::collectionListHeight(collections.size()))));
    m_collections->setFades(BackupExclusionRules::collectionListScrolls(collections.size()));
    m_collectionScope->selectionChanged();
    const BackupSectionNote collectionNote = BackupExclusionRules::collectionNote(config, collections);
    m_collectionNote->setNote(collectionNote.text, collectionNote.warning);

    refreshApps();
    // The sheet cannot be finished with Done while the config leaves no content type to back up.
    // The button comes back with the first change that keeps one.
    m_done->setEnabled(!config.excludesEveryContentType());
}

// Split from refresh() because opening the dropdown needs this part alone, to fill the new list.
void BackupExclusionsSheet::refreshApps()
{
    const BackupConfig& config = m_scheduler.config();
    m_appSection->setVisible(!m_appOptions.isEmpty());
    const BackupSectionNote note = BackupExclusionRules::appNote(config, m_appOptions);
    m_appNote->setNote(note.text, note.warning);
    // A new summary can be wider or narrower than the old one. The view has to drop its measured
    // size first, so that updateGeometry() makes the layout ask for the new one; update() then
    // repaints the button.
    if (auto* label = qobject_cast<PaintedView*>(m_appsButton->content()))
        label->invalidate();
    m_appsButton->setAccessibleName(appsSummary());
    m_appsButton->updateGeometry();
    m_appsButton->update();
    // The button and the note are kept current at all times, but the rows are built only when
    // there is a dropdown to receive them. They follow the order of m_appOptions, which the
    // dropdown's click handler indexes.
    if (m_dropdown) {
        QList<BackupCheckItem> items;
        for (const BackupAppOption& option : m_appOptions) {
            items.append({option.name, BackupExclusionRules::isAppExcluded(option, config.excludedApps),
                QStringLiteral("settings.autoBackup.excludeApp.") + option.id(), option.bundleID});
        }
        m_dropdown->setItems(items);
    }
}

// A click while the dropdown is visible closes it; otherwise a new one is built, filled, placed
// and shown, in that order.
void BackupExclusionsSheet::toggleAppsOpen()
{
    if (m_dropdown && m_dropdown->isVisible()) {
        m_dropdown->close();
        return;
    }
    auto* dropdown = new BackupAppsDropdown(this);
    const ViewEnvironment environment = ViewEnvironment::of(this);
    // The dropdown takes over the sheet's environment as it was at opening, held by value. Its
    // hintCenter is put back after the copy, because the assignment would otherwise replace it
    // with the sheet's.
    ViewEnvironment::setOverride(dropdown, [environment](ViewEnvironment& e) {
        const auto hintCenter = e.hintCenter;
        e = environment;
        e.hintCenter = hintCenter;
    });
    m_dropdown = dropdown;
    connect(dropdown, &BackupAppsDropdown::toggled, this, [this](int row) {
        if (row < 0 || row >= m_appOptions.size())
            return;
        // The options are not reloaded while the sheet is open, so a row keeps meaning the same
        // application even after refreshes. The identity and the name go along with the key to
        // make up the stored entry.
        const BackupAppOption& option = m_appOptions.at(row);
        m_scheduler.toggleExcludedApp(option.key(), BackupExcludedApp {option.bundleID, option.name});
    });
    connect(dropdown, &BackupAppsDropdown::excludeNone, this, [this] { m_scheduler.clearExcludedApps(); });
    // This fills the dropdown through m_dropdown, so it must come after that assignment, and
    // before the placement, which reads the dropdown's height.
    refreshApps();
    // Below the button, its leading edge under the button's; above it when the screen has no room below.
    QPoint origin = m_appsButton->mapToGlobal(QPoint(0, m_appsButton->height() + 4));
    const QScreen* screen = m_appsButton->screen();
    // With the available area ending at 1000, an origin at 900 and a dropdown 150 high, the end
    // would be 1050, so it goes above. For a button 24 high the top is at 872, and the dropdown
    // then starts at 718 and ends 4 above the button.
    if (screen && origin.y() + dropdown->height() > screen->availableGeometry().bottom())
        origin = m_appsButton->mapToGlobal(QPoint(0, -dropdown->height() - 4));
    // Moving comes before showing, so the dropdown does not appear elsewhere first and then jump.
    dropdown->move(origin);
    dropdown->show();
}

} // namespace tovanel
