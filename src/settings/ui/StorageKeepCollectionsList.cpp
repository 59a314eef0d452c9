/*
 * Shows a settings row whose button sums up how many collections a deletion keeps, and opens a
 * popup where each collection can be checked or unchecked. Neither the widgets nor the list model
 * hold a copy of that choice: they read the collections from CollectionStore and the choice from
 * AppSettings whenever they need them. A click in the popup only writes the new choice to the
 * settings. The change signals of the settings and the store then make the popup refresh and the
 * button relabel, so both stay in step however the change came about.
 */
#include "settings/ui/StorageKeepCollectionsList.h"

#include "collections/CollectionStore.h"
#include "collections/KeptCollections.h"
#include "settings/AppSettings.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsInk.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/controls/TovanelButton.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kRowInset = 8;
constexpr double kBoxSize = 13;
constexpr double kRowSpacing = 6;

ButtonStyle bulkStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = 3;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.1;
    return style;
}

// Has no surface of its own because the summary button's content paints the rounded fill itself.
ButtonStyle summaryStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::NoSurface {};
    style.hoverScale = 1.02;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.06;
    return style;
}

// The title is captured by value because the size and paint callbacks run long after this call
// returns. Both callbacks name the same font, and must keep doing so, or the text would no longer
// fit the measured size.
TovanelButton* bulkButton(const QString& title, const QString& name, QWidget* parent)
{
    auto* button = new TovanelButton(bulkStyle(), parent);
    button->setObjectName(name);
    button->setText(title);
    button->setAccessibleName(title);
    button->setContent(new PaintedView(
        [title](const ViewEnvironment&) {
            const QFontMetricsF metrics(uiFont(11, QFont::Medium));
            return QSizeF(metrics.horizontalAdvance(title), metrics.height());
        },
        [title](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setFont(uiFont(11, QFont::Medium));
            painter.setPen(environment.resolve(environment.accent.base));
            painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, title);
        }));
    return button;
}

// The rows' list: 4 points of inset above and below the rows.
class KeepRowsList final : public QListView {
public:
    explicit KeepRowsList(QWidget* parent)
        : QListView(parent)
    {
        // setViewportMargins is protected in QAbstractScrollArea, which is why a subclass is
        // needed to call it. These 8 points come out of the list's own height, so the fixed height
        // set in the popover's refresh has to cover them as well as the rows.
        setViewportMargins(0, 4, 0, 4);
    }
};

} // namespace

KeepCollectionsModel::KeepCollectionsModel(AppSettings& settings, CollectionStore& collections, QObject* parent)
    : QAbstractListModel(parent)
    , m_settings(settings)
    , m_collections(collections)
{ }

int KeepCollectionsModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children. The count is read live from the store,
    // so a change there must be followed by reload() for the view to notice it.
    return parent.isValid() ? 0 : static_cast<int>(m_collections.collections().size());
}

QVariant KeepCollectionsModel::data(const QModelIndex& index, int role) const
{
    const QList<SmartCollection>& collections = m_collections.collections();
    // The view may still hold an index from before the store shrank, so the row is checked against
    // the current list and gets an empty value when it is past the end.
    if (!index.isValid() || index.row() >= collections.size())
        return {};
    const SmartCollection& collection = collections.at(index.row());
    const QString id = KeptCollections::idString(collection.id);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return KeptCollections::displayName(collection.name);
    case Qt::AccessibleDescriptionRole:
        // The row's identifier for automation: the name exactly as stored.
        return QStringLiteral("settings.deleteKeepCollection.") + collection.name;
    case keptRole:
        // Worked out from the settings on each request, so there is no cached check state to bring
        // up to date.
        return KeptCollections::isKept(id, m_settings.deleteKeepUncheckedCollections());
    case idRole:
        return id;
    case storedNameRole:
        return collection.name;
    default:
        return {};
    }
}

// The model has no data of its own to reload. The empty reset makes the view ask again for the row
// count and every role, which covers added, removed, reordered and renamed collections as well as
// changed checks.
void KeepCollectionsModel::reload()
{
    beginResetModel();
    endResetModel();
}

QSize KeepCollectionRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(KeepCollectionsPopover::popoverWidth, static_cast<int>(KeepCollectionsPopover::rowHeight));
}

void KeepCollectionRowDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ViewEnvironment environment = ViewEnvironment::of(option.widget);
    const bool kept = index.data(KeepCollectionsModel::keptRole).toBool();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(option.rect).adjusted(4, 0, -4, 0);
    if (option.state & QStyle::State_MouseOver) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colorAt(environment.resolve(SettingsInk::primary()), 0.07));
        painter->drawRoundedRect(bounds, 5, 5);
    }
    // With a row starting at x = 0, bounds starts at 4, the box spans 12 to 27 and the name starts
    // at 33. The box is 15 points high and starts 7.5 above the centre, so it is centred and
    // leaves the 13-point symbol one point on each side.
    const QRectF box(bounds.left() + kRowInset, bounds.center().y() - kBoxSize / 2 - 1, kBoxSize + 2, kBoxSize + 2);
    drawSymbol(*painter, box, kept ? u"checkmark.square.fill" : u"square", kBoxSize,
        kept ? environment.resolve(environment.accent.base) : environment.resolve(SettingsInk::faint()));
    const QFont font = uiFont(12);
    const QFontMetricsF metrics(font);
    const double left = box.right() + kRowSpacing;
    // Clamped so that a very narrow row gives the elision a width of zero instead of a negative
    // one.
    const double width = std::max(0.0, bounds.right() - kRowInset - left);
    painter->setFont(font);
    painter->setPen(environment.resolve(SettingsInk::primary()));
    painter->drawText(QRectF(left, bounds.top(), width, bounds.height()), Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, width));
    painter->restore();
}

KeepCollectionsPopover::KeepCollectionsPopover(AppSettings& settings, CollectionStore& collections, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_settings(settings)
    , m_collections(collections)
    , m_model(new KeepCollectionsModel(settings, collections, this))
    , m_list(new KeepRowsList(this))
    , m_divider(new QWidget(this))
    //: Keep collections pop-up: checks every collection
    , m_keepAll(bulkButton(tr("Keep all"), QStringLiteral("settings.deleteKeepAll"), this))
    //: Keep collections pop-up: unchecks every collection
    , m_keepNone(bulkButton(tr("Keep none"), QStringLiteral("settings.deleteKeepNone"), this))
{
    setObjectName(QStringLiteral("settings.deleteKeepCollectionsPopover"));
    // Closing destroys the popover, so each instance serves a single opening and togglePopover
    // builds a new one every time.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(popoverWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_list->setObjectName(QStringLiteral("settings.deleteKeepCollectionsList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new KeepCollectionRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // The check mark is the only state a row shows. Clicks are still reported without selection,
    // and they drive toggleRow.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    // Lets the view measure one row and use that size for all, which holds because the delegate's
    // sizeHint ignores the index.
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    OverlayScrollIndicator::install(m_list);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { toggleRow(index.row()); });
    column->addWidget(m_list);

    m_divider->setFixedHeight(1);
    column->addWidget(m_divider);
    auto* bulk = new QHBoxLayout;
    bulk->setContentsMargins(10, 8, 10, 8);
    bulk->setSpacing(10);
    bulk->addWidget(m_keepAll);
    bulk->addWidget(m_keepNone);
    bulk->addStretch(1);
    column->addLayout(bulk);

    connect(m_keepAll, &QAbstractButton::clicked, this, [this] {
        // Only the setting is written here. The list and the buttons follow through the settings'
        // change signal connected below, as they do for toggleRow.
        m_settings.setDeleteKeepUncheckedCollections(KeptCollections::keepAll(
            m_settings.deleteKeepUncheckedCollections(), KeptCollections::ids(m_collections.collections())));
    });
    connect(m_keepNone, &QAbstractButton::clicked, this, [this] {
        m_settings.setDeleteKeepUncheckedCollections(KeptCollections::keepNone(
            m_settings.deleteKeepUncheckedCollections(), KeptCollections::ids(m_collections.collections())));
    });
    connect(&m_settings, &AppSettings::deleteKeepUncheckedCollectionsChanged, this, &KeepCollectionsPopover::refresh);
    connect(&m_collections, &CollectionStore::collectionsChanged, this, &KeepCollectionsPopover::refresh);
    // No signal has fired yet, so the first heights and button states have to be set directly.
    refresh();
}

void KeepCollectionsPopover::toggleRow(int row)
{
    const QList<SmartCollection>& collections = m_collections.collections();
    // The row is looked up in the store as it is now, so a row that no longer exists is ignored
    // rather than read out of range.
    if (row < 0 || row >= collections.size())
        return;
    m_settings.setDeleteKeepUncheckedCollections(KeptCollections::toggled(
        KeptCollections::idString(collections.at(row).id), m_settings.deleteKeepUncheckedCollections()));
}

void KeepCollectionsPopover::refresh()
{
    // Runs on every change of the choice or of the collections, so it redoes everything that
    // depends on either: the rows, the list height, the scroll bar, the bulk buttons and finally
    // the window size.
    m_model->reload();
    const qsizetype total = m_collections.collections().size();
    const qsizetype kept = KeptCollections::keptCount(
        KeptCollections::ids(m_collections.collections()), m_settings.deleteKeepUncheckedCollections());
    // Rounded up so that a fractional height does not cut off the last row: 100.2 gives 101, where
    // the cast alone would give 100.
    m_list->setFixedHeight(static_cast<int>(std::ceil(KeptCollections::listHeight(total, rowHeight, maxVisibleRows))));
    m_list->setVerticalScrollBarPolicy(
        KeptCollections::listScrolls(total, maxVisibleRows) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Each button is enabled only while it would change something. With 5 collections, keeping all
    // 5 disables "Keep all", keeping none disables "Keep none", and keeping 2 leaves both enabled.
    m_keepAll->setEnabled(kept != total);
    m_keepNone->setEnabled(kept != 0);
    // Must come after the list's new fixed height to take it into account. It changes the size
    // only; the position chosen in togglePopover stays.
    adjustSize();
}

void KeepCollectionsPopover::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.fillRect(rect(), environment.resolve(SettingsInk::backdropSolid()));
    painter.setPen(environment.resolve(SettingsInk::controlBorder()));
    // The half-point inset puts the one-point pen on pixel centres, so the border stays crisp and
    // inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // The divider is a bare widget that draws nothing and only reserves a place in the layout; its
    // line is painted here, at wherever the layout put it.
    painter.fillRect(m_divider->geometry(), environment.resolve(SettingsInk::hairline()));
}

StorageKeepCollectionsList::StorageKeepCollectionsList(
    AppSettings& settings, CollectionStore& collections, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_collections(collections)
    , m_button(new TovanelButton(summaryStyle()))
{
    setObjectName(QStringLiteral("settings.deleteKeepCollections"));
    m_button->setObjectName(QStringLiteral("settings.deleteKeepCollectionsDropdown"));
    m_button->setContent(new PaintedView(
        [this](const ViewEnvironment&) {
            const QFontMetricsF text(uiFont(12));
            const QFontMetricsF chevron(uiFont(9, QFont::DemiBold));
            // These terms mirror the offsets used when painting, so change them together. For text
            // 60 wide the button is 95 wide: text from 10, chevron from 76 to 85, then 10 of
            // padding.
            return QSizeF(10 + text.horizontalAdvance(summaryText()) + 6 + 9 + 10, 24);
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(environment.resolve(Palette::subtleFill()));
            painter.drawRoundedRect(rect, 6, 6);
            const QString text = summaryText();
            const QFont font = uiFont(12);
            const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
            painter.setFont(font);
            painter.setPen(environment.resolve(SettingsInk::primary()));
            painter.drawText(QRectF(rect.left() + 10, rect.top(), textWidth + 1, rect.height()),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            drawSymbol(painter, QRectF(rect.left() + 10 + textWidth + 6, rect.top(), 9, rect.height()),
                u"chevron.up.chevron.down", 9, environment.resolve(SettingsInk::muted()));
        }));
    m_row = new SettingRow(
        //: Delete clips: row title of the collections a deletion spares
        tr("Keep collections"),
        //: Delete clips: subtitle of the collections a deletion spares
        tr("Clips matching a checked collection are spared."), m_button, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row);

    // The button's width depends on the summary text, so a new summary needs a fresh layout pass
    // as well as a repaint. The accessible name is set here too, since the painted text is not a
    // label a screen reader could read.
    const auto relabel = [this] {
        m_button->setAccessibleName(summaryText());
        if (auto* content = qobject_cast<PaintedView*>(m_button->content()))
            content->invalidate();
        m_button->updateGeometry();
        m_button->update();
    };
    relabel();
    connect(&m_settings, &AppSettings::deleteKeepUncheckedCollectionsChanged, this, relabel);
    connect(&m_collections, &CollectionStore::collectionsChanged, this, relabel);
    connect(m_button, &QAbstractButton::clicked, this, &StorageKeepCollectionsList::togglePopover);
}

// Computed afresh on each call, so measuring, painting and the accessible name all reflect the
// current settings and store.
QString StorageKeepCollectionsList::summaryText() const
{
    const QStringList ids = KeptCollections::ids(m_collections.collections());
    return KeptCollections::summary(
        KeptCollections::keptCount(ids, m_settings.deleteKeepUncheckedCollections()), ids.size());
}

void StorageKeepCollectionsList::togglePopover()
{
    if (m_popover && m_popover->isVisible()) {
        m_popover->close();
        return;
    }
    // As a child of this widget, an open popover is destroyed along with it and cannot outlive the
    // row.
    auto* popover = new KeepCollectionsPopover(m_settings, m_collections, this);
    const ViewEnvironment environment = ViewEnvironment::of(this);
    // Gives the popover the look of this row, as captured at opening. The popover's own hintCenter
    // is saved first because the assignment overwrites the whole environment.
    ViewEnvironment::setOverride(popover, [environment](ViewEnvironment& e) {
        const auto hintCenter = e.hintCenter;
        e = environment;
        e.hintCenter = hintCenter;
    });
    m_popover = popover;
    // The height has to be settled before the check for room below reads it.
    popover->adjustSize();
    // Below the button, its leading edge under the button's; above it when the screen has no room below.
    QPoint origin = m_button->mapToGlobal(QPoint(0, m_button->height() + 4));
    const QScreen* screen = m_button->screen();
    // For a button 24 high at y = 900, a popover 200 high and a screen bottom of 1079, the popover
    // would run from 928 to 1128. It goes to 696 instead, ending 4 points above the button.
    // Without a known screen it stays below.
    if (screen && origin.y() + popover->height() > screen->availableGeometry().bottom())
        origin = m_button->mapToGlobal(QPoint(0, -popover->height() - 4));
    popover->move(origin);
    popover->show();
}

} // namespace tovanel
