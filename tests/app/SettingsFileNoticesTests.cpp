#include "app/SettingsFileNotices.h"
#include "platform/AtomicFile.h"
#include "platform/linux/JsonFileUserDefaults.h"
#include "platform/testing/LogCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

struct Notice {
    QString title;
    QString body;
};

// A settings file that could not be read was reset without a word but the log's: the user is told once the event
// loop runs, with the name the old file was kept under; a save that fails is told as its run of failures begins.
TEST(SettingsFileNotices, AResetAndAFailedSaveAreToldOnce)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/tovanel");
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case {
        const char* name;
        QByteArray stored; // empty: no file yet
        bool reset;
    };
    const Case cases[] = {
        {"damaged", "{\"theme\": ", true},
        {"not an object", "[1]", true},
        {"whole", "{\"n\": {\"int\": 1}}", false},
        {"first run", {}, false},
    };
    for (const Case& c : cases) {
        QFile::remove(folder + QStringLiteral("/io.tovanel.Tovanel.json"));
        if (!c.stored.isEmpty()) {
            QFile file(folder + QStringLiteral("/io.tovanel.Tovanel.json"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.stored);
        }
        tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
        JsonFileUserDefaults defaults(folder);
        QList<Notice> told;
        SettingsFileNotices::install(defaults, [&told](const QString& title, const QString& body) {
            told.append({title, body});
        });
        EXPECT_TRUE(told.isEmpty()) << c.name; // not before the event loop runs
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(told.size(), c.reset ? 1 : 0) << c.name;
        if (c.reset) {
            EXPECT_EQ(told.first().title, QStringLiteral("Tovanel’s settings were reset")) << c.name;
            EXPECT_EQ(told.first().body,
                QStringLiteral("Tovanel’s settings could not be read and were reset; the old file was kept as %1.")
                    .arg(*defaults.setAsidePath()))
                << c.name;
            QFile::remove(*defaults.setAsidePath());
        }
        told.clear();

        for (int save = 0; save < 2; ++save) {
            setAtomicWriteFailureForTesting(AtomicWriteStep::Rename);
            defaults.setBool(QStringLiteral("changed"), save == 0);
            setAtomicWriteFailureForTesting(AtomicWriteStep::None);
        }
        ASSERT_EQ(told.size(), 1) << c.name;
        EXPECT_EQ(told.first().title, QStringLiteral("Tovanel can’t save its settings"));
        EXPECT_EQ(told.first().body,
            QStringLiteral("Changes to settings apply until Tovanel quits but could not be written to %1.")
                .arg(folder + QStringLiteral("/io.tovanel.Tovanel.json")));
    }
}

// With the settings folder read-only the start-up's own saves fail before the notices are installed: that run of
// failures is told once the event loop runs, the saves that go on failing (changes in the settings window) are not
// told again, and a failure after a save that worked is.
TEST(SettingsFileNotices, AFailedSaveOfTheStartUpIsToldOnceAndAgainOnlyAfterASaveWorked)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/tovanel");
    ASSERT_TRUE(QDir().mkpath(folder));
    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    JsonFileUserDefaults defaults(folder);
    const auto save = [&defaults](bool fails, int value) {
        setAtomicWriteFailureForTesting(fails ? AtomicWriteStep::CreateTemporary : AtomicWriteStep::None);
        defaults.setInt(QStringLiteral("n"), value);
        setAtomicWriteFailureForTesting(AtomicWriteStep::None);
    };
    save(true, 1); // at start, before anything can tell
    QStringList told;
    SettingsFileNotices::install(defaults, [&told](const QString& title, const QString&) { told.append(title); });
    EXPECT_TRUE(told.isEmpty());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(told, QStringList {QStringLiteral("Tovanel can’t save its settings")});
    const struct {
        bool fails;
        int toldAfter;
    } saves[] = {{true, 1}, {true, 1}, {false, 1}, {true, 2}, {true, 2}};
    int value = 1;
    for (const auto& step : saves) {
        save(step.fails, ++value);
        QCoreApplication::processEvents();
        EXPECT_EQ(told.size(), step.toldAfter) << value;
    }
}

} // namespace
