#include "storage/TextInterner.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

TEST(TextInternerTest, RepeatedValuesShareOneStringUntilTheCapacityIsReached)
{
    TextInterner interner(2);
    const QString first = interner.text("Firefox");
    const QString again = interner.text(QByteArray("Firefox"));
    EXPECT_EQ(again, QStringLiteral("Firefox"));
    EXPECT_EQ(again.constData(), first.constData());

    const QString accented = interner.text("Éditeur");
    EXPECT_EQ(accented, QStringLiteral("Éditeur"));
    EXPECT_EQ(interner.text("Éditeur").constData(), accented.constData());

    // Full: a third value is converted each time, never remembered.
    const QString third = interner.text("Terminal");
    EXPECT_EQ(third, QStringLiteral("Terminal"));
    EXPECT_NE(interner.text("Terminal").constData(), third.constData());
    EXPECT_EQ(interner.text("Firefox").constData(), first.constData());
}

TEST(TextInternerTest, ItemsGivenTheSameValueHoldOneSharedOptionalText)
{
    TextInterner interner(1);
    const OptionalText first = interner.optionalText("org.mozilla.firefox");
    const OptionalText again = interner.optionalText(QByteArray("org.mozilla.firefox"));
    EXPECT_EQ(*again, QStringLiteral("org.mozilla.firefox"));
    EXPECT_EQ(&*again, &*first); // one string for both, no allocation of the second's own
    EXPECT_EQ(interner.text("org.mozilla.firefox").constData(), first->constData());

    // Past the capacity a value is its own, equal each time.
    const OptionalText other = interner.optionalText("org.gnome.Terminal");
    const OptionalText otherAgain = interner.optionalText("org.gnome.Terminal");
    EXPECT_TRUE(other == otherAgain);
    EXPECT_NE(&*other, &*otherAgain);

    // An empty value is present, not absent.
    EXPECT_TRUE(TextInterner().optionalText("").has_value());
}

} // namespace
} // namespace tovanel
