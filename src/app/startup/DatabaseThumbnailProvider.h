#pragma once

#include "ui/images/ImageCache.h"

#include <functional>
#include <memory>

namespace tovanel {

class SQLiteHistoryStore;

// The history's stored thumbnails for the image cache. Each request reads from the database store the application
// holds at that moment (none: no data), so a store that was let go is never read; a database error gives no data, and
// the image cache then makes the thumbnail from the blob. Called and answered on the main thread.
class DatabaseThumbnailProvider final : public StoredThumbnailProvider {
public:
    using CurrentStore = std::function<std::shared_ptr<SQLiteHistoryStore>()>;

    explicit DatabaseThumbnailProvider(CurrentStore currentStore);

    void thumbnailData(const QUuid& itemID, std::function<void(std::optional<QByteArray>)> done) override;

private:
    CurrentStore m_currentStore;
};

} // namespace tovanel
