/*
 * Reads and writes text entries of the meta table and keeps change stamps on top of them as
 * decimal text. Both bumps write through the same upsert. The fence and the latest change combine
 * the two stamps with the newest clip times and fail on a stamp that does not parse, whereas the
 * content bump treats such a stamp as absent.
 */
#include "storage/HistoryMeta.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tovanel {

namespace {

const QString kContentMutationKey = QStringLiteral("backup.contentMutationChangedAt");
const QString kPinOrderKey = QStringLiteral("backup.pinnedOrderChangedAt");
const QString kMetaUpsert = QStringLiteral(
    "INSERT INTO meta (key, value) VALUES (?, ?)\nON CONFLICT(key) DO UPDATE SET value = excluded.value");

// The shortest decimal text that reads back to the same double, with ".0" on whole numbers (1734567890.0).
QString stampText(double value)
{
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, ec == std::errc() ? end - buffer : 0);
    // Only bare digits get the suffix: 5 becomes "5.0", while "1e+30", "inf" and "nan" are caught
    // by their "e" or "n".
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
    // std::from_chars takes no leading plus, so it is skipped here. A second sign is refused,
    // since "+-5" would otherwise read as -5.
    if (*begin == '+') {
        ++begin;
        if (begin == end || *begin == '-' || *begin == '+') {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [stop, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // The number must fill the whole text: "12x" stops before the "x" and fails. std::from_chars
    // also accepts "inf" and "nan", hence the finite check. The Latin-1 and UTF-8 forms agree only
    // for pure ASCII.
    if (ec != std::errc() || stop != end || !std::isfinite(value) || text.toLatin1() != text.toUtf8()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

StorageResult<std::optional<QString>> HistoryMeta::value(const QString& key)
{
    auto value = m_db.fetchValue(QStringLiteral("SELECT value FROM meta WHERE key = ?"), {key});
    if (!value) {
        return value.error();
    }
    return value.value().toText();
}

StorageResult<void> HistoryMeta::setValue(const QString& key, const QString& value)
{
    return m_db.execute(kMetaUpsert, StatementArguments {key, value});
}

std::optional<double> HistoryMeta::storedStamp(const QString& key)
{
    auto stored = value(key);
    // A failed read also ends up as nothing here; a caller that must tell it from a missing entry
    // uses backupStamp.
    if (!stored || !stored.value()) {
        return std::nullopt;
    }
    return parseStamp(*stored.value());
}

StorageResult<std::optional<double>> HistoryMeta::backupStamp(const QString& key, const QString& kind)
{
    auto stored = value(key);
    if (!stored) {
        return stored.error();
    }
    if (!stored.value()) {
        return std::optional<double>();
    }
    const auto parsed = parseStamp(*stored.value());
    if (!parsed) {
        return StorageError::openFailed(QStringLiteral("invalid ") + kind + QStringLiteral(" backup stamp"));
    }
    return parsed;
}

StorageResult<void> HistoryMeta::bumpContentMutationStamp(double now)
{
    const auto invalid = StorageError::openFailed(QStringLiteral("invalid content-mutation backup stamp"));
    if (!std::isfinite(now)) {
        return invalid;
    }
    double next = now;
    if (const auto stored = storedStamp(kContentMutationKey)) {
        // The smallest double above the stored stamp. With 100 stored, a `now` of 105 is taken as
        // it is, while 100 or 90 gives the value just above 100.
        const double step = std::nextafter(*stored + 0.0, std::numeric_limits<double>::infinity());
        next = step <= now ? now : step;
    }
    // Stepping up from the largest finite double gives infinity, which parseStamp would refuse on
    // the next read.
    if (!std::isfinite(next)) {
        return invalid;
    }
    return m_db.execute(kMetaUpsert, StatementArguments {kContentMutationKey, stampText(next)});
}

StorageResult<void> HistoryMeta::bumpPinOrderStamp(double time)
{
    // Unlike the content stamp, this one is replaced without looking at the stored value, so it
    // can also move back.
    return m_db.execute(kMetaUpsert, StatementArguments {kPinOrderKey, stampText(time)});
}

StorageResult<HistoryMeta::LiveImportFence> HistoryMeta::liveImportFence()
{
    LiveImportFence fence;
    // The inner MAX calls aggregate over the rows; the outer max with two arguments is SQLite's
    // scalar function. On an empty table it yields NULL, which leaves clipStamp empty.
    auto newest = m_db.fetchValue(QStringLiteral("SELECT max(MAX(updatedAt), MAX(lastCopiedAt)) FROM clip"));
    if (!newest) {
        return newest.error();
    }
    fence.clipStamp = newest.value().toReal();
    if (fence.clipStamp && !std::isfinite(*fence.clipStamp)) {
        return StorageError::openFailed(QStringLiteral("invalid clip backup stamp"));
    }
    auto count = m_db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
    if (!count) {
        return count.error();
    }
    fence.clipCount = count.value().toInteger().value_or(0);
    auto pin = backupStamp(kPinOrderKey, QStringLiteral("pin-order"));
    if (!pin) {
        return pin.error();
    }
    fence.pinStamp = pin.value();
    auto mutation = backupStamp(kContentMutationKey, QStringLiteral("content-mutation"));
    if (!mutation) {
        return mutation.error();
    }
    fence.mutationStamp = mutation.value();
    return fence;
}

StorageResult<std::optional<Timestamp>> HistoryMeta::latestChange()
{
    auto newest = m_db.fetchValue(QStringLiteral("SELECT max(MAX(updatedAt), MAX(lastCopiedAt)) FROM clip"));
    if (!newest) {
        return newest.error();
    }
    const auto clipStamp = newest.value().toReal();
    // Without clips the result is nothing, even if backup stamps are still stored.
    if (!clipStamp) {
        return std::optional<Timestamp>();
    }
    double latest = *clipStamp;
    auto pin = backupStamp(kPinOrderKey, QStringLiteral("pin-order"));
    if (!pin) {
        return pin.error();
    }
    auto mutation = backupStamp(kContentMutationKey, QStringLiteral("content-mutation"));
    if (!mutation) {
        return mutation.error();
    }
    // With clips at 100, a pin stamp of 120 and no mutation stamp, the result is 120.
    for (const auto& stamp : {pin.value(), mutation.value()}) {
        if (stamp) {
            latest = std::max(latest, *stamp);
        }
    }
    return std::optional<Timestamp>(Timestamp::fromUnixSeconds(latest));
}

} // namespace tovanel
