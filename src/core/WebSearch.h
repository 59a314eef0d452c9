#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace tovanel {

// The web-search engine chosen in the settings, stored and coded as its raw value: "google",
// "duckDuckGo", "bing", "off". Declaration order is the order of allWebSearchEngines().
enum class WebSearchEngine { Google, DuckDuckGo, Bing, Off };

const QList<WebSearchEngine>& allWebSearchEngines();
QString webSearchEngineRawValue(WebSearchEngine engine);
// Only an exact raw value names an engine; anything else gives nothing (the settings then keep google).
std::optional<WebSearchEngine> webSearchEngineFromRawValue(QStringView raw);

namespace WebSearchAction {

// The URL a link text opens: the text trimmed of white space and line breaks; nothing when that is empty; the
// parsed URL when it parses as a URL with a scheme; otherwise "https://" followed by the text percent-encoded
// with the link character set (ASCII letters, digits and !$&'()*+,-./:;=@_~), or nothing when that does not
// parse.
std::optional<QUrl> linkURL(const QString& text);

} // namespace WebSearchAction

} // namespace tovanel
