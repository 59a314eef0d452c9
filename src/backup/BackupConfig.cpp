/*
 * Holds the rules of the automatic backup settings: how they are stored as JSON and read back, how
 * long to wait between backups, and which items a backup takes. Tables tie enum values to their
 * stored text, and writing and reading share them, so the two directions agree. Loading starts
 * from a default config and passes each key through a typed reader; a reader that returns nothing
 * leaves the default in place. The remaining methods derive answers from the fields without
 * changing them.
 */
#include "backup/BackupConfig.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tovanel {

namespace {

// One row pairing an enum value with its stored text. The texts are the saved format: once one is
// changed, configs saved earlier no longer match it and that setting loads as its default.
template<typename Enum> struct RawTable {
    Enum value;
    const char* raw;
};

constexpr RawTable<BackupFrequency> kFrequencies[] = {
    {BackupFrequency::TwiceDaily, "twiceDaily"},
    {BackupFrequency::Daily, "daily"},
    {BackupFrequency::Weekly, "weekly"},
    {BackupFrequency::Custom, "custom"},
};
constexpr RawTable<BackupDestinationMode> kDestinations[] = {
    {BackupDestinationMode::AppManaged, "appManaged"},
    {BackupDestinationMode::CustomFolder, "customFolder"},
};
constexpr RawTable<BackupEncryptionMode> kEncryptions[] = {
    {BackupEncryptionMode::Passphrase, "passphrase"},
    {BackupEncryptionMode::None, "none"},
};
constexpr RawTable<BackupScopeMode> kScopes[] = {
    {BackupScopeMode::ExcludeSelected, "excludeSelected"},
    {BackupScopeMode::IncludeOnlySelected, "includeOnlySelected"},
};

// A value without a row yields an empty string, which valueOf matches to no row, so a new
// enumerator needs a row in its table to survive a save and load.
template<typename Enum, size_t N> QString rawOf(const RawTable<Enum> (&table)[N], Enum value)
{
    for (const auto& row : table) {
        if (row.value == value)
            return QString::fromLatin1(row.raw);
    }
    return {};
}

template<typename Enum, size_t N> std::optional<Enum> valueOf(const RawTable<Enum> (&table)[N], const QString& raw)
{
    for (const auto& row : table) {
        if (raw == QLatin1String(row.raw))
            return row.value;
    }
    return std::nullopt;
}

QString uuidText(const QUuid& id)
{
    // QUuid prints lower-case hex digits, hence the upper-casing; readUuid accepts either case.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// Readers of one JSON value as a field's type; nothing when the value is not of that type.
std::optional<bool> readBool(const QJsonValue& v)
{
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

std::optional<qint64> readInt(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    // An integer decoder refuses a number with a fraction or out of range; toInteger answers the fallback then.
    constexpr qint64 kSentinel = std::numeric_limits<qint64>::min();
    const qint64 n = v.toInteger(kSentinel);
    if (n == kSentinel && v.toDouble() != double(kSentinel))
        return std::nullopt;
    return n;
}

std::optional<QString> readString(const QJsonValue& v)
{
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<Timestamp> readDate(const QJsonValue& v)
{
    return v.isDouble() ? std::optional<Timestamp>(Timestamp::fromReferenceSeconds(v.toDouble())) : std::nullopt;
}

std::optional<QByteArray> readData(const QJsonValue& v)
{
    if (!v.isString())
        return std::nullopt;
    // Aborting on errors makes a stray character fail the whole value; the default decoding would
    // skip it and return different bytes.
    auto decoded = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decoded.decoded;
}

template<typename Enum, size_t N> std::optional<Enum> readEnum(const RawTable<Enum> (&table)[N], const QJsonValue& v)
{
    return v.isString() ? valueOf(table, v.toString()) : std::nullopt;
}

// A set reads only when every element reads.
template<typename T, typename ReadOne> std::optional<QSet<T>> readSet(const QJsonValue& v, ReadOne readOne)
{
    if (!v.isArray())
        return std::nullopt;
    QSet<T> result;
    for (const QJsonValue& element : v.toArray()) {
        std::optional<T> one = readOne(element);
        // One bad element refuses the whole set, and take then leaves the field at its default,
        // the empty set, rather than a partial one. Repeated elements collapse into one.
        if (!one)
            return std::nullopt;
        result.insert(*one);
    }
    return result;
}

std::optional<ClipboardContentType> readKind(const QJsonValue& v)
{
    return v.isString() ? contentTypeFromRawValue(v.toString()) : std::nullopt;
}

std::optional<QUuid> readUuid(const QJsonValue& v)
{
    if (!v.isString())
        return std::nullopt;
    const QUuid id = QUuid::fromString(v.toString());
    // fromString answers malformed text with the null UUID, so a null result alone can't tell
    // failure from a stored null UUID. The text decides.
    if (id.isNull() && v.toString() != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

std::optional<BackupExcludedApp> readApp(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject object = v.toObject();
    const QJsonValue bundleID = object.value(QLatin1String("bundleID"));
    const QJsonValue name = object.value(QLatin1String("name"));
    // Both keys must hold strings, though either may be empty. A missing key comes back as
    // undefined, which is not a string, so it is refused here too.
    if (!bundleID.isString() || !name.isString())
        return std::nullopt;
    return BackupExcludedApp {bundleID.toString(), name.toString()};
}

// Sets its field only when the key is present, not null and reads.
template<typename T, typename Reader> void take(const QJsonObject& object, const char* key, T& field, Reader reader)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return;
    // The test asks whether a value was read, not what it is, so a stored false or 0 still
    // overwrites the default.
    if (auto read = reader(v))
        field = *read;
}

// QSet has no dependable iteration order, so the texts are sorted to give equal sets the same
// JSON. Callers name T explicitly so that their captureless lambdas convert to the function
// pointer.
template<typename T> QStringList sortedTexts(const QSet<T>& set, QString (*text)(const T&))
{
    QStringList out;
    for (const T& element : set)
        out.append(text(element));
    out.sort();
    return out;
}

} // namespace

const QList<BackupFrequency>& allBackupFrequencies()
{
    static const QList<BackupFrequency> all {
        BackupFrequency::TwiceDaily, BackupFrequency::Daily, BackupFrequency::Weekly, BackupFrequency::Custom};
    return all;
}

QString backupFrequencyRawValue(BackupFrequency frequency)
{
    return rawOf(kFrequencies, frequency);
}

std::optional<BackupFrequency> backupFrequencyFromRawValue(const QString& raw)
{
    return valueOf(kFrequencies, raw);
}

// Each literal sits in its own translate call so that Qt's translation tools can extract it.
QString backupFrequencyLabel(BackupFrequency frequency)
{
    switch (frequency) {
    case BackupFrequency::TwiceDaily:
        return QCoreApplication::translate("BackupConfig", "Twice a day");
    case BackupFrequency::Daily:
        return QCoreApplication::translate("BackupConfig", "Daily");
    case BackupFrequency::Weekly:
        return QCoreApplication::translate("BackupConfig", "Weekly");
    case BackupFrequency::Custom:
        return QCoreApplication::translate("BackupConfig", "Custom");
    }
    return {};
}

QString backupDestinationModeRawValue(BackupDestinationMode mode)
{
    return rawOf(kDestinations, mode);
}

std::optional<BackupDestinationMode> backupDestinationModeFromRawValue(const QString& raw)
{
    return valueOf(kDestinations, raw);
}

QString backupEncryptionModeRawValue(BackupEncryptionMode mode)
{
    return rawOf(kEncryptions, mode);
}

std::optional<BackupEncryptionMode> backupEncryptionModeFromRawValue(const QString& raw)
{
    return valueOf(kEncryptions, raw);
}

std::optional<BackupScopeMode> backupScopeModeFromRawValue(const QString& raw)
{
    return valueOf(kScopes, raw);
}

// The prefixes keep the two kinds of key apart: the identifier "Mail" gives "id:mail", while an
// app with only the name "Mail" gives "name:mail". Equality compares exact text, so two entries
// that differ only in case are separate set elements yet can share a key.
QString BackupExcludedApp::matchKey() const
{
    if (!bundleID.isEmpty())
        return QStringLiteral("id:") + bundleID.toLower();
    return QStringLiteral("name:") + name.toLower();
}

// Must cover no field that operator== ignores: equal apps have to hash alike or QSet lookups fail.
// Case counts here, unlike in matchKey.
size_t qHash(const BackupExcludedApp& app, size_t seed) noexcept
{
    return qHashMulti(seed, app.bundleID, app.name);
}

const QList<qint64>& BackupConfig::keepLastOptions()
{
    static const QList<qint64> options {3, 7, 14, 30};
    return options;
}

// Mirrors fromJson key by key; a field added to only one of them is lost on reload. Numbers go out
// as they stand, so an out-of-range customFrequencyHours is kept and clamped only in dueInterval.
QByteArray BackupConfig::toJson() const
{
    QJsonObject o;
    o.insert(QLatin1String("enabled"), enabled);
    o.insert(QLatin1String("destinationMode"), backupDestinationModeRawValue(destinationMode));
    if (customPath)
        o.insert(QLatin1String("customPath"), *customPath);
    if (customBookmark)
        o.insert(QLatin1String("customBookmark"), QString::fromLatin1(customBookmark->toBase64()));
    o.insert(QLatin1String("frequency"), backupFrequencyRawValue(frequency));
    o.insert(QLatin1String("customFrequencyHours"), customFrequencyHours);
    o.insert(QLatin1String("keepLast"), keepLast);
    o.insert(QLatin1String("customEncryption"), backupEncryptionModeRawValue(customEncryption));
    o.insert(QLatin1String("excludedKinds"),
        QJsonArray::fromStringList(sortedTexts<ClipboardContentType>(
            excludedKinds, [](const ClipboardContentType& t) { return contentTypeRawValue(t); })));
    o.insert(QLatin1String("excludedCollectionIDs"),
        QJsonArray::fromStringList(
            sortedTexts<QUuid>(excludedCollectionIDs, [](const QUuid& id) { return uuidText(id); })));
    QList<BackupExcludedApp> apps(excludedApps.begin(), excludedApps.end());
    // Ordering by identifier and then name leaves no ties between distinct apps, so equal sets are
    // written identically.
    std::sort(apps.begin(), apps.end(), [](const BackupExcludedApp& a, const BackupExcludedApp& b) {
        return std::tie(a.bundleID, a.name) < std::tie(b.bundleID, b.name);
    });
    QJsonArray appArray;
    for (const BackupExcludedApp& app : apps)
        appArray.append(QJsonObject {{QLatin1String("bundleID"), app.bundleID}, {QLatin1String("name"), app.name}});
    o.insert(QLatin1String("excludedApps"), appArray);
    o.insert(QLatin1String("kindScope"), rawOf(kScopes, kindScope));
    o.insert(QLatin1String("collectionScope"), rawOf(kScopes, collectionScope));
    o.insert(QLatin1String("appScope"), rawOf(kScopes, appScope));
    if (lastBackupDate)
        o.insert(QLatin1String("lastBackupDate"), lastBackupDate->sinceReferenceDate);
    if (lastBackupBytes)
        o.insert(QLatin1String("lastBackupBytes"), *lastBackupBytes);
    if (lastFailureMessage)
        o.insert(QLatin1String("lastFailureMessage"), *lastFailureMessage);
    if (lastScopeChangeDate)
        o.insert(QLatin1String("lastScopeChangeDate"), lastScopeChangeDate->sinceReferenceDate);
    if (lastCollectionScopeFingerprint)
        o.insert(QLatin1String("lastCollectionScopeFingerprint"), *lastCollectionScopeFingerprint);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<BackupConfig> BackupConfig::fromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    BackupConfig c;
    // Binds a table to readEnum, giving take the one-argument reader it expects. Holding the table
    // by reference is fine because the tables have static storage.
    auto enumReader = [](const auto& table) { return [&table](const QJsonValue& v) { return readEnum(table, v); }; };
    take(o, "enabled", c.enabled, readBool);
    take(o, "destinationMode", c.destinationMode, enumReader(kDestinations));
    take(o, "customPath", c.customPath, readString);
    take(o, "customBookmark", c.customBookmark, readData);
    take(o, "frequency", c.frequency, enumReader(kFrequencies));
    take(o, "customFrequencyHours", c.customFrequencyHours, readInt);
    take(o, "keepLast", c.keepLast, readInt);
    take(o, "customEncryption", c.customEncryption, enumReader(kEncryptions));
    take(o, "excludedKinds", c.excludedKinds,
        [](const QJsonValue& v) { return readSet<ClipboardContentType>(v, readKind); });
    take(o, "excludedCollectionIDs", c.excludedCollectionIDs,
        [](const QJsonValue& v) { return readSet<QUuid>(v, readUuid); });
    take(o, "excludedApps", c.excludedApps, [](const QJsonValue& v) { return readSet<BackupExcludedApp>(v, readApp); });
    take(o, "kindScope", c.kindScope, enumReader(kScopes));
    take(o, "collectionScope", c.collectionScope, enumReader(kScopes));
    take(o, "appScope", c.appScope, enumReader(kScopes));
    take(o, "lastBackupDate", c.lastBackupDate, readDate);
    take(o, "lastBackupBytes", c.lastBackupBytes, readInt);
    take(o, "lastFailureMessage", c.lastFailureMessage, readString);
    take(o, "lastScopeChangeDate", c.lastScopeChangeDate, readDate);
    take(o, "lastCollectionScopeFingerprint", c.lastCollectionScopeFingerprint, readString);
    return c;
}

double BackupConfig::dueInterval() const
{
    switch (frequency) {
    case BackupFrequency::TwiceDaily:
        return 43200.0;
    case BackupFrequency::Daily:
        return 86400.0;
    case BackupFrequency::Weekly:
        return 604800.0;
    case BackupFrequency::Custom:
        // The hours are clamped before the conversion to seconds: 0 hours becomes 1 and gives
        // 3600, and 1000 becomes 720 and gives 2592000.
        return double(std::clamp<qint64>(customFrequencyHours, 1, 720)) * 3600.0;
    }
    return 86400.0;
}

// Comparing sizes is enough as long as excludedKinds holds only types that allContentTypes()
// lists, since a set has no duplicates. Under the include-only scope the same set means the
// opposite, so the answer is false.
bool BackupConfig::excludesEveryContentType() const
{
    return kindScope == BackupScopeMode::ExcludeSelected && excludedKinds.size() == allContentTypes().size();
}

ExportFilter BackupConfig::exportFilter() const
{
    ExportFilter filter = ExportFilter::everything();
    filter.includePrivate = true;
    filter.pinnedOnly = false;
    filter.mode = ExportFilter::Mode::FullContent;
    // Despite its name, excludedKinds holds the picked kinds under either scope. An include-only
    // scope with nothing picked leaves the kinds as everything() set them, just as an empty
    // exclusion does.
    if (kindScope == BackupScopeMode::IncludeOnlySelected) {
        if (!excludedKinds.isEmpty())
            filter.kinds = excludedKinds;
    } else if (!excludedKinds.isEmpty()) {
        // The filter states what to keep, so the exclusion is turned round: of kinds A, B and C
        // with B excluded, A and C remain. Excluding every kind leaves an empty set, the case
        // excludesEveryContentType reports.
        QSet<ClipboardContentType> kept;
        for (ClipboardContentType type : allContentTypes()) {
            if (!excludedKinds.contains(type))
                kept.insert(type);
        }
        filter.kinds = kept;
    }
    // With no app picked, neither the scope nor the selection is set, so an empty include-only
    // choice does not narrow the backup. The selection is a list filled from an unordered set, and
    // sorting it makes equal configs give the same order.
    if (!excludedApps.isEmpty()) {
        filter.appScope = appScope == BackupScopeMode::IncludeOnlySelected ? ExportAppScope::IncludeOnlySelected
                                                                           : ExportAppScope::ExcludeSelected;
        for (const BackupExcludedApp& app : excludedApps)
            filter.appSelection.append(ExportAppRef {app.bundleID, app.name});
        std::sort(
            filter.appSelection.begin(), filter.appSelection.end(), [](const ExportAppRef& a, const ExportAppRef& b) {
                return std::tie(a.bundleID, a.name) < std::tie(b.bundleID, b.name);
            });
    }
    return filter;
}

// Compares the stored choices, not their effect: switching kindScope while no kind is picked
// counts as a different scope, although exportFilter builds the same kinds for both. Destination,
// schedule and bookkeeping fields play no part.
bool BackupConfig::sameScope(const BackupConfig& other) const
{
    return excludedKinds == other.excludedKinds && kindScope == other.kindScope
        && excludedCollectionIDs == other.excludedCollectionIDs && collectionScope == other.collectionScope
        && excludedApps == other.excludedApps && appScope == other.appScope;
}

// True only when the last backup is known to cover the latest change; a missing change or backup
// date answers false. With a backup at 100 and now at 200, a change at 100 still counts as
// covered, while a change or scope change at 101 does not.
bool BackupConfig::nothingChangedSinceLastBackup(Timestamp now, std::optional<Timestamp> lastChangeAt,
    std::optional<Timestamp> lastBackupDate, std::optional<Timestamp> lastScopeChangeDate)
{
    if (!lastChangeAt || !lastBackupDate)
        return false;
    // A backup dated in the future, as after the clock was set back, can't be compared with newer
    // changes: they could carry earlier times and look covered.
    if (*lastBackupDate > now)
        return false;
    if (lastScopeChangeDate && *lastScopeChangeDate > *lastBackupDate)
        return false;
    return *lastChangeAt <= *lastBackupDate;
}

} // namespace tovanel
