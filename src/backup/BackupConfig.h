#pragma once

#include "backup/CollectionScope.h"
#include "core/ClipboardContentType.h"
#include "platform/Timestamp.h"
#include "storage/HistoryStoreTypes.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

enum class BackupFrequency { TwiceDaily, Daily, Weekly, Custom };
const QList<BackupFrequency>& allBackupFrequencies();
QString backupFrequencyRawValue(BackupFrequency frequency); // "twiceDaily", "daily", "weekly", "custom"
std::optional<BackupFrequency> backupFrequencyFromRawValue(const QString& raw);
// The option text of the frequency menu.
QString backupFrequencyLabel(BackupFrequency frequency);

enum class BackupDestinationMode { AppManaged, CustomFolder };
QString backupDestinationModeRawValue(BackupDestinationMode mode); // "appManaged", "customFolder"
std::optional<BackupDestinationMode> backupDestinationModeFromRawValue(const QString& raw);

enum class BackupEncryptionMode { Passphrase, None };
QString backupEncryptionModeRawValue(BackupEncryptionMode mode); // "passphrase", "none"
std::optional<BackupEncryptionMode> backupEncryptionModeFromRawValue(const QString& raw);

std::optional<BackupScopeMode> backupScopeModeFromRawValue(const QString& raw);

// A source application the user picked in the exclusions sheet.
struct BackupExcludedApp {
    QString bundleID; // may be empty
    QString name;

    // "id:" and the lower-cased bundle identifier, or "name:" and the lower-cased name without one: the identity the
    // sheet checks boxes by.
    QString matchKey() const;

    bool operator==(const BackupExcludedApp&) const = default;
};
size_t qHash(const BackupExcludedApp& app, size_t seed = 0) noexcept;

// Every setting and every piece of bookkeeping of automatic backups. The scheduler owns the one live copy and stores
// it as JSON after every change.
struct BackupConfig {
    bool enabled = false;
    BackupDestinationMode destinationMode = BackupDestinationMode::AppManaged;
    std::optional<QString> customPath;
    std::optional<QByteArray> customBookmark; // carried untouched; nothing on Linux needs it
    BackupFrequency frequency = BackupFrequency::Daily;
    qint64 customFrequencyHours = 24;
    qint64 keepLast = 7; // 0 or less keeps every archive
    BackupEncryptionMode customEncryption = BackupEncryptionMode::Passphrase;
    QSet<ClipboardContentType> excludedKinds;
    QSet<QUuid> excludedCollectionIDs;
    QSet<BackupExcludedApp> excludedApps;
    BackupScopeMode kindScope = BackupScopeMode::ExcludeSelected;
    BackupScopeMode collectionScope = BackupScopeMode::ExcludeSelected;
    BackupScopeMode appScope = BackupScopeMode::ExcludeSelected;
    std::optional<Timestamp> lastBackupDate;
    std::optional<qint64> lastBackupBytes;
    std::optional<QString> lastFailureMessage;
    std::optional<Timestamp> lastScopeChangeDate;
    std::optional<QString> lastCollectionScopeFingerprint;

    bool operator==(const BackupConfig&) const = default;

    // The keep counts the settings offer besides "Unlimited".
    static const QList<qint64>& keepLastOptions();

    // The JSON object: every non-optional key, each optional key only when present. Dates are seconds since 2001, the
    // bookmark Base64, UUIDs upper-case.
    QByteArray toJson() const;
    // Starts from the defaults and takes each key that reads as its type; a key that does not read keeps its default
    // without spoiling the others. Nothing only when the bytes are not JSON or not an object.
    static std::optional<BackupConfig> fromJson(const QByteArray& json);

    // Seconds between two automatic backups; a custom interval is clamped to 1...720 hours.
    double dueInterval() const;
    bool excludesEveryContentType() const;
    // The filter of an automatic backup without its collection scope, which the run adds.
    ExportFilter exportFilter() const;
    bool sameScope(const BackupConfig& other) const;

    static bool nothingChangedSinceLastBackup(Timestamp now, std::optional<Timestamp> lastChangeAt,
        std::optional<Timestamp> lastBackupDate, std::optional<Timestamp> lastScopeChangeDate);
};

} // namespace tovanel
