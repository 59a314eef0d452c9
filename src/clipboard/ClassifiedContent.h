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

// The text of a copy offered only formatted whose rendering met one of its bounds: the text holds only what was
// rendered before it. For the log (the bound's name, the markup's size, the UTF-8 size of the text kept) and for the
// item, which says on its page that only a part of the copy was kept.
struct CutText {
    QString bound;
    qint64 markupBytes = 0;
    qint64 keptBytes = 0;

    bool operator==(const CutText&) const = default;
};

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
    std::optional<CutText> cutText;

    bool operator==(const ClassifiedContent&) const = default;
};

} // namespace tovanel
