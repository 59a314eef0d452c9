// A stand-in service on a session bus, for the end-to-end tests: it owns one well-known name and either never answers
// (a key store that hangs) or answers as a notification server. Every call it receives is written to stdout as one
// line, "<interface>.<member>" followed by the call's text arguments, so the test sees what was asked.
//
//   e2e-dbus-stand-in silent <name>      own <name>, never reply to anything
//   e2e-dbus-stand-in notifications      own org.freedesktop.Notifications and answer as a notification server
//   e2e-dbus-stand-in file-manager       own org.freedesktop.FileManager1 and answer ShowItems
//
// It prints "ready" once the name is owned, and runs until it is killed.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariant>

#include <cstdio>

namespace {

void record(const QDBusMessage& message)
{
    QStringList texts;
    for (const QVariant& argument : message.arguments()) {
        if (argument.metaType().id() == QMetaType::QString) {
            texts.append(argument.toString());
        } else if (argument.metaType().id() == QMetaType::QStringList) {
            texts.append(argument.toStringList().join(QLatin1Char(' ')));
        }
    }
    const QByteArray line = (message.interface() + QLatin1Char('.') + message.member() + QLatin1Char('\t')
                                + texts.join(QLatin1Char('\t')))
                                .toUtf8()
        + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

class StandIn final : public QDBusVirtualObject {
public:
    explicit StandIn(bool answer)
        : m_answer(answer)
    { }

    QString introspect(const QString&) const override { return QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        record(message);
        if (!m_answer) {
            return true; // taken, and never answered
        }
        QDBusMessage reply;
        if (message.member() == QLatin1String("Notify")) {
            reply = message.createReply(QVariant::fromValue(1U));
        } else if (message.member() == QLatin1String("GetCapabilities")) {
            reply = message.createReply(QVariant::fromValue(QStringList {QStringLiteral("body")}));
        } else if (message.member() == QLatin1String("ShowItems")) {
            reply = message.createReply();
        } else if (message.member() == QLatin1String("GetServerInformation")) {
            reply = message.createReply(QVariantList {
                QStringLiteral("e2e"), QStringLiteral("tovanel"), QStringLiteral("1"), QStringLiteral("1.2")});
        } else {
            reply = message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("not offered by the stand-in"));
        }
        connection.send(reply);
        return true;
    }

private:
    bool m_answer;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool notifications = arguments.value(0) == QLatin1String("notifications");
    const bool fileManager = arguments.value(0) == QLatin1String("file-manager");
    const QString name = notifications ? QStringLiteral("org.freedesktop.Notifications")
        : fileManager                  ? QStringLiteral("org.freedesktop.FileManager1")
                                       : arguments.value(1);
    if (!notifications && !fileManager && (arguments.value(0) != QLatin1String("silent") || name.isEmpty())) {
        std::fprintf(stderr, "usage: e2e-dbus-stand-in silent <name> | notifications | file-manager\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    StandIn standIn(notifications || fileManager);
    if (!bus.isConnected() || !bus.registerVirtualObject(QStringLiteral("/"), &standIn, QDBusConnection::SubPath)
        || !bus.registerService(name)) {
        std::fprintf(stderr, "could not own %s on the session bus\n", name.toUtf8().constData());
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
