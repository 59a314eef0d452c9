/*
 * Maps X11 selection targets to pasteboard types and back through one static table, and converts
 * the bytes where the two sides differ. When reading, typesForTargets reduces an owner's offer to
 * one target per type, and that target's encoding tells toTypeBytes how to convert what was read.
 * When serving, targetsForType lists the targets of a type, and toTargetBytes makes the bytes for
 * each. A name the table doesn't know stands for itself, with its bytes unchanged.
 */
#include "platform/linux/PasteboardTargetTable.h"

#include "platform/PasteboardTypes.h"

#include <optional>

namespace tovanel::target_table {
namespace {

struct Entry {
    QString type;
    QList<TargetForm> targets; // best first
};

// Built on the first call and not changed afterwards, so the entry pointers lookup hands out stay
// valid. The order within a target list is the preference, as a target's index becomes its rank.
// Names with a slash have to be written here in lower case and without spaces, because lookup
// normalizes only the name it searches for.
const QList<Entry>& entries()
{
    using namespace pasteboard_type;
    static const QList<Entry> table {
        {QString(kString),
            {
                {QStringLiteral("UTF8_STRING"), TargetEncoding::Bytes},
                {QStringLiteral("text/plain;charset=utf-8"), TargetEncoding::Bytes},
                {QStringLiteral("text/plain"), TargetEncoding::Bytes},
                {QStringLiteral("STRING"), TargetEncoding::Latin1Text},
            }},
        {QString(kRTF),
            {
                {QStringLiteral("text/rtf"), TargetEncoding::Bytes},
                {QStringLiteral("application/rtf"), TargetEncoding::Bytes},
                {QStringLiteral("text/richtext"), TargetEncoding::Bytes},
            }},
        {QString(kHTML), {{QStringLiteral("text/html"), TargetEncoding::Bytes}}},
        {QString(kFileURL),
            {
                {QStringLiteral("text/uri-list"), TargetEncoding::Bytes},
                {QStringLiteral("x-special/gnome-copied-files"), TargetEncoding::GnomeCopiedFiles},
            }},
        {QString(kPNG), {{QStringLiteral("image/png"), TargetEncoding::Bytes}}},
        {QString(kTIFF), {{QStringLiteral("image/tiff"), TargetEncoding::Bytes}}},
        {QString(kJPEG),
            {
                {QStringLiteral("image/jpeg"), TargetEncoding::Bytes},
                {QStringLiteral("image/jpg"), TargetEncoding::Bytes},
            }},
        {QString(kGIF), {{QStringLiteral("image/gif"), TargetEncoding::Bytes}}},
        {QString(kHEIC), {{QStringLiteral("image/heic"), TargetEncoding::Bytes}}},
        {QString(kHEIF), {{QStringLiteral("image/heif"), TargetEncoding::Bytes}}},
        {QString(kICNS), {{QStringLiteral("image/x-icns"), TargetEncoding::Bytes}}},
    };
    return table;
}

// MIME names compare without case and blanks ("text/plain; charset=UTF-8" is text/plain;charset=utf-8); the ICCCM
// atom names compare exactly.
QString normalized(const QString& target)
{
    // Lowercasing UTF8_STRING would make it miss its entry.
    if (!target.contains(QLatin1Char('/'))) {
        return target;
    }
    QString name = target.toLower();
    name.remove(QLatin1Char(' '));
    return name;
}

struct Match {
    const Entry* entry;
    // Index in the entry's target list, 0 being the best; image/jpg has rank 1 under kJPEG.
    qsizetype rank;
    TargetEncoding encoding;
};

std::optional<Match> lookup(const QString& target)
{
    const QString name = normalized(target);
    for (const Entry& entry : entries()) {
        for (qsizetype rank = 0; rank < entry.targets.size(); ++rank) {
            if (entry.targets.at(rank).target == name) {
                return Match {&entry, rank, entry.targets.at(rank).encoding};
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool isMetaTarget(const QString& target)
{
    static const QStringList meta {
        QStringLiteral("TARGETS"),
        QStringLiteral("MULTIPLE"),
        QStringLiteral("TIMESTAMP"),
        QStringLiteral("SAVE_TARGETS"),
        QStringLiteral("DELETE"),
        QStringLiteral("INSERT_SELECTION"),
        QStringLiteral("INSERT_PROPERTY"),
        QStringLiteral("INCR"),
        QStringLiteral("TEXT"),
        QStringLiteral("COMPOUND_TEXT"),
    };
    // An empty name counts as meta, so typesForTargets drops it.
    return target.isEmpty() || meta.contains(target);
}

bool isImageTarget(const QString& target)
{
    const QString name = normalized(target);
    // The prefix also takes image formats that have no entry in the table.
    return name.startsWith(QLatin1String("image/")) || name == QLatin1String("application/x-qt-image");
}

// Example: for TARGETS, STRING, text/html, UTF8_STRING, the first is skipped, STRING adds kString
// at rank 3, text/html adds kHTML, and UTF8_STRING at rank 0 then replaces STRING as the form. The
// result is kString through UTF8_STRING, then kHTML.
QList<OfferedType> typesForTargets(const QStringList& targets)
{
    QList<OfferedType> types;
    QList<qsizetype> ranks; // rank of the chosen target of each type; unmapped targets rank last
    constexpr qsizetype kUnmappedRank = 1 << 20;
    for (const QString& target : targets) {
        if (isMetaTarget(target)) {
            continue;
        }
        const std::optional<Match> match = lookup(target);
        const QString type = match ? match->entry->type : target;
        const qsizetype rank = match ? match->rank : kUnmappedRank;
        // Keeps the spelling the owner offered, not the normalized one, since X11 atom names are
        // case-sensitive.
        const TargetForm form {target, match ? match->encoding : TargetEncoding::Bytes};
        qsizetype existing = -1;
        for (qsizetype index = 0; index < types.size(); ++index) {
            if (types.at(index).type == type) {
                existing = index;
                break;
            }
        }
        // types and ranks run in parallel, so they grow together; on equal rank the earlier target
        // stays.
        if (existing < 0) {
            types.append(OfferedType {type, form});
            ranks.append(rank);
        } else if (rank < ranks.at(existing)) {
            types[existing].form = form;
            ranks[existing] = rank;
        }
    }
    return types;
}

QList<TargetForm> targetsForType(const QString& type)
{
    for (const Entry& entry : entries()) {
        if (entry.type == type) {
            return entry.targets;
        }
    }
    return {TargetForm {type, TargetEncoding::Bytes}};
}

QByteArray toTypeBytes(TargetEncoding encoding, const QByteArray& targetBytes)
{
    switch (encoding) {
    case TargetEncoding::Bytes:
        return targetBytes;
    case TargetEncoding::Latin1Text:
        // The single byte E9 (é) becomes the two bytes C3 A9.
        return QString::fromLatin1(targetBytes).toUtf8();
    case TargetEncoding::GnomeCopiedFiles: {
        QByteArray uriList;
        const QList<QByteArray> lines = targetBytes.split('\n');
        for (qsizetype index = 1; index < lines.size(); ++index) { // line 0 is "copy" or "cut"
            const QByteArray line = lines.at(index).trimmed();
            if (!line.isEmpty()) {
                uriList += line + "\r\n";
            }
        }
        return uriList;
    }
    }
    // Reached only for a value outside the enumerators.
    return targetBytes;
}

QByteArray toTargetBytes(TargetEncoding encoding, const QByteArray& typeBytes)
{
    switch (encoding) {
    case TargetEncoding::Bytes:
        return typeBytes;
    case TargetEncoding::Latin1Text:
        // Characters outside ISO 8859-1 have no byte here and are lost.
        return QString::fromUtf8(typeBytes).toLatin1();
    case TargetEncoding::GnomeCopiedFiles: {
        // Every list is served as a copy, and an empty one gives just "copy". Each URI brings its
        // own leading line break, so the text ends without one.
        QByteArray copied("copy");
        for (const QByteArray& rawLine : typeBytes.split('\n')) {
            const QByteArray line = rawLine.trimmed();
            // In a URI list, lines starting with # are comments.
            if (!line.isEmpty() && !line.startsWith('#')) {
                copied += '\n' + line;
            }
        }
        return copied;
    }
    }
    return typeBytes;
}

} // namespace tovanel::target_table
