#include "ui/images/FileIconCache.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

namespace tovanel {

namespace {

QIcon desktopIcon(const QString& path)
{
    // By name only: no disk access on the main thread.
    const QFileInfo info(path);
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull()) {
        icon = QIcon::fromTheme(type.genericIconName());
    }
    if (icon.isNull()) {
        static QFileIconProvider provider;
        icon = provider.icon(QFileIconProvider::File);
    }
    return icon;
}

} // namespace

FileIconCache& FileIconCache::shared()
{
    static FileIconCache cache;
    return cache;
}

FileIconCache::FileIconCache(Lookup lookup)
    : m_lookup(lookup ? std::move(lookup) : Lookup(desktopIcon))
{ }

QIcon FileIconCache::icon(const QString& path)
{
    if (auto hit = m_cache.object(path)) {
        return *hit;
    }
    ++m_resolveCount;
    QIcon icon = m_lookup(path);
    m_cache.insert(path, icon, 1);
    return icon;
}

} // namespace tovanel
