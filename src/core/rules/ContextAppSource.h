#pragma once

#include "core/rules/ModelJson.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstddef>

namespace tovanel {

// A reference to an application: its bundle identifier and display name, compared and hashed by both.
struct ContextAppSource {
    QString bundleID;
    QString name;

    bool operator==(const ContextAppSource&) const = default;

    // Exactly "bundleID" and "name", both required on reading.
    QJsonObject toJson() const;
    static ModelDecodeResult<ContextAppSource> fromJson(const QJsonValue& value);

    // A JSON array in list order, as the follow-app list is stored; one bad element refuses the whole list.
    static QByteArray listToJsonData(const QList<ContextAppSource>& sources);
    static ModelDecodeResult<QList<ContextAppSource>> listFromJsonData(const QByteArray& data);
};

size_t qHash(const ContextAppSource& source, size_t seed = 0) noexcept;

} // namespace tovanel
