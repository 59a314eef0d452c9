// The entry point of the benchmarks that draw: Qt offscreen, the desktop's motion setting never asked (no D-Bus round
// trip inside a figure), and the fonts the tests and galleries pin, so that figures compare across machines. A
// benchmark that defines its own main keeps it: the linker takes this one only when none is there.
// TOVANEL_BENCH_PLATFORM=xcb runs a figure on the X server of the session instead (under scripts/with-desktop.sh),
// where showing a window also makes and maps a native one. TOVANEL_BENCH_UI_FONT names another interface font, to
// read a figure with the font a desktop gives the program (its glyphs may blend at another cost than the pinned one).

#include "platform/HeapRelease.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/UiFont.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    tovanel::keepLargeBuffersMapped();
    const QByteArray platform = qgetenv("TOVANEL_BENCH_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    QApplication application(argc, argv);
    tovanel::DesktopMotionSetting::disableForTesting();
    const QString uiFamily = qEnvironmentVariable("TOVANEL_BENCH_UI_FONT", QStringLiteral("Inter"));
    tovanel::pinFontFamilies(uiFamily, QStringLiteral("DejaVu Sans Mono"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
