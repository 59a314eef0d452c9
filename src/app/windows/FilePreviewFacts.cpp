#include "app/windows/FilePreviewFacts.h"

#include "clipboard/FileContentPreviewPolicy.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringDecoder>

namespace tovanel {

namespace {

bool inherits(const QMimeType& type, const QString& name)
{
    return type.name() == name || type.inherits(name);
}

} // namespace

std::optional<FilePreviewFacts> FilePreviewFacts::examine(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        return std::nullopt;
    }
    FilePreviewFacts facts;
    facts.name = info.fileName().isEmpty() ? path : info.fileName();
    const QDateTime modified = info.lastModified();
    if (modified.isValid()) {
        facts.modified = modified;
    }
    static const QMimeDatabase database;
    if (info.isDir()) {
        const QMimeType folder = database.mimeTypeForName(QStringLiteral("inode/directory"));
        facts.view = View::folder;
        facts.typeName = folder.comment();
        facts.mimeName = folder.name();
        QDirIterator entries(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (entries.hasNext() && facts.entryCount < kFolderCountLimit) {
            entries.next();
            facts.entryCount += 1;
        }
        facts.entriesCapped = entries.hasNext();
        return facts;
    }
    facts.size = info.size();
    // By name first, as the rows decide; a name that says nothing is looked at by content.
    QMimeType type = database.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    if (type.isDefault() && info.isFile()) {
        type = database.mimeTypeForFile(info, QMimeDatabase::MatchContent);
    }
    facts.typeName = type.comment();
    facts.mimeName = type.name();
    if (!info.isFile()) {
        return facts; // a device or a socket: never opened
    }
    if (const auto kind = FileContentPreviewPolicy::previewKind(path)) {
        facts.view = *kind == FileContentPreviewKind::video ? View::movie : View::picture;
        return facts;
    }
    if (inherits(type, QStringLiteral("application/pdf"))) {
        facts.view = View::pdf;
        return facts;
    }
    if (inherits(type, QStringLiteral("text/plain"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return facts;
        }
        const QByteArray head = file.read(kTextReadLimit);
        facts.textTruncated = !file.atEnd();
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        facts.text = decoder.decode(head);
        if (facts.textTruncated && facts.text.endsWith(QChar::ReplacementCharacter)) {
            facts.text.chop(1); // a character cut by the limit, not a fault of the file
        }
        facts.view = View::text;
    }
    return facts;
}

} // namespace tovanel
