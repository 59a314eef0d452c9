#include "history/WebSearchActions.h"

#include "clipboard/FilePathBytes.h"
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

namespace {

// The item's text trimmed of white space as far as a search URL reads it: the first 600 characters, taken from a
// head of the text long enough to hold them, so that a text of megabytes is never widened or broken into characters
// whole. A grapheme boundary well inside the head is the boundary the whole text has there.
QString searchedText(const CompactText& text)
{
    const auto [start, end] = HistorySearch::trimmedWhiteSpaceBounds(text);
    for (qsizetype reach = 4 * kMaximumQueryCharacters;; reach *= 4) {
        const qsizetype length = std::min(end - start, reach);
        QString head = text.mid(start, length);
        if (length == end - start
            || HistorySearch::GraphemeBoundaries(head).offsets().size() > std::size_t(kMaximumQueryCharacters + 1))
            return head;
    }
}

bool hasText(const CompactText& text)
{
    const auto [start, end] = HistorySearch::trimmedWhiteSpaceBounds(text);
    return end > start;
}

} // namespace

Action forEntry(const ClipboardEntry& item, WebSearchEngine engine)
{
    switch (item.kind) {
    case ClipboardContentType::Link:
        if (const std::optional<QUrl> url = linkURL(item.text.toString()))
            return {Kind::Open, *url};
        break;
    case ClipboardContentType::Image:
        if (!hasRecognisedText(item))
            return {};
        return searchOrUnavailable(engine, trimmed(*item.ocrText));
    case ClipboardContentType::File: {
        const QString text = item.text.toString();
        const QStringView path = trimmed(text);
        if (path.isEmpty())
            return {};
        // A file chosen in a list holds its path escaped (FilePathBytes): the URI carries its bytes.
        return {Kind::Reveal, FilePathBytes::toFileUrl(FilePathBytes::unescaped(path.toString()))};
    }
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
    case ClipboardContentType::Color:
        break;
    }
    return searchOrUnavailable(engine, searchedText(item.text));
}

Kind kindFor(const ClipboardEntry& item, WebSearchEngine engine)
{
    const bool searching = engine != WebSearchEngine::Off;
    switch (item.kind) {
    case ClipboardContentType::Link:
        if (linkURL(item.text.toString()))
            return Kind::Open;
        break;
    case ClipboardContentType::Image:
        return searching && hasRecognisedText(item) ? Kind::Search : Kind::Unavailable;
    case ClipboardContentType::File:
        return hasText(item.text) ? Kind::Reveal : Kind::Unavailable;
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
    case ClipboardContentType::Color:
        break;
    }
    return searching && hasText(item.text) ? Kind::Search : Kind::Unavailable;
}

bool isAvailable(const ClipboardEntry& item, WebSearchEngine engine)
{
    return kindFor(item, engine) != Kind::Unavailable;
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
