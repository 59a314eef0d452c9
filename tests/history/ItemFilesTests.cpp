#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "history/ItemFiles.h"
#include "platform/testing/LogCapture.h"

#include <gtest/gtest.h>

using namespace tovanel;

// A several-file item gives every file of its snapshot as bytes; one whose snapshot cannot be read gives its first
// file and says so in the log; a one-file item gives its path.
TEST(ItemFiles, TheFilesOfAnItemFromItsSnapshotElseItsOwnPath)
{
    const QList<QByteArray> paths {"/a/one.txt", "/b/caf\xE9.txt", "/c/three.txt"};
    QList<QUrl> urls;
    for (const QByteArray& path : paths)
        urls.append(FilePathBytes::toFileUrl(path));
    const QByteArray blob = *RichPasteboardPayload::encode(RichPasteboardPayload::fileListSnapshot(urls));
    ClipboardEntry item;
    item.kind = ClipboardContentType::File;
    item.text = QStringLiteral("/a/one.txt");
    item.lineCount = 3;
    item.richBlobFilename = QStringLiteral("files.pbrich");
    ASSERT_TRUE(ItemFiles::keepsList(item));
    EXPECT_EQ(ItemFiles::read(item,
                  [&](const QString& name) {
                      return name == "files.pbrich" ? std::optional<QByteArray>(blob) : std::nullopt;
                  }),
        paths);

    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    EXPECT_EQ(ItemFiles::read(item, [](const QString&) { return std::nullopt; }), QList<QByteArray> {"/a/one.txt"});
    EXPECT_TRUE(logs.containsFragment(QStringLiteral("files"), QStringLiteral("of a copy of 3 files failed")));

    ClipboardEntry one = item;
    one.lineCount = std::nullopt;
    one.richBlobFilename = std::nullopt;
    EXPECT_FALSE(ItemFiles::keepsList(one));
    EXPECT_EQ(ItemFiles::read(one, {}), QList<QByteArray> {"/a/one.txt"});
}
