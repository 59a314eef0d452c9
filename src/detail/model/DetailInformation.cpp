#include "detail/model/DetailInformation.h"

#include "clipboard/EntryTexts.h"
#include "clipboard/ItemTextSupport.h"
#include "core/ColorHelpers.h"
#include "core/TextHelpers.h"
#include "core/TimestampLocale.h"
#include "detail/model/TextMetricsCache.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace tovanel {

namespace {

QString dimensionsText(qint64 width, qint64 height)
{
    return QStringLiteral("%1 × %2").arg(width).arg(height);
}

// The counts' value: the count, or an ellipsis while the counts of a long text are still being taken.
QString countValue(const std::optional<TextMetrics>& metrics, qint64 TextMetrics::*count)
{
    return metrics ? formatInformationCount((*metrics).*count) : QStringLiteral("\u2026");
}

void appendTextRows(QList<InformationRow>& rows, const ClipboardEntry& entry, const std::optional<TextMetrics>& metrics)
{
    //: Detail Information row label: the kind of clipboard content
    rows.append(
        {QCoreApplication::translate("DetailInformation", "Content type"), contentTypeLocalizedName(entry.kind)});
    //: Detail Information row label: number of characters in the text
    rows.append({QCoreApplication::translate("DetailInformation", "Characters"),
        countValue(metrics, &TextMetrics::characters)});
    //: Detail Information row label: number of words in the text
    rows.append({QCoreApplication::translate("DetailInformation", "Words"), countValue(metrics, &TextMetrics::words)});
    //: Detail Information row label: number of lines in the text
    rows.append({QCoreApplication::translate("DetailInformation", "Lines"), countValue(metrics, &TextMetrics::lines)});
    if (entry.codeLanguage)
        //: Detail Information row label (code clip): detected programming language
        rows.append({QCoreApplication::translate("DetailInformation", "Language"), *entry.codeLanguage});
}

void appendImageRows(QList<InformationRow>& rows, const ClipboardEntry& entry)
{
    rows.append({QCoreApplication::translate("DetailInformation", "Content type"),
        //: Detail Information value (image clip): content type
        QCoreApplication::translate("DetailInformation", "Image")});
    if (entry.pixelWidth && entry.pixelHeight)
        //: Detail Information row label (image clip): pixel width × height
        rows.append({QCoreApplication::translate("DetailInformation", "Dimensions"),
            dimensionsText(*entry.pixelWidth, *entry.pixelHeight)});
    if (entry.imageFormat)
        //: Detail Information row label (image clip): image file format, e.g. PNG
        rows.append({QCoreApplication::translate("DetailInformation", "Format"), *entry.imageFormat});
    if (entry.byteSize)
        //: Detail Information row label (image clip): byte size of the image
        rows.append({QCoreApplication::translate("DetailInformation", "Size"), formatFileByteCount(*entry.byteSize)});
}

void appendLinkRows(QList<InformationRow>& rows, const ClipboardEntry& entry)
{
    //: Detail Information row label (link clip): the full URL
    rows.append({QCoreApplication::translate("DetailInformation", "URL"), entry.text, true});
    if (entry.linkDomain)
        //: Detail Information row label (link clip): the link's domain
        rows.append({QCoreApplication::translate("DetailInformation", "Domain"), *entry.linkDomain});
}

void appendColorRows(QList<InformationRow>& rows, const ClipboardEntry& entry)
{
    rows.append({QCoreApplication::translate("DetailInformation", "Content type"),
        //: Detail Information value (color clip): content type
        QCoreApplication::translate("DetailInformation", "Color")});
    const auto rgb = parseHexRGB(entry.text);
    // The code itself, never translated.
    rows.append({QStringLiteral("HEX"), rgb ? canonicalHex(*rgb) : entry.text.toString(), true});
    if (const auto name = nearestNamedColor(entry.text)) {
        const QString value = isExactNamedColor(entry.text) ? *name : QStringLiteral("≈ ") + *name;
        //: Detail Information row label (color clip): the nearest named color
        rows.append({QCoreApplication::translate("DetailInformation", "Closest name"), value});
    }
    if (const auto luminance = hexRelativeLuminance(entry.text))
        //: Detail Information row label (color clip): which text color is legible on the swatch
        rows.append({QCoreApplication::translate("DetailInformation", "Legible text"), legibleTextValue(*luminance)});
}

void appendFileRows(QList<InformationRow>& rows, const ClipboardEntry& entry)
{
    //: Detail Information row label (file clip): the file's name
    rows.append({QCoreApplication::translate("DetailInformation", "Name"), EntryTexts::displayTitle(entry)});
    //: Detail Information row label (file clip): the file's full path
    rows.append({QCoreApplication::translate("DetailInformation", "Path"), entry.text, true});
    if (const qint64 files = EntryTexts::fileCount(entry); files > 1)
        //: Detail Information row label (file clip of several files): how many files the clip holds; the name and
        //: path above are the first file's
        rows.append({QCoreApplication::translate("DetailInformation", "Files"), formatInformationCount(files)});
}

void appendSharedRows(QList<InformationRow>& rows, const ClipboardEntry& entry)
{
    if (entry.sourceApp) {
        InformationRow row {//: Detail Information row label: the app the clip was copied from
            QCoreApplication::translate("DetailInformation", "Source app"), *entry.sourceApp};
        if (entry.sourceAppBundleID)
            row.iconBundleID = *entry.sourceAppBundleID;
        rows.append(row);
    }
    const QString copied = formatInformationDate(entry.copiedAt.toDateTime());
    if (entry.copyCount < 2) {
        //: Detail Information row label: date/time the clip was copied
        rows.append({QCoreApplication::translate("DetailInformation", "Copied"), copied});
        return;
    }
    //: Detail Information row label: how many times this exact content has been copied
    rows.append(
        {QCoreApplication::translate("DetailInformation", "Times copied"), formatInformationCount(entry.copyCount)});
    //: Detail Information row label: date/time the clip was most recently copied
    rows.append({QCoreApplication::translate("DetailInformation", "Last copied"), copied});
    //: Detail Information row label: date/time the clip was first copied
    rows.append({QCoreApplication::translate("DetailInformation", "First copied"),
        formatInformationDate(entry.createdAt.toDateTime())});
}

} // namespace

QString detailSpokenMeasure(const ClipboardEntry& entry, const std::optional<TextMetrics>& metrics)
{
    const auto clamped = [](qint64 count) { return int(std::min<qint64>(count, std::numeric_limits<int>::max())); };
    switch (entry.kind) {
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
        if (!metrics)
            return {};
        //: Screen reader, after the detail page's title and caption: how many words the text holds
        return QCoreApplication::translate("DetailInformation", "%Ln words", nullptr, clamped(metrics->words));
    case ClipboardContentType::File:
        if (const qint64 files = EntryTexts::fileCount(entry); files > 1)
            //: Screen reader, after the detail page's title and caption: how many files the copy holds
            return QCoreApplication::translate("DetailInformation", "%Ln files", nullptr, clamped(files));
        return {};
    case ClipboardContentType::Image:
        return entry.byteSize ? formatFileByteCount(*entry.byteSize) : QString();
    case ClipboardContentType::Link:
    case ClipboardContentType::Color:
        break;
    }
    return {};
}

QString formatInformationCount(qint64 count)
{
    return timestampLocale().toString(count);
}

QString formatInformationDate(const QDateTime& date)
{
    // The medium date ("Dec 16, 2026") with the short time, on the interface's 24-hour clock.
    return formatTimestamp(date, QStringLiteral("yMMMdHm"));
}

QString legibleTextValue(double luminance)
{
    const double white = 1.05 / (luminance + 0.05);
    const double black = (luminance + 0.05) / 0.05;
    const QString name = white >= black
        //: Detail (color clip): legible text color is white
        ? QCoreApplication::translate("DetailInformation", "White")
        //: Detail (color clip): legible text color is black
        : QCoreApplication::translate("DetailInformation", "Black");
    return name + QStringLiteral(" · ") + timestampLocale().toString(std::max(white, black), 'f', 1)
        + QStringLiteral(":1");
}

QList<InformationRow> detailInformationRows(const ClipboardEntry& entry, bool preserveRichContent, const QDateTime& now)
{
    const bool counted = entry.kind == ClipboardContentType::Text || entry.kind == ClipboardContentType::Code;
    return detailInformationRows(
        entry, preserveRichContent, now, counted ? std::optional(TextMetricsCache::metrics(entry)) : std::nullopt);
}

QList<InformationRow> detailInformationRows(const ClipboardEntry& entry, bool preserveRichContent, const QDateTime& now,
    const std::optional<TextMetrics>& metrics)
{
    QList<InformationRow> rows;
    switch (entry.kind) {
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
        appendTextRows(rows, entry, metrics);
        break;
    case ClipboardContentType::Image:
        appendImageRows(rows, entry);
        break;
    case ClipboardContentType::Link:
        appendLinkRows(rows, entry);
        break;
    case ClipboardContentType::Color:
        appendColorRows(rows, entry);
        break;
    case ClipboardContentType::File:
        appendFileRows(rows, entry);
        break;
    }
    // A text rendered from a copy offered only formatted, whose rendering met one of its bounds (its size, nesting or
    // time): the item holds the text up to there, its size the UTF-8 bytes kept.
    if (entry.isPreviewOnly && entry.kind != ClipboardContentType::Image && entry.byteSize) {
        rows.append({//: Detail Information row label: the clip holds only the first part of what was copied
            QCoreApplication::translate("DetailInformation", "Kept"),
            //: Detail Information value (paired with the 'Kept' label): the copy was too large or too deeply nested
            //: to keep whole; %1 is a size such as "1 MB"
            QCoreApplication::translate("DetailInformation", "Only the first %1 of this copy was kept.")
                .arg(formatFileByteCount(*entry.byteSize))});
    }
    appendSharedRows(rows, entry);
    // A file item's snapshot is its list of files, not formatting.
    if (entry.richBlobFilename && preserveRichContent && entry.kind != ClipboardContentType::File) {
        const InformationRow rich {//: Detail Information row label: the clip preserved its original formatting & any
                                   //: inline image, so it pastes richer than the plain text shown
            QCoreApplication::translate("DetailInformation", "Rich content"),
            //: Detail Information value (paired with the 'Rich content' label): the clip's original formatting & any
            //: inline image were kept, so it pastes richer than the plain text shown. Kept short to fit the value
            //: column on one line; image-agnostic since some rich copies carry no image.
            QCoreApplication::translate("DetailInformation", "Preserved")};
        rows.insert(rows.isEmpty() ? 0 : 1, rich);
    }
    if (entry.editedAt)
        //: Detail Information row label: when the user last edited this clip's content
        rows.append({QCoreApplication::translate("DetailInformation", "Edited"),
            compactRowTimestamp(entry.editedAt->toDateTime(), now)});
    return rows;
}

QString detailTypeLabel(const ClipboardEntry& entry)
{
    switch (entry.kind) {
    case ClipboardContentType::Text:
        //: Detail type label (text clip): content type
        return QCoreApplication::translate("DetailInformation", "Text");
    case ClipboardContentType::Link:
        if (entry.linkDomain)
            return *entry.linkDomain;
        //: Detail type label (link clip): fallback content type when no domain is known
        return QCoreApplication::translate("DetailInformation", "Link");
    case ClipboardContentType::Code:
        if (entry.codeLanguage)
            //: Detail type line (code clip): the detected language, then the word Code, e.g. 'Swift · Code'. %1 =
            //: language
            return QCoreApplication::translate("DetailInformation", "%1 · Code").arg(*entry.codeLanguage);
        //: Detail type label (code clip): content type
        return QCoreApplication::translate("DetailInformation", "Code");
    case ClipboardContentType::Image:
        if (entry.imageFormat)
            //: Detail type line (image clip): content type then format, e.g. 'Image · PNG'. %1 = format
            return QCoreApplication::translate("DetailInformation", "Image · %1").arg(*entry.imageFormat);
        //: Detail type label (image clip): content type
        return QCoreApplication::translate("DetailInformation", "Image", "type label");
    case ClipboardContentType::Color:
        //: Detail type label (color clip): content type
        return QCoreApplication::translate("DetailInformation", "Color", "type label");
    case ClipboardContentType::File:
        //: Detail type label (file clip): content type
        return QCoreApplication::translate("DetailInformation", "File");
    }
    return {};
}

QString entryKindCaption(const ClipboardEntry& entry)
{
    if (entry.kind == ClipboardContentType::Image && entry.pixelWidth && entry.pixelHeight) {
        QString caption = dimensionsText(*entry.pixelWidth, *entry.pixelHeight);
        if (entry.imageFormat)
            caption += QStringLiteral(" · ") + *entry.imageFormat;
        return caption;
    }
    return contentTypeLocalizedName(entry.kind);
}

} // namespace tovanel
