#include "clipboard/ClipboardClassifier.h"

#include "clipboard/FilePathBytes.h"
#include "clipboard/FormattedText.h"
#include "clipboard/ItemTextSupport.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/Pasteboard.h"
#include "platform/PasteboardTypes.h"

#include <QHash>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

namespace tovanel {

namespace {

bool isWordByte(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_'
        || byte == '#';
}

// A language marker occurs where it starts a word: "def " inside "#undef ", "func " inside "myfunc " and "elif "
// inside "#elif " say nothing of Python or Swift. One that starts with another sign occurs anywhere.
bool languageMarkerOccurs(QByteArrayView text, QByteArrayView marker)
{
    const bool atWordStart = !marker.isEmpty() && isWordByte(marker.front()) && marker.front() != '#';
    for (qsizetype from = 0;;) {
        const qsizetype found = text.indexOf(marker, from);
        if (found < 0)
            return false;
        from = found + 1;
        if (!atWordStart || found == 0 || !isWordByte(text.at(found - 1)))
            return true;
    }
}

icu::UnicodeString aliasOf(const QString& text)
{
    return icu::UnicodeString(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

const icu::RegexPattern* rgbColorPattern()
{
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError;
        std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
            icu::UnicodeString(
                u"^rgba?\\(\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*(?:,\\s*[\\d.]+%?\\s*)?\\)\\s*$"),
            UREGEX_CASE_INSENSITIVE, parseError, status));
        return U_SUCCESS(status) ? std::move(compiled) : nullptr;
    }();
    return pattern.get();
}

// A hexadecimal digit by the platform's character test: ASCII or fullwidth, as its ASCII upper-case form.
std::optional<QChar> hexDigit(char16_t c)
{
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')) {
        return QChar(c);
    }
    if (c >= u'a' && c <= u'f') {
        return QChar(char16_t(c - u'a' + u'A'));
    }
    if (c >= 0xFF10 && c <= 0xFF19) {
        return QChar(char16_t(c - 0xFF10 + u'0'));
    }
    if (c >= 0xFF21 && c <= 0xFF26) {
        return QChar(char16_t(c - 0xFF21 + u'A'));
    }
    if (c >= 0xFF41 && c <= 0xFF46) {
        return QChar(char16_t(c - 0xFF41 + u'A'));
    }
    return std::nullopt;
}

// The last path component, a trailing separator ignored.
QString lastPathComponent(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    if (path == QLatin1String("/")) {
        return path;
    }
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString pathExtension(const QString& path)
{
    const QString name = lastPathComponent(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1) {
        return {};
    }
    return name.mid(dot + 1);
}

// A character-boundary offset: the end of the first `count` characters of the text.
qsizetype offsetAfterCharacters(const QString& text, qsizetype count)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        return std::min(count, text.size());
    }
    // Through a UText over the units in place: handed a UnicodeString, the iterator keeps a copy of the whole text
    // (100 MB for a 50 MB edit) although it reads only the first characters.
    UText utext = UTEXT_INITIALIZER;
    utext_openUChars(&utext, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
    if (U_SUCCESS(status))
        iterator->setText(&utext, status);
    if (U_FAILURE(status)) {
        utext_close(&utext);
        return std::min(count, text.size());
    }
    iterator->first();
    const int32_t offset = iterator->next(int32_t(count));
    utext_close(&utext);
    return offset == icu::BreakIterator::DONE ? text.size() : qsizetype(offset);
}

qsizetype utf8Length(const QString& text)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            length += 1;
        } else if (c < 0x800) {
            length += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            length += 4;
            ++i;
        } else {
            length += 3; // a lone surrogate becomes U+FFFD
        }
    }
    return length;
}

// The short name of an image type's format, as items show it.
QString imageFormatName(const QString& type)
{
    using namespace pasteboard_type;
    static const QHash<QString, QString> names {
        {QString(kPNG), QStringLiteral("PNG")},
        {QString(kTIFF), QStringLiteral("TIFF")},
        {QString(kJPEG), QStringLiteral("JPEG")},
        {QString(kGIF), QStringLiteral("GIF")},
        {QString(kHEIC), QStringLiteral("HEIC")},
        {QString(kHEIF), QStringLiteral("HEIF")},
    };
    return names.value(type);
}

ClassifiedContent content(ClipboardContentType kind, QString text)
{
    ClassifiedContent result;
    result.kind = kind;
    result.text = std::move(text);
    return result;
}

} // namespace

ClipboardClassifier::ClipboardClassifier(ImageMeasure measureImage)
    : m_measureImage(std::move(measureImage))
{ }

// --- tables ---

const QSet<QString>& ClipboardClassifier::imageFileExtensions()
{
    static const QSet<QString> extensions {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("gif"), QStringLiteral("tif"),
        QStringLiteral("tiff")};
    return extensions;
}

const QSet<QString>& ClipboardClassifier::imagePasteboardTypes()
{
    static const QSet<QString> types = [] {
        QSet<QString> all;
        for (const QLatin1StringView type : pasteboard_type::kCapturedImageTypes) {
            all.insert(QString(type));
        }
        return all;
    }();
    return types;
}

const QSet<QString>& ClipboardClassifier::filePasteboardTypes()
{
    static const QSet<QString> types {
        QString(pasteboard_type::kFileURL), QString(pasteboard_type::kURL), QString(pasteboard_type::kPromisedFileURL)};
    return types;
}

const QSet<QString>& ClipboardClassifier::mediaPasteboardTypes()
{
    static const QSet<QString> types = imagePasteboardTypes() | filePasteboardTypes();
    return types;
}

QString ClipboardClassifier::iconPasteboardType()
{
    return QString(pasteboard_type::kICNS);
}

const QList<QByteArray>& ClipboardClassifier::codeMarkers()
{
    static const QList<QByteArray> markers {"{", "}", ";", "=>", "func ", "def ", "class ", "import ", "const ", "let ",
        "var ", "</", "/>", "public ", "private ", "return ", "=="};
    return markers;
}

const QList<ClipboardClassifier::LanguageRow>& ClipboardClassifier::languageMarkers()
{
    // C and C++ come first: their code is full of the other rows' words ("const ", "func " as a name, "a </ b" and
    // the ">" of an include), while "#include" and "std::" occur in no other language's code.
    static const QList<LanguageRow> rows {
        {QStringLiteral("C++"), {"#include", "std::"}, false},
        {QStringLiteral("Swift"), {"func ", "@MainActor", "import SwiftUI"}, false},
        {QStringLiteral("Python"), {"def ", "elif ", "import numpy"}, false},
        {QStringLiteral("JavaScript"), {"function ", "=>", "const "}, false},
        {QStringLiteral("HTML"), {"</", ">"}, true},
    };
    return rows;
}

// --- decision order ---

std::optional<ClassifiedContent> ClipboardClassifier::classify(
    const PasteboardReader& pasteboard, bool includeRich) const
{
    if (std::optional<ClassifiedContent> file = classifyFile(pasteboard)) {
        // A copy of several files stays the files, even when they are pictures: an image would keep only one.
        if (!isImageFile(*file) || file->lineCount || pasteboard.types().contains(iconPasteboardType())) {
            return file;
        }
        if (std::optional<ClassifiedContent> image = classifyImage(pasteboard)) {
            image->title = file->title;
            return image;
        }
        return file;
    }

    // A copy offered only formatted (HTML or RTF, no plain text) is the text it renders to.
    std::optional<QString> string = pasteboard.string();
    const bool rendered = !string;
    std::optional<CutText> cut;
    if (rendered) {
        if (std::optional<FormattedText::Rendered> text = FormattedText::renderedText(pasteboard)) {
            if (text->cut != FormattedText::Bound::none)
                cut = CutText {FormattedText::boundName(text->cut), text->markupBytes, text->textBytes};
            string = std::move(text->text);
        }
    }
    if (string) {
        const QString trimmedText = trimmed(*string);
        if (!trimmedText.isEmpty()) {
            if (std::optional<QString> color = normalizedHexColor(trimmedText)) {
                return content(ClipboardContentType::Color, *color);
            }
            if (std::optional<QString> color = normalizedRGBColor(trimmedText)) {
                return content(ClipboardContentType::Color, *color);
            }
            std::optional<RichSnapshot> snapshot;
            if (includeRich) {
                snapshot = RichPasteboardPayload::capture(pasteboard);
            }
            // Put back with its formatting, the copy also offers the text it renders to, so that a program that
            // takes plain text only gets the same words as the history shows.
            if (rendered && snapshot && !snapshot->isEmpty()) {
                snapshot->first().insert(QString(pasteboard_type::kString), string->toUtf8());
            }
            std::optional<ClassifiedContent> result = classifyLink(trimmedText);
            if (!result) {
                result = classifyCode(*string);
            }
            if (!result) {
                result = content(ClipboardContentType::Text, *string);
            }
            result->richSnapshot = std::move(snapshot);
            result->cutText = std::move(cut);
            return result;
        }
    }

    return classifyImage(pasteboard);
}

ClassifiedContent ClipboardClassifier::classifyText(const QString& text)
{
    const QString trimmedText = trimmed(text);
    if (!trimmedText.isEmpty()) {
        if (std::optional<QString> color = normalizedHexColor(trimmedText)) {
            return content(ClipboardContentType::Color, *color);
        }
        if (std::optional<QString> color = normalizedRGBColor(trimmedText)) {
            return content(ClipboardContentType::Color, *color);
        }
        if (std::optional<ClassifiedContent> link = classifyLink(trimmedText)) {
            return *link;
        }
        if (std::optional<ClassifiedContent> code = classifyCode(text)) {
            return *code;
        }
    }
    return content(ClipboardContentType::Text, text);
}

QString ClipboardClassifier::trimmed(const QString& text)
{
    // A forward and a backward search, so a long text costs only its blank ends.
    const qsizetype size = text.size();
    const auto scalarAt = [&](qsizetype index, qsizetype& width) -> char32_t {
        const char16_t unit = text.at(index).unicode();
        if (QChar::isHighSurrogate(unit) && index + 1 < size && QChar::isLowSurrogate(text.at(index + 1).unicode())) {
            width = 2;
            return QChar::surrogateToUcs4(unit, text.at(index + 1).unicode());
        }
        width = 1;
        return unit;
    };
    qsizetype start = 0;
    while (start < size) {
        qsizetype width = 1;
        if (isNonBlankCharacter(scalarAt(start, width))) {
            break;
        }
        start += width;
    }
    if (start == size) {
        return {};
    }
    qsizetype end = size; // exclusive
    while (end > start) {
        qsizetype first = end - 1;
        if (QChar::isLowSurrogate(text.at(first).unicode()) && first > start
            && QChar::isHighSurrogate(text.at(first - 1).unicode())) {
            --first;
        }
        qsizetype width = 1;
        if (isNonBlankCharacter(scalarAt(first, width))) {
            break;
        }
        end = first;
    }
    return text.mid(start, end - start);
}

// --- files and images ---

std::optional<ClassifiedContent> ClipboardClassifier::classifyFile(const PasteboardReader& pasteboard)
{
    const std::optional<QList<QStringList>> items = pasteboard.itemTypes();
    if (!items) {
        return std::nullopt;
    }
    // Every file of the pasteboard, each once, as the bytes its URI names: a name that is not UTF-8 is any bytes,
    // which a text path would turn into U+FFFD (and two such names into one). A file manager's "select all" offers a
    // hundred thousand files, so each path is checked against a set, never against the list. Other URIs do not count.
    QList<FilePathBytes::LocalFile> files;
    QSet<QByteArray> seen;
    bool allUtf8 = true;
    for (qsizetype item = 0; item < items->size(); ++item) {
        for (const QString& type : {QString(pasteboard_type::kFileURL), QString(pasteboard_type::kURL)}) {
            if (!items->at(item).contains(type)) {
                continue;
            }
            const std::optional<QByteArray> data = pasteboard.itemData(item, type);
            if (!data) {
                continue;
            }
            for (FilePathBytes::LocalFile& file : FilePathBytes::localFiles(*data)) {
                // A folder's trailing separator is no part of its name; its URI is written again without it.
                if (file.path.size() > 1 && file.path.endsWith('/')) {
                    while (file.path.size() > 1 && file.path.endsWith('/')) {
                        file.path.chop(1);
                    }
                    file.uri = FilePathBytes::toFileUrl(file.path).toEncoded();
                }
                if (seen.contains(file.path)) {
                    continue;
                }
                seen.insert(file.path);
                allUtf8 = allUtf8 && file.path.isValidUtf8();
                files.append(std::move(file));
            }
        }
    }
    if (files.isEmpty()) {
        return std::nullopt;
    }
    const QString firstPath = QString::fromUtf8(files.first().path);
    ClassifiedContent result = content(ClipboardContentType::File, firstPath);
    result.title = lastPathComponent(firstPath);
    if (files.size() > 1) {
        result.lineCount = files.size();
    }
    // The item is named by its first file and keeps the whole list, so that it gives back every file; so does the
    // item of one file whose name its text cannot hold.
    if (files.size() > 1 || !allUtf8) {
        result.richSnapshot = RichPasteboardPayload::fileListSnapshot(files);
    }
    return result;
}

bool ClipboardClassifier::isImageFile(const ClassifiedContent& result)
{
    return result.kind == ClipboardContentType::File
        && imageFileExtensions().contains(pathExtension(result.text).toLower());
}

std::optional<ClassifiedContent> ClipboardClassifier::classifyImage(const PasteboardReader& pasteboard) const
{
    if (!m_measureImage) {
        return std::nullopt;
    }
    // Nothing on X11 converts one encoding into another, so every encoding capture takes is looked at in turn,
    // not only PNG and TIFF: a program that offers only its JPEG is captured as that JPEG. An encoding whose data
    // does not measure (no decoder for it, or damaged) gives way to the next one offered.
    for (const QLatin1StringView type : pasteboard_type::kCapturedImageTypes) {
        const std::optional<QByteArray> data = pasteboard.data(QString(type));
        if (!data) {
            continue;
        }
        const std::optional<std::pair<qint64, qint64>> size = m_measureImage(*data);
        if (!size) {
            continue;
        }
        ClassifiedContent result = content(ClipboardContentType::Image, QString());
        result.title = QStringLiteral("Image");
        result.imageData = *data;
        result.pixelWidth = size->first;
        result.pixelHeight = size->second;
        result.imageFormat = imageFormatName(QString(type));
        return result;
    }
    return std::nullopt;
}

// --- colours ---

std::optional<QString> ClipboardClassifier::normalizedHexColor(const QString& text)
{
    if (!text.startsWith(QLatin1Char('#')) || utf8Length(text) > hexColorByteLimit) {
        return std::nullopt;
    }
    // Every hexadecimal digit is a single UTF-16 unit and none combines with another, so testing the units tests
    // the characters: a digit carrying a combining mark fails on the mark.
    const QString body = text.mid(1);
    QString digits;
    for (QChar c : body) {
        const std::optional<QChar> digit = hexDigit(c.unicode());
        if (!digit) {
            return std::nullopt;
        }
        digits.append(*digit);
    }
    if (digits.size() == 3) {
        const QChar doubled[] = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
        digits = QString(doubled, 6);
    } else if (digits.size() != 6) {
        return std::nullopt;
    }
    return QLatin1Char('#') + digits;
}

std::optional<QString> ClipboardClassifier::normalizedRGBColor(const QString& text)
{
    const QList<uint> scalars = text.left(6).toUcs4();
    if (scalars.size() < 3 || QChar::toLower(scalars[0]) != 'r' || QChar::toLower(scalars[1]) != 'g'
        || QChar::toLower(scalars[2]) != 'b') {
        return std::nullopt;
    }
    const icu::RegexPattern* pattern = rgbColorPattern();
    if (!pattern) {
        return std::nullopt;
    }
    const QString subject = trimmed(text);
    const icu::UnicodeString alias = aliasOf(subject);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(alias, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) {
        return std::nullopt;
    }
    int components[3] = {0, 0, 0};
    for (int group = 1; group <= 3; ++group) {
        const int32_t start = matcher->start(group, status);
        const int32_t end = matcher->end(group, status);
        if (U_FAILURE(status) || start < 0) {
            return std::nullopt;
        }
        bool ok = false;
        const int value = subject.mid(start, end - start).toInt(&ok, 10);
        components[group - 1] = ok ? std::clamp(value, 0, 255) : 0;
    }
    return QString::asprintf("#%02X%02X%02X", components[0], components[1], components[2]);
}

// --- links and code ---

std::optional<ClassifiedContent> ClipboardClassifier::classifyLink(const QString& text)
{
    if (!text.startsWith(QLatin1String("https://")) && !text.startsWith(QLatin1String("http://"))) {
        return std::nullopt;
    }
    for (char32_t scalar : text.toUcs4()) {
        if (u_isUWhiteSpace(UChar32(scalar))) {
            return std::nullopt;
        }
    }
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    QString host = url.host(QUrl::FullyEncoded);
    if (host.isEmpty()) {
        return std::nullopt;
    }
    if (host.startsWith(QLatin1String("www."))) {
        host.remove(0, 4);
    }
    ClassifiedContent result = content(ClipboardContentType::Link, text);
    result.linkDomain = host;
    return result;
}

std::optional<ClassifiedContent> ClipboardClassifier::classifyCode(const QString& text)
{
    // Only the scanned prefix is converted to UTF-8 (an edited text may be 50 MB). A text of at most codeScanLimit
    // UTF-8 bytes has at most that many characters, so its prefix of codeScanLimit characters is the whole text:
    // taking the prefix of every text that may be longer scans exactly what a limit on the UTF-8 length would.
    const bool mayExceedLimit = text.size() > codeScanLimit / 3;
    const QByteArray scan
        = mayExceedLimit ? text.left(offsetAfterCharacters(text, codeScanLimit)).toUtf8() : text.toUtf8();
    int count = 0;
    for (const QByteArray& marker : codeMarkers()) {
        if (scan.contains(marker) && ++count >= 3) {
            break;
        }
    }
    if (count < 2 || (count == 2 && !hasIndentedLine(scan))) {
        return std::nullopt;
    }
    ClassifiedContent result = content(ClipboardContentType::Code, text);
    result.codeLanguage = detectLanguage(scan);
    // A line feed is one UTF-16 unit and one UTF-8 byte, and no other character's UTF-8 holds that byte.
    result.lineCount = 1 + QStringView(text).count(u'\n');
    return result;
}

std::optional<QString> ClipboardClassifier::detectLanguage(QByteArrayView utf8)
{
    for (const LanguageRow& row : languageMarkers()) {
        const auto occurs = [&](const QByteArray& marker) { return languageMarkerOccurs(utf8, marker); };
        const bool matches = row.requiresEveryMarker ? std::all_of(row.markers.begin(), row.markers.end(), occurs)
                                                     : std::any_of(row.markers.begin(), row.markers.end(), occurs);
        if (matches) {
            return row.language;
        }
    }
    return std::nullopt;
}

} // namespace tovanel
