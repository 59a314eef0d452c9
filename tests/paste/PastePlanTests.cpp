/*
 * Pins the rules that turn an entry's kind, the target application's identity and an explicit
 * request into a paste plan. The terminal list serves both as a subject of its own tests and as
 * input to the plan test, so each listed identity is also run through the choice. The tests keep
 * no state between them. Quoting is compared with fixed strings and then with what a real shell
 * reads back.
 */
#include "paste/PastePlan.h"
#include "paste/TerminalApplications.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using Kind = ClipboardContentType;

TEST(PastePlanTests, ChoosesByKindRequestAndTarget)
{
    // Typed as an optional because the braced list in the loop below needs elements of one type; a
    // bare std::nullopt there would not compile.
    const std::optional<QString> none;
    const std::optional<QString> terminal = QStringLiteral("com.apple.Terminal");
    const std::optional<QString> editor = QStringLiteral("org.gnome.TextEditor");
    struct Case {
        Kind kind;
        std::optional<QString> target;
        bool requested;
        PastePlan expected;
    };
    QList<Case> cases;
    // Every kind but images is standard, whatever the target and the request.
    for (const Kind kind : {Kind::Text, Kind::Link, Kind::Code, Kind::Color, Kind::File}) {
        // Five kinds, three targets and two request values give 30 cases.
        for (const auto& target : {none, terminal, editor}) {
            cases.append({kind, target, false, PastePlan::Standard});
            cases.append({kind, target, true, PastePlan::Standard});
        }
    }
    // For images the request outranks the target: with it, even an editor or an absent target gets
    // ImageControlV. Without it, only a listed identity gets the path as text, so plain "xterm"
    // stays Standard although "debian-xterm" is listed.
    cases.append({
        {Kind::Image, terminal, false, PastePlan::ImagePathText},
        {Kind::Image, editor, false, PastePlan::Standard},
        {Kind::Image, none, false, PastePlan::Standard},
        {Kind::Image, terminal, true, PastePlan::ImageControlV},
        {Kind::Image, editor, true, PastePlan::ImageControlV},
        {Kind::Image, none, true, PastePlan::ImageControlV},
        // Exact and case-sensitive: another case or a suffix is another application.
        {Kind::Image, QStringLiteral("com.apple.terminal"), false, PastePlan::Standard},
        {Kind::Image, QStringLiteral("com.apple.Terminal.beta"), false, PastePlan::Standard},
        {Kind::Image, QStringLiteral("xterm"), false, PastePlan::Standard},
        {Kind::Image, QString(), false, PastePlan::Standard},
    });
    // Taken from the list itself, so an identity added there is covered without a new row here.
    for (const QString& identifier : TerminalApplications::identifiers()) {
        cases.append({Kind::Image, identifier, false, PastePlan::ImagePathText});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(choosePastePlan(c.kind, c.target, c.requested), c.expected)
            << static_cast<int>(c.kind) << " " << c.target.value_or(QStringLiteral("nil")).toStdString() << " "
            << c.requested;
    }
}

TEST(PastePlanTests, TerminalListStartsWithTheNineAndHoldsTheLinuxTerminals)
{
    const QStringList& list = TerminalApplications::identifiers();
    const QStringList nine {QStringLiteral("com.apple.Terminal"), QStringLiteral("com.googlecode.iterm2"),
        QStringLiteral("com.mitchellh.ghostty"), QStringLiteral("net.kovidgoyal.kitty"), QStringLiteral("io.alacritty"),
        QStringLiteral("com.github.wez.wezterm"), QStringLiteral("co.zeit.hyper"), QStringLiteral("org.tabby"),
        QStringLiteral("dev.warp.Warp-Stable")};
    EXPECT_EQ(list.mid(0, 9), nine);
    // A set drops duplicates, so the sizes agree only when no identity is listed twice.
    EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), list.size());
    for (const QString& linux : {QStringLiteral("debian-xterm"), QStringLiteral("org.gnome.Terminal")}) {
        EXPECT_TRUE(TerminalApplications::contains(linux)) << linux.toStdString();
    }
    EXPECT_FALSE(TerminalApplications::contains(std::nullopt));
}

TEST(PastePlanTests, EachTerminalFamilyHasItsPasteKeyAndEveryIdentityBelongsToOneFamily)
{
    using TerminalApplications::PasteKey;
    // Shared across the families, so a repeat within one family fails as well as a repeat between
    // two.
    QSet<QString> seen;
    for (const TerminalApplications::Family& family : TerminalApplications::families()) {
        for (const QString& identity : family.identifiers) {
            EXPECT_FALSE(seen.contains(identity)) << identity.toStdString();
            seen.insert(identity);
        }
    }
    // Only the families without a clipboard key of their own paste PRIMARY.
    QStringList primaryFamilies;
    for (const TerminalApplications::Family& family : TerminalApplications::families()) {
        if (family.pasteKey == PasteKey::shiftInsert) {
            primaryFamilies << family.name;
        }
    }
    // Names and order are both compared, so adding, renaming or reordering a Shift+Insert family
    // means changing this line.
    EXPECT_EQ(primaryFamilies, (QStringList {QStringLiteral("xterm, uxterm"), QStringLiteral("rxvt-unicode")}));
    EXPECT_EQ(TerminalApplications::pasteKey(QStringLiteral("debian-uxterm")), PasteKey::shiftInsert);
    EXPECT_EQ(TerminalApplications::pasteKey(QStringLiteral("foot")), PasteKey::controlShiftV);
    // An unlisted identity yields no key at all rather than a default one.
    EXPECT_EQ(TerminalApplications::pasteKey(QStringLiteral("org.gnome.TextEditor")), std::nullopt);
    EXPECT_EQ(TerminalApplications::pasteKey(std::nullopt), std::nullopt);
}

TEST(PastePlanTests, QuotesPathsForAShell)
{
    // The embedded quote closes the quoted run, is written as \' outside it, and opens a new run.
    EXPECT_EQ(shellQuotedPath(QStringLiteral("/tmp/it's here.png")), QStringLiteral("'/tmp/it'\\''s here.png'"));
    EXPECT_EQ(shellQuotedPath(QStringLiteral("/run/user/1000/tovanel/a b c.png")),
        QStringLiteral("'/run/user/1000/tovanel/a b c.png'"));
    // Each of the two quotes grows from one character to four, and the outer pair adds two: 12
    // characters become 20.
    EXPECT_EQ(shellQuotedPath(QStringLiteral("/tmp/'x'.png")), QStringLiteral("'/tmp/'\\''x'\\''.png'"));
    // Nothing else is special inside single quotes: a shell reads back exactly the path.
    for (const QString& path :
        {QStringLiteral("/tmp/$HOME \"`x`\" \\n;*.png"), QStringLiteral("/tmp/it's 'a' b.png")}) {
        QProcess shell;
        // With %s, printf leaves backslashes in the argument alone and adds no newline. A path
        // split at its spaces would come back with the pieces joined, and so differ.
        shell.start(
            QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf %s ") + shellQuotedPath(path)});
        // Stops the test if the shell did not start or is still running after five seconds, before
        // its output is compared.
        ASSERT_TRUE(shell.waitForFinished(5000));
        EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()), path);
    }
}

} // namespace
} // namespace tovanel
