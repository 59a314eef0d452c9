#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tovanel {

// How the bytes of a selection target relate to the bytes of the pasteboard type it stands for.
enum class TargetEncoding {
    // The same bytes.
    Bytes,
    // ICCCM STRING: ISO 8859-1 text on the wire, UTF-8 in the type.
    Latin1Text,
    // x-special/gnome-copied-files: "copy" or "cut", then one URI per line; a URI list in the type.
    GnomeCopiedFiles,
};

// A selection target and its encoding.
struct TargetForm {
    QString target;
    TargetEncoding encoding = TargetEncoding::Bytes;

    bool operator==(const TargetForm&) const = default;
};

// A pasteboard type as an X11 owner offers it: the type and the target it is best read from.
struct OfferedType {
    QString type;
    TargetForm form;

    bool operator==(const OfferedType&) const = default;
};

// The one table between pasteboard type names (PasteboardTypes.h) and X11 selection targets (MIME types and the
// ICCCM text targets). Several targets may stand for one type (UTF8_STRING, text/plain;charset=utf-8, STRING, ...);
// reading takes the best one offered, serving offers them all. A target without an entry keeps its own name as its
// type, so application-private types and the pasteboard markers travel unchanged.
namespace target_table {

// The types behind the targets an owner offers (its TARGETS answer), in the order of each type's first target,
// with the best target for each. Meta targets (TARGETS, MULTIPLE, TIMESTAMP, ...) and targets that only alias
// another one (TEXT, COMPOUND_TEXT) are left out.
QList<OfferedType> typesForTargets(const QStringList& targets);

// The targets capture reads by name: every target of the table, the pasteboard markers and the KDE hint. An owner's
// offer is cut to a bounded number of targets with these first.
const QStringList& knownTargets();

// The targets a type is served under, best first; a type without an entry is served under its own name.
QList<TargetForm> targetsForType(const QString& type);

// Targets that describe the selection rather than hold its data, and text aliases that are never a type of their own.
bool isMetaTarget(const QString& target);
const QStringList& metaTargets();

// An image encoding: the owner converts on request, so reading one costs it an encode.
bool isImageTarget(const QString& target);

// Bytes read from a target, as the type's bytes.
QByteArray toTypeBytes(TargetEncoding encoding, const QByteArray& targetBytes);
// The type's bytes, as served under a target.
QByteArray toTargetBytes(TargetEncoding encoding, const QByteArray& typeBytes);

} // namespace target_table

} // namespace tovanel
