#include "core/WebSearch.h"

namespace tovanel {

const QList<WebSearchEngine>& allWebSearchEngines()
{
    static const QList<WebSearchEngine> engines {
        WebSearchEngine::Google, WebSearchEngine::DuckDuckGo, WebSearchEngine::Bing, WebSearchEngine::Off};
    return engines;
}

QString webSearchEngineRawValue(WebSearchEngine engine)
{
    switch (engine) {
    case WebSearchEngine::Google:
        return QStringLiteral("google");
    case WebSearchEngine::DuckDuckGo:
        return QStringLiteral("duckDuckGo");
    case WebSearchEngine::Bing:
        return QStringLiteral("bing");
    case WebSearchEngine::Off:
        return QStringLiteral("off");
    }
    return QStringLiteral("google");
}

std::optional<WebSearchEngine> webSearchEngineFromRawValue(QStringView raw)
{
    for (WebSearchEngine engine : allWebSearchEngines()) {
        if (raw == webSearchEngineRawValue(engine))
            return engine;
    }
    return std::nullopt;
}

namespace WebSearchAction {

std::optional<QUrl> linkURL(const QString& text)
{
    // QString::trimmed() strips exactly the white space and line breaks (categories Z*, U+0009 to U+000D and
    // U+0085).
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    const QUrl direct(trimmed, QUrl::StrictMode);
    if (direct.isValid() && !direct.scheme().isEmpty())
        return direct;

    // Letters, digits and -._~ are never escaped by toPercentEncoding; the rest of the link set is excluded
    // from escaping. '%', '?' and '#' are escaped, so an existing percent-escape is escaped again.
    const QByteArray encoded = QUrl::toPercentEncoding(trimmed, QByteArrayLiteral("!$&'()*+,/:;=@"));
    const QUrl fallback = QUrl::fromEncoded(QByteArrayLiteral("https://") + encoded, QUrl::StrictMode);
    if (!fallback.isValid())
        return std::nullopt;
    return fallback;
}

} // namespace WebSearchAction

} // namespace tovanel
