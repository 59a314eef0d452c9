/*
 * Keeps edits that have not reached the store in a small JSON journal, so that a later start can
 * apply them. For saving, journalEdits merges new and carried edits, and saveJournal encodes them,
 * seals them when there is a key and writes the file atomically. At a start, replayJournal reads
 * the file back, hands the edits to the caller, flushes, and saves only those still unwritten.
 * Reading is all or nothing: a journal that cannot be opened or parsed gives no edits.
 */
#include "storage/PendingEditRecovery.h"

#include "platform/AtomicFile.h"
#include "storage/Sealing.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace tovanel::PendingEditRecovery {

// These words are stored in the journal and must match fieldFromRawValue; a changed word would
// make decodeEdits reject journals written earlier.
QString fieldRawValue(Field field)
{
    switch (field) {
    case Field::Note:
        return QStringLiteral("note");
    case Field::Content:
        return QStringLiteral("content");
    case Field::Ocr:
        return QStringLiteral("ocr");
    }
    return QStringLiteral("note");
}

std::optional<Field> fieldFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("note")) {
        return Field::Note;
    }
    if (raw == QLatin1String("content")) {
        return Field::Content;
    }
    if (raw == QLatin1String("ocr")) {
        return Field::Ocr;
    }
    return std::nullopt;
}

// The field is mixed in so that edits to different fields of one clip do not all share the same
// hash.
size_t qHash(const FieldKey& key, size_t seed) noexcept
{
    return ::qHash(key.clip, seed) ^ (static_cast<size_t>(key.field) * 0x9e3779b9u);
}

QString journalFileName()
{
    return QStringLiteral("pending-edit-recovery.json");
}

QString journalPath(const QString& dataDirectory)
{
    return QDir(dataDirectory).filePath(journalFileName());
}

// Pending edits come first and win: a carried edit for the same clip and field is dropped. Without
// a currentValue function, the other carried edits are dropped too, as if their items were gone.
QList<Edit> journalEdits(const QList<Edit>& pending, const QList<Edit>& carried, const CurrentValue& currentValue)
{
    QSet<FieldKey> pendingKeys;
    for (const Edit& edit : pending) {
        pendingKeys.insert(FieldKey {edit.clip, edit.field});
    }

    QList<Edit> result = pending;
    for (const Edit& edit : carried) {
        if (pendingKeys.contains(FieldKey {edit.clip, edit.field})) {
            continue;
        }
        const std::optional<Edit> current = currentValue ? currentValue(edit.clip, edit.field) : std::nullopt;
        if (!current) {
            continue; // the item is gone
        }
        // A carried content edit with blank text keeps its own text. Other carried edits take the
        // current value: a carried note "a" whose item now reads "b" is journalled as "b".
        if (edit.field == Field::Content && edit.text.trimmed().isEmpty()) {
            result.append(edit);
        } else {
            result.append(*current);
        }
    }
    return result;
}

std::optional<QByteArray> encodeEdits(const QList<Edit>& edits)
{
    QJsonArray array;
    for (const Edit& edit : edits) {
        QJsonObject object;
        object.insert(QStringLiteral("clip"), edit.clip.toString(QUuid::WithoutBraces).toUpper());
        object.insert(QStringLiteral("field"), fieldRawValue(edit.field));
        object.insert(QStringLiteral("text"), edit.text);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

namespace {

// A UUID in its 36-character text form (either letter case), as the journal writes it.
std::optional<QUuid> uuidFromText(const QString& text)
{
    // QUuid also parses other spellings, such as one in braces; the length check holds the input
    // to the plain form.
    if (text.size() != 36) {
        return std::nullopt;
    }
    const QUuid id = QUuid::fromString(text);
    // fromString answers unreadable text with the null UUID, so that result is accepted only when
    // the text really spells it.
    if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000")) {
        return std::nullopt;
    }
    return id;
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll can return part of a file when a read fails, and only error() tells that apart from
    // a complete read.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

// One entry with a wrong type, a malformed UUID or an unknown field rejects the whole list. An
// empty array is valid and gives an empty list, not nothing.
std::optional<QList<Edit>> decodeEdits(const QByteArray& json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    QList<Edit> edits;
    const QJsonArray array = document.array();
    edits.reserve(array.size());
    for (const QJsonValue& value : array) {
        if (!value.isObject()) {
            return std::nullopt;
        }
        const QJsonObject object = value.toObject();
        const QJsonValue clip = object.value(QStringLiteral("clip"));
        const QJsonValue field = object.value(QStringLiteral("field"));
        const QJsonValue text = object.value(QStringLiteral("text"));
        if (!clip.isString() || !field.isString() || !text.isString()) {
            return std::nullopt;
        }
        const auto id = uuidFromText(clip.toString());
        const auto kind = fieldFromRawValue(field.toString());
        if (!id || !kind) {
            return std::nullopt;
        }
        edits.append(Edit {*id, *kind, text.toString()});
    }
    return edits;
}

void removeJournal(const QString& path)
{
    QFile::remove(path);
}

// With a key the journal is sealed, even when encryption at rest is off. Without a key it is
// written as plain JSON only when encryption is off; otherwise nothing is written and the file
// already there stays as it was.
bool writeJournal(
    const QString& path, const QList<Edit>& edits, const std::optional<QByteArray>& key, bool atRestEncryptionOn)
{
    const auto json = encodeEdits(edits);
    if (!json) {
        return false;
    }
    QByteArray bytes;
    if (key) {
        auto sealed = sealData(*json, *key);
        if (!sealed) {
            return false;
        }
        bytes = std::move(*sealed);
    } else if (atRestEncryptionOn) {
        return false;
    } else {
        bytes = *json;
    }
    return writeFileAtomically(path, bytes).ok;
}

// Called when there is nothing left to save. A sealed journal that this key does not open is kept,
// because its edits were not read; one that is plain, opens or cannot be read from disk is
// removed.
void keepOrRemoveJournal(const QString& path, const std::optional<QByteArray>& key)
{
    const auto bytes = readFile(path);
    if (!bytes) {
        removeJournal(path);
        return;
    }
    if (isSealedData(*bytes) && !openSealedData(*bytes, key)) {
        return; // a later start with the right key can still replay it
    }
    removeJournal(path);
}

void saveJournal(
    const QString& path, const QList<Edit>& edits, const std::optional<QByteArray>& key, bool atRestEncryptionOn)
{
    // An empty list is not written as an empty array, which would overwrite a sealed journal that
    // could not be opened.
    if (edits.isEmpty()) {
        keepOrRemoveJournal(path, key);
    } else {
        writeJournal(path, edits, key, atRestEncryptionOn);
    }
}

QList<Edit> readJournal(const QString& path, const std::optional<QByteArray>& key)
{
    const auto bytes = readFile(path);
    if (!bytes) {
        return {};
    }
    const auto plain = openSealedData(*bytes, key);
    if (!plain) {
        return {};
    }
    return decodeEdits(*plain).value_or(QList<Edit> {});
}

QList<Edit> replayJournal(const QString& path, const std::optional<QByteArray>& key, bool atRestEncryptionOn,
    const std::function<QList<Edit>(const QList<Edit>&)>& apply, const std::function<void()>& flush)
{
    const QList<Edit> edits = readJournal(path, key);
    // Returns without touching the file, so a journal sealed with another key is still there for a
    // later start.
    if (edits.isEmpty()) {
        return {};
    }
    // `apply` returns the edits it could not write. Without it, all of them count as unwritten and
    // go back into the journal.
    const QList<Edit> unwritten = apply ? apply(edits) : edits;
    if (flush) {
        flush();
    }
    // Saved only after the flush: if the program stops before this line, the old journal is still
    // complete and its edits are replayed at the next start. When nothing is left unwritten, this
    // removes the file.
    saveJournal(path, unwritten, key, atRestEncryptionOn);
    return unwritten;
}

} // namespace tovanel::PendingEditRecovery
