/*
 * Shows the paste target as a full-width button with a smaller edit button lying over it, and
 * passes their clicks to separate callbacks. Inputs are stored by setInputs, and refresh carries
 * them into the accessible texts, the hint, the painted view and the handle's position. The row
 * has no layout: it gives the main button its whole area and places the handle by hand, so the
 * painting, the size closure and placeHandle must agree on the same spacing. Changed popup
 * bindings and newly loaded icons also lead to an update.
 */
#include "collections/ui/TargetContextRow.h"

#include "collections/ui/MenuRowPaint.h"
#include "core/keys/KeyDisplay.h"
#include "popup/model/collections/CollectionMenuRules.h"
#include "popup/model/collections/TargetRowRules.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "ui/AccessibleTree.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/controls/DropdownRow.h"
#include "ui/controls/TovanelButton.h"
#include "ui/hover/HoverHint.h"
#include "ui/images/AppIconCache.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tovanel {

namespace {

using namespace MenuRowPaint;

constexpr double kHandleRoom = 24; // the clear space the handle rests over
constexpr double kHandleSize = 20;
constexpr double kIconSize = 14;

ButtonStyle handleStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {6};
    style.labelPadding = 5;
    style.hoverScale = 1.06;
    style.pressScale = 0.9;
    style.hoverBrighten = 0;
    return style;
}

} // namespace

TargetContextRow::TargetContextRow(AppSettings& settings, QWidget* parent, AppIconCache* icons)
    : QWidget(parent)
    , m_settings(settings)
    , m_icons(icons ? icons : &AppIconCache::shared())
    , m_main(new TovanelButton(ButtonStyle::menuRow(), this))
    , m_handle(new TovanelButton(handleStyle(), this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_main->setObjectName(QStringLiteral("collection.menu.target"));
    m_main->setAccessibleRole(QAccessible::ListItem);
    // The first closure measures what the second one paints. With a 60-point title and no count
    // the width is 38 + 60 + 20 + 31 = 149 plus the key cap slot; painting then starts the title
    // at 30 and ends its room at 90, which gives back the 60.
    m_view = new PaintedView(
        [this](const ViewEnvironment& env) {
            const QSizeF slot = DropdownKeycapSlot::size(TargetRowRules::keycapText(m_inputs.chord), env.uiScale);
            const double title = QFontMetricsF(titleFont(env.uiScale, m_inputs.selected))
                                     .horizontalAdvance(TargetRowRules::title(m_inputs.app, m_inputs.context));
            return QSizeF(2 * kPadding + kLeadColumn + kSpacing + title + kSpacing + kMinGap + kSpacing
                    + (m_inputs.count ? countWidth(m_inputs.count) + kSpacing : 0) + kHandleRoom + kSpacing
                    + slot.width(),
                kHeight * env.uiScale);
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            const double s = env.uiScale;
            paintFill(painter, rect, CollectionMenuRules::rowFill(m_inputs.selected, m_inputs.highlighted), env);
            const double midY = rect.center().y();
            double x = rect.left() + kPadding;
            double right = rect.right() - kPadding;
            const QRectF iconFrame(x + (kLeadColumn - kIconSize) / 2, midY - kIconSize / 2, kIconSize, kIconSize);
            const bool customised = TargetRowRules::isCustomised(m_inputs.app, m_inputs.context);
            // A customised context shows a glyph instead of the application's icon, so the cache
            // isn't asked for one.
            const std::optional<QIcon> appIcon = customised ? std::nullopt : m_icons->icon(m_inputs.app.bundleID);
            switch (TargetRowRules::icon(customised, appIcon.has_value())) {
            case TargetRowRules::Icon::appIcon:
                // The icon is painted into whole coordinates, so the frame grows outwards: with
                // the row's left edge at 0 it spans 8.5 to 22.5 and becomes 8 to 23. The
                // dereference relies on the rule choosing this case only when there is an icon.
                appIcon->paint(&painter, iconFrame.toAlignedRect());
                break;
            case TargetRowRules::Icon::customisedContext:
                drawSymbol(painter, iconFrame, u"macwindow.on.rectangle", 11, env.resolve(Palette::textTertiary()));
                break;
            case TargetRowRules::Icon::window:
                drawSymbol(painter, iconFrame, u"macwindow", 11, env.resolve(Palette::textTertiary()));
                break;
            }
            x += kLeadColumn + kSpacing;
            const std::optional<QString> keycap = TargetRowRules::keycapText(m_inputs.chord);
            const QSizeF slot = DropdownKeycapSlot::size(keycap, s);
            DropdownKeycapSlot::paint(painter,
                QRectF(right - slot.width(), midY - slot.height() / 2, slot.width(), slot.height()), keycap, env);
            // The handle's room is kept free even while the handle is hidden, so the count and
            // title don't move when it comes or goes.
            right -= slot.width() + kSpacing + kHandleRoom + kSpacing;
            if (m_inputs.count)
                right -= paintCount(painter, right, rect, m_inputs.count, env) + kSpacing;
            right -= kMinGap + kSpacing;
            const QFont font = titleFont(s, m_inputs.selected);
            // Stops at 0 when the fixed parts leave no room for the title.
            const double room = std::max(0.0, right - x);
            const QString shown = QFontMetricsF(font).elidedText(
                TargetRowRules::title(m_inputs.app, m_inputs.context), Qt::ElideRight, room);
            painter.setFont(font);
            painter.setPen(env.resolve(Palette::textPrimary()));
            painter.drawText(QRectF(x, rect.top(), room + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
        });
    m_main->setContent(m_view);
    connect(m_main, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onPick)
            m_callbacks.onPick();
    });

    m_handle->setObjectName(QStringLiteral("collection.menu.target.edit"));
    m_handle->setContent(makeSymbolLabel(QStringLiteral("slider.horizontal.3"), 10, Palette::textQuaternary()));
    // The size must stay equal to kHandleSize, which placeHandle uses to centre it.
    m_handle->setFixedSize(int(kHandleSize), int(kHandleSize));
    connect(m_handle, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onEdit)
            m_callbacks.onEdit();
    });
    // Made without text and before the first refresh, which fills it in.
    m_hint = new HoverHint(m_handle, QString());
    // The hint's text is built from the popup bindings, so it has to be written again when they
    // change.
    connect(&settings, &AppSettings::popupBindingsChanged, this, [this] { refresh(); });
    // An icon that arrives later needs only a repaint, since its column is equally wide with a
    // glyph in it.
    connect(m_icons, &AppIconCache::ready, m_view, [this] { m_view->update(); });
    // Applies the default inputs, so setInputs can return early on equal ones even at its first
    // call.
    refresh();
}

void TargetContextRow::setInputs(const Inputs& inputs, Callbacks callbacks)
{
    m_callbacks = std::move(callbacks);
    // Set before the comparison, so the handle appears or disappears with onEdit even when the
    // inputs are the same.
    m_handle->setVisible(bool(m_callbacks.onEdit));
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    refresh();
}

QString TargetContextRow::handleHint() const
{
    return TargetRowRules::editHint(m_inputs.context.has_value(), m_settings.popupBindings());
}

bool TargetContextRow::showsAppIcon() const
{
    const bool customised = TargetRowRules::isCustomised(m_inputs.app, m_inputs.context);
    // The same test as in the paint closure; the two have to change together for this answer to
    // match what is on screen.
    return !customised && m_icons->icon(m_inputs.app.bundleID).has_value();
}

void TargetContextRow::refresh()
{
    m_main->setAccessibleName(accessibleNameWithValue(TargetRowRules::title(m_inputs.app, m_inputs.context),
        CollectionMenuRules::folderAccessibleValue(m_inputs.count)));
    m_main->setAccessibleSelected(m_inputs.selected);
    m_main->setAccessibleHighlighted(m_inputs.highlighted);
    m_handle->setAccessibleName(TargetRowRules::editLabel(m_inputs.context.has_value()));
    m_hint->setText(displayKeyText(handleHint()));
    m_view->invalidate();
    // The title, count or chord may have changed the width the row asks for, so the surrounding
    // layout must ask again.
    updateGeometry();
    // A new chord can change the key cap's width while the row keeps its size, and then no resize
    // event would move the handle.
    placeHandle();
}

QSize TargetContextRow::sizeHint() const
{
    // The main button covers the row and its content already counts the handle's room, so its hint
    // serves for the whole row.
    return m_main->sizeHint();
}

void TargetContextRow::resizeEvent(QResizeEvent*)
{
    m_main->setGeometry(rect());
    placeHandle();
}

void TargetContextRow::placeHandle()
{
    // Over the clear space, left of a column as wide as the visible key cap column, 8 points in from the edge.
    const double s = ViewEnvironment::of(this).uiScale;
    const double slot = DropdownKeycapSlot::size(TargetRowRules::keycapText(m_inputs.chord), s).width();
    // Half of the 4 points left over goes on each side. In a row 300 wide with a slot of 40 the
    // clear space runs from 221 to 245, the right edge comes to 300 - 8 - 40 - 7 - 2 = 243, and
    // the handle starts at 223.
    const double right = width() - kPadding - slot - kSpacing - (kHandleRoom - kHandleSize) / 2;
    m_handle->move(int(std::lround(right - kHandleSize)), int(std::lround((height() - kHandleSize) / 2)));
    // The handle is a sibling of the main button, which covers the same spot, so it has to lie on
    // top to be seen and to get its clicks.
    m_handle->raise();
}

} // namespace tovanel
