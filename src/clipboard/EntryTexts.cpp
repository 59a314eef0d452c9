#include "clipboard/EntryTexts.h"

#include "clipboard/Characters.h"
#include "clipboard/ItemTextSupport.h"
#include "clipboard/WordCount.h"
#include "core/ColorHelpers.h"

#include <QCoreApplication>

#include <algorithm>

namespace tovanel {

namespace {

const QString kDot = QStringLiteral(" \u00B7 ");
const QString kTimes = QStringLiteral(" \u00D7 ");

// A line-break byte of UTF-8 (0x0A to 0x0D) is exactly a UTF-16 code unit of the same value.
bool isLineBreakUnit(QChar c)
{
    return c.unicode() >= 0x0A && c.unicode() <= 0x0D;
}

// The last path component by the platform's path rules: trailing separators are ignored; a path of separators
// only is "/"; an empty path is empty.
QString lastPathComponent(const QString& path)
{
    qsizetype end = path.size();
    while (end > 0 && path.at(end - 1) == QLatin1Char('/'))
        --end;
    if (end == 0)
        return path.isEmpty() ? QString() : QStringLiteral("/");
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'), end - 1);
    return path.sliced(slash + 1, end - slash - 1);
}

QString rgbNumbers(const RGB& color)
{
    return QStringLiteral("%1, %2, %3").arg(color.red).arg(color.green).arg(color.blue);
}

// Whether the character text[start, start + length) is a newline character (by its first scalar).
bool isNewlineCharacter(QStringView text, qsizetype start)
{
    return isNewlineScalar(text[start].unicode());
}

// Pieces between newline characters that are not empty.
qint64 nonEmptyLineCount(QStringView text)
{
    qint64 lines = 0;
    bool inLine = false;
    forEachCharacter(text, [&](qsizetype start, qsizetype) {
        if (isNewlineCharacter(text, start)) {
            inLine = false;
        } else if (!inLine) {
            inLine = true;
            ++lines;
        }
    });
    return lines;
}

} // namespace

namespace EntryTexts {

QString plainTextForPaste(const ClipboardEntry& entry)
{
    if (entry.kind == ClipboardContentType::Image)
        return entry.ocrText.value_or(QString());
    return entry.text;
}

QString ruleMatchText(const ClipboardEntry& entry)
{
    const QString base
        = entry.kind == ClipboardContentType::Image ? entry.ocrText.value_or(QString()) : entry.text.toString();
    if (!entry.note || entry.note->isEmpty())
        return base;
    if (base.isEmpty())
        return *entry.note;
    return base + QLatin1Char('\n') + *entry.note;
}

QString firstLine(const ClipboardEntry& entry)
{
    const qsizetype size = entry.text.size();
    qsizetype start = 0;
    while (start < size && isLineBreakUnit(entry.text.at(start)))
        ++start;
    if (start == size)
        return trimmingWhiteSpace(entry.text.toString());
    qsizetype end = start;
    while (end < size && !isLineBreakUnit(entry.text.at(end)))
        ++end;
    return trimmingWhiteSpace(entry.text.mid(start, end - start));
}

QString displayTitle(const ClipboardEntry& entry)
{
    switch (entry.kind) {
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
        return entry.title ? *entry.title : firstLine(entry);
    case ClipboardContentType::Link:
        if (entry.title)
            return *entry.title;
        return entry.linkDomain ? *entry.linkDomain : entry.text.toString();
    case ClipboardContentType::Image:
        return entry.title ? *entry.title : QStringLiteral("Image");
    case ClipboardContentType::Color: {
        const auto color = parseHexRGB(entry.text);
        return color ? canonicalHex(*color) : entry.text.toString();
    }
    case ClipboardContentType::File:
        return entry.title ? *entry.title : lastPathComponent(entry.text);
    }
    return entry.text;
}

qint64 fileCount(const ClipboardEntry& entry)
{
    if (entry.kind != ClipboardContentType::File)
        return 0;
    return std::max<qint64>(1, entry.lineCount.value_or(1));
}

QString rowLine(const ClipboardEntry& entry)
{
    switch (entry.kind) {
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
        return entry.title ? *entry.title : firstLine(entry);
    case ClipboardContentType::Link:
        return entry.text;
    case ClipboardContentType::Image:
        return subLine(entry);
    case ClipboardContentType::Color: {
        const auto color = parseHexRGB(entry.text);
        if (!color)
            return entry.text;
        return canonicalHex(*color) + QStringLiteral(" \u00B7 RGB ") + rgbNumbers(*color);
    }
    case ClipboardContentType::File: {
        const QString name = entry.title ? *entry.title : lastPathComponent(entry.text);
        const qint64 files = fileCount(entry);
        if (files < 2)
            return name;
        return name + kDot
            + QCoreApplication::translate("ClipboardEntry", "%1 files",
                "Row of a copy of several files, after the first file's name: how many files it holds (always two "
                "or more)")
                  .arg(files);
    }
    }
    return entry.text;
}

QString subLine(const ClipboardEntry& entry)
{
    switch (entry.kind) {
    case ClipboardContentType::Text:
        return QStringLiteral("%1 characters \u00B7 %2 words")
            .arg(characterCount(entry.text.toString()))
            .arg(wordCount(entry));
    case ClipboardContentType::Code: {
        const QString language = entry.codeLanguage ? *entry.codeLanguage : QStringLiteral("Code");
        const qint64 lines = entry.lineCount ? *entry.lineCount : nonEmptyLineCount(entry.text.toString());
        return language + kDot + QString::number(lines) + QStringLiteral(" lines") + kDot
            + QString::number(characterCount(entry.text.toString())) + QStringLiteral(" chars");
    }
    case ClipboardContentType::Link:
        return entry.linkDomain ? *entry.linkDomain : entry.text.toString();
    case ClipboardContentType::Image: {
        QStringList pieces;
        if (entry.pixelWidth && entry.pixelHeight)
            pieces.append(QString::number(*entry.pixelWidth) + kTimes + QString::number(*entry.pixelHeight));
        if (entry.imageFormat)
            pieces.append(*entry.imageFormat);
        if (entry.byteSize)
            pieces.append(formatFileByteCount(*entry.byteSize));
        if (pieces.isEmpty())
            return QCoreApplication::translate("ClipboardEntry", "Image",
                "Sub-line fallback for an image clip whose dimensions, format, and size are all unknown");
        return pieces.join(kDot);
    }
    case ClipboardContentType::Color: {
        const auto color = parseHexRGB(entry.text);
        if (!color)
            return QStringLiteral("sRGB");
        return QStringLiteral("RGB ") + rgbNumbers(*color) + QStringLiteral(" \u00B7 sRGB");
    }
    case ClipboardContentType::File:
        return entry.text;
    }
    return entry.text;
}

qint64 wordCount(const ClipboardEntry& entry)
{
    if (entry.text.isLatin1())
        return countWords(entry.text.latin1());
    CompactText::Scratch scratch;
    return countWords(entry.text.view(scratch));
}

TextMetrics textMetrics(const ClipboardEntry& entry)
{
    CompactText::Scratch scratch;
    const QStringView view = entry.text.view(scratch);
    TextMetrics metrics;
    bool lineCounted = false;
    forEachCharacter(view, [&](qsizetype start, qsizetype) {
        ++metrics.characters;
        if (isNewlineCharacter(view, start)) {
            lineCounted = false;
            return;
        }
        if (!lineCounted) {
            ++metrics.lines;
            lineCounted = true;
        }
    });
    metrics.words = countWords(view);
    return metrics;
}

} // namespace EntryTexts

} // namespace tovanel
