#include "core/OptionalText.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

static_assert(sizeof(OptionalText) == sizeof(void*));

TEST(OptionalTextTest, AbsentAndPresentEmptyStayApart)
{
    OptionalText text;
    EXPECT_FALSE(text.has_value());
    EXPECT_TRUE(text == std::nullopt);
    EXPECT_EQ(text.optional(), std::nullopt);

    // Every way of giving an empty value keeps it present, null or not.
    for (const OptionalText& empty : {OptionalText(QString()), OptionalText(QStringLiteral("")),
             OptionalText(std::optional<QString>(QString())), OptionalText("")}) {
        EXPECT_TRUE(empty.has_value());
        EXPECT_TRUE(empty->isEmpty());
        EXPECT_TRUE(empty == QString());
        EXPECT_FALSE(empty == OptionalText());
        EXPECT_EQ(empty.optional(), std::optional<QString>(QString()));
    }

    text = std::optional<QString>(QStringLiteral("Firefox"));
    EXPECT_TRUE(text == QStringLiteral("Firefox"));
    EXPECT_TRUE(text == std::optional<QString>(QStringLiteral("Firefox")));
    EXPECT_EQ(text.value_or(QString()), QStringLiteral("Firefox"));
    text = std::nullopt;
    EXPECT_FALSE(text.has_value());
    EXPECT_EQ(text.value_or(QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_THROW(static_cast<void>(text.value()), std::bad_optional_access);
    text.emplace(QStringLiteral("org.example"));
    EXPECT_EQ(*text, QStringLiteral("org.example"));
}

TEST(OptionalTextTest, CopiesShareOneStringAndAssignmentsReachOnlyTheirOwn)
{
    OptionalText first(QStringLiteral("Firefox"));
    OptionalText copy = first;
    OptionalText assigned;
    assigned = copy;
    EXPECT_EQ(&*copy, &*first); // the very same string, not an equal one
    EXPECT_EQ(&*assigned, &*first);

    // A new value, a reset and a move change the one holder only.
    copy = QStringLiteral("Terminal");
    assigned.reset();
    EXPECT_EQ(*first, QStringLiteral("Firefox"));
    EXPECT_EQ(*copy, QStringLiteral("Terminal"));
    EXPECT_FALSE(assigned.has_value());
    OptionalText moved = std::move(first);
    EXPECT_EQ(*moved, QStringLiteral("Firefox"));
    EXPECT_FALSE(first.has_value()); // NOLINT(bugprone-use-after-move): the moved-from state is part of the type
    first = moved;
    EXPECT_EQ(&*first, &*moved);

    // Equal values held apart compare equal; absent reads as a null string.
    EXPECT_TRUE(OptionalText(QStringLiteral("Firefox")) == moved);
    EXPECT_FALSE(OptionalText() == moved);
    EXPECT_TRUE(OptionalText() == OptionalText());
    EXPECT_TRUE(assigned->isNull());
    EXPECT_TRUE(OptionalText(QString())->isEmpty());
    EXPECT_FALSE(OptionalText(QString())->isNull());
}

} // namespace
} // namespace tovanel
