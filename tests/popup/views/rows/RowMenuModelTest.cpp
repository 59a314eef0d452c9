/*
 * Checks the context menu of a row as plain data: buildRowMenuModel turns a RowMenuConfiguration
 * into a list of entries, and no menu is opened. The helper lines flattens that list to text,
 * which pins titles, order, separators and keys together, while find fetches one entry by its
 * action for the finer fields. Tests start from a default configuration or from single, set the
 * flags under test and build the menu again after each round of changes. The last test covers the
 * other direction, from a key press back to the menu key it should trigger.
 */
#include "popup/views/rows/RowMenuModel.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// The menu as "Title ⌘C" lines, "-" for separators and "▸ Title" for the submenu followed by its indented items.
QStringList lines(const QList<RowMenuEntry>& entries, const QString& indent = {})
{
    QStringList out;
    for (const RowMenuEntry& e : entries) {
        if (e.kind == RowMenuEntry::Kind::separator) {
            out << indent + "-";
            continue;
        }
        QString line = indent + (e.kind == RowMenuEntry::Kind::submenu ? "▸ " : "") + e.title;
        // The space comes with the key, so an entry without one reads as its bare title in the
        // expected lists.
        if (e.key) {
            line += " " + e.key->tokens().join(QString());
        }
        out << line;
        // Entries without children add nothing, so the recursion needs no check for the submenu
        // kind.
        out << lines(e.children, indent + "  ");
    }
    return out;
}

// Searches depth first, so a parent is tested before its children, and returns null when no entry
// has the action. The pointer leads into `entries`: a menu built inside the call may be used only
// within that same expression.
const RowMenuEntry* find(const QList<RowMenuEntry>& entries, RowMenuAction action)
{
    for (const RowMenuEntry& e : entries) {
        if (e.action == action) {
            return &e;
        }
        if (const RowMenuEntry* inner = find(e.children, action)) {
            return inner;
        }
    }
    return nullptr;
}

// Switches on the three commands that a default configuration leaves out: editing, the web verb
// and sharing.
RowMenuConfiguration single()
{
    RowMenuConfiguration c;
    c.canEditContent = true;
    c.webVerb = QStringLiteral("Search web");
    c.canShare = true;
    return c;
}

TEST(RowMenuModel, SingleUnpinnedTextItem)
{
    const auto menu = buildRowMenuModel(single());
    EXPECT_EQ(lines(menu),
        (QStringList {"Open Details ⌘D", "-", "Paste ↵", "Paste as Plain Text ⇧↵", "Copy ⌘C", "Copy as Plain Text ⇧⌘C",
            "-", "Edit Content ⌘E", "Search web ⌘L", "Pin ⌘P", "Add Note… ⌘N", "▸ Add to Collection",
            "  Choose Collection… ⌥⌘A", "  New Collection…", "-", "Save to File… ⌘S", "Share ⇧⌘S", "-", "Delete ⌘X"}));
    EXPECT_TRUE(find(menu, RowMenuAction::pasteClip)->isReturnItem);
    EXPECT_EQ(find(menu, RowMenuAction::preview)->symbol, "info.circle");
    EXPECT_EQ(find(menu, RowMenuAction::togglePin)->symbol, "pin");
    EXPECT_EQ(find(menu, RowMenuAction::copyPlainClip)->symbol, "doc.plaintext");
    // The position counts separators too: 0 is Open Details, 6 the second separator and 11 the
    // submenu after Add Note.
    EXPECT_EQ(menu.at(11).symbol, "bookmark");

    // Commands that do not apply are absent, not listed as disabled. filter matches parts of a
    // line, so keys and indents do not matter.
    RowMenuConfiguration bare;
    EXPECT_EQ(lines(buildRowMenuModel(bare)).filter("Edit Content").size(), 0);
    EXPECT_EQ(lines(buildRowMenuModel(bare)).filter("Share").size(), 0);
    EXPECT_EQ(lines(buildRowMenuModel(bare)).filter("Search web").size(), 0);
}

TEST(RowMenuModel, EnterCopiesAndBulkTitles)
{
    RowMenuConfiguration c = single();
    // When Enter copies, both paste entries lose their keys and the plain copy takes over ⇧↵ from
    // the plain paste.
    c.enterCopies = true;
    auto menu = buildRowMenuModel(c);
    EXPECT_FALSE(find(menu, RowMenuAction::pasteClip)->key);
    EXPECT_FALSE(find(menu, RowMenuAction::pasteClip)->isReturnItem);
    EXPECT_FALSE(find(menu, RowMenuAction::pastePlain)->key);
    EXPECT_EQ(find(menu, RowMenuAction::copyPlainClip)->key->tokens().join(QString()), "⇧↵");

    // With several items the plain copy shows ⇧⌘C again, although enterCopies is still on.
    c.bulkCount = 3;
    c.pinAllTarget = false;
    menu = buildRowMenuModel(c);
    EXPECT_EQ(find(menu, RowMenuAction::copyPlainClip)->title, "Copy 3 as Plain Text");
    EXPECT_EQ(find(menu, RowMenuAction::copyPlainClip)->key->tokens().join(QString()), "⇧⌘C");
    EXPECT_EQ(find(menu, RowMenuAction::copyClip)->title, "Copy 3 Clips");
    EXPECT_EQ(find(menu, RowMenuAction::togglePin)->title, "Unpin 3 Clips");
    EXPECT_EQ(find(menu, RowMenuAction::togglePin)->symbol, "pin.slash");
    EXPECT_EQ(find(menu, RowMenuAction::saveClip)->title, "Save 3 Clips…");
    EXPECT_EQ(find(menu, RowMenuAction::shareClip)->title, "Share 3 Clips");
    EXPECT_EQ(find(menu, RowMenuAction::deleteClip)->title, "Delete 3 Clips");
    c.pinAllTarget = true;
    c.isPinned = true; // the bulk pin follows pinAllTarget, not the item
    menu = buildRowMenuModel(c);
    EXPECT_EQ(find(menu, RowMenuAction::togglePin)->title, "Pin 3 Clips");
    EXPECT_EQ(find(menu, RowMenuAction::togglePin)->symbol, "pin");

    // For an image the plain text is its recognised text, so both plain commands change their
    // titles.
    RowMenuConfiguration image;
    image.isImage = true;
    menu = buildRowMenuModel(image);
    EXPECT_EQ(find(menu, RowMenuAction::pastePlain)->title, "Paste OCR Text");
    EXPECT_EQ(find(menu, RowMenuAction::copyPlainClip)->title, "Copy OCR Text");
}

TEST(RowMenuModel, MoveItemsOnlyForOnePinnedReorderableItem)
{
    RowMenuConfiguration c;
    c.isPinned = true;
    c.canReorder = true;
    c.hasNote = true;
    auto text = lines(buildRowMenuModel(c));
    const qsizetype unpin = text.indexOf("Unpin ⌘P");
    // If the line were missing, indexOf would give -1 and mid would start at 0, comparing the
    // wrong part of the menu.
    ASSERT_GE(unpin, 0);
    // Five lines are taken, so the place of the moves directly before the note command is checked
    // as well as their order.
    EXPECT_EQ(text.mid(unpin + 1, 5),
        (QStringList {"Move to Top ⇧⌘↑", "Move Up ⇧↑", "Move Down ⇧↓", "Move to Bottom ⇧⌘↓", "Edit Note… ⌘N"}));
    EXPECT_EQ(find(buildRowMenuModel(c), RowMenuAction::togglePin)->symbol, "pin.slash");
    // Either condition alone removes the moves. bulkCount goes back to 1 afterwards, so the second
    // check depends on canReorder only.
    c.bulkCount = 2;
    EXPECT_EQ(lines(buildRowMenuModel(c)).filter("Move").size(), 0);
    c.bulkCount = 1;
    c.canReorder = false;
    EXPECT_EQ(lines(buildRowMenuModel(c)).filter("Move").size(), 0);
}

TEST(RowMenuModel, DerivedPlainCopyChordClash)
{
    // This is the chord that the plain copy shows by default, ⇧⌘C, so giving it to another command
    // makes two entries want it.
    const PopupChord shiftCommandC {QStringLiteral("c"), true, false, false, true};
    RowMenuConfiguration c;
    // Add Note wins the chord and the plain copy is left without a key. With the collection picker
    // below it is the other way round: the plain copy keeps the chord and the picker loses its
    // key. In both cases the chord stands on one of the two entries only.
    c.bindings.setOverride(shiftCommandC, PopupShortcut::addNote);
    auto menu = buildRowMenuModel(c);
    EXPECT_EQ(find(menu, RowMenuAction::addNote)->key->tokens().join(QString()), "⇧⌘C");
    EXPECT_FALSE(find(menu, RowMenuAction::copyPlainClip)->key);

    RowMenuConfiguration d;
    d.bindings.setOverride(shiftCommandC, PopupShortcut::addToCollection);
    menu = buildRowMenuModel(d);
    EXPECT_EQ(find(menu, RowMenuAction::copyPlainClip)->key->tokens().join(QString()), "⇧⌘C");
    EXPECT_FALSE(find(menu, RowMenuAction::openAddPicker)->key);
}

TEST(RowMenuModel, BareKeysAndUnboundChords)
{
    RowMenuConfiguration c;
    c.bindings.setOverride(PopupChord {QString(QChar(PopupChord::kDeleteKey))}, PopupShortcut::deleteItem);
    // Return without modifiers is not shown on Open Details, just as if it were unbound; in the
    // default menu that key stands on Paste.
    c.bindings.setOverride(PopupChord {QString(QChar(PopupChord::kReturnKey))}, PopupShortcut::openDetails);
    c.bindings.setOverride(PopupChord::unbound(), PopupShortcut::togglePin);
    const auto menu = buildRowMenuModel(c);
    const RowMenuEntry* del = find(menu, RowMenuAction::deleteClip);
    ASSERT_TRUE(del->key);
    // The menu key holds the backspace character, and the visible ⌫ comes from tokens.
    EXPECT_EQ(del->key->key, QString(QChar(0x0008)));
    EXPECT_TRUE(del->key->modifiers.isEmpty());
    EXPECT_EQ(del->key->tokens(), QStringList {"⌫"});
    EXPECT_FALSE(find(menu, RowMenuAction::preview)->key);
    EXPECT_FALSE(find(menu, RowMenuAction::togglePin)->key);
}

TEST(RowMenuModel, CollectionsSubmenu)
{
    RowMenuConfiguration c;
    const QUuid work = QUuid::createUuid();
    const QUuid home = QUuid::createUuid();
    c.manualCollections = [&] {
        SmartCollection a;
        a.id = work;
        a.name = "Work";
        a.colorID = QStringLiteral("blue");
        SmartCollection b;
        b.id = home;
        b.name = "Home";
        return QList<SmartCollection> {a, b};
    };
    // Only Home counts as a member, so the two check marks below must differ.
    c.isMember = [&](const QUuid& id) { return id == home; };
    const auto menu = buildRowMenuModel(c);
    // Position 9 and not 11 as in the full menu, because a default configuration has neither Edit
    // Content nor the web command.
    const RowMenuEntry& parent = menu.at(9);
    ASSERT_EQ(parent.kind, RowMenuEntry::Kind::submenu);
    // The collections keep the order of the list they came in. The separator is there because
    // collections precede the fixed commands; the first test has none and so shows no separator.
    EXPECT_EQ(lines(parent.children), (QStringList {"Work", "Home", "-", "Choose Collection… ⌥⌘A", "New Collection…"}));
    EXPECT_EQ(parent.children.at(0).colorID, QStringLiteral("blue"));
    EXPECT_FALSE(parent.children.at(0).checked);
    EXPECT_TRUE(parent.children.at(1).checked);
    EXPECT_EQ(parent.children.at(1).collectionID, home);
    EXPECT_EQ(parent.children.at(1).action, RowMenuAction::toggleMembership);
}

TEST(RowMenuModel, CommandsWhoseViewsAreMissingAreLeftOut)
{
    RowMenuConfiguration c = single();
    // With all three offers off, Open Details goes together with its separator, and Edit Content
    // and the submenu go too, so no empty submenu or doubled separator remains.
    c.offers = {false, false, false};
    EXPECT_EQ(lines(buildRowMenuModel(c)),
        (QStringList {"Paste ↵", "Paste as Plain Text ⇧↵", "Copy ⌘C", "Copy as Plain Text ⇧⌘C", "-", "Search web ⌘L",
            "Pin ⌘P", "Add Note… ⌘N", "-", "Save to File… ⌘S", "Share ⇧⌘S", "-", "Delete ⌘X"}));

    // With collections to toggle, the submenu stays with them alone.
    c.manualCollections = [] {
        SmartCollection work;
        work.name = "Work";
        return QList<SmartCollection> {work};
    };
    // addPicker brings back Choose Collection only; New Collection depends on a different offer
    // and stays out.
    c.offers.addPicker = true;
    const QStringList withCollections = lines(buildRowMenuModel(c));
    EXPECT_TRUE(withCollections.contains("▸ Add to Collection"));
    EXPECT_TRUE(withCollections.contains("  Work"));
    EXPECT_TRUE(withCollections.contains("  Choose Collection… ⌥⌘A"));
    EXPECT_FALSE(withCollections.contains("  New Collection…"));
}

TEST(RowMenuKey, MatchesKeyPresses)
{
    const RowMenuKey copy = *RowMenuKey::fromChord(PopupChord {QStringLiteral("c"), true});
    // ⌘ in a chord corresponds to Qt's ControlModifier. Ctrl+C arrives with the control character
    // 0x03 as its text, so matching cannot rely on the text being "c".
    EXPECT_TRUE(copy.matches(KeyChord::fromKeyPress(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"))));
    // Modifiers must agree exactly: the additional Shift makes it a different chord.
    EXPECT_FALSE(copy.matches(KeyChord::fromKeyPress(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "C")));
    const RowMenuKey up {QString(QChar(0xF700)), KeyChord::Modifiers(KeyChord::Modifiers::Shift)};
    // An arrow press carries no text, so the match has to come from the key code.
    EXPECT_TRUE(up.matches(KeyChord::fromKeyPress(Qt::Key_Up, Qt::ShiftModifier, QString())));
    const RowMenuKey back {QString(QChar(0x0008)), {}};
    EXPECT_TRUE(back.matches(KeyChord::fromKeyPress(Qt::Key_Backspace, Qt::NoModifier, "\b")));
}

} // namespace
} // namespace tovanel
