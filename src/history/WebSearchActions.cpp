#include "history/WebSearchActions.h"

#include "history/GraphemeBoundaries.h"
#include "history/TextFolding.h"

#include <QCoreApplication>

namespace tovanel {

namespace {

constexpr qsizetype kMaximumQueryCharacters = 600;

// The fixed part of each engine's search URL, up to and including "?q=".
QByteArray searchPrefix(WebSearchEngine engine)
{
    switch (engine) {
    case WebSearchEngine::Google:
        return QByteArrayLiteral("https://www.google.com/search?q=");
    case WebSearchEngine::DuckDuckGo:
        return QByteArrayLiteral("https://duckduckgo.com/?q=");
    case WebSearchEngine::Bing:
        return QByteArrayLiteral("https://www.bing.com/search?q=");
    case WebSearchEngine::Off:
        break;
    }
    return {};
}

QStringView firstCharacters(QStringView text, qsizetype count)
{
    if (text.size() <= count)
        return text;
    const HistorySearch::GraphemeBoundaries boundaries(text);
    const auto& offsets = boundaries.offsets();
    if (static_cast<qsizetype>(offsets.size()) <= count + 1)
        return text;
    return text.first(offsets[static_cast<std::size_t>(count)]);
}

QStringView trimmed(QStringView text)
{
    return HistorySearch::trimmedWhiteSpace(text);
}

WebSearchAction::Action searchOrUnavailable(WebSearchEngine engine, QStringView query)
{
    if (const std::optional<QUrl> url = webSearchURL(engine, query))
        return {WebSearchAction::Kind::Search, *url};
    return {};
}

bool hasRecognisedText(const ClipboardEntry& item)
{
    return item.ocrText && !trimmed(*item.ocrText).isEmpty();
}

} // namespace

std::optional<QUrl> webSearchURL(WebSearchEngine engine, QStringView query)
{
    const QByteArray prefix = searchPrefix(engine);
    if (prefix.isEmpty())
        return std::nullopt;
    const QStringView text = firstCharacters(trimmed(query), kMaximumQueryCharacters);
    if (text.isEmpty())
        return std::nullopt;
    // Letters, digits and -._~ are never escaped; the rest of the search set is kept as well.
    const QByteArray encoded = QUrl::toPercentEncoding(text.toString(), QByteArrayLiteral("!$'()*,/:;@"));
    const QUrl url = QUrl::fromEncoded(prefix + encoded, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

namespace WebSearchAction {

Action forEntry(const ClipboardEntry& item, WebSearchEngine engine)
{
    switch (item.kind) {
    case ClipboardContentType::Link:
        if (const std::optional<QUrl> url = linkURL(item.text.toString()))
            return {Kind::Open, *url};
        return searchOrUnavailable(engine, item.text.toString());
    case ClipboardContentType::Image:
        if (!hasRecognisedText(item))
            return {};
        return searchOrUnavailable(engine, trimmed(*item.ocrText));
    case ClipboardContentType::File: {
        const QString text = item.text.toString();
        const QStringView path = trimmed(text);
        if (path.isEmpty())
            return {};
        return {Kind::Reveal, QUrl::fromLocalFile(path.toString())};
    }
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
    case ClipboardContentType::Color:
        break;
    }
    return searchOrUnavailable(engine, item.text.toString());
}

bool isAvailable(const ClipboardEntry& item, WebSearchEngine engine)
{
    const bool searching = engine != WebSearchEngine::Off;
    switch (item.kind) {
    case ClipboardContentType::Link:
        return searching ? !trimmed(item.text.toString()).isEmpty() : linkURL(item.text.toString()).has_value();
    case ClipboardContentType::Image:
        return searching && hasRecognisedText(item);
    case ClipboardContentType::File:
        return !trimmed(item.text.toString()).isEmpty();
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
    case ClipboardContentType::Color:
        break;
    }
    return searching && !trimmed(item.text.toString()).isEmpty();
}

QString verbTitle(const ClipboardEntry& item)
{
    switch (item.kind) {
    case ClipboardContentType::File:
        return QCoreApplication::translate(
            "WebSearchAction", "Reveal in File Manager", "Detail (file clip): show the file in the file manager");
    case ClipboardContentType::Link:
        return QCoreApplication::translate("WebSearchAction", "Open link", "Web action verb: open a URL");
    default:
        return QCoreApplication::translate("WebSearchAction", "Search web", "Web action verb: search the web");
    }
}

} // namespace WebSearchAction

} // namespace tovanel
