/*
 * Exercises what surrounds a single clip row: its context menu, the data it offers when dragged,
 * its accessibility element and the colours and backgrounds it is painted with. The menu tests
 * hand a configuration of callbacks to a target, build or pop up the menu from it, and count which
 * callbacks run. The drag tests feed entries and replaceable sources for blobs, image paths and
 * file checks into an offer, then compare the offer or the mime data made from it. The
 * accessibility tests read a state supplied by a closure or derived from a row, and the painter
 * tests look at computed inks and at one pixel of a rendered row.
 */
#include "clipboard/BoundedFileProbe.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/PasteboardTypes.h"
#include "popup/views/rows/ClipRowAccessible.h"
#include "popup/views/rows/ClipRowPainter.h"
#include "popup/views/rows/RowDrag.h"
#include "popup/views/rows/RowMenuTarget.h"
#include "popup/views/rows/RowTestSupport.h"
#include "settings/ThemePalette.h"
#include "storage/BlobStore.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing_rows::entryOf;
using testing_rows::rowOf;

// Delivers the key press synchronously with sendEvent, so the widget has handled it when this
// returns; neither keyboard focus nor a turn of the event loop is needed. No release follows the
// press.
void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &event);
}

// Compares the whole text and returns the first match among the menu's own actions. Submenus are
// not entered, so an item inside one gives nullptr, as does a title that is not there.
QAction* actionTitled(QMenu* menu, const QString& title)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == title) {
            return action;
        }
    }
    return nullptr;
}

// What a screen reader reads of an item: its name and its shortcut.
std::pair<QString, QString> spoken(QMenu* menu, QAction* action)
{
    // A menu without an accessible interface and an action without an accessible child both end in
    // a pair of empty strings. An item that merely has no shortcut still returns its name, so a
    // failed comparison shows which of the two happened.
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; element && i < element->childCount(); ++i) {
        QAccessibleInterface* item = element->child(i);
        if (item && item->object() == action)
            return {item->text(QAccessible::Name), item->text(QAccessible::Accelerator)};
    }
    return {};
}

// An item's text is its title, which screen readers read as its name; its key is drawn after a tab as users read it
// and is the item's shortcut for screen readers. The bare Return shows on Paste only while nothing is highlighted.
TEST(RowContextMenu, ItemsAreNamedByTheirTitlesWithTheirKeysAsShortcutsAndTheReturnRule)
{
    RowMenuTarget target;
    RowMenuConfiguration c;
    int pastes = 0;
    int copies = 0;
    int focuses = 0;
    c.onPaste = [&] { ++pastes; };
    c.onCopy = [&] { ++copies; };
    c.onFocus = [&] { ++focuses; };
    target.update(c);
    // The menu belongs to the test from here on, and the unique_ptr deletes it.
    std::unique_ptr<RowContextMenu> menu(target.buildMenu());
    struct Item {
        const char* title;
        const char* drawn;
        QKeySequence shortcut;
    };
    // The drawn key and the spoken one differ on purpose for Paste: the arrow sign is what is
    // painted, while the key sequence turns into the word Return in portable text.
    const QList<Item> items {
        {"Paste", "Paste\t↵", QKeySequence(Qt::Key_Return)},
        {"Copy as Plain Text", "Copy as Plain Text\tCtrl+Shift+C", QKeySequence(QStringLiteral("Ctrl+Shift+C"))},
        {"Open Details", "Open Details\tCtrl+D", QKeySequence(QStringLiteral("Ctrl+D"))},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.title);
        // The lookup works with the bare title because the tab and the key are part of drawnText
        // only, not of the action's text.
        QAction* action = actionTitled(menu.get(), QString::fromUtf8(item.title));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(menu->drawnText(action), QString::fromUtf8(item.drawn));
        EXPECT_EQ(spoken(menu.get(), action),
            std::pair(QString::fromUtf8(item.title), item.shortcut.toString(QKeySequence::PortableText)));
    }
    QAction* paste = actionTitled(menu.get(), "Paste");
    EXPECT_EQ(target.returnItem(), paste);

    // popup() shows the menu and returns at once, unlike exec(), so the test can drive the open
    // menu from the lines that follow.
    menu->popup(QPoint(10, 10));
    EXPECT_EQ(focuses, 1);
    // Highlighting an item takes the Return hint away; leaving every item brings it back.
    menu->setActiveAction(actionTitled(menu.get(), "Copy"));
    // The event loop does not run between changing the active action and the checks, so the hint
    // is brought up to date by this direct call.
    menu->syncReturnHint();
    EXPECT_EQ(menu->drawnText(paste), QStringLiteral("Paste"));
    // Both forms of the hint have to go together: the drawn arrow and the spoken shortcut. The
    // name stays, so the expected pair is Paste with an empty second half.
    EXPECT_EQ(spoken(menu.get(), paste), std::pair(QStringLiteral("Paste"), QString()));
    menu->setActiveAction(nullptr);
    menu->syncReturnHint();
    EXPECT_EQ(menu->drawnText(paste), QStringLiteral("Paste\t↵"));

    // Return with nothing highlighted pastes.
    press(menu.get(), Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(pastes, 1);
    EXPECT_FALSE(menu->isVisible());

    // The hints stay live: Ctrl+C chooses Copy, once, while the menu is open.
    menu.reset(target.buildMenu());
    menu->popup(QPoint(10, 10));
    // The text sent along is the control character that Ctrl+C produces on a keyboard, not the
    // letter itself.
    press(menu.get(), Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(menu->isVisible());

    // And a submenu item's key works from the top menu: Ctrl+Alt+A chooses a collection.
    int pickers = 0;
    c.onOpenAddPicker = [&] { ++pickers; };
    // The earlier menus were built without a picker callback, so the target gets the changed
    // configuration first and a new menu is built from it.
    target.update(c);
    menu.reset(target.buildMenu());
    menu->popup(QPoint(10, 10));
    press(menu.get(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("a"));
    EXPECT_EQ(pickers, 1);
}

TEST(RowContextMenu, MembershipNeedsAUuidAndTheTriggerButtons)
{
    RowMenuTarget target;
    RowMenuConfiguration c;
    QList<QUuid> toggled;
    c.onToggleMembership = [&](const QUuid& id) { toggled.append(id); };
    target.update(c);
    // Three payloads that must be ignored: no value, a number and a string that does not parse.
    // They raise no error; the proof is the list compared below, which holds the one valid id and
    // nothing else.
    target.perform(RowMenuAction::toggleMembership, QVariant());
    target.perform(RowMenuAction::toggleMembership, QVariant(42));
    target.perform(RowMenuAction::toggleMembership, QVariant(QStringLiteral("not a uuid")));
    const QUuid id = QUuid::createUuid();
    // The id is sent in upper case without braces and has to come back equal to the original, so
    // the comparison is by value and not by spelling.
    target.perform(RowMenuAction::toggleMembership, QVariant(id.toString(QUuid::WithoutBraces).toUpper()));
    EXPECT_EQ(toggled, QList<QUuid> {id});

    EXPECT_TRUE(RowMenuTarget::opensMenu(Qt::RightButton, Qt::NoModifier));
    EXPECT_TRUE(RowMenuTarget::opensMenu(Qt::LeftButton, Qt::MetaModifier));
    EXPECT_FALSE(RowMenuTarget::opensMenu(Qt::LeftButton, Qt::ControlModifier));
    EXPECT_FALSE(RowMenuTarget::opensMenu(Qt::LeftButton, Qt::NoModifier));
}

TEST(RowContextMenu, PopUpOpensTheTargetsMenuModallyAtThePointer)
{
    RowMenuConfiguration c;
    int focuses = 0;
    c.onFocus = [&] { ++focuses; };
    QWidget host;
    QStringList seen;
    // The timer has to be queued before popUp, which does not return until the menu closes. It
    // fires inside the menu's own event loop; queued afterwards, it would never get the chance to
    // close the menu.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed ASSERT leaves only the lambda, not the test, and it compiles here because the
        // lambda returns void.
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                seen << action->text();
            }
        }
        // Closing the menu ends its event loop, which lets popUp return and the checks below read
        // what was gathered in seen.
        menu->close();
    });
    RowMenuTarget::popUp(c, QPoint(40, 40), &host);
    EXPECT_EQ(focuses, 1);
    EXPECT_EQ(seen.first(), "Open Details");
    EXPECT_TRUE(seen.contains("Add to Collection"));
}

// One painted row the way a list hosts it: painted by the painter, a press that opens the menu goes to the Target.
class PaintedRowHost final : public QWidget {
public:
    ClipRowRender row = rowOf(ClipboardContentType::Text, "painted row");
    RowMenuConfiguration configuration;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        ClipRowPaintContext context;
        ClipRowPainter::paint(painter, QRectF(rect()), row, ClipRowText::plain(row.entry), context);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // A press that does not open the menu is dropped here. The menu is placed by the global
        // position, rounded to whole pixels, and popUp keeps this handler from returning while the
        // menu is open.
        if (RowMenuTarget::opensMenu(event->button(), event->modifiers())) {
            RowMenuTarget::popUp(configuration, event->globalPosition().toPoint(), this);
        }
    }
};

TEST(RowContextMenu, RightClickOverAPaintedRowOpensTheMenu)
{
    PaintedRowHost host;
    host.resize(400, 32);
    host.configuration.isPinned = true;
    int copies = 0;
    host.configuration.onCopy = [&] { ++copies; };
    host.show();
    QString pinTitle;
    // Queued before the press is sent, because sendEvent returns only after the menu that the
    // press opens has closed.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // An empty title stands for a missing Unpin item, so the comparison at the end fails with
        // a visible difference.
        pinTitle = actionTitled(menu, "Unpin") != nullptr ? "Unpin" : "";
        QAction* copy = actionTitled(menu, "Copy");
        // The menu is closed before the pointer is checked: if Copy were missing, the ASSERT would
        // leave the lambda with the menu still open and the test would hang in popUp.
        menu->close();
        ASSERT_NE(copy, nullptr);
        copy->trigger();
    });
    // The event carries the same point twice, in the host's coordinates and in global ones,
    // because the handler places the menu by the global one. This local variable hides the press()
    // helper inside this test.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 16), host.mapToGlobal(QPointF(100, 16)), Qt::RightButton,
        Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&host, &press);
    EXPECT_EQ(pinTitle, "Unpin");
    EXPECT_EQ(copies, 1);
}

TEST(RowDrag, OffersByTheTable)
{
    RowDragOffer::Sources sources;
    // Both items carry public.html and only the second has the private type, which makes it
    // visible how the items are merged into one set of mime data.
    RichSnapshot snapshot {{{"public.html", "<b>first</b>"}, {"public.utf8-plain-text", "first"}},
        {{"public.html", "<b>second</b>"}, {"com.example.private", "x"}}};
    const QByteArray rich = *RichPasteboardPayload::encode(snapshot);
    // Each reader knows exactly one name and answers nullopt for the rest; the fallback cases
    // below are reached just by changing the file name in the entry.
    sources.readBlob = [&](const QString& name) -> std::optional<QByteArray> {
        return name == "rich.bin" ? std::optional(rich) : std::nullopt;
    };
    sources.plaintextPath = [](const QString& name) -> std::optional<QString> {
        return name == "img.png" ? std::optional(QStringLiteral("/run/user/0/tovanel/stage/img.png")) : std::nullopt;
    };
    // The probe answers from this function, so no file has to exist on disk. The sources keep only
    // a pointer to it, so it must stay alive as long as offers are made from them.
    const BoundedFileProbe probe([](const QByteArray& path) { return path == "/home/u/here.txt"; });
    sources.probe = &probe;

    ClipboardEntry text = entryOf(ClipboardContentType::Text, "first");
    text.richBlobFilename = QStringLiteral("rich.bin");
    // With the formatting flag off, the rich blob is passed over although it could be read, and
    // the entry's plain text is offered.
    EXPECT_EQ(RowDragOffer::forEntry(text, false, sources).text, QStringLiteral("first"));
    const RowDragOffer richOffer = RowDragOffer::forEntry(text, true, sources);
    EXPECT_FALSE(richOffer.text);
    // Types are collected over all items. One that occurs twice keeps its first value, and one
    // that only the second item has is still offered under its own name, while the html and plain
    // text types are renamed to their mime names.
    std::unique_ptr<QMimeData> mime(richOffer.makeMimeData());
    EXPECT_EQ(mime->data("text/html"), "<b>first</b>"); // the first item wins
    EXPECT_EQ(mime->data("text/plain"), "first");
    EXPECT_EQ(mime->data("com.example.private"), "x");
    // The flag is still on, but the blob cannot be read, so the offer falls back to the plain text
    // instead of being empty.
    text.richBlobFilename = QStringLiteral("gone.bin");
    EXPECT_EQ(RowDragOffer::forEntry(text, true, sources).text, QStringLiteral("first"));

    ClipboardEntry image = entryOf(ClipboardContentType::Image, "");
    image.blobFilename = QStringLiteral("img.png");
    // The offer is a temporary that is gone after this statement, so the mime data must not depend
    // on it.
    mime.reset(RowDragOffer::forEntry(image, false, sources).makeMimeData());
    EXPECT_EQ(mime->urls(), QList<QUrl> {QUrl("file:///run/user/0/tovanel/stage/img.png")});
    // No plain file can be had for this name, so the text recognised in the image takes the place
    // of the URL.
    image.blobFilename = QStringLiteral("unreadable.png");
    image.ocrText = QStringLiteral("recognised");
    EXPECT_EQ(RowDragOffer::forEntry(image, false, sources).text, QStringLiteral("recognised"));

    const ClipboardEntry here = entryOf(ClipboardContentType::File, "/home/u/here.txt");
    // A file on disk is offered both as a URL and as its path in plain text; one that is gone,
    // below, keeps only the path, so no dead link is dragged out.
    mime.reset(RowDragOffer::forEntry(here, false, sources).makeMimeData());
    EXPECT_EQ(mime->urls(), QList<QUrl> {QUrl("file:///home/u/here.txt")});
    EXPECT_EQ(mime->data(QStringLiteral("text/plain")), "/home/u/here.txt");
    const ClipboardEntry gone = entryOf(ClipboardContentType::File, "/home/u/gone.txt");
    mime.reset(RowDragOffer::forEntry(gone, false, sources).makeMimeData());
    EXPECT_FALSE(mime->hasUrls());
    EXPECT_EQ(mime->text(), QStringLiteral("/home/u/gone.txt"));
    const ClipboardEntry color = entryOf(ClipboardContentType::Color, "#FF8000");
    mime.reset(RowDragOffer::forEntry(color, false, sources).makeMimeData());
    EXPECT_EQ(mime->text(), "#FF8000");
}

// A copy of several files drags out every one still on disk, whatever the formatting setting, as the URI list the
// item keeps with their paths as the text (a name that is not UTF-8 byte for byte); when none is, every path as text.
TEST(RowDrag, AFileItemOfSeveralFilesOffersThemAll)
{
    // The last name is the single byte E9, which is not valid UTF-8 by itself. It stays
    // percent-encoded in the URI list and becomes the raw byte in the paths, so decoding it
    // through a QString on the way would damage it.
    const QByteArray uris = "file:///home/u/a.txt\r\nfile:///home/u/gone.txt\r\nfile:///home/u/caf%E9\r\n";
    const QByteArray list
        = *RichPasteboardPayload::encode(RichSnapshot {RichSnapshotItem {{QString(pasteboard_type::kFileURL), uris}}});
    RowDragOffer::Sources sources;
    sources.readBlob = [&](const QString& name) -> std::optional<QByteArray> {
        return name == "files.pbrich" ? std::optional(list) : std::nullopt;
    };
    bool anyOnDisk = true;
    // The flag is captured by reference, so changing it later alters the answers of this same
    // probe. While it is true, two of the three files count as present.
    const BoundedFileProbe probe([&](const QByteArray& path) { return anyOnDisk && !path.endsWith("gone.txt"); });
    sources.probe = &probe;
    ClipboardEntry files = entryOf(ClipboardContentType::File, "/home/u/a.txt");
    files.lineCount = 3;
    files.richBlobFilename = QStringLiteral("files.pbrich");
    for (const bool preserveRichContent : {false, true}) {
        const RowDragOffer offer = RowDragOffer::forEntry(files, preserveRichContent, sources);
        // Paths are joined by a single newline with none at the end, whereas every line of the URI
        // list, the last one included, ends in CR LF.
        const QByteArray paths = "/home/u/a.txt\n/home/u/caf\xe9";
        // The comparison covers the order of the formats too, with the URI list ahead of the two
        // text types.
        EXPECT_EQ(offer.data,
            (QList<QPair<QString, QByteArray>> {
                {QStringLiteral("text/uri-list"), "file:///home/u/a.txt\r\nfile:///home/u/caf%E9\r\n"},
                {QStringLiteral("text/plain;charset=utf-8"), paths}, {QStringLiteral("text/plain"), paths}}));
        // The list travels as raw bytes in data, so the separate URL and text fields stay unset.
        EXPECT_TRUE(offer.urls.isEmpty());
        EXPECT_FALSE(offer.text);
    }
    anyOnDisk = false;
    std::unique_ptr<QMimeData> mime(RowDragOffer::forEntry(files, true, sources).makeMimeData());
    EXPECT_EQ(
        mime->data(QStringLiteral("text/plain;charset=utf-8")), "/home/u/a.txt\n/home/u/gone.txt\n/home/u/caf\xe9");
    EXPECT_FALSE(mime->hasUrls());
    // A list that cannot be read leaves the item its first file.
    anyOnDisk = true;
    files.richBlobFilename = QStringLiteral("missing.pbrich");
    mime.reset(RowDragOffer::forEntry(files, true, sources).makeMimeData());
    EXPECT_EQ(mime->urls(), QList<QUrl> {QUrl("file:///home/u/a.txt")});
}

TEST(RowDrag, GestureStartsBeyondTheDragDistance)
{
    RowDragGesture gesture;
    const int distance = QApplication::startDragDistance();
    // Without a press there is no starting point, so even a long move starts nothing; the press
    // with the right button below does not arm the gesture either.
    EXPECT_FALSE(gesture.moveStartsDrag(QPoint(100, 100)));
    gesture.press(QPoint(0, 0), Qt::RightButton);
    EXPECT_FALSE(gesture.moveStartsDrag(QPoint(100, 100)));
    gesture.press(QPoint(0, 0), Qt::LeftButton);
    // The limit itself counts as far enough. With a drag distance of 10, a move of 9 pixels is
    // still a click and a move of 10 starts the drag.
    EXPECT_FALSE(gesture.moveStartsDrag(QPoint(distance - 1, 0)));
    EXPECT_TRUE(gesture.moveStartsDrag(QPoint(distance, 0)));
    EXPECT_FALSE(gesture.moveStartsDrag(QPoint(2 * distance, 0))); // once per press
}

TEST(RowDrag, SealedImageIsStagedUnderTheRuntimeFolder)
{
    QTemporaryDir blobs;
    QTemporaryDir runtime;
    // The stage root is a static setting shared by the whole process, which is why the last line
    // of the test sets it back for the tests that follow.
    BlobStore::setStageRootForTesting(runtime.path());
    const QByteArray key(32, '\x07');
    BlobStore store(blobs.path(), key);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    ASSERT_TRUE(store.write(png, QStringLiteral("pic.png")).ok());
    RowDragOffer::Sources sources = RowDragOffer::Sources::shared();
    // Only the path lookup is replaced. It must use the same folder and the same key as the store
    // that wrote the image.
    sources.plaintextPath = [&](const QString& name) { return BlobStore::plaintextFilePath(name, blobs.path(), key); };
    ClipboardEntry image = entryOf(ClipboardContentType::Image, "");
    image.blobFilename = QStringLiteral("pic.png");
    const RowDragOffer offer = RowDragOffer::forEntry(image, false, sources);
    // Has to stop the test on failure, because first() on the next line needs a list that is not
    // empty.
    ASSERT_EQ(offer.urls.size(), 1);
    const QString path = offer.urls.first().toLocalFile();
    EXPECT_TRUE(path.startsWith(runtime.path()));
    QFile staged(path);
    ASSERT_TRUE(staged.open(QIODevice::ReadOnly));
    // The staged file holds the original PNG bytes again, ready for a program that knows nothing
    // of the store or its key.
    EXPECT_EQ(staged.readAll(), png);
    BlobStore::setStageRootForTesting(QString());
}

TEST(ClipRowAccessible, AnswersNameDescriptionIdentifierAndActions)
{
    QWidget host;
    host.resize(300, 200);
    bool selected = true;
    int deletes = 0;
    const QUuid id = QUuid::createUuid();
    // The element asks this closure for its state instead of keeping a copy, so the change of
    // selected further down shows without any notification. The closure refers to locals of the
    // test, so the element must not be queried after they are gone.
    auto* row = new ClipRowAccessible(&host, [&]() -> std::optional<ClipRowAccessibleState> {
        ClipRowAccessibleState state;
        state.label = "Text, hello, 5 minutes ago";
        state.hint = "Return pastes.";
        state.selected = selected;
        state.identifier = ClipRowActions::accessibilityIdentifier(id);
        state.rect = QRect(0, 32, 300, 32);
        state.actions = {{"Paste", [] {}}, {"Delete", [&] { ++deletes; }}};
        return state;
    });
    // Registering hands the element to Qt's accessibility cache; the call at the end of the test
    // removes it by this handle and deletes it, so the test never deletes it itself.
    const QAccessible::Id handle = QAccessible::registerAccessibleInterface(row);
    EXPECT_EQ(row->text(QAccessible::Name), "Text, hello, 5 minutes ago");
    EXPECT_EQ(row->text(QAccessible::Description), "Return pastes.");
    EXPECT_EQ(
        row->text(ClipRowAccessible::kIdentifierText), "popup.row." + id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_TRUE(row->state().selected);
    selected = false;
    EXPECT_FALSE(row->state().selected);
    auto* actions = row->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), (QStringList {"Paste", "Delete"}));
    // The action is chosen by its name, so the names in the state have to be distinct for the
    // right closure to run.
    actions->doAction("Delete");
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(row->childCount(), 0);
    EXPECT_EQ(row->parent(), QAccessible::queryAccessibleInterface(&host));
    QAccessible::deleteAccessibleInterface(handle);
}

TEST(ClipRowAccessible, StateOfARow)
{
    ClipRowRender row = rowOf(ClipboardContentType::Text, "hello there");
    row.selected = true;
    // The time is read once and passed on to forRow, so the age is exactly 120 seconds however
    // slowly the test runs, and the label says 2 minutes.
    const QDateTime now = QDateTime::currentDateTime();
    row.entry.copiedAt = Timestamp::fromDateTime(now.addSecs(-120));
    const auto state = ClipRowAccessibleState::forRow(row, ClipRowSettings {}, {}, {}, QRect(0, 0, 10, 10), now);
    EXPECT_EQ(state.label, "Text, hello there, 2 minutes ago");
    EXPECT_TRUE(state.hint.startsWith("Return pastes."));
    EXPECT_TRUE(state.selected);
    EXPECT_EQ(state.actions.size(), 7); // with "Search web"
}

TEST(ClipRowPainter, DerivedInks)
{
    const auto inksUnder = [](SelectionStyle style, ClipboardContentType kind, bool selected, ColorScheme scheme) {
        ViewEnvironment env;
        env.colorScheme = scheme;
        env.theme.selection = style;
        ClipRowRender row = rowOf(kind, "x");
        row.selected = selected;
        return ClipRowInks::of(row, env);
    };
    const SelectionStyle solid {SelectionStyle::Solid {Qt::blue}};
    const SelectionStyle gradient {SelectionStyle::Gradient {Qt::blue, Qt::red}};
    const SelectionStyle card {SelectionStyle::RaisedCard {Qt::white}};
    const SelectionStyle tint {SelectionStyle::Tint {Qt::gray, std::nullopt, Qt::black}};
    const auto light = ColorScheme::light;
    const QColor primary = Palette::textPrimary().light;
    // The local names are one step off the palette's: muted is textSecondary, secondary is
    // textTertiary and tertiary is textQuaternary.
    const QColor muted = Palette::textSecondary().light;
    const QColor secondary = Palette::textTertiary().light;
    const QColor tertiary = Palette::textQuaternary().light;

    ClipRowInks inks = inksUnder(solid, ClipboardContentType::Text, true, light);
    EXPECT_EQ(inks.line, QColor(Qt::white));
    // Opacity is compared with a tolerance because QColor stores its channels as 16-bit integers,
    // so 0.85 does not come back exactly.
    EXPECT_NEAR(inks.glyph.alphaF(), 0.85, 1e-3);
    EXPECT_NEAR(inks.time.alphaF(), 0.78, 1e-3);
    inks = inksUnder(gradient, ClipboardContentType::Image, true, light);
    // rgb() leaves the alpha out, so the colour and the opacity of the line are checked
    // separately.
    EXPECT_EQ(inks.line.rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(inks.line.alphaF(), 0.88, 1e-3);
    // A raised card and a tint keep the normal text colours when selected; only the solid and
    // gradient fills above switch to white.
    for (const SelectionStyle& kept : {card, tint}) {
        inks = inksUnder(kept, ClipboardContentType::Text, true, light);
        EXPECT_FALSE(inks.onFill);
        EXPECT_EQ(inks.line, primary);
        EXPECT_EQ(inks.glyph, secondary);
        EXPECT_EQ(inks.time, secondary); // selected: the secondary text colour
    }
    inks = inksUnder(solid, ClipboardContentType::File, false, light);
    EXPECT_EQ(inks.line, muted);
    EXPECT_EQ(inks.time, tertiary);
    EXPECT_EQ(inksUnder(solid, ClipboardContentType::Text, false, ColorScheme::dark).line, Palette::textPrimary().dark);
}

TEST(ClipRowPainter, BackgroundPrecedence)
{
    ViewEnvironment env;
    // Selection blue and accent red share no channel, so the colour of one pixel tells which layer
    // was painted on top.
    env.theme.selection = SelectionStyle {SelectionStyle::Solid {QColor(0, 0, 255)}};
    env.accent = AccentPalette::fromAccent(SchemeColor::same(QColor(255, 0, 0)));
    const auto probe = [&](const ClipRowRender& row) {
        QImage image(400, 32, QImage::Format_ARGB32_Premultiplied);
        // Starting from a transparent image makes an alpha of 0 mean that no background was
        // painted at all.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        ClipRowPaintContext context;
        context.environment = env;
        ClipRowPainter::paint(painter, QRectF(0, 0, 400, 32), row, ClipRowText::plain(row.entry), context);
        painter.end();
        return image.pixelColor(200, 16); // the empty middle of the row
    };
    ClipRowRender row = rowOf(ClipboardContentType::Text, "x");
    row.showTypeIcons = false;
    EXPECT_EQ(probe(row).alpha(), 0);
    row.selected = true;
    row.marked = true;
    EXPECT_EQ(probe(row).blue(), 255); // the selection wins over the mark
    row.selected = false;
    row.hovered = true;
    const QColor marked = probe(row);
    EXPECT_GT(marked.red(), 0);
    EXPECT_EQ(marked.green(), 0); // the mark, not the wash
    row.marked = false;
    EXPECT_GT(probe(row).alpha(), 200); // the wash
    row.washDrawnExternally = true;
    EXPECT_EQ(probe(row).alpha(), 0);
    // Each flag is put back before the next is set, so every transparent result has a single
    // cause.
    row.washDrawnExternally = false;
    row.hoverInactive = true;
    EXPECT_EQ(probe(row).alpha(), 0);
}

} // namespace
} // namespace tovanel
