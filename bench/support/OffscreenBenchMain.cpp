// The entry point of the benchmarks that draw: Qt offscreen, the desktop's motion setting never asked (no D-Bus round
// trip inside a figure), and the fonts the tests and galleries pin, so that figures compare across machines. A
// benchmark that defines its own main keeps it: the linker takes this one only when none is there.

#include "ui/DesktopMotionSetting.h"
#include "ui/UiFont.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tovanel::DesktopMotionSetting::disableForTesting();
    tovanel::pinFontFamilies(QStringLiteral("Inter"), QStringLiteral("DejaVu Sans Mono"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
