#pragma once

#include <QDBusConnection>
#include <QString>

namespace tovanel {

// The computer's name as the user named it: hostnamed's PrettyHostname, else PRETTY_HOSTNAME of /etc/machine-info,
// else the host name. Asks the system bus synchronously (with a short time limit): call it off the main thread.
QString linuxComputerName();
QString linuxComputerName(QDBusConnection bus, const QString& machineInfoPath);

// The PRETTY_HOSTNAME value of a machine-info text (shell-style assignment, optionally quoted); empty when absent.
QString prettyHostnameFromMachineInfo(const QByteArray& text);

} // namespace tovanel
