#pragma once

namespace tovanel {

class PopupRootView;
class ScopeBar;

// Puts the scope bar into the root view's slot under the search field and keeps it fed from the popup model: its
// chips take their narrowing back through the model's narrowing operations, ✕ leaves the scope, and the pencil and
// the pills open the context editor for the scope (offered only while the root view has the editor's view). The
// root view shows the strip while it holds a chip. Call after the editors are installed.
ScopeBar* installScopeBar(PopupRootView& root);

} // namespace tovanel
