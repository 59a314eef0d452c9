/*
 * Two bands of fixed height that paint their own background and give a rectangle to the widgets
 * stacked on them. The header hands its layers the whole band, while the footer works out the slot
 * left between the Return hint and the trailing buttons. In the footer, new inputs, animation
 * steps, resizes, layout requests and environment changes lead to relayout(), which places the
 * children and moves the layers when the slot has changed. Clicks go out through the callbacks,
 * and the footer changes its state when new inputs come in. Layers are held through QPointer, so
 * one deleted elsewhere is skipped.
 */
#include "popup/views/header/PopupChromeShells.h"

#include "core/keys/KeyDisplay.h"
#include "popup/views/header/FooterHint.h"
#include "popup/views/header/FooterTexts.h"
#include "settings/ThemePalette.h"
#include "ui/EasedFlag.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"
#include "ui/hover/HoverHint.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tovanel {

namespace {

int scaledHeight(double points, const QWidget* widget)
{
    return int(std::lround(points * ViewEnvironment::of(widget).uiScale));
}

// A footer button's label: a symbol at 13 × scale in the secondary ink.
PaintedView* footerSymbol(const QString& symbol)
{
    // The symbol is captured by value because the painter runs after this function has returned.
    // Scale and colours come in with the environment argument, so a changed environment needs no
    // new view.
    return new PaintedView([](const ViewEnvironment& env) { return QSizeF(13 * env.uiScale, 13 * env.uiScale); },
        [symbol](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            drawSymbol(
                painter, rect.adjusted(-2, -2, 2, 2), symbol, 13 * env.uiScale, env.resolve(Palette::textTertiary()));
        });
}

void fillBand(QPainter& painter, const QRect& rect, const ViewEnvironment& env)
{
    painter.fillRect(rect, env.resolve(Palette::barDivider()));
}

} // namespace

PopupHeaderShell::PopupHeaderShell(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(scaledHeight(kHeight, this));
}

void PopupHeaderShell::addLayer(QWidget* layer)
{
    // Reparenting makes the shell the owner. It also hides the layer, even one that was visible
    // before, so the show() below is required.
    layer->setParent(this);
    m_layers.append(layer);
    layer->setGeometry(rect());
    layer->show();
}

SchemeColor PopupHeaderShell::topLine()
{
    // White in both variants, with just the alpha changed, so the line lightens the fill instead
    // of covering it; paintEvent() therefore draws it after the band.
    return {QColor::fromRgbF(1, 1, 1, 0.18), QColor::fromRgbF(1, 1, 1, 0.05)};
}

QSize PopupHeaderShell::sizeHint() const
{
    return {0, scaledHeight(kHeight, this)};
}

void PopupHeaderShell::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    QPainter painter(this);
    fillBand(painter, rect(), env);
    painter.fillRect(QRect(0, 0, width(), 1), env.resolve(topLine()));
    painter.fillRect(QRect(0, height() - 1, width(), 1), env.resolve(Palette::hairline()));
}

void PopupHeaderShell::resizeEvent(QResizeEvent*)
{
    for (const QPointer<QWidget>& layer : std::as_const(m_layers)) {
        if (layer)
            layer->setGeometry(rect());
    }
}

bool PopupHeaderShell::event(QEvent* e)
{
    // A widget built before it joined its window reads the window's environment once it is attached.
    if (e->type() == EnvironmentChangeEvent::eventType() || e->type() == QEvent::ParentChange
        || e->type() == QEvent::Polish)
        setFixedHeight(scaledHeight(kHeight, this));
    return QWidget::event(e);
}

PopupFooterShell::PopupFooterShell(
    AppSettings& settings, PasteTargetTracker* tracker, Callbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_callbacks(std::move(callbacks))
    , m_primary(new PrimaryConfirmHint(settings, tracker, this))
    , m_override(new FooterHint(QStringLiteral("↵"), QString(), this))
    , m_keepOpen(new TovanelButton(ButtonStyle::bare(), this))
    , m_cheatSheet(new TovanelButton(ButtonStyle::icon(), this))
    , m_settings(new TovanelButton(ButtonStyle::icon(), this))
    , m_keepOpenEase(new EasedFlag(
          Motion::expand(), [this] { relayout(); }, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(scaledHeight(kHeight, this));
    m_override->hide();

    m_keepOpen->setObjectName(QStringLiteral("footer.keepOpen"));
    m_keepOpen->setAccessibleName(keepOnTopName());
    m_keepOpen->setContent(new PaintedView(
        [](const ViewEnvironment& env) {
            const double s = env.uiScale;
            return QSizeF(11 * s + 2 * 6 * s, 11 * s + 2 * 3 * s);
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            const double s = env.uiScale;
            // Read at paint time: the fade advances through the update() in relayout(), which the
            // ease calls as it moves.
            painter.setOpacity(m_keepOpenEase->value());
            QPainterPath capsule;
            capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
            painter.fillPath(capsule, env.resolve(env.accent.soft));
            // The padding less 2 pixels: at scale 1 the capsule is 23 × 17 and this leaves 15 ×
            // 15, the symbol's 11 plus 2 on each side.
            drawSymbol(painter, rect.adjusted(6 * s - 2, 3 * s - 2, -6 * s + 2, -3 * s + 2),
                u"rectangle.inset.filled.on.rectangle", 11 * s, env.resolve(env.accent.base));
        }));
    m_keepOpenHint = new HoverHint(m_keepOpen, keepOnTopHintText(QString()));
    // The click leaves the indicator as it is; it goes when setInputs() arrives with
    // keepOpenActive false. With an unset callback the click does nothing.
    connect(m_keepOpen, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onKeepOpenOff)
            m_callbacks.onKeepOpenOff();
    });
    m_keepOpen->hide();

    m_cheatSheet->setObjectName(QStringLiteral("footer.cheatSheet"));
    //: Footer: spoken name of the keyboard cheat sheet button
    m_cheatSheet->setAccessibleName(QCoreApplication::translate("Footer", "Keyboard shortcuts"));
    //: Footer: tooltip of the keyboard cheat sheet button, with the shortcut that opens it
    m_cheatSheet->setToolTip(displayKeyText(QCoreApplication::translate("Footer", "Keyboard shortcuts (⌘?)")));
    m_cheatSheet->setContent(footerSymbol(QStringLiteral("questionmark.circle")));
    connect(m_cheatSheet, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onCheatSheet)
            m_callbacks.onCheatSheet();
    });

    m_settings->setObjectName(QStringLiteral("footer.settings"));
    //: Footer: spoken name of the settings button
    m_settings->setAccessibleName(QCoreApplication::translate("Footer", "Settings"));
    m_settings->setContent(footerSymbol(QStringLiteral("gearshape")));
    connect(m_settings, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onSettings)
            m_callbacks.onSettings();
    });
    relayout();
}

void PopupFooterShell::setInputs(const Inputs& inputs)
{
    // Stored first, because relayout() reads the inputs and is also the ease's callback.
    m_inputs = inputs;
    m_keepOpenHint->setText(keepOnTopHintText(inputs.keepOpenShortcutCaps));
    // The indicator and the content's width move together over the quick curve.
    m_keepOpenEase->set(inputs.keepOpenActive, ViewEnvironment::of(this).animates());
    // The new verb must be in place before relayout(), which takes the hint's width from its
    // sizeHint(). Without an override the old verb stays in the hidden hint.
    if (inputs.primaryVerbOverride)
        m_override->setHint(QStringLiteral("↵"), *inputs.primaryVerbOverride);
    relayout();
}

void PopupFooterShell::addLayer(QWidget* layer)
{
    layer->setParent(this);
    m_layers.append(layer);
    layer->setGeometry(m_contentRect);
    layer->show();
}

double PopupFooterShell::keepOnTopPresence() const
{
    return m_keepOpenEase->value();
}

FooterHint* PopupFooterShell::returnHint() const
{
    return m_inputs.primaryVerbOverride ? m_override : static_cast<FooterHint*>(m_primary);
}

QSize PopupFooterShell::sizeHint() const
{
    return {0, scaledHeight(kHeight, this)};
}

// Works inward from both ends and gives the layers what is left. With a width of 400, a Return
// hint 80 wide and two buttons 20 wide, left ends at 10 + 80 + 8 = 98 and right at 390 - 28 - 28 =
// 334, a slot of 236. An indicator 23 wide at presence 0.5 takes (23 + 8) × 0.5 = 15.5 more, so
// the slot rounds to 221.
void PopupFooterShell::relayout()
{
    const int h = height();
    FooterHint* hint = returnHint();
    m_primary->setVisible(hint == m_primary);
    m_override->setVisible(hint == m_override);
    const double presence = m_keepOpenEase->value();
    // The presence is still above zero while the indicator fades out, so it stays visible until
    // the fade ends although it is already disabled.
    m_keepOpen->setVisible(presence > 0);
    // Only the indicator that is in (or coming in) takes clicks.
    m_keepOpen->setEnabled(m_inputs.keepOpenActive);

    auto centred = [h](QWidget* widget, double x) {
        const QSize size = widget->sizeHint();
        const QRect rect(int(std::lround(x)), (h - size.height()) / 2, size.width(), size.height());
        widget->setGeometry(rect);
        return rect;
    };
    double left = kPadding;
    // QRect::right() is x + width - 1, so the added 1 gives the true edge.
    left = centred(hint, left).right() + 1 + kSpacing;
    double right = width() - kPadding;
    auto fromRight = [&](QWidget* widget) {
        const QSize size = widget->sizeHint();
        centred(widget, right - size.width());
        right -= size.width() + kSpacing;
    };
    fromRight(m_settings);
    m_cheatSheet->setVisible(m_inputs.offersCheatSheet);
    if (m_inputs.offersCheatSheet)
        fromRight(m_cheatSheet);
    if (presence > 0) {
        const QSize size = m_keepOpen->sizeHint();
        centred(m_keepOpen, right - size.width());
        // The indicator is placed at its full width but charged by its presence, so the content
        // slides instead of jumping.
        right -= (size.width() + kSpacing) * presence;
    }
    // The opacity can change while the slot does not, so this has to come before the early return
    // below.
    m_keepOpen->update();
    // Clamped at 0 for a footer too narrow for its hint and buttons.
    const QRect content(int(std::lround(left)), 0, std::max(0, int(std::lround(right - left))), h);
    // The footer lays itself out again at every new result; its band is painted again only when the content moved
    // (a moved or resized child has the area it leaves repainted by the toolkit).
    if (content == m_contentRect)
        return;
    m_contentRect = content;
    for (const QPointer<QWidget>& layer : std::as_const(m_layers)) {
        if (layer)
            layer->setGeometry(m_contentRect);
    }
    update();
}

void PopupFooterShell::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    QPainter painter(this);
    fillBand(painter, rect(), env);
    painter.fillRect(QRect(0, 0, width(), 1), env.resolve(Palette::hairline()));
}

void PopupFooterShell::resizeEvent(QResizeEvent*)
{
    relayout();
}

// The shell has no QLayout, so Qt posts the LayoutRequest from a child's updateGeometry() to it.
bool PopupFooterShell::event(QEvent* e)
{
    // A hint that changed its size (a new paste target) asks for a new layout.
    if (e->type() == QEvent::LayoutRequest)
        relayout();
    // A widget built before it joined its window reads the window's environment once it is attached.
    if (e->type() == EnvironmentChangeEvent::eventType() || e->type() == QEvent::ParentChange
        || e->type() == QEvent::Polish) {
        setFixedHeight(scaledHeight(kHeight, this));
        // Called explicitly because a resize event follows only a changed height, while the
        // children's sizes may have changed without one.
        relayout();
    }
    return QWidget::event(e);
}

} // namespace tovanel
