#include "platform/RuntimeModule.h"

#include <gtest/gtest.h>

using namespace tovanel;

// A library that opens but lacks functions asked of it: one failure names the file and every function it lacks,
// and only those.
TEST(RuntimeModule, AWrongLibraryNamesEveryFunctionItLacks)
{
    QString failure;
    std::optional<RuntimeModule> libm = RuntimeModule::open("libm.so.6", failure);
    ASSERT_TRUE(libm) << failure.toStdString();
    EXPECT_NE(libm->function<double (*)(double)>("cos"), nullptr);
    EXPECT_TRUE(libm->foundAll(failure));
    EXPECT_EQ(libm->function<void (*)()>("tovanel_absent_one"), nullptr);
    EXPECT_EQ(libm->function<void (*)()>("tovanel_absent_two"), nullptr);
    EXPECT_NE(libm->function<double (*)(double)>("sin"), nullptr);
    EXPECT_FALSE(libm->foundAll(failure));
    EXPECT_EQ(failure, QStringLiteral("libm.so.6 lacks tovanel_absent_one, tovanel_absent_two"));
}
