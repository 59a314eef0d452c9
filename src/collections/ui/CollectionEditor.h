#pragma once

#include "collections/editors/CollectionEditorState.h"
#include "collections/ui/EditorCard.h"
#include "popup/model/values/PopupEditing.h"

#include <functional>

class QLabel;
class QLineEdit;
class QStackedWidget;

namespace tovanel {

class AppSettings;
class CollectionColorPicker;
class RuleBuilderSection;
class SegmentedControl;
class TovanelButton;

// The card in which a collection is made or changed: its name, a hand-filled "Collection" or a rule-based "Auto
// Collection" (the kind tabs only while it is new), a "contains" text or conditions, its colour, and Save or Create;
// an existing collection also offers Delete, which asks "Delete collection?" before it acts. It writes no store: the
// finished collection goes to `onSave`. The keyboard: the name field has the focus as it opens; Tab and Shift+Tab walk
// every control, Up and Down the fixed fields, Return moves on or saves, Left and Right switch the kind of a new one.
class CollectionEditor final : public EditorCard {
    Q_OBJECT

public:
    struct Callbacks {
        std::function<void(const SmartCollection&)> onSave;
        std::function<void()> onCancel;
        std::function<void()> onDelete; // absent: no Delete
    };

    CollectionEditor(bool isNew, const SmartCollection& original, QList<SourceAppOption> knownApps,
        AppSettings& settings, Callbacks callbacks, QWidget* parent = nullptr);

    const CollectionEditorState& state() const { return m_state; }
    bool isNew() const { return m_isNew; }
    bool canSave() const { return m_state.canSave(); }
    // Hands the collection to onSave when it may be saved; nothing otherwise.
    void save();
    void toggleAdvanced();
    void selectKind(CollectionKind kind);
    bool confirmingDelete() const { return m_confirmingDelete; }

    QLineEdit* nameField() const { return m_name; }
    QLineEdit* simpleField() const { return m_simple; }
    SegmentedControl* kindTabs() const { return m_tabs; }
    RuleBuilderSection* ruleBuilder() const { return m_builder; }
    TovanelButton* saveButton() const { return m_save; }
    TovanelButton* deleteButton() const { return m_delete; }
    TovanelButton* confirmDeleteButton() const { return m_confirmDelete; }
    TovanelButton* advancedToggle() const { return m_toggle; }
    CollectionColorPicker* colorPicker() const { return m_colors; }

protected:
    void performCommand(EditorNav::Command command) override;
    void showEvent(QShowEvent* event) override;
    void applyEnvironment() override;

private:
    void refresh();
    void rebuildRuleGroup();
    void syncNav();
    bool moveFocus(int delta);
    void setConfirmingDelete(bool confirming);

    bool m_isNew;
    SmartCollection m_original;
    QList<SourceAppOption> m_knownApps;
    AppSettings& m_settings;
    Callbacks m_callbacks;
    CollectionEditorState m_state;
    bool m_confirmingDelete = false;
    bool m_appeared = false;

    SegmentedControl* m_tabs = nullptr;
    QLabel* m_caption = nullptr;
    QLineEdit* m_name;
    QWidget* m_ruleGroup;
    QWidget* m_simpleBox;
    QLineEdit* m_simple;
    RuleBuilderSection* m_builder = nullptr;
    TovanelButton* m_toggle = nullptr;
    QWidget* m_toggleSlot;
    CollectionColorPicker* m_colors;
    TovanelButton* m_save;
    TovanelButton* m_delete = nullptr;
    QWidget* m_confirmRow = nullptr;
    TovanelButton* m_confirmDelete = nullptr;
};

} // namespace tovanel
