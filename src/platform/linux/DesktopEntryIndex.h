#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// An application's desktop entry: its id (the file's desktop-file id without ".desktop") and what identifies it.
struct DesktopEntry {
    QString id;
    QString name;
    QString startupWMClass;
    QString icon; // the Icon= value: a theme icon name or an absolute file path
    bool noDisplay = false; // NoDisplay=true: an application the desktop's menus leave out
};

// The desktop entries of the installed applications (applications/*.desktop in the XDG data folders), read once,
// for naming the application behind a window.
class DesktopEntryIndex {
public:
    // Reads the folders in order; an id found in an earlier folder hides the same id in later ones.
    explicit DesktopEntryIndex(const QStringList& applicationFolders);

    // $XDG_DATA_HOME/applications, then each $XDG_DATA_DIRS folder's applications (with the XDG defaults).
    static QStringList defaultApplicationFolders();

    // The entry with this id (exact, else ignoring case).
    std::optional<DesktopEntry> byId(const QString& id) const;
    // The entry of a window's WM_CLASS: StartupWMClass equal to the class or the instance (exact, else ignoring
    // case), else an id equal to the class or the instance, or ending in "." and one of them, ignoring case.
    std::optional<DesktopEntry> forWindowClass(const QString& instance, const QString& className) const;

    qsizetype size() const { return m_entries.size(); }
    // The applications a desktop's menus list (NoDisplay entries left out), in the folders' order.
    QList<DesktopEntry> listedApplications() const;

private:
    void readFolder(const QString& folder, const QString& idPrefix);
    void readFile(const QString& path, const QString& id);

    QList<DesktopEntry> m_entries;
    QHash<QString, qsizetype> m_byId;
};

} // namespace tovanel
