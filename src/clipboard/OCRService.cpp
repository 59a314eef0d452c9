#include "clipboard/OCRService.h"

#include "clipboard/TesseractFunctions.h"
#include "platform/Paths.h"
#include "platform/SerialExecutor.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tovanel {

namespace {

// Engines are not shareable between threads; each lane thread keeps one, made on first use.
struct Engine {
    const TesseractFunctions* functions = nullptr;
    TessBaseAPI* api = nullptr;
    bool failed = false;
    void end()
    {
        if (api) {
            functions->TessBaseAPIEnd(api);
            functions->TessBaseAPIDelete(api);
            api = nullptr;
        }
    }
    ~Engine() { end(); }
};

Engine& threadEngineSlot()
{
    thread_local Engine engine;
    return engine;
}

// The thread's engine with the functions that drive it, or null when the engine cannot be had.
Engine* threadEngine()
{
    Engine& engine = threadEngineSlot();
    if (!engine.api && !engine.failed) {
        engine.functions = TesseractFunctions::get();
        TessBaseAPI* api = engine.functions ? engine.functions->TessBaseAPICreate() : nullptr;
        if (api && engine.functions->TessBaseAPIInit2(api, nullptr, "eng", tesseract::OEM_LSTM_ONLY) == 0) {
            // The engine's own chatter would otherwise go to stderr.
            engine.functions->TessBaseAPISetVariable(api, "debug_file", "/dev/null");
            engine.functions->TessBaseAPISetPageSegMode(api, tesseract::PSM_AUTO);
            engine.api = api;
        } else {
            if (api) {
                engine.functions->TessBaseAPIDelete(api);
            }
            engine.failed = true;
        }
    }
    return engine.api ? &engine : nullptr;
}

// Ends the lane's engine on the lane's thread, after the work queued before; on the spot when called from the lane.
// Waits through the lane itself, not a future: at exit Qt's thread pool, which a future's wait consults, is gone.
void endLaneEngine(SerialExecutor& lane)
{
    if (lane.isCurrent()) {
        threadEngineSlot().end();
        return;
    }
    lane.post([] { threadEngineSlot().end(); });
    lane.drain();
}

// Called on a lane after each recognition. The engine's caches are statics it makes on its first use, after the lane
// was made, so at exit they are destroyed before the lane is, and an engine ended only by the lane thread's end would
// free into destroyed caches. An exit handler registered once the lane's engine exists runs before those caches'
// destructors and ends the engine first, whether or not the program ended the engines itself.
void endLaneEngineAtExit(bool interactive)
{
    if (!threadEngineSlot().api) {
        return; // no engine, and maybe no caches yet: a handler registered now would run too late
    }
    if (interactive) {
        static const int registered = std::atexit([] { endLaneEngine(OCRService::interactiveLane()); });
        static_cast<void>(registered);
    } else {
        static const int registered = std::atexit([] { endLaneEngine(OCRService::backgroundLane()); });
        static_cast<void>(registered);
    }
}

// The decoded image as 8-bit grey, transparent areas laid over white (text copied from a dark-on-transparent
// screenshot would otherwise vanish into black).
QImage greyscale(const QImage& image)
{
    if (!image.hasAlphaChannel()) {
        return image.convertToFormat(QImage::Format_Grayscale8);
    }
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    return opaque.convertToFormat(QImage::Format_Grayscale8);
}

QString lineText(const char* utf8)
{
    QString text = QString::fromUtf8(utf8);
    while (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text;
}

} // namespace

OCRService::OCRService() = default;

bool OCRService::isWithinPixelLimit(qint64 width, qint64 height)
{
    // Sides come from an int-sized header field, so the product cannot overflow 64 bits.
    return width > 0 && height > 0 && width <= maxPixelCount && height <= maxPixelCount
        && width * height <= maxPixelCount;
}

SerialExecutor& OCRService::backgroundLane()
{
    static SerialExecutor lane(QString::fromLatin1(kBundleIdentifier) + QStringLiteral(".ocr.vision"));
    static const bool lowered = [] {
        // Capture-time recognition must not compete with the interface: lower the lane thread's priority.
        lane.post([] { setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10); });
        return true;
    }();
    static_cast<void>(lowered);
    return lane;
}

SerialExecutor& OCRService::interactiveLane()
{
    static SerialExecutor lane(QString::fromLatin1(kBundleIdentifier) + QStringLiteral(".ocr.vision.interactive"));
    return lane;
}

void OCRService::endEngines()
{
    for (SerialExecutor* lane : {&backgroundLane(), &interactiveLane()}) {
        endLaneEngine(*lane);
    }
}

QFuture<std::optional<OCRService::Recognition>> OCRService::recognize(QByteArray imageData, bool interactive) const
{
    SerialExecutor& lane = interactive ? interactiveLane() : backgroundLane();
    return lane.submit([data = std::move(imageData), interactive] {
        std::optional<Recognition> answer = recognizeNow(data);
        endLaneEngineAtExit(interactive);
        return answer;
    });
}

std::optional<OCRService::Recognition> OCRService::recognizeNow(const QByteArray& imageData)
{
    QBuffer buffer;
    buffer.setData(imageData);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const qint64 width = size.width();
    const qint64 height = size.height();
    if (!isWithinPixelLimit(width, height)) {
        return std::nullopt;
    }
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
        return std::nullopt;
    }
    const QImage grey = greyscale(decoded);

    Engine* engine = threadEngine();
    if (!engine) {
        return std::nullopt;
    }
    const TesseractFunctions& call = *engine->functions;
    TessBaseAPI* api = engine->api;
    call.TessBaseAPISetImage(api, grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    call.TessBaseAPISetSourceResolution(api, 96); // screen images; without it the engine guesses and complains
    QList<std::pair<QString, float>> lines;
    if (call.TessBaseAPIRecognize(api, nullptr) == 0) {
        // An iterator over an empty page has no text at its first line and no next one.
        if (TessResultIterator* iterator = call.TessBaseAPIGetIterator(api)) {
            do {
                if (char* text = call.TessResultIteratorGetUTF8Text(iterator, tesseract::RIL_TEXTLINE)) {
                    lines.append({lineText(text),
                        call.TessResultIteratorConfidence(iterator, tesseract::RIL_TEXTLINE) / 100.0f});
                    call.TessDeleteText(text);
                }
            } while (call.TessResultIteratorNext(iterator, tesseract::RIL_TEXTLINE));
            call.TessResultIteratorDelete(iterator);
        }
    }
    call.TessBaseAPIClear(api);
    return answerFromLines(lines);
}

std::optional<OCRService::Recognition> OCRService::answerFromLines(const QList<std::pair<QString, float>>& lines)
{
    if (lines.isEmpty()) {
        return std::nullopt;
    }
    QStringList texts;
    texts.reserve(lines.size());
    float sum = 0.0f;
    for (const auto& [text, confidence] : lines) {
        texts.append(text);
        sum += confidence;
    }
    const QString joined = texts.join(QLatin1Char('\n'));
    if (joined.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return Recognition {joined, grade(sum / float(lines.size()))};
}

OCRConfidence OCRService::grade(float meanConfidence)
{
    if (std::isnan(meanConfidence)) {
        return OCRConfidence::Low;
    }
    if (meanConfidence >= 0.8f) {
        return OCRConfidence::High;
    }
    if (meanConfidence >= 0.5f) {
        return OCRConfidence::Med;
    }
    return OCRConfidence::Low;
}

} // namespace tovanel
