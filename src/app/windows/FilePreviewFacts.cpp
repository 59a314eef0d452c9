#include "app/windows/FilePreviewFacts.h"

#include "clipboard/FileContentPreviewPolicy.h"
#include "clipboard/FilePathBytes.h"
#include "platform/BytePathFile.h"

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
    // The path's own bytes reach the disk: a name that is not UTF-8 comes in the escaped form of FilePathBytes.
    const QByteArray bytes = FilePathBytes::unescaped(path);
    const std::optional<BytePathFile::Facts> info = BytePathFile::facts(bytes);
    if (path.isEmpty() || !info) {
        return std::nullopt;
    }
    FilePreviewFacts facts;
    const QString name = FilePathBytes::displayText(FilePathBytes::fileName(bytes));
    facts.name = name.isEmpty() ? FilePathBytes::displayText(bytes) : name;
    facts.modified = info->modified;
    static const QMimeDatabase database;
    if (info->isFolder) {
        const QMimeType folder = database.mimeTypeForName(QStringLiteral("inode/directory"));
        facts.view = View::folder;
        facts.typeName = folder.comment();
        facts.mimeName = folder.name();
        const std::optional<BytePathFile::Listing> entries = BytePathFile::countEntries(bytes, kFolderCountLimit);
        facts.entryCount = entries ? entries->count : 0;
        facts.entriesCapped = entries && entries->capped;
        return facts;
    }
    facts.size = info->size;
    // By name first, as the rows decide; a name that says nothing is looked at by content.
    std::unique_ptr<QFile> file = info->isFile ? BytePathFile::openForReading(bytes) : nullptr;
    QMimeType type = database.mimeTypeForFile(facts.name, QMimeDatabase::MatchExtension);
    if (type.isDefault() && file) {
        type = database.mimeTypeForData(file.get());
    }
    facts.typeName = type.comment();
    facts.mimeName = type.name();
    if (!info->isFile) {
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
        if (!file || !file->seek(0)) {
            return facts;
        }
        const QByteArray head = file->read(kTextReadLimit);
        facts.textTruncated = !file->atEnd();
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
