#pragma once

#include "settings/SettingsValueTypes.h"
#include "storage/StorageError.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace tovanel {

class AppSettings;
class ClipboardCaptureWriter;

// While the history takes no new copies (its folder read-only, its disk full, or the database refusing writes for
// another reason), the user hears it once, in a desktop notification and in the popup's footer note
// (AppSettings::historyWritesRefused), with the reason; the copies kept meanwhile (ClipboardCaptureWriter) are tried
// again on a timer as well as at each copy, and a quit that leaves some says plainly that they are lost. Once the
// history takes writes again the note goes. Main thread only; the folder is looked at on the pool.
class HistoryWriteRefusal final : public QObject {
    Q_OBJECT

public:
    static constexpr int kRetryIntervalMs = 30'000;

    struct Services {
        AppSettings& settings;
        // A desktop notification (title, body).
        std::function<void(const QString& title, const QString& body)> notify;
        QString dataDirectory;
    };

    explicit HistoryWriteRefusal(Services services, QObject* parent = nullptr);

    // Follows the writer's refusals and resumptions, and retries it; the last writer given counts.
    void watch(ClipboardCaptureWriter& writer);
    // The start-up could not open the history for writing and opened it to be read.
    void openedToRead(const StorageError& cause);
    // At quit: copies still kept, or given up, are said to be lost (console and log).
    void noteQuit() const;

    // Why the folder refuses writes as it is now: read-only (mounted so, or not writable by this user), its disk full
    // (or told so by the failure), or neither. Blocking: a look at the file system.
    static HistoryWritesRefused reasonFor(const QString& folder, bool toldDiskFull);
    // The notification's title and body for the reason, naming the folder.
    static QString noticeTitle();
    static QString noticeBody(HistoryWritesRefused reason, const QString& folder);

private:
    void refused(bool toldDiskFull);
    void resumed();

    Services m_s;
    QPointer<ClipboardCaptureWriter> m_writer;
    QTimer m_retry;
    bool m_told = false;
    bool m_refused = false;
};

} // namespace tovanel
