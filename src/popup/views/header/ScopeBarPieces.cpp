/*
 * Builds the scope bar's small widgets as painted faces that work out both their size and their
 * drawing from the view environment they are handed, so no scale or colour is fixed when a piece
 * is built. Pieces that act wrap such a face in a button together with a hover hint and a click
 * connection; the others are the bare face. Labels cut for the pills come from a cache the caller
 * supplies and the faces go on using.
 */
#include "popup/views/header/ScopeBarPieces.h"

#include "core/keys/KeyDisplay.h"
#include "popup/model/header/ScopeBarTexts.h"
#include "popup/views/header/ScopeBarFaces.h"
#include "popup/views/header/ScopeBarLabels.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/controls/TovanelButton.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tovanel::ScopeBarPieces {

namespace {

// Shared by the source pills and the "+n" chip, so that they look alike; the summary chip is
// filled at 1.0 instead.
constexpr double kPillFillOpacity = 0.55;

ButtonStyle pillStyle()
{
    return ButtonStyle::chip(); // capsule, no padding, 1.04 on hover, 0.95 pressed, brightened 0.05
}

PaintedView* pillFace(const ContextStripPill& pill, bool showText, ScopeBarLabels& labels, QWidget* parent)
{
    // A pill without an icon keeps its text even when the caller asks for none, as it would
    // otherwise be an empty capsule.
    const bool text = showText || !pill.hasIcon();
    // The pill is copied into the closure because the face outlives this call, but the label cache
    // is held by reference and must live as long as the faces that use it.
    const auto shownText = [pill, text, &labels](const ViewEnvironment& environment) {
        return text ? labels.cut(pill.label(), environment.uiScale) : QString();
    };
    // Sizing and painting both ask shownText, so the text measured is the text drawn, and at an
    // unchanged scale the later calls find the cut already remembered.
    return new PaintedView(
        [pill, shownText](const ViewEnvironment& environment) {
            const double s = ScopeBarFaces::scale(environment);
            return ScopeBarFaces::faceSize(ScopeBarFaces::pillIconWidth(pill, s), shownText(environment), s);
        },
        [pill, shownText](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            const double s = ScopeBarFaces::scale(environment);
            const QRectF row = ScopeBarFaces::paintCapsule(painter, rect, environment, kPillFillOpacity);
            const double icon = ScopeBarFaces::pillIconWidth(pill, s);
            // The icon's square is centred on the row's height: with the row's centre at 10 and an
            // icon of 12, its top is at 4.
            if (icon > 0)
                ScopeBarFaces::paintPillIcon(
                    painter, QRectF(row.left(), row.center().y() - icon / 2, icon, icon), pill, environment);
            ScopeBarFaces::paintText(painter, row, icon, shownText(environment), environment);
        },
        parent);
}

PaintedView* textChip(const QString& text, double fillOpacity, const QString& spokenLabel, QWidget* parent)
{
    // The text is drawn whole, without the label cache, since the callers pass only short counts;
    // the 0 stands for no icon before it.
    auto* view = new PaintedView(
        [text](const ViewEnvironment& environment) {
            return ScopeBarFaces::faceSize(0, text, ScopeBarFaces::scale(environment));
        },
        [text, fillOpacity](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            const QRectF row = ScopeBarFaces::paintCapsule(painter, rect, environment, fillOpacity);
            ScopeBarFaces::paintText(painter, row, 0, text, environment);
        },
        parent);
    view->setAccessibleName(displayKeyText(spokenLabel));
    return view;
}

} // namespace

QWidget* makePill(const ContextStripPill& pill, bool showText, int position, ScopeBarLabels& labels,
    const QString& hint, const QString& label, std::function<void()> action, const HintDelayFactory& delays,
    QWidget* parent)
{
    // An empty action makes the pill inert: it gets no object name, hint or click handler, and
    // speaks its own full label even where the drawn one is cut or absent.
    if (!action) {
        PaintedView* face = pillFace(pill, showText, labels, parent);
        face->setAccessibleName(pill.label());
        return face;
    }
    auto* button = new TovanelButton(pillStyle(), parent);
    // The face is a child of the button rather than of the parent, so it goes when the button
    // goes.
    button->setContent(pillFace(pill, showText, labels, button));
    button->setObjectName(QStringLiteral("scope.bar.source.%1").arg(position));
    button->setAccessibleName(displayKeyText(label));
    new HoverHint(button, displayKeyText(hint), delays);
    // The action is moved into the connection, so the test for an empty one has to come first.
    // With the button as context, the connection ends with it.
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(action));
    return button;
}

PaintedView* makePlusChip(int hidden, const QString& spokenLabel, QWidget* parent)
{
    PaintedView* view = textChip(QStringLiteral("+%1").arg(hidden), kPillFillOpacity, spokenLabel, parent);
    view->setObjectName(QStringLiteral("scope.bar.plus"));
    return view;
}

PaintedView* makeSummaryChip(int count, const QString& spokenLabel, QWidget* parent)
{
    PaintedView* view = textChip(ScopeBarTexts::summaryText(count), 1.0, spokenLabel, parent);
    view->setObjectName(QStringLiteral("scope.bar.summary"));
    return view;
}

PaintedView* makeSeparator(QWidget* parent)
{
    // One font for measuring and painting, so the room reserved fits the dot at each scale.
    const auto font = [](const ViewEnvironment& environment) {
        return uiFont(10 * ScopeBarFaces::scale(environment), QFont::DemiBold);
    };
    return new PaintedView(
        [font](const ViewEnvironment& environment) {
            const QFontMetricsF metrics(font(environment));
            return QSizeF(metrics.horizontalAdvance(QStringLiteral("·")), metrics.height());
        },
        [font](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setFont(font(environment));
            painter.setPen(environment.resolve(Palette::textQuaternary()));
            painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("·"));
        },
        parent);
}

TovanelButton* makeControl(const QString& symbol, double symbolSize, const QString& identifier, const QString& hint,
    const QString& label, std::function<void()> action, const HintDelayFactory& delays, QWidget* parent)
{
    // The square's side does not depend on the symbol's size, so different symbols take equal
    // room: at a scale of 1.5, a symbol size of 10 is drawn at 15 inside a square of 27.
    auto* button = new TovanelButton(ButtonStyle::iconFlush(), parent);
    button->setContent(new PaintedView(
        [](const ViewEnvironment& environment) {
            const double side = 18 * ScopeBarFaces::scale(environment);
            return QSizeF(side, side);
        },
        [symbol, symbolSize](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            drawSymbol(painter, rect, symbol, symbolSize * ScopeBarFaces::scale(environment),
                environment.resolve(Palette::textTertiary()));
        },
        button));
    button->setObjectName(identifier);
    button->setAccessibleName(displayKeyText(label));
    new HoverHint(button, displayKeyText(hint), delays);
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(action));
    return button;
}

} // namespace tovanel::ScopeBarPieces
