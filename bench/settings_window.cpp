// The settings window's costs, each with its target and why:
// - first opening to first frame, the root with the General tab built and painted: under 120 ms (a tray click should
//   feel immediate);
// - reopening the kept window to its first frame: under 16 ms (one frame; nothing is built again);
// - switching to General, which builds the tab afresh at every switch: under 33 ms (two frames);
// - the add-app picker's candidates over a history of 100,000 items from 300 applications and 40 running
//   applications: under 15 ms (worked out at each opening of the picker);
// - the follow-app list of 200 added applications and 200 contexts: under 2 ms (worked out at each change of the
//   settings or contexts it shows).

#include "clipboard/ClipboardEntry.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"
#include "settings/FollowAppScopeSectionRules.h"
#include "settings/SettingsNavigation.h"
#include "settings/ui/GeneralSettingsView.h"
#include "settings/ui/SettingsView.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

struct Window {
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    SettingsNavigation navigation;

    QList<SettingsTabPage> pages()
    {
        GeneralSettingsServices services;
        services.shippedLanguages = {QStringLiteral("en")};
        return {
            {SettingsTab::general, [this, services] { return new GeneralSettingsView(settings, services); }},
            {SettingsTab::privacy, [] { return new QWidget; }},
        };
    }
};

void firstFrame(QWidget& widget)
{
    QApplication::processEvents();
    QPixmap frame = widget.grab();
    benchmark::DoNotOptimize(frame);
}

void BM_FirstOpeningToFirstFrame(benchmark::State& state)
{
    Window window;
    for (auto _ : state) {
        SettingsView view(window.settings, window.navigation, window.pages());
        view.resize(560, 560);
        view.show();
        firstFrame(view);
    }
}
BENCHMARK(BM_FirstOpeningToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ReopeningToFirstFrame(benchmark::State& state)
{
    Window window;
    SettingsView view(window.settings, window.navigation, window.pages());
    view.resize(560, 560);
    view.show();
    firstFrame(view);
    for (auto _ : state) {
        view.hide();
        view.show();
        firstFrame(view);
    }
}
BENCHMARK(BM_ReopeningToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SwitchingToGeneral(benchmark::State& state)
{
    Window window;
    SettingsView view(window.settings, window.navigation, window.pages());
    view.resize(560, 560);
    view.show();
    firstFrame(view);
    for (auto _ : state) {
        state.PauseTiming();
        window.navigation.setTab(SettingsTab::privacy);
        QApplication::processEvents();
        state.ResumeTiming();
        window.navigation.setTab(SettingsTab::general);
        firstFrame(view);
    }
}
BENCHMARK(BM_SwitchingToGeneral)->Unit(benchmark::kMillisecond);

void BM_AddCandidates(benchmark::State& state)
{
    QList<ClipboardEntry> entries;
    entries.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.text = QStringLiteral("clip %1").arg(i);
        const int app = i % 300;
        entry.sourceApp = QStringLiteral("Application %1").arg(app);
        entry.sourceAppBundleID = QStringLiteral("org.example.app%1").arg(app);
        entries.append(entry);
    }
    QList<ContextAppSource> running;
    for (int i = 0; i < 40; ++i)
        running.append({QStringLiteral("org.example.running%1").arg(i), QStringLiteral("Running %1").arg(i)});
    const QList<ContextAppSource> listed {{"org.example.app1", "Application 1"}};
    for (auto _ : state) {
        QList<ContextAppSource> history;
        for (const SourceAppOption& option : CollectionEditing::sourceAppOptions(entries))
            history.append({option.bundleID, option.name});
        const auto candidates = FollowAppScopeSectionRules::addCandidates(
            running, history, listed, {}, QStringLiteral("io.tovanel.Tovanel"));
        benchmark::DoNotOptimize(candidates);
    }
}
BENCHMARK(BM_AddCandidates)->Unit(benchmark::kMillisecond);

void BM_FollowAppList(benchmark::State& state)
{
    QList<ContextAppSource> apps;
    QList<AppContext> contexts;
    for (int i = 0; i < 200; ++i) {
        apps.append({QStringLiteral("org.example.added%1").arg(i), QStringLiteral("Added %1").arg(i)});
        AppContext context;
        context.id = QUuid::createUuid();
        context.appBundleID = QStringLiteral("org.example.context%1").arg(i);
        context.appName = QStringLiteral("Context %1").arg(i);
        contexts.append(context);
    }
    for (auto _ : state) {
        const auto section = FollowAppScopeSectionRules::section(true, apps, contexts);
        benchmark::DoNotOptimize(section);
    }
}
BENCHMARK(BM_FollowAppList)->Unit(benchmark::kMicrosecond);

} // namespace
