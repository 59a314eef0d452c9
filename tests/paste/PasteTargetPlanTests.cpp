#include "paste/PasteRestoreLedger.h"
#include "paste/PasteTargetPlan.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

const QString kOwn = QStringLiteral("io.tovanel.Tovanel");
const std::optional<QString> kNone;
const std::optional<QString> kUs = kOwn;
const std::optional<QString> kEditor = QStringLiteral("org.example.Editor");
const std::optional<QString> kBrowser = QStringLiteral("org.example.Browser");

TEST(PasteTargetPlanTest, EveryRowOfThePlanTable)
{
    using enum PasteTargetPlan;
    struct Row {
        bool unfocused;
        std::optional<QString> front;
        std::optional<QString> previous;
        bool closes;
        PasteTargetPlan plan;
    };
    const Row rows[] = {
        // Number keys: whatever is in front, never ourselves or nothing, whatever the remembered target.
        {true, kUs, kEditor, true, refuse},
        {true, kNone, kEditor, false, refuse},
        {true, kBrowser, kEditor, false, pasteIntoFront},
        {true, kBrowser, kNone, true, pasteIntoFront},
        // We are in front: bring the target back, or refuse without one.
        {false, kUs, kEditor, true, reactivateTarget},
        {false, kUs, kEditor, false, reactivateTarget},
        {false, kUs, kNone, true, refuse},
        {false, kUs, kUs, false, refuse},
        // Another application (or nothing) is in front.
        {false, kBrowser, kEditor, true, pasteIntoFront},
        {false, kNone, kEditor, true, pasteIntoFront},
        {false, kBrowser, kEditor, false, reactivateTarget},
        {false, kNone, kEditor, false, reactivateTarget},
        {false, kBrowser, kNone, false, pasteIntoFront},
        {false, kNone, kUs, true, pasteIntoFront},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("unfocused=%1 front=%2 previous=%3 closes=%4")
                         .arg(row.unfocused)
                         .arg(row.front.value_or(QStringLiteral("nil")), row.previous.value_or(QStringLiteral("nil")))
                         .arg(row.closes)
                         .toStdString());
        EXPECT_EQ(paste_rules::decideTargetPlan(row.previous, row.front, row.closes, kOwn, row.unfocused), row.plan);
    }
    EXPECT_EQ(pasteTargetPlanName(reactivateTarget), QStringLiteral("reactivateTarget"));
}

TEST(PasteTargetPlanTest, DismissalAndRefocusRules)
{
    EXPECT_TRUE(paste_rules::shouldDismissPopup(true, PasteTargetPlan::pasteIntoFront));
    EXPECT_TRUE(paste_rules::shouldDismissPopup(true, PasteTargetPlan::reactivateTarget));
    EXPECT_FALSE(paste_rules::shouldDismissPopup(true, PasteTargetPlan::refuse));
    EXPECT_FALSE(paste_rules::shouldDismissPopup(false, PasteTargetPlan::pasteIntoFront));

    EXPECT_TRUE(paste_rules::shouldRefocusPopup(false, false, 3, 3));
    EXPECT_FALSE(paste_rules::shouldRefocusPopup(true, false, 3, 3)); // the popup closed
    EXPECT_FALSE(paste_rules::shouldRefocusPopup(false, true, 3, 3)); // a number key
    EXPECT_FALSE(paste_rules::shouldRefocusPopup(false, false, 3, 4)); // the user handed the keyboard away
}

TEST(PasteRestoreLedgerTest, OnlyTheNewestPasteSettlesAndAHeldSnapshotIsReused)
{
    PasteRestoreLedger<QString> ledger;
    int produced = 0;
    const auto snapshot = [&] {
        ++produced;
        return QList<QString> {QStringLiteral("old copy")};
    };

    // Restoring off: the producer answers nothing and nothing is pending.
    const auto off = ledger.begin([] { return QList<QString> {}; });
    EXPECT_EQ(off.first, 1);
    EXPECT_TRUE(off.second.isEmpty());
    EXPECT_FALSE(ledger.pending);

    const auto first = ledger.begin(snapshot);
    EXPECT_EQ(first.first, 2);
    EXPECT_EQ(ledger.pending, first.second);
    // A second paste before the first settled reuses its snapshot (the pasteboard now holds our own write).
    const auto second = ledger.begin(snapshot);
    EXPECT_EQ(produced, 1);
    EXPECT_EQ(second.second, first.second);
    EXPECT_EQ(second.first, 3);

    // The older paste no longer settles; the newest does.
    EXPECT_FALSE(ledger.settle(first.first));
    EXPECT_TRUE(ledger.pending);
    EXPECT_TRUE(ledger.settle(second.first));
    EXPECT_FALSE(ledger.pending);

    EXPECT_TRUE(shouldRestore(true, true));
    EXPECT_FALSE(shouldRestore(true, false));
    EXPECT_FALSE(shouldRestore(false, true));
}

} // namespace
} // namespace tovanel
