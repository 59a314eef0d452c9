/*
 * Edits a rule made of an all-or-any operator and a list of conditions, and reports the whole rule
 * to its host after every change. The section works on its own copy of the list, with one row
 * widget per condition, and the two are matched by the condition's id rather than by position. An
 * edit in a row comes back through the callbacks set in makeRow, updates the copy and then goes
 * out through notify. Adding and removing change the list and the rows together before the host
 * hears of it, so both agree when onChanged runs.
 */
#include "collections/ui/RuleBuilderSection.h"

#include "collections/ui/ConditionRow.h"
#include "collections/ui/EditorKit.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/FlowLayout.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace tovanel {

RuleBuilderSection::RuleBuilderSection(
    GroupOperator op, QList<EditCondition> conditions, QList<SourceAppOption> knownApps, Host host, QWidget* parent)
    : QWidget(parent)
    , m_op(op)
    , m_conditions(std::move(conditions))
    , m_knownApps(std::move(knownApps))
    , m_host(std::move(host))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    // The sentence wraps after a part that leaves no room for the next (a longer language on a narrow popup),
    // rather than widening the rule builder past the card.
    auto* match = new FlowLayout(6, 4);
    const QFont font = uiFont(12);
    //: Rule builder: the words before the all/any picker.
    PaintedView* before
        = makeTextLabel(QCoreApplication::translate("RuleBuilderSection", "Match"), font, EditorKit::secondaryInk());
    match->addWidget(before);
    QStringList operators;
    for (GroupOperator each : allGroupOperators())
        operators.append(groupOperatorLocalizedLabel(each));
    // The picker speaks in indexes: it starts at the operator's integer value and reads a choice
    // back as a position in allGroupOperators(), so the enum's values must follow that list's
    // order.
    m_group = new EditorKit::PopupPicker(operators, int(m_op), [this](int index) {
        m_op = allGroupOperators().at(index);
        notify();
    });
    m_group->setObjectName(QStringLiteral("collection.editor.groupOp"));
    match->addWidget(m_group);
    //: Rule builder: the words after the all/any picker.
    PaintedView* after = makeTextLabel(
        QCoreApplication::translate("RuleBuilderSection", "of these conditions:"), font, EditorKit::secondaryInk());
    match->addWidget(after);
    // The words as tall as the picker, so they stay centred on its line.
    for (PaintedView* words : {before, after})
        words->setMinimumHeight(m_group->sizeHint().height());
    layout->addLayout(match);

    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(8);
    layout->addLayout(m_rowsLayout);
    // makeRow reports each row's text field to the host, so onFieldShown can run while this
    // constructor is still at work and m_add is not set yet.
    for (const EditCondition& condition : m_conditions) {
        ConditionRow* row = makeRow(condition);
        m_rows.append(row);
        m_rowsLayout->addWidget(row);
    }
    refreshRemovable();

    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = 3;
    style.hoverScale = 1;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.1;
    m_add = new TovanelButton(style);
    //: Rule builder: button that appends a new blank condition row.
    const QString addText = QCoreApplication::translate("RuleBuilderSection", "Add condition");
    const QFont addFont = uiFont(12, QFont::Medium);
    // Both closures hold the text and font by value because they run long after the constructor
    // has returned. The label starts 18 points in and the size allows 20 plus its advance, which
    // leaves 2 points spare at the end.
    m_add->setContent(new PaintedView(
        [addText, addFont](const ViewEnvironment&) {
            return QSizeF(16 + 4 + QFontMetricsF(addFont).horizontalAdvance(addText), QFontMetricsF(addFont).height());
        },
        [addText, addFont](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            const QColor accent = env.resolve(env.accent.base);
            drawSymbol(painter, QRectF(rect.left(), rect.top(), 14, rect.height()), u"plus.circle.fill", 12, accent);
            painter.setFont(addFont);
            painter.setPen(accent);
            painter.drawText(rect.adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, addText);
        }));
    m_add->setObjectName(QStringLiteral("collection.editor.addCondition"));
    m_add->setAccessibleName(addText);
    m_add->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_add, &QAbstractButton::clicked, this, &RuleBuilderSection::addCondition);
    layout->addWidget(m_add, 0, Qt::AlignLeft);
}

ConditionRow* RuleBuilderSection::makeRow(const EditCondition& condition)
{
    ConditionRow::Callbacks callbacks;
    // Copied for onRemove, which outlives the reference passed in; the id also stays the same
    // while the row's condition is edited.
    const QUuid id = condition.id;
    callbacks.onChange = [this](const EditCondition& changed) { rowChanged(changed); };
    callbacks.onRemove = [this, id] { removeCondition(id); };
    // The host's function is looked up when the event happens, so one that was left empty is
    // simply skipped.
    callbacks.onRegexChosen = [this] {
        if (m_host.onRegexChosen)
            m_host.onRegexChosen();
    };
    callbacks.onRegexCleared = [this] {
        if (m_host.onRegexCleared)
            m_host.onRegexCleared();
    };
    auto* row = new ConditionRow(condition, m_knownApps, std::move(callbacks), this);
    if (m_host.onFieldShown)
        m_host.onFieldShown(condition.field(), row->valueField());
    return row;
}

ConditionRow* RuleBuilderSection::row(const QUuid& id) const
{
    for (ConditionRow* row : m_rows)
        if (row->condition().id == id)
            return row;
    return nullptr;
}

// Replaces the stored condition that has the same id and leaves the row widget alone, since the
// change came from there. An id that is not in the list changes nothing, but the host is still
// told.
void RuleBuilderSection::rowChanged(const EditCondition& condition)
{
    for (EditCondition& each : m_conditions)
        if (each.id == condition.id)
            each = condition;
    notify();
}

void RuleBuilderSection::addCondition()
{
    // Without a host function to choose the kind, a new condition starts as contentContains.
    const EditCondition condition
        = EditCondition::blank(m_host.newConditionKind ? m_host.newConditionKind() : CondKind::contentContains);
    m_conditions.append(condition);
    ConditionRow* row = makeRow(condition);
    m_rows.append(row);
    m_rowsLayout->addWidget(row);
    // A child made after its parent is on screen stays hidden until it is shown, and the host
    // should find the row in place when onConditionAdded runs.
    row->show();
    refreshRemovable();
    notify();
    // Called after notify, so the host has already received the list with the new condition in it.
    if (m_host.onConditionAdded)
        m_host.onConditionAdded(m_add);
}

void RuleBuilderSection::removeCondition(const QUuid& id)
{
    m_conditions.removeIf([&id](const EditCondition& condition) { return condition.id == id; });
    // Runs from the end, so removeAt never shifts a row that is still to be visited.
    for (qsizetype index = m_rows.size() - 1; index >= 0; --index) {
        ConditionRow* row = m_rows.at(index);
        if (row->condition().id != id)
            continue;
        m_rows.removeAt(index);
        if (m_host.onFieldGone)
            m_host.onFieldGone(EditorField::condition(id));
        row->hide();
        // The call can come from this row's own onRemove, so the row must live until that has
        // returned. Hiding it first takes it out of the layout at once.
        row->deleteLater();
    }
    refreshRemovable();
    notify();
}

void RuleBuilderSection::setGroupOp(GroupOperator op)
{
    m_op = op;
    m_group->setCurrent(int(op));
    notify();
}

void RuleBuilderSection::refreshRemovable()
{
    // Counted anew after each addition or removal: going from two rows to one takes the remove
    // control from the row that is left, and a second row gives it back to both.
    const bool removable = m_rows.size() >= 2;
    for (ConditionRow* row : m_rows)
        row->setRemovable(removable);
}

void RuleBuilderSection::notify()
{
    // The list is passed by reference to the member, so a host that wants to keep it has to copy
    // it.
    if (m_host.onChanged)
        m_host.onChanged(m_op, m_conditions);
}

} // namespace tovanel
