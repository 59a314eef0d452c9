#include "settings/XdgAutostartLoginItem.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tovanel {

namespace {

// The Exec key's quoting: the path in double quotes with ", `, $ and \ escaped by a backslash and % doubled (it
// starts field codes); then the backslashes doubled again, because the key's value is itself a string that
// unescapes "\\".
QString quotedExecPath(const QString& path)
{
    QString quoted;
    for (QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return u'"' + quoted + u'"';
}

// A value of the entry's main group, or nothing.
QString desktopEntryValue(const QString& contents, const QString& key)
{
    bool inMainGroup = false;
    for (const QString& rawLine : contents.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(QString autostartDirectory, QString executablePath)
    : m_directory(std::move(autostartDirectory))
    , m_executable(std::move(executablePath))
{ }

XdgAutostartLoginItem XdgAutostartLoginItem::forCurrentUser()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return XdgAutostartLoginItem(config + QStringLiteral("/autostart"), QCoreApplication::applicationFilePath());
}

QString XdgAutostartLoginItem::entryPath() const
{
    return m_directory + u'/' + QLatin1String(kBundleIdentifier) + QStringLiteral(".desktop");
}

QString XdgAutostartLoginItem::entryContents() const
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tovanel\n"
                          "Exec=%1\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(quotedExecPath(m_executable));
}

LoginItemStatus XdgAutostartLoginItem::status() const
{
    QFile entry(entryPath());
    if (!entry.open(QIODevice::ReadOnly))
        return LoginItemStatus::notRegistered;
    const QString contents = QString::fromUtf8(entry.readAll());
    if (desktopEntryValue(contents, QStringLiteral("Hidden")) == QLatin1String("true")
        || desktopEntryValue(contents, QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1String("false"))
        return LoginItemStatus::notRegistered;
    return LoginItemStatus::enabled;
}

bool XdgAutostartLoginItem::registerApp()
{
    // A line break in the path would end the Exec line and let the rest of the path add keys of its own.
    if (m_executable.isEmpty() || m_executable.contains(u'\n') || m_executable.contains(u'\r'))
        return false;
    return writeFileAtomically(entryPath(), entryContents().toUtf8(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther)
        .ok;
}

bool XdgAutostartLoginItem::unregisterApp()
{
    QFile entry(entryPath());
    if (!entry.exists())
        return true;
    return entry.remove();
}

bool XdgAutostartLoginItem::sessionStartsEntries(const QProcessEnvironment& environment)
{
    if (environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) {
        return true;
    }
    // Each sets its own variable for the programs it starts; the desktop's name is set by the user or the login
    // manager's session file, when at all.
    for (const char* variable : {"SWAYSOCK", "HYPRLAND_INSTANCE_SIGNATURE", "LABWC_PID", "NIRI_SOCKET"}) {
        if (!environment.value(QString::fromLatin1(variable)).isEmpty()) {
            return false;
        }
    }
    static const QStringList compositors {QStringLiteral("sway"), QStringLiteral("hyprland"), QStringLiteral("labwc"),
        QStringLiteral("river"), QStringLiteral("wayfire"), QStringLiteral("wlroots"), QStringLiteral("niri")};
    const QStringList desktops = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"))
                                     .toLower()
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& desktop : desktops) {
        if (compositors.contains(desktop)) {
            return false;
        }
    }
    return true;
}

} // namespace tovanel
