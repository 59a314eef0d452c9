/*
 * Builds the collections dropdown once and from then on repaints it from the last inputs it was
 * given. An update stores the inputs, rebuilds if they differ, then handles opening and closing,
 * and last follows the highlight; rebuild sets the faces of the fixed rows, has syncRows match the
 * collection rows to the filtered list, and then sizes the panel. Search and store signals rebuild
 * it while it is open, key binding and environment changes at any time. The highlight is a single
 * number across all rows, so each method that reads it fills a Numbering with the same target flag
 * and row count. Clicks and typing leave through the callbacks.
 */
#include "collections/ui/CollectionMenu.h"

#include "collections/CollectionStore.h"
#include "collections/VisibleMenuCollections.h"
#include "collections/ui/FilterFieldStyle.h"
#include "collections/ui/MenuDivider.h"
#include "collections/ui/RowsScrollArea.h"
#include "collections/ui/SmartFolderRow.h"
#include "collections/ui/TargetContextRow.h"
#include "core/keys/KeyDisplay.h"
#include "popup/model/PopupModel.h"
#include "popup/model/collections/TargetRowRules.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "ui/AccessibleTree.h"
#include "ui/ActiveDescendantEvent.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/controls/DropdownRow.h"
#include "ui/controls/Keycap.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/controls/SectionHeader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tovanel {

namespace {

using namespace CollectionMenuRules;

constexpr double kCapFont = 9;
constexpr double kCapHeight = 14;
// The gaps are added without the UI scale, both when a hint is measured and when it is painted;
// the two must stay in step or the fit test goes wrong.
constexpr double kCapGap = 2;
constexpr double kCapToLabel = 3;
constexpr double kHintGap = 10;
constexpr double kLabelFont = 10;

// The dropdown's own equality: the maximum height counts only when both sides are open.
bool sameInputs(const CollectionsPanelInputs& a, const CollectionsPanelInputs& b)
{
    // A field that is not compared here cannot cause a rebuild by itself when update receives it.
    return a.highlight == b.highlight && a.isOpen == b.isOpen && (!(a.isOpen && b.isOpen) || a.maxHeight == b.maxHeight)
        && a.filterText == b.filterText && a.targetApp == b.targetApp && a.targetContext == b.targetContext
        && a.targetCount == b.targetCount && a.targetSelected == b.targetSelected;
}

double hintWidth(const FooterHint& hint, double s)
{
    double width = 0;
    for (const QString& cap : hint.caps)
        width += keycapSize(displayKeyText(cap), kCapFont, 0, kCapHeight, s).width() + kCapGap;
    // The loop adds a gap after each cap, and this swaps the last one for the wider gap before the
    // label. Caps 20 and 16 wide give 20 + 2 + 16 + 2, then + 3 - 2, which is 41.
    width += kCapToLabel - kCapGap;
    return width + QFontMetricsF(uiFont(kLabelFont)).horizontalAdvance(hint.label);
}

// The footer asks for its first hint's room only: the menu's width decides, and the hints that do not fit whole
// are left out from the end (a longer language's "Close" would otherwise be cut at the edge).
QSizeF footerSize(const QList<FooterHint>& hints, double s)
{
    return {hints.isEmpty() ? 0 : hintWidth(hints.first(), s), kCapHeight * s};
}

void paintFooter(QPainter& painter, const QRectF& rect, const QList<FooterHint>& hints, const ViewEnvironment& env)
{
    const double s = env.uiScale;
    const KeycapColors colours = keycapColors(env.colorScheme, env.theme.selection, env.accent, false, false);
    const QFont labelFont = uiFont(kLabelFont);
    const double capTop = rect.center().y() - kCapHeight * s / 2;
    double x = rect.left();
    for (const FooterHint& hint : hints) {
        // The half unit forgives rounding, so a hint that fits exactly is not dropped. The loop
        // stops here instead of skipping ahead, so a shorter hint further on never takes the place
        // of one that was left out.
        if (x + hintWidth(hint, s) > rect.right() + 0.5)
            break;
        for (const QString& cap : hint.caps) {
            const QString shown = displayKeyText(cap);
            const QSizeF size = keycapSize(shown, kCapFont, 0, kCapHeight, s);
            paintKeycap(painter, QRectF(QPointF(x, capTop), size), shown, kCapFont, s, colours);
            x += size.width() + kCapGap;
        }
        x += kCapToLabel - kCapGap;
        const double width = QFontMetricsF(labelFont).horizontalAdvance(hint.label);
        painter.setFont(labelFont);
        painter.setPen(env.resolve(Palette::textQuaternary()));
        // The box is one unit wider than the measured text so that rounding does not clip the last
        // letter; x still moves on by the measured width.
        painter.drawText(QRectF(x, rect.top(), width + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, hint.label);
        x += width + kHintGap;
    }
}

// The layout installs itself on the box, and a widget holds one layout at a time, so a caller must
// delete the old one first. rowsNaturalHeight reads the spacing back from it.
QVBoxLayout* makeRowsLayout(QWidget* box)
{
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(1);
    return layout;
}

// The filter field's rounded box: the code fill behind the magnifying glass and the field.
class FilterBox final : public QWidget {
public:
    explicit FilterBox(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setFixedHeight(26);
        // Shows the text cursor over the padding and the magnifying glass as well as over the
        // field.
        setCursor(Qt::IBeamCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(path, ViewEnvironment::of(this).resolve(Palette::subtleFill()));
    }
};

} // namespace

// Sections are added in the order they appear on screen. The signals are connected after the
// widgets exist, because rebuild touches nearly all of them, and the closing rebuild gives the
// rows their faces before the first update arrives.
CollectionMenu::CollectionMenu(PopupModel& model, AppSettings& settings, Callbacks callbacks, QWidget* parent)
    : DropdownPanelChrome(CollectionMenuRules::kWidth, parent)
    , m_model(model)
    , m_settings(settings)
    , m_callbacks(std::move(callbacks))
    , m_refreshTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("collection.menu"));
    QVBoxLayout* layout = contentLayout();
    layout->setContentsMargins(shadowMargins());
    layout->setSpacing(0);

    // Filter row.
    auto* box = new FilterBox;
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(8, 0, 8, 0);
    boxLayout->setSpacing(6);
    boxLayout->addWidget(makeSymbolLabel(QStringLiteral("magnifyingglass"), 10.5, Palette::textQuaternary()));
    m_filter = new QLineEdit;
    m_filter->setObjectName(QStringLiteral("collection.menu.filter"));
    //: Collections dropdown: filter field placeholder.
    m_filter->setPlaceholderText(QCoreApplication::translate("CollectionMenu", "Filter collections…"));
    //: Collections dropdown: spoken name of the filter field.
    m_filter->setAccessibleName(QCoreApplication::translate("CollectionMenu", "Filter collections"));
    applyFilterFieldStyle(m_filter, 12, ViewEnvironment::of(this));
    boxLayout->addWidget(m_filter, 1);
    // textEdited fires for the user's typing but not for setText, so the text that update writes
    // into the field is not reported back as an edit.
    connect(m_filter, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_callbacks.onFilterEdit)
            m_callbacks.onFilterEdit(text);
    });
    layout->addWidget(insetSection(box, 8, 8, 8, 8));
    layout->addWidget(new MenuDivider);

    // The rows, from "All Collections" to "New Collection…", are one list to screen readers: the filter field keeps
    // the keyboard while the highlight moves over them, and each move is heard as the list's active descendant.
    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("collection.menu.list"));
    setAccessibleContainerRole(m_list, QAccessible::List);
    //: Collections dropdown: section header above the collection rows.
    const QString collectionsTitle = QCoreApplication::translate("CollectionMenu", "Collections");
    m_list->setAccessibleName(collectionsTitle);
    auto* listLayout = new QVBoxLayout(m_list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    layout->addWidget(m_list);

    m_allRow = new DropdownRow([this] {
        if (m_callbacks.onAll)
            m_callbacks.onAll();
    });
    m_allRow->setObjectName(QStringLiteral("collection.menu.all"));
    listLayout->addWidget(insetSection(m_allRow, 6, 4, 6, 0));

    m_targetRow = new TargetContextRow(settings);
    // The target row and its divider share one box, so rebuild can hide both together; the divider
    // is also kept as a member because it can be hidden while the row stays.
    auto* targetBox = new QWidget;
    auto* targetLayout = new QVBoxLayout(targetBox);
    targetLayout->setContentsMargins(0, 0, 0, 0);
    targetLayout->setSpacing(0);
    targetLayout->addWidget(insetSection(m_targetRow, 6, 0, 6, 0));
    m_targetDivider = insetSection(new MenuDivider, 0, 4, 0, 0);
    targetLayout->addWidget(m_targetDivider);
    m_targetSection = targetBox;
    listLayout->addWidget(targetBox);

    auto* header = new SectionHeader(collectionsTitle, 10, SectionHeaderTint::faint, true);
    m_headerSection = insetSection(header, 14, 8, 14, 3);
    listLayout->addWidget(m_headerSection);

    m_rowsBox = new QWidget;
    m_rowsBox->setObjectName(QStringLiteral("collection.menu.rows"));
    m_rowsLayout = makeRowsLayout(m_rowsBox);
    // A fixed place in the list whose content changes: setScrolling puts either the bare rows box
    // or a scroll area around it here, without disturbing the sections above and below.
    auto* slot = new QWidget;
    m_listSlot = new QVBoxLayout(slot);
    m_listSlot->setContentsMargins(0, 0, 0, 0);
    m_listSlot->setSpacing(0);
    m_listSlot->addWidget(m_rowsBox);
    listLayout->addWidget(slot);

    listLayout->addWidget(insetSection(new MenuDivider, 0, 4, 0, 0));
    m_newRow = new DropdownRow([this] {
        if (m_callbacks.onNew)
            m_callbacks.onNew();
    });
    m_newRow->setObjectName(QStringLiteral("collection.menu.new"));
    listLayout->addWidget(insetSection(m_newRow, 6, 4, 6, 4));
    layout->addWidget(new MenuDivider);

    // Both functions read m_footerHints when called, so whoever changes the hints must also
    // invalidate the view.
    m_footer = new PaintedView([this](const ViewEnvironment& env) { return footerSize(m_footerHints, env.uiScale); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            paintFooter(painter, rect, m_footerHints, env);
        });
    layout->addWidget(insetSection(m_footer, 12, 5, 12, 8));

    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, &CollectionMenu::runDueRefresh);

    // A closed menu can ignore these signals because opening changes the inputs, and update then
    // rebuilds from the current state.
    const auto whileOpen = [this] {
        if (m_inputs.isOpen)
            rebuild();
    };
    for (auto signal :
        {&PopupSearch::activeCollectionIDChanged, &PopupSearch::sourceScopeChanged, &PopupSearch::filterChanged})
        connect(&model.search(), signal, this, whileOpen);
    if (CollectionStore* store = model.collections()) {
        for (auto signal : {&CollectionStore::collectionsChanged, &CollectionStore::resultsChanged,
                 &CollectionStore::recencyVersionChanged})
            connect(store, signal, this, whileOpen);
    }
    // Not limited to the open menu, so the key hints are already right when it next opens.
    connect(&settings, &AppSettings::popupBindingsChanged, this, [this] { rebuild(); });
    rebuild();
}

// Times are compared with each other and never with the time of day. The due time kept by
// m_opening and the check in runDueRefresh must both come from this clock.
qint64 CollectionMenu::now() const
{
    if (m_callbacks.now)
        return m_callbacks.now();
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

void CollectionMenu::update(const CollectionsPanelInputs& inputs)
{
    // Compared before m_inputs is overwritten. The first call counts as different even if it
    // equals the default inputs.
    const bool same = m_everUpdated && sameInputs(inputs, m_inputs);
    const int previousHighlight = m_inputs.highlight;
    m_inputs = inputs;
    m_everUpdated = true;
    // Typed text comes back here through the owner. Setting it again would move the cursor to the
    // end, so an equal text is left alone.
    if (m_filter->text() != inputs.filterText)
        m_filter->setText(inputs.filterText);
    // Comes before the opening and highlight steps, since scrolling and the announcement need the
    // rows that belong to the new inputs.
    if (!same)
        rebuild();
    reactToOpening(false);
    // Clearing the filter in reactToOpening can run a nested update, so this reads m_inputs as it
    // is now and not the argument.
    if (m_inputs.highlight != previousHighlight) {
        scrollToHighlight(previousHighlight);
        if (QWidget* row = highlightedRow())
            announceActiveDescendant(m_list, QAccessible::queryAccessibleInterface(row));
    }
}

// Turns the highlight number back into a widget with the numbering that rebuild used to paint it,
// so the row that is announced is the row that looks highlighted. A negative number means no row.
QWidget* CollectionMenu::highlightedRow() const
{
    if (!m_inputs.isOpen || m_inputs.highlight < 0)
        return nullptr;
    Numbering numbering;
    numbering.hasTarget = m_inputs.targetApp.has_value();
    numbering.visibleCount = int(m_shownRows.size());
    if (m_inputs.highlight == 0)
        return m_allRow;
    if (m_inputs.highlight == numbering.targetIndex())
        return m_targetRow->mainButton();
    if (m_inputs.highlight == numbering.newCollectionIndex())
        return m_newRow;
    const std::optional<int> position = numbering.collectionPosition(m_inputs.highlight);
    return position && *position < m_shownRows.size() ? m_shownRows.at(*position) : nullptr;
}

bool CollectionMenu::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType()) {
        // The field's style is set outside rebuild, so a change of theme or scale has to apply it
        // again here.
        applyFilterFieldStyle(m_filter, 12, ViewEnvironment::of(this));
        rebuild();
    }
    return DropdownPanelChrome::event(event);
}

void CollectionMenu::reactToOpening(bool)
{
    // Called for a closed menu too, so that m_opening sees the closing and can recognise the next
    // opening.
    const CollectionMenuOpening::Reactions reactions = m_opening.update(m_inputs.isOpen, m_inputs.filterText, now());
    if (!m_inputs.isOpen) {
        // A refresh planned for this opening must not fire after the menu has closed.
        m_refreshTimer->stop();
        return;
    }
    if (reactions.opened && m_callbacks.perfMark) {
        m_callbacks.perfMark(QStringLiteral("appear"));
        m_callbacks.perfMark(QStringLiteral("first-frame"));
    }
    if (reactions.focusNextTurn) {
        QPointer<CollectionMenu> self(this);
        // Runs when the event loop next turns. The menu may have closed by then, so the state is
        // checked again before focus is taken from elsewhere.
        QTimer::singleShot(0, this, [self] {
            if (self && self->m_opening.liveOpen() && self->m_model.layers().filterMenuOpen())
                self->m_filter->setFocus(Qt::OtherFocusReason);
        });
    }
    if (reactions.opened) {
        // Turns a point in time into a delay: due at 1200 with the clock at 1000 waits 200 ms, and
        // a time already past gives 0.
        if (const std::optional<qint64> due = m_opening.refreshDueAt())
            m_refreshTimer->start(int(std::max<qint64>(0, *due - now())));
    }
    // Last: the owner writes the empty text back, which comes here again as a new update.
    if (reactions.clearFilter && m_callbacks.onFilterEdit)
        m_callbacks.onFilterEdit(QString());
}

void CollectionMenu::runDueRefresh()
{
    // m_opening decides whether a refresh is due, so a call that comes without one does nothing.
    if (!m_opening.takeRefresh(now()))
        return;
    ++m_staleRefreshes;
    if (CollectionStore* store = m_model.collections())
        store->refreshStaleResults(Priority::Utility);
}

bool CollectionMenu::showsHeader() const
{
    // Tests the section's own hidden flag; isVisible would also be false whenever the menu itself
    // is not on screen.
    return !m_headerSection->isHidden();
}

// Derives the whole panel from m_inputs, the model and the settings, and may run at any time, open
// or closed. The order matters at the end: the rows are synced first, then measured, then the
// scroll area is chosen, and the panel's height is taken last.
void CollectionMenu::rebuild()
{
    const bool open = m_inputs.isOpen;
    // The current marks are passed as a function, so the latch decides whether the search is read
    // at all.
    const SelectionMarks marks = m_latch.marks(open, [this] {
        SelectionMarks current;
        current.activeCollectionID = m_model.search().activeCollectionID();
        // "All Collections" is marked when nothing narrows the list. With a source scope set and
        // no active collection, neither it nor a collection row is marked.
        current.allSelected = !m_model.search().activeCollectionID() && !m_model.search().sourceScope().has_value()
            && m_model.search().filter().isAll();
        return current;
    });
    CollectionStore* store = m_model.collections();
    // Without a store the list is empty, which also hides the header and the target divider.
    const QList<SmartCollection> visible = store
        ? visibleMenuCollections(store->collectionsInRecencyOrder(), m_inputs.filterText)
        : QList<SmartCollection>();
    Numbering numbering;
    numbering.hasTarget = m_inputs.targetApp.has_value();
    numbering.visibleCount = int(visible.size());

    DropdownRowFace all;
    //: Collections dropdown: reset row showing all clips.
    all.title = QCoreApplication::translate("CollectionMenu", "All Collections");
    all.shortcutSlot = true;
    all.checkSlot = true;
    all.selected = marks.allSelected;
    all.highlighted = m_inputs.highlight == 0;
    m_allRow->setFace(all);

    m_targetSection->setVisible(numbering.hasTarget);
    if (numbering.hasTarget) {
        TargetContextRow::Inputs target;
        target.app = *m_inputs.targetApp;
        target.context = m_inputs.targetContext;
        // An unknown count is left unset and is not passed on as a number.
        if (m_inputs.targetCount)
            target.count = *m_inputs.targetCount;
        target.selected = m_inputs.targetSelected;
        target.highlighted = m_inputs.highlight == numbering.targetIndex();
        target.chord = TargetRowRules::scopeChord(m_settings.popupBindings());
        TargetContextRow::Callbacks callbacks;
        callbacks.onPick = m_callbacks.onPickTarget;
        callbacks.onEdit = m_callbacks.onEditTarget;
        m_targetRow->setInputs(target, std::move(callbacks));
    }

    m_headerSection->setVisible(!visible.isEmpty());
    // Without a collection row between them, the divider before "New Collection…" alone separates the paste-target
    // row: two hairlines 4 points apart read as one doubled line.
    m_targetDivider->setVisible(!visible.isEmpty());
    syncRows(visible, marks);

    DropdownRowFace add;
    add.systemImage = QStringLiteral("plus.circle.fill");
    //: Collections dropdown footer row: create a new collection.
    add.title = QCoreApplication::translate("CollectionMenu", "New Collection…");
    add.shortcut = newCollectionHint(m_settings.popupBindings());
    // Resolved to a fixed colour here, which is one reason an environment change must rebuild.
    add.tint = ViewEnvironment::of(this).resolve(ViewEnvironment::of(this).accent.base);
    add.highlighted = m_inputs.highlight == numbering.newCollectionIndex();
    m_newRow->setFace(add);
    m_newRow->setEnabled(bool(m_callbacks.onNew));

    const QList<FooterHint> hints = CollectionMenuRules::footerHints(m_settings.popupBindings());
    if (hints != m_footerHints) {
        m_footerHints = hints;
        m_footer->invalidate();
    }

    const double maxRows = rowsMaxHeight(m_inputs.maxHeight, numbering.hasTarget);
    // rowsNaturalHeight measures m_shownRows, so this has to follow syncRows.
    const bool scrolling = needsScroll(numbering.visibleCount, rowsNaturalHeight(), maxRows);
    setScrolling(scrolling);
    // Rounded down so the area stays within the room it has: 212.7 becomes 212.
    if (m_scroll)
        m_scroll->setFixedHeight(int(std::floor(maxRows)));
    // The overlay places the panel on opening; a list that grew or shrank since keeps its top and takes its height.
    const QRect panel = panelGeometry();
    // Skipped until the panel has been placed and has a height limit. With a limit of 400.6, a
    // panel that wants 320 gets 320 and one that wants 520 gets 400.
    if (panel.isValid() && m_inputs.maxHeight > 0)
        setPanelGeometry(
            panel.topLeft(), std::max(0, std::min(int(std::floor(m_inputs.maxHeight)), panelHeightHint())));
}

// Matches the row widgets to the filtered list. Rows are found by collection id and reused, each
// gets fresh inputs and callbacks, and the layout is rebuilt only if the set or the order of rows
// has changed.
void CollectionMenu::syncRows(const QList<SmartCollection>& visible, const SelectionMarks& marks)
{
    CollectionStore* store = m_model.collections();
    const bool open = m_inputs.isOpen;
    Numbering numbering;
    numbering.hasTarget = m_inputs.targetApp.has_value();
    numbering.visibleCount = int(visible.size());
    QList<SmartFolderRow*> shown;
    shown.reserve(visible.size());
    QSet<QUuid> present;
    for (qsizetype position = 0; position < visible.size(); ++position) {
        const SmartCollection& collection = visible.at(position);
        present.insert(collection.id);
        // A reference into the hash: an unknown id gets a null entry here, and the assignment
        // below fills it in place.
        SmartFolderRow*& row = m_rows[collection.id];
        if (!row) {
            row = new SmartFolderRow(m_rowsBox);
            row->setObjectName(
                QStringLiteral("collection.menu.row.") + collection.id.toString(QUuid::WithoutBraces).toUpper());
        }
        FolderRowInputs inputs;
        inputs.collection = collection;
        // The count is set only once the store has published results for this collection, so
        // results that are still unknown do not show as 0.
        if (open && store && store->publishedToken(collection.id))
            inputs.count = store->results(collection.id).size();
        // The hint follows the place in the filtered list and not the collection, so the same row
        // can get another hint as the user types.
        inputs.shortcut = shortcutHint(int(position));
        inputs.selected = marks.activeCollectionID == collection.id;
        inputs.highlighted = m_inputs.highlight == numbering.collectionIndex(int(position));
        SmartFolderRow::Callbacks callbacks;
        // The callbacks outlive this list, so they keep a copy of the id and look the store up
        // again when they run.
        const QUuid id = collection.id;
        callbacks.onPick = [this, id] {
            if (m_callbacks.onPick)
                m_callbacks.onPick(id);
        };
        // An empty onEdit tells the row something, so it is left empty here and not wrapped in a
        // function that does nothing.
        if (m_callbacks.onEdit)
            callbacks.onEdit = [this, id] { m_callbacks.onEdit(id); };
        // While the toasts refuse changes because of a restore, the colour is left as it was.
        callbacks.onSetColor = [this, id](const std::optional<QString>& colorID) {
            if (m_model.toasts().refuseWhileRestoring())
                return;
            if (CollectionStore* collections = m_model.collections())
                collections->setColor(id, colorID);
        };
        // Asks for this one collection at a higher priority than the general refresh in
        // runDueRefresh, because the user is at this row.
        callbacks.onPrewarm = [this, id] {
            if (CollectionStore* collections = m_model.collections())
                collections->refreshResults(id, Priority::UserInitiated);
        };
        row->setInputs(inputs, std::move(callbacks));
        shown.append(row);
    }
    // A moved highlight or a new count leaves the rows and their order alone, so it skips the
    // relayout.
    if (shown != m_shownRows) {
        const QSet<SmartFolderRow*> keep(shown.cbegin(), shown.cend());
        for (SmartFolderRow* row : std::as_const(m_shownRows)) {
            // The row stays a child of the rows box and stays in m_rows, ready to come back when
            // the filter changes.
            if (!keep.contains(row))
                row->hide();
        }
        // A fresh layout in the new order: taking rows out one by one would scan the layout for each. It stays off
        // while rows come back: every row shown into a visible menu lays out the whole list again, so a keystroke
        // that brought back a hundred rows laid out a hundred times a hundred of them.
        delete m_rowsLayout;
        // Deleting the old layout left the rows alive, since they belong to the rows box; they
        // only need adding again.
        m_rowsLayout = makeRowsLayout(m_rowsBox);
        m_rowsLayout->setEnabled(false);
        for (SmartFolderRow* row : std::as_const(shown)) {
            m_rowsLayout->addWidget(row);
            // Covers rows coming back from a filter and rows just made, which Qt also counts as
            // hidden until they are first shown.
            if (row->isHidden())
                row->show();
        }
        m_rowsLayout->setEnabled(true);
        // One pass places all the rows now, without waiting for the event loop.
        m_rowsLayout->activate();
        m_shownRows = shown;
    }
    // Rows of collections that are gone are dropped; rows filtered out wait hidden for the filter to change.
    if (!store || m_rows.size() <= store->collections().size())
        return;
    // Reached only when there are more rows than collections. With 10 collections and a filter
    // that shows 3, the 10 rows are all kept; once one collection is deleted, 10 rows against 9
    // starts this sweep.
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        // Not being in the list may just mean filtered out, so the store is asked before a row is
        // dropped. m_shownRows holds none of the rows deleted here, as it was matched to the list
        // above.
        if (!present.contains(it.key()) && store && !store->collection(it.key())) {
            delete it.value();
            it = m_rows.erase(it);
        } else {
            ++it;
        }
    }
}

double CollectionMenu::rowsNaturalHeight() const
{
    // Without this an empty list would come out one spacing below zero.
    if (m_shownRows.isEmpty())
        return 0;
    const double rowHeight = SmartFolderRow::naturalSize({}, ViewEnvironment::of(this).uiScale).height();
    // Takes all rows to be equally high and counts the gaps between them: 5 rows of 28 with
    // spacing 1 give 140 + 4 = 144.
    return m_shownRows.size() * rowHeight + (m_shownRows.size() - 1) * m_rowsLayout->spacing();
}

// Wraps or unwraps the same rows box, so the rows themselves survive the switch. A call that asks
// for the present state does nothing, and m_scroll is already null while the area is being taken
// away.
void CollectionMenu::setScrolling(bool scrolling)
{
    if (scrolling == (m_scroll != nullptr))
        return;
    if (scrolling)
        m_scroll = wrapRowsInScrollArea(m_listSlot, m_rowsBox, QStringLiteral("collection.menu.scroll"));
    else
        unwrapRowsFromScrollArea(m_listSlot, m_rowsBox, std::exchange(m_scroll, nullptr));
}

void CollectionMenu::scrollToHighlight(int)
{
    if (!m_scroll || !m_inputs.isOpen)
        return;
    Numbering numbering;
    numbering.hasTarget = m_inputs.targetApp.has_value();
    numbering.visibleCount = int(m_shownRows.size());
    const std::optional<int> position = numbering.collectionPosition(m_inputs.highlight);
    // "All Collections", the target row and "New Collection…" lie outside the scroll area, so
    // there is nothing to scroll for them.
    if (!position)
        return;
    // The least movement that shows the row, at once; a menu that has just opened lays its rows out first.
    m_rowsBox->layout()->activate();
    m_scroll->ensureWidgetVisible(m_shownRows.at(*position), 0, 0);
    QPointer<SmartFolderRow> row = m_shownRows.at(*position);
    // Repeated on the next turn, when pending layout work has settled and the first attempt may
    // have fallen short. By then the row may be deleted, the scroll area gone or the menu closed,
    // so each is checked.
    QTimer::singleShot(0, this, [this, row] {
        if (row && m_scroll && m_inputs.isOpen)
            m_scroll->ensureWidgetVisible(row, 0, 0);
    });
}

} // namespace tovanel
