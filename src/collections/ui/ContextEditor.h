#pragma once

#include "collections/editors/AddSourceMenu.h"
#include "collections/editors/ContextEditorState.h"
#include "collections/ui/EditorCard.h"

#include <functional>

class QMenu;

namespace tovanel {

class RuleBuilderSection;
class TovanelButton;

// The card in which the context of one application is made or changed: "Show clips from" its sources as chips (a
// click removes one; "Add…" opens the menu of applications, kinds and collections to add), "Also require" the
// conditions every clip must also meet (behind "Add condition" until it has some), and Create or Save; a stored
// context also offers "Remove Context". It writes no store: the finished context goes to `onSave`. Tab and Shift+Tab
// walk every control in reading order; the first of them has the keyboard as it opens.
class ContextEditor final : public EditorCard {
    Q_OBJECT

public:
    struct Inputs {
        AppContext seed;
        bool isNew = true;
        QList<SmartCollection> allCollections;
        bool collectionsKnown = true;
        QList<SourceAppOption> knownApps;
        std::function<QList<SourceAppTally>()> historyAppTallies;
    };
    struct Callbacks {
        std::function<void(const AppContext&)> onSave;
        std::function<void()> onCancel;
        std::function<void()> onDelete; // absent: no "Remove Context"
    };

    ContextEditor(Inputs inputs, Callbacks callbacks, QWidget* parent = nullptr);

    const ContextEditorState& state() const { return m_state; }
    const AppContext& seed() const { return m_inputs.seed; }
    bool canSave() const { return m_state.canSave(); }
    // Hands the context to onSave when it may be saved; nothing otherwise.
    void save();
    void revealConditions();
    // The menu of one opening of "Add…", built fresh (not shown); a pick changes the sources.
    QMenu* buildAddMenu(QWidget* parent);
    void openAddMenu();

    QList<TovanelButton*> chipButtons() const { return m_chips; }
    TovanelButton* addChip() const { return m_addChip; }
    TovanelButton* revealButton() const { return m_reveal; }
    RuleBuilderSection* ruleBuilder() const { return m_builder; }
    TovanelButton* saveButton() const { return m_save; }
    TovanelButton* removeButton() const { return m_remove; }

protected:
    void performCommand(EditorNav::Command command) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void rebuildChips();
    void showBuilder();
    void syncNav();
    TovanelButton* makeChip(const ContextSourceChip& chip);

    Inputs m_inputs;
    Callbacks m_callbacks;
    ContextEditorState m_state;
    bool m_appeared = false;
    QWidget* m_chipBox;
    class FlowLayout* m_flow;
    QList<TovanelButton*> m_chips;
    TovanelButton* m_addChip = nullptr;
    QWidget* m_ruleSection;
    TovanelButton* m_reveal = nullptr;
    RuleBuilderSection* m_builder = nullptr;
    TovanelButton* m_save;
    TovanelButton* m_remove = nullptr;
};

} // namespace tovanel
