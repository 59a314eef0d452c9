#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/OCRService.h"

#include <QByteArray>
#include <QColor>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// Recognises the text of an image item when the user asks for it from the popup: reads the item's blob (opened with
// the at-rest key), hands it to the interactive recogniser, and stores what comes back on the item. When there is
// nothing to store, the user hears why through a toast.
//
// Main thread only. Requests are neither remembered nor cancelled: several may run at once, each ending on its own,
// and hiding the popup stops none. The steps off the main thread are behind the services, so tests give fakes.
class ImageTextRecognition final : public QObject {
    Q_OBJECT

public:
    struct Toast {
        QString message;
        QString systemImage;
        QColor tint;
        bool operator==(const Toast&) const = default;
    };
    struct Services {
        // The blob's bytes, opened; nothing when the file cannot be read or does not open. Runs off the main thread
        // (the history persistence's executor serialises the blob folder).
        std::function<QFuture<std::optional<QByteArray>>(const QString& blobName)> readBlob;
        // The recogniser's on-demand answer for the image data.
        std::function<QFuture<std::optional<OCRService::Recognition>>(const QByteArray& image)> recognize;
        // Stores recognised text on the item (the store keeps a user's own edit of it).
        std::function<void(const QUuid& id, const OCRService::Recognition& recognition)> storeText;
        std::function<void(const Toast& toast)> showToast;
    };

    explicit ImageTextRecognition(Services services, QObject* parent = nullptr);

    // Only an image item with a blob file can be recognised.
    static bool accepts(const ClipboardEntry& item);
    // Starts the recognition for an accepted item; does nothing for any other.
    void recognize(const ClipboardEntry& item);

    static Toast couldNotLoadImageToast();
    static Toast noTextFoundToast();

private:
    void recognizeData(const QUuid& id, const QByteArray& image);

    Services m_services;
};

} // namespace tovanel
