#include "clipboard/BinaryPropertyList.h"

#include <gtest/gtest.h>

using namespace tovanel;

TEST(BinaryPropertyList, SharedValuesAndNestingRoundTrip)
{
    // Many references to one shared string and one shared data object: more references than objects.
    PropertyListValue::Array repeated;
    for (int i = 0; i < 40; ++i) {
        repeated.append(PropertyListValue::string(QStringLiteral("same")));
        repeated.append(PropertyListValue::data("bytes"));
    }
    const PropertyListValue root = PropertyListValue::array({
        PropertyListValue::array(repeated),
        PropertyListValue::dictionary({{QStringLiteral("k\u00E9y"), PropertyListValue::array({})},
            {QStringLiteral("same"), PropertyListValue::data(QByteArray(300, 'x'))}}),
    });
    const std::optional<QByteArray> written = binary_plist::write(root);
    ASSERT_TRUE(written);
    EXPECT_LT(written->size(), 500); // the repeated values are stored once (else over 800 bytes)
    EXPECT_EQ(binary_plist::read(*written), root);
    EXPECT_EQ(readPropertyList(*written), root);

    EXPECT_FALSE(binary_plist::write(PropertyListValue::other()));
}
