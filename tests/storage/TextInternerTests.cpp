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

} // namespace
} // namespace tovanel
