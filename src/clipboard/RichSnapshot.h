#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace tovanel {

// Every representation of every pasteboard item of one copy: one map per item, in the pasteboard's item order, from
// the pasteboard type name to the bytes given for it. A snapshot taken at capture never holds an empty map and is
// never empty; a decoded one may hold empty maps.
using RichSnapshotItem = QMap<QString, QByteArray>;
using RichSnapshot = QList<RichSnapshotItem>;

} // namespace tovanel
