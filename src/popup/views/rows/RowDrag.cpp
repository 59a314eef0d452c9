#include "popup/views/rows/RowDrag.h"

#include "clipboard/BoundedFileProbe.h"
#include "clipboard/FileGiveBack.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/PasteboardTargetTable.h"
#include "storage/BlobStore.h"
#include "ui/hover/HoverArbiter.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tovanel {

RowDragOffer::Sources RowDragOffer::Sources::shared()
{
    Sources sources;
    sources.readBlob = [](const QString& name) { return BlobStore::shared().read(name); };
    sources.plaintextPath = [](const QString& name) {
        return BlobStore::plaintextFilePath(name, BlobStore::sharedDirectory(), BlobStore::sharedKey());
    };
    sources.probe = &BoundedFileProbe::shared();
    return sources;
}

RichSnapshotItem mergeRichItems(const RichSnapshot& snapshot)
{
    RichSnapshotItem merged;
    for (const RichSnapshotItem& item : snapshot) {
        for (auto it = item.cbegin(); it != item.cend(); ++it) {
            if (!merged.contains(it.key())) {
                merged.insert(it.key(), it.value());
            }
        }
    }
    return merged;
}

QStringList dragMimeTypesForType(const QString& type)
{
    if (type == pasteboard_type::kString) {
        return {QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain")};
    }
    QStringList types;
    for (const TargetForm& form : target_table::targetsForType(type)) {
        if (form.encoding == TargetEncoding::Bytes && form.target.contains(u'/') && !types.contains(form.target)) {
            types.append(form.target);
        }
    }
    if (types.isEmpty()) {
        types.append(type);
    }
    return types;
}

RowDragOffer RowDragOffer::forEntry(const ClipboardEntry& entry, bool preserveRichContent, const Sources& sources)
{
    RowDragOffer offer;
    if (entry.kind == ClipboardContentType::File) {
        return forFiles(entry, sources);
    }
    if (preserveRichContent && entry.richBlobFilename && sources.readBlob) {
        if (const auto bytes = sources.readBlob(*entry.richBlobFilename)) {
            const RichSnapshotItem merged = mergeRichItems(RichPasteboardPayload::decode(*bytes));
            for (auto it = merged.cbegin(); it != merged.cend(); ++it) {
                for (const QString& mime : dragMimeTypesForType(it.key())) {
                    offer.data.append({mime, it.value()});
                }
            }
            if (!offer.data.isEmpty()) {
                return offer;
            }
        }
    }
    switch (entry.kind) {
    case ClipboardContentType::Image: {
        if (entry.blobFilename && sources.plaintextPath) {
            if (const auto path = sources.plaintextPath(*entry.blobFilename)) {
                offer.urls.append(QUrl::fromLocalFile(*path));
                return offer;
            }
        }
        offer.text = entry.ocrText ? *entry.ocrText : entry.text.toString();
        return offer;
    }
    default:
        offer.text = entry.text;
        return offer;
    }
}

RowDragOffer RowDragOffer::forFiles(const ClipboardEntry& entry, const Sources& sources)
{
    // Every file of the item: its list when it holds several (the snapshot keeps it whatever the formatting
    // setting), else its one path. Those still on disk go as files; when none is, the paths go as text.
    RichSnapshot fileList;
    if (entry.richBlobFilename && sources.readBlob) {
        if (const auto bytes = sources.readBlob(*entry.richBlobFilename)) {
            fileList = RichPasteboardPayload::decode(*bytes);
        }
    }
    const QList<FilePathBytes::LocalFile> files = FileGiveBack::filesOf(entry, fileList);
    const FileGiveBack giveBack = sources.probe
        ? FileGiveBack::of(files, FileGiveBack::Form::files, *sources.probe)
        : FileGiveBack::of(files, FileGiveBack::Form::pathsAsText, BoundedFileProbe::shared());
    // The paths go as the text too: left out, the toolkit would make a text of the URI list on the GUI thread each
    // time a target asks for one, and lose the bytes of a name that is not UTF-8.
    RowDragOffer offer;
    if (!giveBack.uriList.isEmpty()) {
        offer.data.append({QStringLiteral("text/uri-list"), giveBack.uriList});
    }
    if (!giveBack.text.isEmpty()) {
        for (const QString& mime : dragMimeTypesForType(QString(pasteboard_type::kString))) {
            offer.data.append({mime, giveBack.text});
        }
    }
    return offer;
}

namespace {

// The offer's bytes handed out as they are. QMimeData itself turns a URI list into a list of QUrl when it is set and
// back into bytes at each request, on the GUI thread, which for a copy of 100,000 files holds it for a tenth of a
// second each way; it reads the list's bytes only where a caller asks for the URLs.
class OfferedMimeData final : public QMimeData {
public:
    explicit OfferedMimeData(QList<QPair<QString, QByteArray>> data)
        : m_data(std::move(data))
    { }

    bool hasFormat(const QString& mimeType) const override
    {
        return find(mimeType) != nullptr || QMimeData::hasFormat(mimeType);
    }
    QStringList formats() const override
    {
        QStringList all;
        for (const auto& [type, bytes] : m_data) {
            all.append(type);
        }
        for (const QString& type : QMimeData::formats()) {
            if (!all.contains(type)) {
                all.append(type);
            }
        }
        return all;
    }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        if (const QByteArray* bytes = find(mimeType)) {
            return QVariant(*bytes);
        }
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    const QByteArray* find(const QString& mimeType) const
    {
        for (const auto& [type, bytes] : m_data) {
            if (type == mimeType) {
                return &bytes;
            }
        }
        return nullptr;
    }

    QList<QPair<QString, QByteArray>> m_data;
};

} // namespace

QMimeData* RowDragOffer::makeMimeData() const
{
    auto* mime = new OfferedMimeData(data);
    if (!urls.isEmpty()) {
        mime->setUrls(urls);
    }
    if (text) {
        mime->setText(*text);
    }
    return mime;
}

void RowDragGesture::press(const QPoint& position, Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        m_origin = position;
    } else {
        m_origin.reset();
    }
}

bool RowDragGesture::moveStartsDrag(const QPoint& position)
{
    if (!m_origin || (position - *m_origin).manhattanLength() < QApplication::startDragDistance()) {
        return false;
    }
    m_origin.reset();
    return true;
}

namespace {

QString dropActionName(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction:
        return QStringLiteral("copy");
    case Qt::MoveAction:
        return QStringLiteral("move");
    case Qt::LinkAction:
        return QStringLiteral("link");
    default:
        return QStringLiteral("none");
    }
}

void runRowDrag(QWidget* source, const RowDragOffer& offer)
{
    HoverArbiter::shared().beginDragSession();
    auto* drag = new QDrag(source);
    drag->setMimeData(offer.makeMimeData());
    static const log::Logger logger(QStringLiteral("drag"));
    const bool diagnostics = diagnosticsEnabled();
    if (diagnostics) {
        // The drag's own loop runs the timer: the line tells that the desktop's drag session is up (the offer made,
        // the pointer grabbed), and the action lines tell when a target takes it or lets it go.
        QTimer::singleShot(0, drag, [] { logger.info(QStringLiteral("drag started")); });
        QObject::connect(drag, &QDrag::actionChanged, drag, [](Qt::DropAction action) {
            const QPoint at = QCursor::pos();
            logger.info(QStringLiteral("drag action=%1 at=%2,%3").arg(dropActionName(action)).arg(at.x()).arg(at.y()));
        });
    }
    const Qt::DropAction result = drag->exec(Qt::CopyAction, Qt::CopyAction);
    if (diagnostics) {
        logger.info(QStringLiteral("drag ended action=%1").arg(dropActionName(result)));
    }
}

} // namespace

void startRowDrag(QWidget* source, const ClipboardEntry& entry, bool preserveRichContent)
{
    // The offer reads blobs and, for a file item, tests every file on disk: off the GUI thread. The drag starts when
    // it is in, if the button that began it is still held.
    QPointer<QWidget> from(source);
    ConcurrentPool::shared()
        .submit(Priority::UserInitiated,
            [entry, preserveRichContent] {
                return RowDragOffer::forEntry(entry, preserveRichContent, RowDragOffer::Sources::shared());
            })
        .then(source, [from](const RowDragOffer& offer) {
            if (from && (QGuiApplication::mouseButtons() & Qt::LeftButton)) {
                runRowDrag(from, offer);
            }
        });
}

} // namespace tovanel
