/*
 * Checks that pinning and deleting from the popup act on the active clip, or on the marked clips
 * it belongs to, by reading the history afterwards.
 */
#include "SendTestSupport.h"
#include "popup/views/send/PopupSendingOut.h"

namespace tovanel::testing {
namespace {

class PopupSendingOutTest : public SendFixture { };

TEST_F(PopupSendingOutTest, PinAndDeleteActOnTheActiveClipOrItsMarks)
{
    const ClipboardEntry first = item("first");
    const ClipboardEntry second = item("second");
    const ClipboardEntry third = item("third");
    useHistory({first, second, third});
    PopupSendingOut out(*host);

    // The test has selected nothing yet; the first clip is the active one.
    out.togglePinActive();
    EXPECT_TRUE(history.entryWithID(first.id)->isPinned);
    EXPECT_FALSE(history.entryWithID(second.id)->isPinned);

    model->selection().setSelectedID(second.id);
    model->actionTargets().toggleMark(second.id);
    model->actionTargets().toggleMark(third.id);
    // Selected again after the marking, so the active clip is certain to be one of the two marks.
    model->selection().setSelectedID(second.id);
    out.deleteActive();
    EXPECT_TRUE(history.entryWithID(first.id));
    EXPECT_FALSE(history.entryWithID(second.id));
    EXPECT_FALSE(history.entryWithID(third.id));

    // Without an active clip nothing happens.
    model->selection().setSelectedID(std::nullopt);
    out.togglePinActive();
    out.deleteActive();
    // Still pinned, so neither call fell back to the first clip.
    EXPECT_TRUE(history.entryWithID(first.id)->isPinned);
}

} // namespace
} // namespace tovanel::testing
