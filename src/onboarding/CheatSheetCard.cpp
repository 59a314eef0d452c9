/*
 * Shows the keyboard shortcuts as a painted card and makes its whole content anew when the rows,
 * the look or the desktop's colour scheme change. build() drops the old body, has the tier's
 * builder make a new one and ends in measureRows(), which stores the rows' natural height and
 * calls placeRows() to move them into or out of a scroll area. Later layout requests from the rows
 * come back through eventFilter() and repeat the measurement. m_rowsHeight and m_besideRows carry
 * the measured heights between these steps, and sizeHint() derives the card's size from the
 * finished body.
 */
#include "onboarding/CheatSheetCard.h"

#include "onboarding/CardShadow.h"
#include "onboarding/CheatSheetGroupHeader.h"
#include "onboarding/CheatSheetInk.h"
#include "onboarding/EssentialRow.h"
#include "popup/model/keys/CheatSheetSizing.h"
#include "settings/ThemeTokens.h"
#include "ui/AccessibleTree.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/Keycap.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tovanel {

namespace {

// Distances at scale 1. They are multiplied by the scale and rounded where a layout takes them: 14
// at a scale of 1.25 is 17.5 and becomes 18.
constexpr double kStackSpacing = 14;
constexpr double kRowSpacing = 6;
constexpr double kColumnSpacing = 24;

// Plain text keeps markup characters in a translation from being read as rich text. Presses pass
// through the label, so they still reach the card's mousePressEvent().
QLabel* label(const QString& text, double size, QFont::Weight weight, const QColor& color, QWidget* parent)
{
    auto* result = new QLabel(text, parent);
    result->setTextFormat(Qt::PlainText);
    result->setFont(uiFont(size, weight));
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, color);
    result->setPalette(palette);
    result->setAttribute(Qt::WA_TransparentForMouseEvents);
    return result;
}

// The "All shortcuts" button: the small settings-text look, scaling a little when pressed.
ButtonStyle allShortcutsStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = 3;
    style.hoverScale = 1;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.1;
    return style;
}

// The card's two shadows, shared by every card: a wide soft one and a close one.
CardShadow& wideShadow()
{
    static CardShadow shadow(QColor::fromRgbF(0, 0, 0, 0.22f), 16, QPointF(0, 10));
    return shadow;
}

CardShadow& nearShadow()
{
    static CardShadow shadow(QColor::fromRgbF(0, 0, 0, 0.1f), 3, QPointF(0, 1));
    return shadow;
}

// The layout comes back without an owner: the caller must hand it to a widget or to another
// layout.
QVBoxLayout* column(double spacing)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(qRound(spacing));
    return layout;
}

} // namespace

CheatSheetCard::CheatSheetCard(
    CheatSheetCardInputs inputs, std::function<void()> onDismiss, std::function<void()> onExpand, QWidget* parent)
    : QWidget(parent)
    , m_inputs(std::move(inputs))
    , m_onDismiss(std::move(onDismiss))
    , m_onExpand(std::move(onExpand))
    , m_outer(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("cheatSheetCard"));
    m_outer->setSpacing(0);
    // The environment goes in before the content, so that build() finds the scheme, and the
    // widgets it makes under the card find the scale and theme, already in place.
    applyEnvironment();
    build();
}

void CheatSheetCard::setInputs(
    CheatSheetCardInputs inputs, std::function<void()> onDismiss, std::function<void()> onExpand)
{
    // The new inputs must be in m_inputs before the comparison: sameRows() takes the new rows from
    // there and the old ones from this copy.
    const CheatSheetCardInputs previous = std::exchange(m_inputs, std::move(inputs));
    // Taken before the early return below, so new callbacks count even when nothing is built.
    m_onDismiss = std::move(onDismiss);
    m_onExpand = std::move(onExpand);
    // The same look and the same rows (Ctrl+? pressed again, a change of setting that moves no cap): nothing to build.
    const bool sameLook = previous.themeID == m_inputs.themeID && previous.accent == m_inputs.accent
        && previous.uiScale == m_inputs.uiScale && previous.maxHeight == m_inputs.maxHeight
        && previous.tier == m_inputs.tier && previous.context == m_inputs.context
        && previous.activeIsImage == m_inputs.activeIsImage;
    // The look is compared first, which also assures sameRows() that both inputs have the same
    // tier.
    if (sameLook && sameRows(previous))
        return;
    applyEnvironment();
    build();
}

// Compares the finished rows rather than the bindings and settings behind them, so a changed
// binding that alters no row causes no rebuild. Only the current tier's rows are looked at.
bool CheatSheetCard::sameRows(const CheatSheetCardInputs& previous) const
{
    const CheatSheetInputs before {
        previous.bindings, previous.enterCopies, previous.keepOpenCaps, previous.webSearchOff};
    if (m_inputs.tier == CheatSheetTier::Essentials) {
        const QList<CheatSheetRow> old
            = previous.fixtureEssentials ? *previous.fixtureEssentials : CheatSheetContent::essentialRows(before);
        return old == essentials();
    }
    const QList<CheatSheetGroup> old
        = previous.fixtureGroups ? *previous.fixtureGroups : CheatSheetContent::fullGroups(before);
    return old == groups();
}

QString CheatSheetCard::identity() const
{
    return CheatSheetSizing::identity(m_inputs.tier, m_inputs.context, m_inputs.activeIsImage);
}

// Needs a full build because the margin is part of the layout's inset: at scale 1 it is 50 + 18 =
// 68 with the shadows and 18 without.
void CheatSheetCard::setTranslucent(bool translucent)
{
    if (m_translucent == translucent)
        return;
    m_translucent = translucent;
    build();
}

void CheatSheetCard::applyEnvironment()
{
    // The card brings its own theme, scale and accent: the popup's environment does not reach its window.
    const double uiScale = m_inputs.uiScale;
    const AccentPalette accent = m_inputs.accent;
    const ThemeID theme = m_inputs.themeID;
    // The values are captured by copy, so the override does not depend on m_inputs staying as it
    // is. The colour scheme is read from the environment and left alone, so the card still follows
    // the desktop's.
    ViewEnvironment::setOverride(this, [uiScale, accent, theme](ViewEnvironment& environment) {
        environment.uiScale = uiScale;
        environment.accent = accent;
        environment.theme = ThemeTokens::resolve(theme, environment.colorScheme);
    });
}

QList<CheatSheetGroup> CheatSheetCard::groups() const
{
    if (m_inputs.fixtureGroups)
        return *m_inputs.fixtureGroups;
    return CheatSheetContent::fullGroups(
        {m_inputs.bindings, m_inputs.enterCopies, m_inputs.keepOpenCaps, m_inputs.webSearchOff});
}

QList<CheatSheetRow> CheatSheetCard::essentials() const
{
    if (m_inputs.fixtureEssentials)
        return *m_inputs.fixtureEssentials;
    return CheatSheetContent::essentialRows(
        {m_inputs.bindings, m_inputs.enterCopies, m_inputs.keepOpenCaps, m_inputs.webSearchOff});
}

double CheatSheetCard::rowsMaxHeight() const
{
    return CheatSheetSizing::rowsMaxHeight(m_inputs.maxHeight, scale());
}

double CheatSheetCard::estimatedRowsHeight() const
{
    if (m_inputs.tier == CheatSheetTier::Essentials)
        return 0;
    return CheatSheetSizing::estimatedRowsHeight(
        groups(), m_inputs.tier, m_inputs.context, m_inputs.activeIsImage, scale());
}

// Until m_besideRows is measured (it is -1 then), or without a maxCardHeight, the budget alone
// counts. With a budget of 500, a maxCardHeight of 600 and 240 taken beside the rows, the limit is
// min(500, 360) = 360. It never falls below 0.
double CheatSheetCard::rowsLimit() const
{
    const double budget = rowsMaxHeight();
    if (m_inputs.maxCardHeight <= 0 || m_besideRows < 0)
        return budget;
    return std::max(0.0, std::min(budget, m_inputs.maxCardHeight - m_besideRows));
}

// Answers from the stored m_rowsHeight, so it is only as current as the last measureRows().
bool CheatSheetCard::rowsOverflow() const
{
    return CheatSheetSizing::rowsOverflow(m_rowsHeight, estimatedRowsHeight(), rowsLimit());
}

double CheatSheetCard::margin() const
{
    return m_translucent ? kMargin : 0;
}

// The padding is rounded just as build() rounds the inset, so the rows are measured at the width
// they get. At a scale of 1.25 the padding of 22.5 becomes 23 on each side, and 46 comes off the
// card's width.
double CheatSheetCard::contentWidth() const
{
    return CheatSheetSizing::cardWidth(m_inputs.tier, scale()) - 2 * qRound(kPadding * scale());
}

QRectF CheatSheetCard::cardRect() const
{
    const double m = margin();
    return QRectF(rect()).adjusted(m, m, -m, -m);
}

QPainterPath CheatSheetCard::outline() const
{
    QPainterPath path;
    path.addRoundedRect(cardRect(), kCornerRadius, kCornerRadius);
    return path;
}

void CheatSheetCard::build()
{
    if (m_body) {
        m_outer->removeWidget(m_body);
        if (m_rowsContent)
            m_rowsContent->removeEventFilter(this);
        // Deleted at once rather than later, so the old body is gone, with its rows and scroll
        // area, before the new one is measured.
        delete m_body;
    }
    // Both point into the body just deleted. A null m_scroll also tells measureRows() that the
    // rows show directly, and m_allShortcuts stays null in the full tier, whose builder makes no
    // such button.
    m_scroll = nullptr;
    m_allShortcuts = nullptr;
    m_builtScheme = ViewEnvironment::of(this).colorScheme;
    const int inset = qRound(margin() + kPadding * scale());
    m_outer->setContentsMargins(inset, inset, inset, inset);
    m_body = m_inputs.tier == CheatSheetTier::Essentials ? buildEssentials() : buildFull();
    m_outer->addWidget(m_body);
    m_rowsContent->installEventFilter(this);
    // Marks the space beside the rows as unknown, so measureRows() reads it again for the new
    // title, footer and inset.
    m_besideRows = -1;
    measureRows();
}

QWidget* CheatSheetCard::buildEssentials()
{
    const double s = scale();
    const CheatSheetInk ink = CheatSheetInk::of(ViewEnvironment::of(this).colorScheme);
    auto* body = new QWidget(this);
    QVBoxLayout* stack = column(kStackSpacing * s);
    body->setLayout(stack);
    //: Cheat sheet title
    const QString title = tr("Keyboard shortcuts", "cheat sheet");
    stack->addWidget(label(title, 16 * s, QFont::DemiBold, ink.primary, body));
    auto* holder = new QWidget(body);
    m_rowsHolder = column(0);
    holder->setLayout(m_rowsHolder);
    m_rowsContent = buildRowsEssentials();
    announceOnShow(m_rowsContent, title);
    m_rowsContent->setParent(holder);
    m_rowsHolder->addWidget(m_rowsContent);
    stack->addWidget(holder);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->setSpacing(qRound(8 * s));
    m_allShortcuts = new TovanelButton(allShortcutsStyle(), body);
    m_allShortcuts->setObjectName(QStringLiteral("cheatsheet.allShortcuts"));
    //: Cheat sheet: the control that shows every shortcut group
    const QString allText = tr("All shortcuts", "cheat sheet");
    m_allShortcuts->setAccessibleName(allText);
    m_allShortcuts->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    auto* contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(qRound(5 * s));
    auto* keys = new QHBoxLayout;
    keys->setSpacing(qRound(3 * s));
    keys->addWidget(new Keycap(QStringLiteral("⌘"), 11.5, 18, 20, content));
    keys->addWidget(new Keycap(QStringLiteral("?"), 11.5, 18, 20, content));
    contentLayout->addLayout(keys);
    // Painted rather than a label: the button draws its content through its look effect.
    const SchemeColor secondary {
        CheatSheetInk::of(ColorScheme::light).secondary, CheatSheetInk::of(ColorScheme::dark).secondary};
    // The colour goes in as a light and dark pair, while label() is given the one ink of the
    // scheme the body is built for.
    contentLayout->addWidget(makeTextLabel(allText, uiFont(12 * s, QFont::Medium), secondary, content));
    m_allShortcuts->setContent(content);
    connect(m_allShortcuts, &QAbstractButton::clicked, this, [this] {
        // Called through a copy: a callback that hands the card new callbacks through setInputs()
        // would otherwise replace the function while it runs.
        if (const std::function<void()> expand = m_onExpand)
            expand();
    });
    //: Cheat sheet: any key closes the card
    QLabel* anyKey = label(tr("Press any key to close", "cheat sheet"), 12 * s, QFont::Normal, ink.faint, body);
    // With a content width of 300, a button of 120 and a hint of 150 need 120 + 10 + 150 = 280 and
    // share a line. A button of 170 makes it 330, and the hint moves below.
    const int spacing = qRound(10 * s);
    // Side by side when both fit the card's width; else the hint goes under the button, whole, rather than both
    // being squeezed into each other (longer languages than English).
    if (m_allShortcuts->sizeHint().width() + spacing + anyKey->sizeHint().width() <= int(std::floor(contentWidth()))) {
        footer->addWidget(m_allShortcuts);
        footer->addSpacing(spacing);
        footer->addStretch(1);
        footer->addWidget(anyKey);
        stack->addLayout(footer);
    } else {
        // The footer has not been added to any layout yet, so nothing else would free it. The
        // button and the hint belong to the body and are not affected.
        delete footer;
        QVBoxLayout* lines = column(6 * s);
        lines->addWidget(m_allShortcuts, 0, Qt::AlignLeft);
        lines->addWidget(anyKey, 0, Qt::AlignLeft);
        stack->addLayout(lines);
    }
    return body;
}

QWidget* CheatSheetCard::buildFull()
{
    const double s = scale();
    const CheatSheetInk ink = CheatSheetInk::of(ViewEnvironment::of(this).colorScheme);
    auto* body = new QWidget(this);
    QVBoxLayout* stack = column(kStackSpacing * s);
    body->setLayout(stack);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    //: Cheat sheet title of every group; the word names the page it was opened from (List, Grid or Details)
    const QString title
        = tr("Keyboard shortcuts — %1", "cheat sheet").arg(CheatSheetContent::titleScopeWord(m_inputs.context));
    header->addWidget(label(title, 16 * s, QFont::DemiBold, ink.primary, body));
    header->addStretch(1);
    header->addWidget(label(tr("Press any key to close", "cheat sheet"), 12 * s, QFont::Normal, ink.faint, body));
    stack->addLayout(header);
    auto* holder = new QWidget(body);
    m_rowsHolder = column(0);
    holder->setLayout(m_rowsHolder);
    m_rowsContent = buildRowsFull(title);
    m_rowsContent->setParent(holder);
    m_rowsHolder->addWidget(m_rowsContent);
    stack->addWidget(holder);
    return body;
}

void CheatSheetCard::announceOnShow(QWidget* group, const QString& title)
{
    // The sheet never takes the keyboard, so no focus event names it: a notification is what screen readers speak as
    // it shows, by its name and the labels inside it. The first group is that notification, named by the title.
    setAccessibleContainerRole(group, QAccessible::Notification);
    group->setAccessibleName(title);
}

QWidget* CheatSheetCard::buildRowsEssentials()
{
    auto* content = new QWidget;
    QVBoxLayout* rows = column(kRowSpacing * scale());
    content->setLayout(rows);
    const QList<CheatSheetRow> items = essentials();
    for (int index = 0; index < items.size(); ++index)
        rows->addWidget(new EssentialRow(items.at(index), index == 0, content));
    return content;
}

// Group 0 becomes a band across the full width, its rows split over two halves, and the groups
// named by columns() follow below. On a detail page there is no band. The content has no parent
// until buildFull() puts it into the holder.
QWidget* CheatSheetCard::buildRowsFull(const QString& title)
{
    const double s = scale();
    auto* content = new QWidget;
    QVBoxLayout* stack = column(kStackSpacing * s);
    content->setLayout(stack);
    const QList<CheatSheetGroup> all = groups();
    // The first group shown is what is heard as the sheet opens: the Basics band, or on an item's page the first block.
    QWidget* first = nullptr;
    if (m_inputs.context != CheatSheetContext::detail && !all.isEmpty()) {
        auto* bandBox = new QWidget(content);
        first = bandBox;
        QVBoxLayout* band = column(kRowSpacing * s);
        bandBox->setLayout(band);
        band->addWidget(new CheatSheetGroupHeader(all.first().title, CheatSheetContent::groupSymbol(0), bandBox));
        auto* halves = new QHBoxLayout;
        halves->setSpacing(qRound(kColumnSpacing * s));
        const QList<CheatSheetRow>& rows = all.first().rows;
        for (int half = 0; half < 2; ++half) {
            QVBoxLayout* part = column(kRowSpacing * s);
            const auto [from, to] = CheatSheetSizing::halfColumnRange(int(rows.size()), half);
            for (int index = from; index < to; ++index)
                part->addWidget(new EssentialRow(rows.at(index), false, bandBox));
            // The stretch takes the spare height, so the shorter half keeps its rows at the top
            // beside the longer one.
            part->addStretch(1);
            halves->addLayout(part, 1);
        }
        band->addLayout(halves);
        stack->addWidget(bandBox);
    }
    auto* columns = new QHBoxLayout;
    columns->setSpacing(qRound(kColumnSpacing * s));
    for (const QList<int>& indices : CheatSheetContent::columns(m_inputs.context)) {
        QVBoxLayout* blocks = column(kStackSpacing * s);
        for (int index : indices) {
            // The indices depend on the page alone, while fixture groups may be fewer, so an index
            // without a group is skipped.
            if (index < 0 || index >= all.size())
                continue;
            QWidget* block = groupBlock(all, index);
            if (!first)
                first = block;
            blocks->addWidget(block);
        }
        blocks->addStretch(1);
        columns->addLayout(blocks, 1);
    }
    stack->addLayout(columns);
    if (first)
        announceOnShow(first, title);
    return content;
}

// Takes the whole list and an index because the symbol and the visible rows are looked up by the
// group's position. Rows without caps are left out here, unlike in the band.
QWidget* CheatSheetCard::groupBlock(const QList<CheatSheetGroup>& all, int index)
{
    auto* block = new QWidget;
    block->setAttribute(Qt::WA_TransparentForMouseEvents);
    QVBoxLayout* stack = column(kRowSpacing * scale());
    block->setLayout(stack);
    const CheatSheetGroup& group = all.at(index);
    stack->addWidget(new CheatSheetGroupHeader(group.title, CheatSheetContent::groupSymbol(index), block));
    const QList<CheatSheetRow> rows
        = CheatSheetContent::visibleRows(group.rows, index, m_inputs.context, m_inputs.activeIsImage);
    for (const CheatSheetRow& row : rows) {
        if (!row.caps.isEmpty())
            stack->addWidget(new EssentialRow(row, false, block));
    }
    return block;
}

// The height is taken at the content width, since a row that does not fit on one line grows to
// two. The pending flag is cleared first, so a layout request that arrives from here on can
// schedule another pass.
void CheatSheetCard::measureRows()
{
    m_measurePending = false;
    if (!m_rowsContent)
        return;
    const int width = int(std::floor(contentWidth()));
    m_rowsHeight = m_rowsContent->hasHeightForWidth() ? m_rowsContent->heightForWidth(width)
                                                      : m_rowsContent->sizeHint().height();
    // What the rest of the card takes (its title, footer, padding and margin, as this language and size draw them),
    // read once per build while the rows show directly in a fresh layout.
    if (m_besideRows < 0 && !m_scroll)
        m_besideRows = sizeHint().height() - m_rowsHeight;
    placeRows();
}

// Moves the same rows widget between the holder and the scroll area instead of building it again,
// so m_rowsContent and its event filter stay valid. When the state has not changed, only the
// height and the hints are refreshed.
void CheatSheetCard::placeRows()
{
    QWidget* content = m_rowsContent;
    if (!content)
        return;
    const double limit = rowsLimit();
    const bool overflow = CheatSheetSizing::rowsOverflow(m_rowsHeight, estimatedRowsHeight(), limit);
    if (overflow && !m_scroll) {
        m_rowsHolder->removeWidget(content);
        m_scroll = new QScrollArea(m_rowsHolder->parentWidget());
        m_scroll->setObjectName(QStringLiteral("cheatsheet.rowsScroll"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setFocusPolicy(Qt::NoFocus);
        m_scroll->setWidgetResizable(true);
        m_scroll->setAutoFillBackground(false);
        m_scroll->viewport()->setAutoFillBackground(false);
        m_scroll->setWidget(content);
        // The scroll area paints its widget's background; the rows stand on the card's own.
        content->setAutoFillBackground(false);
        OverlayScrollIndicator::install(m_scroll);
        m_rowsHolder->addWidget(m_scroll);
    } else if (!overflow && m_scroll) {
        // Taken out first because a scroll area deletes the widget it holds; after this the rows
        // have no parent.
        QWidget* taken = m_scroll->takeWidget();
        m_rowsHolder->removeWidget(m_scroll);
        // It lives on until the event loop deletes it, so it is hidden and must not be used again.
        m_scroll->deleteLater();
        m_scroll->hide();
        m_scroll = nullptr;
        taken->setParent(m_rowsHolder->parentWidget());
        m_rowsHolder->addWidget(taken);
        // Changing a widget's parent hides it, so the rows have to be shown again.
        taken->show();
    }
    // Set on every pass, since the limit can change while the rows keep scrolling. Rounding down
    // keeps the area within it: 360.7 gives 360.
    if (m_scroll)
        m_scroll->setFixedHeight(int(std::floor(limit)));
    // The layouts around the rows keep each widget's hint until the widget says it changed: said at once, since the
    // window is fitted to the card's hint right after.
    m_rowsHolder->invalidate();
    m_rowsHolder->parentWidget()->updateGeometry();
    m_body->updateGeometry();
    updateGeometry();
}

QSize CheatSheetCard::sizeHint() const
{
    const double width = CheatSheetSizing::cardWidth(m_inputs.tier, scale()) + 2 * margin();
    const int inner = int(std::floor(contentWidth()));
    // The body is asked for its height at the real content width, as rows that wrap make it taller
    // than its plain hint says.
    const int body = m_body->hasHeightForWidth() ? m_body->heightForWidth(inner) : m_body->sizeHint().height();
    const QMargins margins = m_outer->contentsMargins();
    // The small amount taken off before rounding up keeps floating-point noise from adding a
    // point: 520.0000001 stays 520, while 520.3 becomes 521. The layout's margins already contain
    // the padding and the shadow margin.
    return {int(std::ceil(width - 1e-6)), body + margins.top() + margins.bottom()};
}

void CheatSheetCard::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    const QRectF card = cardRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadows are painted first, so that the card's fill covers the part of them that lies
    // under it.
    if (m_translucent) {
        const double ratio = devicePixelRatioF();
        wideShadow().paint(painter, card, kCornerRadius, ratio);
        nearShadow().paint(painter, card, kCornerRadius, ratio);
    }
    QColor fill = ThemeTokens::resolve(m_inputs.themeID, environment.colorScheme).panelBackground;
    // Without compositing nothing shows through the window, so any transparency in the theme's
    // colour is removed.
    if (!m_translucent)
        fill.setAlphaF(1);
    painter.fillPath(outline(), fill);
    QPainterPath border;
    // A pen 1 wide is centred on its path. Half a point inwards puts the whole line inside the
    // card's edge, and the radius shrinks by the same half to stay parallel to it.
    border.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5, kCornerRadius - 0.5);
    painter.setPen(QPen(CheatSheetInk::of(environment.colorScheme).hairline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(border);
}

// Presses in the shadow margin or outside the rounded corners are ignored, so they do not dismiss
// the card. The callback is copied before the call, as for the expand button.
void CheatSheetCard::mousePressEvent(QMouseEvent* event)
{
    if (!outline().contains(event->position())) {
        event->ignore();
        return;
    }
    event->accept();
    if (const std::function<void()> dismiss = m_onDismiss)
        dismiss();
}

// m_body is null until the constructor has built the content, so an environment change before that
// must not start a build. m_builtScheme limits the rebuild to real scheme changes.
bool CheatSheetCard::event(QEvent* event)
{
    // The desktop switched between light and dark while the card shows: its texts take the other inks.
    if (event->type() == EnvironmentChangeEvent::eventType() && m_body
        && ViewEnvironment::of(this).colorScheme != m_builtScheme)
        build();
    return QWidget::event(event);
}

bool CheatSheetCard::eventFilter(QObject* watched, QEvent* event)
{
    // The rows measure their natural height whenever their layout changes; the decision to scroll follows.
    if (watched == m_rowsContent && event->type() == QEvent::LayoutRequest && !m_measurePending) {
        // Several requests before the timer fires lead to one measurement. The delay lets the
        // layout handle the current request first, and with the card as the timer's context
        // nothing runs once the card is gone.
        m_measurePending = true;
        QTimer::singleShot(0, this, [this] { measureRows(); });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tovanel
