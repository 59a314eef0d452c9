/*
 * Checks the keyboard rules of the editors without a widget: which command a key posts, given the
 * kind, the mode and the field in focus. handle() decides on arrows and Return, while filter()
 * takes a whole key press and also weighs Tab, modifiers, the window and composing. Both return
 * true when a command was posted and false when the key passes on, so the tables compare the
 * return value and command() for the same case. The last test follows commandSeq() and the signal,
 * which tell two equal commands apart.
 */
#include "collections/editors/EditorNav.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using Command = EditorNav::Command;

// One row of the table for handle(). The fields up to focus set up the navigator, key and busy are
// the arguments of the call, and posted is the outcome. controlFocused stands last with a default
// so that rows that do not need it can leave it out.
struct KeyCase {
    const char* name;
    bool isNew;
    CollectionKind kind;
    bool advanced;
    std::optional<EditorField> focus;
    int key;
    // Set while text is being composed, when Return must be left to the input method.
    bool busy;
    std::optional<Command> posted; // nothing: the key passes
    bool controlFocused = false; // a button or segment of the editor has the keyboard, the field is only wanted
};

TEST(EditorNav, HandleTakesArrowsAndReturnOnFixedFieldsOnly)
{
    // The id is of no matter; the field just has to be a condition, not one of the fixed fields
    // name and rule.
    const EditorField condition = EditorField::condition(QUuid::createUuid());
    // Left and Right switch tabs from the name of a new collection; elsewhere they pass, so a text
    // field can move its cursor. Up and Down stop at the first and last field and do not wrap. In
    // advanced mode the rule field is gone, so Down from the name has no target.
    const KeyCase cases[] = {
        {"right on a new name", true, CollectionKind::manual, false, EditorField::name(), Qt::Key_Right, false,
            Command::nextTab},
        {"left on a new name", true, CollectionKind::smart, false, EditorField::name(), Qt::Key_Left, false,
            Command::prevTab},
        {"right on an existing name", false, CollectionKind::manual, false, EditorField::name(), Qt::Key_Right, false,
            std::nullopt},
        {"right on the rule field", true, CollectionKind::smart, false, EditorField::rule(), Qt::Key_Right, false,
            std::nullopt},
        {"down from name to rule", false, CollectionKind::smart, false, EditorField::name(), Qt::Key_Down, false,
            Command::down},
        {"down from the last field", false, CollectionKind::smart, false, EditorField::rule(), Qt::Key_Down, false,
            std::nullopt},
        {"up from the rule field", false, CollectionKind::smart, false, EditorField::rule(), Qt::Key_Up, false,
            Command::up},
        {"up from the first field", false, CollectionKind::smart, false, EditorField::name(), Qt::Key_Up, false,
            std::nullopt},
        {"down from name, advanced", false, CollectionKind::smart, true, EditorField::name(), Qt::Key_Down, false,
            std::nullopt},
        {"return on the name", false, CollectionKind::manual, false, EditorField::name(), Qt::Key_Return, false,
            Command::submit},
        {"keypad enter on the rule", false, CollectionKind::smart, false, EditorField::rule(), Qt::Key_Enter, false,
            Command::submit},
        {"return in a condition", false, CollectionKind::smart, true, condition, Qt::Key_Return, false, std::nullopt},
        {"left in a condition", true, CollectionKind::smart, true, condition, Qt::Key_Left, false, std::nullopt},
        {"return while composing", false, CollectionKind::manual, false, EditorField::name(), Qt::Key_Return, true,
            std::nullopt},
        {"no focus", true, CollectionKind::manual, false, std::nullopt, Qt::Key_Return, false, std::nullopt},
        {"a letter", true, CollectionKind::manual, false, EditorField::name(), Qt::Key_A, false, std::nullopt},
        // With a control focused the wanted name field is not where the keys go: Return presses the control, the
        // arrows are its own.
        {"return on a focused button", false, CollectionKind::manual, false, EditorField::name(), Qt::Key_Return, false,
            std::nullopt, true},
        {"right on a focused segment", true, CollectionKind::manual, false, EditorField::name(), Qt::Key_Right, false,
            std::nullopt, true},
    };
    for (const KeyCase& c : cases) {
        // A new navigator for each row keeps command() from showing the result of an earlier one.
        // A key that passes must leave it unset.
        EditorNav nav;
        nav.isNew = c.isNew;
        nav.kind = c.kind;
        nav.isAdvanced = c.advanced;
        nav.focus = c.focus;
        nav.controlFocused = c.controlFocused;
        EXPECT_EQ(nav.handle(c.key, c.busy), c.posted.has_value()) << c.name;
        EXPECT_EQ(nav.command(), c.posted) << c.name;
    }
}

TEST(EditorNav, FilterDecidesTabModifiersWindowAndInputMethod)
{
    struct FilterCase {
        const char* name;
        // Holds key, Shift, Ctrl, whether the press belongs to the editor's window, and whether an
        // input method is composing, in that order.
        EditorKeyPress press;
        bool withFields;
        std::optional<Command> posted;
    };
    // Ctrl makes both Tab and Return pass, and Shift makes Down pass. Shift must be accepted with
    // Backtab, though, because Qt reports Shift+Tab as that key with the modifier still set.
    const FilterCase cases[] = {
        {"tab", {Qt::Key_Tab, false, false, true, false}, true, Command::nextField},
        {"shift+tab arrives as backtab", {Qt::Key_Backtab, true, false, true, false}, true, Command::prevField},
        {"ctrl+tab passes", {Qt::Key_Tab, false, true, true, false}, true, std::nullopt},
        {"tab in another window", {Qt::Key_Tab, false, false, false, false}, true, std::nullopt},
        {"tab while composing", {Qt::Key_Tab, false, false, true, true}, true, std::nullopt},
        // Every editor has controls besides its fields (Cancel, Save): Tab stays in it without a condition field.
        {"tab without condition fields", {Qt::Key_Tab, false, false, true, false}, false, Command::nextField},
        {"shift+down passes", {Qt::Key_Down, true, false, true, false}, true, std::nullopt},
        {"return on the name", {Qt::Key_Return, false, false, true, false}, true, Command::submit},
        {"ctrl+return passes", {Qt::Key_Return, false, true, true, false}, true, std::nullopt},
    };
    for (const FilterCase& c : cases) {
        EditorNav nav;
        // The name has the focus in each row, so Return has a field to submit from and a passed
        // key is down to the press itself.
        nav.focus = EditorField::name();
        if (c.withFields)
            nav.conditionFields = {EditorField::condition(QUuid::createUuid())};
        EXPECT_EQ(nav.filter(c.press), c.posted.has_value()) << c.name;
        EXPECT_EQ(nav.command(), c.posted) << c.name;
    }
}

TEST(EditorNav, NeighborWrapsAndStartsAtTheEnds)
{
    // The arguments are the current index, the count and the step. -1 means no current entry: a
    // step forward starts at 0, a step back at count - 1. From index 2 of 3 a step of 1 wraps to
    // 0, and an empty list yields no index.
    EXPECT_EQ(EditorNav::neighbor(-1, 3, 1), 0);
    EXPECT_EQ(EditorNav::neighbor(-1, 3, -1), 2);
    EXPECT_EQ(EditorNav::neighbor(2, 3, 1), 0);
    EXPECT_EQ(EditorNav::neighbor(0, 3, -1), 2);
    EXPECT_EQ(EditorNav::neighbor(0, 3, 1), 1);
    EXPECT_EQ(EditorNav::neighbor(5, 3, -1), 2) << "an entry no longer listed counts as none";
    EXPECT_EQ(EditorNav::neighbor(0, 0, 1), std::nullopt);
}

TEST(EditorNav, FixedFieldsAndRepeatedCommands)
{
    // The defaults describe a manual collection with the name as its one fixed field. The smart
    // kind adds the rule field, and advanced mode takes it away again.
    EditorNav nav;
    EXPECT_EQ(nav.fieldOrder(), QList<EditorField> {EditorField::name()});
    nav.kind = CollectionKind::smart;
    EXPECT_EQ(nav.fieldOrder(), (QList<EditorField> {EditorField::name(), EditorField::rule()}));
    nav.isAdvanced = true;
    EXPECT_EQ(nav.fieldOrder(), QList<EditorField> {EditorField::name()});

    QList<Command> performed;
    QObject::connect(&nav, &EditorNav::commandPosted, [&](Command command) { performed.append(command); });
    const EditorKeyPress tab {Qt::Key_Tab, false, false, true, false};
    // The same press twice leaves command() with an equal value, so a listener that compared
    // values would miss the second one. The sequence number and the signal must both count it.
    nav.filter(tab);
    nav.filter(tab);
    EXPECT_EQ(nav.commandSeq(), 2);
    EXPECT_EQ(performed, (QList<Command> {Command::nextField, Command::nextField}));
}

} // namespace
} // namespace tovanel
