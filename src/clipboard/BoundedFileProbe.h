#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace tovanel {

// Answers within a fixed time whether a file exists right now. Existence tests on a network share, an unplugged
// disk or a remote mount can block for seconds; the probe never lets its caller wait longer than the start
// allowance plus the stat budget, and never lets hung tests pile up: a volume whose test is still hanging, or a
// full set of hanging tests, is answered "no" at once.
//
// A list of paths (the files of a copy of thousands) is tested in one pass per volume, on one thread per volume: the
// caller waits while the tests move on, and gives up on a volume whose test has not moved within the stat budget.
// Paths are the bytes the file system knows them by (QFile::encodeName of a name that is valid UTF-8), so that a
// name that is not UTF-8 is tested as it is on disk.
class BoundedFileProbe {
public:
    using Stat = std::function<bool(const QByteArray& path)>;

    // How long the caller waits for the answer once the test has started, and for the test to start.
    static constexpr double statBudget = 0.1;
    static constexpr double startAllowance = 0.05;
    // How many tests may be in flight at once, across all volumes (at most one per volume).
    static constexpr int maxParkedLanes = 4;

    // The process-wide probe, testing with `defaultStat`.
    static BoundedFileProbe& shared();

    // `logShortCircuits` enables the diagnostic line written when a test is refused a lane.
    explicit BoundedFileProbe(Stat stat = defaultStat, bool logShortCircuits = false);
    ~BoundedFileProbe();
    BoundedFileProbe(const BoundedFileProbe&) = delete;
    BoundedFileProbe& operator=(const BoundedFileProbe&) = delete;

    // True only when the test ran to its end in time and found the file. Blocks for at most 0.15 s. A test that
    // outlives the wait keeps its lane until it returns.
    bool isReachable(const QString& path) const;
    // Which of the paths exist, in order: each true only when its test ran in time and found the file. Blocks for the
    // tests themselves plus at most the start allowance and twice the stat budget per volume that stops answering;
    // the paths of a volume given up on, or refused a lane, are answered "no". For threads that may wait (never
    // the GUI thread for a list of any length).
    QList<bool> reachable(const QList<QByteArray>& paths) const;

    // The mount a path lives on, so that one hanging volume blocks only itself.
    static QString volumeKey(const QString& path);

    // Whether an item exists at the path (following symbolic links).
    static bool defaultStat(const QByteArray& path);

    // The base label of the per-test threads: the bundle identifier followed by ".file-probe"; each test's thread
    // is this label, "." and the test's number.
    static QString label();

    // Tests in flight right now.
    int inFlight() const;

private:
    struct Gate;
    // Tests the paths of one volume (`indexes` into `paths`) and writes their answers.
    void testVolume(const QString& key, const QList<QByteArray>& paths, const QList<qsizetype>& indexes,
        QList<bool>& answers) const;

    std::shared_ptr<Gate> m_gate;
    std::shared_ptr<const Stat> m_stat;
    bool m_logShortCircuits;
};

} // namespace tovanel
