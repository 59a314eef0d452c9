/*
 * Checks that a pointer-sized box reads, assigns and compares like std::optional. One test walks a
 * single box through absent, present and present-but-empty states, each assignment replacing what
 * the step before left; the other checks that copies hold separate values.
 */
#include "core/OptionalBox.h"

#include <QString>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

static_assert(sizeof(OptionalBox<QString>) == sizeof(void*));

TEST(OptionalBoxTest, ReadsAndWritesLikeAnOptional)
{
    OptionalBox<QString> box;
    EXPECT_FALSE(box.has_value());
    EXPECT_TRUE(box == std::nullopt);
    EXPECT_EQ(box.value_or(QStringLiteral("fallback")), QStringLiteral("fallback"));
    EXPECT_THROW(static_cast<void>(box.value()), std::bad_optional_access);
    EXPECT_EQ(static_cast<std::optional<QString>>(box), std::nullopt);

    box = "literal";
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, QStringLiteral("literal"));
    EXPECT_EQ(box->size(), 7);

    // A present empty value stays present.
    box = QString();
    EXPECT_TRUE(box.has_value());
    EXPECT_TRUE(box == QString());

    box = std::optional<QString>(QStringLiteral("from optional"));
    EXPECT_TRUE(box == std::optional<QString>(QStringLiteral("from optional")));
    EXPECT_FALSE(box == std::optional<QString>());
    box = std::optional<QString>();
    EXPECT_FALSE(box.has_value());

    // The arguments go to the QString constructor that takes a count and a character, which gives
    // "xxx".
    box.emplace(3, QLatin1Char('x'));
    const std::optional<QString> converted = box;
    EXPECT_EQ(converted, QStringLiteral("xxx"));
    box.reset();
    EXPECT_TRUE(box == OptionalBox<QString>());
}

TEST(OptionalBoxTest, CopiesHoldTheirOwnValue)
{
    OptionalBox<qint64> original(qint64 {5});
    // Writing 6 through the copy must leave 5 in the original, which a shared value would not.
    OptionalBox<qint64> copy = original;
    *copy = 6;
    EXPECT_EQ(*original, 5);
    EXPECT_FALSE(copy == original);

    OptionalBox<qint64> assigned;
    assigned = original;
    EXPECT_TRUE(assigned == original);
    original = std::nullopt;
    EXPECT_EQ(*assigned, 5);

    OptionalBox<qint64> moved = std::move(assigned);
    EXPECT_EQ(*moved, 5);
}

} // namespace
} // namespace tovanel
