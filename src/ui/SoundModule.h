#pragma once

#include "ui/CopyConfirmationSound.h"

#include <QString>

#include <optional>

namespace tovanel {

// The function of the sound module (libtovanel-sound.so, built from src/modules), which plays the copy confirmation
// sound through Qt Multimedia. The program does not load Qt Multimedia at start: loaded then, it would bring its
// audio libraries into every launch for a sound that is off unless the user turns it on. The module is opened the
// first time the sound plays and kept; it is found like a shared library (next to the build's programs, or in the
// installed library folder).
struct SoundModule {
    // A player for the resource at the path, owned by the caller; null when none can be made. Main thread only.
    using MakePlayer = CopyConfirmationSound::Player* (*)(const QString& resourcePath);

    MakePlayer makePlayer = nullptr;

    static constexpr const char* kFileName = "libtovanel-sound.so";
    static constexpr const char* kMakePlayerName = "tovanel_make_sound_player";

    // The module's function, or null when it cannot be opened (then the system beep sounds instead; the reason is
    // logged once).
    static const SoundModule* get();

    // Opens the named module and finds its function; nothing, with the reason in `failure`, when it cannot.
    static std::optional<SoundModule> load(const char* fileName, QString& failure);
};

} // namespace tovanel
