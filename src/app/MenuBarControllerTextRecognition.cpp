/*
 * Runs text recognition on an image clip: the first accepted item builds one recognizer, wired
 * through callbacks to the stored blobs, the OCR service, the history store and the popup's
 * toasts, and later items reuse it.
 */
#include "app/ImageTextRecognition.h"
#include "app/MenuBarController.h"
#include "history/ClipboardStore.h"
#include "history/HistoryPersistence.h"
#include "popup/model/PopupModel.h"

#include <QFuture>
#include <QPointer>

namespace tovanel {

void MenuBarController::recognizeTextInImage(const ClipboardEntry& item)
{
    if (!ImageTextRecognition::accepts(item))
        return;
    if (!m_textRecognition) {
        // Becomes null when the controller is destroyed, so a callback that arrives late reads no
        // blob, stores no text and shows no toast.
        QPointer<MenuBarController> self(this);
        // Held by copy, so this callback needs no live controller; assigning m_ocr after the
        // recognizer is built does not reach it.
        const OCRService ocr = m_ocr;
        m_textRecognition = new ImageTextRecognition(
            {
                [self](const QString& blobName) {
                    // The persistence is read at each request: the storage start-up builds it again with the keys.
                    if (!self || !self->m_persistence)
                        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
                    return self->m_persistence->readBlobAsync(blobName);
                },
                [ocr](const QByteArray& image) { return ocr.recognize(image, true); },
                [self](const QUuid& id, const OCRService::Recognition& recognition) {
                    if (self)
                        self->m_store->applyRecognizedText(id, recognition.text, recognition.confidence);
                },
                [self](const ImageTextRecognition::Toast& toast) {
                    if (self)
                        self->popupModel().toasts().showToast(toast.message, toast.systemImage, toast.tint);
                },
            },
            this);
    }
    m_textRecognition->recognize(item);
}

} // namespace tovanel
