/*
 * Draws the excluded applications as a column of chips and turns clicks and keys on them into
 * removal requests. The model keeps the measured widths of the texts, and the delegate derives a
 * chip's geometry from those widths for painting, row heights and hit tests alike, so the three
 * agree. When identifiers or names change, the model's signals make the list drop its cached row
 * heights and ask for a new height of its own. The list takes no row out itself: it emits
 * removeRequested and shows the result once new identifiers are set on the model.
 */
#include "settings/ui/ExcludedAppsList.h"

#include "settings/PastePrivacyRows.h"
#include "settings/ui/SettingsInk.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/AppIconCache.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kPaddingH = 8;
constexpr double kPaddingV = 4;
constexpr double kSpacing = 6;
constexpr double kSymbolSide = 13;
constexpr double kRemoveSide = 16;
// The identifier takes at most this share of the chip's text, so the name keeps room.
constexpr double kIdentifierShare = 0.45;

// Measuring, wrapping and painting all take the name's font from here; another font in one of them
// would put the stored widths out of step with the drawn text.
QFont nameFont()
{
    return uiFont(12, QFont::Medium);
}

QFont identifierFont()
{
    return monospacedFont(10);
}

// The name in at most two lines of the given width: broken between words where it can, anywhere else; the second
// line cut at the end.
QStringList nameLines(const QString& name, double advance, double width)
{
    // The advance is the name's stored one-line width, so a name that fits needs no text layout.
    if (advance <= width)
        return {name};
    const QFontMetricsF metrics(nameFont());
    QTextLayout layout(name, nameFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // One line is laid out; whatever it does not hold becomes the second line below, shortened by
    // elision, so a third cannot arise.
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    layout.endLayout();
    // At least one character is taken even if the line holds none, so the cut moves forward in the
    // name.
    const int cut = std::max(1, first.textLength());
    const QString rest = name.mid(cut).trimmed();
    // Nothing is left when the layout fits the whole name although its measured advance was
    // slightly over the width, or when only spaces follow. One line is then enough.
    if (rest.isEmpty())
        return {metrics.elidedText(name, Qt::ElideRight, width)};
    return {name.left(cut).trimmed(), metrics.elidedText(rest, Qt::ElideRight, width)};
}

} // namespace

ExcludedAppsModel::ExcludedAppsModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

// Builds the texts in step with the identifiers: m_texts[i] belongs to m_identifiers[i], and
// data() and texts() rely on both having the same length. Both change inside the reset, so a view
// does not read a half-filled pair.
void ExcludedAppsModel::setIdentifiers(const QStringList& identifiers)
{
    beginResetModel();
    m_identifiers = identifiers;
    m_texts.clear();
    m_texts.reserve(m_identifiers.size());
    for (const QString& identifier : m_identifiers)
        m_texts.append(ExcludedAppChipTexts::measure(excludedAppDisplayName(identifier, m_lookup), identifier));
    endResetModel();
}

void ExcludedAppsModel::setNameLookup(NameLookup lookup)
{
    m_lookup = std::move(lookup);
    rename();
}

// Looks the names up again and measures only the rows whose name changed. The signal covers the
// whole range even if a single name differs; an empty model emits nothing, as it has no first or
// last index.
void ExcludedAppsModel::rename()
{
    for (qsizetype i = 0; i < m_identifiers.size(); ++i) {
        const QString name = excludedAppDisplayName(m_identifiers[i], m_lookup);
        if (name != m_texts[i].name)
            m_texts[i] = ExcludedAppChipTexts::measure(name, m_identifiers[i]);
    }
    if (!m_identifiers.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(m_identifiers.size() - 1)));
}

// A row out of range gives an empty string here, whereas texts() expects a valid row.
QString ExcludedAppsModel::displayName(int row) const
{
    return row >= 0 && row < m_texts.size() ? m_texts.at(row).name : QString();
}

int ExcludedAppsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_identifiers.size());
}

QVariant ExcludedAppsModel::data(const QModelIndex& index, int role) const
{
    // Guards the m_texts.at() calls below, which require a row inside the list.
    if (!index.isValid() || index.row() >= m_identifiers.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_texts.at(index.row()).name;
    case IdentifierRole:
        return m_identifiers.value(index.row());
    case Qt::AccessibleTextRole:
        return m_texts.at(index.row()).name + u' ' + m_identifiers.value(index.row());
    case Qt::AccessibleDescriptionRole:
        //: Privacy settings: spoken label of an excluded application's remove button; %1 is its name
        return tr("Remove %1").arg(m_texts.at(index.row()).name);
    default:
        return {};
    }
}

// Nothing measured here depends on the row's width, so the list can work out heights for several
// widths without measuring the texts again.
ExcludedAppChipTexts ExcludedAppChipTexts::measure(const QString& name, const QString& identifier)
{
    return {name, identifier, QFontMetricsF(nameFont()).horizontalAdvance(name),
        QFontMetricsF(identifierFont()).horizontalAdvance(identifier)};
}

namespace {

// Everything in a chip but its two texts: 16 of padding, 13 for the symbol, 16 for the remove
// button and 18 for three gaps, 63 in all. layout() places its parts by the same sum, so a part
// added there has to be counted here too.
constexpr double kFixedWidth = 2 * kPaddingH + kSymbolSide + kRemoveSide + 3 * kSpacing;

// The widths the name and the identifier get in a row: both whole when they fit, else the identifier at most its share.
std::pair<double, double> textWidths(double rowWidth, const ExcludedAppChipTexts& texts)
{
    const double room = std::max(0.0, rowWidth - kFixedWidth);
    if (texts.nameAdvance + texts.identifierAdvance <= room)
        return {texts.nameAdvance, texts.identifierAdvance};
    // The identifier gets what the name leaves over or 45 % of the room, whichever is more, but
    // not more than it needs. In a row 263 wide the room is 200: a name of 150 and an identifier
    // of 120 get 110 and 90, so the name wraps. A name of 60 beside an identifier of 180 stays
    // whole, and the identifier gets 140.
    const double idWidth
        = std::min(texts.identifierAdvance, std::max(room - texts.nameAdvance, room * kIdentifierShare));
    return {std::max(0.0, std::min(texts.nameAdvance, room - idWidth)), idWidth};
}

// Rounded up to a whole number, so the cast to int in rowHeights() loses nothing. With a line
// spacing of 15, one line needs 23 and gets the minimum of 24, while two lines need 38.
double chipHeightFor(int lines)
{
    const double text = QFontMetricsF(nameFont()).lineSpacing() * lines;
    return std::max(double(ExcludedAppChipDelegate::kChipHeight), std::ceil(text + 2 * kPaddingV));
}

} // namespace

// Two lines are assumed as soon as the name gets less than its advance, the same comparison
// nameLines() begins with.
double ExcludedAppChipDelegate::chipHeight(double width, const ExcludedAppChipTexts& texts)
{
    return chipHeightFor(texts.nameAdvance > textWidths(width, texts).first ? 2 : 1);
}

// The one place that positions a chip's parts: paint() draws from it and removeButtonRect() tests
// clicks against it, so a part moved here moves for both.
ExcludedAppChipLayout ExcludedAppChipDelegate::layout(const QRectF& row, const ExcludedAppChipTexts& texts)
{
    const QFontMetricsF nameMetrics(nameFont());
    const QFontMetricsF idMetrics(identifierFont());
    auto [nameWidth, idWidth] = textWidths(row.width(), texts);
    const double room = std::max(0.0, row.width() - kFixedWidth);
    ExcludedAppChipLayout result;
    result.nameLines = nameLines(texts.name, texts.nameAdvance, std::max(1.0, nameWidth));
    // Wrapping can leave space at the end of both lines, so the name's width shrinks to the longer
    // line and the capsule closes up around it. The cap keeps the identifier's share untouched.
    if (result.nameLines.size() > 1) {
        nameWidth = 0;
        for (const QString& line : std::as_const(result.nameLines))
            nameWidth = std::max(nameWidth, nameMetrics.horizontalAdvance(line));
        nameWidth = std::min(nameWidth, std::max(0.0, room - idWidth));
    }
    const double textHeight = nameMetrics.lineSpacing() * static_cast<double>(result.nameLines.size());
    const double height = chipHeight(row.width(), texts);
    // A row less than 63 wide has no room for text; the chip then takes the row's width and does
    // not reach past it.
    const double width = std::min(row.width(), kFixedWidth + nameWidth + idWidth);
    result.chip = QRectF(row.left(), row.top(), width, height);
    double x = result.chip.left() + kPaddingH;
    result.symbol = QRectF(x, result.chip.top(), kSymbolSide, height);
    x += kSymbolSide + kSpacing;
    // The name's rectangle is exactly as tall as its lines and centred in the chip, because
    // paint() stacks the lines from its top.
    result.name = QRectF(x, result.chip.center().y() - textHeight / 2, nameWidth, textHeight);
    x += nameWidth + kSpacing;
    result.identifier = QRectF(x, result.chip.top(), idWidth, height);
    // When the identifier fits, its width equals its advance; the extra half keeps rounding from
    // cutting a text that has room.
    result.shownIdentifier = idMetrics.elidedText(texts.identifier, Qt::ElideMiddle, idWidth + 0.5);
    // Placed from the right edge, not from x, so the button keeps its padding in a chip squeezed
    // by a narrow row. In a wider one it starts 6 after the identifier.
    result.remove = QRectF(result.chip.right() - kPaddingH - kRemoveSide, result.chip.center().y() - kRemoveSide / 2,
        kRemoveSide, kRemoveSide);
    return result;
}

QSize ExcludedAppChipDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The gap below a chip belongs to its row; the list leaves out the last one.
    if (const auto* list = qobject_cast<const ExcludedAppsList*>(option.widget))
        return {option.rect.width(), list->rowHeight(index.row())};
    // Without the list as the widget there are no cached heights to ask for, so a one-line chip is
    // assumed.
    return {option.rect.width(), kChipHeight + kChipSpacing};
}

void ExcludedAppChipDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ViewEnvironment environment = ViewEnvironment::of(qobject_cast<const QWidget*>(option.widget));
    // The measured texts come from the model directly, so a proxy model in between would leave the
    // rows unpainted.
    const auto* model = qobject_cast<const ExcludedAppsModel*>(index.model());
    if (model == nullptr)
        return;
    const ExcludedAppChipLayout chip = layout(QRectF(option.rect), model->texts(index.row()));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    // The radius stops at 12, half a one-line chip: one line gives a full capsule, while a
    // two-line chip keeps the same corners instead of rounder ends.
    const double radius = std::min(chip.chip.height(), double(kChipHeight)) / 2;
    capsule.addRoundedRect(chip.chip, radius, radius);
    painter->fillPath(capsule, environment.resolve(Palette::subtleFill()));

    const QColor ink = environment.resolve(SettingsInk::primary());
    // The application's icon where the desktop has one (the rows show it); the dashed symbol for one unknown here.
    if (const std::optional<QIcon> icon
        = AppIconCache::shared().icon(index.data(ExcludedAppsModel::IdentifierRole).toString());
        icon && !icon->isNull())
        icon->paint(painter, chip.symbol.toAlignedRect());
    else
        drawSymbol(*painter, chip.symbol, u"app.dashed", 11, ink);

    painter->setFont(nameFont());
    painter->setPen(ink);
    const double lineHeight = QFontMetricsF(nameFont()).lineSpacing();
    // The step between lines is the line spacing that layout() used for the name's height; the
    // extra 1 in width leaves room for rounding.
    for (qsizetype i = 0; i < chip.nameLines.size(); ++i) {
        const QRectF line(
            chip.name.left(), chip.name.top() + lineHeight * static_cast<double>(i), chip.name.width() + 1, lineHeight);
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, chip.nameLines.at(i));
    }

    painter->setFont(identifierFont());
    painter->setPen(environment.resolve(SettingsInk::faint()));
    painter->drawText(chip.identifier.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignVCenter, chip.shownIdentifier);

    drawSymbol(*painter, chip.remove, u"xmark", 9, environment.resolve(SettingsInk::muted()));
    // The keyboard's place: a ring around the current chip's remove button while the list has the focus.
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QPen(environment.resolve(environment.accent.base), 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(chip.remove.adjusted(-2, -2, 2, 2), 6, 6);
    }
    painter->restore();
}

ExcludedAppsList::ExcludedAppsList(QWidget* parent)
    : QListView(parent)
    , m_model(new ExcludedAppsModel(this))
{
    setObjectName(QStringLiteral("settings.excludedApps"));
    setModel(m_model);
    setItemDelegate(new ExcludedAppChipDelegate(this));
    // An icon that arrives after the chips were painted replaces the dashed symbol through this
    // repaint.
    connect(&AppIconCache::shared(), &AppIconCache::ready, viewport(), qOverload<>(&QWidget::update));
    setSpacing(0);
    setResizeMode(QListView::Adjust);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab gives the list the focus and a click does not, so removing with the mouse leaves the
    // keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height follows from the width, since names wrap: a layout that honours this asks
    // heightForWidth() rather than using one fixed height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const auto reset = [this] {
        m_heights.clear();
        updateGeometry();
    };
    connect(m_model, &QAbstractItemModel::modelReset, this, reset);
    // A new name can turn one line into two, so the rows must be laid out again as well; a repaint
    // alone would keep their old places.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this, reset] {
        reset();
        scheduleDelayedItemsLayout();
    });
}

// Looks the width up among the cached ones and measures the rows only on a miss. The returned
// reference points into the cache, so use it before the next call or change of rows.
const QList<int>& ExcludedAppsList::rowHeights(int width) const
{
    for (const auto& [known, heights] : m_heights) {
        if (known == width)
            return heights;
    }
    // A fifth width pushes out the one added first, however recently it was used.
    constexpr qsizetype kKeptWidths = 4;
    if (m_heights.size() >= kKeptWidths)
        m_heights.removeFirst();
    QList<int> heights;
    const int rows = m_model->rowCount();
    heights.reserve(rows);
    for (int row = 0; row < rows; ++row)
        heights.append(static_cast<int>(ExcludedAppChipDelegate::chipHeight(width, m_model->texts(row)))
            + ExcludedAppChipDelegate::kChipSpacing);
    m_heights.append({width, std::move(heights)});
    return m_heights.last().second;
}

int ExcludedAppsList::rowHeight(int row) const
{
    // The viewport's width is the one the rows are laid out in. A row out of range gets the plain
    // chip height.
    return rowHeights(viewport()->width()).value(row, ExcludedAppChipDelegate::kChipHeight);
}

int ExcludedAppsList::heightForWidth(int width) const
{
    int height = 0;
    for (const int row : rowHeights(width))
        height += row;
    // Each cached height includes the gap below its chip, and the last gap is taken off: three
    // one-line chips give 3 times 30 less 6, so 84. An empty list has no gap to take off and stays
    // at 0.
    return height == 0 ? 0 : height - ExcludedAppChipDelegate::kChipSpacing;
}

QSize ExcludedAppsList::sizeHint() const
{
    // The floor of 200 keeps a list that has no real width yet from asking for the height of names
    // squeezed into two lines.
    return {200, heightForWidth(std::max(200, width()))};
}

QRect ExcludedAppsList::removeButtonRect(int row) const
{
    return ExcludedAppChipDelegate::layout(QRectF(visualRect(m_model->index(row))), m_model->texts(row))
        .remove.toAlignedRect();
}

// The button's target is 3 larger on every side than its drawn rectangle. Other releases go on to
// the base class.
void ExcludedAppsList::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()
        && removeButtonRect(index.row()).adjusted(-3, -3, 3, 3).contains(event->position().toPoint())) {
        Q_EMIT removeRequested(index.data(ExcludedAppsModel::IdentifierRole).toString());
        return;
    }
    QListView::mouseReleaseEvent(event);
}

void ExcludedAppsList::keyPressEvent(QKeyEvent* event)
{
    const bool removes = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace
        || (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier);
    if (removes && currentIndex().isValid()) {
        // The row is read before the signal, because a handler may reset the model at once and
        // leave no current index. Removing the last of three chips (row 2) then moves to row 1.
        const int row = currentIndex().row();
        Q_EMIT removeRequested(currentIndex().data(ExcludedAppsModel::IdentifierRole).toString());
        // The keyboard stays in the list, on the chip that took the removed one's place.
        if (m_model->rowCount() > 0)
            setCurrentIndex(m_model->index(std::min(row, m_model->rowCount() - 1)));
        return;
    }
    QListView::keyPressEvent(event);
}

// A change of height alone is ignored: the geometry update below can itself cause one, which would
// otherwise start another round.
void ExcludedAppsList::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // Names wrap anew at the new width: the rows take their new heights and the list its new height.
    if (event->size().width() != event->oldSize().width()) {
        scheduleDelayedItemsLayout();
        updateGeometry();
    }
}

bool ExcludedAppsList::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        viewport()->update();
    // Gives the keys a chip to act on and the focus ring a place as soon as the list is entered; a
    // current chip from before is kept.
    if (event->type() == QEvent::FocusIn && !currentIndex().isValid() && m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0));
    return QListView::event(event);
}

} // namespace tovanel
