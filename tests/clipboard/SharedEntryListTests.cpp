#include "clipboard/SharedEntryList.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace tovanel {
namespace {

ClipboardEntry item(int number)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.text = QString::number(number);
    return entry;
}

QList<ClipboardEntry> items(int count, int firstNumber = 0)
{
    QList<ClipboardEntry> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(item(firstNumber + i));
    return list;
}

QStringList textsOf(const SharedEntryList& list)
{
    QStringList texts;
    for (const ClipboardEntry& entry : list)
        texts.append(entry.text);
    return texts;
}

QStringList textsOf(const QList<ClipboardEntry>& list)
{
    QStringList texts;
    for (const ClipboardEntry& entry : list)
        texts.append(entry.text);
    return texts;
}

// The same change made to the chunked list and to a plain array, and how many of the items the list shared with a
// snapshot it may copy to make it (a single change copies at most the small pieces around the changed place).
struct Change {
    const char* name;
    std::function<void(SharedEntryList&, QList<ClipboardEntry>&)> apply;
    qsizetype maxCopied = 2 * SharedEntryList::smallChunkSize;
};

// How many items of the list are not the very items of the snapshot in memory.
qsizetype copiedFrom(const SharedEntryList& snapshot, const SharedEntryList& list)
{
    QSet<const ClipboardEntry*> shared;
    for (const ClipboardEntry& entry : snapshot)
        shared.insert(&entry);
    return std::count_if(
        list.begin(), list.end(), [&shared](const ClipboardEntry& entry) { return !shared.contains(&entry); });
}

Change insertAt(const char* name, qsizetype index)
{
    return {name, [index](SharedEntryList& list, QList<ClipboardEntry>& expected) {
                const ClipboardEntry entry = item(-1);
                list.insert(index, entry);
                expected.insert(index, entry);
            }};
}

Change takeAt(const char* name, qsizetype index)
{
    return {name, [index](SharedEntryList& list, QList<ClipboardEntry>& expected) {
                const ClipboardEntry taken = list.takeAt(index);
                EXPECT_EQ(taken.text, expected.at(index).text);
                expected.removeAt(index);
            }};
}

Change editAt(const char* name, qsizetype index)
{
    return {name, [index](SharedEntryList& list, QList<ClipboardEntry>& expected) {
                list.mutableAt(index).note = QStringLiteral("edited");
                expected[index].note = QStringLiteral("edited");
            }};
}

// A list made from an array of 10,000 items is slices of 2048 (edges at 2048, 4096, ...); a snapshot taken before
// any change keeps every item as it was, and the list changes as a plain array would.
TEST(SharedEntryListTest, ASnapshotKeepsItsItemsWhateverTheListChanges)
{
    constexpr qsizetype count = 10'000;
    constexpr qsizetype edge = SharedEntryList::sliceSize;
    const QList<Change> changes {
        insertAt("insert at front", 0),
        insertAt("insert in the middle", count / 2),
        insertAt("insert at a slice's first item", edge),
        insertAt("insert at a slice's last item", edge - 1),
        insertAt("append", count),
        takeAt("take the first", 0),
        takeAt("take in the middle", count / 2),
        takeAt("take a slice's first item", edge),
        takeAt("take a slice's last item", edge - 1),
        takeAt("take the last", count - 1),
        editAt("edit the first", 0),
        editAt("edit a slice's first item", 2 * edge),
        editAt("edit the last", count - 1),
        {"swap across slices",
            [](SharedEntryList& list, QList<ClipboardEntry>& expected) {
                list.swapItemsAt(1, edge + 1);
                expected.swapItemsAt(1, edge + 1);
            },
            4 * SharedEntryList::smallChunkSize},
        {"take every 500th item (long runs between)",
            [](SharedEntryList& list, QList<ClipboardEntry>& expected) {
                list.takeWhere([](const ClipboardEntry& entry) { return entry.text.toString().toInt() % 500 == 0; },
                    [](ClipboardEntry&&, qsizetype) {});
                expected.removeIf([](const ClipboardEntry& entry) { return entry.text.toString().toInt() % 500 == 0; });
            }},
        {"take every seventh item",
            [](SharedEntryList& list, QList<ClipboardEntry>& expected) {
                QList<qsizetype> indexes;
                list.takeWhere([](const ClipboardEntry& entry) { return entry.text.toString().toInt() % 7 == 0; },
                    [&indexes](ClipboardEntry&&, qsizetype index) { indexes.append(index); });
                QList<qsizetype> expectedIndexes;
                for (qsizetype i = 0; i < expected.size(); ++i) {
                    if (expected.at(i).text.toString().toInt() % 7 == 0)
                        expectedIndexes.append(i);
                }
                EXPECT_EQ(indexes, expectedIndexes);
                expected.removeIf([](const ClipboardEntry& entry) { return entry.text.toString().toInt() % 7 == 0; });
            },
            count},
        {"drop every seventh item, seeing each where it stands",
            [](SharedEntryList& list, QList<ClipboardEntry>& expected) {
                const auto selected
                    = [](const ClipboardEntry& entry) { return entry.text.toString().toInt() % 7 == 0; };
                QList<qsizetype> indexes;
                QList<const ClipboardEntry*> seen;
                qsizetype counted = -1;
                const QList<const ClipboardEntry*> before = [&list] {
                    QList<const ClipboardEntry*> all;
                    for (const ClipboardEntry& entry : list)
                        all.append(&entry);
                    return all;
                }();
                const SharedEntryList::Released released = list.dropWhere(
                    selected, [&](qsizetype howMany) { counted = howMany; },
                    [&](const ClipboardEntry& entry, qsizetype index) {
                        EXPECT_EQ(counted, (expected.size() + 6) / 7) << "told before the first";
                        indexes.append(index);
                        seen.append(&entry);
                    });
                QList<qsizetype> expectedIndexes;
                QList<const ClipboardEntry*> expectedSeen;
                for (qsizetype i = 0; i < expected.size(); ++i) {
                    if (selected(expected.at(i))) {
                        expectedIndexes.append(i);
                        expectedSeen.append(before.at(i));
                    }
                }
                EXPECT_EQ(indexes, expectedIndexes);
                EXPECT_EQ(seen, expectedSeen) << "the items themselves, not copies";
                expected.removeIf(selected);
            },
            count},
    };
    const QList<ClipboardEntry> original = items(count);
    const QStringList originalTexts = textsOf(original);
    for (const Change& change : changes) {
        SharedEntryList list(original);
        const SharedEntryList snapshot = list;
        QList<ClipboardEntry> expected = original;
        change.apply(list, expected);
        EXPECT_EQ(textsOf(snapshot), originalTexts) << change.name;
        EXPECT_TRUE(std::all_of(snapshot.begin(), snapshot.end(), [](const ClipboardEntry& entry) {
            return entry.note == std::nullopt;
        })) << change.name;
        EXPECT_TRUE(list == expected) << change.name;
        EXPECT_FALSE(list.isSharedWith(snapshot)) << change.name;
        EXPECT_LE(copiedFrom(snapshot, list), change.maxCopied) << change.name;
        // The array the list was made from is shared, never written.
        EXPECT_EQ(textsOf(original), originalTexts) << change.name;
    }
}

// A long run of random changes, a snapshot taken before many of them: every snapshot stays as it was, and the list
// matches a plain array through chunks that split, empty and start at the front.
TEST(SharedEntryListTest, RandomChangesMatchAPlainArrayAndLeaveSnapshotsAlone)
{
    std::mt19937 random(7);
    SharedEntryList list(items(9000));
    QList<ClipboardEntry> expected = list.toList();
    QList<std::pair<SharedEntryList, QStringList>> snapshots;
    SharedEntryList held;
    int next = 100'000;
    for (int step = 0; step < 6000; ++step) {
        const auto pick = [&](qsizetype bound) { return std::uniform_int_distribution<qsizetype>(0, bound)(random); };
        const int kind = static_cast<int>(pick(9));
        if (kind <= 3 || expected.isEmpty()) {
            // Mostly at the front, as captures are.
            const qsizetype index = kind <= 1 ? 0 : pick(expected.size());
            const ClipboardEntry entry = item(next++);
            list.insert(index, entry);
            expected.insert(index, entry);
        } else if (kind <= 6) {
            const qsizetype index = pick(expected.size() - 1);
            ASSERT_EQ(list.takeAt(index).text, expected.takeAt(index).text);
        } else if (kind == 7) {
            const qsizetype index = pick(expected.size() - 1);
            list.mutableAt(index).text = list.mutableAt(index).text.toString() + QLatin1Char('*');
            expected[index].text = expected[index].text.toString() + QLatin1Char('*');
        } else {
            const qsizetype a = pick(expected.size() - 1);
            const qsizetype b = pick(expected.size() - 1);
            list.swapItemsAt(a, b);
            expected.swapItemsAt(a, b);
        }
        if (step % 97 == 0)
            snapshots.append({list, textsOf(expected)});
        // A copy held over most changes, as the shown rows hold one: the changes cut shared chunks.
        if (step % 3 != 0)
            held = list;
        if (step % 500 == 0) {
            ASSERT_TRUE(list == expected) << step;
        }
    }
    EXPECT_TRUE(list == expected);
    for (qsizetype index = 0; index < expected.size(); ++index) {
        ASSERT_EQ(list.at(index).id, expected.at(index).id) << index;
    }
    for (const auto& [snapshot, texts] : std::as_const(snapshots))
        EXPECT_EQ(textsOf(snapshot), texts);
}

// Captures go in at one place below the pinned items while the shown rows keep a copy of the list as it was before
// each: each capture copies a few dozen items at most, and the list does not crumble into ever more chunks.
TEST(SharedEntryListTest, CapturesBesideACopyTakenEachTimeStayCheapAndCompact)
{
    constexpr qsizetype count = 5000;
    constexpr qsizetype pinned = 20;
    SharedEntryList list(items(count));
    QList<ClipboardEntry> expected = list.toList();
    for (int capture = 0; capture < 3000; ++capture) {
        const SharedEntryList rows = list;
        const ClipboardEntry entry = item(count + capture);
        list.insert(pinned, entry);
        expected.insert(pinned, entry);
        // Items away from the capture are still the rows' own.
        for (const qsizetype index : {list.size() / 2, list.size() - 1})
            ASSERT_EQ(&list.at(index), &rows.at(index - 1)) << capture << " " << index;
        if (capture % 500 == 0) {
            ASSERT_LE(copiedFrom(rows, list), 2 * SharedEntryList::smallChunkSize) << capture;
        }
    }
    EXPECT_TRUE(list == expected);
    EXPECT_LE(list.chunkCount(), list.size() / SharedEntryList::smallChunkSize);
}

// A cursor and the run visitor read the very items `at` reads, whatever order the positions come in and wherever the
// changes cut the list into chunks (slices of the first array, small copies, chunks split by growth).
TEST(SharedEntryListTest, CursorsAndRunsReadWhatAtReads)
{
    SharedEntryList list(items(9000));
    std::mt19937 random(11);
    for (int change = 0; change < 400; ++change) {
        const SharedEntryList held = list; // shared chunks are cut, not copied
        const auto index = static_cast<qsizetype>(random() % static_cast<unsigned>(list.size()));
        if (change % 3 == 0)
            list.takeAt(index);
        else
            list.insert(index, item(-change));
    }
    for (int grown = 0; grown < 5000; ++grown)
        list.insert(100, item(grown)); // unshared: grows one chunk until it splits
    ASSERT_GT(list.chunkCount(), 20);

    std::vector<qsizetype> forward(static_cast<std::size_t>(list.size()));
    std::iota(forward.begin(), forward.end(), 0);
    std::vector<qsizetype> backward(forward.rbegin(), forward.rend());
    std::vector<qsizetype> shuffled = forward;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (const auto& [name, order] :
        {std::pair {"forward", forward}, std::pair {"backward", backward}, std::pair {"shuffled", shuffled}}) {
        SharedEntryList::Cursor cursor = list.cursor();
        for (const qsizetype index : order)
            ASSERT_EQ(&cursor.at(index), &list.at(index)) << name << " " << index;
    }

    const qsizetype size = list.size();
    for (const auto& [from, to] :
        {std::pair<qsizetype, qsizetype> {0, size}, {1, 2}, {4095, 4097}, {17, size - 3}, {size - 1, size}, {5, 5}}) {
        qsizetype next = from;
        list.forEachRun(from, to, [&](const ClipboardEntry* run, qsizetype first, qsizetype count) {
            ASSERT_EQ(first, next);
            ASSERT_GT(count, 0);
            for (qsizetype k = 0; k < count; ++k)
                ASSERT_EQ(run + k, &list.at(first + k)) << from << " " << to << " " << first + k;
            next += count;
        });
        EXPECT_EQ(next, to) << from;
    }
}

// A removal that leaves a small share of a large array copies that share and hands the array back, so letting go of
// what comes back lets go of the array; one that leaves much of it keeps its slices. Items of chunks the list owns
// come back in their arrays, not destroyed in place.
TEST(SharedEntryListTest, DroppingMostOfALargeArrayHandsItBack)
{
    struct Case {
        const char* name;
        qsizetype kept;
        bool arrayLetGo;
    };
    const Case cases[] = {
        {"a small share stays", 1000, true},
        {"most stays", 15'000, false},
        {"nothing stays", 0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QList<ClipboardEntry> original = items(20'000);
        SharedEntryList list(original);
        qsizetype next = 0;
        SharedEntryList::Released released = list.dropWhere([&](const ClipboardEntry&) { return next++ >= test.kept; },
            [](qsizetype) {}, [](const ClipboardEntry&, qsizetype) {});
        EXPECT_TRUE(list == original.first(test.kept));
        released.clear();
        EXPECT_EQ(original.isDetached(), test.arrayLetGo);
    }

    SharedEntryList owned(items(100));
    const ClipboardEntry* first = &owned.at(0);
    SharedEntryList::Released released
        = owned.dropWhere([](const ClipboardEntry& entry) { return entry.text.toString().toInt() >= 50; },
            [](qsizetype) {}, [](const ClipboardEntry&, qsizetype) {});
    EXPECT_EQ(textsOf(owned), textsOf(items(50)));
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released.front().constData(), first);
    EXPECT_EQ(released.front().at(99).text, QStringLiteral("99"));
}

TEST(SharedEntryListTest, EmptyAndSmallListsBehaveAsArrays)
{
    SharedEntryList list;
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(list.value(0).id, QUuid());
    list.append(item(1));
    list.prepend(item(0));
    EXPECT_EQ(textsOf(list), (QStringList {QStringLiteral("0"), QStringLiteral("1")}));
    const SharedEntryList snapshot = list;
    list.takeAt(0);
    list.takeAt(0);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(textsOf(snapshot), (QStringList {QStringLiteral("0"), QStringLiteral("1")}));
    SharedEntryList taken(items(3));
    taken.takeWhere([](const ClipboardEntry&) { return true; }, [](ClipboardEntry&&, qsizetype) {});
    EXPECT_TRUE(taken.isEmpty());
    EXPECT_TRUE(taken == QList<ClipboardEntry>());
}

} // namespace
} // namespace tovanel
