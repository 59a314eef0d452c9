#pragma once

#include "platform/UserDefaults.h"

#include <QMap>

#include <functional>
#include <optional>

namespace tovanel {

// The Linux user-defaults store: one JSON file, "io.tovanel.Tovanel.json", in paths::configDirectory() (or in the
// folder given to the constructor). The file is read once at construction; reads are served from memory and every
// write rewrites the whole file atomically (writeFileAtomically). Main-thread use.
//
// Each value is stored as an object tagged with its kind, so the kinds stay apart across the round trip:
//   {"bool": true}  {"int": 1}  {"double": 1.5}  {"string": "text"}  {"data": "<base64>"}
//   {"array": [<tagged>, ...]}  {"dict": {"key": <tagged>, ...}}
// Doubles that JSON cannot hold (infinities, NaN) are written as {"double": "inf" | "-inf" | "nan"}; integers beyond
// the range a JSON number keeps exactly are written as a decimal string.
//
// A file that cannot be read or is not valid JSON is never overwritten: it is logged (category "settings"), renamed
// aside as "<name>.corrupt-<unix seconds>", and the store starts empty. A value with an unknown tag is dropped with a
// log line; the rest of the file is kept.
class JsonFileUserDefaults final : public UserDefaults {
public:
    static constexpr const char* kFileName = "io.tovanel.Tovanel.json";

    JsonFileUserDefaults(); // in paths::configDirectory()
    explicit JsonFileUserDefaults(const QString& folder);

    std::optional<DefaultsValue> value(const QString& key) const override;
    void setValue(const QString& key, const DefaultsValue& value) override;
    void removeValue(const QString& key) override;
    QStringList keys() const override;

    const QString& filePath() const { return m_path; }

    // False after the last write could not be saved (the value is still served from memory).
    bool lastWriteSucceeded() const { return m_lastWriteOk; }

    // What the user is told of, since nothing else shows it: the new name of a file that could not be read at
    // construction and was moved aside; and whether one that could not be moved aside blocks every write.
    const std::optional<QString>& setAsidePath() const { return m_setAsidePath; }
    bool writesBlocked() const { return m_writesBlocked; }
    // Called when a save fails after one that worked (or as the first of the run): once for each run of failures,
    // which a save that works ends. Not while writes are blocked, which is known from the start.
    void setSaveFailureHandler(std::function<void()> handler) { m_saveFailed = std::move(handler); }

    // The JSON encoding of the values, as written to the file. Exposed for tests and tools.
    static QByteArray encode(const QMap<QString, DefaultsValue>& values);

private:
    void load();
    void save();

    QString m_path;
    QMap<QString, DefaultsValue> m_values;
    bool m_lastWriteOk = true;
    std::optional<QString> m_setAsidePath;
    std::function<void()> m_saveFailed;
    // Set when a damaged file could not be moved aside: writing would destroy it, so nothing is written.
    bool m_writesBlocked = false;
};

} // namespace tovanel
