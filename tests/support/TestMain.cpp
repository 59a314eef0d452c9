#include "platform/EnglishTranslator.h"
#include "platform/linux/HeifImagePlugin.h"
#include "support/ShardPlan.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

// Every test program runs inside a QApplication on the offscreen platform, so queued calls to the main thread,
// timers and widgets behave as they do in the application, and texts read as the application shows them. Tests pump the
// loop themselves when they need it.
int main(int argc, char** argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // As the application does: HEIC and HEIF pictures are read like any other.
    tovanel::registerHeifImagePlugin();
    QApplication app(argc, argv);
    // As the application does at start-up: counted texts read "1 clip", "2 clips".
    tovanel::EnglishTranslator::installForApplication();
    ::testing::InitGoogleTest(&argc, argv);
    tovanel::testing::applyShardPlanFromEnvironment();
    return RUN_ALL_TESTS();
}
