#include "settings/ui/ExcludedAppsList.h"

#include "settings/PastePrivacyRows.h"
#include "settings/ui/SettingsInk.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tovanel {

namespace {

constexpr double kPaddingH = 8;
constexpr double kSpacing = 6;
constexpr double kSymbolSide = 13;
constexpr double kRemoveSide = 16;
// The identifier takes at most this share of the chip's text, so the name keeps room.
constexpr double kIdentifierShare = 0.45;

QFont nameFont()
{
    return uiFont(12, QFont::Medium);
}

QFont identifierFont()
{
    return monospacedFont(10);
}

struct ChipTexts {
    double nameWidth;
    double identifierWidth;
};

ChipTexts chipTexts(double available, const QString& name, const QString& identifier)
{
    const double fixed = 2 * kPaddingH + kSymbolSide + kRemoveSide + 3 * kSpacing;
    const double nameNatural = QFontMetricsF(nameFont()).horizontalAdvance(name);
    const double idNatural = QFontMetricsF(identifierFont()).horizontalAdvance(identifier);
    const double room = std::max(0.0, available - fixed);
    if (nameNatural + idNatural <= room)
        return {nameNatural, idNatural};
    const double idWidth = std::min(idNatural, std::max(room - nameNatural, room * kIdentifierShare));
    return {std::max(0.0, std::min(nameNatural, room - idWidth)), idWidth};
}

} // namespace

ExcludedAppsModel::ExcludedAppsModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

void ExcludedAppsModel::setIdentifiers(const QStringList& identifiers)
{
    beginResetModel();
    m_identifiers = identifiers;
    m_names.clear();
    for (const QString& identifier : m_identifiers)
        m_names.append(excludedAppDisplayName(identifier, m_lookup));
    endResetModel();
}

void ExcludedAppsModel::setNameLookup(NameLookup lookup)
{
    m_lookup = std::move(lookup);
    rename();
}

void ExcludedAppsModel::rename()
{
    for (qsizetype i = 0; i < m_identifiers.size(); ++i)
        m_names[i] = excludedAppDisplayName(m_identifiers[i], m_lookup);
    if (!m_identifiers.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(m_identifiers.size() - 1)));
}

QString ExcludedAppsModel::displayName(int row) const
{
    return m_names.value(row);
}

int ExcludedAppsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_identifiers.size());
}

QVariant ExcludedAppsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_identifiers.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_names.value(index.row());
    case IdentifierRole:
        return m_identifiers.value(index.row());
    case Qt::AccessibleTextRole:
        return m_names.value(index.row()) + u' ' + m_identifiers.value(index.row());
    default:
        return {};
    }
}

QRectF ExcludedAppChipDelegate::chipRect(const QRectF& row, const QString& name, const QString& identifier)
{
    const ChipTexts texts = chipTexts(row.width(), name, identifier);
    const double width
        = 2 * kPaddingH + kSymbolSide + texts.nameWidth + texts.identifierWidth + kRemoveSide + 3 * kSpacing;
    return {row.left(), row.top(), std::min(row.width(), width), double(kChipHeight)};
}

QRectF ExcludedAppChipDelegate::removeRect(const QRectF& chip)
{
    return {chip.right() - kPaddingH - kRemoveSide, chip.center().y() - kRemoveSide / 2, kRemoveSide, kRemoveSide};
}

QSize ExcludedAppChipDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The gap below a chip belongs to its row; the list leaves out the last one.
    return {option.rect.width(), kChipHeight + kChipSpacing};
}

void ExcludedAppChipDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ViewEnvironment environment = ViewEnvironment::of(qobject_cast<const QWidget*>(option.widget));
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString identifier = index.data(ExcludedAppsModel::IdentifierRole).toString();
    const QRectF row = QRectF(option.rect);
    const QRectF chip = chipRect(row, name, identifier);
    const ChipTexts texts = chipTexts(row.width(), name, identifier);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    capsule.addRoundedRect(chip, chip.height() / 2, chip.height() / 2);
    painter->fillPath(capsule, environment.resolve(Palette::subtleFill()));

    const QColor ink = environment.resolve(SettingsInk::primary());
    double x = chip.left() + kPaddingH;
    drawSymbol(*painter, QRectF(x, chip.top(), kSymbolSide, chip.height()), u"app.dashed", 11, ink);
    x += kSymbolSide + kSpacing;

    painter->setFont(nameFont());
    painter->setPen(ink);
    const QString shownName = QFontMetricsF(nameFont()).elidedText(name, Qt::ElideRight, texts.nameWidth + 0.5);
    painter->drawText(
        QRectF(x, chip.top(), texts.nameWidth + 1, chip.height()), Qt::AlignLeft | Qt::AlignVCenter, shownName);
    x += texts.nameWidth + kSpacing;

    painter->setFont(identifierFont());
    painter->setPen(environment.resolve(SettingsInk::faint()));
    const QString shownId
        = QFontMetricsF(identifierFont()).elidedText(identifier, Qt::ElideMiddle, texts.identifierWidth + 0.5);
    painter->drawText(
        QRectF(x, chip.top(), texts.identifierWidth + 1, chip.height()), Qt::AlignLeft | Qt::AlignVCenter, shownId);

    drawSymbol(*painter, removeRect(chip), u"xmark", 9, environment.resolve(SettingsInk::muted()));
    painter->restore();
}

ExcludedAppsList::ExcludedAppsList(QWidget* parent)
    : QListView(parent)
    , m_model(new ExcludedAppsModel(this))
{
    setObjectName(QStringLiteral("settings.excludedApps"));
    setModel(m_model);
    setItemDelegate(new ExcludedAppChipDelegate(this));
    setSpacing(0);
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { updateGeometry(); });
}

QSize ExcludedAppsList::sizeHint() const
{
    const int rows = m_model->rowCount();
    const int height = rows == 0
        ? 0
        : rows * ExcludedAppChipDelegate::kChipHeight + (rows - 1) * ExcludedAppChipDelegate::kChipSpacing;
    return {200, height};
}

QRect ExcludedAppsList::removeButtonRect(int row) const
{
    const QModelIndex index = m_model->index(row);
    const QRectF chip = ExcludedAppChipDelegate::chipRect(QRectF(visualRect(index)),
        index.data(Qt::DisplayRole).toString(), index.data(ExcludedAppsModel::IdentifierRole).toString());
    return ExcludedAppChipDelegate::removeRect(chip).toAlignedRect();
}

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

bool ExcludedAppsList::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        viewport()->update();
    return QListView::event(event);
}

} // namespace tovanel
