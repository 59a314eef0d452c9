/*
 * Chains two asynchronous services for one image item: the blob's bytes are read, then recognised,
 * and the answer is stored under the item's id. Either step can end the chain with its own toast,
 * for missing bytes or for a missing recognition. The object keeps nothing of a request, so the
 * callbacks carry the id along.
 */
#include "app/ImageTextRecognition.h"

#include "clipboard/FutureCallbacks.h"

namespace tovanel {

ImageTextRecognition::ImageTextRecognition(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
{ }

bool ImageTextRecognition::accepts(const ClipboardEntry& item)
{
    // recognize() dereferences the blob name without another check, relying on this test.
    return item.kind == ClipboardContentType::Image && item.blobFilename.has_value();
}

ImageTextRecognition::Toast ImageTextRecognition::couldNotLoadImageToast()
{
    //: Error toast when an image clip's blob can't be read (missing file or undecryptable).
    return {tr("Couldn’t load image"), QStringLiteral("exclamationmark.triangle.fill"),
        QColor::fromRgbF(0.8863f, 0.3608f, 0.3608f)};
}

ImageTextRecognition::Toast ImageTextRecognition::noTextFoundToast()
{
    //: Toast after on-demand OCR finds no legible text in an image.
    return {tr("No text found"), QStringLiteral("text.viewfinder"), QColor::fromRgbF(0.1804f, 0.7451f, 0.4353f)};
}

void ImageTextRecognition::recognize(const ClipboardEntry& item)
{
    if (!accepts(item))
        return;
    // Copied because the callback runs after this call may have returned, when the caller's item
    // need not exist any more.
    const QUuid id = item.id;
    whenFinished(this, m_services.readBlob(*item.blobFilename), [this, id](QFuture<std::optional<QByteArray>> read) {
        const std::optional<QByteArray> image = resultOf(read, std::optional<QByteArray>());
        if (!image) {
            m_services.showToast(couldNotLoadImageToast());
            return;
        }
        recognizeData(id, *image);
    });
}

void ImageTextRecognition::recognizeData(const QUuid& id, const QByteArray& image)
{
    whenFinished(this, m_services.recognize(image), [this, id](QFuture<std::optional<OCRService::Recognition>> answer) {
        const std::optional<OCRService::Recognition> recognition
            = resultOf(answer, std::optional<OCRService::Recognition>());
        // An absent answer gives this toast whatever the reason; the text of a present one is not
        // looked at here.
        if (!recognition) {
            m_services.showToast(noTextFoundToast());
            return;
        }
        m_services.storeText(id, *recognition);
    });
}

} // namespace tovanel
