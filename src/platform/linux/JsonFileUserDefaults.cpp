/*
 * Keeps the settings in a map in memory and mirrors them to one JSON file. The constructor loads
 * the file; after that value() and keys() answer from the map alone, while setValue() and a
 * removeValue() that removed something write the whole file again through save(). Each value is
 * stored as an object with a single tag naming its kind, so that it comes back as the kind it was.
 * A file that cannot be read as a whole is moved aside, or, if that fails, protected by blocking
 * writes; a single bad entry is dropped on its own.
 */
#include "platform/linux/JsonFileUserDefaults.h"

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("settings"));
    return instance;
}

// Integers of at most this magnitude survive a JSON number (a double) exactly.
constexpr qint64 kExactJsonInteger = qint64(1) << 53;

// These tags are part of the file format: after a change to one, decodeValue() would refuse the
// values already stored under the old tag as an unknown kind.
const QString kBool = QStringLiteral("bool");
const QString kInt = QStringLiteral("int");
const QString kDouble = QStringLiteral("double");
const QString kString = QStringLiteral("string");
const QString kData = QStringLiteral("data");
const QString kArray = QStringLiteral("array");
const QString kDict = QStringLiteral("dict");

// Wraps a value in an object whose only key is its kind, and does the same for the members of
// arrays and dictionaries. The number 5 becomes {"int": 5}, and a list of true and "a" becomes
// {"array": [{"bool": true}, {"string": "a"}]}.
QJsonObject encodeValue(const DefaultsValue& value)
{
    QJsonObject tagged;
    switch (value.kind()) {
    case DefaultsValue::Kind::Bool:
        tagged.insert(kBool, value.toBool());
        break;
    case DefaultsValue::Kind::Int: {
        const qint64 number = value.toInt();
        // The bound itself, 9007199254740992, is still written as a number; 9007199254740993 has
        // no double of its own and is written as text, which decodeValue() turns back into the
        // exact integer.
        if (number > kExactJsonInteger || number < -kExactJsonInteger) {
            tagged.insert(kInt, QString::number(number));
        } else {
            tagged.insert(kInt, number);
        }
        break;
    }
    case DefaultsValue::Kind::Double: {
        const double number = value.toDouble();
        // JSON has no number for these, so they are written as words that decodeValue() knows.
        if (std::isnan(number)) {
            tagged.insert(kDouble, QStringLiteral("nan"));
        } else if (std::isinf(number)) {
            tagged.insert(kDouble, number > 0 ? QStringLiteral("inf") : QStringLiteral("-inf"));
        } else {
            tagged.insert(kDouble, number);
        }
        break;
    }
    case DefaultsValue::Kind::String:
        tagged.insert(kString, value.toString());
        break;
    case DefaultsValue::Kind::Data:
        // JSON text cannot hold arbitrary bytes; base64 is plain ASCII, so the Latin-1 conversion
        // loses nothing.
        tagged.insert(kData, QString::fromLatin1(value.toData().toBase64()));
        break;
    case DefaultsValue::Kind::Array: {
        QJsonArray items;
        for (const auto& item : value.toArray()) {
            items.append(encodeValue(item));
        }
        tagged.insert(kArray, items);
        break;
    }
    case DefaultsValue::Kind::Dictionary: {
        QJsonObject entries;
        const auto& dictionary = value.toDictionary();
        for (auto it = dictionary.constBegin(); it != dictionary.constEnd(); ++it) {
            entries.insert(it.key(), encodeValue(it.value()));
        }
        tagged.insert(kDict, entries);
        break;
    }
    }
    return tagged;
}

// Decodes one tagged value; on failure returns nullopt and says why.
std::optional<DefaultsValue> decodeValue(const QJsonValue& json, QString& why)
{
    if (!json.isObject()) {
        why = QStringLiteral("it is not a tagged object");
        return std::nullopt;
    }
    const QJsonObject tagged = json.toObject();
    // With no tag there is no kind, and with two it would be unclear which one counts. Past this
    // check the first entry exists and is the only one.
    if (tagged.size() != 1) {
        why = QStringLiteral("it has %1 tags instead of one").arg(tagged.size());
        return std::nullopt;
    }
    const QString tag = tagged.constBegin().key();
    const QJsonValue inner = tagged.constBegin().value();

    if (tag == kBool) {
        if (!inner.isBool()) {
            why = QStringLiteral("the \"bool\" value is not true or false");
            return std::nullopt;
        }
        return DefaultsValue(inner.toBool());
    }
    if (tag == kInt) {
        // The text form that encodeValue() uses for large integers; a small integer given as text
        // is accepted as well.
        if (inner.isString()) {
            bool ok = false;
            const qint64 number = inner.toString().toLongLong(&ok);
            if (!ok) {
                why = QStringLiteral("the \"int\" value is not a whole number");
                return std::nullopt;
            }
            return DefaultsValue(number);
        }
        if (!inner.isDouble()) {
            why = QStringLiteral("the \"int\" value is not a number");
            return std::nullopt;
        }
        const double asDouble = inner.toDouble();
        // Refuses fractions, as 3.5 truncates to 3, and numbers beyond the exact range, such as
        // 1e16, whose last digits a double may have lost.
        if (std::trunc(asDouble) != asDouble || std::fabs(asDouble) > static_cast<double>(kExactJsonInteger)) {
            why = QStringLiteral("the \"int\" value is not a whole number");
            return std::nullopt;
        }
        return DefaultsValue(inner.toInteger());
    }
    if (tag == kDouble) {
        // Any other text falls through to the number check below and is refused there.
        if (inner.isString()) {
            const QString text = inner.toString();
            if (text == QStringLiteral("nan")) {
                return DefaultsValue(std::nan(""));
            }
            if (text == QStringLiteral("inf")) {
                return DefaultsValue(HUGE_VAL);
            }
            if (text == QStringLiteral("-inf")) {
                return DefaultsValue(-HUGE_VAL);
            }
        }
        if (!inner.isDouble()) {
            why = QStringLiteral("the \"double\" value is not a number");
            return std::nullopt;
        }
        return DefaultsValue(inner.toDouble());
    }
    if (tag == kString) {
        if (!inner.isString()) {
            why = QStringLiteral("the \"string\" value is not text");
            return std::nullopt;
        }
        return DefaultsValue(inner.toString());
    }
    if (tag == kData) {
        if (!inner.isString()) {
            why = QStringLiteral("the \"data\" value is not base64 text");
            return std::nullopt;
        }
        // Without the abort option Qt skips characters that are not base64, and damaged text would
        // decode to other bytes instead of being refused.
        auto decoded
            = QByteArray::fromBase64Encoding(inner.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            why = QStringLiteral("the \"data\" value is not valid base64");
            return std::nullopt;
        }
        return DefaultsValue(std::move(decoded.decoded));
    }
    if (tag == kArray) {
        if (!inner.isArray()) {
            why = QStringLiteral("the \"array\" value is not a list");
            return std::nullopt;
        }
        DefaultsValue::Array items;
        const QJsonArray list = inner.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            QString itemWhy;
            auto item = decodeValue(list.at(i), itemWhy);
            // One bad item fails the whole list, since leaving it out would shift the items after
            // it. The reason gains a prefix at each level on the way out: for a bad third item in
            // a dictionary's list "a" it reads: entry "a": item 2: unknown kind "x".
            if (!item) {
                why = QStringLiteral("item %1: %2").arg(i).arg(itemWhy);
                return std::nullopt;
            }
            items.append(std::move(*item));
        }
        return DefaultsValue(std::move(items));
    }
    if (tag == kDict) {
        if (!inner.isObject()) {
            why = QStringLiteral("the \"dict\" value is not an object");
            return std::nullopt;
        }
        DefaultsValue::Dictionary entries;
        const QJsonObject object = inner.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            QString entryWhy;
            auto entry = decodeValue(it.value(), entryWhy);
            // As with lists, one bad entry fails the whole dictionary; load() then drops the
            // setting it belongs to.
            if (!entry) {
                why = QStringLiteral("entry \"%1\": %2").arg(it.key(), entryWhy);
                return std::nullopt;
            }
            entries.insert(it.key(), std::move(*entry));
        }
        return DefaultsValue(std::move(entries));
    }
    why = QStringLiteral("unknown kind \"%1\"").arg(tag);
    return std::nullopt;
}

} // namespace

JsonFileUserDefaults::JsonFileUserDefaults()
    : JsonFileUserDefaults(paths::configDirectory())
{ }

JsonFileUserDefaults::JsonFileUserDefaults(const QString& folder)
    : m_path(folder + QLatin1Char('/') + QLatin1String(kFileName))
{
    load();
}

// Equal maps give equal text, as both the map and the JSON object keep their keys sorted. The
// setting names stand at the top level untagged; only their values are tagged.
QByteArray JsonFileUserDefaults::encode(const QMap<QString, DefaultsValue>& values)
{
    QJsonObject root;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        root.insert(it.key(), encodeValue(it.value()));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Whatever makes the file unusable as a whole is first gathered in `problem` and then handled in
// one place. On that path the map stays empty, so callers find nothing stored and use their
// defaults.
void JsonFileUserDefaults::load()
{
    QFile file(m_path);
    if (!file.exists()) {
        return; // first run: nothing stored yet
    }

    QString problem;
    QJsonObject root;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("the file cannot be read (%1)").arg(file.errorString());
    } else {
        const QByteArray bytes = file.readAll();
        // readAll() returns what it got even when reading breaks off, so only the error state
        // tells a partial file from a whole one.
        const bool readFailed = file.error() != QFileDevice::NoError;
        file.close();
        if (readFailed) {
            problem = QStringLiteral("the file cannot be read (%1)").arg(file.errorString());
        } else {
            QJsonParseError parseError {};
            const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
            if (parseError.error != QJsonParseError::NoError) {
                problem = QStringLiteral("it is not valid JSON (%1 at offset %2)")
                              .arg(parseError.errorString())
                              .arg(parseError.offset);
            } else if (!document.isObject()) {
                problem = QStringLiteral("it is not a JSON object");
            } else {
                root = document.object();
            }
        }
    }

    if (!problem.isEmpty()) {
        // The time in the name keeps files set aside at different moments apart. QFile::rename
        // does not overwrite, so a name already taken leads to the branch that blocks writes.
        const QString asidePath
            = m_path + QStringLiteral(".corrupt-") + QString::number(QDateTime::currentSecsSinceEpoch());
        if (QFile::rename(m_path, asidePath)) {
            m_setAsidePath = asidePath;
            logger().failed(QStringLiteral("Reading the settings file \"%1\"").arg(m_path),
                problem
                    + QStringLiteral("; moved it aside to \"%1\" and started with default settings").arg(asidePath));
        } else {
            // The unusable file is still at m_path, and the next save would replace it with little
            // more than the setting just changed; blocking writes keeps its contents for the user.
            m_writesBlocked = true;
            logger().failed(QStringLiteral("Reading the settings file \"%1\"").arg(m_path),
                problem
                    + QStringLiteral("; it could not be moved aside either, so settings changes will not be saved"));
        }
        return;
    }

    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        QString why;
        auto decoded = decodeValue(it.value(), why);
        // The other settings are kept. The file is not rewritten here, so the dropped entry stays
        // in it until the next save.
        if (!decoded) {
            logger().error(QStringLiteral("Dropped the stored setting \"%1\": %2").arg(it.key(), why));
            continue;
        }
        m_values.insert(it.key(), std::move(*decoded));
    }
}

void JsonFileUserDefaults::save()
{
    // The change stays in memory and holds for this run only.
    if (m_writesBlocked) {
        m_lastWriteOk = false;
        return;
    }
    // Remembered before the write, so that m_saveFailed is called only when saving goes from
    // working to failing: for writes that end ok, failed, failed, ok, failed it is called at the
    // second and the fifth. The log gets each failure.
    const bool savedBefore = m_lastWriteOk;
    const AtomicWriteResult result = writeFileAtomically(m_path, encode(m_values));
    m_lastWriteOk = result.ok;
    if (!result.ok) {
        logger().failed(QStringLiteral("Saving the settings file \"%1\"").arg(m_path), result.error);
        if (savedBefore && m_saveFailed) {
            m_saveFailed();
        }
    }
}

// Nothing is returned for a key that is not stored, which keeps it distinct from a stored value
// that is empty or false.
std::optional<DefaultsValue> JsonFileUserDefaults::value(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

// The map changes first and the file is written before the call returns, even when the value is
// the same as before. If the write fails the new value still holds in memory, and the next save
// that succeeds stores it too.
void JsonFileUserDefaults::setValue(const QString& key, const DefaultsValue& value)
{
    m_values.insert(key, value);
    save();
}

void JsonFileUserDefaults::removeValue(const QString& key)
{
    if (m_values.remove(key) == 0) {
        return; // nothing stored under the key: the file already says so
    }
    save();
}

QStringList JsonFileUserDefaults::keys() const
{
    return m_values.keys();
}

} // namespace tovanel
