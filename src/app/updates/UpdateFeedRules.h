#pragma once

#include "platform/Timestamp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

namespace tovanel {

// The rules of the update check, free of any network or clock: which addresses may be fetched, the request headers
// that describe this computer, how the small JSON feed is read, how versions compare and when an automatic check is
// due.
namespace UpdateFeedRules {

// The longest a feed request may take, and the largest feed body read; a larger one is dropped unread.
inline constexpr int kRequestTimeLimitMs = 15000;
inline constexpr qint64 kMaximumFeedBytes = 64 * 1024;
// Automatic checks run at most once in this many seconds.
inline constexpr double kAutomaticCheckIntervalSeconds = 24 * 60 * 60;

enum class FeedError {
    insecureAddress, // the feed address is missing, not a URL or not https
    transport, // no answer: network, TLS, timeout, HTTP status, a redirect to a less safe scheme
    tooLarge, // the body is over kMaximumFeedBytes
    malformed, // not a JSON object with a version and an https page
};

struct FeedEntry {
    QString version;
    QUrl page;
    bool operator==(const FeedEntry&) const = default;
};

using Header = std::pair<QByteArray, QByteArray>;

// Only https addresses with a host are fetched.
bool mayFetch(const QUrl& address);

// The kernel release's first three numbers joined by "." ("6.1.0-18-amd64" gives "6.1.0"; missing ones are 0);
// "0.0.0" when it starts with no number.
QString kernelVersion(const QString& kernelRelease);

// "X-Tovanel-OS", "X-Tovanel-Arch", then "X-Tovanel-Lang" with the first preferred language, left out when there is
// none.
QList<Header> requestHeaders(
    const QString& kernelRelease, const QString& architecture, const QStringList& preferredLanguages);

// The feed: a JSON object with "version" (dotted numbers) and "page" (an https address). Anything else, or a body
// over the size limit, is an error.
std::optional<FeedEntry> parseFeed(const QByteArray& body, FeedError* error = nullptr);

// Dotted decimal versions compared number by number, a missing number counting as 0 ("1.2" equals "1.2.0"). A text
// that is not such a version has no order: nothing.
std::optional<int> compareVersions(const QString& left, const QString& right);
// Whether the feed names a version newer than the running one.
bool isNewer(const FeedEntry& entry, const QString& runningVersion);

// Whether an automatic check is due: automatic checks on, and no check yet, one a day or more ago, or a last check in
// the future (the clock was set back).
bool automaticCheckDue(bool automaticChecks, const std::optional<Timestamp>& lastCheck, Timestamp now);

} // namespace UpdateFeedRules

} // namespace tovanel
