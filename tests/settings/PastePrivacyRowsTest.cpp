/*
 * Checks the toggle rows of the paste and privacy settings and the small rules beside them. Each
 * row carries member pointers for reading and writing one AppSettings property, so the test can
 * operate rows without a window. The list rules return no value when nothing would change.
 */
#include "settings/PastePrivacyRows.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

using namespace tovanel;

TEST(PastePrivacyRows, PasteCardsStartAtTheirDefaultsAndEachRowWritesOnlyItsSetting)
{
    tovanel::testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    const QList<SettingsToggleCard> cards = pasteSettingsCards();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0].title, QStringLiteral("Paste behavior"));
    EXPECT_EQ(cards[1].title, QStringLiteral("Formatting"));
    // Joins the cards in display order, so an index below stands for the same row in both lists.
    QList<SettingsToggleRow> rows = cards[0].rows + cards[1].rows;
    QList<bool> initial;
    for (const SettingsToggleRow& row : rows)
        initial.append((settings.*row.read)());
    EXPECT_EQ(initial, (QList<bool> {true, true, false, true, false, false, false}));

    // Flips one row, compares them all, then restores it, so each round starts from the defaults.
    // A row wired to another row's property would change the wrong index.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        (settings.*rows[i].write)(!initial[i]);
        for (qsizetype j = 0; j < rows.size(); ++j)
            EXPECT_EQ((settings.*rows[j].read)(), j == i ? !initial[j] : initial[j]) << rows[i].title.toStdString();
        (settings.*rows[i].write)(initial[i]);
    }
}

TEST(PastePrivacyRows, ClearOnLockAsksOnlyWhenTurnedOn)
{
    // The first argument is the requested state and the second the current one, so only going from
    // off to on asks first.
    EXPECT_EQ(clearOnLockWrite(true, false), ClearOnLockWrite::confirm);
    EXPECT_EQ(clearOnLockWrite(false, true), ClearOnLockWrite::store);
    EXPECT_EQ(clearOnLockWrite(true, true), ClearOnLockWrite::store);
    EXPECT_EQ(clearOnLockWrite(false, false), ClearOnLockWrite::store);
    EXPECT_EQ(privacySafetyCard().rows[3].title, QStringLiteral("Clear history when your screen locks"));
}

TEST(PastePrivacyRows, ExcludedListAddsOnceAndRemovesEveryEqualIdentifier)
{
    const QStringList list {"org.gnome.Terminal", "firefox", "org.gnome.Terminal", "kitty"};
    // The identifier is already listed, so there is nothing to store.
    EXPECT_EQ(withExcludedApp(list, QStringLiteral("firefox")), std::nullopt);
    // A different case makes a different identifier, which is appended.
    EXPECT_EQ(withExcludedApp(list, QStringLiteral("Firefox")),
        (QStringList {"org.gnome.Terminal", "firefox", "org.gnome.Terminal", "kitty", "Firefox"}));
    EXPECT_EQ(withoutExcludedApp(list, QStringLiteral("org.gnome.Terminal")), (QStringList {"firefox", "kitty"}));
    EXPECT_EQ(withoutExcludedApp(list, QStringLiteral("absent")), std::nullopt);
}

TEST(PastePrivacyRows, ChipNames)
{
    // Stands in for the installed applications and knows just one, so the other cases exercise the
    // fallback.
    const auto index = [](const QString& id) -> std::optional<QString> {
        if (id == QStringLiteral("org.gnome.TextEditor"))
            return QStringLiteral("Text Editor");
        return std::nullopt;
    };
    // The fallback is the last non-empty part between dots, so a trailing dot is skipped. "..."
    // has no such part and is returned whole.
    const struct {
        const char* identifier;
        const char* expected;
    } cases[] = {
        {"org.gnome.TextEditor", "Text Editor"},
        {"com.example.Gone", "Gone"},
        {"com.example.Trailing.", "Trailing"},
        {"kitty", "kitty"},
        {"...", "..."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(excludedAppDisplayName(QString::fromUtf8(c.identifier), index), QString::fromUtf8(c.expected))
            << c.identifier;
}
