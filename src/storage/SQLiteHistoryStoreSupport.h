#pragma once

// Helpers shared by the SQLiteHistoryStore*.cpp files; not part of the store's interface.

#include "platform/Log.h"
#include "storage/StorageError.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tovanel::storeinternal {

inline const log::Logger& storageLog()
{
    static const log::Logger logger(QStringLiteral("storage"));
    return logger;
}

// The current time in seconds since 1970, with its fraction.
inline double nowSeconds()
{
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// "?,?,?" with one placeholder per value.
inline QString placeholders(qsizetype count)
{
    QString text;
    text.reserve(count * 2);
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0) {
            text += QLatin1Char(',');
        }
        text += QLatin1Char('?');
    }
    return text;
}

} // namespace tovanel::storeinternal
