#pragma once

#include "clipboard/ClassifiedContent.h"
#include "clipboard/PasteboardReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace tovanel {

// Decides what a copy is: a file, an image, a colour, a link, code or text, or nothing recordable. Local: no file is
// opened (a copied file is judged by its URL alone), nothing is logged, nothing is kept between calls; deterministic
// but for the time bound of rendering formatted text. Its work grows linearly with the copy, so it runs off the GUI
// thread (the capture's lane, ClipboardMonitor), and may run on any thread. The only thing it is given is how to
// measure an image (pixel width and height of encoded data, orientation applied), which the storage layer provides.
class ClipboardClassifier {
public:
    using ImageMeasure = std::function<std::optional<std::pair<qint64, qint64>>(const QByteArray& data)>;

    explicit ClipboardClassifier(ImageMeasure measureImage);

    // File first (an image file with image data becomes that image, titled with the file name), then text (colour,
    // link, code or text, with the rich snapshot when `includeRich`), then image data. A copy without plain text
    // but with HTML or RTF counts as the text that renders to.
    std::optional<ClassifiedContent> classify(const PasteboardReader& pasteboard, bool includeRich) const;

    // The first file URL on the pasteboard: text = its path, title = its last path component. A copy of several
    // files also keeps how many (lineCount) and their list (richSnapshot, RichPasteboardPayload::localFiles), each
    // file once and byte for byte; so does a copy of one file whose name is not UTF-8 (which its text cannot hold).
    static std::optional<ClassifiedContent> classifyFile(const PasteboardReader& pasteboard);
    // The data of the first image encoding offered (pasteboard_type::kCapturedImageTypes: PNG, TIFF, JPEG, GIF, HEIC,
    // HEIF) that measures to a size, as copied: text empty, title "Image", imageFormat "PNG", "TIFF", "JPEG", "GIF",
    // "HEIC" or "HEIF".
    std::optional<ClassifiedContent> classifyImage(const PasteboardReader& pasteboard) const;
    // A file result whose path has an image file extension.
    static bool isImageFile(const ClassifiedContent& result);

    // "#" and six upper-case hexadecimal digits, or nothing. Both take a trimmed text.
    static std::optional<QString> normalizedHexColor(const QString& text);
    static std::optional<QString> normalizedRGBColor(const QString& text);

    // A link result for a trimmed http or https text without white space, or nothing.
    static std::optional<ClassifiedContent> classifyLink(const QString& text);
    // A code result for an untrimmed text with enough code markers, or nothing.
    static std::optional<ClassifiedContent> classifyCode(const QString& text);
    // "C++", "Swift", "Python", "JavaScript" or "HTML" from the markers in the bytes, or nothing.
    static std::optional<QString> detectLanguage(QByteArrayView utf8);

    // The text rules an edited text goes through: colour, link, code, else text (a blank text stays text). No rich
    // snapshot.
    static ClassifiedContent classifyText(const QString& text);

    // The text from its first to its last character that is neither white space nor a line break; empty when there
    // is none.
    static QString trimmed(const QString& text);

    // Lower-case path extensions of image files: png, jpg, jpeg, heic, heif, gif, tif, tiff.
    static const QSet<QString>& imageFileExtensions();
    static const QSet<QString>& imagePasteboardTypes();
    static const QSet<QString>& filePasteboardTypes();
    // The union of the image and file types.
    static const QSet<QString>& mediaPasteboardTypes();
    // "com.apple.icns": a file copy that carries its icon gives the file, not the icon.
    static QString iconPasteboardType();

    // The code markers and the language rows, each marker as its UTF-8 bytes.
    static const QList<QByteArray>& codeMarkers();
    struct LanguageRow {
        QString language;
        QList<QByteArray> markers;
        bool requiresEveryMarker = false;
    };
    static const QList<LanguageRow>& languageMarkers();

    // Above this many UTF-8 bytes, the code scan covers only the first this many characters.
    static constexpr qsizetype codeScanLimit = 65'536;
    // Hex colour texts longer than this many UTF-8 bytes are refused before any digit is read.
    static constexpr qsizetype hexColorByteLimit = 32;

private:
    ImageMeasure m_measureImage;
};

} // namespace tovanel
