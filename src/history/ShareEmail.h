#pragma once

#include "clipboard/ShareItems.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tovanel {

// The arguments of `xdg-email` for shared items, started without a shell: "--utf8", then "--body" with the texts and
// web addresses one per line (when there are any), then one "--attach" per file (its absolute path) and per image
// (the next of `imageFiles`, the images already written out as PNG, in item order). They are bytes: a file's path is
// the bytes its URI carries, so a name that is not UTF-8 names its own file. xdg-email takes a path only (no file
// URI) and, under "--utf8", writes every byte of it percent-encoded into the mailto URI it hands the mail program.
QList<QByteArray> xdgEmailArguments(const QList<ShareItem>& items, const QStringList& imageFiles);

// Whether a mimeapps.list names a handler for mailto links (a default or an added association).
bool mimeAppsListHasMailtoHandler(const QByteArray& contents);

// Whether a desktop entry declares that it opens mailto links.
bool desktopEntryHandlesMailto(const QByteArray& contents);

// Whether this desktop can send mail from a mailto link: a mimeapps.list in the configuration folders or the
// applications folders names a handler, or a desktop entry in the applications folders declares one. Reads the disk.
bool desktopHasMailtoHandler(const QStringList& configFolders, const QStringList& applicationFolders);

// The folders the desktop reads: $XDG_CONFIG_HOME and $XDG_CONFIG_DIRS; the applications folders of $XDG_DATA_HOME
// and $XDG_DATA_DIRS.
QStringList xdgConfigFolders();
QStringList xdgApplicationFolders();

} // namespace tovanel
