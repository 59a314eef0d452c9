// The real tovanel shown with the hot key and typed into at once, as a user who does not wait for the popup: every
// key reaches the field that should have it, in order, and none the window behind. The field with the keyboard is
// read over the accessibility bus (AT-SPI), as a screen reader reads it.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

const QString kReader = QStringLiteral(TOVANEL_E2E_SOURCE_DIR "/tests/e2e/helpers/accessible-tree.py");
const QString kPython = QStringLiteral("/usr/bin/python3");

// The element with the keyboard focus: role, name and text, as the reader prints them (without its index in its
// parent); empty when none has it.
QString focusedField()
{
    QProcess reader;
    reader.start(kPython, {kReader, QStringLiteral("Tovanel"), QStringLiteral("focused")});
    if (!reader.waitForFinished(30000)) {
        reader.kill();
        reader.waitForFinished();
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed().section(u'\t', 0, 2);
}

class PopupKeysAtOnceEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        if (!QFile::exists(kPython)
            || QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
            GTEST_SKIP() << "no pyatspi (python3-pyatspi) on this desktop";
        ASSERT_TRUE(seedTexts(home, {QStringLiteral("alpha gamma alpha"), QStringLiteral("zebra eel crossing")}));
    }

    TovanelHome home;
    TextField field;
};

// Each row: keys pressed first (each given its time), then the hot key and what the user types, as one stroke
// sequence; the field that must have the keyboard afterwards (by its accessible name) and its text.
struct AtOnce {
    const char* what;
    QStringList before;
    QString keys;
    QString field;
    QString text;
};

TEST_F(PopupKeysAtOnceEndToEnd, EveryKeyTypedAtOnceAfterTheHotKeyReachesTheFieldThatShouldHaveItInOrder)
{
    QMap<QString, QString> environment = kPlainDiagnostics;
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    TovanelProcess tovanel(home, environment);
    ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();

    const QString hotKey = QStringLiteral("ctrl+alt+shift+k ");
    const QString search = QStringLiteral("Search clipboard history");
    const QString find = QStringLiteral("Find in clip");
    const QList<AtOnce> rows {
        // The window manager gives the new popup the keyboard after the first letters were typed.
        {"the first show", {}, hotKey + "z e b r a", search, "zebra"},
        {"shown again: the query kept from the last show is replaced", {hotKey}, hotKey + "g a m m a", search, "gamma"},
        // Put away and shown again before the window system has settled the loss of the keyboard.
        {"put away and shown again at once", {}, hotKey + hotKey + "m o o n", search, "moon"},
        {"an item's page put away and shown again at once, then find", {"Escape", "Right"},
            hotKey + hotKey + "ctrl+f e e l", find, "eel"},
        {"find opened at once on the page", {"Escape"}, "ctrl+f z e b r a", find, "zebra"},
    };
    for (const AtOnce& row : rows) {
        SCOPED_TRACE(row.what);
        for (const QString& keys : row.before)
            pressKeys(keys.trimmed(), 800);
        xdotool(QStringList {QStringLiteral("key")} + row.keys.split(u' ', Qt::SkipEmptyParts));
        const QString expected = QStringLiteral("text\t%1\t%2").arg(row.field, row.text);
        QString focused;
        EXPECT_TRUE(waitUntil(
            [&] {
                focused = focusedField();
                return focused == expected;
            },
            10000))
            << focused.toStdString();
        EXPECT_EQ(field.text(), QString()) << "a key reached the window behind";
    }
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
