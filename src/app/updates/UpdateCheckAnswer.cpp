/*
 * Turns the outcome of an update check into a translated sentence and shows it in a message box
 * that does not block the caller.
 */
#include "app/updates/UpdateCheckAnswer.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

namespace tovanel::UpdateCheckAnswer {

QString text(UpdaterService::Outcome outcome, const QString& version)
{
    switch (outcome) {
    case UpdaterService::Outcome::upToDate:
        return QCoreApplication::translate(
            "UpdateCheckAnswer", "You’re up to date: Tovanel %1 is the newest version.", "Check now: no newer version")
            .arg(version);
    case UpdaterService::Outcome::available:
        return QCoreApplication::translate(
            "UpdateCheckAnswer", "Tovanel %1 is available.", "Check now: a newer version exists; %1 is its version")
            .arg(version);
    case UpdaterService::Outcome::failed:
        return QCoreApplication::translate("UpdateCheckAnswer",
            "Tovanel could not check for updates. Check your connection and try again later.",
            "Check now: the feed could not be read");
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new outcome lacks its text.
    return {};
}

void show(UpdaterService::Outcome outcome, const QString& version)
{
    // Becomes null by itself once the box is deleted, so a box the user has dismissed is not
    // touched again.
    static QPointer<QMessageBox> box;
    if (box)
        box->close();
    box = new QMessageBox(outcome == UpdaterService::Outcome::failed ? QMessageBox::Warning : QMessageBox::Information,
        QCoreApplication::translate("UpdateCheckAnswer", "Software Update", "Title of the update check's answer"),
        text(outcome, version), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("updates.answer"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once; WA_DeleteOnClose then frees the box, which has no parent to do it.
    box->open();
}

} // namespace tovanel::UpdateCheckAnswer
