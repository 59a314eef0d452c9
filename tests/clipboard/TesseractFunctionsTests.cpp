#include "clipboard/TesseractFunctions.h"

#include <gtest/gtest.h>

using namespace tovanel;

// Recognition answers nothing, and says why once, when the engine's library is absent or is not the engine.
TEST(TesseractFunctions, AnUnusableLibraryIsRefusedWithItsName)
{
    for (const char* library : {"libtovanel-absent.so.5", "libm.so.6"}) {
        QString failure;
        EXPECT_FALSE(TesseractFunctions::load(library, failure)) << library;
        EXPECT_TRUE(failure.contains(QLatin1String(library))) << failure.toStdString();
    }
}

TEST(TesseractFunctions, TheEngineTheBuildWasMadeForHasEveryFunction)
{
    QString failure;
    EXPECT_TRUE(TesseractFunctions::load(TesseractFunctions::libraryName(), failure)) << failure.toStdString();
    EXPECT_NE(TesseractFunctions::get(), nullptr);
}
