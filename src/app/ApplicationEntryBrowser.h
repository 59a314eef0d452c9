#pragma once

#include "core/rules/ContextAppSource.h"

#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace tovanel {

// "Browse…" of the add-app picker: a file dialog (Qt's own, so it looks the same on every desktop) on the desktop
// entries ("*.desktop") of the XDG applications folders. The chosen file is read on the pool; `chosen` hears, on the
// GUI thread, the application it names (desktop-file id and localised name), or nothing when the dialog was
// cancelled or the file names no application.
void browseForApplication(QWidget* parent, const QStringList& applicationFolders,
    std::function<void(std::optional<ContextAppSource>)> chosen);

} // namespace tovanel
