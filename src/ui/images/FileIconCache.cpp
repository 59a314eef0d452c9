#include "ui/images/FileIconCache.h"

#include "clipboard/FilePathBytes.h"
#include "platform/BytePathFile.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QStandardPaths>

namespace tovanel {

namespace {

// A desktop without a theme of its own for Qt (a bare window manager, no platform theme) leaves Qt with none or on
// "hicolor", which has almost no type icons, and every file drew the same blank page: the first common theme
// installed takes its place. A desktop's own theme is kept, the installed one standing behind it.
void useAnInstalledThemeOnABareDesktop()
{
    static const bool done = [] {
        const bool bare = QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor");
        if (!bare && !QIcon::fallbackThemeName().isEmpty() && QIcon::fallbackThemeName() != QLatin1String("hicolor"))
            return true;
        // The data folders' icons too: without a platform theme Qt searches only its resources.
        QStringList folders = QIcon::themeSearchPaths();
        for (const QString& folder : QStandardPaths::locateAll(
                 QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory)) {
            if (!folders.contains(folder))
                folders.append(folder);
        }
        if (folders != QIcon::themeSearchPaths())
            QIcon::setThemeSearchPaths(folders);
        for (const char* name : {"Adwaita", "breeze", "Papirus", "elementary", "gnome", "Tango", "oxygen"}) {
            for (const QString& folder : folders) {
                if (!QFileInfo::exists(
                        folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("/index.theme")))
                    continue;
                if (bare)
                    QIcon::setThemeName(QString::fromLatin1(name));
                else
                    QIcon::setFallbackThemeName(QString::fromLatin1(name));
                return true;
            }
        }
        return true;
    }();
    Q_UNUSED(done);
}

QIcon themeIcon(const QStringList& names)
{
    useAnInstalledThemeOnABareDesktop();
    for (const QString& name : names) {
        const QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull())
            return icon;
    }
    return {};
}

bool saysNothingOfItsType(const QString& path)
{
    static const QMimeDatabase database;
    return database.mimeTypeForFile(QFileInfo(path).fileName(), QMimeDatabase::MatchExtension).isDefault();
}

} // namespace

QIcon FileIconCache::iconForName(const QString& path)
{
    // By name only: no disk access on the main thread.
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(QFileInfo(path).fileName(), QMimeDatabase::MatchExtension);
    const QIcon icon = themeIcon({type.iconName(), type.genericIconName()});
    if (!icon.isNull())
        return icon;
    static QFileIconProvider provider;
    return provider.icon(QFileIconProvider::File);
}

QIcon FileIconCache::folderIcon()
{
    const QIcon icon = themeIcon({QStringLiteral("folder"), QStringLiteral("inode-directory")});
    if (!icon.isNull())
        return icon;
    static QFileIconProvider provider;
    return provider.icon(QFileIconProvider::Folder);
}

FileIconCache& FileIconCache::shared()
{
    static FileIconCache cache;
    return cache;
}

FileIconCache::FileIconCache(Lookup lookup, FolderProbe folderProbe)
    : m_lookup(lookup ? std::move(lookup) : Lookup(iconForName))
    , m_folderProbe(folderProbe ? std::move(folderProbe) : FolderProbe([](const QString& path) {
        // Its bytes: a name that is not UTF-8 comes escaped (FilePathBytes).
        const auto facts = BytePathFile::facts(FilePathBytes::unescaped(path));
        return facts && facts->isFolder;
    }))
{ }

QIcon FileIconCache::icon(const QString& path)
{
    if (auto hit = m_cache.object(path)) {
        return *hit;
    }
    ++m_resolveCount;
    const bool folder = path.endsWith(QLatin1Char('/')) && path.size() > 1;
    QIcon icon = folder ? folderIcon() : m_lookup(path);
    m_cache.insert(path, icon, 1);
    if (!folder && !m_probed.contains(path) && saysNothingOfItsType(path)) {
        m_probed.insert(path);
        QPointer<FileIconCache> self(this);
        ConcurrentPool::shared().post(Priority::Utility, [self, path, probe = m_folderProbe] {
            if (!probe(path))
                return;
            postToMain([self, path] {
                if (!self)
                    return;
                self->m_cache.insert(path, folderIcon(), 1);
                Q_EMIT self->iconChanged(path);
            });
        });
    }
    return icon;
}

} // namespace tovanel
