#include "core/OptionalText.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

static_assert(sizeof(OptionalText) == sizeof(QString));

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

} // namespace
} // namespace tovanel
