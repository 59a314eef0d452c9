/*
 * Checks the state of the header's filter menus: which one is open, the collection filter text,
 * the highlighted row and a target count. Two ways of writing are contrasted: single setters
 * announce even equal values, while present touches just the fields that differ. The order of
 * announcements is part of the contract, because observers read the session from inside a signal.
 * A last test covers the merging of dropdown rectangles.
 */
#include "popup/model/header/FilterMenuSession.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Records every announced write, in order, with the state the observer finds at that moment.
struct WriteLog {
    // The slots hold a pointer to this log and stay connected as long as the session lives.
    // Declare the log after the session, do not copy it, and let no write follow its destruction.
    explicit WriteLog(FilterMenuSession& session)
    {
        QObject::connect(&session, &FilterMenuSession::openMenuChanged, [this, &session] {
            writes << QStringLiteral("menu:%1 text:'%2' highlight:%3")
                          .arg(int(session.openMenu()))
                          .arg(session.collectionFilterText())
                          .arg(session.menuHighlight());
        });
        QObject::connect(&session, &FilterMenuSession::collectionFilterTextChanged,
            [this, &session] { writes << QStringLiteral("text:'%1'").arg(session.collectionFilterText()); });
        QObject::connect(&session, &FilterMenuSession::menuHighlightChanged,
            [this, &session] { writes << QStringLiteral("highlight:%1").arg(session.menuHighlight()); });
        QObject::connect(
            &session, &FilterMenuSession::menuTargetCountChanged, [this] { writes << QStringLiteral("count"); });
    }
    QStringList writes;
};

} // namespace

TEST(FilterMenuSession, StartsClosedEmptyOnRowZeroWithoutACount)
{
    FilterMenuSession session;
    EXPECT_EQ(session.openMenu(), FilterMenu::none);
    EXPECT_TRUE(session.collectionFilterText().isEmpty());
    EXPECT_EQ(session.menuHighlight(), 0);
    EXPECT_FALSE(session.menuTargetCount().has_value());
}

// The first "w" changes the text, so the highlight falls from 3 to 0 after the text is announced.
// The second "w" is announced too but changes nothing, so the highlight stays at 2.
TEST(FilterMenuSession, SettersAnnounceEqualWritesAndOnlyARealTextChangeResetsTheHighlight)
{
    FilterMenuSession session;
    WriteLog log(session);
    session.setMenuHighlight(3);
    session.setMenuHighlight(3);
    session.setMenuTargetCount(std::nullopt);
    session.setOpenMenu(FilterMenu::none);
    session.setCollectionFilterText(QStringLiteral("w"));
    EXPECT_EQ(session.menuHighlight(), 0);
    session.setMenuHighlight(2);
    session.setCollectionFilterText(QStringLiteral("w"));
    EXPECT_EQ(session.menuHighlight(), 2);
    EXPECT_EQ(log.writes,
        QStringList({"highlight:3", "highlight:3", "count", "menu:0 text:'' highlight:3", "text:'w'", "highlight:0",
            "highlight:2", "text:'w'"}));
}

TEST(FilterMenuSession, PresentWritesNothingWhenEveryFieldAlreadyHoldsItsValue)
{
    FilterMenuSession session;
    // Brings the session to the target state before the log is attached, so these writes are not
    // recorded.
    session.present(FilterMenu::types, false, [] { return 4; });
    WriteLog log(session);
    int asked = 0;
    // Clearing is asked for, but the text is already empty; the row is already 4 and the menu
    // already types. The row is still computed, exactly once.
    session.present(FilterMenu::types, true, [&] {
        ++asked;
        return 4;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(log.writes.isEmpty());
}

// Clearing the text resets the highlight, so the new row must be written after it or 5 would be
// lost to 0. The menu is announced last, when text and highlight already hold their final values.
TEST(FilterMenuSession, SwitchingToTypesClearsTheTextThenHighlightsThenOpens)
{
    FilterMenuSession session;
    session.present(FilterMenu::collections, false, [] { return 1; });
    session.setCollectionFilterText(QStringLiteral("abc"));
    // Set after the text, whose change would have reset it to 0.
    session.setMenuHighlight(2);
    WriteLog log(session);
    // A non-empty start value: if the callback never ran, the emptiness check below would fail
    // instead of passing by accident.
    QString textSeenByHighlight = QStringLiteral("unset");
    session.present(FilterMenu::types, true, [&] {
        textSeenByHighlight = session.collectionFilterText();
        return 5;
    });
    EXPECT_TRUE(textSeenByHighlight.isEmpty());
    EXPECT_EQ(log.writes, QStringList({"text:''", "highlight:0", "highlight:5", "menu:2 text:'' highlight:5"}));
}

TEST(FilterMenuSession, PresentKeepsTheTextWhenClearingIsNotAskedFor)
{
    FilterMenuSession session;
    session.setCollectionFilterText(QStringLiteral("abc"));
    WriteLog log(session);
    // The row is already 0, so the menu is the one field left to write.
    session.present(FilterMenu::collections, false, [] { return 0; });
    EXPECT_EQ(session.collectionFilterText(), QStringLiteral("abc"));
    EXPECT_EQ(log.writes, QStringList({"menu:1 text:'abc' highlight:0"}));
}

// The rectangle for types is replaced, not united with the old one, and the new kind is added
// beside it, which makes two entries and not three.
TEST(DropdownAnchors, TheLaterRectangleOfAKindWins)
{
    DropdownAnchors gathered {{DropdownKind::types, QRectF(0, 0, 10, 10)}};
    mergeDropdownAnchors(
        gathered, {{DropdownKind::types, QRectF(5, 5, 20, 20)}, {DropdownKind::collections, QRectF(1, 2, 3, 4)}});
    EXPECT_EQ(gathered.value(DropdownKind::types), QRectF(5, 5, 20, 20));
    EXPECT_EQ(gathered.value(DropdownKind::collections), QRectF(1, 2, 3, 4));
    EXPECT_EQ(gathered.size(), 2);
}
