/*
 * Pins down the rules for when the popup stays, hides or hands the keyboard back. Each rule is
 * called directly with plain facts and times in seconds, so neither a window nor a clock is
 * needed. The auto-hide cases follow two stages: a first decision when the keyboard is lost, then
 * a recheck for a loss that came too soon after the show.
 */
#include "app/PopupDismissRules.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace PopupDismissRules;

TEST(PopupDismissRulesTest, TheHandBackTable)
{
    struct Case {
        HandBackFacts facts;
        RelinquishAction expected;
    };
    // The facts are given by position. The first row lacks the leading fact, and the next four add
    // one blocking fact each to it, so each of them alone is enough for none. The last two rows
    // differ just in the final fact, which chooses between the target and deactivating the popup's
    // own side.
    const Case cases[] = {
        {{false, false, false, false, false, true}, RelinquishAction::none},
        {{true, true, false, false, false, true}, RelinquishAction::none},
        {{true, false, true, false, false, true}, RelinquishAction::none},
        {{true, false, false, true, false, true}, RelinquishAction::none},
        {{true, false, false, false, true, true}, RelinquishAction::none},
        {{true, false, false, false, false, true}, RelinquishAction::reactivateTarget},
        {{true, false, false, false, false, false}, RelinquishAction::deactivateSelf},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(handBack(c.facts), c.expected) << actionName(c.expected).toStdString();
    }
}

TEST(PopupDismissRulesTest, EachOfTheEightConditionsHoldsThePopupOpen)
{
    EXPECT_FALSE(isHeldOpen({}));
    // Starts from default facts, which hold nothing, and lets the caller set what it needs, so a
    // true result comes from that one condition.
    const auto with = [](auto set) {
        HoldOpenFacts facts;
        set(facts);
        return isHeldOpen(facts);
    };
    EXPECT_TRUE(with([](HoldOpenFacts& f) { f.settingsIsOpen = true; }));
    EXPECT_TRUE(with([](HoldOpenFacts& f) { f.modalWindow = true; }));
    EXPECT_TRUE(with([](HoldOpenFacts& f) { f.pasteInFlight = true; }));
    EXPECT_TRUE(with([](HoldOpenFacts& f) { f.shareFlowActive = true; }));
    EXPECT_TRUE(with([](HoldOpenFacts& f) { f.inputMethodVisible = true; }));
    EXPECT_TRUE(with([](HoldOpenFacts& f) { f.keepWindowOpen = true; }));
    EXPECT_TRUE(with([](HoldOpenFacts& f) { f.quickLookOpen = true; }));
    EXPECT_TRUE(with([](HoldOpenFacts& f) { f.lightboxOpen = true; }));
    // A paste that closes the popup after it holds nothing.
    EXPECT_FALSE(with([](HoldOpenFacts& f) {
        f.pasteInFlight = true;
        f.pasteClosesPopup = true;
    }));
}

TEST(PopupDismissRulesTest, AutoHideTimings)
{
    EXPECT_EQ(afterResign(false, 0.1), AutoHide::recheckLater);
    // At 0.2 s the grace still applies, while 0.5 s is past it. Being held open wins over both and
    // gives stay.
    EXPECT_EQ(afterResign(false, 0.2), AutoHide::recheckLater);
    EXPECT_EQ(afterResign(false, 0.5), AutoHide::hideNow);
    EXPECT_EQ(afterResign(true, 0.5), AutoHide::stay);
    EXPECT_EQ(kAutoHideRecheckMs, 250);
    // The recheck 0.25 s later, 0.35 s after the show.
    EXPECT_TRUE(recheckHides(true, false, false, 0.35));
    EXPECT_FALSE(recheckHides(true, true, false, 0.35)); // key again
    EXPECT_FALSE(recheckHides(false, false, false, 0.35)); // hidden meanwhile
    EXPECT_FALSE(recheckHides(true, false, true, 0.35)); // held open by then
    EXPECT_FALSE(recheckHides(true, false, false, 0.1)); // shown again meanwhile: a new grace
}

TEST(PopupDismissRulesTest, TheToggleHidesOnlyAVisibleKeyPopup)
{
    EXPECT_TRUE(shouldHideOnToggle(true, true));
    // Both facts are needed: a popup that is visible without the keyboard, or the reverse, is not
    // hidden by the toggle.
    EXPECT_FALSE(shouldHideOnToggle(true, false));
    EXPECT_FALSE(shouldHideOnToggle(false, true));
    EXPECT_FALSE(shouldHideOnToggle(false, false));
}

} // namespace
} // namespace tovanel
