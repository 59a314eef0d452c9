/*
 * Exercises the values and small decisions behind updating the list: whether two reload tokens
 * differ and in what, how far the row windows grow, when a reload waits for a note being edited,
 * and how the log lines read. Everything is computed from arguments or from a local window object,
 * so the tests need no view and do not depend on each other.
 */
#include "popup/model/list/ListReloadToken.h"

#include "popup/model/list/ListWindow.h"
#include "popup/model/notes/ListNoteGuard.h"

#include <gtest/gtest.h>

using namespace tovanel;

TEST(ListReloadTokenTest, InitialTokenAndEquality)
{
    const ListReloadToken& initial = ListReloadToken::initial();
    EXPECT_EQ(initial.dataVersion, std::numeric_limits<qint64>::min());
    EXPECT_EQ(initial.epoch, std::numeric_limits<qint64>::min());
    EXPECT_EQ(initial.uiScale, -1.0);
    EXPECT_TRUE(initial.maskLinks);
    EXPECT_TRUE(initial.showTypeIcons);
    EXPECT_EQ(initial.titleWeight, QFont::DemiBold);
    EXPECT_EQ(initial.theme, ThemeTokens::lightTokens(ThemeID::graphite));
    EXPECT_EQ(initial.accent, AccentPalette::defaultPalette());

    // A live token with every default still differs: its scale is positive.
    ListReloadToken live;
    // These three are set to the initial token's minimum so that they cannot be what makes the two
    // differ.
    live.dataVersion = live.collectionsVersion = live.epoch = std::numeric_limits<qint64>::min();
    live.uiScale = 1.0;
    EXPECT_NE(live, initial);

    ListReloadToken a;
    a.uiScale = 1;
    ListReloadToken b = a;
    EXPECT_EQ(a, b);
    // A changed query and changed epochs make the tokens unequal but still count as the narrow
    // kind of change; the theme added below ends that.
    b.query = QStringLiteral("x");
    b.epoch = 4;
    b.resultsEpoch = 9;
    EXPECT_NE(a, b);
    EXPECT_TRUE(b.differsOnlyInQueryOrEpochs(a));
    b.theme = ThemeTokens::darkTokens(ThemeID::graphite);
    EXPECT_FALSE(b.differsOnlyInQueryOrEpochs(a));
    ListReloadToken c = a;
    c.filter = ClipboardFilter::ofKind(ClipboardContentType::Link);
    EXPECT_NE(a, c);
    // Starting again from the base token lets the scope be tested without the filter.
    c = a;
    c.scope = QStringLiteral("app");
    EXPECT_NE(a, c);
    EXPECT_EQ(listTitleWeight(0), QFont::DemiBold);
    EXPECT_EQ(listTitleWeight(1), QFont::Medium);
    EXPECT_EQ(listTitleWeight(2), QFont::Normal);
}

TEST(ListWindowTest, TableWindowGrowth)
{
    struct Case {
        qsizetype limit, count, index;
        std::optional<qsizetype> grown;
    };
    // The window grows once the index is within 200 of its end: 2799 is too early for 3000, 2800
    // is enough. The results fit doubling capped at the count: 3000 gives 6000, while 6000 stops
    // at 10000 instead of 12000. Index 7000 lies beyond one doubling and still has to end up
    // inside the window.
    const QList<Case> cases {
        {3000, 10000, 2799, std::nullopt},
        {3000, 10000, 2800, 6000},
        {6000, 10000, 5800, 10000},
        {10000, 10000, 9999, std::nullopt},
        {3000, 10000, 7000, 10000},
        {3000, 2000, 2500, std::nullopt}, // fewer results than the window
        {3000, 100000, 2900, 6000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListWindow::grownLimit(c.limit, c.count, c.index), c.grown) << c.limit << " " << c.index;
}

TEST(ListWindowTest, StackedRenderWindow)
{
    // The default step is 150. Row 36, which is 24 before the end of 60, grows the window to 36 +
    // 150 = 186, and the marker then adds 150 to make 336.
    StackedRenderWindow w;
    EXPECT_EQ(w.limit(), 60);
    EXPECT_TRUE(w.showsSentinel(500));
    w.rowAppeared(35, 500);
    EXPECT_EQ(w.limit(), 60);
    w.rowAppeared(36, 500);
    EXPECT_EQ(w.limit(), 186);
    w.sentinelAppeared();
    EXPECT_EQ(w.limit(), 336);
    w.reset();
    EXPECT_EQ(w.limit(), 60);
    // The selection moves to 400 while 60 rows exist: the row is added, the scroll waits a turn.
    EXPECT_TRUE(w.ensureRendered(400, 500));
    EXPECT_EQ(w.limit(), 550);
    w.reset();
    // Row 50 already exists, so nothing has to wait, but it is near enough to the end to grow the
    // window to 50 + 150.
    EXPECT_FALSE(w.ensureRendered(50, 500));
    EXPECT_EQ(w.limit(), 200);
    w.reset();
    EXPECT_FALSE(w.ensureRendered(-1, 500));
    EXPECT_FALSE(w.ensureRendered(10, 500));
    EXPECT_EQ(w.limit(), 60);
    StackedRenderWindow small;
    // The window becomes 210, more than the 100 results, so the marker is hidden and row 90 is
    // already there.
    small.sentinelAppeared();
    EXPECT_FALSE(small.showsSentinel(100));
    EXPECT_FALSE(small.ensureRendered(90, 100));
}

TEST(ListNoteGuardTest, DecisionsAndLine)
{
    const QUuid id = QUuid::fromString(QStringLiteral("{12345678-9ABC-DEF0-1234-56789ABCDEF0}"));
    // A reload is deferred only with a note id and the first flag off; of the last two flags, one
    // alone defers it and both together do not. Window growth depends on the id alone.
    EXPECT_FALSE(ListNoteGuard::defersFullReload(std::nullopt, false, false, false));
    EXPECT_FALSE(ListNoteGuard::defersFullReload(id, true, false, false));
    EXPECT_FALSE(ListNoteGuard::defersFullReload(id, false, true, true));
    EXPECT_TRUE(ListNoteGuard::defersFullReload(id, false, true, false));
    EXPECT_TRUE(ListNoteGuard::defersFullReload(id, false, false, true));
    EXPECT_TRUE(ListNoteGuard::defersWindowGrowth(id));
    EXPECT_FALSE(ListNoteGuard::defersWindowGrowth(std::nullopt));
    // The id is written in upper case without braces, unlike QUuid's own text form, and a missing
    // one as nil.
    EXPECT_EQ(ListNoteGuard::line(QStringLiteral("full reload"), id),
        QStringLiteral("note-guard: deferred full reload mid-note-edit (id=12345678-9ABC-DEF0-1234-56789ABCDEF0)"));
    EXPECT_EQ(ListNoteGuard::line(QStringLiteral("window growth"), std::nullopt),
        QStringLiteral("note-guard: deferred window growth mid-note-edit (id=nil)"));
}

TEST(ListAnchorsTest, LogLines)
{
    // The rectangle reads as origin then size, and the content height has six decimals.
    EXPECT_EQ(ListAnchors::selectedLine(QRectF(0, 8, 480, 32), 3, 600, true),
        QStringLiteral("selectedAnchor \u2192 {{0, 8}, {480, 32}} (row=3 contentH=600.000000 visible=true)"));
    EXPECT_EQ(ListAnchors::missingLine(true, std::nullopt, -1, false),
        QStringLiteral("selectedAnchor \u2192 nil (table=true id=nil row=-1 win=false)"));
}
