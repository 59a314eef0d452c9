#include "ui/controls/DropdownRow.h"

#include "core/keys/KeyDisplay.h"
#include "settings/ThemePalette.h"
#include "ui/AccessibleTree.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/controls/Keycap.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

constexpr double kSpacing = 7;
constexpr double kPadding = 8;
constexpr double kHeight = 30;
constexpr double kColumn = 14;
constexpr double kMinGap = 6;
constexpr double kKeycapFont = 10.5;
constexpr double kKeycapHeight = 16;
constexpr double kSlotWidth = 30;

// The count in digits of equal width, so counts line up from row to row.
QList<TextRun> countRuns(qint64 count, double s)
{
    return {TextRun {QString::number(count), 11 * s, QFont::Normal, true}};
}

// A title too long for the room beside its key cap keeps its words and loses the key cap (a longer language's
// "New Collection…" beside "Ctrl+Shift+N"): the cap only repeats what the cheat sheet and the footer teach.
DropdownRowFace fittingFace(DropdownRowFace face, double width, double s)
{
    if (face.shortcut && DropdownRow::naturalSize(face, s).width() > width + 0.5) {
        face.shortcut.reset();
        face.shortcutSlot = false;
    }
    return face;
}

void paintRow(QPainter& painter, const QRectF& rect, const DropdownRowFace& given, const ViewEnvironment& env)
{
    const DropdownRowFace face = fittingFace(given, rect.width(), env.uiScale);
    const double s = env.uiScale;
    if (face.highlighted) {
        QPainterPath fill;
        fill.addRoundedRect(rect, 6, 6);
        painter.fillPath(fill, env.resolve(DropdownRow::hoverFill()));
    }
    painter.save();
    if (face.dimmed)
        painter.setOpacity(0.45);
    const QColor primary = face.tint.value_or(env.resolve(Palette::textPrimary()));
    const QColor secondary = face.tint.value_or(env.resolve(Palette::textTertiary()));
    const double midY = rect.center().y();
    double x = rect.left() + kPadding;
    double right = rect.right() - kPadding;

    if (face.checkSlot) {
        const QRectF column(x, rect.top(), kColumn * s, rect.height());
        if (face.selected)
            drawSymbol(painter, column, u"checkmark", 10 * std::max(1.0, s), env.resolve(env.accent.base));
        x += column.width() + kSpacing;
    }
    if (face.systemImage) {
        const QRectF column(x, rect.top(), kColumn * s, rect.height());
        drawSymbol(painter, column, *face.systemImage, 12 * s, secondary);
        x += column.width() + kSpacing;
    }

    // Trailing columns first, so the title takes what is left.
    if (face.shortcutSlot || face.shortcut) {
        const QSizeF slot = DropdownKeycapSlot::size(face.shortcut, s);
        DropdownKeycapSlot::paint(painter,
            QRectF(right - slot.width(), midY - slot.height() / 2, slot.width(), slot.height()), face.shortcut, env);
        right -= slot.width() + kSpacing;
    }
    if (face.count) {
        const QList<TextRun> runs = countRuns(*face.count, s);
        const double w = textRunsWidth(runs);
        drawTextRuns(painter, runs, QRectF(right - w, rect.top(), w, rect.height()),
            env.resolve(Palette::textQuaternary()), Qt::AlignLeft);
        right -= w + kSpacing;
    }
    // The flexible space between title and the trailing columns: at least 6, with the stack's spacing before it.
    right -= kMinGap + kSpacing;
    const QFont titleFont = uiFont(13 * s);
    painter.setFont(titleFont);
    painter.setPen(primary);
    const double titleWidth = std::max(0.0, right - x);
    const QString shown = QFontMetricsF(titleFont).elidedText(face.title, Qt::ElideRight, titleWidth);
    painter.drawText(QRectF(x, rect.top(), titleWidth + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter.restore();
}

} // namespace

namespace DropdownKeycapSlot {

QSizeF size(const std::optional<QString>& shortcut, double uiScale)
{
    const QSizeF cap = shortcut ? keycapSize(displayKeyText(*shortcut), kKeycapFont, 0, kKeycapHeight, uiScale)
                                : QSizeF(0, kKeycapHeight * uiScale);
    return {std::max(kSlotWidth * uiScale, cap.width()), kKeycapHeight * uiScale};
}

void paint(QPainter& painter, const QRectF& rect, const std::optional<QString>& shortcut, const ViewEnvironment& env)
{
    if (!shortcut || shortcut->isEmpty())
        return;
    const QString shown = displayKeyText(*shortcut);
    const QSizeF cap = keycapSize(shown, kKeycapFont, 0, kKeycapHeight, env.uiScale);
    const QRectF capRect(rect.right() - cap.width(), rect.center().y() - cap.height() / 2, cap.width(), cap.height());
    paintKeycap(painter, capRect, shown, kKeycapFont, env.uiScale,
        keycapColors(env.colorScheme, env.theme.selection, env.accent, false, false));
}

} // namespace DropdownKeycapSlot

DropdownRow::DropdownRow(std::function<void()> action, QWidget* parent)
    : TovanelButton(ButtonStyle::menuRow(), parent)
    , m_action(std::move(action))
{
    // The room the title needs whole: the key cap gives way when there is less (fittingFace).
    auto* view = new PaintedView(
        [this](const ViewEnvironment& env) {
            DropdownRowFace bare = m_face;
            bare.shortcut.reset();
            bare.shortcutSlot = false;
            return naturalSize(bare, env.uiScale);
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            paintRow(painter, rect, m_face, env);
        });
    m_view = view;
    setContent(view);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A row of its menu's list: the highlight moves over it while the menu's field keeps the keyboard.
    setAccessibleRole(QAccessible::ListItem);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            m_action();
    });
}

SchemeColor DropdownRow::hoverFill()
{
    return Palette::menuHighlight();
}

QString DropdownRow::accessibleValue(const std::optional<qint64>& count)
{
    if (!count)
        return {};
    // Counted apart from the call: lupdate's parser never returns from a template argument list inside it.
    const int items = static_cast<int>(std::min<qint64>(*count, INT_MAX));
    //: Screen reader value: number of clips for a dropdown row.
    return QCoreApplication::translate("DropdownRow", "%n items", nullptr, items);
}

QSizeF DropdownRow::naturalSize(const DropdownRowFace& face, double s)
{
    double width = 2 * kPadding;
    int parts = 0;
    auto add = [&](double part) {
        width += part;
        ++parts;
    };
    if (face.checkSlot)
        add(kColumn * s);
    if (face.systemImage)
        add(kColumn * s);
    add(QFontMetricsF(uiFont(13 * s)).horizontalAdvance(face.title));
    add(kMinGap);
    if (face.count) {
        add(textRunsWidth(countRuns(*face.count, s)));
    }
    if (face.shortcutSlot || face.shortcut)
        add(DropdownKeycapSlot::size(face.shortcut, s).width());
    width += std::max(0, parts - 1) * kSpacing;
    return {width, kHeight * s};
}

void DropdownRow::setFace(const DropdownRowFace& face)
{
    m_face = face;
    setAccessibleName(accessibleNameWithValue(face.title, accessibleValue(face.count)));
    setAccessibleSelected(face.selected);
    setAccessibleHighlighted(face.highlighted);
    static_cast<PaintedView*>(m_view)->invalidate();
}

} // namespace tovanel
