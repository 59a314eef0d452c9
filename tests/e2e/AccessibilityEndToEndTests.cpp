// The real tovanel read through the desktop's accessibility bus (AT-SPI), as a screen reader reads it: the welcome
// window, the popup with its rows, the row menu opened with Ctrl+Return, and the settings window opened with the
// popup's Settings button pressed through its accessible action.

#include "E2eDesktop.h"
#include "E2eSupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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
        elements.append(
            {fields[0].toInt(), fields[1], fields[2], fields[3].split(u',', Qt::SkipEmptyParts), fields.value(4)});
    }
    return elements;
}

QString describe(const QList<Element>& elements)
{
    QString text;
    for (const Element& element : elements)
        text += QString(element.depth * 2, u' ') + element.role + QStringLiteral(" | ") + element.name
            + QStringLiteral(" | ") + element.states.join(u',') + QStringLiteral(" | ") + element.keyBinding + u'\n';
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
    EXPECT_TRUE(find(tree, QStringLiteral("combo box"), named(QStringLiteral("Search the web with")), *settings))
        << describe(tree).toStdString();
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
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
