/*
 * Looks the program up in PATH, has a shell put it in the background, and leaves waiting for that
 * shell to the pool.
 */
#include "platform/linux/DetachedProgram.h"

#include "platform/ConcurrentPool.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace tovanel {

bool startDetachedProgram(const QString& program, const QList<QByteArray>& arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return false;
    // "$0" "$@" & : the program and its arguments exactly as given, in the background of a shell that then ends.
    QList<QByteArray> words {"/bin/sh", "-c", "\"$0\" \"$@\" &", QFile::encodeName(found)};
    words.append(arguments);
    std::vector<char*> argv;
    argv.reserve(size_t(words.size()) + 1);
    // argv only points into the byte arrays of `words`, so the list must stay unchanged until the
    // spawn.
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t shell = 0;
    if (::posix_spawn(&shell, "/bin/sh", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    // An ended shell stays a zombie until it is waited for; waiting here would hold up the caller.
    // A wait broken by a signal is repeated.
    ConcurrentPool::shared().post(Priority::Utility, [shell] {
        int status = 0;
        while (::waitpid(shell, &status, 0) < 0 && errno == EINTR) { }
    });
    return true;
}

} // namespace tovanel
