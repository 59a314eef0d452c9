#pragma once

#include <QString>

namespace tovanel {

// The bundle identifier: the log subsystem, the key-store service prefix and the application identity.
inline constexpr const char* kBundleIdentifier = "io.tovanel.Tovanel";

// XDG folders of the application. Each is created (with its parents) on first use.
namespace paths {
// $XDG_CONFIG_HOME/tovanel: the user-defaults file.
QString configDirectory();
// $XDG_RUNTIME_DIR/tovanel, mode 0700: the only place plaintext copies of sealed data may be written. Falls back to a
// private folder under the temporary directory (made with mkdtemp, removed at exit) when no runtime folder is set, or
// when the existing tovanel folder is refused (another owner, not a folder, or a wrong mode that cannot be fixed).
// Empty only when not even the fallback could be made.
QString runtimeDirectory();
} // namespace paths

} // namespace tovanel
