#pragma once

#include "clipboard/OCRConfidence.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tovanel {

class SerialExecutor;

// Recognises the text in an image item and grades how sure the recognition is. Two serial lanes, shared by the
// process: the background lane (recognition after capture, at lowered thread priority) and the interactive lane
// (recognition the user asked for), so a user's request never waits behind capture-time work. Each lane keeps its
// own recognition engine.
class OCRService {
public:
    struct Recognition {
        QString text; // the recognised lines joined with "\n"
        OCRConfidence confidence;
        bool operator==(const Recognition&) const = default;
    };

    // Images with more pixels than this are refused before decoding, to bound memory and time.
    static constexpr qint64 maxPixelCount = 40'000'000;

    OCRService();

    // Both sides above 0 and at most maxPixelCount pixels in all.
    static bool isWithinPixelLimit(qint64 width, qint64 height);

    // Recognises the text of encoded image data (PNG, TIFF, JPEG, ...) on the interactive lane when `interactive`
    // is set, else on the background lane. The answer is nothing for undecodable or oversized data and for images
    // without readable text; the future always finishes with one result.
    QFuture<std::optional<Recognition>> recognize(QByteArray imageData, bool interactive) const;

    // Recognition on the calling thread, with an engine of the thread's own. What the lanes run.
    static std::optional<Recognition> recognizeNow(const QByteArray& imageData);

    // The answer made from recognised lines, each with its confidence from 0 to 1, in reading order: nothing without
    // lines or when the joined text is blank; otherwise the joined text, untrimmed, graded by the mean confidence.
    static std::optional<Recognition> answerFromLines(const QList<std::pair<QString, float>>& lines);

    // high from 0.8, med from 0.5, low below (and for a mean that is not a number).
    static OCRConfidence grade(float meanConfidence);

    // Ends each lane's engine on its thread, after the work queued before. Once at quit, before the statics go:
    // the engine's caches are statics made on its first use, after the lanes, so they are destroyed before the lanes
    // are; an engine ended by its thread's exit then would free into destroyed caches. A lane whose engine has
    // recognised also ends it from an exit handler of its own, for programs that exit without calling this.
    static void endEngines();

    // The lanes' labels: the bundle identifier followed by ".ocr.vision" and ".ocr.vision.interactive".
    static SerialExecutor& backgroundLane();
    static SerialExecutor& interactiveLane();
};

} // namespace tovanel
