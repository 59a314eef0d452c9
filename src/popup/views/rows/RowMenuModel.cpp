/*
 * Turns a RowMenuConfiguration into the ordered entries of a row's context menu, as plain data
 * with no widget involved. buildRowMenuModel appends the entries from top to bottom, choosing
 * titles and keys from the configuration's flags, and takes bound keys through
 * RowMenuKey::fromChord. Its last step takes the derived plain-copy chord away from all but one
 * entry, so it has to run once every item is in the list. The same RowMenuKey later supplies the
 * key caps and decides whether a key press belongs to an item. Nothing is kept between calls; the
 * collection callbacks are asked while the list is built.
 */
#include "popup/views/rows/RowMenuModel.h"

#include <QCoreApplication>

namespace tovanel {

namespace {

// tokens and matches both switch on these characters. A new special key needs a case in each, or
// it falls to their default branches, which treat it as an ordinary character.
constexpr char16_t kReturn = 0x000D;
constexpr char16_t kBackspace = 0x0008;
constexpr char16_t kUpArrow = 0xF700;
constexpr char16_t kDownArrow = 0xF701;
constexpr char16_t kLeftArrow = 0xF702;
constexpr char16_t kRightArrow = 0xF703;

RowMenuEntry item(
    const QString& title, RowMenuAction action, const QString& symbol, std::optional<RowMenuKey> key = std::nullopt)
{
    RowMenuEntry entry;
    entry.title = title;
    entry.action = action;
    entry.symbol = symbol;
    entry.key = std::move(key);
    return entry;
}

RowMenuEntry separator()
{
    RowMenuEntry entry;
    entry.kind = RowMenuEntry::Kind::separator;
    return entry;
}

RowMenuKey keyOf(char16_t key, int modifiers)
{
    return RowMenuKey {QString(QChar(key)), KeyChord::Modifiers(modifiers)};
}

// Takes the key away from every entry (at any depth) equal to `key`, except the top-level keeper.
void clearKey(QList<RowMenuEntry>& entries, const RowMenuKey& key, qsizetype keeper)
{
    // Works on the list in place and goes down into the children, so a submenu item loses the key
    // too.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        RowMenuEntry& entry = entries[i];
        if (i != keeper && entry.key == key) {
            entry.key.reset();
        }
        // No index equals -1, so nothing inside a submenu is spared.
        clearKey(entry.children, key, -1);
    }
}

// Asks the callbacks once, so names and ticks are a snapshot of the moment the menu is built. The
// result may have no children at all; the caller then leaves the submenu out.
RowMenuEntry collectionsItem(const RowMenuConfiguration& c)
{
    RowMenuEntry parent;
    parent.kind = RowMenuEntry::Kind::submenu;
    parent.title
        = QCoreApplication::translate("RowMenu", "Add to Collection", "Row menu: submenu of the manual collections.");
    parent.symbol = QStringLiteral("bookmark");
    const QList<SmartCollection> collections = c.manualCollections ? c.manualCollections() : QList<SmartCollection>();
    for (const SmartCollection& collection : collections) {
        RowMenuEntry member;
        member.title = collection.name;
        member.action = RowMenuAction::toggleMembership;
        member.isCollection = true;
        member.colorID = collection.colorID;
        member.collectionID = collection.id;
        // Calling an empty std::function throws, so without isMember each collection simply shows
        // unticked.
        member.checked = c.isMember && c.isMember(collection.id);
        parent.children.append(member);
    }
    if (!collections.isEmpty()) {
        parent.children.append(separator());
    }
    if (c.offers.addPicker) {
        parent.children.append(item(QCoreApplication::translate("RowMenu", "Choose Collection…",
                                        "Row menu: open the searchable add-to-collection picker."),
            RowMenuAction::openAddPicker, QStringLiteral("tray.and.arrow.down"),
            RowMenuKey::fromChord(c.bindings.chord(PopupShortcut::addToCollection))));
    }
    if (c.offers.newCollection) {
        parent.children.append(item(QCoreApplication::translate("RowMenu", "New Collection…",
                                        "Row menu: a new manual collection holding the clip."),
            RowMenuAction::newCollection, QStringLiteral("plus")));
    }
    // The separator was added before it was known whether anything follows. With two collections
    // and neither view installed, the children are two members and a separator; dropping the last
    // leaves just the two.
    if (!parent.children.isEmpty() && parent.children.last().kind == RowMenuEntry::Kind::separator)
        parent.children.removeLast();
    return parent;
}

} // namespace

std::optional<RowMenuKey> RowMenuKey::fromChord(const PopupChord& chord)
{
    if (chord.key.isEmpty()) {
        return std::nullopt;
    }
    const KeyChord::Modifiers modifiers = chord.modifiers();
    const QChar first = chord.key.at(0);
    if (first == QChar(kReturn)) {
        // A bare Return is not given out here. buildRowMenuModel puts it on Paste itself through
        // keyOf.
        if (modifiers.isEmpty()) {
            return std::nullopt;
        }
        return RowMenuKey {QString(first), modifiers};
    }
    // Chords write the delete key with their own character. It becomes kBackspace here because
    // tokens and matches recognise the delete key only in that form.
    if (first == QChar(PopupChord::kDeleteKey)) {
        return RowMenuKey {QString(QChar(kBackspace)), modifiers};
    }
    return RowMenuKey {QString(first), modifiers};
}

QStringList RowMenuKey::tokens() const
{
    QStringList tokens;
    if (modifiers.contains(KeyChord::Modifiers::Control)) {
        tokens << QStringLiteral("⌃");
    }
    if (modifiers.contains(KeyChord::Modifiers::Option)) {
        tokens << QStringLiteral("⌥");
    }
    if (modifiers.contains(KeyChord::Modifiers::Shift)) {
        tokens << QStringLiteral("⇧");
    }
    if (modifiers.contains(KeyChord::Modifiers::Command)) {
        tokens << QStringLiteral("⌘");
    }
    // Without a key, only the modifier tokens are returned.
    if (key.isEmpty()) {
        return tokens;
    }
    switch (key.at(0).unicode()) {
    case kReturn:
        tokens << QStringLiteral("↵");
        break;
    case kBackspace:
        tokens << QStringLiteral("⌫");
        break;
    case kUpArrow:
        tokens << QStringLiteral("↑");
        break;
    case kDownArrow:
        tokens << QStringLiteral("↓");
        break;
    case kLeftArrow:
        tokens << QStringLiteral("←");
        break;
    case kRightArrow:
        tokens << QStringLiteral("→");
        break;
    // Keys are stored in lower case but shown as on a key cap: "c" with Shift and Command gives ⇧,
    // ⌘, C.
    default:
        tokens << key.toUpper();
    }
    return tokens;
}

bool RowMenuKey::matches(const KeyChord& press) const
{
    // The modifiers must be the same set, not merely include it: Shift+Return does not match an
    // item keyed with a bare Return.
    if (key.isEmpty() || !(press.modifiers == modifiers)) {
        return false;
    }
    using Kind = KeyChord::Key::Kind;
    switch (key.at(0).unicode()) {
    case kReturn:
        return press.key.kind == Kind::Return;
    case kBackspace:
        return press.key.kind == Kind::Delete;
    case kUpArrow:
        return press.key.kind == Kind::Up;
    case kDownArrow:
        return press.key.kind == Kind::Down;
    case kLeftArrow:
        return press.key.kind == Kind::Left;
    case kRightArrow:
        return press.key.kind == Kind::Right;
    // Both sides are lowered, so a press that arrives as "C" still matches the key "c". Whether
    // Shift was held has already been settled by the modifiers.
    default:
        return press.key.isCharacter() && press.key.character.toLower() == key.toLower();
    }
}

QList<RowMenuEntry> buildRowMenuModel(const RowMenuConfiguration& c)
{
    using M = KeyChord::Modifiers;
    // Bulk wording starts at two clips. The single-clip extras below test for exactly 1 instead,
    // so a count of 0 would get singular titles but no move items.
    const bool bulk = c.bulkCount >= 2;
    const int n = c.bulkCount;
    const auto chord = [&c](PopupShortcut shortcut) { return RowMenuKey::fromChord(c.bindings.chord(shortcut)); };
    QList<RowMenuEntry> menu;

    // The separator belongs to this block, so that without the details view the menu does not
    // begin with a separator.
    if (c.offers.details) {
        menu << item(QCoreApplication::translate("RowMenu", "Open Details", "Row menu: open the clip's detail page."),
            RowMenuAction::preview, QStringLiteral("info.circle"), chord(PopupShortcut::openDetails));
        menu << separator();
    }

    RowMenuEntry paste = item(QCoreApplication::translate("RowMenu", "Paste", "paste this clip into the previous app"),
        RowMenuAction::pasteClip, QStringLiteral("doc.on.clipboard"));
    // Return sits on Paste only when Enter pastes. When Enter copies, neither paste item has a key
    // and no entry is marked as the return item. keyOf is used because fromChord yields nothing
    // for a bare Return.
    if (!c.enterCopies) {
        paste.key = keyOf(kReturn, 0);
        paste.isReturnItem = true;
    }
    menu << paste;
    menu << item(c.isImage
            ? QCoreApplication::translate("RowMenu", "Paste OCR Text", "an image clip's recognized (OCR) text")
            : QCoreApplication::translate("RowMenu", "Paste as Plain Text", "this clip's raw text, no formatting"),
        RowMenuAction::pastePlain, QStringLiteral("clipboard"),
        c.enterCopies ? std::nullopt : std::optional<RowMenuKey>(keyOf(kReturn, M::Shift)));
    menu << item(bulk
            ? /*: Row menu, bulk copy. %n = count */ QCoreApplication::translate("RowMenu", "Copy %n Clips", nullptr, n)
            : QCoreApplication::translate("RowMenu", "Copy", "Row menu: copy."),
        RowMenuAction::copyClip, QStringLiteral("doc.on.doc"), chord(PopupShortcut::copySelected));

    QString plainCopyTitle;
    if (bulk) {
        plainCopyTitle = /*: raw text, no rich payload; %n = count */ QCoreApplication::translate(
            "RowMenu", "Copy %n as Plain Text", nullptr, n);
    } else {
        plainCopyTitle = c.isImage
            ? QCoreApplication::translate("RowMenu", "Copy OCR Text", "an image clip's recognized (OCR) text")
            : QCoreApplication::translate("RowMenu", "Copy as Plain Text", "raw text, no rich payload");
    }
    RowMenuEntry plainCopy = item(plainCopyTitle, RowMenuAction::copyPlainClip, QStringLiteral("doc.plaintext"));
    // Set only when the key below was worked out from the copy binding; the clean-up at the end
    // runs for that case alone.
    bool derivedChord = false;
    // With Enter copying a single clip, plain copy takes Shift+Return. Otherwise it takes the copy
    // binding plus Shift: copy on ⌘C gives plain copy ⇧⌘C. If that chord gives no key,
    // derivedChord stays false and there is nothing to clean up.
    if (c.enterCopies && c.bulkCount == 1) {
        plainCopy.key = keyOf(kReturn, M::Shift);
    } else {
        plainCopy.key = RowMenuKey::fromChord(c.bindings.chord(PopupShortcut::copySelected).withShift());
        derivedChord = plainCopy.key.has_value();
    }
    // Read before the append, so it is the position plainCopy is about to take. It stays right
    // because everything after it is only appended.
    const qsizetype plainCopyIndex = menu.size();
    menu << plainCopy;
    menu << separator();

    // Being editable is not enough: the item also depends on the details view being installed.
    if (c.canEditContent && c.offers.details) {
        menu << item(QCoreApplication::translate("RowMenu", "Edit Content", "Row menu: edit the clip's content."),
            RowMenuAction::editContent, QStringLiteral("square.and.pencil"), chord(PopupShortcut::editContent));
    }
    if (c.webVerb) {
        menu << item(*c.webVerb, RowMenuAction::searchWeb, c.webSymbol, chord(PopupShortcut::webSearch));
    }
    QString pinTitle;
    // What choosing the item will do, not the present state; it picks the symbol. A single pinned
    // clip gives false, and so "Unpin" with pin.slash. In bulk, pinAllTarget decides and isPinned
    // is ignored.
    bool willPin = false;
    if (bulk) {
        willPin = c.pinAllTarget;
        pinTitle = c.pinAllTarget
            ? /*: Row menu, bulk pin. %n = count */ QCoreApplication::translate("RowMenu", "Pin %n Clips", nullptr, n)
            : /*: Row menu, bulk unpin. %n = count */ QCoreApplication::translate(
                "RowMenu", "Unpin %n Clips", nullptr, n);
    } else {
        willPin = !c.isPinned;
        pinTitle = c.isPinned ? QCoreApplication::translate("RowMenu", "Unpin", "Row menu: unpin the clip.")
                              : QCoreApplication::translate("RowMenu", "Pin", "Row menu: pin the clip.");
    }
    menu << item(pinTitle, RowMenuAction::togglePin, willPin ? QStringLiteral("pin") : QStringLiteral("pin.slash"),
        chord(PopupShortcut::togglePin));
    // Moving needs one pinned clip in a list that can be reordered. These keys are fixed and do
    // not come from the bindings: Shift with an arrow moves one place, adding Command goes to the
    // end.
    if (c.isPinned && c.canReorder && c.bulkCount == 1) {
        menu << item(
            QCoreApplication::translate("RowMenu", "Move to Top", "Row menu: move the pinned clip to the top."),
            RowMenuAction::moveTop, QStringLiteral("arrow.up.to.line"), keyOf(kUpArrow, M::Shift | M::Command));
        menu << item(QCoreApplication::translate("RowMenu", "Move Up", "Row menu: move the pinned clip up one place."),
            RowMenuAction::moveUp, QStringLiteral("arrow.up"), keyOf(kUpArrow, M::Shift));
        menu << item(
            QCoreApplication::translate("RowMenu", "Move Down", "Row menu: move the pinned clip down one place."),
            RowMenuAction::moveDown, QStringLiteral("arrow.down"), keyOf(kDownArrow, M::Shift));
        menu << item(
            QCoreApplication::translate("RowMenu", "Move to Bottom", "Row menu: move the pinned clip to the bottom."),
            RowMenuAction::moveBottom, QStringLiteral("arrow.down.to.line"), keyOf(kDownArrow, M::Shift | M::Command));
    }
    menu << item(c.hasNote ? QCoreApplication::translate("RowMenu", "Edit Note…", "Row menu: edit the clip's note.")
                           : QCoreApplication::translate("RowMenu", "Add Note…", "Row menu: add a note to the clip."),
        RowMenuAction::addNote, QStringLiteral("text.quote"), chord(PopupShortcut::addNote));
    // Without collections and without the views that make or choose one, the submenu would hold nothing.
    if (RowMenuEntry collections = collectionsItem(c); !collections.children.isEmpty())
        menu << collections;
    menu << separator();
    menu << item(bulk ? /*: Row menu, bulk save to a file the user picks. %n = count */ QCoreApplication::translate(
                     "RowMenu", "Save %n Clips…", nullptr, n)
                      : QCoreApplication::translate("RowMenu", "Save to File…", "to a file the user picks"),
        RowMenuAction::saveClip, QStringLiteral("square.and.arrow.down"), chord(PopupShortcut::saveToFile));
    // Sharing is left out altogether when unavailable, rather than shown disabled.
    if (c.canShare) {
        menu << item(bulk ? /*: Row menu, bulk share. %n = count */ QCoreApplication::translate(
                         "RowMenu", "Share %n Clips", nullptr, n)
                          : QCoreApplication::translate("RowMenu", "Share", "Apple-Share this clip"),
            RowMenuAction::shareClip, QStringLiteral("square.and.arrow.up"), chord(PopupShortcut::share));
    }
    menu << separator();
    menu << item(bulk ? /*: Row menu, bulk delete. %n = count */ QCoreApplication::translate(
                     "RowMenu", "Delete %n Clips", nullptr, n)
                      : QCoreApplication::translate("RowMenu", "Delete", "Row menu: delete the clip."),
        RowMenuAction::deleteClip, QStringLiteral("trash"), chord(PopupShortcut::deleteItem));

    // The derived plain-copy chord stays on one item: the first other top-level item that has it, else the plain
    // copy itself.
    if (derivedChord) {
        // A copy, not a reference: clearKey may reset the very entry it was read from while still
        // comparing against it.
        const RowMenuKey key = *menu.at(plainCopyIndex).key;
        qsizetype keeper = plainCopyIndex;
        // Say copy is on ⌘C and web search on ⇧⌘C: web search becomes the keeper and plain copy
        // loses its key. If a second top-level item had ⇧⌘C too, it would lose it as well. An item
        // in the submenu cannot be the keeper, so if only "Choose Collection…" shares the chord,
        // plain copy keeps it.
        for (qsizetype i = 0; i < menu.size(); ++i) {
            if (i != plainCopyIndex && menu.at(i).kind == RowMenuEntry::Kind::item && menu.at(i).key == key) {
                keeper = i;
                break;
            }
        }
        clearKey(menu, key, keeper);
    }
    return menu;
}

} // namespace tovanel
