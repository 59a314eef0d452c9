#pragma once

#include "popup/model/header/ScopeBarState.h"
#include "popup/model/header/ScopeBarTexts.h"

#include <QObject>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

class AppSettings;
class PopupModel;

// Everything the scope bar draws, gathered from the popup model, its stores and the settings: the state, the hints
// and spoken labels (in the stored glyph form; the bar shows them in the desktop's words), and whether the context
// editor exists to open. Two equal inputs draw the same strip.
struct ScopeBarInputs {
    ScopeBarState state;
    QStringList chipHints; // one per chip, in order
    QString editHint;
    QString editLabel;
    QString clearHint;
    bool canEditContext = false; // the context editor's view is installed: the pencil and the pills lead to it

    bool operator==(const ScopeBarInputs&) const = default;
};

// The scope, its context (with the labels of its extra rule), the context's collections, whether the scope's
// application has a saved context, the active collection and the kind filter. Main thread only.
ScopeBarState scopeBarStateFromModel(const PopupModel& model);
// What the edit hint asks of the list as it is now.
ScopeBarTexts::Probe scopeBarProbeFromModel(const PopupModel& model);
// False without an identifier or an item in the history; else the item's kind decides (images only with recognised
// text, files never).
bool scopeBarSelectionIsEditable(const PopupModel& model, const std::optional<QUuid>& id);
// Whether the strip carries the edit hint, the only input that reads the selection.
bool scopeBarShowsEditHint(const ScopeBarState& state);
ScopeBarInputs scopeBarInputsFromModel(const PopupModel& model, const AppSettings& settings);

// Watches what the scope bar shows and hands fresh inputs over once per event-loop turn after any of it changed:
// the narrowing, the contexts and collections, the bindings, and what the edit hint's probe reads (query,
// selection, toast, history).
class ScopeBarFeed final : public QObject {
    Q_OBJECT
public:
    ScopeBarFeed(PopupModel& model, AppSettings& settings, std::function<void(const ScopeBarInputs&)> apply,
        QObject* parent = nullptr);
    // Gathers and hands over now.
    void refresh();

private:
    void schedule();

    PopupModel& m_model;
    AppSettings& m_settings;
    std::function<void(const ScopeBarInputs&)> m_apply;
    bool m_scheduled = false;
    bool m_readsSelection = true; // the last inputs had an edit hint (until the first gathering: assume so)
};

} // namespace tovanel
