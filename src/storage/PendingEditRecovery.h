#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <functional>
#include <optional>

namespace tovanel::PendingEditRecovery {

// The journal of edits that were typed but not yet safely in the history when the application quit (or that a
// start-up replay could not write): one small JSON file in the data directory, sealed when an at-rest key is held,
// replayed at the next start. Every failure here is silent: the journal simply stays as it was or is not written.
// All of it runs on the main thread.

// Which field of an item an edit changes; stored by its raw value.
enum class Field { Note, Content, Ocr };

QString fieldRawValue(Field field); // "note", "content", "ocr"
std::optional<Field> fieldFromRawValue(const QString& raw);

struct Edit {
    QUuid clip;
    Field field = Field::Note;
    QString text; // the full new value; empty for an empty note or recognised text

    bool operator==(const Edit&) const = default;
};

// One field of one item: two edits with the same key compete for the same field.
struct FieldKey {
    QUuid clip;
    Field field = Field::Note;

    bool operator==(const FieldKey&) const = default;
};
size_t qHash(const FieldKey& key, size_t seed = 0) noexcept;

// "pending-edit-recovery.json"
QString journalFileName();
QString journalPath(const QString& dataDirectory);

// The history store's current value of one field of an item, as an edit (an absent note or recognised text gives an
// empty text); nothing when the item no longer exists.
using CurrentValue = std::function<std::optional<Edit>(const QUuid& clip, Field field)>;

// The edits to journal at shutdown: every pending edit, then the carried edits (replayed at start-up but not
// written) that survive: a carried edit yields to a pending one for the same field, is refreshed from the item's
// current value, and is dropped when its item is gone. A carried content edit of white space only is kept as it is
// while its item exists.
QList<Edit> journalEdits(const QList<Edit>& pending, const QList<Edit>& carried, const CurrentValue& currentValue);

// The JSON array of the edits ("clip", "field", "text"); nothing when encoding fails.
std::optional<QByteArray> encodeEdits(const QList<Edit>& edits);
// Nothing when the bytes are not such an array (also for a field other than the three).
std::optional<QList<Edit>> decodeEdits(const QByteArray& json);

// Removes the journal; any error, a missing file included, is ignored.
void removeJournal(const QString& path);

// Writes a non-empty list, sealed with the key when one is held, atomically. Without a key nothing is written while
// encryption at rest is on, so edits are never put on disk in plain text then. Returns whether a file was written.
bool writeJournal(
    const QString& path, const QList<Edit>& edits, const std::optional<QByteArray>& key, bool atRestEncryptionOn);

// With nothing to journal: removes a plain journal or one that opens with the key; keeps a sealed journal that does
// not open (no key, or another key) for a later start that holds the right key.
void keepOrRemoveJournal(const QString& path, const std::optional<QByteArray>& key);

// Writes the edits, or keeps or removes the journal when there are none: the shutdown step.
void saveJournal(
    const QString& path, const QList<Edit>& edits, const std::optional<QByteArray>& key, bool atRestEncryptionOn);

// The journal's edits; empty when it cannot be read, opened or decoded.
QList<Edit> readJournal(const QString& path, const std::optional<QByteArray>& key);

// Start-up replay. `apply` hands the edits, in order, to the history store and returns those whose write failed;
// `flush` makes the store write what it has pending. Returns the failed edits (the controller's carried edits),
// after rewriting the journal with them, or removing it when all were written. An empty or unreadable journal is left
// untouched and nothing is applied.
QList<Edit> replayJournal(const QString& path, const std::optional<QByteArray>& key, bool atRestEncryptionOn,
    const std::function<QList<Edit>(const QList<Edit>&)>& apply, const std::function<void()>& flush);

} // namespace tovanel::PendingEditRecovery
