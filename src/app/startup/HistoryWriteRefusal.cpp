#include "app/startup/HistoryWriteRefusal.h"

#include "clipboard/ClipboardCaptureWriter.h"
#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "settings/AppSettings.h"

#include <QFile>
#include <QPointer>

#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tovanel {

namespace {

// Less room than this is a full disk to SQLite, whose write-ahead log and its shared memory grow in such steps.
constexpr qint64 kFullBelowBytes = 1 << 20;

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("storage"));
    return instance;
}

} // namespace

HistoryWriteRefusal::HistoryWriteRefusal(Services services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
{
    m_retry.setInterval(kRetryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_writer)
            m_writer->retryUnsaved();
    });
}

void HistoryWriteRefusal::watch(ClipboardCaptureWriter& writer)
{
    if (m_writer)
        disconnect(m_writer, nullptr, this, nullptr);
    m_writer = &writer;
    // Why is found by looking at the folder: a full disk has no room left, a read-only one says so.
    connect(&writer, &ClipboardCaptureWriter::writesRefused, this, [this] { refused(false); });
    connect(&writer, &ClipboardCaptureWriter::writesResumed, this, &HistoryWriteRefusal::resumed);
}

void HistoryWriteRefusal::openedToRead(const StorageError& cause)
{
    if (m_writer)
        m_writer->noteWritesRefused();
    refused(cause.isDiskFull());
}

void HistoryWriteRefusal::refused(bool toldDiskFull)
{
    m_refused = true;
    m_retry.start();
    QPointer<HistoryWriteRefusal> self(this);
    ConcurrentPool::shared()
        .submit(
            Priority::Utility, [folder = m_s.dataDirectory, toldDiskFull] { return reasonFor(folder, toldDiskFull); })
        .then(this, [self](HistoryWritesRefused reason) {
            if (!self || !self->m_refused)
                return;
            self->m_s.settings.setHistoryWritesRefused(reason);
            if (std::exchange(self->m_told, true))
                return;
            const QString body = noticeBody(reason, self->m_s.dataDirectory);
            logger().error(QStringLiteral("storage: new copies cannot be saved: ") + body);
            log::console(body);
            if (self->m_s.notify)
                self->m_s.notify(noticeTitle(), body);
        });
}

void HistoryWriteRefusal::resumed()
{
    if (!std::exchange(m_refused, false))
        return;
    m_retry.stop();
    m_s.settings.setHistoryWritesRefused(HistoryWritesRefused::none);
    logger().notice(QStringLiteral("storage: the history takes new copies again; those kept are written"));
}

void HistoryWriteRefusal::noteQuit() const
{
    if (!m_writer)
        return;
    const qsizetype lost = m_writer->unsaved().count() + m_writer->unsaved().lostCount();
    if (lost <= 0)
        return;
    const QString folder = paths::displayPath(m_s.dataDirectory);
    const QString line = lost == 1
        ? QStringLiteral("1 copy made while Tovanel could not write its history in %1 is lost: it quit before it "
                         "could write it.")
              .arg(folder)
        : QStringLiteral("%1 copies made while Tovanel could not write its history in %2 are lost: it quit before it "
                         "could write them.")
              .arg(lost)
              .arg(folder);
    logger().error(QStringLiteral("storage: ") + line);
    log::console(line);
}

HistoryWritesRefused HistoryWriteRefusal::reasonFor(const QString& folder, bool toldDiskFull)
{
    const QByteArray native = QFile::encodeName(folder);
    struct statvfs disk { };
    const bool measured = ::statvfs(native.constData(), &disk) == 0;
    if ((measured && (disk.f_flag & ST_RDONLY) != 0)
        || (::access(native.constData(), W_OK) != 0 && (errno == EROFS || errno == EACCES || errno == EPERM)))
        return HistoryWritesRefused::folderReadOnly;
    // The blocks kept for the administrator count for a process of theirs only.
    const qint64 room = measured
        ? static_cast<qint64>(::geteuid() == 0 ? disk.f_bfree : disk.f_bavail) * static_cast<qint64>(disk.f_frsize)
        : kFullBelowBytes;
    if (toldDiskFull || room < kFullBelowBytes)
        return HistoryWritesRefused::diskFull;
    return HistoryWritesRefused::other;
}

QString HistoryWriteRefusal::noticeTitle()
{
    //: Title of the desktop notification shown when Tovanel cannot write its history
    return tr("Tovanel can’t save new copies");
}

QString HistoryWriteRefusal::noticeBody(HistoryWritesRefused reason, const QString& folder)
{
    const QString shown = paths::displayPath(folder);
    switch (reason) {
    case HistoryWritesRefused::folderReadOnly:
        //: Notification body: %1 is Tovanel's data folder, which cannot be written
        return tr("The folder %1 is read-only. Your history is shown as it was; new copies are kept until Tovanel "
                  "can write there again, and are lost if it quits first.")
            .arg(shown);
    case HistoryWritesRefused::diskFull:
        //: Notification body: %1 is Tovanel's data folder, whose disk has no room left
        return tr("The disk holding %1 is full. Your history is shown as it was; new copies are kept until there is "
                  "room again, and are lost if Tovanel quits first.")
            .arg(shown);
    case HistoryWritesRefused::other:
    case HistoryWritesRefused::none:
        break;
    }
    //: Notification body: %1 is Tovanel's data folder, where the history cannot be written for another reason
    return tr("Tovanel can’t write its history in %1. Your history is shown as it was; new copies are kept until it "
              "can, and are lost if Tovanel quits first.")
        .arg(shown);
}

} // namespace tovanel
