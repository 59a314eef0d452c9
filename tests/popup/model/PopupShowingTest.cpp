/*
 * Exercises PopupShowing, which remembers the last dismissal and decides what the next show finds.
 * A dismissal is noted with a time, a completion flag and a capture count; returnAt compares a
 * later time and count with it, and consumeDismissal forgets it. Two further tests cover the
 * record of the shown store version and the scope in which changes run without animation.
 */
#include "popup/model/layers/PopupShowing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace tovanel::testing {
namespace {

using Return = PopupShowing::Return;

TEST(PopupShowingTest, WhatAShowFindsOfTheLastDismissal)
{
    struct Case {
        const char* name;
        double elapsed; // from the dismissal at 1000 s to the show
        bool sessionCompleted;
        qint64 capturedSince; // captures between the dismissal and the show
        Return expected;
    };
    // The retention limit is inclusive. A changed capture count outranks both a finishing action
    // and age: the last two rows would be Fresh without their captures.
    const std::vector<Case> cases {
        {"a moment later", 0.0, false, 0, Return::Retained},
        {"exactly the retention", PopupShowing::retentionSeconds, false, 0, Return::Retained},
        {"just past it", PopupShowing::retentionSeconds + 0.01, false, 0, Return::Fresh},
        // A clock that reads earlier than the dismissal is not trusted to be recent.
        {"before the dismissal", -1.0, false, 0, Return::Fresh},
        {"a finishing action", 1.0, true, 0, Return::Fresh},
        {"a capture meanwhile", 1.0, false, 1, Return::FreshOnCapture},
        {"a capture after a finishing action", 1.0, true, 2, Return::FreshOnCapture},
        {"a capture long after", 3600.0, false, 1, Return::FreshOnCapture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupShowing showing;
        showing.noteDismissal(1000.0, c.sessionCompleted, 7);
        // For "a capture meanwhile" this asks at 1001 s with count 8 against the noted 7, which
        // gives FreshOnCapture although only one second has passed.
        EXPECT_EQ(showing.returnAt(1000.0 + c.elapsed, 7 + c.capturedSince), c.expected);
        EXPECT_EQ(showing.dismissedCaptureSeq(), 7);
        // Until this call the dismissal stays available, so returnAt can be asked without using it
        // up. Afterwards the same arguments find no dismissal.
        showing.consumeDismissal();
        EXPECT_EQ(showing.returnAt(1000.0 + c.elapsed, 7 + c.capturedSince), Return::NoDismissal);
    }
}

TEST(PopupShowingTest, ADismissalNoShowConsumedKeepsItsTimeButTakesTheNewCaptureCount)
{
    PopupShowing showing;
    EXPECT_EQ(showing.returnAt(0.0, 0), Return::NoDismissal);
    showing.noteDismissal(100.0, false, 3);
    showing.noteDismissal(115.0, false, 5);
    EXPECT_EQ(showing.dismissedAt(), 100.0);
    EXPECT_EQ(showing.dismissedCaptureSeq(), 5);
    // Only 6 s have passed since the second dismissal, so Fresh proves that the time runs from the
    // first. Passing 5 matches the newer count; against the old 3 the answer would be
    // FreshOnCapture.
    EXPECT_EQ(showing.returnAt(121.0, 5), Return::Fresh); // 21 s after the first dismissal

    // A finishing action pushes the dismissal out of reach, whatever came before.
    showing.noteDismissal(130.0, true, 5);
    ASSERT_TRUE(showing.dismissedAt().has_value());
    // Against minus infinity the elapsed time is infinite at any finite time, so it can never fall
    // within the retention.
    EXPECT_TRUE(std::isinf(*showing.dismissedAt()) && *showing.dismissedAt() < 0);
    // Without consuming first, the next dismissal would keep the earlier time instead of taking
    // 140.
    showing.consumeDismissal();
    showing.noteDismissal(140.0, false, 5);
    EXPECT_EQ(showing.dismissedAt(), 140.0);
}

TEST(PopupShowingTest, TheShownVersionSaysWhenItChanged)
{
    PopupShowing showing;
    EXPECT_FALSE(showing.shownStoreVersion().has_value());
    // With no version recorded yet, the first one counts as a change.
    EXPECT_TRUE(showing.noteShownStoreVersion(4));
    EXPECT_FALSE(showing.noteShownStoreVersion(4));
    EXPECT_TRUE(showing.noteShownStoreVersion(5));
    EXPECT_EQ(showing.shownStoreVersion(), 5);
}

TEST(PopupShowingTest, UnanimatedChangesNest)
{
    PopupShowing showing;
    std::vector<bool> seen;
    showing.withoutAnimation([&] {
        seen.push_back(showing.changeIsUnanimated());
        showing.withoutAnimation([&] { seen.push_back(showing.changeIsUnanimated()); });
        // A plain flag cleared by the inner call would already read false here, so this entry is
        // what proves the nesting.
        seen.push_back(showing.changeIsUnanimated()); // the outer change still runs
    });
    EXPECT_EQ(seen, (std::vector<bool> {true, true, true}));
    EXPECT_FALSE(showing.changeIsUnanimated());
}

} // namespace
} // namespace tovanel::testing
