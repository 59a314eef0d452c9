#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovanel {

class UserDefaults;

// Opt-in timing of interactive paths (showing the popup, opening an editor, entering the detail pane): one open span
// at a time, stage marks and the first frame after a change, written in the category "perflog" while the
// diagnostics switch is on. Off unless switched on, and then one flag test per call. Main thread only.
namespace perflog {

// The switch, fixed at its first use: the user default "TovanelPerfLog" when it is true, else TOVANEL_PERFLOG = "1".
bool enabled();
// The rule itself (tests).
bool computeSwitch(const UserDefaults* defaults, const std::optional<QByteArray>& environmentValue);
// The user defaults the switch reads; set once at start-up, before the first span.
void useDefaults(const UserDefaults* defaults);

// Starts a span, replacing the one open before.
void open(const QString& name);
// The milliseconds since the span opened: "perflog <span> <stage> +<ms>ms".
void mark(const QString& stage);
// The same, once the event loop has drawn what is pending: "perflog <span> first-frame +<ms>ms". The span's name and
// start are taken now, so a span opened meanwhile does not change the line.
void firstFrame();
// The same, only while the open span is `name` (a later span replaced it: its own frame is reported).
void firstFrameOf(const QString& name);

// For tests: forces the switch (nothing: worked out again at the next use) and resets the span.
void setEnabledForTesting(std::optional<bool> enabled);

} // namespace perflog
} // namespace tovanel
