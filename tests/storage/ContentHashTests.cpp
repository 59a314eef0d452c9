/*
 * Fixes the hashes that decide whether two copies are the same item, along with the preview and
 * size derived at capture. Text is hashed with its kind in front, files by their list of paths and
 * images by their bytes; clipContentHash chooses among these from the classified content. Several
 * expectations rebuild the hashed bytes by hand, so a change of layout fails here even if the code
 * stays consistent with itself. The last test checks the incremental Sha256 on which such digests
 * can rest.
 */
#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "storage/ContentHash.h"
#include "storage/HistoryStoreTypes.h"
#include "storage/Sha256.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Line breaks of all three styles give one hash, but nothing else is evened out: a trailing space
// or another kind makes a different item.
TEST(ContentHash, TextHashKeysOnKindAndNormalisedLineBreaks)
{
    const QString lf = QStringLiteral("a\nb\nc");
    EXPECT_EQ(textContentHash(QStringLiteral("a\r\nb\r\nc"), ClipboardContentType::Text),
        textContentHash(lf, ClipboardContentType::Text));
    EXPECT_EQ(textContentHash(QStringLiteral("a\rb\rc"), ClipboardContentType::Text),
        textContentHash(lf, ClipboardContentType::Text));
    EXPECT_NE(textContentHash(lf + QLatin1Char(' '), ClipboardContentType::Text),
        textContentHash(lf, ClipboardContentType::Text));
    EXPECT_NE(textContentHash(lf, ClipboardContentType::Code), textContentHash(lf, ClipboardContentType::Text));
    // The hashed bytes are the kind, a 0x01 separator and the text. With empty text only the first
    // two remain.
    EXPECT_EQ(textContentHash(QString(), ClipboardContentType::Text),
        QString::fromLatin1(QCryptographicHash::hash(QByteArray("text\x01"), QCryptographicHash::Sha256).toHex()));
    const QString hash = textContentHash(lf, ClipboardContentType::Link);
    EXPECT_EQ(hash.size(), 64);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(hash).hasMatch());
}

// The item's id is part of the hash, so two items edited to the same text stay apart, and neither
// collides with a fresh copy of that text.
TEST(ContentHash, EditedHashIsBoundToTheItem)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QString text = QStringLiteral("edited");
    EXPECT_NE(
        editedContentHash(text, ClipboardContentType::Text, a), editedContentHash(text, ClipboardContentType::Text, b));
    EXPECT_NE(
        editedContentHash(text, ClipboardContentType::Text, a), textContentHash(text, ClipboardContentType::Text));
    // Layout: kind, id in upper case without braces, "edited" and text, separated by 0x01. The
    // literal is split after \x01 because a hex escape takes every hex digit that follows, and
    // would swallow the "ed" of "edited".
    const QString key = QStringLiteral("text\x01") + a.toString(QUuid::WithoutBraces).toUpper()
        + QStringLiteral("\x01"
                         "edited\x01")
        + text;
    EXPECT_EQ(editedContentHash(text, ClipboardContentType::Text, a), sha256Hex(key.toUtf8()));
}

TEST(ContentHash, HexRoutines)
{
    // The length is passed explicitly, since the literal starts with a null byte and would
    // otherwise count as empty.
    EXPECT_EQ(hexEncodedString(QByteArray("\x00\x0a\xff", 3)), QStringLiteral("000aff"));
    EXPECT_EQ(hexDigestString(QByteArray("\x00\xff", 2)), QStringList({QStringLiteral("00"), QStringLiteral("ff")}));
    EXPECT_EQ(dataFromHex(QStringLiteral("00Af")), QByteArray("\x00\xaf", 2));
    // Empty input is valid and gives empty data, unlike an odd number of digits or a character
    // that is not hex, which give no value.
    EXPECT_EQ(dataFromHex(QString()), QByteArray());
    EXPECT_FALSE(dataFromHex(QStringLiteral("abc")));
    EXPECT_FALSE(dataFromHex(QStringLiteral("zz")));
    EXPECT_EQ(sha256Hex({}), QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

TEST(ContentHash, ACopyOfSeveralFilesHashesThemAll)
{
    const QList<QUrl> urls {QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")),
        QUrl::fromLocalFile(QStringLiteral("/tmp/b.txt")), QUrl::fromLocalFile(QStringLiteral("/tmp/c.txt"))};
    // Builds what a copy of files looks like after classification: the text holds just the first
    // path, and the full list is in the snapshot, added for more than one file. The list must not
    // be empty.
    const auto files = [&](const QList<QUrl>& list) {
        ClassifiedContent content;
        content.kind = ClipboardContentType::File;
        content.text = list.first().toLocalFile();
        if (list.size() > 1) {
            content.lineCount = list.size();
            content.richSnapshot = RichPasteboardPayload::fileListSnapshot(list);
        }
        return clipContentHash(content);
    };
    // One file hashes as it always did; several, by the whole list: another item than their first file alone.
    EXPECT_EQ(files({urls[0]}), textContentHash(QStringLiteral("/tmp/a.txt"), ClipboardContentType::File));
    // Several files hash like one text with the paths joined by line feeds, in list order.
    EXPECT_EQ(
        files(urls), textContentHash(QStringLiteral("/tmp/a.txt\n/tmp/b.txt\n/tmp/c.txt"), ClipboardContentType::File));
    // Both sides have the same content.text, so the hash cannot come from that field alone.
    EXPECT_NE(files(urls), files({urls[0]}));
    EXPECT_NE(files(urls), files({urls[0], urls[1]}));
    EXPECT_EQ(files(urls), files(urls));
}

// Names that are not UTF-8 hash by their bytes: two that differ only in such bytes are two items, a copy of one such
// file is another item than its text's path.
TEST(ContentHash, FileNamesThatAreNotUtf8HashByTheirBytes)
{
    // Takes raw path bytes and attaches a snapshot even for a single file, because the text cannot
    // carry such a name exactly.
    const auto files = [](const QList<QByteArray>& paths) {
        QList<FilePathBytes::LocalFile> list;
        for (const QByteArray& path : paths)
            list.append(FilePathBytes::LocalFile {FilePathBytes::toFileUrl(path).toEncoded(), path});
        ClassifiedContent content;
        content.kind = ClipboardContentType::File;
        // Bytes that are not UTF-8 become replacement characters here, so the paths ending in \xe9
        // and \xe8 get the same text. Only the raw path in the snapshot still tells them apart.
        content.text = QString::fromUtf8(paths.first());
        content.richSnapshot = RichPasteboardPayload::fileListSnapshot(list);
        if (paths.size() > 1)
            content.lineCount = paths.size();
        return clipContentHash(content);
    };
    EXPECT_NE(files({"/tmp/a\xe9", "/tmp/b"}), files({"/tmp/a\xe8", "/tmp/b"}));
    EXPECT_NE(files({"/tmp/a\xe9"}), files({"/tmp/a\xe8"}));
    EXPECT_NE(files({"/tmp/a\xe9"}), textContentHash(QString::fromUtf8("/tmp/a\xe9"), ClipboardContentType::File));
    // Names that are UTF-8 hash as their text always did.
    EXPECT_EQ(files({"/tmp/caf\xc3\xa9", "/tmp/b"}),
        textContentHash(QStringLiteral("/tmp/caf\u00e9\n/tmp/b"), ClipboardContentType::File));
}

// Image bytes are hashed bare, without a kind in front. Only when there are none does the hash
// fall back to the text, this time with the Image kind.
TEST(ContentHash, ClassifiedContentHashesImageBytesOnly)
{
    ClassifiedContent image;
    image.kind = ClipboardContentType::Image;
    image.imageData = QByteArray("0123456789");
    EXPECT_EQ(clipContentHash(image), sha256Hex(*image.imageData));
    image.imageData.reset();
    image.text = QStringLiteral("t");
    EXPECT_EQ(clipContentHash(image), textContentHash(QStringLiteral("t"), ClipboardContentType::Image));
}

TEST(ProcessedClipPreview, Cases)
{
    const auto preview = [](ClipboardContentType kind, const QString& text, std::optional<QString> title = {}) {
        ClassifiedContent content;
        content.kind = kind;
        content.text = text;
        content.title = std::move(title);
        return ProcessedClip::derivedPreview(content);
    };
    // For an image the text never shows: without a title the preview is a fixed label, with one it
    // is the trimmed title.
    EXPECT_EQ(preview(ClipboardContentType::Image, QStringLiteral("ignored")), QStringLiteral("Image"));
    EXPECT_EQ(preview(ClipboardContentType::Image, {}, QStringLiteral("  shot.png")), QStringLiteral("shot.png"));
    // Blank lines are skipped, and the first line with content is trimmed and taken alone.
    EXPECT_EQ(preview(ClipboardContentType::Text, QStringLiteral("\n  \r\n\t\n  two words  \nrest")),
        QStringLiteral("two words"));
    // With no such line the whole text is used, and only the spaces at its ends go: the two in
    // front and the one behind, while the line feeds stay.
    EXPECT_EQ(preview(ClipboardContentType::Text, QStringLiteral("  \n \n ")), QStringLiteral("\n \n"));
    EXPECT_EQ(preview(ClipboardContentType::Text, QString(1000, QLatin1Char('x'))).size(), 280);
    // One visible character of 8 UTF-16 units: three surrogate pairs and two joiners. The limit
    // counts visible characters, so 280 of the 300 remain, 2240 units, and no family is cut apart.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString long_ = family.repeated(300);
    EXPECT_EQ(preview(ClipboardContentType::Text, long_), family.repeated(280));
}

TEST(ProcessedClipCapture, ByteSizeAndHashWithoutArtefacts)
{
    ClassifiedContent content;
    content.kind = ClipboardContentType::Text;
    content.text = QStringLiteral("abc");
    const ProcessedClip clip = ProcessedClip::fromCapture(
        content, QStringLiteral("App"), std::nullopt, Timestamp::fromUnixSeconds(100), std::nullopt);
    EXPECT_EQ(clip.byteSize, 3);
    EXPECT_EQ(clip.contentHash, textContentHash(QStringLiteral("abc"), ClipboardContentType::Text));
    // A capture is the first copy of its item, so both times start out equal.
    EXPECT_EQ(clip.firstCopiedAt, clip.lastCopiedAt);
    EXPECT_FALSE(clip.isPreviewOnly);

    content.kind = ClipboardContentType::Image;
    // The text "abc" is still set, yet for an image the size comes from the 10 image bytes and the
    // text is dropped.
    content.imageData = QByteArray(10, 'i');
    const ProcessedClip image
        = ProcessedClip::fromCapture(content, {}, {}, Timestamp::fromUnixSeconds(1), std::nullopt);
    EXPECT_EQ(image.byteSize, 10);
    EXPECT_TRUE(image.contentText.isEmpty());
}

// Data fed in pieces must give the same digest as in one call, and the same as Qt's own SHA-256.
TEST(Sha256, PiecesGiveTheDigestOfTheWhole)
{
    EXPECT_EQ(hexEncodedString(Sha256::of(QByteArrayView("abc"))),
        QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // 17 bytes more than a whole number of 64-byte hash blocks, so the final partial block is
    // tested as well. The memory is uninitialised until the loop fills it.
    QByteArray large(3 * 1048576 + 17, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i) {
        // The product alone repeats every 256 bytes; the shifted index changes the pattern every
        // 512, so neighbouring blocks differ and a skipped or swapped one would show.
        large[i] = static_cast<char>((i * 131) ^ (i >> 9));
    }
    Sha256 hasher;
    // 65537 is one more than a multiple of 64, so each piece starts one byte further into a hash
    // block. That makes 48 pieces, the last of 65506 bytes.
    for (qsizetype at = 0; at < large.size(); at += 65537) {
        // The minimum shortens the last piece, because sliced() must not reach past the end.
        hasher.add(QByteArrayView(large).sliced(at, std::min<qsizetype>(65537, large.size() - at)));
    }
    const QByteArray whole = hasher.digest();
    EXPECT_EQ(whole, Sha256::of(large));
    EXPECT_EQ(whole, QCryptographicHash::hash(large, QCryptographicHash::Sha256));
    // A digest starts the hasher over.
    hasher.add(QByteArrayView("abc"));
    EXPECT_EQ(hasher.digest(), Sha256::of(QByteArrayView("abc")));
}

} // namespace
} // namespace tovanel
