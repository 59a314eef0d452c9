/*
 * Writes small .desktop files into temporary folders and checks how the index built from them
 * answers. An index is given its folders in order of precedence, and an entry in an earlier folder
 * hides one of the same id in a later folder. The tests cover lookup by id, the list offered to a
 * chooser, and the matching of a window's instance and class to an entry. The files have to be
 * written before the index is constructed.
 */
#include "platform/linux/DesktopEntryIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

void write(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST(DesktopEntryIndexTest, ReadsEntriesWithXdgPrecedenceAndIds)
{
    QTemporaryDir home;
    QTemporaryDir system;
    const QString user = home.path() + QStringLiteral("/applications");
    const QString shared = system.path() + QStringLiteral("/applications");
    write(user + QStringLiteral("/org.example.Viewer.desktop"), "[Desktop Entry]\nType=Application\nName=My Viewer\n");
    write(shared + QStringLiteral("/org.example.Viewer.desktop"),
        "[Desktop Entry]\nType=Application\nName=Viewer\nStartupWMClass=viewer\n");
    // A subfolder becomes part of the id, with a dash in place of the slash: kde4/okular.desktop
    // is looked up as "kde4-okular".
    write(shared + QStringLiteral("/kde4/okular.desktop"),
        "[Desktop Entry]\nType=Application\nName=Okular\nIcon=okular\n");
    write(shared + QStringLiteral("/gone.desktop"), "[Desktop Entry]\nType=Application\nName=Gone\nHidden=true\n");
    write(shared + QStringLiteral("/link.desktop"), "[Desktop Entry]\nType=Link\nName=A link\nURL=https://x\n");
    // Checks three parts of the format: comment lines are skipped, \s stands for a space, and the
    // Name in the later action group must not replace the one in the main group.
    write(shared + QStringLiteral("/escaped.desktop"),
        "# comment\n[Desktop Entry]\nType=Application\nName=Two\\sWords\n[Desktop Action new]\nName=Not this\n");

    const DesktopEntryIndex index({user, shared});
    // The user's folder hides the system entry of the same id, StartupWMClass and all.
    ASSERT_TRUE(index.byId(QStringLiteral("org.example.Viewer")).has_value());
    EXPECT_EQ(index.byId(QStringLiteral("org.example.Viewer"))->name, QStringLiteral("My Viewer"));
    EXPECT_EQ(index.byId(QStringLiteral("kde4-okular"))->icon, QStringLiteral("okular"));
    // The user's entry has no Icon.
    EXPECT_TRUE(index.byId(QStringLiteral("org.example.Viewer"))->icon.isEmpty());
    // The system entry's StartupWMClass is hidden with it, so "viewer" can match only the last
    // part of org.example.Viewer, ignoring case. That leads to the user's entry.
    const auto byClass = index.forWindowClass(QStringLiteral("x"), QStringLiteral("viewer"));
    ASSERT_TRUE(byClass.has_value());
    EXPECT_EQ(byClass->name, QStringLiteral("My Viewer"));
    EXPECT_EQ(index.byId(QStringLiteral("kde4-okular"))->name, QStringLiteral("Okular"));
    EXPECT_FALSE(index.byId(QStringLiteral("gone")).has_value());
    EXPECT_FALSE(index.byId(QStringLiteral("link")).has_value());
    EXPECT_EQ(index.byId(QStringLiteral("escaped"))->name, QStringLiteral("Two Words"));
}

// The applications a chooser offers: what the desktop's menus list, each id once, hidden and menu-less ones left out.
TEST(DesktopEntryIndexTest, ListedApplicationsLeaveOutWhatMenusDoNotShow)
{
    QTemporaryDir home;
    QTemporaryDir system;
    const QString user = home.path() + QStringLiteral("/applications");
    const QString shared = system.path() + QStringLiteral("/applications");
    write(user + QStringLiteral("/viewer.desktop"), "[Desktop Entry]\nType=Application\nName=My Viewer\n");
    write(shared + QStringLiteral("/viewer.desktop"), "[Desktop Entry]\nType=Application\nName=Viewer\n");
    // NoDisplay and Hidden act differently: this entry is left out of the list but is still found
    // by id, while the Hidden one below counts as deleted.
    write(shared + QStringLiteral("/helper.desktop"),
        "[Desktop Entry]\nType=Application\nName=Mime helper\nNoDisplay=true\n");
    write(shared + QStringLiteral("/gone.desktop"), "[Desktop Entry]\nType=Application\nName=Gone\nHidden=true\n");
    write(shared + QStringLiteral("/editor.desktop"), "[Desktop Entry]\nType=Application\nName=Editor\nIcon=ed\n");
    const DesktopEntryIndex index({user, shared});
    QStringList names;
    for (const DesktopEntry& entry : index.listedApplications())
        names.append(entry.id + u'=' + entry.name);
    // Sorted so that the check does not depend on the order in which the index returns the
    // entries.
    names.sort();
    EXPECT_EQ(names, (QStringList {QStringLiteral("editor=Editor"), QStringLiteral("viewer=My Viewer")}));
    // Still known by id, for naming a window's application.
    EXPECT_TRUE(index.byId(QStringLiteral("helper")).has_value());
}

TEST(DesktopEntryIndexTest, MatchesWindowClassesInOrder)
{
    QTemporaryDir folder;
    const QString applications = folder.path() + QStringLiteral("/applications");
    write(applications + QStringLiteral("/org.gnome.gedit.desktop"), "[Desktop Entry]\nType=Application\nName=Gedit\n");
    write(applications + QStringLiteral("/code.desktop"),
        "[Desktop Entry]\nType=Application\nName=Code\nStartupWMClass=Code\n");
    // Differs from the entry above only in the case of its StartupWMClass, which makes the exact
    // and the case-blind steps give different answers.
    write(applications + QStringLiteral("/code-insiders.desktop"),
        "[Desktop Entry]\nType=Application\nName=Insiders\nStartupWMClass=code\n");
    write(
        applications + QStringLiteral("/firefox-esr.desktop"), "[Desktop Entry]\nType=Application\nName=Firefox ESR\n");
    const DesktopEntryIndex index({applications});

    struct Case {
        const char* instance;
        const char* className;
        const char* expectedId; // nullptr: no entry
    };
    // The instance "x" matches no entry, which leaves the class to decide. In the first row the
    // instance "code" fits code-insiders exactly, yet the class "Code" is tried first and gives
    // code. "CODE" fits both only when case is ignored, and code-insiders.desktop comes first
    // because a dash sorts before a dot.
    const Case cases[] {
        {"code", "Code", "code"}, // exact StartupWMClass on the class wins over the instance
        {"x", "code", "code-insiders"},
        {"x", "CODE", "code-insiders"}, // then ignoring case, the first in file-name order
        {"Navigator", "Firefox-esr", "firefox-esr"}, // then the file name
        {"gedit", "Gedit", "org.gnome.gedit"}, // then the last part of a reverse-DNS id
        {"unknown", "Unknown", nullptr},
    };
    for (const Case& testCase : cases) {
        // Adds the class name to a failure message, since the checks below are the same lines for
        // every row.
        SCOPED_TRACE(testCase.className);
        const auto entry
            = index.forWindowClass(QString::fromLatin1(testCase.instance), QString::fromLatin1(testCase.className));
        if (testCase.expectedId == nullptr) {
            EXPECT_FALSE(entry.has_value());
        } else {
            // Stops the test here if nothing was found, because the next line reads through the
            // optional.
            ASSERT_TRUE(entry.has_value());
            EXPECT_EQ(entry->id, QString::fromLatin1(testCase.expectedId));
        }
    }
}

} // namespace
} // namespace tovanel
