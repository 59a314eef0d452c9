#pragma once

#include "core/ClipboardContentType.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tovanel {

// The rich pasteboard snapshot: one map per pasteboard item, in pasteboard order, from type name to
// bytes. The same aliases as clipboard/RichSnapshot.h (redeclaring an alias to the same type is allowed).
using RichSnapshotItem = QMap<QString, QByteArray>;
using RichSnapshot = QList<RichSnapshotItem>;

// One classified copy: built once by classification, read once by capture, then dropped. Fields in
// declaration order.
struct ClassifiedContent {
    ClipboardContentType kind = ClipboardContentType::Text;
    QString text;
    std::optional<QString> title;
    std::optional<QString> linkDomain;
    std::optional<QString> codeLanguage;
    std::optional<qint64> lineCount; // code: its lines; file: how many files, when several
    std::optional<QByteArray> imageData;
    std::optional<qint64> pixelWidth;
    std::optional<qint64> pixelHeight;
    std::optional<QString> imageFormat;
    std::optional<RichSnapshot> richSnapshot;

    bool operator==(const ClassifiedContent&) const = default;
};

} // namespace tovanel
