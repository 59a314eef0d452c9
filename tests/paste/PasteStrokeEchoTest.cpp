/*
 * Checks how a paste stroke that was just posted is recognised when it comes back as a toggle.
 * strokePosted records the chord and its time, targetRead cancels the expectation, and takeEcho
 * hands the chord back at most once within the window. Times are passed in as seconds, so the
 * tests need neither a clock nor waiting.
 */
#include "paste/PasteStrokeEcho.h"

#include "paste/PasteService.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

const KeyStroke kControlShiftV {
    PasteService::kVKeyCode, static_cast<quint8>(StrokeModifier::Control) | static_cast<quint8>(StrokeModifier::Shift)};

TEST(PasteStrokeEchoTest, AToggleRightAfterAnUnreadStrokeIsItsEchoOnce)
{
    struct Case {
        const char* name;
        bool read;
        double after;
        bool echo;
    };
    // The window includes its end and excludes times before the stroke: posted at 100.0, a toggle
    // at 99.0 is no echo.
    const QList<Case> cases {
        {"right after, nothing read", false, 0.2, true},
        {"at the end of the window", false, PasteStrokeEcho::kEchoSeconds, true},
        {"the window read what was pasted", true, 0.2, false},
        {"long after", false, PasteStrokeEcho::kEchoSeconds + 0.5, false},
        {"before the stroke (a clock step back)", false, -1.0, false},
    };
    for (const Case& example : cases) {
        PasteStrokeEcho echo;
        echo.strokePosted(kControlShiftV, 100.0);
        if (example.read)
            echo.targetRead();
        const std::optional<KeyStroke> caught = echo.takeEcho(100.0 + example.after);
        EXPECT_EQ(caught.has_value(), example.echo) << example.name;
        // Told once: the next toggle is the user's.
        EXPECT_FALSE(echo.takeEcho(100.0 + example.after).has_value()) << example.name;
    }
    // With no stroke posted there is nothing to take.
    EXPECT_FALSE(PasteStrokeEcho().takeEcho(1.0).has_value());
}

TEST(PasteStrokeEchoTest, ChordsAreNamedAsTheDesktopsConfigurationNamesThem)
{
    EXPECT_EQ(PasteStrokeEcho::chordName(kControlShiftV), QStringLiteral("Ctrl+Shift+V"));
    EXPECT_EQ(PasteStrokeEcho::chordName({PasteService::kVKeyCode, static_cast<quint8>(StrokeModifier::Control)}),
        QStringLiteral("Ctrl+V"));
    EXPECT_EQ(PasteStrokeEcho::chordName({PasteService::kInsertKeyCode, static_cast<quint8>(StrokeModifier::Shift)}),
        QStringLiteral("Shift+Insert"));
}

} // namespace
} // namespace tovanel
