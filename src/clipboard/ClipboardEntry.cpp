/*
 * Compares and hashes history items, and turns them into JSON and back. Equality and hashing both
 * go through the same NFC helpers, so two spellings of one accented text count as equal and give
 * the same hash. Encoding builds a JSON object per item and gathers the objects in an array.
 * Decoding runs the other way, from bytes to array to item, with an ObjectReader per item that
 * remembers the first thing wrong; a failing item ends the whole decoding, so callers get either
 * the full list or an error, not a partial list.
 */
#include "clipboard/ClipboardEntry.h"

#include "core/HashCombine.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace tovanel {

namespace {

// Characters below U+0300 are all stable under NFC (nothing below it composes with a neighbour or decomposes),
// so a text made only of them is its own NFC form.
bool isTriviallyNFC(const QString& text)
{
    // Walks UTF-16 units, not code points. A character outside the basic plane is stored as
    // surrogates, which lie above U+0300, so it takes the slower normalizing path.
    for (QChar c : text) {
        if (c.unicode() >= 0x0300)
            return false;
    }
    return true;
}

// For a trivially normal text this hands back the same shared buffer, so the common case costs a
// scan and no new string.
QString nfcForm(const QString& text)
{
    return isTriviallyNFC(text) ? text : text.normalized(QString::NormalizationForm_C);
}

// The platform's canonical string equality: equal raw texts, else equal NFC forms.
bool canonicallyEqual(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    // Two different texts that are both their own NFC forms cannot become equal by normalizing.
    // "é" as U+00E9 against "e" followed by U+0301 gets past this test, because the second holds a
    // character from U+0300 up, and the NFC comparison below finds them equal.
    if (isTriviallyNFC(a) && isTriviallyNFC(b))
        return false;
    return nfcForm(a) == nfcForm(b);
}

// Texts held one byte a character are below U+0100, so they are their own NFC forms.
bool canonicallyEqual(const CompactText& a, const CompactText& b)
{
    if (a == b)
        return true;
    if (a.isLatin1() && b.isLatin1())
        return false;
    // At least one side holds a character outside Latin-1, so the two may still be spellings of
    // the same text, and the full comparison is needed.
    return canonicallyEqual(a.toString(), b.toString());
}

// An absent text and a present but empty one are different values here.
bool canonicallyEqual(const std::optional<QString>& a, const std::optional<QString>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || canonicallyEqual(*a, *b);
}

// Hashes the NFC form rather than the raw text: canonicallyEqual accepts differing raw texts, and
// equal items must hash equally.
size_t hashText(size_t seed, const QString& text)
{
    return detail::hashCombine(seed, ::qHash(nfcForm(text), 0));
}

// Mixes in presence before the value, so that an absent text and an empty one take different
// paths: absent adds a 0 and stops, empty adds a 1 and then its own hash.
size_t hashOptional(size_t seed, const std::optional<QString>& value)
{
    seed = detail::hashCombine(seed, value ? 1 : 0);
    return value ? hashText(seed, *value) : seed;
}

// The same presence-then-value scheme for optionals that are not texts. The two using declarations
// let the unqualified qHash call find both Qt's overloads, for integers and byte arrays, and those
// of this namespace, for its own types.
template<typename Optional> size_t hashOptionalValue(size_t seed, const Optional& value)
{
    using ::qHash;
    using tovanel::qHash;
    seed = detail::hashCombine(seed, value ? 1 : 0);
    return value ? detail::hashCombine(seed, qHash(*value, size_t(0))) : seed;
}

size_t hashTime(size_t seed, Timestamp time)
{
    return detail::hashCombine(seed, ::qHash(time.sinceReferenceDate, 0));
}

// --- JSON ---

using DecodeFailure = ClipboardEntryDecodeError;

// The numeric form writes the double as it is; the ISO form drops the fraction of a second, so an
// item written that way and read back can differ from the original in its dates.
QJsonValue encodeDate(Timestamp time, JsonDateForm form)
{
    if (form == JsonDateForm::SecondsSinceReferenceDate)
        return QJsonValue(time.sinceReferenceDate);
    // Rounds down rather than toward zero, so that times before 1970 also fall to the earlier
    // second: -0.5 becomes -1, written as 1969-12-31T23:59:59Z, where a plain cast would give
    // 1970-01-01T00:00:00Z.
    const double whole = std::floor(time.unixSeconds());
    const QDateTime dateTime = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(whole), Qt::UTC);
    return QJsonValue(dateTime.toString(Qt::ISODate));
}

// ISO 8601 internet date-time without fractions: 2024-05-01T12:34:56Z or with a numeric offset.
std::optional<Timestamp> parseIsoDate(const QString& text)
{
    // Stricter than Qt::ISODate, which also takes fractions, dates without a time and times
    // without a zone. A time without a zone would be read as local time and so mean a different
    // moment on another machine.
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(Z|[+-]\\d{2}:?\\d{2})$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    // The pattern checks the shape only; a month 13 or a day 32 passes it and is refused here as
    // an invalid date.
    const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODate);
    if (!dateTime.isValid())
        return std::nullopt;
    // Seconds since the epoch already account for the offset: 12:34:56+02:00 gives the same moment
    // as 10:34:56Z.
    return Timestamp::fromUnixSeconds(static_cast<double>(dateTime.toSecsSinceEpoch()));
}

// Reads typed values from one JSON object and keeps the first failure. After a failure the reads
// go on and return placeholders (empty text, false, a default time), so a caller can read its
// fields in a row, but must check failed() before relying on the result.
class ObjectReader {
public:
    ObjectReader(const QJsonObject& object, JsonDateForm dateForm)
        : m_object(object)
        , m_dateForm(dateForm)
    { }

    bool failed() const { return m_error.has_value(); }
    // Call only when failed() is true; otherwise there is no error to dereference.
    DecodeFailure error() const { return *m_error; }

    // A required key: missing or null fails.
    std::optional<QJsonValue> required(const QString& key)
    {
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined() || value.isNull()) {
            fail(key, QStringLiteral("is missing"));
            return std::nullopt;
        }
        return value;
    }

    // An optional key: missing or null is absent.
    std::optional<QJsonValue> optional(const QString& key) const
    {
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        return value;
    }

    // An empty result means either an empty text in the object or a failure; only failed() tells
    // them apart.
    QString requiredString(const QString& key)
    {
        const auto value = required(key);
        return value ? string(key, *value) : QString();
    }

    // A value of the wrong type gives a present, empty text along with the recorded failure, not
    // an absent one.
    std::optional<QString> optionalString(const QString& key)
    {
        const auto value = optional(key);
        if (!value)
            return std::nullopt;
        return string(key, *value);
    }

    bool requiredBool(const QString& key)
    {
        const auto value = required(key);
        if (!value)
            return false;
        // Only JSON true and false pass; 0, 1 and "true" are refused rather than converted.
        if (!value->isBool()) {
            fail(key, QStringLiteral("is not a Boolean"));
            return false;
        }
        return value->toBool();
    }

    // Absent is returned both for a missing key and for a value of the wrong type; the second also
    // records a failure.
    std::optional<bool> optionalBool(const QString& key)
    {
        const auto value = optional(key);
        if (!value)
            return std::nullopt;
        if (!value->isBool()) {
            fail(key, QStringLiteral("is not a Boolean"));
            return std::nullopt;
        }
        return value->toBool();
    }

    std::optional<qint64> optionalInteger(const QString& key)
    {
        const auto value = optional(key);
        if (!value)
            return std::nullopt;
        if (!value->isDouble()) {
            fail(key, QStringLiteral("is not a number"));
            return std::nullopt;
        }
        const double asDouble = value->toDouble();
        constexpr double limit = 9223372036854775808.0; // 2^63
        // This must come before the cast below, since converting a double outside the range of
        // qint64 is undefined. The bounds are uneven because -2^63 is a valid qint64 and 2^63 is
        // not. 1.5 fails the truncation test.
        if (!std::isfinite(asDouble) || std::trunc(asDouble) != asDouble || asDouble >= limit || asDouble < -limit) {
            fail(key, QStringLiteral("is not a 64-bit integer"));
            return std::nullopt;
        }
        const qint64 sentinel = std::numeric_limits<qint64>::min();
        const qint64 integer = value->toInteger(sentinel);
        return integer == sentinel ? static_cast<qint64>(asDouble) : integer;
    }

    Timestamp requiredDate(const QString& key)
    {
        const auto value = required(key);
        if (!value)
            return {};
        return date(key, *value).value_or(Timestamp {});
    }

    std::optional<Timestamp> optionalDate(const QString& key)
    {
        const auto value = optional(key);
        if (!value)
            return std::nullopt;
        return date(key, *value);
    }

    void fail(const QString& key, const QString& what)
    {
        // Later failures are dropped, so the message names the first bad key in reading order.
        // Both arguments go in with one arg() call, so a "%1" inside a quoted document value is
        // not taken for a place marker.
        if (!m_error)
            m_error = DecodeFailure {QStringLiteral("\"%1\" %2").arg(key, what)};
    }

private:
    QString string(const QString& key, const QJsonValue& value)
    {
        if (!value.isString()) {
            fail(key, QStringLiteral("is not a string"));
            return QString();
        }
        return value.toString();
    }

    std::optional<Timestamp> date(const QString& key, const QJsonValue& value)
    {
        // Only the form asked for is accepted: an ISO text in a document of numeric dates fails,
        // and so does a number in an ISO document.
        if (m_dateForm == JsonDateForm::SecondsSinceReferenceDate) {
            if (!value.isDouble() || !std::isfinite(value.toDouble())) {
                fail(key, QStringLiteral("is not a number of seconds"));
                return std::nullopt;
            }
            return Timestamp::fromReferenceSeconds(value.toDouble());
        }
        if (!value.isString()) {
            fail(key, QStringLiteral("is not an ISO 8601 date text"));
            return std::nullopt;
        }
        const auto parsed = parseIsoDate(value.toString());
        if (!parsed)
            fail(key, QStringLiteral("is not an ISO 8601 date: %1").arg(value.toString()));
        return parsed;
    }

    // Held by reference, so the object must outlive the reader; fromJson keeps its own copy in a
    // local declared before the reader.
    const QJsonObject& m_object;
    JsonDateForm m_dateForm;
    std::optional<DecodeFailure> m_error;
};

// An absent value writes no key at all, not a null; fromJson reads a missing key as absent, so the
// field survives the round trip.
void putOptional(QJsonObject& object, const QString& key, const std::optional<QString>& value)
{
    if (value)
        object.insert(key, *value);
}

void putOptional(QJsonObject& object, const QString& key, const std::optional<qint64>& value)
{
    if (value)
        object.insert(key, QJsonValue(*value));
}

} // namespace

// A new field belongs both here and in qHash. Hashing a field that is not compared here would let
// equal items hash differently; comparing one that is not hashed only costs extra collisions.
bool ClipboardEntry::isEqual(const ClipboardEntry& other) const
{
    return id == other.id //
        && kind == other.kind //
        && createdAt == other.createdAt //
        && copiedAt == other.copiedAt //
        && copyCount == other.copyCount //
        && isPinned == other.isPinned //
        && canonicallyEqual(sourceApp, other.sourceApp) //
        && canonicallyEqual(sourceAppBundleID, other.sourceAppBundleID) //
        && canonicallyEqual(text, other.text) //
        && canonicallyEqual(title, other.title) //
        && canonicallyEqual(note, other.note) //
        && editedAt == other.editedAt //
        && canonicallyEqual(linkDomain, other.linkDomain) //
        && canonicallyEqual(codeLanguage, other.codeLanguage) //
        && lineCount == other.lineCount //
        && canonicallyEqual(blobFilename, other.blobFilename) //
        && canonicallyEqual(richBlobFilename, other.richBlobFilename) //
        && pixelWidth == other.pixelWidth //
        && pixelHeight == other.pixelHeight //
        && byteSize == other.byteSize //
        && canonicallyEqual(imageFormat, other.imageFormat) //
        && canonicallyEqual(ocrText, other.ocrText) //
        && ocrConfidence == other.ocrConfidence //
        && thumbnailData == other.thumbnailData //
        && isPreviewOnly == other.isPreviewOnly;
}

size_t qHash(const ClipboardEntry& entry, size_t seed) noexcept
{
    seed = detail::hashCombine(seed, ::qHash(entry.id, 0));
    seed = detail::hashCombine(seed, qHash(entry.kind, 0));
    seed = hashTime(seed, entry.createdAt);
    seed = hashTime(seed, entry.copiedAt);
    seed = detail::hashCombine(seed, ::qHash(entry.copyCount, 0));
    seed = detail::hashCombine(seed, entry.isPinned ? 1 : 0);
    seed = hashOptional(seed, entry.sourceApp);
    seed = hashOptional(seed, entry.sourceAppBundleID);
    seed = hashText(seed, entry.text);
    seed = hashOptional(seed, entry.title);
    seed = hashOptional(seed, entry.note);
    // The same presence-then-value steps as hashOptional, written out for a time.
    seed = detail::hashCombine(seed, entry.editedAt ? 1 : 0);
    if (entry.editedAt)
        seed = hashTime(seed, *entry.editedAt);
    seed = hashOptional(seed, entry.linkDomain);
    seed = hashOptional(seed, entry.codeLanguage);
    seed = hashOptionalValue(seed, entry.lineCount);
    seed = hashOptional(seed, entry.blobFilename);
    seed = hashOptional(seed, entry.richBlobFilename);
    seed = hashOptionalValue(seed, entry.pixelWidth);
    seed = hashOptionalValue(seed, entry.pixelHeight);
    seed = hashOptionalValue(seed, entry.byteSize);
    seed = hashOptional(seed, entry.imageFormat);
    seed = hashOptional(seed, entry.ocrText);
    seed = hashOptionalValue(seed, entry.ocrConfidence);
    seed = hashOptionalValue(seed, entry.thumbnailData);
    seed = detail::hashCombine(seed, entry.isPreviewOnly ? 1 : 0);
    return seed;
}

// The order of the inserts does not show in the output, since QJsonObject keeps its keys sorted.
QJsonObject ClipboardEntry::toJson(JsonDateForm dateForm) const
{
    QJsonObject object;
    // Without braces the id is 36 characters long, the only length that fromJson accepts.
    object.insert(QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper());
    object.insert(QStringLiteral("kind"), contentTypeRawValue(kind));
    object.insert(QStringLiteral("createdAt"), encodeDate(createdAt, dateForm));
    object.insert(QStringLiteral("copiedAt"), encodeDate(copiedAt, dateForm));
    object.insert(QStringLiteral("isPinned"), isPinned);
    putOptional(object, QStringLiteral("sourceApp"), sourceApp);
    putOptional(object, QStringLiteral("sourceAppBundleID"), sourceAppBundleID);
    object.insert(QStringLiteral("text"), text.toString());
    putOptional(object, QStringLiteral("title"), title);
    putOptional(object, QStringLiteral("note"), note);
    if (editedAt)
        object.insert(QStringLiteral("editedAt"), encodeDate(*editedAt, dateForm));
    putOptional(object, QStringLiteral("linkDomain"), linkDomain);
    putOptional(object, QStringLiteral("codeLanguage"), codeLanguage);
    putOptional(object, QStringLiteral("lineCount"), lineCount);
    putOptional(object, QStringLiteral("blobFilename"), blobFilename);
    putOptional(object, QStringLiteral("richBlobFilename"), richBlobFilename);
    putOptional(object, QStringLiteral("pixelWidth"), pixelWidth);
    putOptional(object, QStringLiteral("pixelHeight"), pixelHeight);
    putOptional(object, QStringLiteral("byteSize"), byteSize);
    putOptional(object, QStringLiteral("imageFormat"), imageFormat);
    putOptional(object, QStringLiteral("ocrText"), ocrText);
    if (ocrConfidence)
        object.insert(QStringLiteral("ocrConfidence"), ocrConfidenceRawValue(*ocrConfidence));
    // Written only when true; fromJson takes a missing key as false.
    if (isPreviewOnly)
        object.insert(QStringLiteral("isPreviewOnly"), true);
    return object;
}

Result<ClipboardEntry, ClipboardEntryDecodeError> ClipboardEntry::fromJson(
    const QJsonValue& value, JsonDateForm dateForm)
{
    if (!value.isObject())
        return ClipboardEntryDecodeError {QStringLiteral("an item is not a JSON object")};
    const QJsonObject object = value.toObject();
    ObjectReader reader(object, dateForm);
    ClipboardEntry entry;

    const QString idText = reader.requiredString(QStringLiteral("id"));
    if (!reader.failed()) {
        // Only the canonical hyphenated form (36 characters), in either letter case.
        entry.id = idText.size() == 36 ? QUuid::fromString(idText) : QUuid();
        // QUuid gives a null id both for text it cannot parse and for the all-zero UUID, so the
        // text itself decides: the all-zero form is accepted as an id, everything else that came
        // out null is an error.
        if (entry.id.isNull() && idText != QStringLiteral("00000000-0000-0000-0000-000000000000"))
            reader.fail(QStringLiteral("id"), QStringLiteral("is not a UUID: %1").arg(idText));
    }
    const QString kindText = reader.requiredString(QStringLiteral("kind"));
    // Once something has failed, the kind text may be a mere placeholder, and the earlier failure
    // is the one to report.
    if (!reader.failed()) {
        const auto kind = contentTypeFromRawValue(kindText);
        if (kind)
            entry.kind = *kind;
        else
            reader.fail(QStringLiteral("kind"), QStringLiteral("is not a content kind: %1").arg(kindText));
    }
    entry.createdAt = reader.requiredDate(QStringLiteral("createdAt"));
    entry.copiedAt = reader.requiredDate(QStringLiteral("copiedAt"));
    entry.copyCount = 1;
    entry.isPinned = reader.requiredBool(QStringLiteral("isPinned"));
    entry.sourceApp = reader.optionalString(QStringLiteral("sourceApp"));
    entry.sourceAppBundleID = reader.optionalString(QStringLiteral("sourceAppBundleID"));
    entry.text = reader.requiredString(QStringLiteral("text"));
    entry.title = reader.optionalString(QStringLiteral("title"));
    entry.note = reader.optionalString(QStringLiteral("note"));
    entry.editedAt = reader.optionalDate(QStringLiteral("editedAt"));
    entry.linkDomain = reader.optionalString(QStringLiteral("linkDomain"));
    entry.codeLanguage = reader.optionalString(QStringLiteral("codeLanguage"));
    entry.lineCount = reader.optionalInteger(QStringLiteral("lineCount"));
    entry.blobFilename = reader.optionalString(QStringLiteral("blobFilename"));
    entry.richBlobFilename = reader.optionalString(QStringLiteral("richBlobFilename"));
    entry.pixelWidth = reader.optionalInteger(QStringLiteral("pixelWidth"));
    entry.pixelHeight = reader.optionalInteger(QStringLiteral("pixelHeight"));
    entry.byteSize = reader.optionalInteger(QStringLiteral("byteSize"));
    entry.imageFormat = reader.optionalString(QStringLiteral("imageFormat"));
    entry.ocrText = reader.optionalString(QStringLiteral("ocrText"));
    const auto confidenceText = reader.optionalString(QStringLiteral("ocrConfidence"));
    // The failed() test matters here: an "ocrConfidence" that is not a string arrives as a
    // present, empty text, which should not be looked up as a confidence.
    if (confidenceText && !reader.failed()) {
        entry.ocrConfidence = ocrConfidenceFromRawValue(*confidenceText);
        if (!entry.ocrConfidence)
            reader.fail(
                QStringLiteral("ocrConfidence"), QStringLiteral("is not a confidence: %1").arg(*confidenceText));
    }
    entry.thumbnailData = std::nullopt;
    entry.isPreviewOnly = reader.optionalBool(QStringLiteral("isPreviewOnly")).value_or(false);

    // The one check that covers all the reads above; on failure the half-filled entry,
    // placeholders included, is discarded.
    if (reader.failed())
        return reader.error();
    return entry;
}

QJsonArray ClipboardEntry::toJsonArray(const QList<ClipboardEntry>& entries, JsonDateForm dateForm)
{
    QJsonArray array;
    for (const ClipboardEntry& entry : entries)
        array.append(entry.toJson(dateForm));
    return array;
}

QByteArray ClipboardEntry::encodeDocument(const QList<ClipboardEntry>& entries, JsonDateForm dateForm)
{
    return QJsonDocument(toJsonArray(entries, dateForm)).toJson(QJsonDocument::Compact);
}

Result<QList<ClipboardEntry>, ClipboardEntryDecodeError> ClipboardEntry::fromJsonArray(
    const QJsonArray& array, JsonDateForm dateForm)
{
    QList<ClipboardEntry> entries;
    entries.reserve(array.size());
    for (qsizetype index = 0; index < array.size(); ++index) {
        auto entry = fromJson(array.at(index), dateForm);
        // Stops at the first bad item and drops those already decoded. The index counts from 0, so
        // a second item without a kind gives: item 1: "kind" is missing.
        if (!entry.ok())
            return ClipboardEntryDecodeError {QStringLiteral("item %1: %2").arg(index).arg(entry.error().message)};
        entries.append(std::move(entry).value());
    }
    return entries;
}

Result<QList<ClipboardEntry>, ClipboardEntryDecodeError> ClipboardEntry::decodeDocument(
    const QByteArray& json, JsonDateForm dateForm)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return ClipboardEntryDecodeError {QStringLiteral("not JSON: %1").arg(parseError.errorString())};
    // Valid JSON is not enough: a single item object outside an array is refused, while an empty
    // array decodes to an empty list.
    if (!document.isArray())
        return ClipboardEntryDecodeError {QStringLiteral("the document is not a JSON array")};
    return fromJsonArray(document.array(), dateForm);
}

} // namespace tovanel
