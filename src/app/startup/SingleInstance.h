#pragma once

#include "platform/linux/ProcessLock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tovanel {

class UnixMessageServer;

// One running Tovanel per history. The first start holds a lock on the data directory and on its lock file for its
// whole life, whatever the runtime folder, and a lock file and a local socket in the private runtime folder, named
// after the data directory (see ProcessLock: a lock is a flock, never the file's word); a later start for the same data
// directory hands its file arguments (absolute paths, one a line) and its command (`--toggle` or `--show`, a line of
// its own) to the running one and exits. The running one raises `filesReceived` and `commandReceived` with them, or
// `startedAgain` when a later start brought neither. The commands are what a desktop's own keyboard settings bind where
// no other road brings the hot key's presses to us. Main thread only.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role {
        primary, // this process holds the lock and listens: it is the running application
        forwarded, // another process is running and has the paths now
        unanswered, // another process holds the lock but did not take the paths: do not run a second one
        unavailable, // this process holds the history's lock, but has no runtime folder or could not listen: run
                     // alone, unreachable by a later start (which finds the history's lock and leaves)
    };

    // What a later start asks of the running one besides opening files.
    enum class Command {
        toggle, // as a press of the hot key: show the popup, or hide it when it has the keyboard
        show, // show the popup
    };
    Q_ENUM(Command)

    // A message larger than this is dropped unread: nothing a file-open request needs comes near it.
    static constexpr qint64 maxMessageBytes = 1 << 20;

    // `basePath` names the socket; the lock file is `basePath` + ".lock". A start that finds the lock held waits up to
    // `patienceMs` for the running one to answer (it may be starting up itself).
    explicit SingleInstance(QString basePath, int patienceMs = 5000, QObject* parent = nullptr);
    // With the history's own lock at `historyLockPath` (historyLockPathFor), taken before anything else: a start that
    // finds it held never runs, even when it cannot reach the running one (no runtime folder: `basePath` empty).
    SingleInstance(QString basePath, QString historyLockPath, int patienceMs = 5000, QObject* parent = nullptr);
    ~SingleInstance() override;

    // "<runtime folder>/instance-<16 hexadecimal digits of the data directory's SHA-256>"; empty without a runtime
    // folder.
    static QString basePathFor(const QString& dataDirectory);
    // "<data directory>/instance.lock".
    static QString historyLockPathFor(const QString& dataDirectory);

    // Becomes the running instance when no other holds the lock; otherwise forwards `paths` and the command to it.
    Role claim(const QStringList& paths, std::optional<Command> command = std::nullopt);

    // Whether a runtime folder names a socket through which a later start can reach the running one.
    bool reachable() const { return !m_basePath.isEmpty(); }
    // After `unanswered`: the process that holds the lock, when the system names it.
    std::optional<qint64> holderProcess() const
    {
        return m_holder ? std::optional<qint64>(m_holder->pid) : std::nullopt;
    }

    // File arguments as absolute paths, options (starting with "-") left out.
    static QStringList fileArguments(const QStringList& arguments);
    // The command among the arguments ("--toggle" or "--show"; the last one counts), if any.
    static std::optional<Command> commandArgument(const QStringList& arguments);

    // The message a later start sends, and what the running one reads from it (paths that are not absolute, and
    // lines that are neither a path nor a command, are left out).
    static QByteArray message(const QStringList& paths, std::optional<Command> command);
    struct Received {
        QStringList paths;
        std::optional<Command> command;
    };
    static Received parse(const QByteArray& message);

Q_SIGNALS:
    void filesReceived(const QStringList& paths);
    void commandReceived(tovanel::SingleInstance::Command command);
    // A later start without file arguments or command.
    void startedAgain();

private:
    // Takes the history's locks; false when a start of this program holds them.
    bool claimHistory();
    // The holder of a lock found busy, as the log records it.
    static std::optional<ProcessLock::Holder> describedHolder(const ProcessLock& lock);
    bool forward(const QByteArray& message) const;
    // Hands the message to the running one, waiting up to the patience: forwarded, or unanswered.
    Role forwardWithPatience(const QByteArray& message) const;

    QString m_basePath;
    QString m_historyLockPath;
    int m_patienceMs;
    std::unique_ptr<ProcessLock> m_historyFolderLock;
    std::unique_ptr<ProcessLock> m_historyLock;
    std::unique_ptr<ProcessLock> m_lock;
    std::optional<ProcessLock::Holder> m_holder;
    UnixMessageServer* m_server = nullptr;
};

} // namespace tovanel
