#pragma once

#include "clipboard/ClassifiedContent.h"
#include "clipboard/OCRConfidence.h"
#include "core/ClipboardContentType.h"
#include "platform/Timestamp.h"
#include "storage/ImageArtefacts.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>
#include <utility>

namespace tovanel {

// The value types that the history database interface exchanges besides entries and identifiers. Plain values: no
// identity, no shared state, safe to hand between threads.

// What every clip the program writes holds, whether a capture or a whole row: every column of "clip" but the copy
// count, the pin, the update and edit times, the cloud columns and sortOrder.
struct ClipContent {
    QUuid id; // the row's identifier when the content is new
    ClipboardContentType kind = ClipboardContentType::Text;
    QString contentText; // empty for an image
    QString preview; // one line, at most 280 characters
    QString contentHash; // 64 lower-case hex digits; one row per value
    std::optional<QString> ocrText;
    std::optional<OCRConfidence> ocrConfidence;
    std::optional<QString> blobPath;
    std::optional<QString> richBlobPath;
    std::optional<QByteArray> thumbnailData;
    std::optional<QString> title;
    std::optional<QString> note;
    std::optional<QString> linkDomain;
    std::optional<QString> codeLanguage;
    std::optional<qint64> lineCount;
    std::optional<qint64> pixelWidth;
    std::optional<qint64> pixelHeight;
    std::optional<QString> imageFormat;
    std::optional<QString> sourceApp;
    std::optional<QString> sourceBundleID;
    std::optional<qint64> byteSize;
    Timestamp firstCopiedAt;
    Timestamp lastCopiedAt;
    bool isPrivate = false;
    bool isPreviewOnly = false;

    bool operator==(const ClipContent&) const = default;
};

// A captured item made ready for the database: what the history writer records with recordCopy.
struct ProcessedClip : ClipContent {
    // The clip of a capture: a fresh id, both copy times the capture time, the hash and image facts from the
    // artefacts when there are any (else from the content), no blob names yet.
    static ProcessedClip fromCapture(const ClassifiedContent& content, const std::optional<QString>& sourceApp,
        const std::optional<QString>& sourceBundleID, Timestamp copiedAt,
        const std::optional<ImageArtifacts>& artifacts);
    // The one-line preview: the first non-blank line of the text (of the title, or "Image", for an image), trimmed of
    // spaces and tabs, at most 280 user-perceived characters.
    static QString derivedPreview(const ClassifiedContent& content);

    bool operator==(const ProcessedClip&) const = default;
};

// The first line (breaks: LF, VT, FF, CR, CR LF, NEL, LS, PS) that keeps a character after trimming spaces and tabs,
// returned untrimmed; nothing when there is none.
std::optional<QString> firstNonBlankLine(const QString& text);

// The full row of one history item as the program writes it in one piece (the JSON migration, the whole-row upsert):
// every column of "clip" but cloudState, cloudRef and sortOrder.
struct MigratedClip : ClipContent {
    Timestamp updatedAt;
    std::optional<Timestamp> editedAt;
    qint64 copyCount = 1;
    bool isPinned = false;

    bool operator==(const MigratedClip&) const = default;
};

// The new text content of an edited item. editedAt absent means the edit puts the copied (unedited) text back.
struct ContentEdit {
    QString text;
    ClipboardContentType kind = ClipboardContentType::Text;
    QString preview;
    std::optional<QString> title;
    std::optional<QString> linkDomain;
    std::optional<QString> codeLanguage;
    std::optional<qint64> lineCount;
    std::optional<Timestamp> editedAt;

    bool operator==(const ContentEdit&) const = default;
};

// The limits of a trim. With keepForever, pinned items, annotated items and protectedIDs are exempt from every limit.
struct RetentionPolicy {
    std::optional<qint64> maxCount;
    std::optional<double> maxAge; // seconds
    std::optional<qint64> maxBytes;
    bool keepForever = false;
    QSet<QUuid> protectedIDs;

    bool operator==(const RetentionPolicy&) const = default;
};

// --- Backup vocabulary ---

enum class ImportMode { Replace, Merge };
QString importModeRawValue(ImportMode mode); // "replace", "merge"
std::optional<ImportMode> importModeFromRawValue(const QString& raw); // case-sensitive

struct ImportReport {
    qint64 added = 0;
    qint64 updated = 0;
    qint64 skipped = 0;
    QMap<QString, QByteArray> sidecar; // archive entry name -> bytes

    bool operator==(const ImportReport&) const = default;
};

// What opens or seals a backup archive. The header's key kind is 0 for RecoveryKey, 1 for Passphrase, 2 for None.
struct ArchiveKey {
    enum class Kind { Passphrase, RecoveryKey, None };
    Kind kind = Kind::None;
    QString passphrase; // Passphrase only
    QByteArray key; // RecoveryKey only (32 bytes)

    static ArchiveKey fromPassphrase(QString text) { return {Kind::Passphrase, std::move(text), {}}; }
    static ArchiveKey fromRecoveryKey(QByteArray bytes) { return {Kind::RecoveryKey, {}, std::move(bytes)}; }
    static ArchiveKey none() { return {}; }
    int headerKeyKind() const { return kind == Kind::RecoveryKey ? 0 : kind == Kind::Passphrase ? 1 : 2; }

    bool operator==(const ArchiveKey&) const = default;
};

enum class ExportAppScope { ExcludeSelected, IncludeOnlySelected };
QString exportAppScopeRawValue(ExportAppScope scope); // "excludeSelected", "includeOnlySelected"
std::optional<ExportAppScope> exportAppScopeFromRawValue(const QString& raw);

struct ExportAppRef {
    QString bundleID;
    QString name;

    // By bundle identifier when the reference has one, else by name, ignoring ASCII case; an item without that value
    // matches nothing, and a reference with both fields empty matches nothing.
    bool matches(const std::optional<QString>& itemBundleID, const std::optional<QString>& itemName) const;

    bool operator==(const ExportAppRef&) const = default;
};
size_t qHash(const ExportAppRef& ref, size_t seed = 0) noexcept;

struct ExportFilter {
    enum class Mode { FullContent, MetadataOnly };

    std::optional<QSet<ClipboardContentType>> kinds;
    std::optional<QUuid> onlyCollection;
    std::optional<QSet<QUuid>> exceptCollections;
    std::optional<QSet<QUuid>> exceptClipIDs;
    bool includePrivate = true;
    std::optional<QString> notePredicate;
    bool pinnedOnly = false;
    std::optional<std::pair<Timestamp, Timestamp>> dateRange; // closed range
    Mode mode = Mode::FullContent;
    std::optional<ExportAppScope> appScope;
    QList<ExportAppRef> appSelection;

    static ExportFilter everything();
    static ExportFilter shareable(); // everything() without private items

    bool operator==(const ExportFilter&) const = default;
};
QString exportFilterModeRawValue(ExportFilter::Mode mode); // "fullContent", "metadataOnly"
std::optional<ExportFilter::Mode> exportFilterModeFromRawValue(const QString& raw);

// A row of the database's "collection" table.
struct StoredCollection {
    enum class Kind { Smart, Manual };

    QUuid id;
    QString name;
    Kind kind = Kind::Manual;
    std::optional<QString> ruleJSON;
    qint64 sortOrder = 0;
    Timestamp createdAt;
    Timestamp updatedAt;

    bool operator==(const StoredCollection&) const = default;
};
QString storedCollectionKindRawValue(StoredCollection::Kind kind); // "smart", "manual"
std::optional<StoredCollection::Kind> storedCollectionKindFromRawValue(const QString& raw);

} // namespace tovanel
