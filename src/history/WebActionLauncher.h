#pragma once

#include "history/WebSearchActions.h"

#include <QUrl>

#include <functional>

namespace tovanel {

// Carries out an item's web action through the desktop. The desktop calls are injected: the application passes
// QDesktopServices::openUrl and the file manager's "show items" call; tests pass recorders.
//
// Only http, https and mailto URLs are handed to the desktop. A link item may hold any URL, and on this desktop
// opening a file:, desktop-entry or custom-scheme URL can start a program, so such links are refused rather than
// opened. A file item is only ever revealed in the file manager, never opened.
class WebActionLauncher {
public:
    using OpenURL = std::function<bool(const QUrl&)>;
    using RevealFile = std::function<bool(const QUrl&)>;

    enum class Outcome {
        Opened, // the URL or search was handed to the desktop
        Revealed, // the file was shown in the file manager
        Refused, // the link's scheme is not one we open
        Unavailable, // the action does nothing for this item
        Failed, // the desktop reported a failure
    };

    WebActionLauncher(OpenURL openURL, RevealFile revealFile);

    // Whether a URL may be handed to the desktop's opener: http, https or mailto.
    static bool isOpenable(const QUrl& url);

    Outcome perform(const WebSearchAction::Action& action) const;

private:
    OpenURL m_openURL;
    RevealFile m_revealFile;
};

} // namespace tovanel
