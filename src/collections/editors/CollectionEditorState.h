#pragma once

#include "collections/editors/EditCondition.h"
#include "core/rules/SmartCollection.h"

#include <optional>

namespace tovanel {

// The collection editor's working copy: what the user changes until Save, Cancel or Delete.
struct CollectionEditorState {
    QString name;
    CollectionKind kind = CollectionKind::manual;
    std::optional<QString> colorID;
    bool isAdvanced = false;
    QString simpleText;
    GroupOperator groupOp = GroupOperator::all;
    QList<EditCondition> conditions;

    bool operator==(const CollectionEditorState&) const = default;

    // From the collection under edit: a simple rule shows its text with one condition behind it (a pattern when the
    // collection last used one), an advanced rule its conditions (one blank "contains" for an empty list).
    static CollectionEditorState seeded(const SmartCollection& original);
    // The height the scroll area assumes until its content is measured: 60 manual, 156 simple, 132 + 44 per condition.
    static double initialContentHeight(const SmartCollection& original);

    // A name that is not blank (spaces and tabs), and for an auto collection a text that is not blank or a complete
    // condition and no pattern the engine refuses.
    bool canSave() const;
    // The collection handed to the popup: the name trimmed of spaces, a manual one with its members and an empty
    // simple rule, an auto one with its rule and no members. Does not test canSave().
    SmartCollection saved(const SmartCollection& original) const;
    // The remembered match kind after a save: nothing in the simple form or without a text condition, else whether a
    // condition is a pattern.
    std::optional<bool> regexDefaultAfterSave() const;
    // The form toggle. Into the simple form the first "contains" text comes along; into the advanced form a list
    // without a complete condition is replaced by one condition holding the simple text, of the remembered kind.
    void toggleAdvanced(bool regexDefault);
    QList<EditorField> conditionFields() const { return tovanel::conditionFields(conditions); }
};

} // namespace tovanel
