#include "storage/SQLiteHistoryStore.h"
#include "storage/SQLiteHistoryStoreSupport.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tovanel {

using namespace storeinternal;

namespace {

const QString kContentMutationKey = QStringLiteral("backup.contentMutationChangedAt");
const QString kPinOrderKey = QStringLiteral("backup.pinnedOrderChangedAt");
const QString kMetaUpsert = QStringLiteral(
    "INSERT INTO meta (key, value) VALUES (?, ?)\nON CONFLICT(key) DO UPDATE SET value = excluded.value");

// The shortest decimal text that reads back to the same double, with ".0" on whole numbers (1734567890.0).
QString stampText(double value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, ec == std::errc() ? end - buffer : 0);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

// The whole text as a finite double in the C locale: optional sign, digits, point, exponent; no white space.
std::optional<double> parseStamp(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    if (begin == end) {
        return std::nullopt;
    }
    if (*begin == '+') {
        ++begin;
        if (begin == end || *begin == '-' || *begin == '+') {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [stop, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec != std::errc() || stop != end || !std::isfinite(value) || text.toLatin1() != text.toUtf8()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

StorageResult<std::optional<QString>> SQLiteHistoryStore::metaValue(DatabaseConnection& db, const QString& key)
{
    auto value = db.fetchValue(QStringLiteral("SELECT value FROM meta WHERE key = ?"), {key});
    if (!value) {
        return value.error();
    }
    return value.value().toText();
}

StorageResult<void> SQLiteHistoryStore::setMetaValue(DatabaseConnection& db, const QString& key, const QString& value)
{
    return db.execute(kMetaUpsert, StatementArguments {key, value});
}

std::optional<double> SQLiteHistoryStore::readStoredStamp(DatabaseConnection& db, const QString& key)
{
    auto value = metaValue(db, key);
    if (!value || !value.value()) {
        return std::nullopt;
    }
    return parseStamp(*value.value());
}

StorageResult<std::optional<double>> SQLiteHistoryStore::readBackupStamp(
    DatabaseConnection& db, const QString& key, const QString& kind)
{
    auto value = metaValue(db, key);
    if (!value) {
        return value.error();
    }
    if (!value.value()) {
        return std::optional<double>();
    }
    const auto parsed = parseStamp(*value.value());
    if (!parsed) {
        return StorageError::openFailed(QStringLiteral("invalid ") + kind + QStringLiteral(" backup stamp"));
    }
    return parsed;
}

StorageResult<void> SQLiteHistoryStore::bumpContentMutationStamp(DatabaseConnection& db, double now)
{
    const auto invalid = StorageError::openFailed(QStringLiteral("invalid content-mutation backup stamp"));
    if (!std::isfinite(now)) {
        return invalid;
    }
    double next = now;
    if (const auto stored = readStoredStamp(db, kContentMutationKey)) {
        const double step = std::nextafter(*stored + 0.0, std::numeric_limits<double>::infinity());
        next = step <= now ? now : step;
    }
    if (!std::isfinite(next)) {
        return invalid;
    }
    return db.execute(kMetaUpsert, StatementArguments {kContentMutationKey, stampText(next)});
}

StorageResult<void> SQLiteHistoryStore::bumpPinOrderStamp(DatabaseConnection& db, double time)
{
    return db.execute(kMetaUpsert, StatementArguments {kPinOrderKey, stampText(time)});
}

StorageResult<SQLiteHistoryStore::LiveImportFence> SQLiteHistoryStore::readLiveImportFence(DatabaseConnection& db)
{
    LiveImportFence fence;
    auto newest = db.fetchValue(QStringLiteral("SELECT max(MAX(updatedAt), MAX(lastCopiedAt)) FROM clip"));
    if (!newest) {
        return newest.error();
    }
    fence.clipStamp = newest.value().toReal();
    if (fence.clipStamp && !std::isfinite(*fence.clipStamp)) {
        return StorageError::openFailed(QStringLiteral("invalid clip backup stamp"));
    }
    auto count = db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
    if (!count) {
        return count.error();
    }
    fence.clipCount = count.value().toInteger().value_or(0);
    auto pin = readBackupStamp(db, kPinOrderKey, QStringLiteral("pin-order"));
    if (!pin) {
        return pin.error();
    }
    fence.pinStamp = pin.value();
    auto mutation = readBackupStamp(db, kContentMutationKey, QStringLiteral("content-mutation"));
    if (!mutation) {
        return mutation.error();
    }
    fence.mutationStamp = mutation.value();
    return fence;
}

StorageFuture<std::optional<Timestamp>> SQLiteHistoryStore::latestChangeDate()
{
    return m_database->pool().read([](DatabaseConnection& db) -> StorageResult<std::optional<Timestamp>> {
        auto newest = db.fetchValue(QStringLiteral("SELECT max(MAX(updatedAt), MAX(lastCopiedAt)) FROM clip"));
        if (!newest) {
            return newest.error();
        }
        const auto clipStamp = newest.value().toReal();
        if (!clipStamp) {
            return std::optional<Timestamp>();
        }
        double latest = *clipStamp;
        auto pin = readBackupStamp(db, kPinOrderKey, QStringLiteral("pin-order"));
        if (!pin) {
            return pin.error();
        }
        auto mutation = readBackupStamp(db, kContentMutationKey, QStringLiteral("content-mutation"));
        if (!mutation) {
            return mutation.error();
        }
        for (const auto& stamp : {pin.value(), mutation.value()}) {
            if (stamp) {
                latest = std::max(latest, *stamp);
            }
        }
        return std::optional<Timestamp>(Timestamp::fromUnixSeconds(latest));
    });
}

StorageResult<std::optional<QString>> SQLiteHistoryStore::metaValueBlocking(const QString& key)
{
    return m_database->pool().readSync([&](DatabaseConnection& db) { return metaValue(db, key); });
}

StorageResult<void> SQLiteHistoryStore::setMetaValueBlocking(const QString& key, const QString& value)
{
    return m_database->pool().writeSync([&](DatabaseConnection& db) { return setMetaValue(db, key, value); });
}

void SQLiteHistoryStore::checkpointWAL()
{
    static_cast<void>(m_database->checkpointTruncate());
}

} // namespace tovanel
