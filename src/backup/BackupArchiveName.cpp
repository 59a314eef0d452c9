/*
 * Writes and reads archive names made of a prefix, a local-time stamp, an optional tag and an
 * extension, and chooses which archives rotation removes. Reading goes through one parser: stem
 * strips prefix and extension, then the stamp and tag are checked, and names that fail count as
 * unrecognised. Pruning sorts the recognised names, narrows them to one tag and returns those past
 * the keep count. The tag of the running machine is worked out once per process, so a name source
 * has to be set before hostTag is first called.
 */
#include "backup/BackupArchiveName.h"

#include <QDateTime>
#include <QSysInfo>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace tovanel::BackupArchiveName {

namespace {

// The length of kPattern's output: 10 for the date, 1 for the dash, 6 for the time.
constexpr qsizetype kTimestampLength = 17;
constexpr qsizetype kMaxTagLength = 24;
const QString kPattern = QStringLiteral("yyyy-MM-dd-HHmmss");

} // namespace

bool isTimestamp(const QString& text);

namespace {

bool isAsciiAlnum(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isTagText(QStringView text)
{
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'-' || isAsciiAlnum(c); });
}

void trimDashes(QString& text)
{
    while (text.startsWith(u'-'))
        text.remove(0, 1);
    while (text.endsWith(u'-'))
        text.chop(1);
}

// A recognised name's timestamp and tag, from one reading of the name.
struct Parsed {
    QStringView stamp;
    QStringView tag; // empty: no tag
};

std::optional<Parsed> parse(const QString& fileName)
{
    // The stem is a part of the name, so views into it stay valid as long as the name.
    QStringView rest(fileName);
    // Only the length of this copy is used; views into it would dangle once parse returns, so they
    // are cut from fileName instead.
    const std::optional<QString> found = stem(fileName);
    if (!found)
        return std::nullopt;
    // stem succeeded, so a name without kPrefix must start with kLegacyPrefix.
    const qsizetype start
        = fileName.startsWith(QLatin1String(kPrefix)) ? qsizetype(qstrlen(kPrefix)) : qsizetype(qstrlen(kLegacyPrefix));
    rest = rest.mid(start, found->size());
    if (rest.size() < kTimestampLength || !isTimestamp(rest.left(kTimestampLength).toString()))
        return std::nullopt;
    if (rest.size() == kTimestampLength)
        return Parsed {rest, {}};
    // The tag may contain dashes itself: "2026-12-17-140503-My-PC" splits into the 17-character
    // stamp and "My-PC". A dash with nothing after it is refused.
    if (rest.at(kTimestampLength) != u'-' || !isTagText(rest.mid(kTimestampLength + 1)))
        return std::nullopt;
    return Parsed {rest.left(kTimestampLength), rest.mid(kTimestampLength + 1)};
}

std::mutex g_sourceMutex;
// Read or assign the returned reference only while holding g_sourceMutex.
std::function<QString()>& computerNameSource()
{
    static std::function<QString()> source;
    return source;
}

} // namespace

// Spaces become dashes and other characters outside ASCII letters, digits and dashes are dropped:
// "Büro  PC (2)" gives "Bro--PC-2", then "Bro-PC-2".
QString sanitizedHostTag(const QString& computerName)
{
    QString out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, computerName);
    qsizetype start = 0;
    while (start < computerName.size()) {
        finder.setPosition(start);
        qsizetype end = finder.toNextBoundary();
        if (end < 0)
            end = computerName.size();
        const QStringView grapheme = QStringView(computerName).mid(start, end - start);
        start = end;
        // A letter with a combining mark is one character to the reader and not ASCII: it goes as a whole.
        if (grapheme.size() != 1)
            continue;
        const QChar c = grapheme.front();
        if (c == u' ')
            out.append(u'-');
        else if (c == u'-' || isAsciiAlnum(c))
            out.append(c);
    }
    // One pass is not enough for longer runs: "---" becomes "--" first and "-" on the next pass.
    while (out.contains(QLatin1String("--")))
        out.replace(QLatin1String("--"), QLatin1String("-"));
    trimDashes(out);
    if (out.size() > kMaxTagLength) {
        // The cut can land just after a dash, so the end is trimmed again; the start is already
        // free of dashes.
        out.truncate(kMaxTagLength);
        while (out.endsWith(u'-'))
            out.chop(1);
    }
    // An empty tag would leave a bare dash after the stamp, and parse would refuse the finished
    // name.
    return out.isEmpty() ? QStringLiteral("Mac") : out;
}

void setComputerNameSource(std::function<QString()> source)
{
    std::lock_guard lock(g_sourceMutex);
    computerNameSource() = std::move(source);
}

QString hostTag()
{
    static const QString tag = [] {
        std::function<QString()> source;
        {
            // The source is copied under the lock and called after it is released, so a source
            // that itself calls setComputerNameSource does not deadlock.
            std::lock_guard lock(g_sourceMutex);
            source = computerNameSource();
        }
        return sanitizedHostTag(source ? source() : QSysInfo::machineHostName());
    }();
    return tag;
}

// The tag is inserted unchecked; one holding characters outside ASCII letters, digits and dashes
// makes a name parse does not recognise.
QString autoBackupFileName(Timestamp date, const QString& tag)
{
    // QDateTime's pattern formatting uses the C locale, so the digits and separators never follow the user's locale.
    const auto seconds = qint64(std::floor(date.sinceReferenceDate + Timestamp::kUnixToReference));
    const QString stamp = QDateTime::fromSecsSinceEpoch(seconds).toString(kPattern);
    return QLatin1String(kPrefix) + stamp + u'-' + tag + QLatin1String(kExtension);
}

// Prefix and extension are matched independently, so an old prefix with a new extension is
// accepted too. What lies between them is not checked here.
std::optional<QString> stem(const QString& fileName)
{
    QString rest;
    if (fileName.startsWith(QLatin1String(kPrefix)))
        rest = fileName.mid(qsizetype(qstrlen(kPrefix)));
    else if (fileName.startsWith(QLatin1String(kLegacyPrefix)))
        rest = fileName.mid(qsizetype(qstrlen(kLegacyPrefix)));
    else
        return std::nullopt;
    if (rest.endsWith(QLatin1String(kExtension)))
        rest.chop(qsizetype(qstrlen(kExtension)));
    else if (rest.endsWith(QLatin1String(kLegacyExtension)))
        rest.chop(qsizetype(qstrlen(kLegacyExtension)));
    else
        return std::nullopt;
    return rest;
}

// Checks the shape only: "2026-13-40-996099" passes here and sorts like any other stamp, while
// date returns nothing for it.
bool isTimestamp(const QString& text)
{
    if (text.size() != kTimestampLength)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (i == 4 || i == 7 || i == 10) {
            if (c != u'-')
                return false;
        } else if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

std::optional<QString> timestamp(const QString& fileName)
{
    const std::optional<Parsed> parsed = parse(fileName);
    return parsed ? std::optional<QString>(parsed->stamp.toString()) : std::nullopt;
}

std::optional<QString> hostTagOf(const QString& fileName)
{
    const std::optional<Parsed> parsed = parse(fileName);
    if (!parsed || parsed->tag.isEmpty())
        return std::nullopt;
    return parsed->tag.toString();
}

std::optional<Timestamp> date(const QString& fileName)
{
    const std::optional<QString> stamp = timestamp(fileName);
    if (!stamp)
        return std::nullopt;
    // Read as local time, matching how autoBackupFileName writes it.
    const QDateTime parsed = QDateTime::fromString(*stamp, kPattern);
    if (!parsed.isValid())
        return std::nullopt;
    return Timestamp::fromUnixSeconds(double(parsed.toSecsSinceEpoch()));
}

QStringList sortedNewestFirst(const QStringList& names)
{
    // Views and pointers refer into names, which stays unchanged until the result is built.
    QList<std::pair<QStringView, const QString*>> dated; // timestamp, name
    dated.reserve(names.size());
    for (const QString& name : names) {
        if (const std::optional<Parsed> parsed = parse(name))
            dated.append({parsed->stamp, &name});
    }
    std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) {
        // Stamps have a fixed width and run from year to second, so comparing them as text orders
        // them by time. Equal stamps fall back to the full name, which keeps the result
        // independent of the input order.
        if (a.first != b.first)
            return a.first > b.first;
        return *a.second > *b.second;
    });
    QStringList out;
    out.reserve(dated.size());
    for (const auto& entry : dated)
        out.append(*entry.second);
    return out;
}

QStringList fromThisMac(const QStringList& names, const QString& tag)
{
    QStringList out;
    for (const QString& name : names) {
        const std::optional<Parsed> parsed = parse(name);
        // Names without a tag count as this machine's, and unrecognised names pass through as
        // well.
        if (!parsed || parsed->tag.isEmpty() || parsed->tag == tag)
            out.append(name);
    }
    return out;
}

QStringList namesToPrune(
    const QStringList& names, qint64 keepLast, const QString& tag, const std::optional<QString>& protectedName)
{
    if (keepLast <= 0)
        return {};
    // Sorting first also drops unrecognised names, which fromThisMac would let through, so
    // unrelated files in the folder never reach the prune list.
    const QStringList mine = fromThisMac(sortedNewestFirst(names), tag);
    if (mine.size() <= keepLast)
        return {};
    QStringList out;
    // Walks from the oldest up to the first one past the keep count: with five archives and
    // keepLast 3, indexes 4 and 3 are listed. A protected name among them is skipped without a
    // substitute, so one more than keepLast can remain.
    for (qsizetype i = mine.size() - 1; i >= keepLast; --i) {
        if (!protectedName || mine.at(i) != *protectedName)
            out.append(mine.at(i));
    }
    return out;
}

} // namespace tovanel::BackupArchiveName
