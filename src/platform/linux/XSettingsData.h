#pragma once

#include <QByteArrayView>

#include <optional>

namespace tovanel::xsettings {

// The settings an XSETTINGS manager publishes in its _XSETTINGS_SETTINGS property: a byte-order mark, a serial and a
// list of named integers, strings and colours, each name and string padded to four bytes.

// The integer setting of that name; absent when the data lacks it, holds it with another type, or is malformed.
std::optional<qint32> integer(QByteArrayView data, QByteArrayView name);

} // namespace tovanel::xsettings
