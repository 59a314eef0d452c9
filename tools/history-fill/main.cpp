// history-fill <data folder> <items>: writes a history of that many items into the data folder's "tovanel.sqlite" the
// way the application would have recorded it: the storage keys come from the session's key store (created there on
// first use, as the application creates them), values and blob files are sealed with them, and each item passes the
// classifier and the history writer's preparation (hash, preview, image artefacts and blob files). The mix: prose of
// about 200 characters on average (some of several lines), links, code, colours, short snippets, one image in two
// hundred, a few hundred pinned items and some notes, copied over two years from a handful of applications. The same
// seed gives the same history.
//
// history-fill <data folder> <items> [--large-text BYTES] [--photo WIDTHxHEIGHT]: also the newest items a detail page
// is measured on: a text of that many bytes of prose lines, then (newer still) a photograph-like PNG of that size.
// [--large-text-out FILE] writes that text to the file too (UTF-8), for a measurement to check what it finds stored.
// [--files N FOLDER] makes N empty files in the folder (every fifth named by bytes that are not UTF-8, others with
// blanks, "#", "%" or a line break in their names) and, newest of all, the item a file manager's copy of them all
// is kept as: their URI list in its rich snapshot and their number in its line count.

#include "clipboard/ClipboardClassifier.h"
#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/LibsecretSecretStore.h"
#include "platform/testing/AwkwardFileNames.h"
#include "storage/HistoryWriter.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/StorageKeys.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace tovanel;

namespace {

constexpr int kBatch = 2000;

const QStringList& words()
{
    static const QStringList list = QStringLiteral(
        "the of and to in is that for it as was with be by on not he this are or his from at which but have an they "
        "you were her she there been one all we their has would when if so no what up can out more about into them "
        "time some could only other new these two may first then do any like my now over such our man me even most "
        "made after also did many before must through back years where much your way well down should because each "
        "just those people how too little state good very make world still own see men work long get here between "
        "both life being under never day same another know while last might us great old year off come since against "
        "go came right used take three meeting invoice release deploy server budget draft review schedule customer "
        "report account password address project ticket branch commit")
                                        .split(QLatin1Char(' '));
    return list;
}

struct SourceApp {
    const char* name;
    const char* bundleID;
};

const SourceApp kApps[] = {{"Firefox", "org.mozilla.firefox"}, {"Terminal", "org.gnome.Terminal"},
    {"Text Editor", "org.gnome.TextEditor"}, {"Code", "code"}, {"Thunderbird", "org.mozilla.Thunderbird"},
    {"Slack", "com.slack.Slack"}, {"Files", "org.gnome.Nautilus"}, {"LibreOffice Writer", "libreoffice-writer"}};

class Generator {
public:
    explicit Generator(quint32 seed)
        : m_random(seed)
    { }

    int below(int bound) { return static_cast<int>(m_random.bounded(bound)); }

    QString sentence(int targetLength)
    {
        QString text;
        while (text.size() < targetLength) {
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            text += words().at(below(static_cast<int>(words().size())));
        }
        text[0] = text[0].toUpper();
        return text + QLatin1Char('.');
    }

    // Lengths spread between a few words and a long paragraph, about 200 characters on average.
    int proseLength()
    {
        const int roll = below(100);
        if (roll < 30)
            return 20 + below(80);
        if (roll < 80)
            return 100 + below(200);
        if (roll < 97)
            return 300 + below(300);
        return 600 + below(1400);
    }

    QString text(int index)
    {
        const int roll = below(1000);
        if (roll < 600) {
            QString prose = sentence(proseLength());
            if (below(5) == 0)
                prose += QStringLiteral("\n\n") + sentence(40 + below(160));
            return prose + QStringLiteral(" #%1").arg(index);
        }
        if (roll < 720) {
            return QStringLiteral("https://%1.example.com/%2/%3?id=%4")
                .arg(words().at(below(static_cast<int>(words().size()))),
                    words().at(below(static_cast<int>(words().size()))),
                    words().at(below(static_cast<int>(words().size()))))
                .arg(index);
        }
        if (roll < 820) {
            return QStringLiteral("function handle%1(request) {\n    const value = request.body.%2;\n    if (!value) "
                                  "{\n        return null;\n    }\n    return compute(value, %3);\n}\n")
                .arg(index)
                .arg(words().at(below(static_cast<int>(words().size()))))
                .arg(below(1000));
        }
        if (roll < 850)
            return QStringLiteral("#%1").arg(
                static_cast<uint>(index * 2654435761u) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
        return QStringLiteral("%1 %2 %3")
            .arg(words().at(below(static_cast<int>(words().size()))),
                words().at(below(static_cast<int>(words().size()))))
            .arg(index);
    }

    // Lines of prose, each ended by a line feed, up to the size.
    QString largeText(qsizetype bytes)
    {
        QString text;
        text.reserve(bytes);
        while (text.size() < bytes)
            text += sentence(40 + below(80)) + QLatin1Char('\n');
        text.truncate(bytes);
        return text;
    }

    // Smooth gradients under noise, as a photograph compresses: most of its size stays in the PNG.
    QByteArray photo(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const int noise = below(24);
                line[x] = qRgb((x * 255 / width + noise) & 255, (y * 255 / height + noise) & 255, (x ^ y) & 255);
            }
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    QByteArray image(int index)
    {
        QImage image(320 + below(320), 200 + below(200), QImage::Format_RGB32);
        image.fill(QColor::fromRgb(m_random.generate() & 0xFFFFFFu));
        QPainter painter(&image);
        for (int block = 0; block < 12; ++block) {
            painter.fillRect(below(image.width()), below(image.height()), 20 + below(120), 20 + below(120),
                QColor::fromRgb(m_random.generate() & 0xFFFFFFu));
        }
        // The index in the pixels keeps every image's hash its own.
        painter.fillRect(0, 0, 8, 8, QColor::fromRgb(static_cast<QRgb>(index) & 0xFFFFFFu));
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

private:
    QRandomGenerator m_random;
};

int fail(const QString& why)
{
    std::fprintf(stderr, "history-fill: %s\n", qPrintable(why));
    return 1;
}

// A copy of `count` new empty files in the folder, as capture keeps a copy of several files.
std::optional<ClassifiedContent> copyOfFiles(int count, const QString& folder)
{
    QDir().mkpath(folder);
    const QByteArray root = QFile::encodeName(QDir(folder).absolutePath());
    QByteArray list;
    QByteArray first;
    for (int index = 0; index < count; ++index) {
        const QByteArray path = root + '/' + testing::awkwardFileName(index);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return std::nullopt;
        ::close(fd);
        list += FilePathBytes::toFileUrl(path).toEncoded() + "\r\n";
        if (index == 0)
            first = path;
    }
    ClassifiedContent content;
    content.kind = ClipboardContentType::File;
    content.text = QFile::decodeName(first);
    content.title = QFile::decodeName(first.mid(first.lastIndexOf('/') + 1));
    content.lineCount = count;
    content.richSnapshot = RichSnapshot {RichSnapshotItem {{QString(pasteboard_type::kFileURL), list}}};
    return content;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    qsizetype largeTextBytes = 0;
    QString largeTextOut;
    QSize photoSize;
    int fileCount = 0;
    QString fileFolder;
    for (qsizetype i = 3; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == u"--large-text")
            largeTextBytes = arguments.at(i + 1).toLongLong();
        else if (arguments.at(i) == u"--large-text-out")
            largeTextOut = arguments.at(i + 1);
        else if (arguments.at(i) == u"--files" && i + 2 < arguments.size()) {
            fileCount = arguments.at(i + 1).toInt();
            fileFolder = arguments.at(i + 2);
            ++i;
        } else if (arguments.at(i) == u"--photo")
            photoSize = QSize(
                arguments.at(i + 1).section(u'x', 0, 0).toInt(), arguments.at(i + 1).section(u'x', 1, 1).toInt());
        else
            return fail(QStringLiteral("unknown option ") + arguments.at(i));
    }
    if (arguments.size() < 3)
        return fail(QStringLiteral(
            "usage: history-fill <data folder> <items> [--large-text BYTES] [--photo WxH] [--files N FOLDER]"));
    const QString dataDirectory = QDir(arguments.at(1)).absolutePath();
    bool numberOk = false;
    const int items = arguments.at(2).toInt(&numberOk);
    if (!numberOk || items < 0)
        return fail(QStringLiteral("the number of items must be a whole number"));
    QDir().mkpath(dataDirectory + QStringLiteral("/blobs"));

    LibsecretSecretStore secrets;
    QString problem;
    const std::optional<QByteArray> atRestKey = storageKey(secrets, QString::fromLatin1(kAtRestKeyAccount), &problem);
    const std::optional<QByteArray> fileKey
        = storageKey(secrets, QString::fromLatin1(kDatabaseFileKeyAccount), &problem);
    if (!atRestKey || !fileKey)
        return fail(QStringLiteral("the storage keys are not available: ") + problem);

    const BlobStore blobs(dataDirectory + QStringLiteral("/blobs"), atRestKey);
    auto created
        = SQLiteHistoryStore::create(dataDirectory + QStringLiteral("/tovanel.sqlite"), blobs, atRestKey, fileKey);
    if (!created)
        return fail(QStringLiteral("open: ") + created.error().description());
    std::shared_ptr<SQLiteHistoryStore> store = created.value();
    const HistoryWriter writer(store, blobs);

    Generator generate(17);
    const int pinnedEvery = items > 0 ? std::max(1, items / std::min(300, std::max(1, items / 30))) : 1;
    const double twoYears = 2 * 365 * 86400.0;
    const double start = static_cast<double>(QDateTime::currentSecsSinceEpoch()) - twoYears;
    QElapsedTimer timer;
    timer.start();
    QList<MigratedClip> batch;
    qint64 written = 0;
    for (int index = 0; index < items; ++index) {
        ClassifiedContent content;
        if (generate.below(200) == 0) {
            content.kind = ClipboardContentType::Image;
            content.imageData = generate.image(index);
            content.imageFormat = QStringLiteral("PNG");
            if (generate.below(2) == 0)
                content.title = QStringLiteral("Screenshot %1.png").arg(index);
        } else {
            content = ClipboardClassifier::classifyText(generate.text(index));
        }
        const SourceApp& source = kApps[generate.below(static_cast<int>(std::size(kApps)))];
        const Timestamp copiedAt = Timestamp::fromUnixSeconds(start + twoYears * index / std::max(items, 1));
        auto prepared = writer.prepareClip(
            content, QString::fromUtf8(source.name), QString::fromUtf8(source.bundleID), copiedAt, std::nullopt);
        if (!prepared)
            return fail(QStringLiteral("blob: ") + prepared.error().description);
        MigratedClip row;
        static_cast<ClipContent&>(row) = prepared.value();
        row.copyCount = 1 + generate.below(3) * generate.below(3);
        row.lastCopiedAt = Timestamp::fromUnixSeconds(copiedAt.unixSeconds() + generate.below(3600));
        row.updatedAt = row.lastCopiedAt;
        row.isPinned = index % pinnedEvery == 0;
        if (generate.below(100) == 0)
            row.note = generate.sentence(30 + generate.below(60));
        batch.append(std::move(row));
        if (batch.size() == kBatch || index + 1 == items) {
            auto inserted = store->insertMigrated(batch, 400).result();
            if (!inserted)
                return fail(QStringLiteral("write: ") + inserted.error().description());
            written += inserted.value();
            batch.clear();
        }
    }
    // The measured items, newest: the large text, then the photograph.
    QList<ClassifiedContent> newest;
    if (largeTextBytes > 0) {
        const QString text = generate.largeText(largeTextBytes);
        newest.append(ClipboardClassifier::classifyText(text));
        QFile out(largeTextOut);
        if (!largeTextOut.isEmpty() && (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0))
            return fail(QStringLiteral("cannot write ") + largeTextOut);
    }
    if (photoSize.isValid()) {
        ClassifiedContent content;
        content.kind = ClipboardContentType::Image;
        content.imageData = generate.photo(photoSize.width(), photoSize.height());
        content.imageFormat = QStringLiteral("PNG");
        newest.append(content);
    }
    if (fileCount > 0) {
        const std::optional<ClassifiedContent> copy = copyOfFiles(fileCount, fileFolder);
        if (!copy)
            return fail(QStringLiteral("cannot make the files in ") + fileFolder);
        newest.append(*copy);
    }
    for (qsizetype i = 0; i < newest.size(); ++i) {
        const Timestamp copiedAt = Timestamp::fromUnixSeconds(start + twoYears + 60.0 * double(i + 1));
        const std::optional<QByteArray> richPayload
            = newest.at(i).richSnapshot ? RichPasteboardPayload::encode(*newest.at(i).richSnapshot) : std::nullopt;
        auto prepared = writer.prepareClip(
            newest.at(i), QStringLiteral("Text Editor"), QStringLiteral("org.gnome.TextEditor"), copiedAt, richPayload);
        if (!prepared)
            return fail(QStringLiteral("blob: ") + prepared.error().description);
        MigratedClip row;
        static_cast<ClipContent&>(row) = prepared.value();
        row.lastCopiedAt = copiedAt;
        row.updatedAt = copiedAt;
        auto inserted = store->insertMigrated({row}, 1).result();
        if (!inserted)
            return fail(QStringLiteral("write: ") + inserted.error().description());
        written += inserted.value();
    }
    if (auto ordered = store->normalizePinnedOrder().result(); !ordered)
        return fail(QStringLiteral("pinned order: ") + ordered.error().description());
    store->checkpointWAL();
    std::fprintf(stderr, "history-fill: %lld items in %s (%.1f s)\n", static_cast<long long>(written),
        qPrintable(dataDirectory), static_cast<double>(timer.elapsed()) / 1000.0);
    return written == items + newest.size() ? 0 : 1;
}
