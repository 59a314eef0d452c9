/*
 * Turns an action already worked out for an item into one call on the desktop and reports the
 * outcome. The URL is vetted first, so a refused one reaches neither injected function.
 */
#include "history/WebActionLauncher.h"

namespace tovanel {

WebActionLauncher::WebActionLauncher(OpenURL openURL, RevealFile revealFile)
    : m_openURL(std::move(openURL))
    , m_revealFile(std::move(revealFile))
{ }

bool WebActionLauncher::isOpenable(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return true;
    // A web URL without a host is refused; mailto has none, so it is accepted above.
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

WebActionLauncher::Outcome WebActionLauncher::perform(const WebSearchAction::Action& action) const
{
    using WebSearchAction::Kind;
    switch (action.kind) {
    case Kind::Open:
    case Kind::Search:
        if (!isOpenable(action.url))
            return Outcome::Refused;
        // An empty function counts as a failure, since calling it would throw.
        return m_openURL && m_openURL(action.url) ? Outcome::Opened : Outcome::Failed;
    case Kind::Reveal:
        if (!action.url.isLocalFile())
            return Outcome::Refused;
        return m_revealFile && m_revealFile(action.url) ? Outcome::Revealed : Outcome::Failed;
    case Kind::Unavailable:
        break;
    }
    return Outcome::Unavailable;
}

} // namespace tovanel
