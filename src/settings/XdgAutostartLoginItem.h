#pragma once

#include "settings/LoginItemService.h"

#include <QProcessEnvironment>
#include <QString>

namespace tovanel {

// The login item as an XDG autostart entry: "<autostart folder>/io.tovanel.Tovanel.desktop". The entry present (and
// not hidden or disabled by the session's own settings) means registered; the user removing or disabling it in the
// session settings reads as not registered.
class XdgAutostartLoginItem final : public LoginItemService {
public:
    // `autostartDirectory` is $XDG_CONFIG_HOME/autostart in normal use; `executablePath` the program to start.
    XdgAutostartLoginItem(QString autostartDirectory, QString executablePath);

    // $XDG_CONFIG_HOME/autostart (or ~/.config/autostart) and this program.
    static XdgAutostartLoginItem forCurrentUser();

    // Whether the session starts the entries at all. A session manager does (GNOME, KDE Plasma, Xfce, LXQt and the
    // X11 desktops that start one); sway and the other wlroots compositors start what their own configuration says,
    // and never read the folder. Told from the environment the compositor gives its clients.
    static bool sessionStartsEntries(const QProcessEnvironment& environment);

    LoginItemStatus status() const override;
    bool registerApp() override;
    bool unregisterApp() override;

    QString entryPath() const;
    // The entry's text, with the program path quoted for the Exec key.
    QString entryContents() const;

private:
    QString m_directory;
    QString m_executable;
};

} // namespace tovanel
