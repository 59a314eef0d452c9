/*
 * Builds the small widgets the editor cards share and keeps their look in one place. The ink
 * functions map each role to a palette colour, and the painting code resolves them against the
 * widget's environment at each paint, so nothing drawn here stores a resolved colour. Text fields
 * differ, as their colours are written into a palette when they are made. The picker runs its own
 * menu: a left click or Space opens it, and a choice updates the picker before its callback hears
 * of it.
 */
#include "collections/ui/EditorKit.h"

#include "collections/ui/FilterFieldStyle.h"
#include "settings/AccentPalette.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/KitMenuStyle.h"
#include "ui/controls/SectionHeader.h"
#include "ui/controls/TovanelButton.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace tovanel::EditorKit {

const SchemeColor& primaryInk()
{
    return Palette::textPrimary();
}

const SchemeColor& secondaryInk()
{
    return Palette::textTertiary();
}

const SchemeColor& tertiaryInk()
{
    return Palette::textQuaternary();
}

const SchemeColor& fieldFill()
{
    return Palette::subtleFill();
}

const SchemeColor& dividerInk()
{
    return Palette::hairline();
}

const SchemeColor& errorRed()
{
    // Held in a static because the function returns a reference: the colour is built on the first
    // call and outlives every caller.
    static const SchemeColor red = SchemeColor::same(Palette::danger());
    return red;
}

namespace {

// A hover scale of 1 keeps the size, so pointing at the button only brightens it, while a press
// shrinks it to 97 percent.
ButtonStyle standardStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = 3;
    style.hoverScale = 1;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.1;
    return style;
}

} // namespace

TovanelButton* textButton(
    const QString& text, const QFont& font, const SchemeColor& color, const QString& objectName, QWidget* parent)
{
    auto* button = new TovanelButton(standardStyle(), parent);
    button->setContent(makeTextLabel(text, font, color));
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// The style paints no surface and adds no padding, since the content draws the whole capsule
// itself. The label gets 14 points on each side and 6 above and below: a text 30 wide and 15 high
// gives a capsule of 58 by 27 with a corner radius of 13.5.
TovanelButton* saveButton(const QString& text, const QString& objectName, QWidget* parent)
{
    ButtonStyle style;
    style.surface = ButtonStyle::NoSurface {};
    style.labelPadding = 0;
    style.hoverScale = 1.02;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.06;
    auto* button = new TovanelButton(style, parent);
    const QFont font = uiFont(12, QFont::DemiBold);
    // Both lambdas capture the text and font by value, because they run long after this function
    // has returned. The accent is read from the environment at paint time.
    button->setContent(new PaintedView(
        [text, font](const ViewEnvironment&) {
            return QSizeF(QFontMetricsF(font).horizontalAdvance(text) + 28, QFontMetricsF(font).height() + 12);
        },
        [text, font](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath capsule;
            capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
            painter.fillPath(capsule, env.resolve(env.accent.base));
            painter.setFont(font);
            painter.setPen(env.resolve(onAccentForegroundColor(env.accent.base)));
            painter.drawText(rect, Qt::AlignCenter, text);
        }));
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

QLineEdit* plainField(double fontSize, const QString& objectName, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    applyFilterFieldStyle(field, fontSize, ViewEnvironment::of(parent));
    // Zero margins leave the spacing to whatever frame surrounds the field, so padding isn't added
    // twice.
    field->setTextMargins(0, 0, 0, 0);
    field->setContentsMargins(0, 0, 0, 0);
    return field;
}

// Adding the content to the layout makes this frame its parent, so the frame deletes it.
FieldFrame::FieldFrame(QWidget* content, double radius, int paddingX, int paddingY, QWidget* parent)
    : QWidget(parent)
    , m_radius(radius)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(paddingX, paddingY, paddingX, paddingY);
    layout->setSpacing(0);
    layout->addWidget(content);
}

void FieldFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    painter.fillPath(path, ViewEnvironment::of(this).resolve(fieldFill()));
}

// The box comes back without a parent, so the caller has to place it in a layout or own it. The
// field ends up inside the box and goes with it.
QWidget* labeledField(const QString& label, QWidget* field)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The field is named by the label above it, which a screen reader does not tie to it.
    if (field->accessibleName().isEmpty())
        field->setAccessibleName(label);
    layout->addWidget(new SectionHeader(label, 10, SectionHeaderTint::faint, true));
    layout->addWidget(new FieldFrame(field, 7, 10, 7));
    return box;
}

QWidget* divider()
{
    auto* line = new PaintedView([](const ViewEnvironment&) { return QSizeF(1, 1); },
        [](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            painter.fillRect(rect, env.resolve(dividerInk()));
        });
    // The line stretches to the width it is given, while its height stays at the 1 point it
    // measures.
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return line;
}

// --- PopupPicker ---

namespace {

// Shared by sizeHint() and paintEvent(), which must agree on them or the text would run into the
// chevron.
constexpr double kPickerPadX = 7;
constexpr double kPickerHeight = 22;
constexpr double kChevronWidth = 10;

} // namespace

// An index outside the options is tolerated: value() then yields an empty string, so the picker
// shows no text and its menu has no entry checked.
PopupPicker::PopupPicker(QStringList options, int current, std::function<void(int)> onPick, QWidget* parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_current(current)
    , m_onPick(std::move(onPick))
{
    // Reached by Tab like every control of the editors; Space opens it.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(m_options.value(m_current));
}

// Changes the shown choice without calling the pick callback, so code can set it freely. The width
// depends on the chosen text, hence the new geometry as well as the repaint.
void PopupPicker::setCurrent(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    setAccessibleName(m_options.value(m_current));
    updateGeometry();
    update();
}

QSize PopupPicker::sizeHint() const
{
    const QFontMetricsF metrics(uiFont(12));
    const double text = metrics.horizontalAdvance(m_options.value(m_current));
    // Text, padding on both sides, the chevron and a gap of 3 before it, rounded up so the text
    // isn't cut: a text 40.2 wide gives 40.2 + 14 + 10 + 3 = 67.2, so 68.
    return QSize(int(std::ceil(text + 2 * kPickerPadX + kChevronWidth + 3)), int(kPickerHeight));
}

void PopupPicker::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-point inset centres a 1-point outline within the edge pixels, where it stays sharp
    // and unclipped.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter.fillPath(path, env.resolve(fieldFill()));
    // With the keyboard its outline is the accent's.
    painter.setPen(hasFocus() ? QPen(env.resolve(env.accent.base), 2) : QPen(env.resolve(Palette::controlStroke()), 1));
    painter.drawPath(path);
    painter.setFont(uiFont(12));
    painter.setPen(env.resolve(primaryInk()));
    const QRectF text(kPickerPadX, 0, width() - 2 * kPickerPadX - kChevronWidth, height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_options.value(m_current));
    drawSymbol(painter, QRectF(width() - kPickerPadX - kChevronWidth, 0, kChevronWidth, height()),
        u"chevron.up.chevron.down", 9, env.resolve(tertiaryInk()));
}

void PopupPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    event->accept();
    open();
}

// Keys other than Space go to the base class, which leaves them for the parent widgets.
void PopupPicker::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        open();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The menu has two owners, the returned pointer and the picker as its parent. Deleting the menu
// first is fine, but if the picker goes first the pointer must be released, as open() does.
std::unique_ptr<QMenu> PopupPicker::buildMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    for (int index = 0; index < m_options.size(); ++index) {
        QAction* action = menu->addAction(menuText(m_options.at(index)));
        action->setCheckable(true);
        action->setChecked(index == m_current);
        action->setData(index);
    }
    // The kit's check mark on the current choice, not the desktop menu's check boxes.
    KitMenuStyle::apply(menu.get());
    return menu;
}

void PopupPicker::open()
{
    std::unique_ptr<QMenu> menu = buildMenu();
    // exec() runs its own event loop, in which the picker may be deleted, so no member can be
    // touched before this pointer is checked.
    QPointer<PopupPicker> self(this);
    QAction* picked = menu->exec(menuPoint(this));
    if (!self) {
        // The menu went with the picker, its parent.
        (void)menu.release();
        return;
    }
    // Null means the menu was dismissed, which leaves the choice alone and calls nobody.
    if (!picked)
        return;
    const int index = picked->data().toInt();
    // Set before the callback, so that current() already gives the new index there. Picking the
    // entry that was already checked still calls the callback.
    setCurrent(index);
    if (m_onPick)
        m_onPick(index);
}

QPoint menuPoint(const QWidget* anchor)
{
    return anchor->mapToGlobal(QPoint(0, anchor->height() + 4));
}

QString menuText(const QString& text)
{
    // Works on a copy because replace() edits in place. "R&D" becomes "R&&D", which a menu shows
    // as "R&D" instead of underlining the D as a mnemonic.
    QString doubled = text;
    return doubled.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace tovanel::EditorKit
