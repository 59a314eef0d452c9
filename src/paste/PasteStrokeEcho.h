#pragma once

#include "platform/KeyStrokeSink.h"

#include <QString>

#include <optional>

namespace tovanel {

// Tovanel's own paste stroke, remembered for a moment. A desktop shortcut on the very chord Tovanel types (a
// compositor binding of `tovanel --toggle` to Ctrl+Shift+V, the paste key of most terminals) takes the stroke from
// the window and runs the command instead: the command then arrives right after the stroke, while the window the
// stroke went to has read nothing of what was pasted. Such a command is the stroke coming back, not the user asking
// for the popup.
//
// Times are the continuous clock's seconds (Clock::continuousSeconds). Main thread only.
class PasteStrokeEcho {
public:
    // How long after the stroke a command still counts as its echo: the desktop starts the command as a new process,
    // which takes a moment to reach the running one.
    static constexpr double kEchoSeconds = 3.0;

    void strokePosted(const KeyStroke& stroke, double now);
    // The window the stroke went to read the pasted data: the stroke reached it.
    void targetRead();
    // A toggle command arrived: the stroke it echoes (forgotten then), or nothing for the user's own command.
    std::optional<KeyStroke> takeEcho(double now);

    // The chord as the desktop's configuration names it: "Ctrl+Shift+V", "Shift+Insert".
    static QString chordName(const KeyStroke& stroke);

private:
    std::optional<KeyStroke> m_stroke;
    double m_postedAt = 0;
};

} // namespace tovanel
