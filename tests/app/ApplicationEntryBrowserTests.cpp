/*
 * Checks how files on disk become application choices, with small desktop entries written into a
 * temporary folder. The first test calls the lookup directly on one file at a time. The second
 * goes through the chooser window: it opens it, finds it among the top-level widgets, waits until
 * the list is filled, then adds or cancels and counts the answers its callback collected.
 */
#include "AppTestSupport.h"
#include "app/ApplicationEntryBrowser.h"
#include "settings/ui/ApplicationChooser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Creates the parent folders first, so a case can name a nested path directly. A failed assertion
// here returns from this helper, not from the calling test.
void write(const QString& path, const QByteArray& contents, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// "Browse…" takes a desktop entry for its application, a program for the windows it opens (by its file name), and
// nothing else.
TEST(ApplicationEntryBrowserTests, AChosenFileIsTakenForItsApplication)
{
    QTemporaryDir folder;
    const QString applications = folder.filePath(QStringLiteral("applications"));
    write(applications + QStringLiteral("/org.example.Notes.desktop"),
        "[Desktop Entry]\nType=Application\nName=Notes\nName[de]=Notizen\n");
    write(folder.filePath(QStringLiteral("opt/Tool.AppImage")), "#!/bin/sh\n", true);
    write(folder.filePath(QStringLiteral("readme.txt")), "text");
    write(folder.filePath(QStringLiteral("link.desktop")), "[Desktop Entry]\nType=Link\nURL=https://x\n");

    const struct {
        QString path;
        std::optional<ContextAppSource> application;
    } cases[] = {
        {applications + QStringLiteral("/org.example.Notes.desktop"),
            ContextAppSource {QStringLiteral("org.example.Notes"), QStringLiteral("Notizen")}},
        {folder.filePath(QStringLiteral("opt/Tool.AppImage")),
            ContextAppSource {QStringLiteral("Tool.AppImage"), QStringLiteral("Tool.AppImage")}},
        {folder.filePath(QStringLiteral("readme.txt")), std::nullopt},
        {folder.filePath(QStringLiteral("link.desktop")), std::nullopt},
        {folder.filePath(QStringLiteral("missing")), std::nullopt},
    };
    // The language passed is de_DE while the entry has only Name[de], so the expected name
    // "Notizen" needs the fallback from language and country to language alone. The identifier is
    // the file name without ".desktop"; for a program both fields are the whole file name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const std::optional<ContextAppSource> found
            = applicationOfFile(c.path, {applications}, QStringLiteral("de_DE"));
        ASSERT_EQ(found.has_value(), c.application.has_value());
        if (found) {
            EXPECT_EQ(found->bundleID, c.application->bundleID);
            EXPECT_EQ(found->name, c.application->name);
        }
    }
}

// Gives null when no chooser is on screen. The visibility check matters on the second round of the
// test below, where the chooser closed in the first round may still be among the top-level
// widgets.
ApplicationChooser* openChooser()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* chooser = qobject_cast<ApplicationChooser*>(window); chooser && chooser->isVisible())
            return chooser;
    }
    return nullptr;
}

// "Add Application…" shows the applications of the folders (read off the GUI thread) and answers once: the one added,
// or nothing when cancelled.
TEST(ApplicationEntryBrowserTests, TheChooserListsTheFoldersApplicationsAndAnswersOnce)
{
    QTemporaryDir folder;
    const QString applications = folder.filePath(QStringLiteral("applications"));
    write(applications + QStringLiteral("/zed.desktop"), "[Desktop Entry]\nType=Application\nName=Zed\n");
    write(applications + QStringLiteral("/ark.desktop"), "[Desktop Entry]\nType=Application\nName=Ark\n");
    write(applications + QStringLiteral("/hidden.desktop"),
        "[Desktop Entry]\nType=Application\nName=Helper\nNoDisplay=true\n");
    QWidget owner;
    owner.show();
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "added");
        QList<std::optional<ContextAppSource>> answers;
        chooseApplication(
            &owner, {applications}, [&answers](std::optional<ContextAppSource> app) { answers.append(app); });
        ApplicationChooser* chooser = openChooser();
        ASSERT_NE(chooser, nullptr);
        // Three entries were written, but the one with NoDisplay=true must stay out, so two means
        // the list is complete. Waiting is needed because the list fills after the window has
        // opened.
        ASSERT_TRUE(testing::waitUntil([&] { return chooser->shownApplications().size() == 2; }));
        // Zed was written first, so Ark in front shows that the list is sorted by name.
        EXPECT_EQ(chooser->shownApplications().first().name, QStringLiteral("Ark"));
        // No row is selected by the test, so the later check for "ark" also relies on the first
        // row being the one that is added by default.
        if (cancel)
            chooser->reject();
        else
            chooser->addButton()->click();
        // The extra turn of the event loop gives a second answer time to arrive, which the count
        // of exactly one would then catch.
        testing::spinFor(50);
        ASSERT_EQ(answers.size(), 1);
        EXPECT_EQ(answers.first().has_value(), !cancel);
        if (!cancel) {
            EXPECT_EQ(answers.first()->bundleID, QStringLiteral("ark"));
        }
    }
}

} // namespace
} // namespace tovanel
