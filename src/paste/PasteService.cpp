#include "paste/PasteService.h"

#include "clipboard/BoundedFileProbe.h"
#include "clipboard/ClipboardEntry.h"
#include "clipboard/EntryTexts.h"
#include "clipboard/RichPasteboardPayload.h"
#include "paste/TerminalApplications.h"
#include "platform/Diagnostics.h"
#include "platform/FrontmostApplication.h"
#include "platform/KeyStrokeSink.h"
#include "platform/Log.h"
#include "platform/Pasteboard.h"
#include "platform/PasteboardTypes.h"

#include <QBuffer>
#include <QImageWriter>

namespace tovanel {

namespace {

log::Logger pasteLogger()
{
    return log::Logger(QStringLiteral("paste"));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// White space and line breaks as Unicode counts them (QChar::isSpace covers the separators and the line and
// paragraph breaks).
QString trimmedUnicode(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).isSpace()) {
        ++begin;
    }
    while (end > begin && text.at(end - 1).isSpace()) {
        --end;
    }
    return text.mid(begin, end - begin);
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        pasteLogger().failed(QStringLiteral("PNG encoding of the pasted image"), writer.errorString());
        return {};
    }
    return bytes;
}

bool writable(const BulkPasteboardObject& object)
{
    if (const auto* image = std::get_if<QImage>(&object)) {
        return !image->isNull();
    }
    if (const auto* url = std::get_if<QUrl>(&object)) {
        return url->isValid() && !url->isEmpty();
    }
    return true;
}

} // namespace

PasteService::PasteService(Pasteboard& pasteboard, KeyStrokeSink& keys, FrontmostApplication& frontmost)
    : m_pasteboard(pasteboard)
    , m_keys(keys)
    , m_frontmost(frontmost)
{ }

QString PasteService::normalized(const QString& text, bool trimWhitespace, bool straightenQuotes)
{
    QString result = text;
    if (straightenQuotes) {
        result.replace(QChar(0x2018), QLatin1Char('\''));
        result.replace(QChar(0x2019), QLatin1Char('\''));
        result.replace(QChar(0x201C), QLatin1Char('"'));
        result.replace(QChar(0x201D), QLatin1Char('"'));
        result.replace(QChar(0x2013), QLatin1Char('-'));
        result.replace(QChar(0x2014), QStringLiteral("--"));
        result.replace(QChar(0x2026), QStringLiteral("..."));
    }
    if (trimWhitespace) {
        result = trimmedUnicode(result);
    }
    return result;
}

void PasteService::write(const ClipboardEntry& entry, const std::optional<QImage>& image,
    const std::optional<RichSnapshot>& richSnapshot, bool trimWhitespace, bool straightenQuotes, bool plainText,
    const BoundedFileProbe& probe)
{
    if (plainText) {
        m_pasteboard.writeString(entry.kind == ClipboardContentType::File ? filePaths(entry, richSnapshot).join(u'\n')
                                                                          : EntryTexts::plainTextForPaste(entry));
        return;
    }
    // A file item's snapshot is its list of files, written by kind below.
    if (richSnapshot && entry.kind != ClipboardContentType::File) {
        const QList<PasteboardItemData> items = RichPasteboardPayload::pasteboardItems(*richSnapshot);
        if (!items.isEmpty()) {
            m_pasteboard.writeItems(items);
            return;
        }
    }
    switch (entry.kind) {
    case ClipboardContentType::File:
        writeFiles(entry, richSnapshot, probe);
        return;
    case ClipboardContentType::Image:
        if (image && !image->isNull()) {
            m_pasteboard.writeItems({PasteboardItemData {{QString(pasteboard_type::kPNG), pngBytes(*image)}}});
        } else {
            m_pasteboard.writeString(normalized(entry.ocrText.value_or(QString()), trimWhitespace, straightenQuotes));
        }
        return;
    case ClipboardContentType::Text:
    case ClipboardContentType::Link:
    case ClipboardContentType::Code:
    case ClipboardContentType::Color:
        m_pasteboard.writeString(normalized(entry.text, trimWhitespace, straightenQuotes));
        return;
    }
}

QStringList PasteService::filePaths(const ClipboardEntry& entry, const std::optional<RichSnapshot>& fileList)
{
    QStringList paths;
    if (fileList) {
        for (const QUrl& url : RichPasteboardPayload::fileUrls(*fileList)) {
            paths.append(url.toLocalFile());
        }
    }
    if (paths.isEmpty()) {
        paths.append(entry.text);
    }
    return paths;
}

void PasteService::writeFiles(
    const ClipboardEntry& entry, const std::optional<RichSnapshot>& fileList, const BoundedFileProbe& probe)
{
    // A path is never straightened, and always trimmed: a trailing newline is not part of the file's name.
    QStringList paths = filePaths(entry, fileList);
    if (paths.size() == 1) {
        paths.first() = trimmedUnicode(paths.first());
    }
    // The files still there go as files; when none is, the paths go as text, one a line.
    QList<QUrl> reachable;
    for (const QString& path : std::as_const(paths)) {
        if (probe.isReachable(path)) {
            reachable.append(QUrl::fromLocalFile(path));
        }
    }
    if (!reachable.isEmpty()) {
        m_pasteboard.writeFileUrls(reachable);
    } else {
        m_pasteboard.writeString(paths.join(QLatin1Char('\n')));
    }
}

bool PasteService::writeObjects(const QList<BulkPasteboardObject>& objects)
{
    // The clipboard holds one item: its text is the first string, its files are every URL, its picture the first
    // one. File paths stand in for the text only when no string was given.
    std::optional<QString> text;
    QList<QUrl> urls;
    std::optional<QImage> picture;
    bool any = false;
    for (const BulkPasteboardObject& object : objects) {
        if (!writable(object)) {
            continue;
        }
        any = true;
        if (const auto* string = std::get_if<QString>(&object)) {
            if (!text) {
                text = *string;
            }
        } else if (const auto* url = std::get_if<QUrl>(&object)) {
            urls.append(*url);
        } else if (!picture) {
            picture = std::get<QImage>(object);
        }
    }
    if (!any) {
        return false;
    }
    PasteboardItemData item;
    if (!urls.isEmpty()) {
        item.append({QString(pasteboard_type::kFileURL), Pasteboard::uriListBytes(urls)});
    }
    if (!text && !urls.isEmpty()) {
        QStringList paths;
        for (const QUrl& url : std::as_const(urls)) {
            paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
        }
        text = paths.join(QLatin1Char('\n'));
    }
    if (text) {
        item.append({QString(pasteboard_type::kString), text->toUtf8()});
    }
    if (picture) {
        item.append({QString(pasteboard_type::kPNG), pngBytes(*picture)});
    }
    m_pasteboard.writeItems({item});
    return true;
}

void PasteService::writeString(const QString& text)
{
    m_pasteboard.writeString(text);
}

KeyStroke PasteService::pasteStroke(bool control, const std::optional<QString>& frontmostIdentifier)
{
    KeyStroke stroke {kVKeyCode, static_cast<quint8>(StrokeModifier::Control)};
    const std::optional<TerminalApplications::PasteKey> terminal
        = control ? std::nullopt : TerminalApplications::pasteKey(frontmostIdentifier);
    if (terminal == TerminalApplications::PasteKey::shiftInsert) {
        return KeyStroke {kInsertKeyCode, static_cast<quint8>(StrokeModifier::Shift)};
    }
    if (terminal == TerminalApplications::PasteKey::controlShiftV) {
        stroke.modifiers |= static_cast<quint8>(StrokeModifier::Shift);
    }
    return stroke;
}

bool PasteService::sendPaste(bool control, KeyStroke* posted)
{
    const bool trusted = m_keys.canPost();
    const std::optional<RunningApplication> front = m_frontmost.frontmost();
    const std::optional<QString> identifier = front ? front->bundleIdentifier : std::nullopt;
    if (diagnosticsEnabled()) {
        pasteLogger().info(QStringLiteral("sendPaste: trusted=%1 frontmost=%2 control=%3")
                               .arg(boolText(trusted), identifier.value_or(QStringLiteral("nil")), boolText(control)));
    }
    if (!trusted) {
        pasteLogger().error(QStringLiteral("sendPaste: NOT accessibility-trusted — prompting & bailing"));
        return false;
    }
    const KeyStroke stroke = pasteStroke(control, identifier);
    if (!m_keys.post(stroke)) {
        pasteLogger().error(QStringLiteral("sendPaste: CGEvent construction failed (down=false up=false) — not sent"));
        return false;
    }
    if (posted != nullptr) {
        *posted = stroke;
    }
    if (diagnosticsEnabled()) {
        pasteLogger().info(QStringLiteral("sendPaste: posted %1 (down=true up=true)")
                               .arg(control ? QStringLiteral("⌃V") : QStringLiteral("⌘V")));
    }
    return true;
}

} // namespace tovanel
