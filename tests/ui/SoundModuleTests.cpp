#include "ui/SoundModule.h"

#include <gtest/gtest.h>

using namespace tovanel;

// Without the module the copy sound falls back to the beep; the reason names what could not be used.
TEST(SoundModule, AnUnusableModuleIsRefusedWithItsName)
{
    for (const char* fileName : {"libtovanel-absent.so", "libm.so.6"}) {
        QString failure;
        EXPECT_FALSE(SoundModule::load(fileName, failure)) << fileName;
        EXPECT_TRUE(failure.contains(QLatin1String(fileName))) << failure.toStdString();
    }
}

TEST(SoundModule, TheBuiltModuleIsFoundWithItsFunction)
{
    QString failure;
    EXPECT_TRUE(SoundModule::load(SoundModule::kFileName, failure)) << failure.toStdString();
    EXPECT_NE(SoundModule::get(), nullptr);
}
