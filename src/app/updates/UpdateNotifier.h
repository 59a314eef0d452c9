#pragma once

#include <QHash>
#include <QObject>
#include <QUrl>

#include <functional>

namespace tovanel {

// The desktop notification that a newer version is out, "Tovanel %1 is available", whose action opens the version's
// page in the browser. Through the session bus's notification service when there is one (asked without waiting),
// else through the fallback the owner gives (the tray's balloon, without the action).
class UpdateNotifier final : public QObject {
    Q_OBJECT

public:
    using OpenPage = std::function<void(const QUrl&)>;
    using Fallback = std::function<void(const QString& title, const QString& body)>;

    UpdateNotifier(bool sessionBus, OpenPage openPage, Fallback fallback, QObject* parent = nullptr);

    static QString title(const QString& version);
    void notify(const QString& version, const QUrl& page);

private Q_SLOTS:
    void actionInvoked(uint id, const QString& actionKey);

private:
    bool m_sessionBus;
    OpenPage m_openPage;
    Fallback m_fallback;
    QHash<uint, QUrl> m_pages;
};

} // namespace tovanel
