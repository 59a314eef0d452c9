/*
 * Checks the path from a clipboard entry to an opened page. webSearchURL turns raw text and an
 * engine into an optional URL. WebSearchAction::forEntry picks a kind from the entry's content
 * type and pairs it with a URL, while kindFor and isAvailable answer the cheaper questions and
 * must agree with it. WebActionLauncher::perform then decides by kind and URL whether a callback
 * runs, and reports an Outcome. The launcher here gets recording lambdas, so no browser or file
 * manager starts.
 */
#include "history/SearchTestSupport.h"
#include "history/WebActionLauncher.h"
#include "history/WebSearchActions.h"

#include <gtest/gtest.h>

using namespace tovanel;
using tovanel::testing::searchEntry;
using WebSearchAction::Action;
using WebSearchAction::Kind;

namespace {

QString encodedURL(const std::optional<QUrl>& url)
{
    return url ? QString::fromLatin1(url->toEncoded()) : QStringLiteral("<none>");
}

} // namespace

TEST(WebSearchURL, EncodesTheTrimmedQueryForEachEngine)
{
    // The outer blanks go, and the separators inside are escaped: a bare & would start another
    // parameter, and a bare + is commonly read as a space.
    EXPECT_EQ(encodedURL(webSearchURL(WebSearchEngine::Google, u"  a&b=c+d?e \n")),
        QStringLiteral("https://www.google.com/search?q=a%26b%3Dc%2Bd%3Fe"));
    // é becomes its two UTF-8 bytes, C3 A9, and a space becomes %20, not +.
    EXPECT_EQ(encodedURL(webSearchURL(WebSearchEngine::DuckDuckGo, u"caf\u00E9 au lait")),
        QStringLiteral("https://duckduckgo.com/?q=caf%C3%A9%20au%20lait"));
    // Of these marks only # and % are escaped: # would begin the fragment and cut the query short,
    // % would begin an escape.
    EXPECT_EQ(encodedURL(webSearchURL(WebSearchEngine::Bing, u"!$'()*,-./:;@_~#%")),
        QStringLiteral("https://www.bing.com/search?q=!$'()*,-./:;@_~%23%25"));
    // Two separate reasons give no URL: the engine is off, or nothing is left after trimming.
    EXPECT_FALSE(webSearchURL(WebSearchEngine::Off, u"text"));
    EXPECT_FALSE(webSearchURL(WebSearchEngine::Google, u" \n\t "));
}

TEST(WebSearchURL, KeepsTheFirst600Characters)
{
    const QString prefix = QStringLiteral("https://www.google.com/search?q=");
    EXPECT_EQ(encodedURL(webSearchURL(WebSearchEngine::Google, QString(601, u'a'))), prefix + QString(600, u'a'));
    // A flag is two scalars but one character.
    const QString flag = QString::fromUtf16(u"\U0001F1EF\U0001F1F5");
    // The flag and 599 a's make exactly 600 characters, so only the b is dropped. Counting scalars
    // would give 601 before the b and lose an a as well; counting UTF-16 units, of which the flag
    // has four, would lose three.
    const QString query = flag + QString(599, u'a') + u'b';
    const QString flagEncoded = QStringLiteral("%F0%9F%87%AF%F0%9F%87%B5");
    EXPECT_EQ(encodedURL(webSearchURL(WebSearchEngine::Google, query)), prefix + flagEncoded + QString(599, u'a'));
}

TEST(WebSearchAction, ActionByKindAndEngine)
{
    const ClipboardEntry text = searchEntry("hello world");
    EXPECT_EQ(WebSearchAction::forEntry(text, WebSearchEngine::Google),
        (Action {Kind::Search, QUrl(QStringLiteral("https://www.google.com/search?q=hello%20world"))}));
    // A default Action stands for "nothing to do", and isAvailable must say the same for the same
    // entry and engine.
    EXPECT_EQ(WebSearchAction::forEntry(text, WebSearchEngine::Off), Action {});
    EXPECT_FALSE(WebSearchAction::isAvailable(text, WebSearchEngine::Off));
    EXPECT_TRUE(WebSearchAction::isAvailable(text, WebSearchEngine::Bing));
    EXPECT_FALSE(WebSearchAction::isAvailable(searchEntry(" \n"), WebSearchEngine::Bing));

    // A link opens even with the engine off. Without a scheme it gets https, and here its ? is
    // escaped as %3F, so it stays in the path instead of starting a query.
    const ClipboardEntry link = searchEntry("example.com/a path?x", ClipboardContentType::Link);
    const Action opened = WebSearchAction::forEntry(link, WebSearchEngine::Off);
    EXPECT_EQ(opened.kind, Kind::Open);
    EXPECT_EQ(QString::fromLatin1(opened.url.toEncoded()), QStringLiteral("https://example.com/a%20path%3Fx"));
    EXPECT_TRUE(WebSearchAction::isAvailable(link, WebSearchEngine::Off));
    // An address that has its own scheme keeps it; no https is put in front.
    const ClipboardEntry mail = searchEntry("mailto:someone@example.org", ClipboardContentType::Link);
    EXPECT_EQ(WebSearchAction::forEntry(mail, WebSearchEngine::Google),
        (Action {Kind::Open, QUrl(QStringLiteral("mailto:someone@example.org"))}));

    // The path is trimmed before it becomes a file URL, or the blank and the newline would name
    // another file.
    const ClipboardEntry file = searchEntry(" /home/user/report.pdf\n", ClipboardContentType::File);
    EXPECT_EQ(WebSearchAction::forEntry(file, WebSearchEngine::Off),
        (Action {Kind::Reveal, QUrl::fromLocalFile(QStringLiteral("/home/user/report.pdf"))}));
    EXPECT_TRUE(WebSearchAction::isAvailable(file, WebSearchEngine::Off));
    const ClipboardEntry blankFile = searchEntry("  ", ClipboardContentType::File);
    EXPECT_EQ(WebSearchAction::forEntry(blankFile, WebSearchEngine::Google), Action {});
    EXPECT_FALSE(WebSearchAction::isAvailable(blankFile, WebSearchEngine::Google));

    // An image has no text of its own to search, so it is unavailable until ocrText is set, and
    // from then on it depends on the engine as text does.
    ClipboardEntry image = searchEntry("", ClipboardContentType::Image);
    EXPECT_EQ(WebSearchAction::forEntry(image, WebSearchEngine::Google), Action {});
    EXPECT_FALSE(WebSearchAction::isAvailable(image, WebSearchEngine::Google));
    image.ocrText = QStringLiteral("  Receipt 42 ");
    EXPECT_EQ(WebSearchAction::forEntry(image, WebSearchEngine::Google),
        (Action {Kind::Search, QUrl(QStringLiteral("https://www.google.com/search?q=Receipt%2042"))}));
    EXPECT_TRUE(WebSearchAction::isAvailable(image, WebSearchEngine::Google));
    EXPECT_FALSE(WebSearchAction::isAvailable(image, WebSearchEngine::Off));
}

// A long item is searched by the head of its text, never widened or broken into characters whole: the URL is the
// one the whole text gives, also when the head must grow to hold 600 characters (a character of many marks), and
// the kind of the action comes without a URL.
TEST(WebSearchAction, ALongTextIsSearchedByItsHeadAsByTheWholeText)
{
    // The accented case is one character of 3,000 units, so a head cut at a fixed number of units
    // could end inside it; 599 b's must still follow. 600 flags take 2,400 units. In the last case
    // 5,000 blanks come before the only visible character, and the search must still find x.
    const QString texts[] = {
        QStringLiteral("  ") + QString(50'000, u'a') + QStringLiteral(" \n"),
        QString(30'000, QChar(0x00E9)), // held one byte a character
        QStringLiteral("a") + QString(2'999, QChar(0x0301)) + QString(700, u'b'), // one character of 3,000 units
        QStringLiteral("\U0001F1EF\U0001F1F5").repeated(2'000),
        QString(5'000, u' ') + QStringLiteral("x"),
    };
    for (const QString& text : texts) {
        const ClipboardEntry entry = searchEntry(text);
        // The expected URL is dereferenced unchecked, which holds only while each text above has
        // something visible in it.
        EXPECT_EQ(WebSearchAction::forEntry(entry, WebSearchEngine::Google),
            (Action {Kind::Search, *webSearchURL(WebSearchEngine::Google, text)}))
            << text.left(20).toStdString();
    }
    struct KindCase {
        ClipboardContentType kind;
        QString text;
        WebSearchEngine engine;
        Kind expected;
    };
    // Links and files keep their kind with the engine off, while text and code need an engine. A
    // link that cannot be opened falls back to a search, and blanks give Unavailable at any
    // length.
    const KindCase kinds[] = {
        {ClipboardContentType::Text, QString(100'000, u'a'), WebSearchEngine::Bing, Kind::Search},
        {ClipboardContentType::Text, QString(100'000, u' '), WebSearchEngine::Bing, Kind::Unavailable},
        {ClipboardContentType::Code, QStringLiteral("int x;"), WebSearchEngine::Off, Kind::Unavailable},
        {ClipboardContentType::Link, QStringLiteral("https://example.com"), WebSearchEngine::Off, Kind::Open},
        {ClipboardContentType::Link, QStringLiteral("not a link"), WebSearchEngine::Google, Kind::Search},
        {ClipboardContentType::File, QStringLiteral(" /tmp/a "), WebSearchEngine::Off, Kind::Reveal},
        {ClipboardContentType::File, QStringLiteral(" "), WebSearchEngine::Google, Kind::Unavailable},
    };
    for (const KindCase& c : kinds) {
        const ClipboardEntry entry = searchEntry(c.text, c.kind);
        // kindFor builds no URL, so it is held against the kind that forEntry reaches with one.
        EXPECT_EQ(WebSearchAction::kindFor(entry, c.engine), c.expected) << c.text.left(20).toStdString();
        EXPECT_EQ(WebSearchAction::forEntry(entry, c.engine).kind, c.expected) << c.text.left(20).toStdString();
    }
}

TEST(WebSearchAction, VerbsByKind)
{
    // The verb follows the content type alone: no engine is passed, and link text that is no URL
    // still reads "Open link".
    EXPECT_EQ(WebSearchAction::verbTitle(searchEntry("/x", ClipboardContentType::File)), "Reveal in File Manager");
    EXPECT_EQ(WebSearchAction::verbTitle(searchEntry("not a url", ClipboardContentType::Link)), "Open link");
    EXPECT_EQ(WebSearchAction::verbTitle(searchEntry("#FFFFFF", ClipboardContentType::Color)), "Search web");
}

TEST(WebActionLauncher, OpensOnlyWebAndMailLinks)
{
    QList<QUrl> opened;
    QList<QUrl> revealed;
    // The first callback opens, the second reveals, and true means success. Both lists are
    // captured by reference, so they are declared before the launcher.
    const WebActionLauncher launcher(
        [&](const QUrl& url) {
            opened.append(url);
            return true;
        },
        [&](const QUrl& url) {
            revealed.append(url);
            return true;
        });

    using Outcome = WebActionLauncher::Outcome;
    for (const char* refused : {"file:///usr/bin/xterm", "smb://host/share", "javascript:alert(1)",
             "vscode://open?file=x", "/etc/passwd", "https://"}) {
        const ClipboardEntry link = searchEntry(QString::fromLatin1(refused), ClipboardContentType::Link);
        const Action action = WebSearchAction::forEntry(link, WebSearchEngine::Google);
        // Some of these texts may become a search instead of a link, so only those that do come
        // out as Open are performed. None may reach the opening callback.
        if (action.kind == Kind::Open) {
            EXPECT_EQ(launcher.perform(action), Outcome::Refused) << refused;
        }
    }
    EXPECT_TRUE(opened.isEmpty());

    // The scheme is matched without regard to case, so HTTP passes like https.
    for (const char* allowed : {"https://example.com/x", "HTTP://Example.com", "mailto:a@b.org"}) {
        const ClipboardEntry link = searchEntry(QString::fromLatin1(allowed), ClipboardContentType::Link);
        EXPECT_EQ(launcher.perform(WebSearchAction::forEntry(link, WebSearchEngine::Off)), Outcome::Opened) << allowed;
    }
    EXPECT_EQ(opened.size(), 3);

    EXPECT_EQ(
        launcher.perform(WebSearchAction::forEntry(searchEntry("words"), WebSearchEngine::Bing)), Outcome::Opened);
    EXPECT_EQ(launcher.perform(
                  WebSearchAction::forEntry(searchEntry("/tmp/a", ClipboardContentType::File), WebSearchEngine::Bing)),
        Outcome::Revealed);
    EXPECT_EQ(revealed, QList<QUrl> {QUrl::fromLocalFile(QStringLiteral("/tmp/a"))});
    EXPECT_EQ(launcher.perform(Action {}), Outcome::Unavailable);
    // The kind alone is not enough: revealing takes a local file, so a web address is refused.
    EXPECT_EQ(launcher.perform(Action {Kind::Reveal, QUrl(QStringLiteral("https://x.org/a"))}), Outcome::Refused);

    // False from the callback gives Failed, which is distinct from Refused, where the launcher
    // itself turns the URL down.
    const WebActionLauncher failing([](const QUrl&) { return false; }, {});
    EXPECT_EQ(failing.perform(Action {Kind::Search, QUrl(QStringLiteral("https://x.org/"))}), Outcome::Failed);
}
