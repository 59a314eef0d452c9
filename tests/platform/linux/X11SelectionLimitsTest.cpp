// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "ScriptedClipboardOwner.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/X11Pasteboard.h"
#include "platform/linux/X11SelectionReader.h"
#include "support/InstrumentedBuild.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
// clang-format on

namespace tovanel {
namespace {

using testing::hasDisplay;
using testing::ScriptedOwner;
using testing::waitUntil;
using testing::XclipOwner;
namespace type = pasteboard_type;

constexpr qint64 kMiB = 1024 * 1024;

// Under AddressSanitizer the peak resident size is not the reader's: freed blocks wait in the sanitizer's quarantine
// instead of being reused, and its shadow memory grows with every block.
constexpr bool kPeakIsTheProgramsOwn = !testing::kAddressSanitizer;

// How long one poll of the GUI thread may take, scaled for the instrumented build.
constexpr qint64 kLongestPollMs = 50 * testing::kInstrumentedSlowdown;

// The peak resident size of this process in bytes since the last reset.
qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
        }
    }
    return 0;
}

void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

TEST(X11SelectionReaderLimitTest, AnIncrementalTransferMayBringWhatItsOwnerAnnouncedWithALittleSlack)
{
    const qint64 cap = 100 * kMiB;
    EXPECT_EQ(X11SelectionReader::incrementalLimit(0, cap), cap); // nothing announced
    EXPECT_EQ(X11SelectionReader::incrementalLimit(1000, cap), 1000 + 64 * 1024);
    EXPECT_EQ(X11SelectionReader::incrementalLimit(50 * kMiB, cap), 50 * kMiB + 50 * kMiB / 16);
    EXPECT_EQ(X11SelectionReader::incrementalLimit(0xffffffff, cap), cap);
}

struct StreamCase {
    const char* label;
    unsigned long announced;
    qint64 total;
    // The most the reader may take before it gives up.
    qint64 limit;
};

// An owner that announces a size and keeps sending: the transfer is given up past its limit, the copy is dropped,
// memory stays bounded, and the next copy is read as usual.
TEST(X11SelectionLimitsTest, AnIncrementalTransferPastItsLimitIsDroppedAndTheNextCopyIsRead)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display (run inside scripts/with-desktop.sh)";
    }
    X11Pasteboard pasteboard;
    testing::pumpFor(50);
    const qint64 cap = X11ClipboardOptions {}.maxTransferBytes;
    const QList<StreamCase> cases {
        {"announces 50 MiB, sends 250 MiB", 50 * kMiB, 250 * kMiB, 50 * kMiB + 50 * kMiB / 16},
        {"announces 4 GiB, sends past the fixed cap", 0xffffffff, cap + 128 * kMiB, cap},
    };
    for (const StreamCase& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        const qint64 before = pasteboard.changeCount();
        ScriptedOwner::Stream stream;
        stream.target = "UTF8_STRING";
        stream.announced = testCase.announced;
        stream.total = testCase.total;
        ScriptedOwner owner({{"UTF8_STRING", QByteArray()}}, stream);
        X11Connection connection(QByteArray(), QStringLiteral("streaming"));
        resetPeakResident();
        const qint64 residentBefore = peakResidentBytes();
        connection.start(&owner);

        // The streaming owner's copy (not the empty clipboard the last one left): its text has no data.
        ASSERT_TRUE(waitUntil(
            [&] {
                return pasteboard.changeCount() > before && pasteboard.types().contains(QString(type::kString))
                    && pasteboard.data(QString(type::kString)).error() == Pasteboard::ReadError::NoData;
            },
            30000))
            << "streamed " << owner.streamed.load() << " bytes";
        EXPECT_FALSE(owner.streamEnded);
        EXPECT_LE(owner.streamed.load(), testCase.limit + stream.chunkBytes);
        EXPECT_GE(owner.streamed.load(), testCase.limit - 2 * stream.chunkBytes); // the limit stopped it, not a stall
        if (kPeakIsTheProgramsOwn) {
            EXPECT_LT(peakResidentBytes() - residentBefore, cap + 64 * kMiB);
        }

        // A dropped copy is not asked for again; the owner stays stalled.
        testing::pumpFor(300);
        EXPECT_EQ(owner.requested().count("UTF8_STRING"), 1);

        const qint64 dropped = pasteboard.changeCount();
        XclipOwner next(QString(), "the next copy");
        ASSERT_TRUE(waitUntil(
            [&] { return pasteboard.changeCount() > dropped && pasteboard.data(QString(type::kString)).ok(); }));
        EXPECT_EQ(pasteboard.string(), QStringLiteral("the next copy"));
        connection.stop();
    }
    if (!kPeakIsTheProgramsOwn) {
        GTEST_SKIP() << "memory stays bounded: not measured under AddressSanitizer, whose quarantine and shadow "
                        "memory make the peak resident size not the reader's (everything else was checked)";
    }
}

TEST(X11SelectionLimitsTest, AnIncrementalTransferOfTheAnnouncedSizeIsReadWhole)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display (run inside scripts/with-desktop.sh)";
    }
    X11Pasteboard pasteboard;
    testing::pumpFor(50);
    const qint64 before = pasteboard.changeCount();
    ScriptedOwner::Stream stream;
    stream.target = "text/html";
    stream.announced = 3 * kMiB;
    stream.total = 3 * kMiB;
    ScriptedOwner owner({{"text/html", QByteArray()}}, stream);
    X11Connection connection(QByteArray(), QStringLiteral("streaming"));
    connection.start(&owner);
    ASSERT_TRUE(
        waitUntil([&] { return pasteboard.changeCount() > before && pasteboard.data(QString(type::kHTML)).ok(); }));
    EXPECT_EQ(pasteboard.data(QString(type::kHTML)).value(), QByteArray(3 * kMiB, 'x'));
    EXPECT_TRUE(owner.streamEnded);
    connection.stop();
}

// What a capture poll does with the pasteboard on the GUI thread: the count, the types, the bytes of each type (the
// rich snapshot reads them all). Its duration, in milliseconds.
qint64 capturePollMs(Pasteboard& pasteboard, bool* read)
{
    QElapsedTimer timer;
    timer.start();
    pasteboard.pollChangeCount();
    const QStringList types = pasteboard.types();
    bool any = false;
    for (const QString& offered : types) {
        any = pasteboard.data(offered).ok() || any;
    }
    *read = any;
    return timer.elapsed();
}

QList<std::pair<QByteArray, QByteArray>> madeUpTargets(int count, const QByteArray& tag)
{
    QList<std::pair<QByteArray, QByteArray>> targets;
    for (int index = 0; index < count; ++index) {
        targets.append({"application/x-made-up-" + tag + '-' + QByteArray::number(index), "junk"});
    }
    return targets;
}

// An owner offering 30,000 made-up types: the GUI thread never stalls on them, what capture reads is there, and the
// next normal copy is read at once. The bounds are the stall and the delay a user would notice, with room for a busy
// machine; the figures themselves are in bench/pasteboard_offered_types.cpp.
TEST(X11SelectionLimitsTest, ThousandsOfOfferedTypesNeitherStallTheGuiThreadNorHoldUpTheNextCopy)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display (run inside scripts/with-desktop.sh)";
    }
    X11Pasteboard pasteboard;
    testing::pumpFor(50);
    const qint64 before = pasteboard.changeCount();
    QList<std::pair<QByteArray, QByteArray>> offered = madeUpTargets(30000, "a");
    offered.insert(20000, {"UTF8_STRING", "the text among them"}); // known types count first, wherever offered
    ScriptedOwner crowded(offered);
    X11Connection crowdedConnection(QByteArray(), QStringLiteral("crowded"));
    crowdedConnection.start(&crowded);

    qint64 longestPollMs = 0;
    bool read = false;
    ASSERT_TRUE(waitUntil(
        [&] {
            bool any = false;
            longestPollMs = std::max(longestPollMs, capturePollMs(pasteboard, &any));
            read = pasteboard.changeCount() > before && pasteboard.data(QString(type::kString)).ok();
            return read;
        },
        20000));
    EXPECT_LT(longestPollMs, kLongestPollMs);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("the text among them"));
    const QStringList types = pasteboard.types();
    EXPECT_EQ(types.size(), X11ClipboardOptions {}.maxOfferedTargets);
    EXPECT_EQ(types.first(), QStringLiteral("application/x-made-up-a-0"));
    EXPECT_TRUE(types.contains(QString(type::kString)));
    // Only the considered types were asked for.
    EXPECT_LE(crowded.requested().size(), 1 + X11ClipboardOptions {}.maxOfferedTargets);

    const qint64 crowdedCount = pasteboard.changeCount();
    ScriptedOwner next({{"UTF8_STRING", "the next copy"}});
    X11Connection nextConnection(QByteArray(), QStringLiteral("next"));
    nextConnection.start(&next); // returns once it owns the clipboard
    QElapsedTimer sinceCopy;
    sinceCopy.start();
    // Read as the capture loop reads: a copy that comes while polls are running waits for the next poll.
    ASSERT_TRUE(waitUntil(
        [&] { return pasteboard.pollChangeCount() > crowdedCount && pasteboard.data(QString(type::kString)).ok(); }));
    EXPECT_LT(sinceCopy.elapsed(), 200);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("the next copy"));
    nextConnection.stop();
    crowdedConnection.stop();
}

} // namespace
} // namespace tovanel
