#include "E2eDesktop.h"

#include "E2eSupport.h"
#include "support/InstrumentedBuild.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>
// Last: Xlib defines short macro names (None, Status, Bool).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tovanel::e2e {

namespace {

// Small interface text is read far better when enlarged first.
constexpr int kReadScale = 3;

struct DisplayCloser {
    void operator()(Display* display) const
    {
        if (display != nullptr) {
            XCloseDisplay(display);
        }
    }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

QImage grabScreen(const QRect& area)
{
    DisplayHandle display(XOpenDisplay(nullptr));
    if (!display) {
        return QImage();
    }
    XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), area.x(), area.y(),
        static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return QImage();
    }
    QImage copy;
    if (image->bits_per_pixel == 32) {
        copy = QImage(reinterpret_cast<const uchar*>(image->data), image->width, image->height, image->bytes_per_line,
            QImage::Format_RGB32)
                   .copy();
    }
    XDestroyImage(image);
    return copy;
}

} // namespace

// --- TrayHost ---

TrayHost::TrayHost()
    : m_process(std::make_unique<QProcess>())
{
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // A strip at the top right of the screen, wide enough for a few icons.
    m_process->start(QStringLiteral("trayer"),
        {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("right"),
            QStringLiteral("--widthtype"), QStringLiteral("pixel"), QStringLiteral("--width"), QStringLiteral("160"),
            QStringLiteral("--height"), QStringLiteral("32"), QStringLiteral("--SetDockType"), QStringLiteral("true"),
            QStringLiteral("--transparent"), QStringLiteral("false")});
    m_process->waitForStarted(5000);
}

TrayHost::~TrayHost()
{
    endProcess(*m_process, 3000, 3000);
}

bool TrayHost::waitUntilReady(int timeoutMs)
{
    DisplayHandle display(XOpenDisplay(nullptr));
    if (!display) {
        return false;
    }
    const Atom selection = XInternAtom(display.get(), "_NET_SYSTEM_TRAY_S0", False);
    return waitUntil(
        [&] { return m_process->state() == QProcess::Running && XGetSelectionOwner(display.get(), selection) != None; },
        timeoutMs);
}

// --- CompositingManager ---

namespace {

bool compositingSelectionOwned(Display* display)
{
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}

} // namespace

CompositingManager::CompositingManager()
    : m_process(std::make_unique<QProcess>())
{
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->start(QStringLiteral("xcompmgr"), QStringList {});
    m_process->waitForStarted(5000);
}

CompositingManager::~CompositingManager()
{
    endProcess(*m_process, 5000, 5000);
    DisplayHandle display(XOpenDisplay(nullptr));
    if (display) {
        waitUntil([&] { return !compositingSelectionOwned(display.get()); }, 10000);
    }
}

bool CompositingManager::waitUntilReady(int timeoutMs)
{
    DisplayHandle display(XOpenDisplay(nullptr));
    if (!display) {
        return false;
    }
    return waitUntil(
        [&] { return m_process->state() == QProcess::Running && compositingSelectionOwned(display.get()); }, timeoutMs);
}

// --- xdotool ---

std::optional<QString> xdotool(const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<quint64> visibleWindowsOf(qint64 pid)
{
    QList<quint64> windows;
    // xdotool exits with an error both when it finds nothing and when a window vanishes while it searches (an X
    // error, written on its error output). Only the first means "none": the second is asked again, else a window
    // that is still up would read as gone.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QProcess process;
        process.start(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished(1000);
            continue;
        }
        if (process.exitCode() != 0) {
            if (process.readAllStandardError().trimmed().isEmpty()) {
                return windows;
            }
            continue;
        }
        for (const QString& line :
            QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            bool ok = false;
            const quint64 window = line.trimmed().toULongLong(&ok);
            if (ok) {
                windows << window;
            }
        }
        return windows;
    }
    return windows;
}

std::optional<QRect> windowGeometry(quint64 window)
{
    // Xlib rather than xdotool: a window the window manager has framed sits inside its frame, and only translating
    // its origin to the root window gives where its content is on the screen.
    DisplayHandle display(XOpenDisplay(nullptr));
    if (!display) {
        return std::nullopt;
    }
    // A window that has just closed answers BadWindow, which Xlib's default handler would end the test with: it has
    // no place then, and the calls below say so.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XWindowAttributes attributes {};
    if (XGetWindowAttributes(display.get(), static_cast<Window>(window), &attributes) == 0) {
        return std::nullopt;
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(
            display.get(), static_cast<Window>(window), DefaultRootWindow(display.get()), 0, 0, &x, &y, &child)) {
        return std::nullopt;
    }
    return QRect(x, y, attributes.width, attributes.height);
}

quint64 waitForFirstWindowOf(qint64 pid, int timeoutMs)
{
    quint64 first = 0;
    waitUntil(
        [&] {
            const QList<quint64> windows = visibleWindowsOf(pid);
            first = windows.isEmpty() ? 0 : windows.first();
            return first != 0;
        },
        timeoutMs);
    return first;
}

bool waitUntilWindowPlaced(quint64 window, int timeoutMs)
{
    std::optional<QRect> previous;
    return waitUntil(
        [&] {
            DisplayHandle display(XOpenDisplay(nullptr));
            if (!display)
                return false;
            XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
            XWindowAttributes attributes {};
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            const bool framed = XGetWindowAttributes(display.get(), static_cast<Window>(window), &attributes) != 0
                && attributes.map_state == IsViewable
                && XQueryTree(display.get(), static_cast<Window>(window), &root, &parent, &children, &count) != 0
                && parent != root;
            if (children != nullptr)
                XFree(children);
            const std::optional<QRect> now = framed ? windowGeometry(window) : std::nullopt;
            const bool settled = now && now == previous;
            previous = now;
            if (!settled)
                QThread::msleep(200);
            return settled;
        },
        timeoutMs);
}

// --- Reading the screen ---

QImage screenPicture(const QRect& area)
{
    return grabScreen(area);
}

QList<ScreenWord> readScreenWords(const QRect& area)
{
    QList<ScreenWord> words;
    const QImage screen = grabScreen(area);
    if (screen.isNull()) {
        return words;
    }
    // For a look at what was read: TOVANEL_E2E_SCREENSHOTS names a folder that receives each grab.
    if (const QString folder = qEnvironmentVariable("TOVANEL_E2E_SCREENSHOTS"); !folder.isEmpty()) {
        static int counter = 0;
        screen.save(QStringLiteral("%1/screen-%2.png").arg(folder).arg(++counter, 3, 10, QLatin1Char('0')));
    }
    const QImage grey = screen
                            .scaled(screen.width() * kReadScale, screen.height() * kReadScale, Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    // Four readings: as shown; inverted, for light text on a highlight; and, for greyed-out text, with the contrast of
    // the light tones stretched and with everything darker than the background made black.
    QImage inverted = grey;
    inverted.invertPixels();
    QImage darkened = grey;
    for (int y = 0; y < darkened.height(); ++y) {
        uchar* line = darkened.scanLine(y);
        for (int x = 0; x < darkened.width(); ++x) {
            line[x] = static_cast<uchar>(std::clamp((line[x] - 170) * 255 / (235 - 170), 0, 255));
        }
    }
    QImage thresholded = grey;
    for (int y = 0; y < thresholded.height(); ++y) {
        uchar* line = thresholded.scanLine(y);
        for (int x = 0; x < thresholded.width(); ++x) {
            line[x] = line[x] < 215 ? 0 : 255;
        }
    }
    // Loading the recognition model is the slow part: once per test program.
    static tesseract::TessBaseAPI api;
    static const bool ready = [] {
        if (api.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0) {
            return false;
        }
        api.SetVariable("debug_file", "/dev/null");
        api.SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
        // The model's shared caches come into being inside Init, after the engine: ended at exit only by its
        // destructor, the engine would hand its dictionaries back to caches already destroyed. A handler registered
        // now runs before those caches go.
        std::atexit([] { api.End(); });
        return true;
    }();
    if (!ready) {
        return words;
    }
    for (const QImage& image : {grey, inverted, darkened, thresholded}) {
        api.SetImage(image.constBits(), image.width(), image.height(), 1, static_cast<int>(image.bytesPerLine()));
        api.SetSourceResolution(300);
        if (api.Recognize(nullptr) != 0) {
            continue;
        }
        std::unique_ptr<tesseract::ResultIterator> iterator(api.GetIterator());
        if (!iterator) {
            continue;
        }
        do {
            const std::unique_ptr<char[]> text(iterator->GetUTF8Text(tesseract::RIL_WORD));
            int left = 0;
            int top = 0;
            int right = 0;
            int bottom = 0;
            if (text && iterator->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom)) {
                words << ScreenWord {QString::fromUtf8(text.get()).trimmed(),
                    QRect(area.x() + left / kReadScale, area.y() + top / kReadScale, (right - left) / kReadScale,
                        (bottom - top) / kReadScale)};
            }
        } while (iterator->Next(tesseract::RIL_WORD));
    }
    api.Clear();
    return words;
}

QString joinedWords(const QList<ScreenWord>& words)
{
    QStringList texts;
    for (const ScreenWord& word : words) {
        texts << word.text;
    }
    return texts.join(QLatin1Char(' '));
}

QString lettersAndDigits(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            result += c.toLower();
        }
    }
    return result;
}

bool containsApproximately(const QString& haystack, const QString& needle, int maxEdits)
{
    // The least edits that turn the needle into some stretch of the haystack (the stretch may start and end anywhere).
    const qsizetype n = needle.size();
    QList<int> previous(n + 1);
    QList<int> current(n + 1);
    for (qsizetype j = 0; j <= n; ++j) {
        previous[j] = static_cast<int>(j);
    }
    int best = static_cast<int>(n);
    for (const QChar c : haystack) {
        current[0] = 0;
        for (qsizetype j = 1; j <= n; ++j) {
            const int substitution = previous[j - 1] + (needle.at(j - 1) == c ? 0 : 1);
            current[j] = std::min({substitution, previous[j] + 1, current[j - 1] + 1});
        }
        best = std::min(best, current[n]);
        std::swap(previous, current);
    }
    return best <= maxEdits;
}

std::optional<ScreenWord> findWord(const QList<ScreenWord>& words, const QString& word)
{
    const QString wanted = lettersAndDigits(word);
    for (const ScreenWord& candidate : words) {
        if (lettersAndDigits(candidate.text) == wanted) {
            return candidate;
        }
    }
    return std::nullopt;
}

QList<ScreenWord> readScreenWordsShowing(const QRect& area, const QString& word, int timeoutMs)
{
    QList<ScreenWord> words;
    waitUntil(
        [&] {
            words = readScreenWords(area);
            return findWord(words, word).has_value();
        },
        timeoutMs);
    return words;
}

QStringList windowWords(quint64 window)
{
    QStringList words;
    if (const std::optional<QRect> frame = windowGeometry(window)) {
        for (const ScreenWord& word : readScreenWords(*frame)) {
            words << word.text;
        }
    }
    return words;
}

std::optional<quint64> activeWindow()
{
    const std::optional<QString> out = xdotool({QStringLiteral("getactivewindow")});
    bool ok = false;
    const quint64 window = out ? out->trimmed().toULongLong(&ok) : 0;
    return ok ? std::optional(window) : std::nullopt;
}

bool stackedAbove(quint64 window, quint64 other)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(5000))
        return false;
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400006, 0x1400006"
    const QString listed = QString::fromLatin1(xprop.readAllStandardOutput()).section(u'#', 1);
    QList<quint64> order;
    for (const QString& id : listed.split(u',', Qt::SkipEmptyParts))
        order.append(id.trimmed().toULongLong(nullptr, 16));
    const qsizetype above = order.indexOf(window);
    const qsizetype below = order.indexOf(other);
    return above >= 0 && below >= 0 && above > below;
}

std::optional<quint64> waitForActiveWindowOf(qint64 pid, int timeoutMs)
{
    std::optional<quint64> found;
    waitUntil(
        [&] {
            const std::optional<quint64> active = activeWindow();
            if (active && visibleWindowsOf(pid).contains(*active)) {
                found = active;
                return true;
            }
            return false;
        },
        timeoutMs);
    return found;
}

std::optional<quint64> waitForOtherWindowOf(qint64 pid, quint64 besides, int timeoutMs)
{
    std::optional<quint64> found;
    waitUntil(
        [&] {
            for (const quint64 window : visibleWindowsOf(pid)) {
                if (window != besides) {
                    found = window;
                }
            }
            return found.has_value();
        },
        timeoutMs);
    return found;
}

void clickAt(const QPoint& point, int button)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
        QString::number(point.y()), QStringLiteral("click"), QString::number(button)});
}

std::optional<quint64> waitForNewWindow(qint64 pid, const QList<quint64>& known, int timeoutMs)
{
    std::optional<quint64> found;
    waitUntil(
        [&] {
            for (const quint64 window : visibleWindowsOf(pid)) {
                if (!known.contains(window)) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool waitUntilWindowHidden(qint64 pid, quint64 window, int timeoutMs)
{
    return waitUntil([&] { return !visibleWindowsOf(pid).contains(window); }, timeoutMs);
}

// The pause after keys is the time tovanel is given to take them in: the instrumented build takes them as many
// times slower as it does everything.
void pressKeys(const QString& chord, int settleMs)
{
    xdotool({QStringLiteral("key"), chord});
    // TOVANEL_E2E_KEY_PAUSE_MS: a run beside a screen reader (Orca writing its debug log) leaves it that long after
    // each chord, so that it has spoken one step before the next comes.
    const int pause = qEnvironmentVariableIntValue("TOVANEL_E2E_KEY_PAUSE_MS");
    QThread::msleep(static_cast<unsigned long>(std::max(settleMs * testing::kInstrumentedSlowdown, pause)));
}

void typeText(const QString& text, int settleMs)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    QThread::msleep(static_cast<unsigned long>(settleMs) * testing::kInstrumentedSlowdown);
}

bool drag(TovanelProcess& tovanel, const QPoint& from, const QPoint& to, QString* why)
{
    const int from0 = static_cast<int>(tovanel.lines().size());
    auto moveTo = [](const QPoint& at) {
        xdotool(
            {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
    };
    auto fail = [&](const QString& reason) {
        if (why)
            *why
                = reason + QStringLiteral(" (from %1,%2 to %3,%4)").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
        return false;
    };
    moveTo(from);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // Past the start-drag distance in small steps.
    for (int step = 1; step <= 4; ++step) {
        moveTo(from + QPoint(4 * step, 2 * step));
        QThread::msleep(50);
    }
    // The drag starts in tovanel's own time (a sealed image is first opened and written out for the target): a
    // pointer that reached the target and let go before would end the drag before the target could answer it.
    if (tovanel.waitForLine(QRegularExpression(QStringLiteral("\\[drag\\] \\w+: drag started$")), 60000, from0) < 0) {
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return fail(QStringLiteral("tovanel did not start the drag"));
    }
    for (int step = 1; step <= 10; ++step) {
        moveTo(from + (to - from) * step / 10);
        QThread::msleep(60);
    }
    // A drop counts only once the target has answered, for where the pointer rests, that it takes the drag: released
    // before, the drag is cancelled.
    // While it has not, the pointer stirs a pixel now and then, as a hand does, so that the target hears it again.
    const QRegularExpression actionLine(QStringLiteral("\\[drag\\] \\w+: drag action=(\\w+)\\b"));
    QElapsedTimer sinceStir;
    sinceStir.start();
    int stirs = 0;
    const bool taken = waitUntil(
        [&] {
            QString last;
            const QStringList lines = tovanel.lines();
            for (qsizetype index = from0; index < lines.size(); ++index) {
                const QRegularExpressionMatch match = actionLine.match(lines.at(index));
                if (match.hasMatch())
                    last = match.captured(1);
            }
            if (!last.isEmpty() && last != QStringLiteral("none"))
                return true;
            if (sinceStir.elapsed() > 1000) {
                moveTo(to + QPoint(++stirs % 2, 0));
                sinceStir.restart();
            }
            return false;
        },
        30000);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    const int ended
        = tovanel.waitForLine(QRegularExpression(QStringLiteral("\\[drag\\] \\w+: drag ended action=")), 30000, from0);
    if (ended < 0)
        return fail(QStringLiteral("tovanel's drag did not end"));
    if (tovanel.lines().at(ended).endsWith(QStringLiteral("action=none")))
        return fail(taken ? QStringLiteral("the target took the drag but not the drop")
                          : QStringLiteral("the target did not take the drag"));
    return true;
}

QPoint dropPoint(const QRect& target, const std::optional<QRect>& popup)
{
    // Along the middle line: the field there spans the window's width, while above and below it lie the margins,
    // which take no drop.
    const int middle = target.center().y();
    const QList<QPoint> candidates {target.center(), QPoint(target.left() + target.width() / 4, middle),
        QPoint(target.right() - target.width() / 4, middle), QPoint(target.left() + target.width() / 8, middle),
        QPoint(target.right() - target.width() / 8, middle)};
    for (const QPoint& candidate : candidates) {
        if (!popup || !popup->contains(candidate))
            return candidate;
    }
    return target.center();
}

bool sendCloseRequest(quint64 window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, static_cast<Window>(window), False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0;
}

} // namespace tovanel::e2e
