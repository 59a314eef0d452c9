#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace tovanel {

// The launch-at-login switch's subtitle, in the settings and the welcome window alike, where the session does not
// start autostart entries (sway and the other wlroots compositors, XdgAutostartLoginItem::sessionStartsEntries): the
// line to add to the compositor's configuration instead. Absent where the session starts them: each switch keeps its
// own subtitle there.
std::optional<QString> launchAtLoginCompositorNote(const QProcessEnvironment& environment);

} // namespace tovanel
