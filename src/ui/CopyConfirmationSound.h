#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class Clock;

// The short sound capture plays after a copy when the user has the copy sound switched on.
//
// The player is made once, on first use, from the resource "CopyConfirm.wav" at the top of the resources or in their
// "Sounds" folder; without the resource (or when it cannot be loaded) the system beep sounds instead. A burst of copies
// does not restart the sound over and over: while it plays, a start less than 0.15 s after the last one does nothing.
// Main thread only.
class CopyConfirmationSound {
public:
    // What plays the sound. Loading may fail after the player was made (audio is decoded in the background); a player
    // that has failed counts as no player from then on.
    class Player {
    public:
        virtual ~Player() = default;
        virtual bool isPlaying() const = 0;
        // Rewinds to the beginning and starts; never waits for the audio device.
        virtual void restart() = 0;
        virtual bool hasFailed() const = 0;
    };
    // Makes the player for the resource at the path; nothing when it cannot be made.
    using PlayerFactory = std::function<std::unique_ptr<Player>(const QString& resourcePath)>;

    struct Dependencies {
        PlayerFactory makePlayer;
        // Whether a resource exists at the path.
        std::function<bool(const QString&)> resourceExists;
        // Seconds on a clock that never goes back.
        std::function<double()> uptime;
        std::function<void()> beep;
        std::function<bool()> diagnostics;
    };

    static constexpr double kRestartInterval = 0.15;
    static const QString& topLevelResource(); // ":/CopyConfirm.wav"
    static const QString& soundsFolderResource(); // ":/Sounds/CopyConfirm.wav"

    explicit CopyConfirmationSound(Dependencies dependencies);
    ~CopyConfirmationSound();

    // The process-wide sound: Qt Multimedia (through the sound module), the system clock and the application's beep.
    static CopyConfirmationSound& shared();
    // Plays the process-wide sound.
    static void play();

    void playNow();

    // The sound file to use: the top-level resource, else the one in the "Sounds" folder, else nothing.
    static std::optional<QString> locateResource(const std::function<bool(const QString&)>& exists);

private:
    Player* player();

    Dependencies m_dependencies;
    bool m_playerMade = false;
    std::unique_ptr<Player> m_player;
    std::optional<double> m_lastStart;
};

} // namespace tovanel
