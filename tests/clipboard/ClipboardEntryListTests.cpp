#include "clipboard/ClipboardEntryList.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

TEST(ClipboardEntryListTest, CapturesUpToTheLoadedCountGoInFrontWithoutMovingTheItems)
{
    EXPECT_TRUE(entryListWithRoomInFront(0).isEmpty());
    for (const qsizetype count : {qsizetype(1), qsizetype(5000)}) {
        QList<ClipboardEntry> list = entryListWithRoomInFront(count);
        ASSERT_EQ(list.size(), count);
        list.first().text = QStringLiteral("newest loaded");
        const ClipboardEntry* loaded = list.constData();
        for (qsizetype i = 0; i < count; ++i) {
            list.insert(0, ClipboardEntry {});
        }
        EXPECT_EQ(list.constData() + count, loaded) << count;
        EXPECT_EQ(list.at(count).text, QStringLiteral("newest loaded")) << count;
    }
}

} // namespace
} // namespace tovanel
