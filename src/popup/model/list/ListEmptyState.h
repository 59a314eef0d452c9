#pragma once

#include "core/ClipboardFilter.h"
#include "core/keys/HotKeyCombo.h"
#include "core/rules/CollectionKind.h"
#include "settings/HotKeyRoute.h"

#include <QColor>
#include <QString>

#include <optional>

namespace tovanel {

// Why the list is empty, as the empty state reads it from the popup model and the settings.
struct ListEmptyStateInputs {
    QString effectiveQuery;
    struct Collection {
        CollectionKind kind = CollectionKind::manual;
        QString name;
        std::optional<QString> colorID;
    };
    std::optional<Collection> activeCollection; // the collection named by the identifier, when it exists
    bool hasCollectionID = false; // an identifier is set, whether or not its collection exists
    enum class Scope { none, app, context };
    Scope scope = Scope::none;
    std::optional<QString> scopeAppName;
    QString contextName; // empty when the context is gone
    ClipboardFilter filter;
    qint64 totalCount = 0;
    // The global hot key as users read it; nothing when none is set or it is unavailable (see emptyStateHotKeyText).
    std::optional<QString> hotKeyText;
    // The command to bind where the hot key is heard only over some windows (see emptyStateToggleCommand): named
    // instead of the hot key.
    std::optional<QString> toggleCommand;
    // The key store gave no keys: nothing of this run's history is saved.
    bool historyInMemoryOnly = false;
};

// What the empty state shows: the symbol and its colour (nothing: the faint ink), the title, the hint, and the reset
// button's label when it shows.
struct ListEmptyStateContent {
    QString symbol;
    std::optional<QColor> iconColor;
    QString title;
    QString hint;
    std::optional<QString> resetLabel;
    bool operator==(const ListEmptyStateContent&) const = default;
};

ListEmptyStateContent listEmptyStateContent(const ListEmptyStateInputs& inputs);

// The sentence telling the user that the key store gave no keys and this run's history is lost at quit: the empty
// history's hint, and the footer note's hover hint once the history holds items.
QString historyInMemoryOnlyText();

// The hot key the empty history names: the current combo as users read it, but nothing when none is set or it is
// unavailable (another program holds it), so the hint sends the user to the tray icon instead of a key that does
// nothing.
std::optional<QString> emptyStateHotKeyText(const HotKeyCombo& combo, bool hotKeyUnavailable);

// The command the empty history names instead of the hot key on a Wayland desktop without a shortcuts portal to carry
// it, where the key is heard only while an X11 window has the keyboard: the popup opens over every window through the
// command bound to a key in the desktop's own settings. Nothing elsewhere (X11, or the portal carries the key).
std::optional<QString> emptyStateToggleCommand(const HotKeyRoute& route);

} // namespace tovanel
