#pragma once

#include "core/rules/ContextAppSource.h"

#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace tovanel {

// "Add Application…": the application chooser over the desktop entries of the XDG applications folders, read on the
// pool (the applications the desktop's menus list, with the entry's localised name and its icon). Its "Browse…" is
// `browseForApplication`. `chosen` hears once, on the GUI thread, the application taken (desktop-file id and name), or
// nothing when the user cancelled.
void chooseApplication(QWidget* parent, const QStringList& applicationFolders,
    std::function<void(std::optional<ContextAppSource>)> chosen);

// A program or desktop entry elsewhere: a file dialog (Qt's own, so it looks the same on every desktop) that opens
// where the last one of its kind was, else in the home folder. The chosen file is read on the pool: a desktop entry
// names its application (desktop-file id and localised name), a program file stands for the windows it opens by its
// file name (the window class such a program's windows commonly carry); `chosen` hears it on the GUI thread, or
// nothing when the dialog was cancelled or the file is neither.
void browseForApplication(QWidget* parent, const QStringList& applicationFolders,
    std::function<void(std::optional<ContextAppSource>)> chosen);

// What a chosen file is taken for (any thread; reads the file).
std::optional<ContextAppSource> applicationOfFile(
    const QString& path, const QStringList& applicationFolders, const QString& localeName);

} // namespace tovanel
