// The item text helpers: plain text for pasting, rule-match text, first line, title line, row line,
// sub-line, word count and text metrics.
#include "clipboard/Characters.h"
#include "clipboard/ClipboardEntry.h"
#include "clipboard/ItemTextSupport.h"
#include "core/ColorHelpers.h"

#include <QCoreApplication>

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

// Whether the character is exactly " " or a tab.
bool isSpaceOrTab(QStringView text, qsizetype start, qsizetype length)
{
    return length == 1 && (text[start] == u' ' || text[start] == u'\t');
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

QString ClipboardEntry::plainTextForPaste() const
{
    if (kind == ClipboardContentType::Image)
        return ocrText.value_or(QString());
    return text;
}

QString ClipboardEntry::ruleMatchText() const
{
    const QString base = kind == ClipboardContentType::Image ? ocrText.value_or(QString()) : text;
    if (!note || note->isEmpty())
        return base;
    if (base.isEmpty())
        return *note;
    return base + QLatin1Char('\n') + *note;
}

QString ClipboardEntry::firstLine() const
{
    const qsizetype size = text.size();
    qsizetype start = 0;
    while (start < size && isLineBreakUnit(text.at(start)))
        ++start;
    if (start == size)
        return trimmingWhiteSpace(text);
    qsizetype end = start;
    while (end < size && !isLineBreakUnit(text.at(end)))
        ++end;
    return trimmingWhiteSpace(QStringView(text).sliced(start, end - start));
}

QString ClipboardEntry::displayTitle() const
{
    switch (kind) {
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
        return title ? *title : firstLine();
    case ClipboardContentType::Link:
        if (title)
            return *title;
        return linkDomain ? *linkDomain : text;
    case ClipboardContentType::Image:
        return title ? *title : QStringLiteral("Image");
    case ClipboardContentType::Color: {
        const auto color = parseHexRGB(text);
        return color ? canonicalHex(*color) : text;
    }
    case ClipboardContentType::File:
        return title ? *title : lastPathComponent(text);
    }
    return text;
}

QString ClipboardEntry::rowLine() const
{
    switch (kind) {
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
        return title ? *title : firstLine();
    case ClipboardContentType::Link:
        return text;
    case ClipboardContentType::Image:
        return subLine();
    case ClipboardContentType::Color: {
        const auto color = parseHexRGB(text);
        if (!color)
            return text;
        return canonicalHex(*color) + QStringLiteral(" \u00B7 RGB ") + rgbNumbers(*color);
    }
    case ClipboardContentType::File:
        return title ? *title : lastPathComponent(text);
    }
    return text;
}

QString ClipboardEntry::subLine() const
{
    switch (kind) {
    case ClipboardContentType::Text:
        return QStringLiteral("%1 characters \u00B7 %2 words").arg(characterCount(text)).arg(wordCount());
    case ClipboardContentType::Code: {
        const QString language = codeLanguage ? *codeLanguage : QStringLiteral("Code");
        const qint64 lines = lineCount ? *lineCount : nonEmptyLineCount(text);
        return language + kDot + QString::number(lines) + QStringLiteral(" lines") + kDot
            + QString::number(characterCount(text)) + QStringLiteral(" chars");
    }
    case ClipboardContentType::Link:
        return linkDomain ? *linkDomain : text;
    case ClipboardContentType::Image: {
        QStringList pieces;
        if (pixelWidth && pixelHeight)
            pieces.append(QString::number(*pixelWidth) + kTimes + QString::number(*pixelHeight));
        if (imageFormat)
            pieces.append(*imageFormat);
        if (byteSize)
            pieces.append(formatFileByteCount(*byteSize));
        if (pieces.isEmpty())
            return QCoreApplication::translate("ClipboardEntry", "Image",
                "Sub-line fallback for an image clip whose dimensions, format, and size are all unknown");
        return pieces.join(kDot);
    }
    case ClipboardContentType::Color: {
        const auto color = parseHexRGB(text);
        if (!color)
            return QStringLiteral("sRGB");
        return QStringLiteral("RGB ") + rgbNumbers(*color) + QStringLiteral(" \u00B7 sRGB");
    }
    case ClipboardContentType::File:
        return text;
    }
    return text;
}

qint64 ClipboardEntry::wordCount() const
{
    const QStringView view(text);
    qint64 words = 0;
    bool inWord = false;
    forEachCharacter(view, [&](qsizetype start, qsizetype length) {
        if (isNewlineCharacter(view, start) || isSpaceOrTab(view, start, length)) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++words;
        }
    });
    return words;
}

TextMetrics ClipboardEntry::textMetrics() const
{
    const QStringView view(text);
    TextMetrics metrics;
    bool inWord = false;
    bool lineCounted = false;
    forEachCharacter(view, [&](qsizetype start, qsizetype length) {
        ++metrics.characters;
        if (isNewlineCharacter(view, start)) {
            inWord = false;
            lineCounted = false;
            return;
        }
        if (isSpaceOrTab(view, start, length)) {
            inWord = false;
        } else if (!inWord) {
            ++metrics.words;
            inWord = true;
        }
        if (!lineCounted) {
            ++metrics.lines;
            lineCounted = true;
        }
    });
    return metrics;
}

} // namespace tovanel
