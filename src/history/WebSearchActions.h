#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/WebSearch.h"

#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace tovanel {

// The engine's search URL for a query: "https://", the engine's host and path, "?q=" and the query trimmed of white
// space, cut to its first 600 characters and percent-encoded (everything but ASCII letters, digits and
// !$'()*,-./:;@_~ is escaped, so "&", "=", "+" and "?" in the query are escaped too). Nothing for the engine `off`
// or a query of white space only.
std::optional<QUrl> webSearchURL(WebSearchEngine engine, QStringView query);

namespace WebSearchAction {

// What the web command does for one item.
enum class Kind {
    Open, // open the URL (a link item)
    Reveal, // reveal the file (a file item)
    Search, // open the search URL
    Unavailable, // nothing
};

struct Action {
    Kind kind = Kind::Unavailable;
    QUrl url;
    bool operator==(const Action&) const = default;
};

// Links open (or are searched when their text is no URL), files are revealed, images are searched by their
// recognised text, everything else by its text.
Action forEntry(const ClipboardEntry& item, WebSearchEngine engine);

// What the command does for the item, without building a search URL (a toolbar shows its symbol).
Kind kindFor(const ClipboardEntry& item, WebSearchEngine engine);
// Whether the command does something for the item, without building a search URL.
bool isAvailable(const ClipboardEntry& item, WebSearchEngine engine);

// "Reveal in File Manager" for files, "Open link" for links, "Search web" for the rest, translated.
QString verbTitle(const ClipboardEntry& item);

} // namespace WebSearchAction

} // namespace tovanel
