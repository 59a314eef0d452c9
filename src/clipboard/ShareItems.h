#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace tovanel {

// One object handed to the sharing picker: a web URL, a string, a file URL or an image.
class ShareItem {
public:
    enum class Kind { Url, String, FileUrl, Image };

    static ShareItem url(QUrl url) { return ShareItem(Kind::Url, std::move(url), {}, {}); }
    static ShareItem string(QString text) { return ShareItem(Kind::String, {}, std::move(text), {}); }
    static ShareItem fileUrl(QUrl url) { return ShareItem(Kind::FileUrl, std::move(url), {}, {}); }
    static ShareItem image(QImage image) { return ShareItem(Kind::Image, {}, {}, std::move(image)); }

    Kind kind() const { return m_kind; }
    // The URL of Url and FileUrl items.
    const QUrl& urlValue() const { return m_url; }
    // The text of String items.
    const QString& stringValue() const { return m_string; }
    // The picture of Image items.
    const QImage& imageValue() const { return m_image; }

    bool operator==(const ShareItem& other) const
    {
        return m_kind == other.m_kind && m_url == other.m_url && m_string == other.m_string && m_image == other.m_image;
    }

private:
    ShareItem(Kind kind, QUrl url, QString string, QImage image)
        : m_kind(kind)
        , m_url(std::move(url))
        , m_string(std::move(string))
        , m_image(std::move(image))
    { }

    Kind m_kind;
    QUrl m_url;
    QString m_string;
    QImage m_image;
};

// The objects to share for an item, one or none: link → linkURL of the text, else the text; image →
// the given image, else the trimmed recognised text when not empty, else nothing; file → a file URL of the trimmed
// path when something exists there, else the path as a string; text, code, color → the text.
// Tests the disk for a file item: run it off the GUI thread.
QList<ShareItem> shareItems(const ClipboardEntry& entry, const std::optional<QImage>& image = std::nullopt);

// The objects to share for the files of a several-file item, by the bytes of their paths, in order: a file URL that
// carries the bytes when something exists there, else the path as shown. Tests the disk: run it off the GUI thread.
QList<ShareItem> fileShareItems(const QList<QByteArray>& paths);

} // namespace tovanel
