/*
 * Feeds made-up key presses to the two shortcut recorders and checks what each step decides:
 * whether the press is swallowed, whether recording stops, and what is to be written.
 * hotKeyRecordingStep() handles the global hot key. popupShortcutRecordingStep() handles popup
 * shortcuts and also needs the current bindings, because a chord can be refused with a text for
 * the user. popupChordFromKeyPress() is tested on its own, since it decides which keys can form a
 * popup chord at all.
 */
#include "core/keys/ShortcutRecording.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// The order command, option, control, shift matters, because the tests fill this by position, as
// in {true, true} for command and option. In the case names Ctrl means command, Alt means option
// and Super means control.
struct Mods {
    bool command = false;
    bool option = false;
    bool control = false;
    bool shift = false;
};

constexpr Mods none {};
constexpr Mods cmd {true, false, false, false};
constexpr Mods opt {false, true, false, false};
constexpr Mods ctrl {false, false, true, false};
constexpr Mods shift {false, false, false, true};
constexpr Mods cmdShift {true, false, false, true};

// Builds a press aimed at the visible window unless a case says otherwise. The same text is used
// for the characters with and without modifiers, so a case can't tell which of the two was read.
RecorderKeyPress press(
    quint32 keyCode, const char* characters, Mods mods, RecorderKeyTarget target = RecorderKeyTarget::visibleWindow)
{
    RecorderKeyPress result;
    result.target = target;
    result.facts.keyCode = keyCode;
    result.facts.characters = QString::fromUtf8(characters);
    result.facts.charactersIgnoringModifiers = QString::fromUtf8(characters);
    result.facts.command = mods.command;
    result.facts.option = mods.option;
    result.facts.control = mods.control;
    result.facts.shift = mods.shift;
    return result;
}

const QString kDelete = QString(QChar(PopupChord::kDeleteKey));
const QString kReturn = QString(QChar(PopupChord::kReturnKey));

} // namespace

TEST(HotKeyRecordingStep, KeyTable)
{
    // Key code 0xFFFF with no modifiers and no label is the value written when the user removes
    // the hot key. It differs from an empty write, which means the old hot key stays.
    const HotKeyCombo removed {0xFFFF, 0, QString()};
    // Each expected step reads swallow, stop, write. A plain letter gives {true, false, none}: the
    // press is kept from the window and recording goes on. A press meant for the popup panel or a
    // hidden window gives {false, true, none}, so it passes through and recording ends.
    const struct {
        const char* name;
        RecorderKeyPress press;
        HotKeyRecordingStep expected;
    } cases[] = {
        {"Escape under Ctrl leaves it", press(53, "\x1b", cmd), {true, true, std::nullopt}},
        {"Escape alone", press(53, "\x1b", none), {true, true, std::nullopt}},
        {"Ctrl+Backspace removes", press(51, "\b", cmd), {true, true, removed}},
        {"Forward Delete removes", press(117, "", none), {true, true, removed}},
        {"plain letter stays armed", press(40, "k", none), {true, false, std::nullopt}},
        {"Shift letter stays armed", press(40, "K", shift), {true, false, std::nullopt}},
        {"a modifier key stays armed", press(55, "", cmd), {true, false, std::nullopt}},
        {"Alt+Space records", press(49, " ", opt), {true, true, HotKeyCombo {49, 2048, QStringLiteral("Space")}}},
        {"Ctrl+Alt+Shift+K records", press(40, "K", {true, true, false, true}),
            {true, true, HotKeyCombo {40, 2816, QStringLiteral("K")}}},
        {"popup panel passes on", press(40, "k", cmd, RecorderKeyTarget::popupPanel), {false, true, std::nullopt}},
        {"hidden window passes on", press(53, "\x1b", none, RecorderKeyTarget::hiddenWindow),
            {false, true, std::nullopt}},
    };
    // The modifier numbers add up: Ctrl+Alt+Shift+K gives 256 + 2048 + 512 = 2816, while Alt+Space
    // is just 2048. Escape leaves and Backspace removes even with Ctrl held, so neither can become
    // a hot key with it.
    for (const auto& c : cases)
        EXPECT_EQ(hotKeyRecordingStep(c.press), c.expected) << c.name;

    const HotKeyCombo all = *hotKeyRecordingStep(press(40, "K", {true, true, true, true})).write;
    // The glyph order is fixed and does not depend on how the modifier bits were combined.
    EXPECT_EQ(all.displayGlyphs(), (QStringList {"⌃", "⌥", "⇧", "⌘", "K"}));
}

TEST(PopupShortcutRecording, ChordFromPressKeepsSpecialKeysToTheirShortcuts)
{
    using S = PopupShortcut;
    const auto chord = [](const char* key, Mods mods) {
        return PopupChord {QString::fromUtf8(key), mods.command, mods.option, mods.control, mods.shift};
    };
    // Return, Delete and the arrows are accepted only for the shortcuts made for them. Key codes
    // 36 and 76 both give the Return character, and 51 and 117 both give the Delete character, so
    // the keypad and forward variants record the same chord. Tab, Space and function keys give no
    // chord for copySelected.
    const struct {
        const char* name;
        PopupShortcut shortcut;
        RecorderKeyPress press;
        std::optional<PopupChord> expected;
    } cases[] = {
        {"deleteItem Backspace", S::deleteItem, press(51, "\b", none), PopupChord {kDelete}},
        {"deleteItem Forward Delete under Ctrl", S::deleteItem, press(117, "", cmd),
            PopupChord {kDelete, true, false, false, false}},
        {"row actions Ctrl+Return", S::showRowActions, press(36, "\r", cmd),
            PopupChord {kReturn, true, false, false, false}},
        {"row actions keypad Enter", S::showRowActions, press(76, "\r", cmd),
            PopupChord {kReturn, true, false, false, false}},
        {"Return elsewhere", S::copySelected, press(36, "\r", cmd), std::nullopt},
        {"previous collection Super+Left", S::previousCollection, press(123, "", ctrl),
            PopupChord {QString(QChar(PopupChord::kLeftArrowKey)), false, false, true, false}},
        {"next collection Right", S::nextCollection, press(124, "", opt),
            PopupChord {QString(QChar(PopupChord::kRightArrowKey)), false, true, false, false}},
        {"arrow elsewhere", S::copySelected, press(123, "", cmd), std::nullopt},
        {"Tab", S::copySelected, press(48, "\t", cmd), std::nullopt},
        {"Space", S::copySelected, press(49, " ", cmd), std::nullopt},
        {"function key", S::copySelected, press(122, "", cmd), std::nullopt},
        {"letter lowercased", S::copySelected, press(8, "C", cmdShift), chord("c", cmdShift)},
        {"punctuation", S::copySelected, press(44, "/", cmd), chord("/", cmd)},
        {"Delete for another shortcut is a control character", S::copySelected, press(51, "\b", cmd), std::nullopt},
    };
    // No chord is not an error here. It tells the step function below to keep waiting for another
    // press.
    for (const auto& c : cases)
        EXPECT_EQ(popupChordFromKeyPress(c.shortcut, c.press.facts), c.expected) << c.name;
}

TEST(PopupShortcutRecording, StepTableWithRefusalTexts)
{
    using S = PopupShortcut;
    // The cases start from the built-in bindings, so the chords reported as taken are default
    // ones, such as ⌘P for pinning.
    const PopupBindings defaults;
    // A refused press still stops recording and is swallowed, but writes nothing. Only a press
    // that forms no chord, such as Ctrl+Tab, leaves the recorder armed. The refusal texts still
    // hold Mac glyphs at this point, and Super+5 gets the same text as Ctrl+1.
    const struct {
        const char* name;
        PopupShortcut shortcut;
        RecorderKeyPress press;
        bool webSearchOff;
        bool stops;
        bool swallows;
        std::optional<QString> refusal;
        bool writes;
    } cases[] = {
        {"Escape", S::copySelected, press(53, "\x1b", cmdShift), false, true, true, std::nullopt, false},
        {"no chord stays armed", S::copySelected, press(48, "\t", cmd), false, false, true, std::nullopt, false},
        {"popup panel passes on", S::copySelected, press(8, "c", cmd, RecorderKeyTarget::popupPanel), false, true,
            false, std::nullopt, false},
        {"Ctrl+1", S::copySelected, press(18, "1", cmd), false, true, true, QStringLiteral("⌘1–9 paste clips"), false},
        {"Super+5", S::copySelected, press(23, "5", ctrl), false, true, true, QStringLiteral("⌘1–9 paste clips"),
            false},
        {"Alt+1 is free", S::copySelected, press(18, "1", opt), false, true, true, std::nullopt, true},
        {"letter alone", S::copySelected, press(12, "q", none), false, true, true, QStringLiteral("Add ⌘, ⌃, or ⌥"),
            false},
        {"Shift letter", S::copySelected, press(12, "Q", shift), false, true, true, QStringLiteral("Add ⌘, ⌃, or ⌥"),
            false},
        {"cheat sheet", S::copySelected, press(44, "?", cmdShift), false, true, true,
            QStringLiteral("Taken: Keyboard shortcuts"), false},
        {"held by another shortcut", S::copySelected, press(35, "p", cmd), false, true, true,
            QStringLiteral("Taken: Pin or unpin"), false},
        {"web search named while off", S::togglePin, press(37, "l", cmd), true, true, true,
            QStringLiteral("Taken: Open or reveal"), false},
        {"deleteItem takes Backspace alone", S::deleteItem, press(51, "\b", none), false, true, true, std::nullopt,
            true},
    };
    for (const auto& c : cases) {
        // The webSearchOff flag affects the wording of a refusal: with it set, ⌘L is reported as
        // held by "Open or reveal".
        const PopupShortcutRecordingStep step
            = popupShortcutRecordingStep(c.shortcut, defaults, c.webSearchOff, c.press);
        EXPECT_EQ(step.stop, c.stops) << c.name;
        EXPECT_EQ(step.swallow, c.swallows) << c.name;
        EXPECT_EQ(step.refusal, c.refusal) << c.name;
        // Only the presence of a write is checked here. Its content is the subject of the next
        // test.
        EXPECT_EQ(step.write.has_value(), c.writes) << c.name;
    }
}

TEST(PopupShortcutRecording, WritesOverridesTheWayTheBindingsStoreThem)
{
    using S = PopupShortcut;
    PopupBindings rebound;
    // ⌘J replaces the built-in ⌘C, so the steps below start from a real override.
    rebound.setOverride(PopupChord {QStringLiteral("j"), true, false, false, false}, S::copySelected);

    // Recording the built-in chord again removes the override.
    const auto back = popupShortcutRecordingStep(S::copySelected, rebound, false, press(8, "c", cmd));
    // The step returns a full set of bindings in its write and leaves the caller's own set alone,
    // which is why rebound can be used again for the next case.
    ASSERT_TRUE(back.write);
    EXPECT_FALSE(back.write->overrides().contains(S::copySelected));

    // Backspace on a shortcut with a built-in chord stores the unbound chord; on one without, just drops the override.
    const auto cleared = popupShortcutRecordingStep(S::copySelected, rebound, false, press(51, "\b", cmd));
    ASSERT_TRUE(cleared.write);
    EXPECT_EQ(cleared.write->overrides().value(S::copySelected), PopupChord::unbound());
    // The stored unbound chord also has to win over the built-in one on lookup.
    EXPECT_TRUE(cleared.write->chord(S::copySelected).isUnbound());

    PopupBindings left;
    left.setOverride(PopupChord {QStringLiteral("h"), true, false, false, false}, S::moveSelectionLeft);
    // Forward Delete clears just as Backspace does, and needs no modifier.
    const auto unbound = popupShortcutRecordingStep(S::moveSelectionLeft, left, false, press(117, "", none));
    ASSERT_TRUE(unbound.write);
    // moveSelectionLeft has no built-in chord to hide, so nothing needs to be stored and the set
    // ends up empty.
    EXPECT_TRUE(unbound.write->overrides().isEmpty());
    EXPECT_TRUE(unbound.write->chord(S::moveSelectionLeft).isUnbound());

    // An accepted chord is stored as given: Ctrl+Alt+C for Copy.
    const auto recorded
        = popupShortcutRecordingStep(S::copySelected, PopupBindings(), false, press(8, "c", {true, true}));
    ASSERT_TRUE(recorded.write);
    // ⌘C is the built-in chord, so the added ⌥ makes this a different chord that is kept as an
    // override.
    EXPECT_EQ(recorded.write->chord(S::copySelected), (PopupChord {QStringLiteral("c"), true, true, false, false}));
}
