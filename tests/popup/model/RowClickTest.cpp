/*
 * Feeds sequences of timed clicks to a double-click test whose state is an optional owned by the
 * caller. The optional starts empty for each sequence and is passed from click to click, so an
 * answer depends on the clicks before it. A gap of exactly 0.5 s still counts as quick, and so
 * does a step back in time.
 */
#include "popup/model/list/RowClick.h"

#include <gtest/gtest.h>

using namespace tovanel;

TEST(RowClickTest, DoubleClickSequences)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const auto t = [](double s) { return Timestamp::fromReferenceSeconds(1000 + s); };
    struct Click {
        QUuid id;
        double at;
        bool isDouble;
    };
    struct Case {
        const char* name;
        QList<Click> clicks;
    };
    const QList<Case> cases {
        {"first click", {{a, 0, false}}},
        {"0.2 s apart", {{a, 0, false}, {a, 0.2, true}}},
        {"exactly the interval", {{a, 0, false}, {a, 0.5, true}}},
        {"too slow, then quick", {{a, 0, false}, {a, 0.6, false}, {a, 0.7, true}}},
        {"different items", {{a, 0, false}, {b, 0.1, false}, {b, 0.2, true}}},
        {"three quick clicks", {{a, 0, false}, {a, 0.1, true}, {a, 0.2, false}}},
        {"clock set back", {{a, 5, false}, {a, 1, true}}},
    };
    for (const Case& c : cases) {
        std::optional<RowClick::Previous> remembered;
        for (const Click& click : c.clicks)
            EXPECT_EQ(RowClick::isDoubleClick(remembered, click.id, t(click.at), 0.5), click.isDouble) << c.name;
        // A double click clears the memory, so a third quick click starts a new pair instead of
        // making a second double.
        const Click& last = c.clicks.back();
        if (last.isDouble)
            EXPECT_FALSE(remembered) << c.name;
        else
            EXPECT_EQ(remembered, (RowClick::Previous {last.id, t(last.at)})) << c.name;
    }
}
