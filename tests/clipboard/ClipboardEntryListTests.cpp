/*
 * Checks that a list made by entryListWithRoomInFront takes as many insertions at index 0 as it
 * has items without its storage moving. One test uses the form given just a count, the other the
 * form whose callback constructs the items in their slots. Both save the address of the first item
 * and compare it with its shifted position afterwards.
 */
#include "clipboard/ClipboardEntryList.h"

#include <gtest/gtest.h>
#include <new>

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
        // With count 5000 the old first item ends at index 5000; a reallocation would leave the
        // saved address behind.
        for (qsizetype i = 0; i < count; ++i) {
            list.insert(0, ClipboardEntry {});
        }
        EXPECT_EQ(list.constData() + count, loaded) << count;
        EXPECT_EQ(list.at(count).text, QStringLiteral("newest loaded")) << count;
    }
}

// Items made in their places are the list's items, in order, with the same room in front; the list owns them (a
// copy shares them, and changing the copy leaves the original as it was).
TEST(ClipboardEntryListTest, ItemsMadeInPlaceAreTheListsOwnWithRoomInFront)
{
    EXPECT_TRUE(entryListWithRoomInFront(0, [](ClipboardEntry*) {}).isEmpty());
    constexpr qsizetype count = 3000;
    QList<ClipboardEntry> list = entryListWithRoomInFront(count, [](ClipboardEntry* slots) {
        for (qsizetype i = 0; i < count; ++i) {
            // Placement new starts the item's lifetime in its slot, so it comes before the fields
            // are assigned.
            ClipboardEntry* item = new (slots + i) ClipboardEntry();
            item->text = QString::number(i);
            item->note = QStringLiteral("note %1").arg(i);
        }
    });
    ASSERT_EQ(list.size(), count);
    EXPECT_EQ(list.first().text, QStringLiteral("0"));
    EXPECT_EQ(list.last().note, QStringLiteral("note 2999"));

    QList<ClipboardEntry> copy = list;
    copy.first().text = QStringLiteral("changed");
    EXPECT_EQ(list.first().text, QStringLiteral("0"));

    // The write to copy has detached it by now, so list owns its storage alone and inserting needs
    // no separation.
    const ClipboardEntry* loaded = list.constData();
    for (qsizetype i = 0; i < count; ++i) {
        list.insert(0, ClipboardEntry {});
    }
    EXPECT_EQ(list.constData() + count, loaded);
    EXPECT_EQ(list.at(count + 1).text, QStringLiteral("1"));
    list.append(ClipboardEntry {});
    // Behind 3000 blanks the last item sits at 2 * 3000 - 1 = 5999, and the appended one at 6000.
    EXPECT_EQ(list.at(2 * count - 1).note, QStringLiteral("note 2999"));
}

} // namespace
} // namespace tovanel
