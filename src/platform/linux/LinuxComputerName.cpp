/*
 * Tries three sources in turn: a D-Bus property read, a parsed text file, then Qt's host name,
 * which is returned as it is. A step that fails or gives an empty name is passed over silently.
 * The parser works on bytes alone, so it needs neither a bus nor a file.
 */
#include "platform/linux/LinuxComputerName.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QFile>
#include <QSysInfo>

namespace tovanel {

QString prettyHostnameFromMachineInfo(const QByteArray& text)
{
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (!line.startsWith("PRETTY_HOSTNAME="))
            continue;
        QString value = QString::fromUtf8(line.mid(int(qstrlen("PRETTY_HOSTNAME="))));
        // A lone quote mark is both front and back, so the size check keeps it from being stripped
        // as a pair.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
            const QChar quote = value.front();
            value = value.mid(1, value.size() - 2);
            if (quote == u'"') {
                QString unescaped;
                for (qsizetype i = 0; i < value.size(); ++i) {
                    // Between double quotes, a backslash is dropped and the character after it
                    // kept; one at the very end stays.
                    if (value.at(i) == u'\\' && i + 1 < value.size())
                        ++i;
                    unescaped.append(value.at(i));
                }
                value = unescaped;
            }
        }
        // The first assignment found ends the search, even when its value is empty.
        return value;
    }
    return {};
}

QString linuxComputerName(QDBusConnection bus, const QString& machineInfoPath)
{
    if (bus.isConnected()) {
        QDBusInterface hostnamed(QStringLiteral("org.freedesktop.hostname1"),
            QStringLiteral("/org/freedesktop/hostname1"), QStringLiteral("org.freedesktop.DBus.Properties"), bus);
        hostnamed.setTimeout(1000);
        const QDBusReply<QVariant> reply = hostnamed.call(
            QStringLiteral("Get"), QStringLiteral("org.freedesktop.hostname1"), QStringLiteral("PrettyHostname"));
        if (reply.isValid()) {
            const QString pretty = reply.value().toString();
            // An empty property is still a valid reply, so it has to fall through to the file too.
            if (!pretty.isEmpty())
                return pretty;
        }
    }
    QFile machineInfo(machineInfoPath);
    if (machineInfo.open(QIODevice::ReadOnly)) {
        const QString pretty = prettyHostnameFromMachineInfo(machineInfo.readAll());
        if (!pretty.isEmpty())
            return pretty;
    }
    return QSysInfo::machineHostName();
}

QString linuxComputerName()
{
    return linuxComputerName(QDBusConnection::systemBus(), QStringLiteral("/etc/machine-info"));
}

} // namespace tovanel
