#include "clipboard/OCRService.h"

#include "platform/Paths.h"
#include "platform/SerialExecutor.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <dlfcn.h>
#include <memory>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>
#include <unistd.h>

namespace tovanel {

namespace {

// The engine splits its network passes across OpenMP teams when the library was built with OpenMP. Each lane is
// meant to be one thread, and on a busy or CPU-limited machine the teams' spin-waiting makes recognition an order of
// magnitude slower; so parallel regions are made inactive (one thread each). The runtime is looked up rather than
// linked, so a build of the engine without OpenMP needs nothing.
void keepRecognitionSingleThreaded()
{
    static const bool done = [] {
        using SetMaxActiveLevels = void (*)(int);
        if (auto set = reinterpret_cast<SetMaxActiveLevels>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"))) {
            set(0);
        }
        return true;
    }();
    static_cast<void>(done);
}

// Tesseract engines are not shareable between threads; each lane thread keeps one, made on first use.
struct Engine {
    std::unique_ptr<tesseract::TessBaseAPI> api;
    bool failed = false;
    void end()
    {
        if (api) {
            api->End();
            api.reset();
        }
    }
    ~Engine() { end(); }
};

Engine& threadEngineSlot()
{
    thread_local Engine engine;
    return engine;
}

tesseract::TessBaseAPI* threadEngine()
{
    keepRecognitionSingleThreaded();
    Engine& engine = threadEngineSlot();
    if (!engine.api && !engine.failed) {
        auto api = std::make_unique<tesseract::TessBaseAPI>();
        if (api->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) == 0) {
            // Tesseract's own chatter would otherwise go to stderr.
            api->SetVariable("debug_file", "/dev/null");
            api->SetPageSegMode(tesseract::PSM_AUTO);
            engine.api = std::move(api);
        } else {
            engine.failed = true;
        }
    }
    return engine.api.get();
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
        lane->submit([] { threadEngineSlot().end(); }).waitForFinished();
    }
}

QFuture<std::optional<OCRService::Recognition>> OCRService::recognize(QByteArray imageData, bool interactive) const
{
    SerialExecutor& lane = interactive ? interactiveLane() : backgroundLane();
    return lane.submit([data = std::move(imageData)] { return recognizeNow(data); });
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

    tesseract::TessBaseAPI* api = threadEngine();
    if (!api) {
        return std::nullopt;
    }
    api->SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    api->SetSourceResolution(96); // screen images; without it the engine guesses and complains
    QList<std::pair<QString, float>> lines;
    if (api->Recognize(nullptr) == 0) {
        std::unique_ptr<tesseract::ResultIterator> iterator(api->GetIterator());
        if (iterator && !iterator->Empty(tesseract::RIL_TEXTLINE)) {
            do {
                std::unique_ptr<char[]> text(iterator->GetUTF8Text(tesseract::RIL_TEXTLINE));
                if (text) {
                    lines.append({lineText(text.get()), iterator->Confidence(tesseract::RIL_TEXTLINE) / 100.0f});
                }
            } while (iterator->Next(tesseract::RIL_TEXTLINE));
        }
    }
    api->Clear();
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
