/*
 * Answers accessibility queries about a painted row from a state that the provider builds on
 * request. forRow gathers that state from the row, its settings and callbacks; the text,
 * rectangle, state and action methods then fetch one and read the part they need. Nothing is
 * cached between calls, so the row may be gone by the next query, and without a state the answers
 * are empty.
 */
#include "popup/views/rows/ClipRowAccessible.h"

#include "popup/model/list/RowLineCache.h"
#include "popup/views/rows/SpokenLabels.h"

#include <QWindow>

namespace tovanel {

ClipRowAccessibleState ClipRowAccessibleState::forRow(const ClipRowRender& row, const ClipRowSettings& settings,
    const ClipRowCallbacks& callbacks, std::function<void()> copyWithFlash, const QRect& rect, const QDateTime& now)
{
    ClipRowAccessibleState state;
    // The label below must get the same two masking flags as this line, so that the spoken text
    // hides what the drawn text hides.
    const QString line = RowLineCache::line(row.entry, row.maskSensitive, row.maskLinks);
    state.label = SpokenLabels::entryRowAccessibilityLabel(row.entry, line, row.maskSensitive, row.maskLinks, now);
    state.hint = SpokenLabels::entryRowAccessibilityHint(settings.bindings);
    state.selected = row.selected;
    state.identifier = ClipRowActions::accessibilityIdentifier(row.entry.id);
    state.rect = rect;
    state.actions = ClipRowActions::spokenActions(
        row, ClipRowActions::webVerb(row.entry, settings.webSearchEngine), callbacks, std::move(copyWithFlash));
    return state;
}

ClipRowAccessible::ClipRowAccessible(QWidget* host, StateProvider provider)
    : m_host(host)
    , m_provider(std::move(provider))
{ }

bool ClipRowAccessible::isValid() const
{
    // Runs the provider in full, so validity costs as much as building a state.
    return m_host && m_provider && m_provider().has_value();
}

QWindow* ClipRowAccessible::window() const
{
    // The handle belongs to the top-level widget and is null until that widget has a native
    // window.
    return m_host ? m_host->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ClipRowAccessible::parent() const
{
    return m_host ? QAccessible::queryAccessibleInterface(m_host) : nullptr;
}

QAccessibleInterface* ClipRowAccessible::child(int) const
{
    return nullptr;
}

int ClipRowAccessible::childCount() const
{
    return 0;
}

int ClipRowAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* ClipRowAccessible::childAt(int, int) const
{
    return nullptr;
}

QString ClipRowAccessible::text(QAccessible::Text t) const
{
    const auto state = m_provider ? m_provider() : std::nullopt;
    if (!state) {
        return {};
    }
    switch (t) {
    case QAccessible::Name:
        return state->label;
    case QAccessible::Description:
        return state->hint;
    case kIdentifierText:
        return state->identifier;
    default:
        return {};
    }
}

QRect ClipRowAccessible::rect() const
{
    const auto state = m_provider ? m_provider() : std::nullopt;
    if (!state || !m_host) {
        return {};
    }
    // Only the corner needs mapping to the screen; the size carries over unchanged.
    return QRect(m_host->mapToGlobal(state->rect.topLeft()), state->rect.size());
}

QAccessible::State ClipRowAccessible::state() const
{
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    const auto current = m_provider ? m_provider() : std::nullopt;
    if (current && current->selected) {
        state.selected = true;
        // The list's active descendant while its window has the keyboard (the search field holds it): focused, as
        // screen readers expect of the element they are told moved.
        state.focused = m_host && m_host->isVisible() && m_host->window()->isActiveWindow();
    }
    return state;
}

void* ClipRowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface) {
        // The cast matters: with two base classes the action interface sits at its own address,
        // and the caller turns the void pointer straight back into that type.
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
}

QStringList ClipRowAccessible::actionNames() const
{
    const auto state = m_provider ? m_provider() : std::nullopt;
    QStringList names;
    if (state) {
        for (const auto& action : state->actions) {
            names.append(action.name);
        }
    }
    return names;
}

void ClipRowAccessible::doAction(const QString& actionName)
{
    // This local copy keeps the callables alive while one runs, even if the action removes the
    // row.
    const auto state = m_provider ? m_provider() : std::nullopt;
    if (!state) {
        return;
    }
    for (const auto& action : state->actions) {
        // Matches the translated names that actionNames hands out. The first match ends the
        // search, and an unknown name does nothing.
        if (action.name == actionName) {
            if (action.run) {
                action.run();
            }
            return;
        }
    }
}

} // namespace tovanel
