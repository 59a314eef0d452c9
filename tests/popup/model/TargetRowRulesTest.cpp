/*
 * Checks the rules behind the row that names the app a paste goes to: its title and icon, when a
 * context counts as customised, and the keycap and edit hint built from the scope shortcut. The
 * rules are free functions, so the tests pass them an app, an optional context or a set of
 * bindings and compare the results. The edit hint is derived from the scope chord by adding Shift,
 * so rebinding or unbinding that one shortcut changes both the keycap and the hint.
 */
#include "popup/model/collections/TargetRowRules.h"

#include "core/keys/PopupShortcut.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace TargetRowRules;

const PasteTargetApp kApp {"org.example.Editor", "Editor"};

// Builds a context that counts as not customised against kApp, because its name equals the app's
// and its other settings keep their defaults. Tests change one field of it at a time.
AppContext plainContext()
{
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = kApp.bundleID;
    context.appName = kApp.name;
    context.name = kApp.name;
    return context;
}

PopupChord chord(const QString& key, bool command, bool option = false, bool control = false, bool shift = false)
{
    PopupChord out;
    out.key = key;
    out.command = command;
    out.option = option;
    out.control = control;
    out.shift = shift;
    return out;
}

TEST(TargetRowRules, TitleAndIconFollowTheContext)
{
    // Without a context the title is the app's own name; once there is a context its name wins,
    // even when empty.
    EXPECT_EQ(title(kApp, std::nullopt), "Editor");
    AppContext context = plainContext();
    context.name = QString();
    EXPECT_EQ(title(kApp, context), QString()); // an empty context name is shown empty

    EXPECT_FALSE(isCustomised(kApp, std::nullopt));
    EXPECT_FALSE(isCustomised(kApp, plainContext()));
    // Names compare as canonically equivalent texts: a decomposed "é" is the same name.
    const PasteTargetApp accented {"org.example.Cafe", QStringLiteral("Caf\u00e9")};
    AppContext decomposed = plainContext();
    decomposed.name = QStringLiteral("Cafe\u0301");
    EXPECT_FALSE(isCustomised(accented, decomposed));
    decomposed.name = QStringLiteral("caf\u00e9"); // no case folding
    EXPECT_TRUE(isCustomised(accented, decomposed));

    // Every entry changes a single field of a fresh plain context, so each must count as
    // customised by itself. The trailing space in the first one shows that names are not trimmed
    // before they are compared.
    const std::vector<std::function<void(AppContext&)>> customisations {[](AppContext& c) { c.name = "Editor "; },
        [](AppContext& c) { c.includesAllClips = true; }, [](AppContext& c) { c.includesOwnClips = false; },
        [](AppContext& c) { c.collectionIDs.append(QUuid::createUuid()); },
        [](AppContext& c) { c.kinds.append(ClipboardContentType::Link); }};
    for (const auto& customise : customisations) {
        AppContext customised = plainContext();
        customise(customised);
        EXPECT_TRUE(isCustomised(kApp, customised));
    }

    // A true first argument outranks the second, and the window icon is what remains when both are
    // false.
    EXPECT_EQ(icon(true, true), Icon::customisedContext);
    EXPECT_EQ(icon(false, true), Icon::appIcon);
    EXPECT_EQ(icon(false, false), Icon::window);
}

TEST(TargetRowRules, KeycapAndHintWithDefaultReboundAndUnboundChords)
{
    PopupBindings bindings;
    EXPECT_EQ(keycapText(scopeChord(bindings)), QStringLiteral("⌘B"));
    EXPECT_EQ(editLabel(false), "Set Up Context…");
    EXPECT_EQ(editLabel(true), "Edit Context…");
    EXPECT_EQ(editHint(true, bindings), QStringLiteral("Edit Context… (⇧⌘B)"));
    EXPECT_EQ(editHint(false, bindings), QStringLiteral("Set Up Context… (⇧⌘B)"));

    // The hint keeps the chord's own modifiers and adds Shift: ⌥T gives ⌥⇧T.
    bindings.setOverride(chord("t", false, true), PopupShortcut::scopePreviousApp);
    EXPECT_EQ(keycapText(scopeChord(bindings)), QStringLiteral("⌥T"));
    EXPECT_EQ(editHint(false, bindings), QStringLiteral("Set Up Context… (⌥⇧T)"));

    // An unbound shortcut has no keycap at all rather than an empty one, and the hint shrinks to
    // the bare label without brackets.
    bindings.setOverride(PopupChord::unbound(), PopupShortcut::scopePreviousApp);
    EXPECT_FALSE(keycapText(scopeChord(bindings)).has_value());
    EXPECT_EQ(editHint(true, bindings), "Edit Context…");
}

TEST(TargetRowRules, TheHintDropsAChordTheListOrTheMenusTakeOver)
{
    // The shifted chord is a move shortcut's with one more modifier: the list reads it as an arrow.
    PopupBindings moves;
    moves.setOverride(chord("p", false, false, true), PopupShortcut::scopePreviousApp);
    EXPECT_EQ(editHint(true, moves), "Edit Context…");

    // ⌘N as the scope chord makes ⇧⌘N, the new-collection chord, which works while a menu is open.
    PopupBindings reserved;
    reserved.setOverride(chord("n", true), PopupShortcut::scopePreviousApp);
    // The keycap still shows the chord, since only its shifted form is taken.
    EXPECT_EQ(keycapText(scopeChord(reserved)), QStringLiteral("⌘N"));
    EXPECT_EQ(editHint(false, reserved), "Set Up Context…");
}

} // namespace
} // namespace tovanel
