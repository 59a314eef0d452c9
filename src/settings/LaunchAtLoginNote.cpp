#include "settings/LaunchAtLoginNote.h"

#include "settings/XdgAutostartLoginItem.h"

#include <QCoreApplication>

namespace tovanel {

namespace {

// Named for lupdate, which files the texts of a Tr::tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LaunchAtLoginNote)
};

} // namespace

std::optional<QString> launchAtLoginCompositorNote(const QProcessEnvironment& environment)
{
    if (XdgAutostartLoginItem::sessionStartsEntries(environment))
        return std::nullopt;
    return Tr::tr("Your compositor does not start autostart entries: add “exec tovanel” to its configuration instead.",
        "Subtitle of the start-at-login switch (settings and welcome window) on sway and the other wlroots "
        "compositors, which do not start XDG autostart entries; keep “exec tovanel” verbatim");
}

} // namespace tovanel
