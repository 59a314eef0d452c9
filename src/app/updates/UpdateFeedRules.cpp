/*
 * Holds the decisions of the update check as plain functions of their arguments. The request side
 * builds the headers and judges addresses; the answer side parses the feed body, then compares its
 * version with the running one. Parsing and comparing share versionNumbers(), so a version that
 * parseFeed() accepts can also be ordered. The page named by the feed must pass the same
 * mayFetch() test as a feed address.
 */
#include "app/updates/UpdateFeedRules.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace tovanel::UpdateFeedRules {

bool mayFetch(const QUrl& address)
{
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty();
}

QString kernelVersion(const QString& kernelRelease)
{
    // Read by hand: this runs at every launch, where a regular expression would bring the expression compiler and
    // its just-in-time code (some hundred kilobytes of pages) into the start for three numbers. Each number after
    // the first follows a "."; the first one missing ends the reading.
    const QString release = kernelRelease.trimmed();
    const auto isDigit = [&release](qsizetype at) {
        return at < release.size() && release.at(at) >= QLatin1Char('0') && release.at(at) <= QLatin1Char('9');
    };
    QStringList parts;
    qsizetype position = 0;
    // For "5.15-rc1" the loop takes 5 and 15, stops at "-" where a "." is needed, and the padding
    // below makes it "5.15.0". A "." with no digit after it ends the reading too.
    while (parts.size() < 3) {
        qsizetype start = position;
        if (!parts.isEmpty()) {
            if (start >= release.size() || release.at(start) != QLatin1Char('.'))
                break;
            ++start;
        }
        qsizetype end = start;
        while (isDigit(end))
            ++end;
        if (end == start)
            break;
        // The trip through a number drops leading zeros: "01" becomes "1".
        parts.append(QString::number(QStringView(release).sliced(start, end - start).toULongLong()));
        position = end;
    }
    while (parts.size() < 3)
        parts.append(QStringLiteral("0"));
    return parts.join(QLatin1Char('.'));
}

QList<Header> requestHeaders(
    const QString& kernelRelease, const QString& architecture, const QStringList& preferredLanguages)
{
    QList<Header> headers {
        {QByteArrayLiteral("X-Tovanel-OS"), kernelVersion(kernelRelease).toLatin1()},
        {QByteArrayLiteral("X-Tovanel-Arch"), architecture.toLatin1()},
    };
    if (!preferredLanguages.isEmpty() && !preferredLanguages.first().isEmpty())
        headers.append({QByteArrayLiteral("X-Tovanel-Lang"), preferredLanguages.first().toUtf8()});
    return headers;
}

namespace {

// Accepts one to four numbers of at most nine digits, so the conversion below cannot overflow; a
// sign, a suffix such as "-beta" or an empty text gives nothing.
std::optional<QList<qulonglong>> versionNumbers(const QString& version)
{
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){0,3}$"));
    if (!dotted.match(version).hasMatch())
        return std::nullopt;
    QList<qulonglong> numbers;
    for (const QString& part : version.split(QLatin1Char('.')))
        numbers.append(part.toULongLong());
    return numbers;
}

std::optional<FeedEntry> fail(FeedError* error, FeedError kind)
{
    if (error)
        *error = kind;
    return std::nullopt;
}

} // namespace

std::optional<FeedEntry> parseFeed(const QByteArray& body, FeedError* error)
{
    // A body of exactly 65536 bytes is still read; the check comes before the parser sees any of
    // it.
    if (body.size() > kMaximumFeedBytes)
        return fail(error, FeedError::tooLarge);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(error, FeedError::malformed);
    const QJsonObject object = document.object();
    // A missing or non-string value becomes an empty string here, which the version test below
    // refuses; a missing page likewise gives an invalid URL.
    const QString version = object.value(QLatin1String("version")).toString();
    const QUrl page(object.value(QLatin1String("page")).toString(), QUrl::StrictMode);
    if (!versionNumbers(version) || !mayFetch(page))
        return fail(error, FeedError::malformed);
    return FeedEntry {version, page};
}

std::optional<int> compareVersions(const QString& left, const QString& right)
{
    const auto a = versionNumbers(left);
    const auto b = versionNumbers(right);
    if (!a || !b)
        return std::nullopt;
    // The first difference decides, by number and not by text: "1.10" against "1.9.3" is equal at
    // 1, then 10 beats 9, so the result is 1 and the 3 is never looked at.
    for (qsizetype i = 0; i < std::max(a->size(), b->size()); ++i) {
        const qulonglong x = i < a->size() ? a->at(i) : 0;
        const qulonglong y = i < b->size() ? b->at(i) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool isNewer(const FeedEntry& entry, const QString& runningVersion)
{
    const std::optional<int> order = compareVersions(entry.version, runningVersion);
    // Versions that cannot be ordered count as not newer.
    return order && *order > 0;
}

bool automaticCheckDue(bool automaticChecks, const std::optional<Timestamp>& lastCheck, Timestamp now)
{
    if (!automaticChecks)
        return false;
    if (!lastCheck)
        return true;
    // In seconds: 86399 is not yet due, 86400 is, and so is -1.
    const double elapsed = now.secondsSince(*lastCheck);
    return elapsed < 0 || elapsed >= kAutomaticCheckIntervalSeconds;
}

} // namespace tovanel::UpdateFeedRules
