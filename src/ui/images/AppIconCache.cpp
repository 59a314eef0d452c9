/*
 * Resolves application identities to icons through a map of found icons, a map of dated failures
 * and a replaceable look-up, and shows one such icon in a small widget. With the default look-up
 * an index of desktop entries is built on the pool and handed over on the main thread, where
 * ready() makes each SourceAppIcon ask again. A change in a watched folder drops the failures and
 * starts another read.
 */
#include "ui/images/AppIconCache.h"

#include "platform/Clock.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "platform/linux/DesktopEntryIndex.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPainter>
#include <QPointer>

namespace tovanel {

AppIconCache& AppIconCache::shared()
{
    // Never deleted, so widgets holding a pointer to it can still use it while the process shuts
    // down.
    static auto* cache = new AppIconCache;
    return *cache;
}

AppIconCache::AppIconCache(Lookup lookup, QObject* parent)
    : QObject(parent)
    , m_lookup(std::move(lookup))
{
    // An empty function selects the default look-up, the one case that starts unready, because its
    // index does not exist yet.
    if (!m_lookup) {
        m_lookup = [this](const QString& identity) { return lookUpDesktopIcon(identity); };
        m_ready = false;
        watchApplicationFolders();
        readDesktopEntries();
    }
}

void AppIconCache::readDesktopEntries()
{
    // Reading every desktop file is disk work: it runs on the pool, and the newest read wins.
    const quint64 pass = ++m_readPass;
    QPointer<AppIconCache> self(this);
    ConcurrentPool::shared().post(Priority::Utility, [self, pass] {
        auto index = std::make_shared<const DesktopEntryIndex>(DesktopEntryIndex::defaultApplicationFolders());
        postToMain([self, pass, index] {
            // Runs on the main thread: self is null if the cache was destroyed meanwhile, and the
            // pass differs once a later read began. If reads 2 and 3 overlap, the result of 2 is
            // dropped whichever ends first.
            if (self == nullptr || pass != self->m_readPass) {
                return;
            }
            self->m_index = index;
            // The index and the flag must be set before the signal, since slots call icon()
            // straight away and it answers nothing while unready.
            self->m_ready = true;
            Q_EMIT self->ready();
        });
    });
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
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        applicationLaunched();
        readDesktopEntries();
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
    if (!m_ready) {
        return std::nullopt;
    }
    if (const auto failed = m_negativeCache.constFind(identity); failed != m_negativeCache.cend()) {
        // After a failure at 100 s, a request at 159 s is refused and one at 160 s looks again.
        if (now.secondsSince(*failed) < kRetryAfterSeconds) {
            return std::nullopt;
        }
    }
    auto looked = m_lookup(identity);
    // A null icon counts as a failure, so the found map never holds one.
    if (looked && !looked->isNull()) {
        m_cache.insert(identity, *looked);
        m_negativeCache.remove(identity);
        return looked;
    }
    // Replaces any earlier time, so the wait starts over from this failure.
    m_negativeCache.insert(identity, now);
    return std::nullopt;
}

void AppIconCache::applicationLaunched()
{
    m_negativeCache.clear();
}

std::optional<QIcon> AppIconCache::lookUpDesktopIcon(const QString& identity) const
{
    if (identity.isEmpty() || m_index == nullptr) {
        return std::nullopt;
    }
    const auto& index = m_index;
    // The identity is tried as an entry id first; only when that finds nothing does it serve as
    // the window class, for both arguments.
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
    m_readyConnection = connect(m_cache, &AppIconCache::ready, this, &SourceAppIcon::refresh);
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
    // Rounding up keeps a fractional size inside the widget: 15.5 gives a side of 16, and
    // paintEvent then centres the square with a 0.25 margin.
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
    // Asks for device pixels to stay sharp on scaled screens: 16 points at a ratio of 1.5 request
    // 24.
    const QPixmap pixmap
        = m_icon->pixmap(QSize(static_cast<int>(std::ceil(m_size * dpr)), static_cast<int>(std::ceil(m_size * dpr))));
    painter.drawPixmap(square, pixmap, QRectF(pixmap.rect()));
}

} // namespace tovanel
