/*
 * Checks PopupKeyAction as a value: its cases and payloads, its equality, its printed form and
 * whether it first commits a pending search. Two tests walk all case numbers from 0 to kCaseCount,
 * so a newly added case is covered without being listed and makes the totals fail until they are
 * updated. The other two compare chosen actions built through the factories or straight from a
 * case.
 */
#include "popup/model/keys/PopupKeyAction.h"

#include "KeyTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace tovanel;
using namespace keytest;

TEST(PopupKeyAction, EighteenCasesCarryAPayloadAndFiftyEightArePlain)
{
    int payload = 0;
    int plain = 0;
    QSet<QString> names;
    // The cast relies on the cases being numbered from 0 without gaps.
    for (int i = 0; i < PopupKeyAction::kCaseCount; ++i) {
        const auto kind = static_cast<AK>(i);
        (PopupKeyAction::payloadOf(kind) == PopupKeyAction::Payload::none ? plain : payload) += 1;
        names.insert(popupKeyActionKindName(kind));
    }
    // The 18 are fourteen numbers, three flags and one filter, as the factories further down show.
    // With the 58 plain cases that makes 76 in all.
    EXPECT_EQ(payload, 18);
    EXPECT_EQ(plain, 58);
    // A set keeps equal names once, so two cases sharing a name would make it smaller than the
    // case count.
    EXPECT_EQ(names.size(), PopupKeyAction::kCaseCount) << "every case has its own name";
    EXPECT_EQ(popupKeyActionKindName(AK::moveSelectionBy), "moveSelectionBy");
    EXPECT_EQ(popupKeyActionKindName(AK::consume), "consume");
}

TEST(PopupKeyAction, EqualByCaseAndPayload)
{
    // Both case and payload must match: findStep(1) differs from findStep(-1), and two cases
    // carrying the same 1 or true still differ. A bare case converts to an action without payload.
    const struct {
        PopupKeyAction a;
        PopupKeyAction b;
        bool equal;
    } cases[] = {
        {A::setTypeFilter(ClipboardFilter::all()),
            A::setTypeFilter(ClipboardFilter::ofKind(ClipboardContentType::Text)), false},
        {A::setTypeFilter(ClipboardFilter::ofKind(ClipboardContentType::Text)),
            A::setTypeFilter(ClipboardFilter::ofKind(ClipboardContentType::Text)), true},
        {A::findStep(1), A::findStep(1), true},
        {A::findStep(1), A::findStep(-1), false},
        {A::moveSelectionBy(1), A::moveGridRows(1), false}, // same payload, other case
        {A::gridRowEdge(true), A::gridRowEdge(false), false},
        {A::scrollDetailToEdge(true), A::movePinnedToEdge(true), false},
        {AK::paste, AK::paste, true},
        {AK::paste, AK::consume, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.description().toStdString() << " vs " << c.b.description().toStdString();
}

TEST(PopupKeyAction, DescriptionNamesCaseAndPayload)
{
    // A payload stands in brackets after the case name, numbers with their sign and flags as true
    // or false. A plain case prints no brackets.
    EXPECT_EQ(A::moveSelectionBy(-5).description(), "moveSelectionBy(-5)");
    EXPECT_EQ(A::gridRowEdge(true).description(), "gridRowEdge(true)");
    EXPECT_EQ(A::setTypeFilter(ClipboardFilter::all()).description(), "setTypeFilter(all)");
    EXPECT_EQ(
        A::setTypeFilter(ClipboardFilter::ofKind(ClipboardContentType::Image)).description(), "setTypeFilter(image)");
    EXPECT_EQ(PopupKeyAction(AK::consume).description(), "consume");
}

TEST(PopupKeyAction, ActionsThatLeaveAPendingSearchAlone)
{
    // Lists the exceptions. Any case not named here is expected to commit the search first, so a
    // new case that should leave it pending has to be added.
    const QSet<AK> leaveItPending {AK::closeCheatSheet, AK::openCheatSheet, AK::cycleCheatSheet, AK::closeEditor,
        AK::backToList, AK::toggleDetailColumn, AK::openFind, AK::closeFind, AK::endTextEditing, AK::toggleKeepOnTop,
        AK::consume, AK::scrollDetailLines, AK::scrollDetailPages, AK::scrollDetailToEdge, AK::findStep};
    // Builds an action of the given case with whatever payload its type needs. The value is
    // arbitrary, since the test looks at the case.
    const auto anyOf = [](AK kind) {
        switch (PopupKeyAction::payloadOf(kind)) {
        case PopupKeyAction::Payload::none:
            return PopupKeyAction(kind);
        case PopupKeyAction::Payload::flag:
            // The last branch takes any other flag case, so a new one would come back as
            // movePinnedToEdge and stop at the kind check in the loop below.
            return kind == AK::gridRowEdge       ? A::gridRowEdge(true)
                : kind == AK::scrollDetailToEdge ? A::scrollDetailToEdge(true)
                                                 : A::movePinnedToEdge(true);
        case PopupKeyAction::Payload::filter:
            return A::setTypeFilter(ClipboardFilter::all());
        case PopupKeyAction::Payload::number:
            break;
        }
        // Every Int case, by its factory.
        const std::pair<AK, PopupKeyAction> numbered[]
            = {{AK::moveSelectionBy, A::moveSelectionBy(1)}, {AK::moveGridRows, A::moveGridRows(1)},
                {AK::scrollDetailLines, A::scrollDetailLines(1)}, {AK::scrollDetailPages, A::scrollDetailPages(1)},
                {AK::movePinned, A::movePinned(1)}, {AK::activateUnpinnedAt, A::activateUnpinnedAt(1)},
                {AK::activateRowAt, A::activateRowAt(1)}, {AK::findStep, A::findStep(1)},
                {AK::cycleCollection, A::cycleCollection(1)}, {AK::moveMenuHighlight, A::moveMenuHighlight(1)},
                {AK::pickMenuEntry, A::pickMenuEntry(1)}, {AK::cycleMenuCollection, A::cycleMenuCollection(1)},
                {AK::stepAddPickerHighlight, A::stepAddPickerHighlight(1)}, {AK::extendMarks, A::extendMarks(1)}};
        for (const auto& [numberedKind, action] : numbered) {
            if (numberedKind == kind)
                return action;
        }
        // A number case without an entry above is reported by name, and the returned consume then
        // fails the kind check as well.
        ADD_FAILURE() << "no factory for " << popupKeyActionKindName(kind).toStdString();
        return PopupKeyAction(AK::consume);
    };
    for (int i = 0; i < PopupKeyAction::kCaseCount; ++i) {
        const auto kind = static_cast<AK>(i);
        const PopupKeyAction action = anyOf(kind);
        // Stops the test when the helper built another case, because the check after it would then
        // judge the wrong action.
        ASSERT_EQ(action.kind(), kind);
        EXPECT_EQ(action.commitsPendingSearchFirst(), !leaveItPending.contains(kind))
            << popupKeyActionKindName(kind).toStdString();
    }
}
