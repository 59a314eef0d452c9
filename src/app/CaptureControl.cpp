#include "app/CaptureControl.h"

#include "clipboard/ClipboardMonitor.h"
#include "history/ClipboardStore.h"
#include "history/HistoryPersistence.h"
#include "history/StoreCaptureHistory.h"
#include "settings/AppSettings.h"
#include "storage/ImageArtefacts.h"
#include "ui/CopyConfirmationSound.h"

#include <QPointer>

namespace tovanel {

CaptureControl::CaptureControl(AppSettings& settings, Services services)
    : m_settings(settings)
    , m_services(std::move(services))
{ }

CaptureControl::~CaptureControl()
{
    // The monitor goes first: its pending captures reach the history store through the capture seam.
    m_monitor.reset();
}

void CaptureControl::createMonitor(
    ClipboardStore& store, const std::shared_ptr<HistoryPersistence>& persistence, bool historyInMemoryOnly)
{
    // Without the at-rest key while encryption at rest is on, no blob file of the JSON store is written in the clear.
    m_captureHistory = std::make_unique<StoreCaptureHistory>(store, historyInMemoryOnly ? nullptr : persistence);

    QPointer<AppSettings> settings(&m_settings);
    CaptureSettings captureSettings {
        [settings] { return settings && settings->captureEnabled(); },
        [settings] { return settings ? settings->excludedAppBundleIDs() : QStringList(); },
        [settings] { return settings && settings->ignorePasswordManagers(); },
        [settings] { return settings && settings->preserveRichContent(); },
        [settings] { return settings && settings->playSoundWhenCopying(); },
    };
    ClipboardClassifier classifier([](const QByteArray& data) -> std::optional<std::pair<qint64, qint64>> {
        const std::optional<PixelSize> size = imagePixelSize(data);
        if (!size)
            return std::nullopt;
        return std::make_pair(size->width, size->height);
    });
    const OCRService ocr = m_ocr;
    ClipboardMonitor::TextRecognizer recognizer
        = [ocr](const QByteArray& image) { return ocr.recognize(image, false); };

    // The monitor does not poll until the storage start-up applies the capture state.
    m_monitor = std::make_unique<ClipboardMonitor>(ClipboardMonitor::Services {
        m_services.pasteboard,
        m_services.frontmost,
        *m_captureHistory,
        std::move(captureSettings),
        std::move(classifier),
        std::move(recognizer),
        m_services.playCopySound ? m_services.playCopySound : [] { CopyConfirmationSound::play(); },
        m_services.clock,
    });
}

void CaptureControl::dropMonitor()
{
    m_monitor.reset();
}

void CaptureControl::applyCaptureState(bool storageReady)
{
    // Nothing is captured before the storage start-up has finished: its end applies the capture state itself.
    if (m_monitor && storageReady) {
        if (m_settings.captureEnabled())
            m_monitor->requestMonitoring(); // from the current change count, or at the end of a running wipe
        else
            m_monitor->stop();
    }
}

void CaptureControl::noteOwnPasteboardWrite()
{
    if (m_monitor)
        m_monitor->noteOwnWrite();
}

void CaptureControl::stop()
{
    if (m_monitor)
        m_monitor->stop();
}

void CaptureControl::awaitCaptureForQuit()
{
    // Longer than the rendering of any formatted copy may take (FormattedText::Limits), with room to record it.
    constexpr std::chrono::milliseconds kQuitCaptureWait {12'000};
    if (m_monitor)
        m_monitor->awaitCaptureForQuit(kQuitCaptureWait);
}

} // namespace tovanel
