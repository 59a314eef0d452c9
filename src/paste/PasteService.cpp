/*
 * Turns an item and its options into a pasteboard write and, as a separate step, types the stroke
 * that makes an application read it. write() tries the forms in a fixed order and stops at the
 * first that applies, so one call makes at most one write. sendPaste() picks its stroke from the
 * application in front at that moment, not from a remembered target, so the caller has to write
 * the content and bring the target forward first.
 */
#include "paste/PasteService.h"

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
    // Text of nothing but white space moves begin up to end, the second loop then does not run,
    // and the result is empty. For " a " the bounds become 1 and 2, leaving "a".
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

} // namespace

PasteService::PasteService(Pasteboard& pasteboard, KeyStrokeSink& keys, FrontmostApplication& frontmost)
    : m_pasteboard(pasteboard)
    , m_keys(keys)
    , m_frontmost(frontmost)
{ }

QString PasteService::normalized(const QString& text, bool trimWhitespace, bool straightenQuotes)
{
    QString result = text;
    // The text can grow here: an ellipsis becomes three characters and an em dash two hyphens,
    // while an en dash becomes one.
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
    const std::optional<RichSnapshot>& richSnapshot, const std::optional<PasteboardItemData>& fileItem,
    bool trimWhitespace, bool straightenQuotes, bool plainText)
{
    // A file item's snapshot is its list of files, given back through `fileItem`; a path is never straightened.
    if (entry.kind == ClipboardContentType::File) {
        if (fileItem && !fileItem->isEmpty()) {
            m_pasteboard.writeItems({*fileItem});
        } else {
            // Trimmed whatever trimWhitespace says; the options apply only to the text forms
            // further down.
            m_pasteboard.writeString(trimmedUnicode(entry.text));
        }
        return;
    }
    // Comes before the rich snapshot, so a snapshot passed along with plainText is ignored.
    if (plainText) {
        m_pasteboard.writeString(EntryTexts::plainTextForPaste(entry));
        return;
    }
    if (richSnapshot) {
        const QList<PasteboardItemData> items = RichPasteboardPayload::pasteboardItems(*richSnapshot);
        // A snapshot that yields no items falls through to the form for the kind instead of
        // writing an empty list.
        if (!items.isEmpty()) {
            m_pasteboard.writeItems(items);
            return;
        }
    }
    switch (entry.kind) {
    // Files have returned above. The case stays so that the switch names each kind without a
    // default, which lets a compiler warn when a new kind is added.
    case ClipboardContentType::File:
        return;
    case ClipboardContentType::Image:
        if (image && !image->isNull()) {
            m_pasteboard.writeItems({PasteboardItemData {{QString(pasteboard_type::kPNG), pngBytesOf(*image)}}});
        } else {
            // An image with neither picture nor recognised text still writes, with an empty
            // string.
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

bool PasteService::writeObjects(const QList<BulkPasteboardObject>& objects)
{
    // Objects that make an empty item are turned down by writeItem, whose false is passed on.
    return writeItem(pasteboardItemOf(objects));
}

bool PasteService::writeItem(const PasteboardItemData& item)
{
    if (item.isEmpty()) {
        return false;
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
    // Ctrl+V is the starting point; the terminal families below replace it or add to it.
    KeyStroke stroke {kVKeyCode, static_cast<quint8>(StrokeModifier::Control)};
    // With control set the terminal's key is not looked up, so both comparisons fail and plain
    // Ctrl+V remains even for a terminal.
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
    // Read once, so the logged application and the one the stroke is chosen for are the same.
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
    // Filled in only after the post succeeded; on either false return the caller's stroke is left
    // as it was.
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
