/*
 * Lays out the detail page's top row: the back button, a title area that stretches, and one square
 * button per action. New content arrives through setContent, which stores the texts for the
 * title's painter and rebuilds the squares only when the list of actions differs. Clicks go out
 * through the two callbacks given to the constructor. The painter and shownTitle both ask
 * showsMeta whether the caption has room, so the title they cut is cut to the same width.
 */
#include "detail/DetailTopBar.h"

#include "core/keys/KeyDisplay.h"
#include "detail/DetailStyle.h"
#include "popup/views/WindowDragHandle.h"
#include "popup/views/send/SharePresenter.h"
#include "ui/AccessibleTree.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/controls/TovanelButton.h"
#include "ui/hover/HoverHint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

namespace tovanel {

namespace {

// The base look of the bar's buttons. Its label padding is 0 because an action's label already
// fills a whole 26 × scale square; the back button sets its own padding on top.
ButtonStyle squareStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {6};
    style.labelPadding = 0;
    style.hoverScale = 1.06;
    style.pressScale = 0.9;
    style.hoverBrighten = 0;
    return style;
}

QString backText()
{
    return QCoreApplication::translate("DetailTopBar", "Back");
}

// "‹ Back": the chevron at 12 × scale semibold and the word at 12 × scale medium, 3 pt apart, with 8 pt before and
// 10 pt after.
PaintedView* backLabel()
{
    return new PaintedView(
        [](const ViewEnvironment& env) {
            const double s = env.uiScale;
            const double word = QFontMetricsF(uiFont(12 * s, QFont::Medium)).horizontalAdvance(backText());
            // The widths follow the painter below: at scale 1, 8 + 12 + 3 + 10 makes 33 plus the
            // word's advance. A change to a gap in one must be made in the other, or the word is
            // cut or sits off centre.
            return QSizeF(8 + 12 * s + 3 + word + 10, 16 * s);
        },
        [](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            const double s = env.uiScale;
            const QColor ink = env.resolve(DetailStyle::secondaryText());
            drawSymbol(painter, QRectF(rect.left() + 8, rect.top(), 12 * s, rect.height()),
                QStringLiteral("chevron.left"), 12 * s, ink);
            painter.setFont(uiFont(12 * s, QFont::Medium));
            painter.setPen(ink);
            painter.drawText(QRectF(rect.left() + 8 + 12 * s + 3, rect.top(), rect.width(), rect.height()),
                Qt::AlignLeft | Qt::AlignVCenter, backText());
        });
}

} // namespace

DetailTopBar::DetailTopBar(std::function<void()> onBack, std::function<void(const DetailActionSpec&)> onAction,
    ShareAnchorStore* shareAnchor, QWidget* parent)
    : QWidget(parent)
    , m_onBack(std::move(onBack))
    , m_onAction(std::move(onAction))
    , m_shareAnchor(shareAnchor)
    , m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("detail.topBar"));
    // The bar holds the keyboard while the page shows (DetailPage): to screen readers it is the page, a panel named by
    // the title and the caption, so that the page is heard as it opens.
    setAccessibleContainerRole(this, QAccessible::Pane);
    m_row->setContentsMargins(8, 0, 8, 0);
    m_row->setSpacing(8);

    ButtonStyle backStyle = squareStyle();
    backStyle.labelPadding = 5;
    m_back = new TovanelButton(backStyle, this);
    m_back->setContent(backLabel());
    m_back->setObjectName(QStringLiteral("detail.back"));
    m_back->setAccessibleName(backText());
    m_back->setToolTip(backText());
    connect(m_back, &QAbstractButton::clicked, this, [this] {
        if (m_onBack)
            m_onBack();
    });
    m_row->addWidget(m_back);

    // The title area: the title cut at its end, then the caption at the area's right end; the whole area drags.
    m_titleArea = new QWidget(this);
    auto* titleRow = new QHBoxLayout(m_titleArea);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    // Asks for no size of its own, so a long title cannot widen the bar; the stretch and the
    // expanding policy give it the room the buttons leave. The painter reads m_title and m_meta at
    // each paint, so a new text needs only an update.
    m_titleView = new PaintedView([](const ViewEnvironment&) { return QSizeF(0, 0); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            const double s = env.uiScale;
            const QFont titleFont = uiFont(13 * s, QFont::DemiBold);
            const QFont metaFont = uiFont(11 * s);
            const bool meta = showsMeta(rect.width(), s);
            // The caption's share is its advance plus 16, the same sum showsMeta tests. Without a
            // caption the share is 0 and the title may use the full width.
            const double metaWidth = meta ? QFontMetricsF(metaFont).horizontalAdvance(m_meta) + 8 + 8 : 0;
            const double titleWidth = std::max(0.0, rect.width() - metaWidth);
            painter.setFont(titleFont);
            painter.setPen(env.resolve(DetailStyle::primaryText()));
            painter.drawText(QRectF(rect.left(), rect.top(), titleWidth, rect.height()),
                Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(titleFont).elidedText(m_title, Qt::ElideRight, titleWidth));
            if (meta) {
                painter.setFont(metaFont);
                painter.setPen(env.resolve(DetailStyle::faintText()));
                painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, m_meta);
            }
        },
        m_titleArea);
    m_titleView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    titleRow->addWidget(m_titleView, 1);
    m_drag = new WindowDragHandle(m_titleArea);
    // The drag handle is in no layout, so the bar watches the title area's resizes to keep the
    // handle over it.
    m_titleArea->installEventFilter(this);
    m_titleArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_row->addWidget(m_titleArea, 1);
}

void DetailTopBar::setContent(
    const QString& title, const QString& meta, const QList<DetailActionSpec>& actions, const QString& spokenMeasure)
{
    // Compared before m_actions is replaced; afterwards the two lists would always match and the
    // buttons would never be rebuilt. Equal lists keep the existing buttons, along with any focus
    // or hover they have.
    const bool sameButtons = actions == m_actions;
    m_title = title;
    m_meta = meta;
    // Built in two steps, the caption joined to the title and then the measure to both, so the
    // measure is heard last.
    const QString spoken = accessibleNameWithValue(accessibleNameWithValue(title, meta), spokenMeasure);
    setAccessibleName(spoken);
    m_titleArea->setAccessibleName(spoken);
    m_actions = actions;
    if (!sameButtons)
        rebuildActions();
    m_titleView->update();
}

void DetailTopBar::rebuildActions()
{
    // Deleting a button also takes it out of the row. The list is cleared with it, so actionButton
    // cannot return a deleted one.
    qDeleteAll(m_actionButtons);
    m_actionButtons.clear();
    for (const DetailActionSpec& spec : m_actions) {
        auto* button = new TovanelButton(squareStyle(), this);
        // Copied for the painter, which runs long after this loop, when setContent may have
        // replaced the list that spec refers to.
        const QString symbol = spec.symbol;
        button->setContent(
            new PaintedView([](const ViewEnvironment& env) { return QSizeF(26 * env.uiScale, 26 * env.uiScale); },
                [symbol](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
                    drawSymbol(painter, rect, symbol, 13 * env.uiScale, env.resolve(DetailStyle::secondaryText()));
                }));
        button->setObjectName(spec.identifier);
        button->setAccessibleName(spec.label);
        button->setEnabled(!spec.disabled);
        // Needs both the action's flag and a store; a bar built without a store gets no anchor.
        if (spec.shareAnchor && m_shareAnchor)
            new ShareAnchorView(*m_shareAnchor, button);
        new HoverHint(button, displayKeyText(spec.help()));
        // The click handler holds its own copy for the same reason as the symbol. Buttons kept by
        // setContent go on sending the spec they were built with, so the equality of specs decides
        // whether a change reaches them.
        const DetailActionSpec captured = spec;
        connect(button, &QAbstractButton::clicked, this, [this, captured] {
            if (m_onAction)
                m_onAction(captured);
        });
        // Appended after the title area, so the squares stand at the right end in the order of the
        // list.
        m_row->addWidget(button);
        m_actionButtons.append(button);
    }
}

// Matches the object name that rebuildActions takes from the spec's identifier; with duplicates
// the first button wins.
TovanelButton* DetailTopBar::actionButton(const QString& identifier) const
{
    for (TovanelButton* button : m_actionButtons)
        if (button->objectName() == identifier)
            return button;
    return nullptr;
}

bool DetailTopBar::showsMeta(double width, double s) const
{
    if (m_meta.isEmpty())
        return false;
    // The caption gives way to the title: it repeats what the Information group says, the title names the page.
    const double metaWidth = QFontMetricsF(uiFont(11 * s)).horizontalAdvance(m_meta) + 16;
    // Both texts must fit uncut, with half a pixel of slack for rounding. A title of 150 and a
    // caption of 60 need 150 + 76 = 226, so a width of 225.5 still shows the caption and 225 drops
    // it.
    return QFontMetricsF(uiFont(13 * s, QFont::DemiBold)).horizontalAdvance(m_title) + metaWidth <= width + 0.5;
}

// Repeats the painter's sums on the title view's present width, so the two must change together.
// The width left is held at 0 or more, as in the painter.
QString DetailTopBar::shownTitle() const
{
    const double s = ViewEnvironment::of(this).uiScale;
    const QFont metaFont = uiFont(11 * s);
    const double metaWidth
        = showsMeta(m_titleView->width(), s) ? QFontMetricsF(metaFont).horizontalAdvance(m_meta) + 16 : 0;
    return QFontMetricsF(uiFont(13 * s, QFont::DemiBold))
        .elidedText(m_title, Qt::ElideRight, std::max(0.0, m_titleView->width() - metaWidth));
}

bool DetailTopBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_titleArea && event->type() == QEvent::Resize) {
        m_drag->setGeometry(m_titleArea->rect());
        // Raised over the title view, so that presses anywhere in the area reach the handle.
        m_drag->raise();
    }
    // The resize is only observed and goes on to the title area as usual.
    return QWidget::eventFilter(watched, event);
}

} // namespace tovanel
