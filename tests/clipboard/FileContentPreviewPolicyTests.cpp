#include "clipboard/FileContentPreviewPolicy.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

TEST(FileContentPreviewPolicy, TypesByExtension)
{
    using namespace FileContentPreviewPolicy;
    EXPECT_FALSE(utType("/home/u/README"));
    EXPECT_FALSE(utType("/home/u/.bashrc"));
    EXPECT_EQ(utType("/home/u/a.png")->name(), "image/png");
    EXPECT_TRUE(utType("/home/u/a.unknownextension")); // generic data
    EXPECT_TRUE(isImageOrMovie("/x/photo.JPG"));
    EXPECT_TRUE(isImageOrMovie("/x/clip.mov"));
    EXPECT_TRUE(isImageOrMovie("/x/drawing.svg"));
    EXPECT_FALSE(isImageOrMovie("/x/notes.txt"));
    EXPECT_FALSE(isImageOrMovie("/x/noextension"));
    EXPECT_TRUE(isMovie("/x/clip.mp4"));
    EXPECT_FALSE(isMovie("/x/photo.png"));
}

} // namespace
} // namespace tovanel
