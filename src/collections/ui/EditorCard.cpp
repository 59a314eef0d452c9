#include "collections/ui/EditorCard.h"

#include "collections/ui/EditorKeyFilter.h"
#include "settings/ThemePalette.h"
#include "ui/PopTransition.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

constexpr double kRadius = Metrics::cardCornerRadius;
constexpr int kPadding = 18;
constexpr int kSpacing = 12;
constexpr int kFocusDelaysMs[] = {0, 50, 150, 300};

EditorCard::Scheduler& scheduler()
{
    static EditorCard::Scheduler current;
    return current;
}

// The card's own surface: its background and border; it keeps its clicks from the backdrop.
class CardSurface final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ViewEnvironment env = ViewEnvironment::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        painter.fillPath(shape, env.theme.panelBackground);
        QPainterPath border;
        border.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5, kRadius - 0.5);
        painter.setPen(QPen(env.resolve(Palette::cardStroke()), 1));
        painter.drawPath(border);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

// A soft shadow of the rounded card, drawn as rings of falling opacity over `blur` points, moved down by `offsetY`.
void paintShadow(QPainter& painter, const QRectF& body, double opacity, double blur, double offsetY)
{
    const QRectF shadowBody = body.translated(0, offsetY);
    const int rings = std::max(1, int(blur));
    painter.setPen(Qt::NoPen);
    for (int i = rings; i >= 1; --i) {
        const double t = double(i) / rings;
        const double weight = std::exp(-4.0 * t * t) * 2.2 / rings;
        painter.setBrush(QColor::fromRgbF(0, 0, 0, float(opacity * weight)));
        const double grow = i - rings / 2.0;
        const double radius = kRadius + std::max(0.0, grow);
        painter.drawRoundedRect(shadowBody.adjusted(-grow, -grow, grow, grow), radius, radius);
    }
}

} // namespace

EditorCard::EditorCard(QWidget* parent)
    : QWidget(parent)
    , m_card(new CardSurface(this))
    , m_cardLayout(new QVBoxLayout(m_card))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_cardLayout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_cardLayout->setSpacing(kSpacing);
    m_card->installEventFilter(this);
    m_keyFilter = std::make_unique<EditorKeyFilter>(m_nav, this);
    connect(&m_nav, &EditorNav::commandPosted, this, [this](EditorNav::Command command) { performCommand(command); });
    connect(qApp, &QApplication::focusChanged, this, [this] { focusChanged(); });
}

EditorCard::~EditorCard()
{
    // The base class deletes the children after this body: a focused child going then moves the focus, and the
    // application's signal would reach a card that is already gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void EditorCard::setSchedulerForTesting(Scheduler scheduler)
{
    tovanel::scheduler() = std::move(scheduler);
}

void EditorCard::buildCard(const QList<QWidget*>& top, QWidget* content, const QList<QWidget*>& bottom, double estimate)
{
    for (QWidget* widget : top)
        m_cardLayout->addWidget(widget);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(content);
    content->setAutoFillBackground(false); // the scroll area fills its widget unless told otherwise
    // Not a Tab stop of its own, which would show nothing: Tab goes from control to control.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    OverlayScrollIndicator::install(m_scroll);
    m_content = content;
    m_content->installEventFilter(this);
    m_estimate = estimate;
    m_cardLayout->addWidget(m_scroll);
    for (QWidget* widget : bottom)
        m_cardLayout->addWidget(widget);
    place();
}

double EditorCard::measuredContentHeight() const
{
    QLayout* layout = m_content ? m_content->layout() : nullptr;
    if (!layout)
        return 0;
    const int width = m_scroll->viewport()->width() > 0 ? m_scroll->viewport()->width()
                                                        : int(cardWidth(this->width())) - 2 * kPadding;
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
}

void EditorCard::place()
{
    m_placePending = false;
    if (!m_scroll)
        return;
    // Sized at its whole height first and then capped, the body would lose where it was scrolled to.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    const double width = std::floor(cardWidth(this->width()));
    const double wanted = m_measured ? scrollHeight(measuredContentHeight()) : m_estimate;
    m_scroll->setFixedHeight(int(std::ceil(wanted)));
    m_cardLayout->activate();
    const int natural = m_cardLayout->hasHeightForWidth() ? m_cardLayout->totalHeightForWidth(int(width))
                                                          : m_cardLayout->totalSizeHint().height();
    const int room = std::max(0, height() - 40);
    if (natural > room)
        m_scroll->setFixedHeight(std::max(0, int(std::ceil(wanted)) - (natural - room)));
    const int cardHeight = std::min(natural, room);
    m_card->setGeometry(int((this->width() - width) / 2), int((height() - cardHeight) / 2), int(width), cardHeight);
    update();
    m_cardLayout->activate();
    // The scroll area sizes its content and its range on a layout request: asked now, it has them before the scroll.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_scroll, &request);
    m_scroll->verticalScrollBar()->setValue(scrolled);
    if (QWidget* target = std::exchange(m_reveal, nullptr);
        target && m_scroll->widget() && m_scroll->widget()->isAncestorOf(target)) {
        if (QLayout* layout = m_scroll->widget()->layout())
            layout->activate();
        m_scroll->ensureWidgetVisible(target, 0, 8);
    }
}

void EditorCard::revealOncePlaced(QWidget* widget)
{
    m_reveal = widget;
    schedulePlace();
}

void EditorCard::schedulePlace()
{
    if (m_placePending)
        return;
    m_placePending = true;
    QMetaObject::invokeMethod(
        this, [this] { place(); }, Qt::QueuedConnection);
}

bool EditorCard::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_content || watched == m_card) && event->type() == QEvent::LayoutRequest)
        schedulePlace();
    return QWidget::eventFilter(watched, event);
}

bool EditorCard::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        applyEnvironment();
    return QWidget::event(event);
}

void EditorCard::applyEnvironment()
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, env.resolve(Palette::textPrimary()));
        palette.setColor(QPalette::PlaceholderText, env.resolve(Palette::textQuaternary()));
        field->setPalette(palette);
    }
}

void EditorCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.28f));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = m_card->geometry();
    paintShadow(painter, body, 0.22, 16, 10);
    paintShadow(painter, body, 0.1, 3, 1);
}

void EditorCard::mousePressEvent(QMouseEvent* event)
{
    // The card keeps its own presses; what arrives here fell on the backdrop.
    event->accept();
    if (onCancel)
        onCancel();
}

void EditorCard::resizeEvent(QResizeEvent*)
{
    place();
}

void EditorCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_measured = true;
    applyEnvironment();
    place();
    m_keyFilter->install();
    appear();
}

void EditorCard::hideEvent(QHideEvent* event)
{
    m_keyFilter->remove();
    // Closed by itself, not along with the popup: the card's picture goes as the card came.
    if (isHidden())
        PopTransition::exit(this, ViewEnvironment::of(this));
    QWidget::hideEvent(event);
}

void EditorCard::appear()
{
    if (perfMark) {
        perfMark(QStringLiteral("appear"));
        perfMark(QStringLiteral("first-frame"));
    }
    PopTransition::enter(this, ViewEnvironment::of(this));
}

// --- Focus ---

QString EditorCard::fieldKey(const EditorField& field)
{
    switch (field.kind) {
    case EditorField::Kind::name:
        return QStringLiteral("name");
    case EditorField::Kind::rule:
        return QStringLiteral("rule");
    case EditorField::Kind::condition:
        return field.conditionID.toString();
    }
    return {};
}

void EditorCard::registerField(const EditorField& field, QWidget* widget)
{
    m_fields.insert(fieldKey(field), widget);
}

void EditorCard::unregisterField(const EditorField& field)
{
    m_fields.remove(fieldKey(field));
}

EditorField EditorCard::fieldOfKey(const QString& key)
{
    if (key == u"name")
        return EditorField::name();
    if (key == u"rule")
        return EditorField::rule();
    return EditorField::condition(QUuid(key));
}

std::optional<EditorField> EditorCard::fieldFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return std::nullopt;
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it) {
        if (it.value() == focus)
            return fieldOfKey(it.key());
    }
    return std::nullopt;
}

void EditorCard::setDesiredFocus(const std::optional<EditorField>& field)
{
    m_desiredFocus = field;
    syncNavFocus();
}

void EditorCard::applyDesiredFocus()
{
    const std::optional<EditorField> wanted = m_desiredFocus;
    const quint64 generation = ++m_focusGeneration;
    for (const int delay : kFocusDelaysMs) {
        QPointer<EditorCard> self(this);
        auto step = [self, wanted, generation] {
            // A newer request voids the steps of this one.
            if (!self || generation != self->m_focusGeneration || self->m_desiredFocus != wanted || !wanted)
                return;
            if (self->fieldFocus() == wanted)
                return;
            if (QWidget* widget = self->fieldWidget(*wanted); widget && widget->isVisible())
                widget->setFocus(Qt::OtherFocusReason);
        };
        if (scheduler())
            scheduler()(delay, this, step);
        else
            QTimer::singleShot(delay, this, step);
    }
}

QList<QWidget*> EditorCard::focusChain() const
{
    struct Entry {
        QWidget* widget;
        QRectF rect;
    };
    QList<Entry> entries;
    for (QWidget* widget : m_card->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled() || !widget->isVisibleTo(m_card)
            || widget->focusProxy())
            continue;
        entries.append({widget, QRectF(widget->mapTo(m_card, QPoint(0, 0)), QSizeF(widget->size()))});
    }
    // Lines first: a control belongs to the line of the one before it while its top is above that line's middle.
    std::sort(
        entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.rect.top() < b.rect.top(); });
    QList<QList<Entry>> lines;
    double lineMiddle = 0;
    for (const Entry& entry : std::as_const(entries)) {
        if (lines.isEmpty() || entry.rect.top() >= lineMiddle) {
            lines.append(QList<Entry>());
            lineMiddle = entry.rect.center().y();
        }
        lines.last().append(entry);
    }
    QList<QWidget*> chain;
    for (QList<Entry>& line : lines) {
        std::stable_sort(
            line.begin(), line.end(), [](const Entry& a, const Entry& b) { return a.rect.left() < b.rect.left(); });
        for (const Entry& entry : std::as_const(line))
            chain.append(entry.widget);
    }
    return chain;
}

void EditorCard::cycleFocus(int delta)
{
    const QList<QWidget*> chain = focusChain();
    QWidget* current = QApplication::focusWidget();
    if (!chain.contains(current)) {
        const std::optional<EditorField> wanted = m_nav.focus ? m_nav.focus : m_desiredFocus;
        current = wanted ? fieldWidget(*wanted) : nullptr;
    }
    const std::optional<qsizetype> next = EditorNav::neighbor(chain.indexOf(current), chain.size(), delta);
    if (!next)
        return;
    QWidget* target = chain.at(*next);
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        if (it.value() == target) {
            setDesiredFocus(fieldOfKey(it.key()));
            applyDesiredFocus();
            return;
        }
    }
    // A control that is no field: the wanted field's pending requests must not take the keyboard back from it.
    ++m_focusGeneration;
    target->setFocus(Qt::TabFocusReason);
    if (m_scroll && m_scroll->widget() && m_scroll->widget()->isAncestorOf(target))
        m_scroll->ensureWidgetVisible(target, 0, 8);
}

void EditorCard::syncNavFocus()
{
    const std::optional<EditorField> focus = fieldFocus();
    m_nav.focus = focus ? focus : m_desiredFocus;
    const QWidget* keyboard = QApplication::focusWidget();
    m_nav.controlFocused = !focus && keyboard && m_card->isAncestorOf(keyboard);
}

void EditorCard::focusChanged()
{
    const std::optional<EditorField> focus = fieldFocus();
    // A condition field that takes the keyboard (a click, or Tab) becomes the wanted one; the fixed fields do not.
    if (focus && !EditorNav::fieldOrder(m_nav.kind, m_nav.isAdvanced).contains(*focus))
        m_desiredFocus = focus;
    syncNavFocus();
}

} // namespace tovanel
