/*
 * Drives the copy confirmation sound with a hand-set clock, a fake player and a list of resources
 * that exist, so that timing and fallbacks are checked without audio. The playback tests build a
 * SoundFixture, change its fields and call playNow(); the sound reads those fields through the
 * injected functions, and the fake player writes its start times back into the fixture. The
 * fixture must therefore outlive the sound made from it. The last test leaves the fakes aside and
 * reads the WAV resource itself.
 */
#include "platform/testing/LogCapture.h"
#include "ui/CopyConfirmationSound.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Both pointers are borrowed from the fixture, and restart() uses them unchecked, so the factory
// has to set them before it hands the player over.
struct FakePlayer final : CopyConfirmationSound::Player {
    bool playing = false;
    bool failed = false;
    QList<double>* starts = nullptr;
    const double* clock = nullptr;

    bool isPlaying() const override { return playing; }
    void restart() override
    {
        // Noting the clock's value tells the test when each start came as well as how many there
        // were. The flag set next stays true until a test clears it; nothing here ends the sound
        // by itself.
        starts->append(*clock);
        playing = true;
    }
    bool hasFailed() const override { return failed; }
};

// The functions given to the sound capture this fixture by address, so it must stay where it is
// once make() has been called.
struct SoundFixture {
    double now = 100.0;
    QList<double> starts;
    QStringList madeFrom;
    QStringList existing {CopyConfirmationSound::topLevelResource()};
    int beeps = 0;
    bool diagnostics = false;
    bool factoryGivesPlayer = true;
    // Not owned: the sound holds the player. Null until the factory has made one.
    FakePlayer* player = nullptr;

    CopyConfirmationSound make()
    {
        CopyConfirmationSound::Dependencies dependencies;
        dependencies.makePlayer = [this](const QString& path) -> std::unique_ptr<CopyConfirmationSound::Player> {
            // Noted before the refusal below, so that an attempt that yields no player is counted
            // too.
            madeFrom.append(path);
            if (!factoryGivesPlayer) {
                return nullptr;
            }
            auto made = std::make_unique<FakePlayer>();
            made->starts = &starts;
            made->clock = &now;
            // Taken before the return moves ownership out; afterwards this is the test's only way
            // to the player.
            player = made.get();
            return made;
        };
        dependencies.resourceExists = [this](const QString& path) { return existing.contains(path); };
        // Read anew on each call, so a test moves time by assigning to now.
        dependencies.uptime = [this] { return now; };
        dependencies.beep = [this] { ++beeps; };
        dependencies.diagnostics = [this] { return diagnostics; };
        return CopyConfirmationSound(std::move(dependencies));
    }
};

} // namespace

TEST(CopyConfirmationSound, RestartsOnlyWhenNotPlayingOrAfterTheInterval)
{
    struct Copy {
        double at;
        bool stillPlaying; // whether the sound is still playing when the copy arrives
        bool restarts;
    };
    const std::vector<Copy> copies {
        {100.00, false, true}, // first copy
        {100.10, true, false}, // 0.1 s later while playing: left alone
        {100.14, true, false}, // still inside the interval of the first start
        {100.15, true, true}, // exactly 0.15 s after the last start
        {100.20, true, false}, // the interval counts from the latest start
        {100.25, false, true}, // finished playing: restarts even inside the interval
        {101.00, true, true}, // long after the last start, even while playing
    };
    SoundFixture fixture;
    CopyConfirmationSound sound = fixture.make();
    QList<double> expected;
    for (const Copy& copy : copies) {
        fixture.now = copy.at;
        // On the first copy there may be no player yet to set.
        if (fixture.player) {
            fixture.player->playing = copy.stillPlaying;
        }
        sound.playNow();
        if (copy.restarts) {
            expected.append(copy.at);
        }
    }
    // The starts expected are 100.00, 100.15, 100.25 and 101.00. Comparing doubles exactly works
    // because both lists take the very same values from the table.
    EXPECT_EQ(fixture.starts, expected);
    EXPECT_EQ(fixture.madeFrom, QStringList {CopyConfirmationSound::topLevelResource()}) << "made once";
    EXPECT_EQ(fixture.beeps, 0);
}

TEST(CopyConfirmationSound, LooksUpTheTopLevelResourceBeforeTheSoundsFolder)
{
    const QString top = CopyConfirmationSound::topLevelResource();
    const QString folder = CopyConfirmationSound::soundsFolderResource();
    EXPECT_EQ(top, QStringLiteral(":/CopyConfirm.wav"));
    EXPECT_EQ(folder, QStringLiteral(":/Sounds/CopyConfirm.wav"));

    // The four combinations of the two resources: the top level wins when both exist, and no path
    // comes back when neither does.
    const std::vector<std::pair<QStringList, std::optional<QString>>> cases {
        {{top, folder}, top},
        {{top}, top},
        {{folder}, folder},
        {{}, std::nullopt},
    };
    for (const auto& [existing, expected] : cases) {
        EXPECT_EQ(CopyConfirmationSound::locateResource([&](const QString& path) { return existing.contains(path); }),
            expected)
            << existing.join(QLatin1Char(',')).toStdString();
    }
}

TEST(CopyConfirmationSound, BeepsWithoutAPlayerAndMakesThePlayerOnlyOnce)
{
    {
        SoundFixture fixture;
        // With no resource to be found, the factory is not even asked, and each of the two plays
        // becomes a beep.
        fixture.existing.clear();
        CopyConfirmationSound sound = fixture.make();
        sound.playNow();
        sound.playNow();
        EXPECT_EQ(fixture.beeps, 2);
        EXPECT_TRUE(fixture.madeFrom.isEmpty()) << "no resource, no player";
    }
    {
        SoundFixture fixture;
        // Here the resource exists but the factory returns null. Two plays give two beeps and one
        // attempt, so the failed outcome has to be remembered.
        fixture.factoryGivesPlayer = false;
        CopyConfirmationSound sound = fixture.make();
        sound.playNow();
        sound.playNow();
        EXPECT_EQ(fixture.beeps, 2);
        EXPECT_EQ(fixture.madeFrom.size(), 1) << "a player that could not be made is not tried again";
    }
}

TEST(CopyConfirmationSound, APlayerThatFailsToLoadFallsBackToTheBeep)
{
    SoundFixture fixture;
    CopyConfirmationSound sound = fixture.make();
    sound.playNow();
    ASSERT_EQ(fixture.starts.size(), 1);
    // The failure shows only after a first start that seemed to work, as with a player that loads
    // its file in the background.
    fixture.player->failed = true;
    fixture.player->playing = false;
    // A full second later and not playing, a restart would be due on both counts. That the starts
    // stay at one can then only come from the failure.
    fixture.now += 1;
    sound.playNow();
    sound.playNow();
    EXPECT_EQ(fixture.starts.size(), 1);
    EXPECT_EQ(fixture.beeps, 2);
    EXPECT_EQ(fixture.madeFrom.size(), 1);
}

TEST(CopyConfirmationSound, WritesTheDiagnosticLineOnlyWhenDiagnosticsAreOn)
{
    for (const bool diagnostics : {true, false}) {
        // A new capture for each round, in place before playNow(), so that the line from the first
        // round is not counted in the second.
        tovanel::testing::LogCapture capture(tovanel::testing::LogCapture::Stderr::Silence);
        SoundFixture fixture;
        fixture.diagnostics = diagnostics;
        fixture.existing.clear(); // the line is written whether the sound or the beep follows
        CopyConfirmationSound sound = fixture.make();
        sound.playNow();
        const QStringList expected
            = diagnostics ? QStringList {QStringLiteral("copy confirmation sound played")} : QStringList {};
        EXPECT_EQ(capture.messages(QStringLiteral("capture")), expected);
        if (diagnostics) {
            // An assertion rather than an expectation, because first() must not be called on an
            // empty list.
            ASSERT_EQ(capture.records().size(), 1);
            EXPECT_EQ(capture.records().first().level, tovanel::log::Level::Info);
        }
    }
}

TEST(CopyConfirmationSound, ShipsAShortPCMWaveAsAResource)
{
    QFile file(CopyConfirmationSound::topLevelResource());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wave = file.readAll();
    // 44 bytes is the size of the plain WAV header: the RIFF header, a 16-byte format chunk and
    // the data chunk's header. The fixed offsets read below lie inside it.
    ASSERT_GE(wave.size(), 44);
    EXPECT_EQ(wave.left(4), QByteArray("RIFF"));
    EXPECT_EQ(wave.mid(8, 4), QByteArray("WAVE"));
    // WAV numbers are little-endian: the bytes 0x44 0xAC give 0xAC44, which is 44100. Each byte
    // passes through uchar first, since a signed char of 0x80 or more would spread its sign into
    // the upper bits.
    const auto little16 = [&](int at) { return quint16(uchar(wave[at])) | quint16(uchar(wave[at + 1])) << 8; };
    const auto little32 = [&](int at) { return quint32(little16(at)) | quint32(little16(at + 2)) << 16; };
    EXPECT_EQ(little16(20), 1) << "PCM";
    const double bytesPerSecond = little32(28);
    // Offset 28 holds the bytes per second, so what follows the header divided by it is the
    // length: 8820 bytes at 88200 per second last 0.1 s. Chunks after the samples would be counted
    // as sound.
    const double seconds = (wave.size() - 44) / bytesPerSecond;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LT(seconds, 0.2);
}
