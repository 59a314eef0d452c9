#include "platform/Log.h"
#include "platform/Paths.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovanel"));
    QApplication::setOrganizationDomain(QStringLiteral("tovanel.io"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(QString::fromLatin1(tovanel::kBundleIdentifier));
    tovanel::log::Logger(QStringLiteral("app")).info(QStringLiteral("launch"));
    return QApplication::exec();
}
