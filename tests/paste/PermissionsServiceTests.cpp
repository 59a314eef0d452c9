/*
 * Checks when the permissions service shows its explanatory note and which text it picks. The
 * service asks the key stroke sink what the session can do and hands title and body to a callback,
 * which here only collects them.
 */
#include "paste/PermissionsService.h"
#include "platform/testing/FakeKeyStrokeSink.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

TEST(PermissionsServiceTests, TheNoteAppearsOnlyWhereStrokesCannotBeTyped)
{
    testing::FakeKeyStrokeSink keys;
    QStringList notes;
    PermissionsService service(
        keys, [&notes](const QString& title, const QString& body) { notes << title + QStringLiteral(" | ") + body; });
    const QString note = PermissionsService::noteTitle() + QStringLiteral(" | ") + PermissionsService::noteBody();
    EXPECT_TRUE(PermissionsService::noteBody().contains(QStringLiteral("X11 session with the XTest extension")));

    // With XTest, asking shows nothing; the toast's action still explains.
    service.promptForAccessibility();
    EXPECT_TRUE(notes.isEmpty());
    // Asking for the explanation outright shows the note even where strokes can be typed; only the
    // prompt depends on the sink.
    service.openAccessibilitySettings();
    EXPECT_EQ(notes, QStringList {note});

    notes.clear();
    // Now the prompt speaks too, so the two calls give the same note twice.
    keys.setCanPost(false);
    service.promptForAccessibility();
    service.openAccessibilitySettings();
    EXPECT_EQ(notes, (QStringList {note, note}));
    // Nothing was typed along the way.
    EXPECT_EQ(keys.postCalls(), 0);
}

TEST(PermissionsServiceTests, AWaylandSessionIsToldOfVirtualKeyboardsRatherThanXTest)
{
    testing::FakeKeyStrokeSink keys;
    keys.setOnWayland(true);
    // Both switches are needed: the prompt stays silent while strokes can be posted, and the
    // Wayland flag only chooses the body.
    keys.setCanPost(false);
    QStringList bodies;
    PermissionsService service(keys, [&bodies](const QString&, const QString& body) { bodies << body; });
    service.promptForAccessibility();
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_EQ(bodies.first(), PermissionsService::waylandNoteBody());
    EXPECT_TRUE(bodies.first().contains(QStringLiteral("virtual keyboards")));
    EXPECT_TRUE(bodies.first().contains(QStringLiteral("Ctrl+V")));
}

} // namespace
} // namespace tovanel
