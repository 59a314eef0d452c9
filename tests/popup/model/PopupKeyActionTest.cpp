#include "popup/model/PopupKeyAction.h"

#include "KeyTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace tovanel;
using namespace keytest;

TEST(PopupKeyAction, EighteenCasesCarryAPayloadAndFiftySevenArePlain)
{
    int payload = 0;
    int plain = 0;
    QSet<QString> names;
    for (int i = 0; i < PopupKeyAction::kCaseCount; ++i) {
        const auto kind = static_cast<AK>(i);
        (PopupKeyAction::payloadOf(kind) == PopupKeyAction::Payload::none ? plain : payload) += 1;
        names.insert(popupKeyActionKindName(kind));
    }
    EXPECT_EQ(payload, 18);
    EXPECT_EQ(plain, 57);
    EXPECT_EQ(names.size(), PopupKeyAction::kCaseCount) << "every case has its own name";
    EXPECT_EQ(popupKeyActionKindName(AK::moveSelectionBy), "moveSelectionBy");
    EXPECT_EQ(popupKeyActionKindName(AK::consume), "consume");
}

TEST(PopupKeyAction, EqualByCaseAndPayload)
{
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
    EXPECT_EQ(A::moveSelectionBy(-5).description(), "moveSelectionBy(-5)");
    EXPECT_EQ(A::gridRowEdge(true).description(), "gridRowEdge(true)");
    EXPECT_EQ(A::setTypeFilter(ClipboardFilter::all()).description(), "setTypeFilter(all)");
    EXPECT_EQ(
        A::setTypeFilter(ClipboardFilter::ofKind(ClipboardContentType::Image)).description(), "setTypeFilter(image)");
    EXPECT_EQ(PopupKeyAction(AK::consume).description(), "consume");
}
