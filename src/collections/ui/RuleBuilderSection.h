#pragma once

#include "collections/editors/EditCondition.h"
#include "popup/model/values/PopupEditing.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace tovanel {

class ConditionRow;
class TovanelButton;
namespace EditorKit {
class PopupPicker;
}

// An advanced rule in both editors: "Match [All|Any] of these conditions:", one row per condition, and "Add
// condition". It keeps no rule of its own: every change goes to the host at once through `onChanged`, and the host
// owns the list. The last remaining row cannot be removed.
class RuleBuilderSection final : public QWidget {
    Q_OBJECT

public:
    struct Host {
        std::function<void(GroupOperator, const QList<EditCondition>&)> onChanged;
        std::function<CondKind()> newConditionKind;
        std::function<void()> onRegexChosen;
        std::function<void()> onRegexCleared;
        // A row's text field came or went, for the host's focus requests.
        std::function<void(const EditorField&, QWidget*)> onFieldShown;
        std::function<void(const EditorField&)> onFieldGone;
        // A condition was added: `addButton` sits under its new row.
        std::function<void(QWidget* addButton)> onConditionAdded;
    };

    RuleBuilderSection(GroupOperator op, QList<EditCondition> conditions, QList<SourceAppOption> knownApps, Host host,
        QWidget* parent = nullptr);

    GroupOperator groupOp() const { return m_op; }
    const QList<EditCondition>& conditions() const { return m_conditions; }
    const QList<ConditionRow*>& rows() const { return m_rows; }
    ConditionRow* row(const QUuid& id) const;
    TovanelButton* addButton() const { return m_add; }
    EditorKit::PopupPicker* groupPicker() const { return m_group; }

    void addCondition();
    void removeCondition(const QUuid& id);
    void setGroupOp(GroupOperator op);

private:
    ConditionRow* makeRow(const EditCondition& condition);
    void rowChanged(const EditCondition& condition);
    void refreshRemovable();
    void notify();

    GroupOperator m_op;
    QList<EditCondition> m_conditions;
    QList<SourceAppOption> m_knownApps;
    Host m_host;
    QVBoxLayout* m_rowsLayout;
    QList<ConditionRow*> m_rows;
    EditorKit::PopupPicker* m_group;
    TovanelButton* m_add;
};

} // namespace tovanel
