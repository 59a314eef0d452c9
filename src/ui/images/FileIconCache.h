#pragma once

#include "ui/images/CostLimitedCache.h"

#include <QIcon>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

namespace tovanel {

// The desktop's icon for a file path, looked up once and then served from memory by path (the 256 most recently
// used), so scrolling never asks the icon theme again for a path already seen. The icon is the icon theme's for the
// type the name's extension gives (QMimeDatabase), with no disk access on the main thread, so a missing file gets the
// icon of its name. A name whose type says nothing (no extension: perhaps a folder) is looked at once on the pool,
// and a folder then gets the folder's icon: `iconChanged` names the path, so painters draw again. Main thread.
class FileIconCache final : public QObject {
    Q_OBJECT
public:
    static constexpr int kCountLimit = 256;
    using Lookup = std::function<QIcon(const QString& path)>;
    // Whether the path is a folder; run on the pool.
    using FolderProbe = std::function<bool(const QString& path)>;

    static FileIconCache& shared();
    // The default look-up asks the icon theme by the name's type; tests give their own.
    explicit FileIconCache(Lookup lookup = {}, FolderProbe folderProbe = {});

    QIcon icon(const QString& path);
    // How many look-ups missed the cache.
    int resolveCount() const { return m_resolveCount; }

    // The icon theme's icon for a name (by its type), and for a folder.
    static QIcon iconForName(const QString& path);
    static QIcon folderIcon();

Q_SIGNALS:
    void iconChanged(const QString& path);

private:
    Lookup m_lookup;
    FolderProbe m_folderProbe;
    CostLimitedCache<QIcon> m_cache {kCountLimit, kCountLimit};
    QSet<QString> m_probed;
    int m_resolveCount = 0;
};

} // namespace tovanel
