/*
 * Edits one rule condition held in m_condition, the single state that the pickers, the text field
 * and the application menu write to. Edits that alter the value area go through refreshValue(),
 * which picks the visible value widget, checks a pattern and lays the row out again; changed()
 * then hands the whole condition to the owner. Layout rests on layoutRows(), which both measures
 * and places, so the height promised to the parent and the geometry applied come from the same
 * arithmetic. It reads the widgets' hidden flags, so visibility has to be settled before it runs.
 */
#include "collections/ui/ConditionRow.h"

#include "collections/ui/EditorKit.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/KitMenuStyle.h"
#include "ui/controls/TovanelButton.h"
#include "ui/images/AppIconCache.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace tovanel {

namespace {

constexpr int kSpacing = 6;
constexpr int kPadY = 2;
constexpr int kMessageSpacing = 3;
constexpr int kFieldMinWidth = 120;

// The order matters: the constructor treats index 1 as the negated form.
QStringList polarityTitles()
{
    return {
        //: Collection editor condition polarity: keep clips that match this condition.
        QCoreApplication::translate("ConditionRow", "Include"),
        //: Collection editor condition polarity: drop clips that match this condition (negate it).
        QCoreApplication::translate("ConditionRow", "Exclude"),
    };
}

// Titles follow allCondKinds(), since the constructor maps a picked index back through that same
// list.
QStringList kindTitles()
{
    QStringList titles;
    for (CondKind kind : allCondKinds())
        titles.append(condKindTitle(kind));
    return titles;
}

QStringList typeTitles()
{
    QStringList titles;
    for (ClipboardContentType type : allContentTypes())
        titles.append(contentTypeLocalizedName(type));
    return titles;
}

// Identifies an application by its bundle ID, or by its name when it has no ID. An empty key means
// that no application is chosen.
QString optionKey(const QString& bundleID, const QString& name)
{
    return bundleID.isEmpty() ? name : bundleID;
}

// The application's icon at 14 × 14, the generic application icon when none is known.
QIcon appIcon(const QString& bundleID)
{
    std::optional<QIcon> icon = bundleID.isEmpty() ? std::nullopt : AppIconCache::shared().icon(bundleID);
    const QIcon chosen = icon ? *icon : QIcon::fromTheme(QStringLiteral("application-x-executable"));
    return QIcon(chosen.pixmap(14, 14));
}

// The "from app" button: the chosen application's icon and name (or "Choose app…") and a small chevron.
class SourceAppButton final : public QWidget {
public:
    // The condition comes through a function, so title, size and painting read the row's present
    // state and there is no copy to keep in step.
    SourceAppButton(std::function<EditCondition()> condition, std::function<void()> onPress)
        : m_condition(std::move(condition))
        , m_onPress(std::move(onPress))
    {
        setObjectName(QStringLiteral("collection.editor.condition.sourceApp"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }
    QString title() const
    {
        const EditCondition c = m_condition();
        if (optionKey(c.sourceBundleID, c.sourceName).isEmpty())
            //: Collection editor: 'from app' picker placeholder.
            return QCoreApplication::translate("ConditionRow", "Choose app…");
        return c.sourceName.isEmpty() ? c.sourceBundleID : c.sourceName;
    }
    QSize sizeHint() const override
    {
        const EditCondition c = m_condition();
        const bool icon = !optionKey(c.sourceBundleID, c.sourceName).isEmpty();
        const double text = QFontMetricsF(uiFont(12)).horizontalAdvance(title());
        // 7 points of padding on each side, 18 for the icon and its gap, the text, then 4 + 10 for
        // the chevron. A text 60.2 wide with an icon gives 106.2, rounded up to 107.
        return QSize(int(std::ceil(14 + (icon ? 18 : 0) + text + 4 + 10)), 22);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ViewEnvironment env = ViewEnvironment::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        painter.fillPath(path, env.resolve(EditorKit::fieldFill()));
        const EditCondition c = m_condition();
        double x = 7;
        if (!optionKey(c.sourceBundleID, c.sourceName).isEmpty()) {
            appIcon(c.sourceBundleID).paint(&painter, QRect(int(x), (height() - 14) / 2, 14, 14));
            x += 18;
        }
        painter.setFont(uiFont(12));
        painter.setPen(env.resolve(EditorKit::primaryInk()));
        // The last 17 points are the chevron's 10 and the padding's 7. At width 107 with an icon
        // the text starts at 25 and gets 107 - 25 - 17 = 65 points, enough for the 60.2 measured.
        painter.drawText(QRectF(x, 0, width() - x - 17, height()), Qt::AlignLeft | Qt::AlignVCenter, title());
        drawSymbol(painter, QRectF(width() - 17, 0, 10, height()), u"chevron.up.chevron.down", 8,
            env.resolve(EditorKit::tertiaryInk()));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        m_onPress();
    }

private:
    std::function<EditCondition()> m_condition;
    std::function<void()> m_onPress;
};

} // namespace

ConditionRow::ConditionRow(
    const EditCondition& condition, QList<SourceAppOption> knownApps, Callbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_condition(condition)
    , m_knownApps(std::move(knownApps))
    , m_callbacks(std::move(callbacks))
{
    setObjectName(QStringLiteral("collection.editor.condition"));
    // The callbacks of the pickers write to m_condition first and report afterwards, so the owner
    // receives the new value.
    m_polarity = new EditorKit::PopupPicker(
        polarityTitles(), m_condition.negated ? 1 : 0,
        [this](int index) {
            m_condition.negated = index == 1;
            changed();
        },
        this);
    m_polarity->setObjectName(QStringLiteral("collection.editor.condition.not"));
    // The kind's numeric value serves as the picker's index while a pick is looked up in
    // allCondKinds(), so that list has to follow the enum's values from 0 without gaps. The type
    // picker below relies on the same rule for allContentTypes().
    m_kind = new EditorKit::PopupPicker(
        kindTitles(), int(m_condition.kind), [this](int index) { pickKind(allCondKinds().at(index)); }, this);
    m_kind->setObjectName(QStringLiteral("collection.editor.condition.kind"));
    m_type = new EditorKit::PopupPicker(
        typeTitles(), int(m_condition.type),
        [this](int index) {
            m_condition.type = allContentTypes().at(index);
            changed();
        },
        this);
    m_field = EditorKit::plainField(12, QStringLiteral("collection.editor.condition.value"));
    m_field->setText(m_condition.text);
    m_fieldFrame = new EditorKit::FieldFrame(m_field, 6, 8, 5, this);
    // textEdited fires for the user's typing only, so text set from code is not reported back as a
    // change. Each edit refreshes first, which renews the pattern's message before the owner hears
    // of it.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_condition.text = text;
        refreshValue();
        changed();
    });
    m_appButton = new SourceAppButton([this] { return m_condition; }, [this] { openSourceMenu(); });
    m_appButton->setParent(this);
    //: Collection editor: 'from app' picker, no source apps in history yet.
    m_noApps = new QLabel(QCoreApplication::translate("ConditionRow", "No apps seen yet"), this);
    m_noApps->setFont(uiFont(12));
    ButtonStyle removeStyle;
    removeStyle.surface = ButtonStyle::Rounded {6};
    removeStyle.labelPadding = 5;
    removeStyle.hoverScale = 1.06;
    removeStyle.pressScale = 0.9;
    removeStyle.hoverBrighten = 0;
    m_remove = new TovanelButton(removeStyle, this);
    m_remove->setContent(makeSymbolLabel(QStringLiteral("xmark.circle.fill"), 13, EditorKit::tertiaryInk()));
    m_remove->setObjectName(QStringLiteral("collection.editor.condition.remove"));
    //: VoiceOver label of the ✕ that deletes one rule condition in the collection editor.
    m_remove->setAccessibleName(QCoreApplication::translate("ConditionRow", "Remove"));
    connect(m_remove, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onRemove)
            m_callbacks.onRemove();
    });
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("collection.editor.condition.error"));
    // As plain text, characters such as "<" in the message are shown instead of being read as
    // markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setFont(uiFont(10));
    QPalette red = m_message->palette();
    red.setColor(QPalette::WindowText, Palette::danger());
    m_message->setPalette(red);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Comes last because it touches the widgets made above, and it gives them their first
    // visibility and geometry. The remove button starts hidden here, since m_removable is false
    // until setRemovable() changes it.
    refreshValue();
}

void ConditionRow::setRemovable(bool removable)
{
    if (m_removable == removable)
        return;
    m_removable = removable;
    // The button takes room on the first line, so its coming or going can also switch the row
    // between its one-line and two-line forms.
    layoutRows(width(), true);
    updateGeometry();
}

QString ConditionRow::regexMessage() const
{
    // isHidden() tells whether this label itself was hidden; isVisible() would also be false while
    // a parent is not shown, and the message would then be lost.
    return m_message->isHidden() ? QString() : m_message->text();
}

void ConditionRow::pickKind(CondKind kind)
{
    // Only the kind changes. The text, type and application stay in the condition, so going back
    // to an earlier kind brings its value back.
    m_condition.kind = kind;
    // Needed when the call does not come from the picker, which would otherwise keep showing the
    // old kind.
    m_kind->setCurrent(int(kind));
    refreshValue();
    changed();
    // Runs after changed(), so the owner already holds the new kind when it hears about the
    // pattern. Kinds other than these three call neither callback.
    if (kind == CondKind::contentRegex) {
        if (m_callbacks.onRegexChosen)
            m_callbacks.onRegexChosen();
    } else if (kind == CondKind::contentContains || kind == CondKind::noteContains) {
        if (m_callbacks.onRegexCleared)
            m_callbacks.onRegexCleared();
    }
}

void ConditionRow::changed()
{
    if (m_callbacks.onChange)
        m_callbacks.onChange(m_condition);
}

// Brings the value area in line with the condition: visibility first, then the pattern's message,
// then the layout, which depends on both.
void ConditionRow::refreshValue()
{
    const CondKind kind = m_condition.kind;
    const bool text = condKindTakesText(kind);
    m_fieldFrame->setVisible(text);
    m_field->setPlaceholderText(kind == CondKind::contentRegex ? tr("pattern") : tr("text"));
    m_type->setVisible(kind == CondKind::typeIs);
    const bool source = kind == CondKind::sourceAppIs;
    // The options include a chosen application missing from the known ones, so the button still
    // appears for it when the known list is empty; the "No apps seen yet" label needs both to be
    // missing.
    const bool anyApps = !appOptions(m_condition, m_knownApps).isEmpty();
    m_appButton->setVisible(source && anyApps);
    m_noApps->setVisible(source && !anyApps);
    QPalette faint = m_noApps->palette();
    // The label stores a resolved colour, not a themed one, so it has to be resolved again on each
    // refresh to follow the environment.
    faint.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(EditorKit::tertiaryInk()));
    m_noApps->setPalette(faint);
    const std::optional<QString> problem
        = kind == CondKind::contentRegex ? regexProblem(m_condition.text) : std::nullopt;
    m_message->setText(problem.value_or(QString()));
    m_message->setVisible(problem.has_value());
    // The button's width depends on the chosen name, which may just have changed.
    m_appButton->updateGeometry();
    layoutRows(width(), true);
    updateGeometry();
}

// With A and B known, choosing B or nothing returns A, B unchanged, while a chosen X that is not
// among them gives X, A, B. Comparison is by key, so an entry with the same bundle ID but another
// name still counts as known.
QList<SourceAppOption> ConditionRow::appOptions(const EditCondition& condition, const QList<SourceAppOption>& knownApps)
{
    const QString key = optionKey(condition.sourceBundleID, condition.sourceName);
    if (key.isEmpty())
        return knownApps;
    for (const SourceAppOption& option : knownApps)
        if (optionKey(option.bundleID, option.name) == key)
            return knownApps;
    // Without a name the bundle ID is listed in its place, so the entry is not blank.
    QList<SourceAppOption> options {
        {condition.sourceBundleID, condition.sourceName.isEmpty() ? condition.sourceBundleID : condition.sourceName}};
    return options + knownApps;
}

void ConditionRow::openSourceMenu()
{
    if (!m_appButton->window())
        return;
    const QString key = optionKey(m_condition.sourceBundleID, m_condition.sourceName);
    QMenu menu(this);
    const QList<SourceAppOption> options = appOptions(m_condition, m_knownApps);
    for (qsizetype index = 0; index < options.size(); ++index) {
        const SourceAppOption& option = options.at(index);
        QAction* action = menu.addAction(appIcon(option.bundleID), EditorKit::menuText(option.name));
        action->setCheckable(true);
        action->setChecked(optionKey(option.bundleID, option.name) == key);
        // The action carries its index in the local options list, which may hold one entry more
        // than m_knownApps and therefore must be the list used to look the pick up.
        action->setData(int(index));
    }
    KitMenuStyle::apply(&menu);
    QPointer<ConditionRow> self(this);
    QAction* picked = menu.exec(EditorKit::menuPoint(m_appButton));
    if (!self || !picked)
        return;
    const SourceAppOption option = options.value(picked->data().toInt());
    // Both fields are replaced together; an old bundle ID left beside a new name would still
    // decide the key.
    m_condition.sourceBundleID = option.bundleID;
    m_condition.sourceName = option.name;
    refreshValue();
    changed();
}

// Returns the first value widget not explicitly hidden, or null when all four are. Testing
// isHidden() makes this work before the row is shown.
static QWidget* valueWidgetOf(QWidget* field, QWidget* type, QWidget* app, QWidget* noApps)
{
    for (QWidget* widget : {field, type, app, noApps})
        if (!widget->isHidden())
            return widget;
    return nullptr;
}

// Sums the size hints and the gaps between them, counting the text field as at least 120. With
// pickers of 80 and 120, a field hint of 100 and a remove button of 23, that is 80 + 6 + 120 + 6 +
// 120 = 332, plus 6 + 23 = 361.
int ConditionRow::wideWidth() const
{
    int width = m_polarity->sizeHint().width() + kSpacing + m_kind->sizeHint().width();
    if (QWidget* value = valueWidgetOf(m_fieldFrame, m_type, m_appButton, m_noApps))
        width += kSpacing + std::max(value == m_fieldFrame ? kFieldMinWidth : 0, value->sizeHint().width());
    if (m_removable)
        width += kSpacing + m_remove->sizeHint().width();
    return width;
}

// Computes the row's height for a width and moves the widgets only when `apply` is set. With
// pickers 24 high and a field 28 high, no remove button and no message, the wide form gives 2 + 28
// + 2 = 32 and the narrow one 2 + 24 + 6 + 28 + 2 = 62.
int ConditionRow::layoutRows(int width, bool apply)
{
    const bool wide = width >= wideWidth();
    // Recorded only when applied, so a height query for some other width does not disturb what
    // isWide() reports.
    if (apply)
        m_wide = wide;
    QWidget* value = valueWidgetOf(m_fieldFrame, m_type, m_appButton, m_noApps);
    const QSize polarity = m_polarity->sizeHint();
    const QSize kind = m_kind->sizeHint();
    const QSize remove = m_remove->sizeHint();
    const int valueHeight = value ? value->sizeHint().height() : 0;
    int y = kPadY;
    // The remove button counts only while the row is removable, and the value only while it shares
    // this line.
    int lineHeight = std::max({polarity.height(), kind.height(), m_removable ? remove.height() : 0});
    if (wide)
        lineHeight = std::max(lineHeight, valueHeight);
    auto place = [&](QWidget* widget, int x, int w, int h, int top) {
        // Centres the widget in the line: one 24 high in a line of 28 is placed 2 points lower.
        if (apply)
            widget->setGeometry(x, top + (lineHeight - h) / 2, w, h);
    };
    place(m_polarity, 0, polarity.width(), polarity.height(), y);
    place(m_kind, polarity.width() + kSpacing, kind.width(), kind.height(), y);
    int right = width;
    if (m_removable) {
        place(m_remove, width - remove.width(), remove.width(), remove.height(), y);
        right -= remove.width() + kSpacing;
    }
    if (apply)
        m_remove->setVisible(m_removable);
    int bottom = y + lineHeight;
    if (value) {
        if (wide) {
            const int x = polarity.width() + kind.width() + 2 * kSpacing;
            // The text field takes the space left, other values at most their hint. With the
            // widths of the example at wideWidth(), x is 212, the right limit is 361 - 23 - 6 =
            // 332 and the field gets 120, exactly its minimum. The clamp to 0 keeps a width from
            // going negative.
            const int w = value == m_fieldFrame ? std::max(0, right - x)
                                                : std::min(value->sizeHint().width(), std::max(0, right - x));
            place(value, x, w, valueHeight, y);
        } else {
            const int top = bottom + kSpacing;
            const int w = value == m_fieldFrame ? width : std::min(value->sizeHint().width(), width);
            if (apply)
                value->setGeometry(0, top, w, valueHeight);
            bottom = top + valueHeight;
        }
    }
    if (!m_message->isHidden()) {
        const int top = bottom + kMessageSpacing;
        // The message gets the height it needs but no more than two lines, so a long one cannot
        // stretch the row further. The width passed is at least 1, even before the row has a real
        // size.
        const int lines = std::min(m_message->heightForWidth(std::max(1, width)),
            int(std::ceil(2 * QFontMetricsF(m_message->font()).lineSpacing())));
        if (apply)
            m_message->setGeometry(0, top, width, lines);
        bottom = top + lines;
    }
    return bottom + kPadY;
}

int ConditionRow::heightForWidth(int width) const
{
    // The cast is there because layoutRows() can also apply. With `apply` false it changes neither
    // members nor geometry, which this const method depends on.
    return const_cast<ConditionRow*>(this)->layoutRows(width, false);
}

QSize ConditionRow::sizeHint() const
{
    return QSize(wideWidth(), heightForWidth(wideWidth()));
}

QSize ConditionRow::minimumSizeHint() const
{
    // A minimum width of 0 lets a layout make the row narrower than its wide form, which is what
    // brings up the two-line form.
    return QSize(0, heightForWidth(wideWidth()));
}

bool ConditionRow::event(QEvent* event)
{
    // Both events can change how colours resolve, and the environment seen during construction may
    // differ from the one in force once the row is shown.
    if (event->type() == EnvironmentChangeEvent::eventType() || event->type() == QEvent::Show)
        refreshValue();
    return QWidget::event(event);
}

void ConditionRow::resizeEvent(QResizeEvent*)
{
    const bool wasWide = m_wide;
    layoutRows(width(), true);
    // The preferred height changes when the form flips, so the parent layout has to ask again; a
    // resize that keeps the form does not trigger this.
    if (wasWide != m_wide)
        updateGeometry();
}

} // namespace tovanel
