#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

namespace tovanel {

// The backup archives handed to Tovanel (opened from the file manager, or named on the command line) that wait for
// their restore sheet, oldest first. The storage tab takes the head when nothing else is in the way, and the archive
// leaves the queue once its sheet shows. Nothing is saved: archives still waiting at quit are forgotten. One per
// process, owned by the application shell; main thread.
class ArchiveOpenCoordinator final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QStringList& queue() const { return m_queue; }
    // Appends the path unless it equals the last one waiting: the same archive handed over twice in a row waits once.
    void enqueue(const QString& path);
    std::optional<QString> head() const;
    // Removes the head only when it is this path: a sheet finishes the archive it was shown for, nothing else.
    void finish(const QString& path);
    // Empties the queue; observers hear it even when it was empty.
    void clear();

Q_SIGNALS:
    void queueChanged();

private:
    QStringList m_queue;
};

} // namespace tovanel
