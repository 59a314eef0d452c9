// The About tab's and the welcome window's costs, each with its target and why:
// - the About tab built, laid out and painted to its first frame: under 30 ms (built afresh at every switch to the
//   tab, so it must appear within two frames of the click on its pill);
// - the welcome window's view built, laid out and painted to its first frame: under 100 ms (shown once, at the first
//   start, while capture has not begun; a tenth of a second reads as immediate).

#include "onboarding/OnboardingView.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/ui/AboutSettingsView.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

void firstFrame(QWidget& widget)
{
    QApplication::processEvents();
    QPixmap frame = widget.grab();
    benchmark::DoNotOptimize(frame);
}

AboutSettingsServices aboutServices()
{
    AboutSettingsServices s;
    s.versionText = QStringLiteral("1.0.0 (build 42)");
    s.websiteHost = QStringLiteral("tovanel.io");
    s.supportAddress = QStringLiteral("support@tovanel.io");
    s.automaticChecks = [] { return true; };
    s.lastCheck = [] { return std::optional<Timestamp>(Timestamp::fromReferenceSeconds(800000000 - 3600)); };
    s.now = [] { return Timestamp::fromReferenceSeconds(800000000); };
    return s;
}

void BM_AboutTabToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        AboutSettingsView view(aboutServices());
        view.resize(560, 720);
        view.show();
        firstFrame(view);
    }
}
BENCHMARK(BM_AboutTabToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_WelcomeWindowToFirstFrame(benchmark::State& state)
{
    testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {});
    for (auto _ : state) {
        OnboardingView view(settings, {[] { return true; }, {}}, {});
        view.resize(480, 640);
        view.show();
        firstFrame(view);
    }
}
BENCHMARK(BM_WelcomeWindowToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
