#pragma once

#include "platform/Result.h"
#include "platform/Timestamp.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

namespace tovanel {

// Why a collection, rule or context record could not be read. Reading a list of records fails as a whole on the
// first such error.
struct ModelDecodeError {
    QString description;
};

template<typename T> using ModelDecodeResult = Result<T, ModelDecodeError>;

namespace modeljson {

// Identifiers are written as 36 upper-case characters; either case is read, nothing else.
QJsonValue fromUuid(const QUuid& id);
ModelDecodeResult<QUuid> toUuid(const QJsonValue& value, const QString& key);

// Dates are seconds since 2001-01-01 as a JSON number; a string is an error.
QJsonValue fromDate(Timestamp date);
ModelDecodeResult<Timestamp> toDate(const QJsonValue& value, const QString& key);

ModelDecodeResult<QString> toText(const QJsonValue& value, const QString& key);
ModelDecodeResult<bool> toBool(const QJsonValue& value, const QString& key);

// A missing member and an explicit null read alike: as absent.
inline bool isAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

ModelDecodeError typeMismatch(const QString& key, const char* expected);
ModelDecodeError missing(const QString& key);

// The tagged-union form: an object holding exactly one of the recognised keys (others are ignored). Gives that
// key, or the error "Invalid number of keys found, expected one.".
ModelDecodeResult<QString> singleCaseKey(const QJsonObject& object, std::initializer_list<const char*> cases);

} // namespace modeljson

} // namespace tovanel
