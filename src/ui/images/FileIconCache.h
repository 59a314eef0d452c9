#pragma once

#include "ui/images/CostLimitedCache.h"

#include <QIcon>
#include <QString>

#include <functional>

namespace tovanel {

// The desktop's icon for a file path, looked up once and then served from memory by path (the 256 most recently
// used), so scrolling never asks the icon theme again for a path already seen. The icon is the icon theme's for the
// type the name's extension gives; no disk access, so a missing file gets the icon of its name. Main thread.
class FileIconCache {
public:
    static constexpr int kCountLimit = 256;
    using Lookup = std::function<QIcon(const QString& path)>;

    static FileIconCache& shared();
    // The default look-up asks Qt's file icon provider; tests give their own.
    explicit FileIconCache(Lookup lookup = {});

    QIcon icon(const QString& path);
    // How many look-ups missed the cache.
    int resolveCount() const { return m_resolveCount; }

private:
    Lookup m_lookup;
    CostLimitedCache<QIcon> m_cache {kCountLimit, kCountLimit};
    int m_resolveCount = 0;
};

} // namespace tovanel
