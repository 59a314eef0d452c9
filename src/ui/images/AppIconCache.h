#pragma once

#include "platform/Timestamp.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QFileSystemWatcher;

namespace tovanel {

// Icons of applications named by their identity (GTK application id, desktop-entry id or WM_CLASS): found once and
// kept for the life of the process. A failed look-up is not repeated for 60 seconds, and any application launched
// (here: a change in the XDG applications folders, where installs and updates land) lifts that wait. Main thread.
class AppIconCache final : public QObject {
    Q_OBJECT
public:
    static constexpr double kRetryAfterSeconds = 60;

    using Lookup = std::function<std::optional<QIcon>(const QString& identity)>;

    static AppIconCache& shared();

    // The default look-up reads the desktop entries; tests give their own.
    explicit AppIconCache(Lookup lookup = {}, QObject* parent = nullptr);
    ~AppIconCache() override;

    std::optional<QIcon> icon(const QString& identity, Timestamp now);
    std::optional<QIcon> icon(const QString& identity);

    // Every failed identity becomes unresolved again; found icons stay.
    void applicationLaunched();

    // Whether look-ups can run: always with a given look-up; with the default one, once the desktop entries have
    // been read on the background pool. Until then icon() answers nothing and remembers no failure.
    bool isReady() const { return m_ready; }

Q_SIGNALS:
    // The desktop entries were (re)read: views that found nothing may ask again.
    void ready();

private:
    void watchApplicationFolders();
    void readDesktopEntries();
    std::optional<QIcon> lookUpDesktopIcon(const QString& identity) const;

    Lookup m_lookup;
    QHash<QString, QIcon> m_cache;
    QHash<QString, Timestamp> m_negativeCache;
    QFileSystemWatcher* m_watcher = nullptr;
    bool m_ready = true;
    std::shared_ptr<const class DesktopEntryIndex> m_index;
    quint64 m_readPass = 0;
};

// The icon of an application in a square of `size` points, or nothing at all (no space taken) when there is none.
class SourceAppIcon final : public QWidget {
    Q_OBJECT
public:
    SourceAppIcon(
        const std::optional<QString>& identity, double size, QWidget* parent = nullptr, AppIconCache* cache = nullptr);

    void setIdentity(const std::optional<QString>& identity);
    bool hasIcon() const { return m_icon.has_value(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    std::optional<QString> m_identity;
    double m_size;
    AppIconCache* m_cache;
    std::optional<QIcon> m_icon;
    QMetaObject::Connection m_readyConnection;
};

} // namespace tovanel
