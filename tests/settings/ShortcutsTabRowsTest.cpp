/*
 * Checks the data a shortcuts settings tab is built from: shortcutsTabSections() hands out titled
 * sections of rows, and a row is told apart by its kind. The first test counts over the whole
 * model. The second picks a section by its place, so it leans on the section order the first one
 * fixes. The last checks subtitles that change with the values passed in. No widget is needed:
 * plain values go in, rows and texts come out.
 */
#include "settings/ShortcutsTabRows.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace tovanel;

TEST(ShortcutsTabRows, EveryPopupShortcutHasExactlyOneRecorderRow)
{
    for (const bool webSearchOff : {false, true}) {
        const QList<ShortcutsTabSection> sections = shortcutsTabSections(webSearchOff);
        QStringList titles;
        QList<qsizetype> sizes;
        QList<PopupShortcut> recorded;
        int hotKeys = 0;
        for (const ShortcutsTabSection& section : sections) {
            titles.append(section.title);
            sizes.append(section.rows.size());
            for (const ShortcutsTabRow& row : section.rows) {
                // The shortcut is optional and read here on recorder rows only, so a recorder row
                // must carry one.
                if (row.kind == ShortcutsTabRow::Kind::recorder)
                    recorded.append(*row.shortcut);
                hotKeys += row.kind == ShortcutsTabRow::Kind::hotKey;
            }
        }
        EXPECT_EQ(titles, (QStringList {"Global", "Keep on top", "Paste & manage", "Browse", "Filters"}));
        EXPECT_EQ(sizes, (QList<qsizetype> {1, 2, 16, 14, 16}));
        EXPECT_EQ(hotKeys, 1);
        EXPECT_EQ(recorded.size(), allPopupShortcuts().size());
        // Equal counts alone would pass with one shortcut listed twice and another left out; the
        // set drops the repeat and comes out one short.
        EXPECT_EQ(QSet<PopupShortcut>(recorded.begin(), recorded.end()).size(), allPopupShortcuts().size());
    }
}

TEST(ShortcutsTabRows, BrowseRowsLeadWithTheirArrowsAndWebSearchFollowsTheEngine)
{
    // Index 3 is "Browse" in the order checked above. The section is copied, since the list it
    // comes from is gone after this statement.
    const ShortcutsTabSection browse = shortcutsTabSections(false)[3];
    QStringList leading;
    for (const ShortcutsTabRow& row : browse.rows) {
        if (row.leadingCap)
            leading.append(*row.leadingCap);
    }
    EXPECT_EQ(leading, (QStringList {"↑", "↓", "→", "←"}));

    const auto webSearchSubtitle = [](bool off) {
        const QList<ShortcutsTabSection> sections = shortcutsTabSections(off);
        for (const ShortcutsTabRow& row : sections[3].rows) {
            // A row without a shortcut compares unequal here, so it is skipped without a check of
            // its own.
            if (row.shortcut == PopupShortcut::webSearch)
                return row.subtitle.value_or(QString());
        }
        return QString();
    };
    EXPECT_EQ(webSearchSubtitle(true),
        QStringLiteral("Opens a link or reveals a file in your file manager — web search is turned off in General."));
    EXPECT_EQ(webSearchSubtitle(false),
        QStringLiteral("Opens a link, reveals a file in your file manager, or searches the web for any other clip, in "
                       "the list and on the details page."));
}

TEST(ShortcutsTabRows, Subtitles)
{
    const QString escOnly = QStringLiteral("The window stays open through clicks and pastes. Press Esc to close.");
    const HotKeyCombo altSpace {49, HotKeyCombo::kOption, QStringLiteral("Space")};
    EXPECT_EQ(keepOnTopSubtitle(altSpace, true),
        QStringLiteral("The window stays open through clicks and pastes. Press ⌥Space to move the cursor back to "
                       "where you’re pasting, or Esc to close."));
    // With the flag off, or with a combo of no modifiers and an empty label, there is no key to
    // name and the text keeps Esc alone.
    EXPECT_EQ(keepOnTopSubtitle(altSpace, false), escOnly);
    EXPECT_EQ(keepOnTopSubtitle(HotKeyCombo {0xFFFF, 0, QString()}, true), escOnly);

    EXPECT_EQ(numberShortcutsSubtitle(true),
        QStringLiteral("With Keep on top active, ⌘1–9 and ⌃1–9 copy the numbered clips while you work in another "
                       "app — overriding its own shortcuts."));
    EXPECT_EQ(numberShortcutsSubtitle(false),
        QStringLiteral("With Keep on top active, ⌘1–9 and ⌃1–9 paste the numbered clips into the app you’re typing "
                       "in — overriding its own shortcuts."));
    // In a Wayland session they are X key grabs, heard over X11 windows only.
    EXPECT_EQ(numberShortcutsSubtitle(false, true),
        numberShortcutsSubtitle(false)
            + QStringLiteral(" On this Wayland desktop they work only while an X11 window has the keyboard."));
}
