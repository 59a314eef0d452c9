/*
 * Builds the contents of the Shortcuts tab as plain data: titled sections, each with a list of
 * rows. shortcutsTabSections calls one builder per section, and most rows come from three small
 * helpers that fill in the fields their kind of row needs. Texts are translated while the rows are
 * built, so the list is a snapshot and has to be built again after a change of language or of the
 * web search switch. The remaining functions give texts that depend on the current state, such as
 * the global hot key, and are called separately.
 */
#include "settings/ShortcutsTabRows.h"

#include <QCoreApplication>

namespace tovanel {

namespace {

// Named for lupdate, which files the texts of a Tr::tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ShortcutsSettings)
};

// Builds a row for a popup shortcut that can be recorded. It sets no title and no caps: the row
// carries the shortcut's identity, not its present chord, so recording another chord does not make
// the row out of date. leadingCap is a fixed key that works besides the recorded one.
ShortcutsTabRow recorder(PopupShortcut shortcut, std::optional<QString> subtitle = std::nullopt,
    std::optional<QString> leadingCap = std::nullopt)
{
    ShortcutsTabRow row;
    row.kind = ShortcutsTabRow::Kind::recorder;
    row.shortcut = shortcut;
    row.subtitle = std::move(subtitle);
    row.leadingCap = std::move(leadingCap);
    return row;
}

// Builds a row for a built-in chord. It leaves kind at the struct's own default, so changing that
// default would change all of these rows. caps holds one string per key cap, in reading order.
ShortcutsTabRow keycaps(QString title, std::optional<QString> subtitle, QStringList caps)
{
    ShortcutsTabRow row;
    row.title = std::move(title);
    row.subtitle = std::move(subtitle);
    row.caps = std::move(caps);
    return row;
}

// Builds a row whose chord follows from another shortcut. It stores which chord is meant instead
// of its caps, so the row stays right when the base shortcut is recorded anew.
ShortcutsTabRow derived(QString title, QString subtitle, ShortcutsTabRow::Derived which)
{
    ShortcutsTabRow row;
    row.kind = ShortcutsTabRow::Kind::derivedCaps;
    row.title = std::move(title);
    row.subtitle = std::move(subtitle);
    row.derived = which;
    return row;
}

// The global hot key has a kind of its own and names no PopupShortcut, so the recorder helper does
// not fit and the row is filled in by hand.
QList<ShortcutsTabRow> globalRows()
{
    ShortcutsTabRow hotKey;
    hotKey.kind = ShortcutsTabRow::Kind::hotKey;
    hotKey.title = Tr::tr("Open clipboard history", "Shortcuts settings: row title of the global hot key");
    hotKey.subtitle = Tr::tr("Click to record a new shortcut.", "Shortcuts settings: subtitle of the global hot key");
    return {hotKey};
}

// Neither row gets a subtitle here, because both texts depend on state this builder is not given;
// keepOnTopSubtitle and numberShortcutsSubtitle supply them.
QList<ShortcutsTabRow> keepOnTopRows()
{
    ShortcutsTabRow toggle;
    toggle.kind = ShortcutsTabRow::Kind::numberShortcutsToggle;
    toggle.title = Tr::tr("Number shortcuts from any app",
        "Shortcuts settings: row title of the switch that lets the numbered chords work in other apps");
    return {recorder(PopupShortcut::keepOnTop), toggle};
}

// Mixes fixed, recordable and derived chords in one list, whose order is the order of the section.
// Copy as plain text comes straight after the copy shortcut that its subtitle refers to, so keep
// the two together when moving rows.
QList<ShortcutsTabRow> pasteRows()
{
    using S = PopupShortcut;
    // Both arrows share one cap, so a single row covers both directions. Modifiers can be joined
    // the same way: Reorder by 5 has two caps, ⌥⇧ and ↑↓, not three.
    const QString arrows = QStringLiteral("↑↓");
    return {
        keycaps(Tr::tr("Paste recent item", "Shortcuts settings: built-in chord row"), std::nullopt,
            {QStringLiteral("⌘"), QStringLiteral("1–9")}),
        keycaps(Tr::tr("Paste pinned item", "Shortcuts settings: built-in chord row"), std::nullopt,
            {QStringLiteral("⌃"), QStringLiteral("1–9")}),
        keycaps(Tr::tr("Paste selected item", "Shortcuts settings: built-in chord row"), std::nullopt,
            {QStringLiteral("↵")}),
        keycaps(Tr::tr("Paste as plain text", "Shortcuts settings: built-in chord row"),
            Tr::tr("Pastes the clip’s text only (for an image, its recognized text).", "Shortcuts settings: subtitle"),
            {QStringLiteral("⇧"), QStringLiteral("↵")}),
        keycaps(Tr::tr("Paste image to terminal", "Shortcuts settings: built-in chord row"),
            Tr::tr("Send a copied image to terminal tools.", "Shortcuts settings: subtitle"),
            {QStringLiteral("⌃"), QStringLiteral("↵")}),
        recorder(S::copySelected),
        derived(Tr::tr("Copy as plain text", "Shortcuts settings: derived chord row"),
            Tr::tr("Copies the clip without formatting (for an image, its recognized text). Its chord is the Copy "
                   "shortcut plus ⇧.",
                "Shortcuts settings: subtitle"),
            ShortcutsTabRow::Derived::copyPlainText),
        recorder(S::saveToFile,
            Tr::tr("Save the selected clip as a file: an image as a picture, otherwise as text.",
                "Shortcuts settings: subtitle")),
        recorder(S::undoDelete, Tr::tr("Restore the most recently deleted clip.", "Shortcuts settings: subtitle")),
        recorder(S::togglePin),
        recorder(S::addNote,
            Tr::tr("Annotate the selected clip, or the one open in detail.", "Shortcuts settings: subtitle")),
        recorder(S::editContent,
            Tr::tr("Edit a clip’s content, or an image’s recognized text, on its details page.",
                "Shortcuts settings: subtitle")),
        recorder(S::selectAll,
            Tr::tr("Marks every clip shown by the current search and filters; ⇧↑↓ extends the selection row by row.",
                "Shortcuts settings: subtitle")),
        keycaps(Tr::tr("Reorder pinned item", "Shortcuts settings: built-in chord row"),
            Tr::tr("Move the selected pin up or down.", "Shortcuts settings: subtitle"), {QStringLiteral("⇧"), arrows}),
        keycaps(Tr::tr("Reorder by 5", "Shortcuts settings: built-in chord row"),
            Tr::tr("Move the selected pin 5 slots at a time.", "Shortcuts settings: subtitle"),
            {QStringLiteral("⌥⇧"), arrows}),
        keycaps(Tr::tr("Pin to top / bottom", "Shortcuts settings: built-in chord row"),
            Tr::tr("Jump the selected pin to either end.", "Shortcuts settings: subtitle"),
            {QStringLiteral("⌘⇧"), arrows}),
    };
}

// The first four rows pair a recordable shortcut with the arrow key it mirrors, passed as the
// leading cap; no other rows set one. webSearchOff affects nothing but the subtitle of the web
// search row.
QList<ShortcutsTabRow> browseRows(bool webSearchOff)
{
    using S = PopupShortcut;
    const QString arrows = QStringLiteral("↑↓");
    return {
        recorder(
            S::moveSelectionUp, Tr::tr("Works exactly like ↑.", "Shortcuts settings: subtitle"), QStringLiteral("↑")),
        recorder(S::moveSelectionDown,
            Tr::tr("Works exactly like ↓. Add ⌥ to jump 5 rows, or ⌘ to page.", "Shortcuts settings: subtitle"),
            QStringLiteral("↓")),
        recorder(S::moveSelectionRight,
            Tr::tr("Works exactly like →. Opens the selected clip’s details; in the grid, one cell right.",
                "Shortcuts settings: subtitle"),
            QStringLiteral("→")),
        recorder(S::moveSelectionLeft,
            Tr::tr("Works exactly like ←. Back from the details page (Esc goes back too); in the grid, one cell left.",
                "Shortcuts settings: subtitle"),
            QStringLiteral("←")),
        keycaps(Tr::tr("Jump 5 items", "Shortcuts settings: built-in chord row"),
            Tr::tr("Skip up or down 5 rows at a time.", "Shortcuts settings: subtitle"), {QStringLiteral("⌥"), arrows}),
        keycaps(Tr::tr("Jump to top / end", "Shortcuts settings: built-in chord row"), std::nullopt,
            {QStringLiteral("⌘"), arrows}),
        recorder(S::openDetails, Tr::tr("Works in list and grid.", "Shortcuts settings: subtitle")),
        recorder(S::previousCollection,
            Tr::tr("Step to the previous collection; from the first returns to All.", "Shortcuts settings: subtitle")),
        recorder(S::nextCollection, Tr::tr("Step to the next collection.", "Shortcuts settings: subtitle")),
        recorder(S::dismissPopup,
            Tr::tr(
                "Close the popup from anywhere. Esc backs out one level at a time and closes it only when nothing is "
                "left.",
                "Shortcuts settings: subtitle")),
        recorder(S::webSearch, webSearchRowSubtitle(webSearchOff)),
        recorder(S::deleteItem,
            Tr::tr("Also takes Backspace, Delete, or another ⌘/⌃/⌥ chord.", "Shortcuts settings: subtitle")),
        recorder(S::showRowActions, Tr::tr("Open the clip’s actions menu.", "Shortcuts settings: subtitle")),
        recorder(S::share,
            Tr::tr("Copy, or send by email.",
                "Shortcuts settings: subtitle of the share shortcut, naming the share menu's choices (the original "
                "reads \"Messages, Mail, AirDrop & more.\")")),
    };
}

// The type filters have no subtitle. Edit context directly follows scopePreviousApp because its
// subtitle speaks of that app and that filter shortcut; a row put between them would break the
// reference.
QList<ShortcutsTabRow> filterRows()
{
    using S = PopupShortcut;
    return {
        recorder(S::collectionsMenu,
            Tr::tr("Open the Collections dropdown; while it’s open, ⌘1–9 pick a collection.",
                "Shortcuts settings: subtitle")),
        recorder(S::newCollection,
            Tr::tr("Creates a new collection from the clipboard list.", "Shortcuts settings: subtitle")),
        recorder(S::addToCollection, Tr::tr("Add the selected clip to a collection.", "Shortcuts settings: subtitle")),
        keycaps(Tr::tr("Shortcut help", "Shortcuts settings: built-in chord row"),
            Tr::tr("Show the keyboard cheat sheet.", "Shortcuts settings: subtitle"),
            {QStringLiteral("⌘"), QStringLiteral("?")}),
        recorder(S::filterAll),
        recorder(S::filterText),
        recorder(S::filterImage),
        recorder(S::filterLink),
        recorder(S::filterFile),
        recorder(S::filterColor),
        recorder(S::filterCode),
        recorder(S::scopePreviousApp,
            Tr::tr("Shows the app you’re pasting to: its clips, or its context. Press again to show everything.",
                "Shortcuts settings: subtitle")),
        derived(Tr::tr("Edit context", "Shortcuts settings: derived chord row"),
            Tr::tr("Opens the context editor for that app. Its chord is the filter shortcut plus ⇧.",
                "Shortcuts settings: subtitle"),
            ShortcutsTabRow::Derived::editContext),
        recorder(S::toggleGridView,
            Tr::tr("Switch images, files & colors between grid and list.", "Shortcuts settings: subtitle")),
        recorder(S::findNext,
            Tr::tr("Step through the search’s matches inside an open clip. Add ⇧ to step back.",
                "Shortcuts settings: subtitle")),
        recorder(S::findInDetail,
            Tr::tr("Search inside the open clip — the list keeps its own search.", "Shortcuts settings: subtitle")),
    };
}

} // namespace

// The order here is the order of the sections. Only the Browse section depends on the argument,
// but every call builds all five anew, so nothing is shared between two results.
QList<ShortcutsTabSection> shortcutsTabSections(bool webSearchOff)
{
    return {
        {Tr::tr("Global", "Shortcuts settings: section title"), globalRows()},
        {Tr::tr("Keep on top", "Shortcuts settings: section title"), keepOnTopRows()},
        {Tr::tr("Paste & manage", "Shortcuts settings: section title"), pasteRows()},
        {Tr::tr("Browse", "Shortcuts settings: section title"), browseRows(webSearchOff)},
        {Tr::tr("Filters", "Shortcuts settings: section title"), filterRows()},
    };
}

// The global hot key may be named only when it can really be pressed, so the shorter text is used
// both when none is recorded and when one is recorded but not available.
QString keepOnTopSubtitle(const HotKeyCombo& combo, bool hotKeyAvailable)
{
    if (combo.isEmpty() || !hotKeyAvailable)
        return Tr::tr("The window stays open through clicks and pastes. Press Esc to close.",
            "Shortcuts settings: keep-on-top subtitle without a working global shortcut");
    // The glyphs are joined without a separator, so ⌥ and Space become ⌥Space. The chord is put in
    // after translation, so each translation has to keep the %1 placeholder.
    return Tr::tr("The window stays open through clicks and pastes. Press %1 to move the cursor back to where you’re "
                  "pasting, or Esc to close.",
        "Shortcuts settings: keep-on-top subtitle; %1 is the global shortcut, e.g. ⌥Space")
        .arg(combo.displayGlyphs().join(QString()));
}

// The two flags are independent: the first picks one of two sentences, the second decides whether
// the Wayland note follows, which makes four possible texts.
QString numberShortcutsSubtitle(bool returnCopies, bool overX11Only)
{
    // Each variant is a complete sentence for the translator instead of one sentence with a
    // swapped verb, since word order differs between languages.
    const QString subtitle = returnCopies
        ? Tr::tr("With Keep on top active, ⌘1–9 and ⌃1–9 copy the numbered clips while you work in another app — "
                 "overriding its own shortcuts.",
            "Shortcuts settings: number-shortcuts subtitle while Return copies")
        : Tr::tr("With Keep on top active, ⌘1–9 and ⌃1–9 paste the numbered clips into the app you’re typing in — "
                 "overriding its own shortcuts.",
            "Shortcuts settings: number-shortcuts subtitle while Return pastes");
    if (!overX11Only)
        return subtitle;
    // The joining space is added here and is not part of either translation, so translated texts
    // should not bring their own.
    return subtitle + QLatin1Char(' ')
        + Tr::tr("On this Wayland desktop they work only while an X11 window has the keyboard.",
            "Shortcuts settings: added to the number-shortcuts subtitle in a Wayland session, where these keys are "
            "heard over X11 (XWayland) windows only");
}

// browseRows stores the result in its row, so a row already built keeps the old text when the
// switch changes.
QString webSearchRowSubtitle(bool webSearchOff)
{
    // Links and files still work with web search off, so this text drops only the search part and
    // tells where the switch is.
    if (webSearchOff)
        return Tr::tr("Opens a link or reveals a file in your file manager — web search is turned off in General.",
            "Shortcuts settings: webSearch subtitle while web search is off (the original names Finder)");
    return Tr::tr(
        "Opens a link, reveals a file in your file manager, or searches the web for any other clip, in the list "
        "and on the details page.",
        "Shortcuts settings: webSearch subtitle (the original names Finder)");
}

// Takes no arguments and checks nothing; the caller decides when the shortcut counts as taken. The
// text does not name the other program.
QString hotKeyTakenWarning()
{
    return Tr::tr("This shortcut is already taken by another app, so it won’t open Tovanel. Record a different one.",
        "Shortcuts settings: warning under the global shortcut while another program holds it");
}

// The hint concerns recording only; outside it, Backspace can itself be the chord for deleting a
// clip, as the row for deleteItem says.
QString shortcutsFooterHint()
{
    return Tr::tr("Click a shortcut to change it. Press Backspace while recording to clear one.",
        "Shortcuts settings: footer hint");
}

// Resetting is offered from the first override on: a count of 0 hides it, 1 shows it. The caller
// does the counting, so it also decides what counts as an override.
bool shortcutsResetShown(qsizetype overrideCount)
{
    return overrideCount > 0;
}

} // namespace tovanel
