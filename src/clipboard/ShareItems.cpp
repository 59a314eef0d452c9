/*
 * Chooses what to hand to the sharing picker, preferring a URL, file or image where one can be
 * made and falling back to text. shareItems works from the kind of one entry, fileShareItems from
 * raw path bytes with one result per path.
 */
#include "clipboard/ShareItems.h"

#include "clipboard/FilePathBytes.h"
#include "core/WebSearch.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace tovanel {

QList<ShareItem> shareItems(const ClipboardEntry& entry, const std::optional<QImage>& image)
{
    switch (entry.kind) {
    case ClipboardContentType::Link: {
        const auto url = WebSearchAction::linkURL(entry.text);
        return {url ? ShareItem::url(*url) : ShareItem::string(entry.text)};
    }
    case ClipboardContentType::Image: {
        if (image)
            return {ShareItem::image(*image)};
        // QString::trimmed() strips exactly the white space and line breaks.
        const QString recognized = entry.ocrText.value_or(QString()).trimmed();
        if (recognized.isEmpty())
            return {};
        return {ShareItem::string(recognized)};
    }
    case ClipboardContentType::File: {
        const QString path = entry.text.toString().trimmed();
        if (!path.isEmpty() && QFileInfo::exists(path))
            return {ShareItem::fileUrl(QUrl::fromLocalFile(path))};
        return {ShareItem::string(path)};
    }
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
    case ClipboardContentType::Color:
        return {ShareItem::string(entry.text)};
    }
    // Reached only by a kind that is none of the listed ones.
    return {};
}

QList<ShareItem> fileShareItems(const QList<QByteArray>& paths)
{
    QList<ShareItem> items;
    items.reserve(paths.size());
    for (const QByteArray& path : paths) {
        // stat gets the path bytes as they are, so a name that is not valid UTF-8 is found too. It
        // follows symbolic links, so a link whose target is gone is shared as text.
        struct stat info { };
        if (!path.isEmpty() && ::stat(path.constData(), &info) == 0)
            items.append(ShareItem::fileUrl(FilePathBytes::toFileUrl(path)));
        else
            items.append(ShareItem::string(FilePathBytes::displayText(path)));
    }
    return items;
}

} // namespace tovanel
