// The real tovanel read through the desktop's accessibility bus (AT-SPI), as a screen reader reads it: the welcome
// window, the popup with its rows, the row menu opened with Ctrl+Return, and the settings window opened with the
// popup's Settings button pressed through its accessible action; the events a screen reader hears as the user walks
// the list and the grid, the collections menu and the Types menu while a field keeps the keyboard; the note, name and
// passphrase fields heard as they take the keyboard; an item's page heard as it opens; the cheat sheet heard as it
// shows and the context editor opening on its first control; the welcome window at a scale of 2 with its focused
// button in sight; the settings tabs' keyboard ring following the shown tab; the full cheat sheet in German at Large
// within its window; and the settings window opened from the popup with Ctrl+, and closed with Ctrl+W from the
// picker a screen reader moved the keyboard to. With TOVANEL_E2E_SCREENSHOTS naming a folder, the cases that look at
// a window leave its picture there, light and dark.

#include "E2eDesktop.h"
#include "E2eSheets.h"
#include "E2eSupport.h"
#include "E2eTextField.h"
#include "core/rules/SmartCollection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

const QString kReader = QStringLiteral(TOVANEL_E2E_SOURCE_DIR "/tests/e2e/helpers/accessible-tree.py");
const QString kPython = QStringLiteral("/usr/bin/python3");

struct Element {
    int depth = 0;
    QString role;
    QString name;
    QStringList states;
    QString keyBinding; // of its first action
    QString text;
    bool has(const QString& state) const { return states.contains(state); }
};

// The reader's run: its exit code and what it printed.
std::pair<int, QString> runReader(const QStringList& arguments)
{
    QProcess reader;
    reader.start(kPython, QStringList {kReader, QStringLiteral("Tovanel")} + arguments);
    if (!reader.waitForFinished(30000)) {
        reader.kill();
        reader.waitForFinished();
        return {-1, QString()};
    }
    return {reader.exitCode(), QString::fromUtf8(reader.readAllStandardOutput())};
}

// The screen rectangle of the first element of that role and name, or of its child at `child`; absent when there is
// none.
std::optional<QRect> extentsOf(const QString& role, const QString& name, int child = -1)
{
    QStringList arguments {QStringLiteral("extents"), role, name};
    if (child >= 0)
        arguments.append(QString::number(child));
    const auto [code, text] = runReader(arguments);
    const QStringList parts = text.trimmed().split(u'\t');
    if (code != 0 || parts.size() != 4)
        return std::nullopt;
    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}

QList<Element> readTree()
{
    QList<Element> elements;
    const auto [code, text] = runReader({QStringLiteral("dump")});
    if (code != 0)
        return elements;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 4)
            continue;
        elements.append({fields[0].toInt(), fields[1], fields[2], fields[3].split(u',', Qt::SkipEmptyParts),
            fields.value(4), fields.value(5)});
    }
    return elements;
}

QString describe(const QList<Element>& elements)
{
    QString text;
    for (const Element& element : elements)
        text += QString(element.depth * 2, u' ') + element.role + QStringLiteral(" | ") + element.name
            + QStringLiteral(" | ") + element.states.join(u',') + QStringLiteral(" | ") + element.keyBinding
            + QStringLiteral(" | ") + element.text + u'\n';
    return text;
}

// The first element of that role whose name passes `name`, among the children of the element at `under` (all when
// negative).
std::optional<qsizetype> find(const QList<Element>& elements, const QString& role,
    const std::function<bool(const QString&)>& name, qsizetype under = -1)
{
    const qsizetype start = under < 0 ? 0 : under + 1;
    for (qsizetype i = start; i < elements.size(); ++i) {
        if (under >= 0 && elements[i].depth <= elements[under].depth)
            break;
        if (elements[i].role == role && name(elements[i].name))
            return i;
    }
    return std::nullopt;
}

std::function<bool(const QString&)> named(const QString& expected)
{
    return [expected](const QString& name) { return name == expected; };
}

// Reads the tree again until `found` answers, for the elements that come a moment after a window.
QList<Element> waitForTree(const std::function<bool(const QList<Element>&)>& found, int timeoutMs = 20000)
{
    QList<Element> elements;
    waitUntil(
        [&] {
            elements = readTree();
            return found(elements);
        },
        timeoutMs);
    return elements;
}

// One event the reader heard: its type, its source and the element it names.
struct HeardEvent {
    QString type;
    QString sourceRole;
    QString sourceName;
    QString role;
    QString name;
    QStringList states;
    int detail = 0;
};

// The reader listening to the application's events in the background, from `start` until it is destroyed.
class EventListener {
public:
    ~EventListener()
    {
        m_reader.kill();
        m_reader.waitForFinished();
    }

    // True once the reader listens, and the application has had a moment to settle after what came before.
    bool startSettled()
    {
        if (!start())
            return false;
        QThread::msleep(300);
        return true;
    }

    // True once the reader listens.
    bool start()
    {
        m_reader.start(kPython, {kReader, QStringLiteral("Tovanel"), QStringLiteral("events"), QStringLiteral("120")});
        return waitUntil(
            [&] {
                drain();
                return m_ready;
            },
            15000);
    }

    // Waits for an event after the `from`-th that `wanted` accepts; its index, or -1.
    qsizetype waitFor(const std::function<bool(const HeardEvent&)>& wanted, qsizetype from, int timeoutMs = 5000)
    {
        qsizetype found = -1;
        waitUntil(
            [&] {
                drain();
                for (qsizetype i = from; i < m_events.size() && found < 0; ++i)
                    found = wanted(m_events[i]) ? i : -1;
                return found >= 0;
            },
            timeoutMs);
        return found;
    }

    qsizetype count()
    {
        drain();
        return m_events.size();
    }

    // The events heard from the `from`-th on.
    QList<HeardEvent> since(qsizetype from)
    {
        drain();
        return m_events.mid(from);
    }

    QString describe()
    {
        drain();
        QString text;
        for (const HeardEvent& e : std::as_const(m_events))
            text += e.type + u' ' + e.sourceRole + QStringLiteral(" \"") + e.sourceName + QStringLiteral("\" -> ")
                + e.role + QStringLiteral(" \"") + e.name + QStringLiteral("\" [") + e.states.join(u',')
                + QStringLiteral("] ") + QString::number(e.detail) + u'\n';
        return text;
    }

private:
    void drain()
    {
        m_partial += m_reader.readAllStandardOutput();
        qsizetype end = 0;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_partial.left(end));
            m_partial.remove(0, end + 1);
            if (line == QStringLiteral("ready")) {
                m_ready = true;
                continue;
            }
            const QStringList f = line.split(u'\t');
            if (f.size() >= 6)
                m_events.append(
                    {f[0], f[1], f[2], f[3], f[4], f[5].split(u',', Qt::SkipEmptyParts), f.value(6).toInt()});
        }
    }

    QProcess m_reader;
    QByteArray m_partial;
    bool m_ready = false;
    QList<HeardEvent> m_events;
};

// What Orca speaks as the selection moves while the focus stays in a field: the list's active descendant, a focused
// list item named by its spoken label.
std::function<bool(const HeardEvent&)> activeDescendant(const QString& part)
{
    return [part](const HeardEvent& e) {
        return e.type == QStringLiteral("object:active-descendant-changed") && e.sourceRole == QStringLiteral("list")
            && e.role == QStringLiteral("list item") && e.name.contains(part)
            && e.states.contains(QStringLiteral("focused"));
    };
}

// Three small pictures for the grid, each its own blob, oldest first.
QList<ClipboardEntry> pictures(const TovanelHome& home)
{
    QList<ClipboardEntry> entries;
    QDir().mkpath(home.dataDirectory() + QStringLiteral("/blobs"));
    const QList<quint32> colours {0x204080, 0x802040, 0x408020};
    for (qsizetype i = 0; i < colours.size(); ++i) {
        const QString name = QStringLiteral("e2e-picture-%1.png").arg(i);
        QFile blob(home.dataDirectory() + QStringLiteral("/blobs/") + name);
        if (!blob.open(QIODevice::WriteOnly) || blob.write(solidImage(120, 80, colours[i])) < 0)
            return {};
        ClipboardEntry image;
        image.kind = ClipboardContentType::Image;
        image.blobFilename = name;
        image.pixelWidth = 120;
        image.pixelHeight = 80;
        image.imageFormat = QStringLiteral("png");
        entries.append(image);
    }
    return entries;
}

// A collection holding the clips whose text has the word, written as the file the next launch reads.
bool seedCollection(const TovanelHome& home, const QString& name, const QString& word)
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = name;
    collection.kind = CollectionKind::smart;
    collection.rule = CollectionRule::simple(word);
    collection.createdAt = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
    QDir().mkpath(home.dataDirectory());
    QFile file(home.dataDirectory() + QStringLiteral("/collections.json"));
    const auto data = SmartCollection::listToJsonData({collection});
    return data && file.open(QIODevice::WriteOnly) && file.write(*data) > 0;
}

// An element taking the keyboard: the focus event, or its focused state set.
bool gainedFocus(const HeardEvent& e)
{
    return e.type == QStringLiteral("focus:")
        || (e.type == QStringLiteral("object:state-changed:focused") && e.detail == 1);
}

// Waits until the element holding the keyboard reads as starting with `prefix` (its role, a tab, its name); the
// reader's last line for it goes into `focused` where asked, and into the failure.
testing::AssertionResult keyboardReaches(const QString& prefix, int timeoutMs = 10000, QString* focused = nullptr)
{
    QString last;
    const bool reached = waitUntil(
        [&] {
            last = runReader({QStringLiteral("focused")}).second;
            return last.startsWith(prefix);
        },
        timeoutMs);
    if (focused)
        *focused = last;
    if (reached)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the keyboard is not on \"" << prefix.toStdString() << "\" but on "
                                       << last.toStdString();
}

// What Orca speaks as a field takes the keyboard: its focus event, heard before any caret event of the field. A caret
// event of a field that already holds the focus makes it Orca's object of focus without a word, and the focus event
// after it then names what Orca already has: nothing is said.
testing::AssertionResult heardAsFocus(EventListener& events, qsizetype from, const QString& role, const QString& name)
{
    const auto ofField = [&](const HeardEvent& e) { return e.sourceRole == role && e.sourceName == name; };
    const qsizetype focus
        = events.waitFor([&](const HeardEvent& e) { return ofField(e) && gainedFocus(e); }, from, 10000);
    if (focus < 0)
        return testing::AssertionFailure()
            << "no focus event of " << role.toStdString() << " \"" << name.toStdString() << "\"\n"
            << events.describe().toStdString();
    const QList<HeardEvent> heard = events.since(from);
    for (qsizetype i = 0; i < focus - from; ++i) {
        if (ofField(heard[i]) && heard[i].type == QStringLiteral("object:text-caret-moved"))
            return testing::AssertionFailure() << "a caret event of " << role.toStdString() << " \""
                                               << name.toStdString() << "\" came before its focus\n"
                                               << events.describe().toStdString();
    }
    return testing::AssertionSuccess();
}

class AccessibilityEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        if (!QFile::exists(kPython)
            || QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
            GTEST_SKIP() << "no pyatspi (python3-pyatspi) on this desktop";
        home.removeDefault(QStringLiteral("hasCompletedOnboarding"));
    }

    // Qt speaks on the accessibility bus when asked to, whatever the desktop's own switch says.
    static QMap<QString, QString> environment()
    {
        return {{QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}};
    }

    // The launch environment of the cases that walk the popup: the bus on, plain diagnostics, and the extras given.
    static QMap<QString, QString> popupEnvironment(const QMap<QString, QString>& extra = {})
    {
        QMap<QString, QString> result = environment();
        result.insert(kPlainDiagnostics);
        result.insert(extra);
        return result;
    }

    // Starts tovanel, waits for the end of its start-up and, with `popup`, opens the popup.
    static testing::AssertionResult started(TovanelProcess& tovanel, bool popup = true)
    {
        if (!tovanel.start())
            return testing::AssertionFailure() << "tovanel did not start";
        if (tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 60000) < 0)
            return testing::AssertionFailure() << tovanel.logText().toStdString();
        if (popup && !openPopup(tovanel))
            return testing::AssertionFailure() << "no popup\n" << tovanel.logText().toStdString();
        return testing::AssertionSuccess();
    }

    TovanelHome home;
};

TEST_F(AccessibilityEndToEnd, EachWindowAndControlReadsByRoleNameAndStateOverTheAccessibilityBus)
{
    ASSERT_TRUE(seedTexts(home, {QStringLiteral("zebra crossing")}));
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(tovanel.start());
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000), 0)
        << tovanel.logText().toStdString();

    // The welcome window: a frame by its title, its final button with the keyboard, the switch a check box.
    QList<Element> tree = waitForTree([](const QList<Element>& elements) {
        const auto window = find(elements, QStringLiteral("frame"), named(QStringLiteral("Welcome to Tovanel")));
        return window
            && find(
                elements, QStringLiteral("push button"), [&](const QString&) { return true; }, *window)
            && std::any_of(elements.begin(), elements.end(),
                [](const Element& e) { return e.role == QStringLiteral("push button") && e.has("focused"); });
    });
    const auto welcome = find(tree, QStringLiteral("frame"), named(QStringLiteral("Welcome to Tovanel")));
    ASSERT_TRUE(welcome) << describe(tree).toStdString();
    EXPECT_EQ(tree[*welcome].depth, 1) << "a window of the application";
    const auto finalButton = find(
        tree, QStringLiteral("push button"),
        [](const QString& name) {
            return name == QStringLiteral("Start using Tovanel") || name == QStringLiteral("Continue without paste");
        },
        *welcome);
    ASSERT_TRUE(finalButton) << describe(tree).toStdString();
    EXPECT_TRUE(tree[*finalButton].has(QStringLiteral("focused"))) << describe(tree).toStdString();
    const auto login = find(tree, QStringLiteral("check box"), named(QStringLiteral("Launch at login")), *welcome);
    ASSERT_TRUE(login) << describe(tree).toStdString();
    EXPECT_TRUE(tree[*login].has(QStringLiteral("checked"))) << "launching at login is on at first";

    // Return presses the final button; the popup opens: a frame named "Tovanel" with the clip's row.
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    tree = waitForTree([](const QList<Element>& elements) {
        const auto popup = find(elements, QStringLiteral("frame"), named(QStringLiteral("Tovanel")));
        return popup && !find(elements, QStringLiteral("frame"), named(QStringLiteral("Welcome to Tovanel")))
            && find(
                elements, QStringLiteral("list item"),
                [](const QString& name) { return name.contains(QStringLiteral("zebra crossing")); }, *popup);
    });
    const auto popup = find(tree, QStringLiteral("frame"), named(QStringLiteral("Tovanel")));
    ASSERT_TRUE(popup) << describe(tree).toStdString();
    ASSERT_TRUE(find(
        tree, QStringLiteral("list item"),
        [](const QString& name) { return name.contains(QStringLiteral("zebra crossing")); }, *popup))
        << describe(tree).toStdString();

    // Ctrl+Return: the row menu is a menu of the application with its items, and it has the keyboard. An item reads
    // as its title, its key as its own key binding.
    ASSERT_TRUE(waitForActiveWindowOf(tovanel.pid(), 10000));
    QThread::msleep(300);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Return")});
    tree = waitForTree([](const QList<Element>& elements) {
        const auto menu = find(elements, QStringLiteral("popup menu"), [](const QString&) { return true; });
        return menu && elements[*menu].has(QStringLiteral("focused"));
    });
    const auto menu = find(tree, QStringLiteral("popup menu"), [](const QString&) { return true; });
    ASSERT_TRUE(menu) << describe(tree).toStdString();
    EXPECT_EQ(tree[*menu].depth, 1) << "among the application's windows";
    EXPECT_TRUE(tree[*menu].has(QStringLiteral("focused"))) << describe(tree).toStdString();
    EXPECT_TRUE(find(tree, QStringLiteral("menu item"), named(QStringLiteral("Paste")), *menu))
        << describe(tree).toStdString();
    const auto pin = find(tree, QStringLiteral("menu item"), named(QStringLiteral("Pin")), *menu);
    ASSERT_TRUE(pin) << describe(tree).toStdString();
    EXPECT_EQ(tree[*pin].keyBinding, QStringLiteral("Ctrl+P")) << describe(tree).toStdString();
    // Its key chooses it once, as the menu says: the menu closes and the row is pinned.
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+p")});
    tree = waitForTree([](const QList<Element>& elements) {
        return !elements.isEmpty() && !find(elements, QStringLiteral("popup menu"), [](const QString&) { return true; })
            && find(elements, QStringLiteral("list item"), [](const QString& name) {
                   return name.contains(QStringLiteral("zebra crossing")) && name.contains(QStringLiteral("pinned"));
               });
    });
    EXPECT_TRUE(find(tree, QStringLiteral("list item"), [](const QString& name) {
        return name.contains(QStringLiteral("zebra crossing")) && name.contains(QStringLiteral("pinned"));
    })) << describe(tree).toStdString();

    // The popup's Settings button, pressed as a screen reader presses it, opens the settings window.
    EXPECT_EQ(runReader({QStringLiteral("press"), QStringLiteral("push button"), QStringLiteral("Settings")}).first, 0);
    tree = waitForTree([](const QList<Element>& elements) {
        return find(elements, QStringLiteral("page tab list"), [](const QString&) { return true; }).has_value();
    });
    const auto settings = find(tree, QStringLiteral("frame"), named(QStringLiteral("Tovanel Settings")));
    ASSERT_TRUE(settings) << describe(tree).toStdString();
    const auto tabs = find(
        tree, QStringLiteral("page tab list"), [](const QString&) { return true; }, *settings);
    ASSERT_TRUE(tabs) << describe(tree).toStdString();
    const auto general = find(tree, QStringLiteral("page tab"), named(QStringLiteral("General")), *tabs);
    ASSERT_TRUE(general) << describe(tree).toStdString();
    EXPECT_TRUE(tree[*general].has(QStringLiteral("selected")));
    EXPECT_TRUE(find(tree, QStringLiteral("page tab"), named(QStringLiteral("Storage")), *tabs));
    // A picker: named by its row, its text the chosen entry.
    const auto engine
        = find(tree, QStringLiteral("combo box"), named(QStringLiteral("Search the web with")), *settings);
    ASSERT_TRUE(engine) << describe(tree).toStdString();
    EXPECT_EQ(tree[*engine].text, QStringLiteral("Google")) << describe(tree).toStdString();
    EXPECT_TRUE(find(tree, QStringLiteral("check box"), named(QStringLiteral("Launch at login")), *settings))
        << describe(tree).toStdString();
    // A segmented control: a group (a panel on this bus) of radio buttons, the chosen one checked.
    const auto radio = find(
        tree, QStringLiteral("radio button"), [](const QString&) { return true; }, *settings);
    ASSERT_TRUE(radio) << describe(tree).toStdString();
    EXPECT_EQ(tree[*radio - 1].role, QStringLiteral("panel")) << describe(tree).toStdString();
    EXPECT_FALSE(tree[*radio - 1].name.isEmpty()) << "the group is named by its row";
    int checked = 0;
    for (qsizetype i = *radio; i < tree.size() && tree[i].depth == tree[*radio].depth; ++i)
        checked += tree[i].role == QStringLiteral("radio button") && tree[i].has(QStringLiteral("checked")) ? 1 : 0;
    EXPECT_EQ(checked, 1) << describe(tree).toStdString();

    // The Shortcuts tab: each fixed chord a group named by its spoken chord, of labels, one per key cap; no inner part
    // of the window reads as a window.
    EXPECT_EQ(runReader({QStringLiteral("press"), QStringLiteral("page tab"), QStringLiteral("Shortcuts")}).first, 0);
    tree = waitForTree([](const QList<Element>& elements) {
        return find(elements, QStringLiteral("label"), named(QStringLiteral("Paste recent item"))).has_value();
    });
    const auto shortcuts = find(tree, QStringLiteral("frame"), named(QStringLiteral("Tovanel Settings")));
    ASSERT_TRUE(shortcuts) << describe(tree).toStdString();
    const auto recent = find(tree, QStringLiteral("panel"), named(QStringLiteral("Control 1–9")), *shortcuts);
    ASSERT_TRUE(recent) << describe(tree).toStdString();
    EXPECT_TRUE(find(tree, QStringLiteral("label"), named(QStringLiteral("Ctrl")), *recent))
        << describe(tree).toStdString();
    for (const Element& element : std::as_const(tree)) {
        EXPECT_FALSE(element.depth > 1 && element.role == QStringLiteral("frame"))
            << "an inner frame: " << element.name.toStdString() << '\n'
            << describe(tree).toStdString();
        EXPECT_FALSE(element.role == QStringLiteral("panel") && element.name.isEmpty() && element.has("showing"))
            << describe(tree).toStdString();
    }

    // The application chooser's filter field is named.
    EXPECT_EQ(runReader({QStringLiteral("press"), QStringLiteral("page tab"), QStringLiteral("Privacy")}).first, 0);
    tree = waitForTree([](const QList<Element>& elements) {
        return find(elements, QStringLiteral("push button"), named(QStringLiteral("Add Application…"))).has_value();
    });
    EXPECT_EQ(
        runReader({QStringLiteral("press"), QStringLiteral("push button"), QStringLiteral("Add Application…")}).first,
        0);
    tree = waitForTree([](const QList<Element>& elements) {
        return find(elements, QStringLiteral("text"), named(QStringLiteral("Search"))).has_value();
    });
    EXPECT_TRUE(find(tree, QStringLiteral("text"), named(QStringLiteral("Search")))) << describe(tree).toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(AccessibilityEndToEnd, WalkingTheListAndTheGridIsHeardAsTheirActiveDescendant)
{
    home.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
    QList<ClipboardEntry> entries = pictures(home);
    ASSERT_EQ(entries.size(), 3);
    for (const QString& text : {QStringLiteral("alpha line"), QStringLiteral("bravo line")}) {
        ClipboardEntry entry;
        entry.text = text;
        entries.append(entry);
    }
    ASSERT_TRUE(seedEntries(home, entries));
    TovanelProcess tovanel(home, popupEnvironment());
    ASSERT_TRUE(started(tovanel));
    EventListener events;
    ASSERT_TRUE(events.start());

    // ↓ and ↑ in the list: each move names the row it reached, while the search field keeps the keyboard.
    QThread::msleep(300);
    qsizetype from = events.count();
    pressKeys(QStringLiteral("Down"), 0);
    from = events.waitFor(activeDescendant(QStringLiteral("alpha line")), from);
    ASSERT_GE(from, 0) << events.describe().toStdString();
    pressKeys(QStringLiteral("Up"), 0);
    from = events.waitFor(activeDescendant(QStringLiteral("bravo line")), from + 1);
    ASSERT_GE(from, 0) << events.describe().toStdString();
    const auto [code, focused] = runReader({QStringLiteral("focused")});
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(focused.startsWith(QStringLiteral("text")))
        << "the search field keeps the keyboard: " << focused.toStdString();

    // The row's note field and the new collection's name field are named by what they hold, the editor's title is a
    // label.
    pressKeys(QStringLiteral("ctrl+n"), 0);
    QList<Element> tree = waitForTree([](const QList<Element>& elements) {
        return find(elements, QStringLiteral("text"), named(QStringLiteral("Note"))).has_value();
    });
    EXPECT_TRUE(find(tree, QStringLiteral("text"), named(QStringLiteral("Note")))) << describe(tree).toStdString();
    pressKeys(QStringLiteral("Escape"), 300);
    pressKeys(QStringLiteral("ctrl+shift+n"), 0);
    tree = waitForTree([](const QList<Element>& elements) {
        return find(elements, QStringLiteral("text"), named(QStringLiteral("Name"))).has_value();
    });
    EXPECT_TRUE(find(tree, QStringLiteral("text"), named(QStringLiteral("Name")))) << describe(tree).toStdString();
    EXPECT_TRUE(find(tree, QStringLiteral("label"), named(QStringLiteral("New Collection"))))
        << describe(tree).toStdString();
    pressKeys(QStringLiteral("Escape"), 300);

    // The pictures as a grid: → names the next tile.
    pressKeys(QStringLiteral("ctrl+i"), 500);
    pressKeys(QStringLiteral("ctrl+g"), 800);
    from = events.count();
    pressKeys(QStringLiteral("Right"), 0);
    EXPECT_GE(events.waitFor(activeDescendant(QStringLiteral("Image")), from), 0) << events.describe().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(AccessibilityEndToEnd, TheCollectionsAndTypesMenusNameTheirHighlightedRowWithItsCountAsItMoves)
{
    home.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
    ASSERT_TRUE(seedTexts(home, {QStringLiteral("alpha line"), QStringLiteral("bravo line")}));
    ASSERT_TRUE(seedCollection(home, QStringLiteral("Lines"), QStringLiteral("line")));
    TovanelProcess tovanel(home, popupEnvironment());
    ASSERT_TRUE(started(tovanel));
    EventListener events;
    ASSERT_TRUE(events.startSettled());

    // Ctrl+O: the collections menu's rows are a list of list items, each named with its count, while the filter
    // field keeps the keyboard. (A collection counts its clips once it was picked: Ctrl+1 first.)
    const auto rowIn = [](const QList<Element>& elements, const QString& list, const QString& row) {
        const auto menu = find(elements, QStringLiteral("list"), named(list));
        return menu && find(elements, QStringLiteral("list item"), named(row), *menu);
    };
    pressKeys(QStringLiteral("ctrl+o"), 300);
    pressKeys(QStringLiteral("ctrl+1"), 300);
    pressKeys(QStringLiteral("ctrl+o"), 0);
    QList<Element> tree = waitForTree([&](const QList<Element>& elements) {
        return rowIn(elements, QStringLiteral("Collections"), QStringLiteral("Lines filter, 2 items"));
    });
    ASSERT_TRUE(rowIn(tree, QStringLiteral("Collections"), QStringLiteral("Lines filter, 2 items")))
        << describe(tree).toStdString();
    EXPECT_TRUE(rowIn(tree, QStringLiteral("Collections"), QStringLiteral("All Collections")))
        << describe(tree).toStdString();
    ASSERT_TRUE(keyboardReaches(QStringLiteral("text\tFilter collections")));

    // ↓ and ↑ name the row they reach (the menu opens on the collection in use).
    qsizetype from = events.count();
    pressKeys(QStringLiteral("Down"), 0);
    from = events.waitFor(activeDescendant(QStringLiteral("New Collection…")), from);
    ASSERT_GE(from, 0) << events.describe().toStdString();
    for (const QString& row : {QStringLiteral("Lines filter, 2 items"), QStringLiteral("All Collections")}) {
        pressKeys(QStringLiteral("Up"), 0);
        from = events.waitFor(activeDescendant(row), from + 1);
        ASSERT_GE(from, 0) << row.toStdString() << '\n' << events.describe().toStdString();
    }
    pressKeys(QStringLiteral("Escape"), 300);

    // The Types menu, opened by its button as a screen reader presses it: its rows are list items named with their
    // counts, and ↓ names the next row.
    ASSERT_EQ(
        runReader({QStringLiteral("press"), QStringLiteral("push button"), QStringLiteral("Types filter")}).first, 0);
    tree = waitForTree([&](const QList<Element>& elements) {
        return rowIn(elements, QStringLiteral("Types"), QStringLiteral("Text, 2 items"));
    });
    ASSERT_TRUE(rowIn(tree, QStringLiteral("Types"), QStringLiteral("Text, 2 items"))) << describe(tree).toStdString();
    EXPECT_FALSE(find(tree, QStringLiteral("push button"), named(QStringLiteral("Text, 2 items"))))
        << describe(tree).toStdString();
    from = events.count();
    pressKeys(QStringLiteral("Down"), 0);
    from = events.waitFor(activeDescendant(QStringLiteral("Text, 2 items")), from);
    ASSERT_GE(from, 0) << events.describe().toStdString();
    pressKeys(QStringLiteral("Up"), 0);
    EXPECT_GE(events.waitFor(activeDescendant(QStringLiteral("All Types")), from + 1), 0)
        << events.describe().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(AccessibilityEndToEnd, TheNoteNameAndConfirmPassphraseFieldsAreHeardAsTheyTakeTheKeyboard)
{
    home.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
    ASSERT_TRUE(seedTexts(home, {QStringLiteral("alpha line")}));
    TovanelProcess tovanel(home, popupEnvironment());
    ASSERT_TRUE(started(tovanel));
    EventListener events;
    ASSERT_TRUE(events.startSettled());

    // Ctrl+N: the row's note field takes the keyboard, heard as "Note, text", and its parent lists it.
    qsizetype from = events.count();
    pressKeys(QStringLiteral("ctrl+n"), 0);
    EXPECT_TRUE(heardAsFocus(events, from, QStringLiteral("text"), QStringLiteral("Note")));
    QString focused;
    EXPECT_TRUE(keyboardReaches(QStringLiteral("text\tNote"), 10000, &focused));
    const QStringList note = focused.trimmed().split(u'\t');
    ASSERT_EQ(note.size(), 4) << focused.toStdString();
    EXPECT_GE(note[3].toInt(), 0) << "the note field is among its parent's children: " << focused.toStdString();
    pressKeys(QStringLiteral("Escape"), 300);

    // Shift+Ctrl+N: the new collection's name field, heard as "Name, text".
    from = events.count();
    pressKeys(QStringLiteral("ctrl+shift+n"), 0);
    EXPECT_TRUE(heardAsFocus(events, from, QStringLiteral("text"), QStringLiteral("Name")));
    pressKeys(QStringLiteral("Escape"), 300);

    // The backup sheet of the settings' Storage tab: the first Tab from the passphrase reaches "Confirm passphrase",
    // heard as a password field.
    pressKeys(QStringLiteral("ctrl+comma"), 0);
    ASSERT_TRUE(waitForTree([](const QList<Element>& elements) {
        return find(elements, QStringLiteral("page tab"), named(QStringLiteral("Storage"))).has_value();
    }).size());
    EXPECT_EQ(runReader({QStringLiteral("press"), QStringLiteral("page tab"), QStringLiteral("Storage")}).first, 0);
    QList<Element> tree = waitForTree([](const QList<Element>& elements) {
        return find(elements, QStringLiteral("push button"), named(QStringLiteral("Back up…"))).has_value();
    });
    ASSERT_EQ(runReader({QStringLiteral("press"), QStringLiteral("push button"), QStringLiteral("Back up…")}).first, 0)
        << describe(tree).toStdString();
    ASSERT_TRUE(keyboardReaches(QStringLiteral("password text\tPassphrase"), 15000));
    from = events.count();
    pressKeys(QStringLiteral("Tab"), 0);
    EXPECT_TRUE(heardAsFocus(events, from, QStringLiteral("password text"), QStringLiteral("Confirm passphrase")));
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(AccessibilityEndToEnd, OpeningAnItemsPageIsHeardAsThePageItselfTakingTheKeyboard)
{
    home.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
    ASSERT_TRUE(seedTexts(home, {QStringLiteral("the quick brown fox jumps over lazy dogs")}));
    TovanelProcess tovanel(home, popupEnvironment());
    ASSERT_TRUE(started(tovanel));
    EventListener events;
    ASSERT_TRUE(events.startSettled());

    // →: the keyboard goes from the search field straight to the page, a panel named by its title and caption; no
    // control of the footer holds it on the way.
    const qsizetype from = events.count();
    pressKeys(QStringLiteral("Right"), 0);
    const qsizetype page = events.waitFor(
        [&](const HeardEvent& e) {
            return gainedFocus(e) && e.sourceRole == QStringLiteral("panel")
                && e.sourceName == QStringLiteral("Clip details, Text, 8 words");
        },
        from, 10000);
    ASSERT_GE(page, 0) << events.describe().toStdString();
    for (const HeardEvent& e : events.since(from).mid(0, page - from))
        EXPECT_FALSE(gainedFocus(e) && e.sourceName != QStringLiteral("Search clipboard history"))
            << "the keyboard passed " << e.sourceRole.toStdString() << " \"" << e.sourceName.toStdString() << "\"\n"
            << events.describe().toStdString();
    const QString focused = runReader({QStringLiteral("focused")}).second;
    EXPECT_TRUE(focused.startsWith(QStringLiteral("panel\tClip details, Text, 8 words\t"))) << focused.toStdString();

    // The page's keys act from there: ← goes back to the list, whose search field takes the keyboard again.
    pressKeys(QStringLiteral("Left"), 0);
    EXPECT_TRUE(keyboardReaches(QStringLiteral("text\tSearch clipboard history")));
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(AccessibilityEndToEnd, TheCheatSheetIsHeardAsItOpensAndTheContextEditorOpensOnItsFirstControl)
{
    home.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
    ASSERT_TRUE(seedTexts(home, {QStringLiteral("alpha line")}));
    TextField field;
    TovanelProcess tovanel(home, popupEnvironment());
    ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();
    ASSERT_TRUE(openPopup(tovanel)) << tovanel.logText().toStdString();
    EventListener events;
    ASSERT_TRUE(events.startSettled());

    // Ctrl+?: the cheat sheet, which never takes the keyboard, is heard as a notification inside its window, named by
    // its title, its rows labels of their action and keys.
    const auto sheetShown = [](const QString& title) {
        return [title](const HeardEvent& e) {
            return e.type == QStringLiteral("object:state-changed:showing") && e.detail == 1
                && e.sourceRole == QStringLiteral("notification") && e.sourceName == title;
        };
    };
    qsizetype from = events.count();
    pressKeys(QStringLiteral("ctrl+question"), 0);
    EXPECT_GE(events.waitFor(sheetShown(QStringLiteral("Keyboard shortcuts")), from, 10000), 0)
        << events.describe().toStdString();
    QList<Element> tree = waitForTree([](const QList<Element>& elements) {
        return find(elements, QStringLiteral("frame"), named(QStringLiteral("Keyboard shortcuts"))).has_value();
    });
    const auto window = find(tree, QStringLiteral("frame"), named(QStringLiteral("Keyboard shortcuts")));
    ASSERT_TRUE(window) << describe(tree).toStdString();
    const auto notification
        = find(tree, QStringLiteral("notification"), named(QStringLiteral("Keyboard shortcuts")), *window);
    ASSERT_TRUE(notification) << describe(tree).toStdString();
    EXPECT_TRUE(find(tree, QStringLiteral("label"), named(QStringLiteral("Paste: Return")), *notification))
        << describe(tree).toStdString();

    // Ctrl+? again: every group, heard by the sheet's title for the list and its first group, Basics.
    from = events.count();
    pressKeys(QStringLiteral("ctrl+question"), 0);
    EXPECT_GE(events.waitFor(sheetShown(QStringLiteral("Keyboard shortcuts — List")), from, 10000), 0)
        << events.describe().toStdString();
    tree = waitForTree([](const QList<Element>& elements) {
        return find(elements, QStringLiteral("notification"), named(QStringLiteral("Keyboard shortcuts — List")))
            .has_value();
    });
    const auto basics = find(tree, QStringLiteral("notification"), named(QStringLiteral("Keyboard shortcuts — List")));
    ASSERT_TRUE(basics) << describe(tree).toStdString();
    EXPECT_TRUE(find(tree, QStringLiteral("label"), named(QStringLiteral("Paste: Return")), *basics))
        << describe(tree).toStdString();
    EXPECT_FALSE(find(tree, QStringLiteral("label"), named(QStringLiteral("Settings: Control ,")), *basics))
        << "the first group only\n"
        << describe(tree).toStdString();
    pressKeys(QStringLiteral("Escape"), 500);

    // Shift+Ctrl+B: the context editor of the application pasted into opens with the keyboard on its first control,
    // the chip of that application.
    from = events.count();
    pressKeys(QStringLiteral("shift+ctrl+b"), 0);
    const qsizetype editor = events.waitFor(
        [](const HeardEvent& e) {
            return e.type == QStringLiteral("focus:") && e.sourceRole == QStringLiteral("push button")
                && e.sourceName.contains(QStringLiteral("E2eTextField"));
        },
        from, 10000);
    EXPECT_GE(editor, 0) << events.describe().toStdString();
    EXPECT_TRUE(keyboardReaches(QStringLiteral("push button")));
    pressKeys(QStringLiteral("Escape"), 300);
    EXPECT_TRUE(tovanel.terminate());
}

// On the test desktop's 1920 × 1080 screen at a scale of 2 (960 × 540 points) the welcome window is smaller than its
// view: it opens scrolled so that its final button, which has the keyboard, lies inside the window, light and dark.
TEST_F(AccessibilityEndToEnd, AtAScaleOfTwoTheWelcomeWindowOpensWithItsFocusedFinalButtonInSight)
{
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        TovanelHome scaled;
        scaled.removeDefault(QStringLiteral("hasCompletedOnboarding"));
        scaled.setDefault(QStringLiteral("theme"), DefaultsValue(QString::fromLatin1(theme)));
        TovanelProcess tovanel(scaled, popupEnvironment({{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")}}));
        ASSERT_TRUE(started(tovanel, false));
        QString focused;
        ASSERT_TRUE(keyboardReaches(QStringLiteral("push button\t"), 20000, &focused));
        const QString button = focused.split(u'\t').value(1);
        std::optional<QRect> window;
        std::optional<QRect> shown;
        const bool inSight = waitUntil(
            [&] {
                window = extentsOf(QStringLiteral("frame"), QStringLiteral("Welcome to Tovanel"));
                shown = extentsOf(QStringLiteral("push button"), button);
                return window && shown && window->contains(*shown);
            },
            10000);
        if (const QString folder = qEnvironmentVariable("TOVANEL_E2E_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            screenPicture(QRect(0, 0, 1920, 1080))
                .save(QStringLiteral("%1/welcome-scale-2-%2.png").arg(folder, QString::fromLatin1(theme)));
        }
        ASSERT_TRUE(window && shown) << button.toStdString();
        EXPECT_TRUE(inSight) << button.toStdString() << " at " << shown->y() << "–" << shown->bottom()
                             << ", the window " << window->y() << "–" << window->bottom();
        // Escape closes it as finishing onboarding: the popup opens.
        pressKeys(QStringLiteral("Escape"), 0);
        const auto closed = [](const QList<Element>& elements) {
            const auto welcome = find(elements, QStringLiteral("frame"), named(QStringLiteral("Welcome to Tovanel")));
            return find(elements, QStringLiteral("frame"), named(QStringLiteral("Tovanel")))
                && !(welcome && elements[*welcome].has(QStringLiteral("showing")));
        };
        const QList<Element> tree = waitForTree(closed);
        EXPECT_TRUE(closed(tree)) << describe(tree).toStdString();
        EXPECT_TRUE(tovanel.terminate());
    }
}

// The settings window opens with the keyboard on the selected tab's pill, and the keyboard (with its ring) follows the
// selection to another tab: no two pills look selected. Light and dark.
TEST_F(AccessibilityEndToEnd, TheSettingsTabsKeyboardRingFollowsTheShownTab)
{
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        TovanelHome themed;
        themed.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
        themed.setDefault(QStringLiteral("theme"), DefaultsValue(QString::fromLatin1(theme)));
        TovanelProcess tovanel(themed, popupEnvironment());
        ASSERT_TRUE(started(tovanel));
        pressKeys(QStringLiteral("ctrl+comma"), 0);
        ASSERT_TRUE(keyboardReaches(QStringLiteral("page tab\tGeneral"), 15000));
        // The Storage pill pressed as a click presses it (a click never gives a pill the keyboard).
        EXPECT_EQ(runReader({QStringLiteral("press"), QStringLiteral("page tab"), QStringLiteral("Storage")}).first, 0);
        EXPECT_TRUE(keyboardReaches(QStringLiteral("page tab\tStorage")));
        const QList<Element> tree = readTree();
        const auto storage = find(tree, QStringLiteral("page tab"), named(QStringLiteral("Storage")));
        ASSERT_TRUE(storage) << describe(tree).toStdString();
        EXPECT_TRUE(tree[*storage].has(QStringLiteral("selected")));
        if (const QString folder = qEnvironmentVariable("TOVANEL_E2E_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            QThread::msleep(500);
            const std::optional<quint64> settings
                = waitForWindowNamed(tovanel.pid(), QStringLiteral("Tovanel Settings"));
            if (const std::optional<QRect> frame = settings ? windowGeometry(*settings) : std::nullopt)
                screenPicture(*frame).save(
                    QStringLiteral("%1/settings-tabs-%2.png").arg(folder, QString::fromLatin1(theme)));
        }
        EXPECT_TRUE(tovanel.terminate());
    }
}

// The full cheat sheet in German at interface size Large, light and dark, on the 1920 × 1080 screen and on the same
// screen at a scale of 2 (540 points high): its window stays on the screen and holds the whole card, the rows
// scrolling when they do not fit. Its last row ("Keep on top") is in the window, or the rows are a scroll pane.
TEST_F(AccessibilityEndToEnd, TheFullCheatSheetInGermanAtLargeFitsTheScreenOrScrolls)
{
    for (const char* theme : {"light", "dark"}) {
        for (const char* scale : {"1", "2"}) {
            SCOPED_TRACE(std::string(theme) + " at " + scale);
            TovanelHome german;
            german.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
            german.setDefault(QStringLiteral("interfaceSize"), DefaultsValue(QStringLiteral("large")));
            german.setDefault(QStringLiteral("theme"), DefaultsValue(QString::fromLatin1(theme)));
            ASSERT_TRUE(seedTexts(german, {QStringLiteral("alpha line")}));
            TovanelProcess tovanel(german,
                popupEnvironment({{QStringLiteral("LANGUAGE"), QStringLiteral("de")},
                    {QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale)}}));
            ASSERT_TRUE(started(tovanel));
            QThread::msleep(300);
            pressKeys(QStringLiteral("ctrl+question"), 0);
            const auto sheetOpen = [](const QList<Element>& elements) {
                return find(elements, QStringLiteral("notification"), [](const QString& name) {
                    return name.startsWith(QStringLiteral("Tastenkürzel"));
                }).has_value();
            };
            waitForTree(sheetOpen);
            pressKeys(QStringLiteral("ctrl+question"), 0);
            const QList<Element> tree = waitForTree([&](const QList<Element>& elements) {
                return sheetOpen(elements) && find(elements, QStringLiteral("label"), [](const QString& name) {
                    return name.startsWith(QStringLiteral("Im Vordergrund halten"));
                });
            });
            const auto window = find(tree, QStringLiteral("frame"),
                [](const QString& name) { return name.startsWith(QStringLiteral("Tastenkürzel")); });
            const auto last = find(tree, QStringLiteral("label"),
                [](const QString& name) { return name.startsWith(QStringLiteral("Im Vordergrund halten")); });
            ASSERT_TRUE(window && last) << describe(tree).toStdString();
            QThread::msleep(400);
            if (const QString folder = qEnvironmentVariable("TOVANEL_E2E_SCREENSHOTS"); !folder.isEmpty()) {
                QDir().mkpath(folder);
                screenPicture(QRect(0, 0, 1920, 1080))
                    .save(QStringLiteral("%1/cheat-sheet-de-large-%2-scale-%3.png")
                              .arg(folder, QString::fromLatin1(theme), QString::fromLatin1(scale)));
            }
            // The card, the window's one child, lies whole in the window, and the window on the screen (the popup's
            // window names the screen's scale: the sheet is centred on it).
            const std::optional<QRect> frame = extentsOf(tree[*window].role, tree[*window].name);
            const std::optional<QRect> card = extentsOf(tree[*window].role, tree[*window].name, 0);
            const std::optional<QRect> row = extentsOf(tree[*last].role, tree[*last].name);
            ASSERT_TRUE(frame && card && row);
            EXPECT_TRUE(frame->contains(*card)) << "the card " << card->y() << "–" << card->bottom() << ", its window "
                                                << frame->y() << "–" << frame->bottom();
            EXPECT_GE(frame->top(), 0);
            EXPECT_LE(frame->bottom(), scale == std::string("2") ? 540 : 1080);
            // Without a scale the rows show whole: the last one is in the window.
            if (scale == std::string("1")) {
                EXPECT_TRUE(frame->contains(*row)) << "the last row " << row->y() << "–" << row->bottom();
            }
            EXPECT_TRUE(tovanel.terminate());
        }
    }
}

// On a several-file item's page Tab gives the list of files the keyboard: it is heard as a list named by its header,
// the chosen file as its active descendant named by the file's name and folder, and each ↓ or ↑ as the next one; the
// page's keys go on acting from there (← back to the list).
TEST_F(AccessibilityEndToEnd, TheFileListTakesTheKeyboardByTabAndEachMoveIsHeard)
{
    home.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
    QTemporaryDir folder;
    const std::unique_ptr<SeededFiles> files = seedFileItem(home, folder.path(), 3);
    ASSERT_TRUE(files);
    TovanelProcess tovanel(home, popupEnvironment());
    ASSERT_TRUE(started(tovanel));
    EventListener events;
    ASSERT_TRUE(events.start());
    QThread::msleep(300);

    qsizetype from = events.count();
    pressKeys(QStringLiteral("Right"), 0);
    ASSERT_TRUE(heardAsFocus(events, from, QStringLiteral("panel"), QStringLiteral("Clip details, File, 3 files")));

    // Tab: the list takes the keyboard, and its chosen row, the first file, is heard with it.
    const QString in = QStringLiteral(", in ") + folder.path();
    from = events.count();
    pressKeys(QStringLiteral("Tab"), 0);
    ASSERT_TRUE(heardAsFocus(events, from, QStringLiteral("list"), QStringLiteral("3 Files")));
    EXPECT_GE(events.waitFor(activeDescendant(QStringLiteral("file 0.txt") + in), from, 10000), 0)
        << events.describe().toStdString();

    // ↓ and ↑ move the choice, each move heard; a name that is not UTF-8 is heard with U+FFFD for its byte.
    from = events.count();
    pressKeys(QStringLiteral("Down"), 0);
    EXPECT_GE(events.waitFor(activeDescendant(QStringLiteral("caf\uFFFD 1") + in), from, 10000), 0)
        << events.describe().toStdString();
    from = events.count();
    pressKeys(QStringLiteral("Down"), 0);
    EXPECT_GE(events.waitFor(activeDescendant(QStringLiteral("#2 100% ?") + in), from, 10000), 0)
        << events.describe().toStdString();
    from = events.count();
    pressKeys(QStringLiteral("Up"), 0);
    EXPECT_GE(events.waitFor(activeDescendant(QStringLiteral("caf\uFFFD 1") + in), from, 10000), 0)
        << events.describe().toStdString();
    // The reader names the list, which holds the keyboard; its chosen row is its focused child.
    const QString focused = runReader({QStringLiteral("focused")}).second;
    EXPECT_TRUE(focused.startsWith(QStringLiteral("list\t3 Files\t"))) << focused.toStdString();

    // ← leaves the page from the list, and the search field has the keyboard again.
    pressKeys(QStringLiteral("Left"), 0);
    EXPECT_TRUE(keyboardReaches(QStringLiteral("text\tSearch clipboard history")));
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(AccessibilityEndToEnd, CtrlCommaOpensTheSettingsFromThePopupAndCtrlWClosesThemFromAPicker)
{
    home.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
    ASSERT_TRUE(seedTexts(home, {QStringLiteral("zebra crossing")}));
    TovanelProcess tovanel(home, popupEnvironment());
    ASSERT_TRUE(started(tovanel));

    const auto settingsShown = [](const QList<Element>& elements) {
        const auto window = find(elements, QStringLiteral("frame"), named(QStringLiteral("Tovanel Settings")));
        return window && elements[*window].has(QStringLiteral("visible"))
            && find(elements, QStringLiteral("combo box"), named(QStringLiteral("Search the web with")), *window);
    };
    pressKeys(QStringLiteral("ctrl+comma"), 0);
    QList<Element> tree = waitForTree(settingsShown, 10000);
    ASSERT_TRUE(settingsShown(tree)) << describe(tree).toStdString();

    EXPECT_EQ(
        runReader({QStringLiteral("focus"), QStringLiteral("combo box"), QStringLiteral("Search the web with")}).first,
        0);
    ASSERT_TRUE(keyboardReaches(QStringLiteral("combo box\tSearch the web with")));
    pressKeys(QStringLiteral("ctrl+w"), 0);
    tree = waitForTree([&](const QList<Element>& elements) { return !elements.isEmpty() && !settingsShown(elements); });
    EXPECT_FALSE(settingsShown(tree)) << "Ctrl+W closes the settings window from a picker\n"
                                      << describe(tree).toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(AccessibilityEndToEnd, TheTrayMenusEntriesReadByTitleWithTheirKeysAndKeepOnTopAsACheckBox)
{
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        GTEST_SKIP() << "needs trayer as the tray host";
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        TovanelHome themed;
        themed.setDefault(QStringLiteral("theme"), DefaultsValue(QString::fromLatin1(theme)));
        themed.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
        TovanelProcess tovanel(themed, environment());
        ASSERT_TRUE(tovanel.start());
        const quint64 icon = waitForFirstWindowOf(tovanel.pid(), 20000);
        ASSERT_NE(icon, 0u) << "no status item in the tray";
        // The tray lays its icons out again as one comes: the icon's place once it holds still.
        std::optional<QRect> area;
        waitUntil(
            [&] {
                const std::optional<QRect> before = windowGeometry(icon);
                QThread::msleep(300);
                area = windowGeometry(icon);
                return area && before == area;
            },
            5000);
        ASSERT_TRUE(area);
        // The pointer comes to the icon from elsewhere, so that the icon sees it enter.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("0"), QStringLiteral("0")});
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(area->center().x()),
            QString::number(area->center().y()), QStringLiteral("click"), QStringLiteral("3")});
        const QList<Element> tree = waitForTree([](const QList<Element>& elements) {
            return find(elements, QStringLiteral("popup menu"), [](const QString&) { return true; }).has_value();
        });
        const auto menu = find(tree, QStringLiteral("popup menu"), [](const QString&) { return true; });
        ASSERT_TRUE(menu) << describe(tree).toStdString();
        // Each entry is named by its title alone; its chord is its key binding. Keep on Top is a check box, off.
        const struct {
            QString role;
            QString title;
            QString key;
        } entries[] = {
            {QStringLiteral("check box"), QStringLiteral("Keep on Top"), QStringLiteral("Ctrl+Super+K")},
            {QStringLiteral("menu item"), QStringLiteral("Settings…"), QStringLiteral("Ctrl+,")},
            {QStringLiteral("menu item"), QStringLiteral("Quit Tovanel"), QString()},
        };
        for (const auto& entry : entries) {
            const auto found = find(tree, entry.role, named(entry.title), *menu);
            ASSERT_TRUE(found) << entry.title.toStdString() << '\n' << describe(tree).toStdString();
            EXPECT_EQ(tree[*found].keyBinding, entry.key) << describe(tree).toStdString();
        }
        const auto keep = find(tree, QStringLiteral("check box"), named(QStringLiteral("Keep on Top")), *menu);
        ASSERT_TRUE(keep);
        EXPECT_FALSE(tree[*keep].has(QStringLiteral("checked"))) << describe(tree).toStdString();
        if (const QString folder = qEnvironmentVariable("TOVANEL_E2E_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            const QList<quint64> windows = visibleWindowsOf(tovanel.pid());
            for (const quint64 window : windows) {
                if (const std::optional<QRect> shown = windowGeometry(window); shown && shown->height() > 60)
                    screenPicture(*shown).save(
                        QStringLiteral("%1/tray-menu-%2.png").arg(folder, QString::fromLatin1(theme)));
            }
        }
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        // The pointer leaves the tray: a later case's icon, laid where this one was, would show its hint under it.
        // Not to the corner the next round's move starts from: a synced move to where the pointer already is waits.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("8"), QStringLiteral("8")});
        EXPECT_TRUE(tovanel.terminate());
    }
}

} // namespace
} // namespace tovanel::e2e
