#pragma once

#include "clipboard/OCRService.h"

#include <functional>
#include <memory>

namespace tovanel {

class AppSettings;
class ClipboardMonitor;
class ClipboardStore;
class Clock;
class FrontmostApplication;
class HistoryPersistence;
class Pasteboard;
class StoreCaptureHistory;

// The pasteboard monitor and what it captures into: built over the history store and its persistence, again once
// the storage keys are known, and started or stopped as the capture setting says once the storage start-up has
// finished. It also holds the text recogniser the monitor and the popup's recognition share.
//
// Main thread only.
class CaptureControl final {
public:
    struct Services {
        Pasteboard& pasteboard;
        FrontmostApplication& frontmost;
        const Clock& clock;
        // Plays the copy confirmation (none: the copy confirmation sound).
        std::function<void()> playCopySound;
    };

    CaptureControl(AppSettings& settings, Services services);
    ~CaptureControl();
    CaptureControl(const CaptureControl&) = delete;
    CaptureControl& operator=(const CaptureControl&) = delete;

    ClipboardMonitor& monitor() const { return *m_monitor; }
    // The monitor while it is built (not during the key-settled step, nor after the controller let it go).
    ClipboardMonitor* existingMonitor() const { return m_monitor.get(); }
    const OCRService& ocr() const { return m_ocr; }

    // Builds the monitor over the store; without the at-rest key while encryption at rest is on
    // (`historyInMemoryOnly`), no blob file of the JSON store is written in the clear. It does not poll until the
    // capture state is applied.
    void createMonitor(
        ClipboardStore& store, const std::shared_ptr<HistoryPersistence>& persistence, bool historyInMemoryOnly);
    void dropMonitor();

    // Starts or stops the monitor as the setting says; nothing is captured before the storage start-up has finished.
    void applyCaptureState(bool storageReady);
    // The own-write hook: every pasteboard write of the application calls it right after writing, so the monitor
    // never takes the application's own write for a copy.
    void noteOwnPasteboardWrite();
    // Nothing is captured after the history has been written out.
    void stop();
    // At quit, after stop and before the history is written out: the copy being stored now goes into the history
    // database first, for at most a few seconds (the log says so).
    void awaitCaptureForQuit();

private:
    AppSettings& m_settings;
    Services m_services;
    OCRService m_ocr;
    std::unique_ptr<StoreCaptureHistory> m_captureHistory;
    std::unique_ptr<ClipboardMonitor> m_monitor;
};

} // namespace tovanel
