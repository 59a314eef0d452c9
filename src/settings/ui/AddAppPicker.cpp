/*
 * Builds a pop-up that lets the user choose one application from a list or ask to browse for
 * another. The constructor moves the candidates into a flat model, then creates either the list
 * view or a note, depending on whether there are any. The view asks the delegate to size and draw
 * its rows, and the delegate reads the candidate straight from the model. A click goes through
 * pick(), which checks the row, closes the pop-up and emits the chosen application; the browse
 * button likewise closes first and then signals. The pop-up paints its own backdrop, border and
 * divider line beneath its child widgets.
 */
#include "settings/ui/AddAppPicker.h"

#include "settings/FollowAppScopeSectionRules.h"
#include "settings/ui/SettingsInk.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/controls/TovanelButton.h"
#include "ui/images/AppIconCache.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kInsetX = 10;
constexpr double kIconSize = 14;
constexpr double kSpacing = 6;

// The candidates' list: 4 points of inset above and below the rows.
class CandidateList final : public QListView {
public:
    // A subclass is needed because setViewportMargins() is protected in QAbstractScrollArea.
    explicit CandidateList(QWidget* parent)
        : QListView(parent)
    {
        setViewportMargins(0, 4, 0, 4);
    }
};

} // namespace

int CandidateListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_candidates.size());
}

QVariant CandidateListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_candidates.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_candidates.at(index.row()).name;
    // An identifier for the row, made of a fixed prefix and the application's bundleID, so it does
    // not depend on the displayed name.
    if (role == Qt::UserRole)
        return QStringLiteral("settings.followApp.candidate.") + m_candidates.at(index.row()).bundleID;
    return {};
}

void CandidateListModel::setCandidates(QList<ContextAppSource> candidates)
{
    // The swap must stay between the begin and end calls: they make attached views drop their
    // indexes and read the row count again.
    beginResetModel();
    m_candidates = std::move(candidates);
    endResetModel();
}

QSize CandidateRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The same size for each row, which the picker's setUniformItemSizes(true) relies on.
    return QSize(AddAppPicker::pickerWidth, static_cast<int>(FollowAppScopeSectionRules::candidateRowHeight));
}

void CandidateRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The row is read through candidate(), not data(), so the view must use a CandidateListModel
    // directly; behind a proxy model the cast gives null and nothing is drawn.
    const auto* model = qobject_cast<const CandidateListModel*>(index.model());
    if (!model)
        return;
    const ContextAppSource& candidate = model->candidate(index.row());
    const ViewEnvironment environment = ViewEnvironment::of(option.widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(option.rect);
    // Selection wins over hover when a row has both states. The picker's own list has selection
    // turned off, so its rows get just the hover fill.
    if (option.state & QStyle::State_Selected) {
        // A chooser's current row, in the accent as the kit's selected rows are.
        painter->setPen(Qt::NoPen);
        painter->setBrush(colorAt(environment.resolve(environment.accent.base), 0.22));
        painter->drawRoundedRect(bounds.adjusted(4, 0, -4, 0), 5, 5);
    } else if (option.state & QStyle::State_MouseOver) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colorAt(environment.resolve(SettingsInk::primary()), 0.07));
        painter->drawRoundedRect(bounds.adjusted(4, 0, -4, 0), 5, 5);
    }
    // Centred vertically: in a row 24 high starting at 0 the centre is 12, so the icon spans 5 to
    // 19.
    const QRectF icon(bounds.left() + kInsetX, bounds.center().y() - kIconSize / 2, kIconSize, kIconSize);
    if (const auto appIcon = AppIconCache::shared().icon(candidate.bundleID))
        appIcon->paint(painter, icon.toRect());
    else
        drawSymbol(*painter, icon, u"app.dashed", 11, environment.resolve(SettingsInk::faint()));
    const QFont font = uiFont(12);
    const QFontMetricsF metrics(font);
    const double left = icon.right() + kSpacing;
    // For a row 260 wide starting at 0 the icon ends at 24, the text starts at 30 and has to end
    // by 244, which leaves 214. The clamp keeps a very narrow row from giving a negative width.
    const double width = std::max(0.0, bounds.right() - kInsetX - kSpacing - left);
    painter->setFont(font);
    painter->setPen(environment.resolve(SettingsInk::primary()));
    painter->drawText(QRectF(left, bounds.top(), width, bounds.height()), Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(candidate.name, Qt::ElideRight, width));
    painter->restore();
}

AddAppPicker::AddAppPicker(QList<ContextAppSource> candidates, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_model(new CandidateListModel(this))
    , m_browse(new TovanelButton(ButtonStyle::compact(), this))
{
    setObjectName(QStringLiteral("settings.followApp.picker"));
    // Closing also deletes the picker, through deleteLater(), so the object still exists when a
    // signal is emitted right after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(pickerWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Counted before the move on the next line, which leaves the list's contents unspecified.
    const int count = static_cast<int>(candidates.size());
    m_model->setCandidates(std::move(candidates));
    if (count > 0) {
        m_list = new CandidateList(this);
        m_list->setModel(m_model);
        m_list->setItemDelegate(new CandidateRowDelegate(m_list));
        m_list->setFrameShape(QFrame::NoFrame);
        m_list->setMouseTracking(true);
        m_list->setSelectionMode(QAbstractItemView::NoSelection);
        m_list->setFocusPolicy(Qt::NoFocus);
        m_list->setUniformItemSizes(true);
        m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Both this and the transparent style sheet let the backdrop drawn in paintEvent() show
        // through behind the rows.
        m_list->viewport()->setAutoFillBackground(false);
        m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
        m_list->setFixedHeight(static_cast<int>(std::ceil(FollowAppScopeSectionRules::pickerListHeight(count))));
        OverlayScrollIndicator::install(m_list);
        connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { pick(index.row()); });
        column->addWidget(m_list);
    } else {
        //: Add-app picker: shown when there is nothing left to offer
        m_empty = new QLabel(tr("Every running app is already on the list."), this);
        m_empty->setTextFormat(Qt::PlainText);
        m_empty->setWordWrap(true);
        m_empty->setFont(uiFont(11));
        m_empty->setContentsMargins(10, 10, 10, 10);
        QPalette palette = m_empty->palette();
        palette.setColor(QPalette::WindowText, ViewEnvironment::of(parent).resolve(SettingsInk::faint()));
        m_empty->setPalette(palette);
        column->addWidget(m_empty);
    }
    // Only reserves a strip one pixel high in the layout. paintEvent() finds it by its object name
    // and fills its geometry, so the name must match there.
    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setObjectName(QStringLiteral("divider"));
    column->addWidget(divider);

    //: Add-app picker: opens the file browser to pick an app that isn't running
    const QString browse = tr("Browse…");
    m_browse->setObjectName(QStringLiteral("settings.followApp.browse"));
    m_browse->setText(browse);
    m_browse->setAccessibleName(browse);
    // The first function measures the label and the second draws it, so both must use the same
    // font for the text to fit. The text is captured by value because the functions outlive this
    // constructor.
    m_browse->setContent(new PaintedView(
        [browse](const ViewEnvironment&) {
            const QFontMetricsF metrics(uiFont(11, QFont::Medium));
            return QSizeF(metrics.horizontalAdvance(browse), metrics.height());
        },
        [browse](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setFont(uiFont(11, QFont::Medium));
            painter.setPen(environment.resolve(environment.accent.base));
            painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, browse);
        }));
    connect(m_browse, &QAbstractButton::clicked, this, [this] {
        close();
        Q_EMIT browseRequested();
    });
    auto* browseRow = new QHBoxLayout;
    browseRow->setContentsMargins(10, 8, 10, 8);
    browseRow->addWidget(m_browse);
    browseRow->addStretch(1);
    column->addLayout(browseRow);
}

void AddAppPicker::pick(int row)
{
    // The model exists even when there is no list; its row count is then 0 and each row is refused
    // here.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // A copy, so what the signal carries does not depend on the model's storage once the picker
    // has closed.
    const ContextAppSource app = m_model->candidate(row);
    close();
    Q_EMIT picked(app);
}

void AddAppPicker::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.fillRect(rect(), environment.resolve(SettingsInk::backdropSolid()));
    painter.setPen(environment.resolve(SettingsInk::controlBorder()));
    // The half-pixel inset centres the one-pixel pen on the outermost pixels; at a width of 260
    // the vertical edges lie at 0.5 and 259.5, inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (const QWidget* divider = findChild<QWidget*>(QStringLiteral("divider")))
        painter.fillRect(divider->geometry(), environment.resolve(SettingsInk::hairline()));
}

} // namespace tovanel
