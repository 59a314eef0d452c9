#include "core/WebSearch.h"

#include <gtest/gtest.h>

using namespace tovanel;

TEST(WebSearchEngine, CasesInOrderWithRawValues)
{
    const QList<WebSearchEngine> expected {
        WebSearchEngine::Google, WebSearchEngine::DuckDuckGo, WebSearchEngine::Bing, WebSearchEngine::Off};
    EXPECT_EQ(allWebSearchEngines(), expected);
    const QStringList raw {"google", "duckDuckGo", "bing", "off"};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(webSearchEngineRawValue(expected[i]), raw[i]);
        EXPECT_EQ(webSearchEngineFromRawValue(raw[i]), expected[i]);
    }
}

TEST(WebSearchEngine, RawValueParsingIsExact)
{
    for (const char* text : {"Google", "duckduckgo", " bing", "off ", "", "DuckDuckGo", "OFF"})
        EXPECT_FALSE(webSearchEngineFromRawValue(QString::fromUtf8(text)).has_value()) << text;
}

struct LinkCase {
    const char* text;
    const char* expected; // nullptr: no URL
};

TEST(WebSearchActionLinkURL, Table)
{
    const LinkCase cases[] = {
        {"", nullptr},
        {"  \n\t ", nullptr},
        {"https://example.com/a?b=c#d", "https://example.com/a?b=c#d"},
        {"  https://example.com/x \n", "https://example.com/x"},
        {"mailto:someone@example.com", "mailto:someone@example.com"},
        {"ftp://files.example.com/pub", "ftp://files.example.com/pub"},
        // Host and a path with a space, without a scheme: https:// and the text, the space escaped.
        {"example.com/some path", "https://example.com/some%20path"},
        // A question mark in the fallback is escaped.
        {"example.com/search?q", "https://example.com/search%3Fq"},
        // An existing percent-escape is escaped again; the number sign is escaped.
        {"example.com/a%20b#c", "https://example.com/a%2520b%23c"},
        // The link set keeps !$&'()*+,-./:;=@_~ as they are.
        {"example.com/!$&'()*+,-.:;=@_~", "https://example.com/!$&'()*+,-.:;=@_~"},
        // Non-ASCII text is escaped as its UTF-8 bytes, upper-case hex.
        {"example.com/\xC3\xA9", "https://example.com/%C3%A9"},
    };
    for (const LinkCase& c : cases) {
        const auto url = WebSearchAction::linkURL(QString::fromUtf8(c.text));
        if (!c.expected) {
            EXPECT_FALSE(url.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(url.has_value()) << c.text;
        EXPECT_EQ(url->toString(QUrl::FullyEncoded), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(WebSearchActionLinkURL, SchemeURLIsReturnedUnchanged)
{
    const auto url = WebSearchAction::linkURL(QStringLiteral("mailto:a@b.example"));
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url->path(), QStringLiteral("a@b.example"));
}
