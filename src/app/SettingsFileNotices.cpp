#include "app/SettingsFileNotices.h"

#include "platform/linux/JsonFileUserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace tovanel {

namespace {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(SettingsFileNotices)

public:
    static QString resetTitle()
    {
        //: Title of the desktop notification shown after start-up when the settings file could not be read.
        return tr("Tovanel’s settings were reset");
    }
    static QString resetBody(const QString& keptAs)
    {
        //: Body of the settings-reset notification; %1 is the path the unreadable file was renamed to.
        return tr("Tovanel’s settings could not be read and were reset; the old file was kept as %1.").arg(keptAs);
    }
    static QString resetUnsavedBody(const QString& file)
    {
        //: Body of the settings-reset notification when the unreadable file could not be renamed either; %1 is its
        //: path.
        return tr("Tovanel’s settings could not be read and were reset. The file %1 could not be moved aside, so "
                  "changes to settings won’t be saved.")
            .arg(file);
    }
    static QString saveFailedTitle()
    {
        //: Title of the desktop notification shown when a change of settings could not be written to disk.
        return tr("Tovanel can’t save its settings");
    }
    static QString saveFailedBody(const QString& file)
    {
        //: Body of the notification when settings cannot be saved; %1 is the settings file's path.
        return tr("Changes to settings apply until Tovanel quits but could not be written to %1.").arg(file);
    }
};

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void SettingsFileNotices::install(JsonFileUserDefaults& defaults, SettingsFileNotices::Notify notify)
{
    const QString file = shown(defaults.filePath());
    if (defaults.setAsidePath() || defaults.writesBlocked()) {
        // The file was read before the toolkit started; the notice waits for the event loop, and so for the tray
        // that stands in when there is no notification service.
        const QString body = defaults.setAsidePath() ? Texts::resetBody(shown(*defaults.setAsidePath()))
                                                     : Texts::resetUnsavedBody(file);
        QTimer::singleShot(0, QCoreApplication::instance(), [notify, body] { notify(Texts::resetTitle(), body); });
    }
    defaults.setSaveFailureHandler([notify, file] { notify(Texts::saveFailedTitle(), Texts::saveFailedBody(file)); });
    // The saves of the start-up run before anything can tell of them: a run of failures begun there is told once the
    // event loop runs, and the saves that fail on in it (each change in the settings window) are not told again.
    if (!defaults.writesBlocked() && !defaults.lastWriteSucceeded()) {
        QTimer::singleShot(0, QCoreApplication::instance(),
            [notify, file] { notify(Texts::saveFailedTitle(), Texts::saveFailedBody(file)); });
    }
}

} // namespace tovanel
