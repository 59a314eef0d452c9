#include "popup/model/keys/ShortcutsDerivedCaps.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

PopupChord chord(const char* key, bool command, bool option, bool control, bool shift)
{
    return PopupChord {QString::fromUtf8(key), command, option, control, shift};
}

} // namespace

TEST(ShortcutsDerivedCaps, FollowTheBaseChordAndGoWhileAnotherShortcutTakesIt)
{
    using S = PopupShortcut;
    const PopupBindings defaults;
    EXPECT_EQ(copyPlainTextCaps(defaults), (QStringList {"⇧", "⌘", "C"}));
    EXPECT_EQ(editContextCaps(defaults), (QStringList {"⇧", "⌘", "B"}));

    PopupBindings optionCopy;
    optionCopy.setOverride(chord("c", true, true, false, false), S::copySelected);
    EXPECT_EQ(copyPlainTextCaps(optionCopy), (QStringList {"⌥", "⇧", "⌘", "C"}));

    // A shortcut acting in the list takes Shift+Ctrl+C away from the derived row.
    PopupBindings taken;
    taken.setOverride(chord("c", true, false, false, true), S::togglePin);
    EXPECT_TRUE(copyPlainTextCaps(taken).isEmpty());

    // One acting on the detail page only leaves "Edit context" (tested in the list) its caps.
    PopupBindings detailOnly;
    detailOnly.setOverride(chord("b", true, false, false, true), S::findInDetail);
    EXPECT_EQ(editContextCaps(detailOnly), (QStringList {"⇧", "⌘", "B"}));

    PopupBindings unbound;
    unbound.unbind(S::copySelected);
    EXPECT_TRUE(copyPlainTextCaps(unbound).isEmpty());
}
