// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "platform/linux/X11DisplayOpener.h"
#include "platform/linux/X11KeyStrokeSink.h"
#include "platform/linux/X11WindowFocus.h"
#include "platform/testing/LogCapture.h"

#include <X11/Xlib.h>
// clang-format on

namespace tovanel {
namespace {

using testing::hasDisplay;

constexpr const char* kNoSuchDisplay = ":9999";

// What building a component logs and whether it connected, with its connection opened ahead or by itself.
struct Built {
    QStringList x11;
    QStringList workspace;
    bool connected = false;
};

Built buildWindowFocus(const QByteArray& displayName, bool openedAhead)
{
    if (openedAhead) {
        X11DisplayOpener::openAhead(displayName, 1);
    }
    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    X11WindowFocus focus(displayName);
    return {logs.messages(QStringLiteral("x11")), logs.messages(QStringLiteral("workspace")), focus.isConnected()};
}

// A component told the same story, failure or success, whichever way its connection was opened; and it took the
// connection opened ahead instead of leaving it to linger.
TEST(X11DisplayOpenerTest, AConnectionOpenedAheadIsReportedAsOneOpenedByItsComponent)
{
    struct Case {
        const char* name;
        QByteArray displayName;
        bool connects;
    };
    QList<Case> cases {{"no such display", kNoSuchDisplay, false}};
    if (hasDisplay()) {
        cases.append({"the desktop's display", QByteArray(), true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Built byItself = buildWindowFocus(c.displayName, false);
        const Built ahead = buildWindowFocus(c.displayName, true);
        EXPECT_FALSE(X11DisplayOpener::takeOpenedAhead(c.displayName).has_value());
        EXPECT_EQ(ahead.connected, c.connects);
        EXPECT_EQ(byItself.connected, c.connects);
        EXPECT_EQ(ahead.x11, byItself.x11);
        EXPECT_EQ(ahead.workspace, byItself.workspace);
        if (!c.connects) {
            EXPECT_EQ(ahead.workspace,
                QStringList {QStringLiteral("no X display: focus cannot be handed back to other windows")});
            ASSERT_EQ(ahead.x11.size(), 1);
            EXPECT_TRUE(ahead.x11.front().contains(QStringLiteral("XOpenDisplay"))) << ahead.x11.front().toStdString();
        }
    }
}

// Components take the connections opened for their display only; more components than connections open their own,
// and the ones nobody took are closed.
TEST(X11DisplayOpenerTest, ComponentsTakeTheirDisplaysConnectionsAndOpenTheirOwnBeyondThem)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    X11DisplayOpener::openAhead(kNoSuchDisplay, 1);
    X11DisplayOpener::openAhead(QByteArray(), 1);
    {
        testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
        X11WindowFocus focus;
        X11KeyStrokeSink keys;
        EXPECT_TRUE(focus.isConnected());
        EXPECT_TRUE(keys.isConnected());
        EXPECT_TRUE(logs.messages(QStringLiteral("x11")).isEmpty());
    }
    EXPECT_FALSE(X11DisplayOpener::takeOpenedAhead(QByteArray()).has_value());

    X11DisplayOpener::openAhead(QByteArray(), 2);
    X11DisplayOpener::closeUntaken();
    EXPECT_FALSE(X11DisplayOpener::takeOpenedAhead(kNoSuchDisplay).has_value());
    EXPECT_FALSE(X11DisplayOpener::takeOpenedAhead(QByteArray()).has_value());
}

} // namespace
} // namespace tovanel
