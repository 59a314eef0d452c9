#pragma once

// Helpers shared by the files of the history database; not part of any interface.

#include "platform/Log.h"
#include "storage/StorageError.h"

#include <QDateTime>
#include <QString>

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

} // namespace tovanel::storeinternal
