/*
 * Checks the rules for a section that lists applications: which face and rows it shows, when a
 * long list folds, how entries are added and removed, which applications can be offered, and how
 * tall the picker's list is. Lists go in as arguments and results come back as values, so no
 * settings object or window is needed. Identities are compared exactly, including case, while
 * names are sorted ignoring case.
 */
#include "settings/FollowAppScopeSectionRules.h"

#include <gtest/gtest.h>

using namespace tovanel;
using namespace tovanel::FollowAppScopeSectionRules;

namespace {

AppContext contextFor(const QString& bundleID, const QString& name)
{
    AppContext context;
    // Gives each context its own id, so contexts differ even when built from equal arguments.
    // Fields not set here keep their defaults.
    context.id = QUuid::createUuid();
    context.appBundleID = bundleID;
    context.appName = name;
    context.name = name;
    return context;
}

// Reduces rows to their names, in order, so that a comparison checks both sorting and which name
// won.
QStringList names(const QList<ContextAppSource>& apps)
{
    QStringList result;
    for (const ContextAppSource& app : apps)
        result.append(app.name);
    return result;
}

} // namespace

TEST(FollowAppScopeSectionRules, FacesAndRows)
{
    // m.id is in both lists under different names, which shows that it is listed once and that the
    // added name wins over the context's.
    const QList<ContextAppSource> added {{"b.id", "Bravo"}, {"m.id", "Mail (added)"}};
    const QList<AppContext> contexts {contextFor("m.id", "Mail"), contextFor("a.id", "alpha")};

    // Added applications do not count while the switch is off: without a context the section is
    // empty.
    const Section nothing = section(false, added, {});
    EXPECT_EQ(nothing.face, Face::empty);
    EXPECT_TRUE(nothing.rows.isEmpty());

    // Off: only the applications with a context, an added one under the name it was added with.
    const Section off = section(false, added, contexts);
    EXPECT_EQ(off.face, Face::contextList);
    EXPECT_EQ(names(off.rows), (QStringList {"alpha", "Mail (added)"}));
    // Counts the merged list, not the rows shown: a.id, b.id and m.id make 3, although b.id has no
    // context and is left out of the rows.
    EXPECT_EQ(off.fullCount, 3);

    const Section on = section(true, added, contexts);
    EXPECT_EQ(on.face, Face::followApp);
    EXPECT_EQ(names(on.rows), (QStringList {"alpha", "Bravo", "Mail (added)"}));

    // When on, the face stays the same even with nothing to list.
    const Section onEmpty = section(true, {}, {});
    EXPECT_EQ(onEmpty.face, Face::followApp);
    EXPECT_EQ(onEmpty.fullCount, 0);
}

TEST(FollowAppScopeSectionRules, FoldingFromSixRows)
{
    struct Case {
        int rows;
        bool expanded;
        int shown;
        bool button;
        int hidden;
    };
    // Folding begins at six rows and leaves five visible, so 9 rows show 5 and hide 4. Expanding
    // shows them all but keeps the button; with 3 rows there is no button, even when expanded.
    const Case cases[] = {
        {0, false, 0, false, 0},
        {5, false, 5, false, 0},
        {6, false, 5, true, 1},
        {6, true, 6, true, 0},
        {9, false, 5, true, 4},
        {3, true, 3, false, 0},
    };
    for (const Case& c : cases) {
        const Fold f = fold(c.rows, c.expanded);
        EXPECT_EQ(f.shown, c.shown) << c.rows << c.expanded;
        EXPECT_EQ(f.hasButton, c.button) << c.rows << c.expanded;
        EXPECT_EQ(f.hidden, c.hidden) << c.rows << c.expanded;
    }
}

TEST(FollowAppScopeSectionRules, AddingAndRemovingCompareIdentitiesExactly)
{
    // a.id occurs twice, and removing it must drop both entries, not just the first.
    const QList<ContextAppSource> apps {{"a.id", "A"}, {"b.id", "B"}, {"a.id", "A again"}};
    EXPECT_EQ(withoutApp(apps, "a.id"), (QList<ContextAppSource> {{"b.id", "B"}}));
    EXPECT_EQ(withoutApp(apps, "A.id"), apps);
    // No value means there is nothing to add: the identity is empty, or it is already listed, even
    // if under another name.
    EXPECT_EQ(withApp(apps, {"", "Nameless"}), std::nullopt);
    EXPECT_EQ(withApp(apps, {"b.id", "Other name"}), std::nullopt);
    // Differs from b.id only in case, so it counts as a new application and goes to the end.
    const auto added = withApp(apps, {"B.id", "Upper"});
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->last(), (ContextAppSource {"B.id", "Upper"}));
}

TEST(FollowAppScopeSectionRules, CandidatesLeaveOutOwnTakenAndRepeatedApplications)
{
    const QString own = QStringLiteral("io.tovanel.Tovanel");
    // Three entries drop out: the application itself, mail.id because it is already listed, and
    // the one without an identity.
    const QList<ContextAppSource> running {{own, "Tovanel"}, {"term.id", "Terminal"}, {"ed.id", ""},
        {"mail.id", "Mail"}, {"", "No identity"}, {"web.id", "browser"}};
    // term.id was already gathered from the running list, so its history name is ignored. Term.id
    // and Web.id differ in case and stay as separate candidates, while ctx.id has a context and
    // list.id is listed.
    const QList<ContextAppSource> history {{"term.id", "Terminal (history)"}, {own, "Tovanel"}, {"Term.id", "terminal"},
        {"ctx.id", "Has context"}, {"list.id", "Listed"}, {"Web.id", "Browser"}};
    const QList<ContextAppSource> listed {{"list.id", "Listed"}, {"mail.id", "Mail"}};
    const QList<AppContext> contexts {contextFor("ctx.id", "Has context")};
    const QList<ContextAppSource> candidates = addCandidates(running, history, listed, contexts, own);
    // Sorted by name ignoring case; equal names keep their gathering order (running first). A running application
    // with an empty name goes by its identity.
    EXPECT_EQ(candidates,
        (QList<ContextAppSource> {{"web.id", "browser"}, {"Web.id", "Browser"}, {"ed.id", "ed.id"},
            {"term.id", "Terminal"}, {"Term.id", "terminal"}}));
}

TEST(FollowAppScopeSectionRules, PickerHeights)
{
    // The values fit 24 per row plus 8: 1 row gives 32 and 8 rows give 200. Nine rows would give
    // 224 but are held to 212, as are 40.
    EXPECT_EQ(pickerListHeight(1), 32);
    EXPECT_EQ(pickerListHeight(8), 200);
    EXPECT_EQ(pickerListHeight(9), 212);
    EXPECT_EQ(pickerListHeight(40), 212);
}
