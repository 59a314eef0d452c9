/*
 * Checks a single popup chord, from its display and matching to its JSON form, and the table of
 * popup shortcuts that supplies the built-in chords. A stored chord is compared with a KeyChord,
 * which describes a press either by a character or by a named key. Four special characters in a
 * stored chord stand for named keys, and this split decides which presses can match.
 */
#include "core/keys/PopupChord.h"

#include "core/keys/PopupShortcut.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Describes a press by the character it typed. pressNamed() below does it by the key's name, and
// the matching test needs both, since the two are not interchangeable.
KeyChord press(QString character, int modifiers)
{
    return KeyChord {KeyChord::Key::ofCharacter(std::move(character)), KeyChord::Modifiers(modifiers)};
}

KeyChord pressNamed(KeyChord::Key::Kind kind, int modifiers)
{
    return KeyChord {KeyChord::Key::named(kind), KeyChord::Modifiers(modifiers)};
}

constexpr int Cmd = KeyChord::Modifiers::Command;
constexpr int Opt = KeyChord::Modifiers::Option;
constexpr int Shift = KeyChord::Modifiers::Shift;

// A text that doesn't parse would become an empty object here, so the JSON strings in the tests
// have to be well formed.
QJsonValue parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(PopupChord, DisplayTokensFollowModifierOrderAndNameSpecialKeys)
{
    // Tokens come in the order ⌃, ⌥, ⇧, ⌘, then the key, with letters in capitals.
    // moveSelectionLeft has no built-in chord and so shows no tokens.
    const struct {
        PopupShortcut shortcut;
        QStringList tokens;
    } cases[] = {
        {PopupShortcut::addToCollection, {"⌥", "⌘", "A"}},
        {PopupShortcut::keepOnTop, {"⌃", "⌘", "K"}},
        {PopupShortcut::share, {"⇧", "⌘", "S"}},
        {PopupShortcut::showRowActions, {"⌘", "↵"}},
        {PopupShortcut::previousCollection, {"⌥", "←"}},
        {PopupShortcut::moveSelectionLeft, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(popupShortcutDefaultChord(c.shortcut).displayTokens(), c.tokens)
            << popupShortcutRawValue(c.shortcut).toStdString();

    // An empty key means unbound, so even four set modifiers show nothing.
    EXPECT_TRUE((PopupChord {"", true, true, true, true}).displayTokens().isEmpty());
    EXPECT_EQ((PopupChord {QString(QChar(0x7F)), false, false, false, false}).displayTokens(), QStringList {"⌫"});
}

TEST(PopupChord, MatchingNeedsExactModifiersAndCorrespondingKey)
{
    const PopupChord selectAll = popupShortcutDefaultChord(PopupShortcut::selectAll);
    // The press arrives as a capital "A" because Shift is held. It is lowercased before it is
    // compared with the stored "a".
    EXPECT_TRUE(selectAll.matches(press("A", Cmd | Shift)));
    EXPECT_FALSE(selectAll.matches(press("a", Cmd)));

    const PopupChord previous = popupShortcutDefaultChord(PopupShortcut::previousCollection);
    EXPECT_TRUE(previous.matches(pressNamed(KeyChord::Key::Kind::Left, Opt)));
    // An extra Shift is enough to stop the match, just as the missing Shift is above.
    EXPECT_FALSE(previous.matches(pressNamed(KeyChord::Key::Kind::Left, Opt | Shift)));

    // Return and Delete chords answer only to the named keys, never to their characters.
    const PopupChord rowActions = popupShortcutDefaultChord(PopupShortcut::showRowActions);
    EXPECT_TRUE(rowActions.matches(pressNamed(KeyChord::Key::Kind::Return, Cmd)));
    EXPECT_FALSE(rowActions.matches(press(QString(QChar(0x0D)), Cmd)));
    const PopupChord del {QString(QChar(0x7F)), false, false, false, false};
    EXPECT_TRUE(del.matches(pressNamed(KeyChord::Key::Kind::Delete, 0)));
    EXPECT_FALSE(del.matches(press(QString(QChar(0x7F)), 0)));

    // Up, down and escape never match; an unbound chord never matches.
    for (PopupShortcut shortcut : allPopupShortcuts()) {
        for (auto kind : {KeyChord::Key::Kind::Up, KeyChord::Key::Kind::Down, KeyChord::Key::Kind::Escape})
            EXPECT_FALSE(popupShortcutDefaultChord(shortcut).matches(pressNamed(kind, Cmd)));
    }
    // A press with an empty character equals the empty key of an unbound chord, so matching has to
    // rule this case out itself.
    EXPECT_FALSE(PopupChord::unbound().matches(press("", 0)));

    // A stored capital key matches no character press, because presses are lowercased.
    EXPECT_FALSE((PopupChord {"A", true, false, false, false}).matches(press("A", Cmd)));
}

TEST(PopupChord, WithShiftLowercasesAndAddsShift)
{
    const PopupChord scope = popupShortcutDefaultChord(PopupShortcut::scopePreviousApp);
    const PopupChord shifted {"b", true, false, false, true};
    // The built-in chord is ⌘B, so this gives ⇧⌘B. Applying withShift() again changes nothing.
    EXPECT_EQ(scope.withShift(), shifted);
    EXPECT_EQ(shifted.withShift(), shifted);
    EXPECT_EQ((PopupChord {"B", false, true, false, false}).withShift(), (PopupChord {"b", false, true, false, true}));
}

TEST(PopupChord, OnlyTheFourSpecialKeysStoreNamedKeys)
{
    // The special characters are Return, Delete and the left and right arrows.
    for (char16_t special :
        {PopupChord::kReturnKey, PopupChord::kDeleteKey, PopupChord::kLeftArrowKey, PopupChord::kRightArrowKey})
        EXPECT_TRUE((PopupChord {QString(QChar(special)), true, false, false, false}).storesNamedKey());
    // The key must be exactly one of those characters: "\r\r" starts with Return but is two
    // characters long. Tab and Space are stored as ordinary characters.
    for (const char* key : {"", "a", "\t", " ", "\r\r"})
        EXPECT_FALSE((PopupChord {QString::fromUtf8(key), true, false, false, false}).storesNamedKey()) << key;
}

TEST(PopupChord, JsonRequiresAllFiveMembers)
{
    const auto full = PopupChord::fromJson(
        parse(R"({"key":"A","command":true,"option":false,"control":false,"shift":true,"extra":1})"));
    // The unknown member "extra" does not get in the way of reading the chord.
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, (PopupChord {"A", true, false, false, true})); // the key is kept as written

    // Refused in turn are a missing "shift", a number where a boolean belongs, and a null key.
    // Nothing is filled in or converted.
    EXPECT_FALSE(PopupChord::fromJson(parse(R"({"key":"a","command":true,"option":false,"control":false})")));
    EXPECT_FALSE(
        PopupChord::fromJson(parse(R"({"key":"a","command":1,"option":false,"control":false,"shift":false})")));
    EXPECT_FALSE(
        PopupChord::fromJson(parse(R"({"key":null,"command":true,"option":false,"control":false,"shift":false})")));

    const PopupChord chord = popupShortcutDefaultChord(PopupShortcut::keepOnTop);
    // False modifiers are written too. Since reading requires all five members, leaving them out
    // would make the saved chord unreadable.
    EXPECT_EQ(chord.toJson().size(), 5);
    EXPECT_EQ(PopupChord::fromJson(chord.toJson()), chord);
}

TEST(PopupShortcut, RawValuesFiltersAndDefaults)
{
    EXPECT_EQ(allPopupShortcuts().size(), 34);
    // Raw values are the names used in the saved JSON, so each must lead back to its own shortcut.
    // Lookup is case-sensitive, and an empty name finds nothing.
    for (PopupShortcut shortcut : allPopupShortcuts())
        EXPECT_EQ(popupShortcutFromRawValue(popupShortcutRawValue(shortcut)), shortcut);
    EXPECT_EQ(popupShortcutFromRawValue(u"selectAll"), PopupShortcut::selectAll);
    EXPECT_FALSE(popupShortcutFromRawValue(u"SelectAll"));
    EXPECT_FALSE(popupShortcutFromRawValue(u""));

    // Filters and shortcuts map both ways, and a shortcut that isn't a filter, such as
    // copySelected, has none.
    EXPECT_EQ(popupShortcutForFilter(ClipboardFilter::all()), PopupShortcut::filterAll);
    EXPECT_EQ(popupShortcutForFilter(ClipboardFilter::ofKind(ClipboardContentType::Code)), PopupShortcut::filterCode);
    EXPECT_FALSE(popupShortcutFilter(PopupShortcut::copySelected));

    EXPECT_EQ(popupShortcutDefaultChord(PopupShortcut::moveSelectionUp), (PopupChord {"p", false, false, true, false}));
    // A shortcut may exist without a built-in chord and still has a title for the user.
    EXPECT_EQ(popupShortcutDefaultChord(PopupShortcut::moveSelectionRight), PopupChord::unbound());
    for (PopupShortcut shortcut : allPopupShortcuts())
        EXPECT_FALSE(popupShortcutTitle(shortcut).isEmpty());
    // The flag changes only the wording of the settings row: the same shortcut is named "Open or
    // reveal" when it is true.
    EXPECT_EQ(popupShortcutSettingsRowTitle(PopupShortcut::webSearch, true), "Open or reveal");
    EXPECT_EQ(popupShortcutSettingsRowTitle(PopupShortcut::webSearch, false), "Search the web");
}
