/*
 * Each case fills a ListEmptyStateInputs value and compares the whole result of
 * listEmptyStateContent with the expected symbol, optional colour, title, message and optional
 * button label. The cases show which input wins when several are set: a type filter decides title
 * and message even inside a collection or scope. Later cases are built by copying earlier ones and
 * changing a field or two, so editing a base case also changes those derived from it. The two
 * tests at the end cover the functions that give the hot key text and the toggle command, the same
 * kinds of value the empty history's message is built from.
 */
#include "popup/model/list/ListEmptyState.h"

#include "settings/ThemePalette.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

using Scope = ListEmptyStateInputs::Scope;
// Expected when a collection id is set without a manual collection and no type filter is on; the
// deleted collection gets it too.
const QString kRule = QStringLiteral("Clips matching this rule appear here automatically as you copy them.");
// Expected wherever a type filter is on, whether in a collection, in a context or alone.
const QString kType = QStringLiteral("Items of this type will show up here as you copy them.");

// Only the count is set, so each case differs from the defaults just by the fields it assigns
// itself.
ListEmptyStateInputs history(qint64 count)
{
    ListEmptyStateInputs in;
    in.totalCount = count;
    return in;
}

// The colour is given by name, and an unknown name is allowed: the smart collection case relies on
// that.
ListEmptyStateInputs::Collection collection(CollectionKind kind, const QString& name, std::optional<QString> color)
{
    return {kind, name, std::move(color)};
}

} // namespace

TEST(ListEmptyStateTest, ContentTable)
{
    struct Case {
        const char* name;
        ListEmptyStateInputs in;
        ListEmptyStateContent out;
    };
    QList<Case> cases;

    // The wayland and inMemory cases copy this one with its hot key text still set, so they also
    // prove that their own field takes precedence over the hot key.
    ListEmptyStateInputs empty = history(0);
    empty.hotKeyText = QStringLiteral("Alt+Ctrl+V");
    cases.append({"empty history, hot key", empty,
        {QStringLiteral("tray"), std::nullopt, QStringLiteral("Your clipboard history is empty"),
            QStringLiteral("Copy anything — text, a link, an image — then press Alt+Ctrl+V to find it here."),
            std::nullopt}});

    // Without a hot key the message points to the menu bar instead; the application and context
    // cases below expect the same sentence because they set no hot key either.
    cases.append({"empty history, no hot key", history(0),
        {QStringLiteral("tray"), std::nullopt, QStringLiteral("Your clipboard history is empty"),
            QStringLiteral(
                "Copy anything — text, a link, an image — then open Tovanel from the menu bar to find it here."),
            std::nullopt}});

    // A Wayland desktop hears the hot key only over X11 windows: the command bound to a key is the way in, kept on one
    // line.
    ListEmptyStateInputs wayland = empty;
    // In the expected text the space of the command becomes U+00A0 and each hyphen is followed by
    // the word joiner U+2060, which is what stops a line break inside it. The comparison is exact,
    // so these invisible characters have to stay in the literal.
    wayland.toggleCommand = QStringLiteral("tovanel --toggle");
    cases.append({"empty history, hot key heard only over X11 windows", wayland,
        {QStringLiteral("tray"), std::nullopt, QStringLiteral("Your clipboard history is empty"),
            QStringLiteral("Copy anything — text, a link, an image — then run “tovanel\u00A0-\u2060-\u2060toggle” to "
                           "find it here: bind it to a key in your desktop’s keyboard settings."),
            std::nullopt}});

    // The keyring gave no keys: nothing of this run is saved, and the empty history says so.
    ListEmptyStateInputs inMemory = empty;
    // Only the message changes; symbol and title remain those of any other empty history.
    inMemory.historyInMemoryOnly = true;
    cases.append({"empty history kept in memory only", inMemory,
        {QStringLiteral("tray"), std::nullopt, QStringLiteral("Your clipboard history is empty"),
            QStringLiteral("The keyring gave Tovanel no keys: this time your history is kept in memory only and is "
                           "lost when Tovanel quits."),
            std::nullopt}});

    // With items in the history and no type filter, the query is quoted in the title and the
    // button offers to clear it.
    ListEmptyStateInputs search = history(5);
    search.effectiveQuery = QStringLiteral("zebra");
    cases.append({"search", search,
        {QStringLiteral("magnifyingglass"), std::nullopt, QStringLiteral("No matches for “zebra”"),
            QStringLiteral("Try a different search, or clear it with Esc."), QStringLiteral("Clear filter")}});

    // An open collection needs both fields: the collection itself and the flag that an id is set.
    // The colour name comes back resolved through CollectionColor.
    ListEmptyStateInputs manual = history(5);
    manual.activeCollection = collection(CollectionKind::manual, QStringLiteral("Work"), QStringLiteral("blue"));
    manual.hasCollectionID = true;
    cases.append({"manual collection", manual,
        {QStringLiteral("tray.full"), CollectionColor::color(QStringLiteral("blue")),
            QStringLiteral("Nothing in “Work” yet"),
            QStringLiteral("No clips yet. Right-click any clip and choose Add to Collection."),
            QStringLiteral("Back to all clips")}});

    // A colour name that is not known gives no colour at all rather than a substitute, and the
    // kind of collection alone changes both symbol and message.
    ListEmptyStateInputs smart = history(5);
    smart.activeCollection = collection(CollectionKind::smart, QStringLiteral("Rule"), QStringLiteral("nonsense"));
    smart.hasCollectionID = true;
    cases.append({"smart collection, unknown colour", smart,
        {QStringLiteral("line.3.horizontal.decrease.circle"), std::nullopt, QStringLiteral("Nothing in “Rule” yet"),
            kRule, QStringLiteral("Back to all clips")}});

    // The filter replaces title and message, while the symbol and the way back still come from the
    // collection.
    ListEmptyStateInputs linkInCollection = smart;
    linkInCollection.filter = ClipboardFilter::ofKind(ClipboardContentType::Link);
    cases.append({"collection with a link filter", linkInCollection,
        {QStringLiteral("line.3.horizontal.decrease.circle"), std::nullopt, QStringLiteral("No link yet"), kType,
            QStringLiteral("Back to all clips")}});

    // An id is set but no collection was found for it. Symbol and message are then those of a
    // smart collection, the title names no collection, and the button still leads back to all
    // clips.
    ListEmptyStateInputs deleted = history(5);
    deleted.hasCollectionID = true;
    cases.append({"deleted collection", deleted,
        {QStringLiteral("line.3.horizontal.decrease.circle"), std::nullopt,
            QStringLiteral("Your clipboard history is empty"), kRule, QStringLiteral("Back to all clips")}});

    ListEmptyStateInputs app = history(5);
    app.scope = Scope::app;
    app.scopeAppName = QStringLiteral("Firefox");
    cases.append({"application scope", app,
        {QStringLiteral("macwindow"), std::nullopt, QStringLiteral("Nothing copied from Firefox yet"),
            QStringLiteral(
                "Copy anything — text, a link, an image — then open Tovanel from the menu bar to find it here."),
            QStringLiteral("Clear filter")}});

    // Under a context scope the title is built from contextName, and the application name set here
    // does not appear in it. Both spaces in the expected title count in the comparison.
    ListEmptyStateInputs context = history(5);
    context.scope = Scope::context;
    context.scopeAppName = QStringLiteral("Firefox");
    context.contextName = QString();
    cases.append({"deleted context", context,
        {QStringLiteral("macwindow"), std::nullopt, QStringLiteral("No clips match  yet"),
            QStringLiteral(
                "Copy anything — text, a link, an image — then open Tovanel from the menu bar to find it here."),
            QStringLiteral("Clear filter")}});

    // As in a collection, the type filter takes over title and message, and the scope keeps its
    // symbol.
    ListEmptyStateInputs contextImages = context;
    contextImages.filter = ClipboardFilter::ofKind(ClipboardContentType::Image);
    cases.append({"context with the image filter", contextImages,
        {QStringLiteral("macwindow"), std::nullopt, QStringLiteral("No image yet"), kType,
            QStringLiteral("Clear filter")}});

    // With neither collection nor scope, the type supplies the symbol as well.
    ListEmptyStateInputs code = history(5);
    code.filter = ClipboardFilter::ofKind(ClipboardContentType::Code);
    cases.append({"code filter", code,
        {QStringLiteral("chevron.left.forwardslash.chevron.right"), std::nullopt, QStringLiteral("No code yet"), kType,
            QStringLiteral("Clear filter")}});

    // Only the count differs from the case before, and only the button goes away. The filter still
    // outranks the general text for an empty history.
    ListEmptyStateInputs narrowedEmpty = code;
    narrowedEmpty.totalCount = 0;
    cases.append({"narrowed, empty history", narrowedEmpty,
        {QStringLiteral("chevron.left.forwardslash.chevron.right"), std::nullopt, QStringLiteral("No code yet"), kType,
            std::nullopt}});

    for (const Case& c : cases)
        EXPECT_EQ(listEmptyStateContent(c.in), c.out) << c.name;

    // The remaining types; code has its own case in the table.
    const QList<std::pair<ClipboardContentType, const char*>> symbols {{ClipboardContentType::Text, "doc.plaintext"},
        {ClipboardContentType::Link, "link"}, {ClipboardContentType::Image, "photo"},
        {ClipboardContentType::Color, "paintpalette"}, {ClipboardContentType::File, "doc"}};
    for (const auto& [kind, symbol] : symbols) {
        ListEmptyStateInputs in = history(1);
        in.filter = ClipboardFilter::ofKind(kind);
        EXPECT_EQ(listEmptyStateContent(in).symbol, QString::fromLatin1(symbol));
    }
}

TEST(ListEmptyStateTest, TheHotKeyIsNamedOnlyWhenSetAndAvailable)
{
    const HotKeyCombo altSpace {49, HotKeyCombo::kOption, QStringLiteral("Space")};
    EXPECT_EQ(emptyStateHotKeyText(altSpace, false), QStringLiteral("Alt+Space"));
    // The second argument marks the hot key as unavailable, which hides even a valid combination.
    EXPECT_EQ(emptyStateHotKeyText(altSpace, true), std::nullopt);
    // A default combination means that no hot key is set.
    EXPECT_EQ(emptyStateHotKeyText(HotKeyCombo {}, false), std::nullopt);
    // The order in the text is fixed and does not follow the order of the flags here; kCommand is
    // written as Super.
    EXPECT_EQ(emptyStateHotKeyText(
                  {9, HotKeyCombo::kCommand | HotKeyCombo::kShift | HotKeyCombo::kControl, QStringLiteral("V")}, false),
        QStringLiteral("Ctrl+Shift+Super+V"));
}

TEST(ListEmptyStateTest, TheToggleCommandIsNamedOnlyWhereNoPortalCarriesTheHotKeyOnWayland)
{
    const QString command = QStringLiteral("tovanel --toggle");
    EXPECT_EQ(emptyStateToggleCommand({HotKeyRoute::Kind::x11, QString()}), std::nullopt);
    // The command is filled in here as well, so the result must depend on the kind of route and
    // not on whether a command is present.
    EXPECT_EQ(emptyStateToggleCommand({HotKeyRoute::Kind::portal, command}), std::nullopt);
    EXPECT_EQ(emptyStateToggleCommand({HotKeyRoute::Kind::xwaylandOnly, command}), command);
}
