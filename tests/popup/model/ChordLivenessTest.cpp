/*
 * Asks chordIsLive, row by row, whether a typed chord would act in at least one of the key states
 * it is given. A row pairs a chord with a probe list and the expected answer, all under
 * default-constructed bindings. The same chord recurs with different probes, so its answer has to
 * come from the state and not from the key alone.
 */
#include "popup/model/keys/ChordLiveness.h"

#include "KeyTestSupport.h"

#include <gtest/gtest.h>

using namespace tovanel;
using namespace keytest;

TEST(ChordIsLive, ActsInSomeProbe)
{
    const PopupBindings builtIn;
    const QList<S> listProbes = S::representativeProbes(true);
    const QList<S> detailProbes = S::representativeProbes(false);
    // The last two flags make the probed page editable or findable. ⌘E and ⌘F are paired with the
    // plain list as a counter-example: same chord, flag off, not live.
    const QList<S> findableProbes = S::detailProbes(false, false, true);
    const QList<S> plainProbes = S::detailProbes(false, false, false);
    const QList<S> editableProbes = S::detailProbes(false, true, false);
    const struct {
        const char* what;
        // After the key the flags read command, option, control, shift: {"a", true, false, false,
        // true} is ⇧⌘A.
        PopupChord chord;
        // An empty list separates two paths: ⌃P is still live without a state to try, while ⌘C,
        // live on a plain page, is not.
        QList<PopupKeyState> probes;
        bool live;
    } cases[] = {
        {"an empty key", {"", true, false, false, false}, listProbes, false},
        {"a key of two characters", {"cc", true, false, false, false}, listProbes, false},
        {"⌃N moves down", {"n", false, false, true, false}, plainProbes, true},
        {"⌃P moves up even without probes", {"p", false, false, true, false}, {}, true},
        {"⌘G toggles the offered grid", {"g", true, false, false, false}, listProbes, true},
        {"⌘G finds the next match with a search text", {"g", true, false, false, false}, findableProbes, true},
        {"⌘G on unfindable content", {"g", true, false, false, false}, plainProbes, false},
        {"⌘F opens find", {"f", true, false, false, false}, findableProbes, true},
        {"⌘F with nothing to find", {"f", true, false, false, false}, plainProbes, false},
        {"⌘E edits in place", {"e", true, false, false, false}, editableProbes, true},
        {"⌘E on content that is not editable", {"e", true, false, false, false}, plainProbes, false},
        {"⌘Z undoes on the list", {"z", true, false, false, false}, listProbes, true},
        {"⌘Z on a page", {"z", true, false, false, false}, detailProbes, false},
        {"⇧⌘A marks all on the list", {"a", true, false, false, true}, listProbes, true},
        {"⇧⌘A on a page", {"a", true, false, false, true}, detailProbes, false},
        {"⌘C copies on a page", {"c", true, false, false, false}, plainProbes, true},
        {"a capital key is read lowercased", {"C", true, false, false, false}, plainProbes, true},
        {"⌘W always", {"w", true, false, false, false}, plainProbes, true},
        {"⌘J is nobody's", {"j", true, false, false, false}, listProbes, false},
        {"no probes, no action", {"c", true, false, false, false}, {}, false},
        // Only typed characters are asked about: the stored named keys match no character.
        {"⌘↵ is read as a character", {QString(QChar(PopupChord::kReturnKey)), true, false, false, false}, listProbes,
            false},
        {"⌥← is read as a character", {QString(QChar(PopupChord::kLeftArrowKey)), false, true, false, false},
            listProbes, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chordIsLive(c.chord, c.probes, builtIn), c.live) << c.what;
}
