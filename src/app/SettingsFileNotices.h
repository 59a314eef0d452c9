#pragma once

#include <QString>

#include <functional>

namespace tovanel {

class JsonFileUserDefaults;

// What the settings file did that nothing else shows, told as a desktop notification: a file that could not be read
// and was reset (once, after start-up), and changes that could not be saved (once for each run of failed saves). The
// store keeps working either way, from memory; the user would otherwise learn of it only when settings came back
// different at the next start.
namespace SettingsFileNotices {

using Notify = std::function<void(const QString& title, const QString& body)>;

// Tells of the reset once the event loop runs, and of every later run of failed saves as it begins (one begun before
// the call, by the saves of the start-up, once the event loop runs). The store must outlive the run (main's does).
void install(JsonFileUserDefaults& defaults, Notify notify);

} // namespace SettingsFileNotices

} // namespace tovanel
