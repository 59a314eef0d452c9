#pragma once

// The end-to-end fixture: the real tovanel under the test desktop (scripts/with-desktop.sh), copies made by other X
// clients, and the history read back from the database through our own storage library.

#include "clipboard/ClipboardEntry.h"
#include "platform/DefaultsValue.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel::e2e {

// True when the test desktop is there: an X display, a session bus and the executables the tests drive.
bool desktopAvailable();
// Why the tests skip when it is not.
QString desktopMissingReason();

// Runs the event loop until the condition holds or the time is up; returns the condition's last value.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);

// Ends a helper program the test started: asked to end, then killed when it has not ended within `graceMs`.
void endProcess(QProcess& process, int graceMs = 5000, int killWaitMs = 2000);

// The launch environment of the popup tests: diagnostics on, the history in a plain database the test can seed.
inline const QMap<QString, QString> kPlainDiagnostics {
    {QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")},
    {QStringLiteral("TOVANEL_ATREST"), QStringLiteral("0")},
};

// A home for one or more launches of tovanel, with the free hot key Ctrl+Alt+Shift+K stored: its data folder
// (TOVANEL_DATA_DIR), its config folder with the defaults file (XDG_CONFIG_HOME) and its runtime folder
// (XDG_RUNTIME_DIR, so its single-instance socket is its own).
class TovanelHome {
public:
    TovanelHome();

    QString dataDirectory() const { return m_root.path() + QStringLiteral("/data"); }
    QString configHome() const { return m_root.path() + QStringLiteral("/config"); }
    QString runtimeDirectory() const { return m_root.path() + QStringLiteral("/runtime"); }
    QString databasePath() const { return dataDirectory() + QStringLiteral("/tovanel.sqlite"); }

    // Writes one value into the defaults file that the next launch reads.
    void setDefault(const QString& key, const DefaultsValue& value);
    void removeDefault(const QString& key);

private:
    QTemporaryDir m_root;
};

// One run of the real tovanel executable on the test display.
class TovanelProcess {
public:
    explicit TovanelProcess(const TovanelHome& home, const QMap<QString, QString>& environment = {});
    ~TovanelProcess();

    // With arguments: a later start that hands them to the running instance and exits.
    bool start(const QStringList& arguments = {});
    // The next start runs with the standard descriptor (0, 1 or 2) closed, as some launchers start programs; with 2
    // closed no line of the log reaches the test.
    void closeAtStart(int descriptor) { m_closedDescriptor = descriptor; }
    qint64 pid() const;
    bool running() const;

    // Every line written to stderr so far (the log), without line ends.
    QStringList lines();
    // Waits until a line at or after `from` matches; returns its index, or -1 when the time is up.
    int waitForLine(const QRegularExpression& pattern, int timeoutMs, int from = 0);
    // The lines whose message (the text after "[category] level: ") equals the text, in the category.
    QStringList messages(const QString& category);

    // SIGTERM, then waits for the exit. False when it did not exit in time (it is then killed).
    bool terminate(int timeoutMs = 15000);
    int exitCode() const;
    QProcess::ExitStatus exitStatus() const;

    // The whole log, for failure messages.
    QString logText();

private:
    void drain();

    const TovanelHome& m_home;
    QMap<QString, QString> m_environment;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_partial;
    QStringList m_lines;
    int m_closedDescriptor = -1;
};

// Another application on the desktop: a mapped window with a chosen identity that can be made active and can own
// the clipboard with several targets at once (tests/e2e/helpers/SourceWindow.cpp).
class SourceWindow {
public:
    // `appId` becomes the window's GTK application id, which tovanel takes as the application's identity; `name` is
    // the WM_CLASS class, its display name.
    SourceWindow(const QString& name, const QString& appId);
    ~SourceWindow();

    bool started() const { return m_window != 0; }
    quint64 window() const { return m_window; }
    // Makes the window the active one and waits until the desktop says so.
    bool activate();
    // Takes the clipboard, offering each target with its bytes.
    bool offer(const QList<std::pair<QString, QByteArray>>& targets);
    // Makes `copies` copies of the texts "<prefix> 000", "<prefix> 001" … (prefix without spaces), each owned and
    // served for `milliseconds` until the next takes its place. True when every one of them owned the clipboard.
    bool burst(int copies, int milliseconds, const QString& prefix);
    // The same in two steps, so that the test can act while the burst runs: start it, then wait for its end.
    void startBurst(int copies, int milliseconds, const QString& prefix);
    bool finishBurst(int copies, int timeoutMs = 120000);

private:
    QString command(const QByteArray& line, int timeoutMs = 10000);

    std::unique_ptr<QProcess> m_process;
    quint64 m_window = 0;
};

// A copy made with xclip: it owns the clipboard with one target until another owner takes it or it is destroyed.
class XclipCopy {
public:
    XclipCopy(const QByteArray& bytes, const QString& target = QString());
    ~XclipCopy();

private:
    std::unique_ptr<QProcess> m_process;
};

// Which store a launch used: the history database or the JSON history, sealed at rest or not. The defaults are
// tovanel's own when neither switch is set.
struct StoreChoice {
    bool sqlite = true;
    bool atRest = true;
};

// The desktop's handlers of https and mailto links while it lives: a recorder script per scheme, named in the home's
// mimeapps.list, that writes each address it is handed as a line of <scheme>.log in its own folder. No browser or
// mail program is ever started. A launch needs `environment()` (its data folder, where the handlers are listed).
class LinkRecorders {
public:
    explicit LinkRecorders(const TovanelHome& home);

    QMap<QString, QString> environment() const;
    // The addresses recorded so far for the scheme ("https", "mailto").
    QString recorded(const QString& scheme) const;
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

// The history stored in a data folder, in copy order (oldest first), read through our own storage library (the
// database or "history.json") with the storage keys from the session's key store. Absent (with the reason in
// `error`) when it cannot be read.
std::optional<QList<ClipboardEntry>> readHistory(
    const TovanelHome& home, QString* error = nullptr, StoreChoice choice = {});
// The bytes of an item's blob, opened with the same keys; absent when it cannot be read.
std::optional<QByteArray> readBlob(const TovanelHome& home, const QString& name, StoreChoice choice = {});

// Writes items into the home's plain database, oldest first, a second apart and a minute old (each given a fresh id
// and those times), where the next launch reads its history. False when any could not be written.
bool seedEntries(const TovanelHome& home, QList<ClipboardEntry> oldestFirst);
// The same for plain text items.
bool seedTexts(const TovanelHome& home, const QStringList& oldestFirst);

// A file manager's copy of many files, stored as the one item capture keeps it as (the URI list in a plain rich
// blob, the count in its line count). The files are made in the folder: every fifth name is not UTF-8 (Latin-1, then
// invalid sequences in turn), others hold "#", "%", "?" or a line break; every hundredth is not made, as if deleted
// since. The URIs are encoded otherwise than tovanel encodes (every byte but the unreserved ones and "/"), so that
// what comes back shows whether the item's own URIs were given back.
struct SeededFiles {
    QList<QByteArray> uris; // of the files on disk, in order
    QList<QByteArray> paths; // of the files on disk, in order
    QList<QByteArray> allPaths; // of every file of the item, in order
    ~SeededFiles(); // removes the files made
};
std::unique_ptr<SeededFiles> seedFileItem(const TovanelHome& home, const QString& folder, int count);

// Writes many plain text items at once into the home's plain database, newest first by index (the item at index 0
// the newest, a minute old, each further one a second older), the first `pinned` of them pinned. False when any could
// not be written.
bool seedManyTexts(const TovanelHome& home, int count, const std::function<QString(int index)>& textOf, int pinned = 0);

// Presses the free hot key every home stores.
void pressHotKey();
// Presses the hot key and waits for tovanel's window to take the keyboard; absent when none does in time.
std::optional<quint64> openPopup(const TovanelProcess& tovanel);

// A PNG image of the given size with the text printed large and black on white, for text recognition.
QByteArray renderTextImage(const QString& text, int width, int height);
// A plain PNG image of one colour.
QByteArray solidImage(int width, int height, quint32 rgb);

} // namespace tovanel::e2e
