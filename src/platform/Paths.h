#pragma once

#include <QString>

namespace tovanel {

// The bundle identifier: the log subsystem, the key-store service prefix and the application identity.
inline constexpr const char* kBundleIdentifier = "io.tovanel.Tovanel";

// XDG folders of the application. Each is created (with its parents) on first use.
namespace paths {
// $XDG_CONFIG_HOME/tovanel, mode 0700: the user-defaults file.
QString configDirectory();
// $XDG_RUNTIME_DIR/tovanel, mode 0700: the only place plaintext copies of sealed data may be written. Falls back to
// one stable folder of the user under the temporary directory, "tovanel-runtime-<uid>" (mode 0700, owned by the user,
// not a link), when no runtime folder is set or the existing tovanel folder is refused (another owner, not a folder,
// or a wrong mode that cannot be fixed); every launch finds it again and sweeps what a killed process left. Empty
// when the fallback is refused too: nothing plaintext is written then.
QString runtimeDirectory();

// Creates the folder with mode 0700 (its missing parents too), or narrows an existing one that other users may
// read or enter to 0700 with one line: "<description> "<path>" had mode 0755; set it to 0700". The history, the
// settings and every copy of them live in such folders. False when the folder is missing or not a folder afterwards;
// a mode that cannot be changed is logged and the folder used all the same.
bool makePrivateFolder(const QString& path, const QString& description);

// Narrows an existing folder of Tovanel's that other users may read or enter to 0700, as makePrivateFolder does, and
// creates nothing: for the folders made only when first needed (the backups'), whose older copies may be open.
void narrowPrivateFolder(const QString& path, const QString& description);

// A path as people read it: cleaned, with the home folder written "~" ("~/Downloads/Note.txt").
QString displayPath(const QString& path);

// Whether the open descriptor still names the file at the path (nobody removed or replaced it in between); the path's
// last component is not followed.
bool descriptorNamesPath(int descriptor, const QString& path);
} // namespace paths

} // namespace tovanel
