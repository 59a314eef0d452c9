/*
 * Finds the icon for an application identity through a lookup function and remembers both
 * outcomes: found icons in one map, the time of each failure in another, so a repeated request can
 * be answered without a lookup. The default lookup reads an index of desktop entries shared by the
 * whole process; a change in a watched applications folder drops that index and forgets the
 * failures. The widget below asks the cache when it is built or given an identity, and shrinks to
 * nothing when there is no icon.
 */
#include "ui/AppIconCache.h"

#include "platform/Clock.h"
#include "platform/linux/DesktopEntryIndex.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPainter>

namespace tovanel {

namespace {

// The index of desktop entries, read on first use and again after the applications folders change.
std::unique_ptr<DesktopEntryIndex>& desktopIndex()
{
    static std::unique_ptr<DesktopEntryIndex> index;
    return index;
}

} // namespace

AppIconCache& AppIconCache::shared()
{
    static auto* cache = new AppIconCache;
    return *cache;
}

AppIconCache::AppIconCache(Lookup lookup, QObject* parent)
    : QObject(parent)
    , m_lookup(std::move(lookup))
{
    // Only the default lookup reads the applications folders, so a cache given its own lookup gets
    // no watcher.
    if (!m_lookup) {
        m_lookup = &AppIconCache::lookUpDesktopIcon;
        watchApplicationFolders();
    }
}

AppIconCache::~AppIconCache() = default;

void AppIconCache::watchApplicationFolders()
{
    m_watcher = new QFileSystemWatcher(this);
    for (const QString& folder : DesktopEntryIndex::defaultApplicationFolders()) {
        if (QFileInfo(folder).isDir()) {
            m_watcher->addPath(folder);
        }
    }
    // The index is rebuilt at the next lookup, not here. Failures must go too, or an application
    // just installed could stay without an icon until its retry time; icons already found are
    // kept.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        desktopIndex().reset();
        applicationLaunched();
    });
}

std::optional<QIcon> AppIconCache::icon(const QString& identity)
{
    return icon(identity, Clock::system().now());
}

std::optional<QIcon> AppIconCache::icon(const QString& identity, Timestamp now)
{
    if (const auto found = m_cache.constFind(identity); found != m_cache.cend()) {
        return *found;
    }
    // A failure is believed until kRetryAfterSeconds have passed; then the lookup runs again, and
    // another failure restarts the wait from now.
    if (const auto failed = m_negativeCache.constFind(identity); failed != m_negativeCache.cend()) {
        if (now.secondsSince(*failed) < kRetryAfterSeconds) {
            return std::nullopt;
        }
    }
    auto looked = m_lookup(identity);
    if (looked && !looked->isNull()) {
        m_cache.insert(identity, *looked);
        m_negativeCache.remove(identity);
        return looked;
    }
    m_negativeCache.insert(identity, now);
    return std::nullopt;
}

void AppIconCache::applicationLaunched()
{
    m_negativeCache.clear();
}

std::optional<QIcon> AppIconCache::lookUpDesktopIcon(const QString& identity)
{
    if (identity.isEmpty()) {
        return std::nullopt;
    }
    auto& index = desktopIndex();
    if (index == nullptr) {
        index = std::make_unique<DesktopEntryIndex>(DesktopEntryIndex::defaultApplicationFolders());
    }
    // An entry with this exact id wins; failing that, the identity is matched as a window class.
    auto entry = index->byId(identity);
    if (!entry) {
        entry = index->forWindowClass(identity, identity);
    }
    if (!entry || entry->icon.isEmpty()) {
        return std::nullopt;
    }
    QIcon icon = QDir::isAbsolutePath(entry->icon) ? QIcon(entry->icon) : QIcon::fromTheme(entry->icon);
    if (icon.isNull()) {
        return std::nullopt;
    }
    return icon;
}

SourceAppIcon::SourceAppIcon(const std::optional<QString>& identity, double size, QWidget* parent, AppIconCache* cache)
    : QWidget(parent)
    , m_identity(identity)
    , m_size(size)
    , m_cache(cache != nullptr ? cache : &AppIconCache::shared())
{
    refresh();
}

void SourceAppIcon::setIdentity(const std::optional<QString>& identity)
{
    m_identity = identity;
    refresh();
}

void SourceAppIcon::refresh()
{
    m_icon = m_identity ? m_cache->icon(*m_identity) : std::nullopt;
    // Rounded up so that a fractional size is not clipped: 17.5 gives a side of 18, and paintEvent
    // then insets the square by 0.25.
    const int side = m_icon ? static_cast<int>(std::ceil(m_size)) : 0;
    setFixedSize(side, side);
    updateGeometry();
    update();
}

QSize SourceAppIcon::sizeHint() const
{
    const int side = m_icon ? static_cast<int>(std::ceil(m_size)) : 0;
    return {side, side};
}

void SourceAppIcon::paintEvent(QPaintEvent*)
{
    if (!m_icon) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF square((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
    const qreal dpr = devicePixelRatioF();
    // The icon may hand back a smaller pixmap than asked for, so the whole of it is stretched over
    // the square.
    const QPixmap pixmap
        = m_icon->pixmap(QSize(static_cast<int>(std::ceil(m_size * dpr)), static_cast<int>(std::ceil(m_size * dpr))));
    painter.drawPixmap(square, pixmap, QRectF(pixmap.rect()));
}

} // namespace tovanel
