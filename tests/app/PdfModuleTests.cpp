#include "app/windows/PdfModule.h"

#include <gtest/gtest.h>

using namespace tovanel;

// Without the module every PDF shows its summary; the reason names what could not be used.
TEST(PdfModule, AnUnusableModuleIsRefusedWithItsName)
{
    for (const char* fileName : {"libtovanel-absent.so", "libm.so.6"}) {
        QString failure;
        EXPECT_FALSE(PdfModule::load(fileName, failure)) << fileName;
        EXPECT_TRUE(failure.contains(QLatin1String(fileName))) << failure.toStdString();
    }
}

// The build's programs find the module the build made, as the installed program finds the installed one.
TEST(PdfModule, TheBuiltModuleIsFoundWithItsFunctions)
{
    QString failure;
    EXPECT_TRUE(PdfModule::load(PdfModule::kFileName, failure)) << failure.toStdString();
    EXPECT_NE(PdfModule::get(), nullptr);
}
