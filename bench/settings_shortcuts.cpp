// The Shortcuts, Paste and Privacy tabs' costs, each with its target and why:
// - switching to the Shortcuts tab (34 recorders, the derived rows) in the settings window to its first frame: under
//   50 ms (it is built afresh at every switch to the tab);
// - one recorded chord validated against all bindings: under 50 µs (it runs on the key press);
// - both derived caps: under 100 µs (worked out at every change of the bindings, liveness probes included);
// - switching to the Privacy tab with 200 excluded applications to its first frame: under 30 ms (names from the
//   desktop entries' index, built once per tab).
// The tabs are timed as the window shows them: in its scroll area at the window's first size, 560 by 560.

#include "core/keys/ShortcutRecording.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/keys/ShortcutsDerivedCaps.h"
#include "settings/AppSettings.h"
#include "settings/SettingsNavigation.h"
#include "settings/ui/PrivacySettingsView.h"
#include "settings/ui/SettingsView.h"
#include "settings/ui/ShortcutsSettingsView.h"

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

PopupBindings reboundBindings()
{
    PopupBindings bindings;
    bindings.setOverride(PopupChord {QStringLiteral("c"), true, true, false, false}, PopupShortcut::copySelected);
    bindings.setOverride(PopupChord {QStringLiteral("j"), true, false, false, true}, PopupShortcut::togglePin);
    bindings.unbind(PopupShortcut::share);
    return bindings;
}

// The settings window's root with the General tab empty, so that a switch times the tab it goes to.
struct TabWindow {
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    SettingsNavigation navigation;
    PrivacySettingsServices privacy;

    std::unique_ptr<SettingsView> show()
    {
        auto view = std::make_unique<SettingsView>(settings, navigation,
            QList<SettingsTabPage> {
                {SettingsTab::general, [] { return new QWidget; }},
                {SettingsTab::shortcuts, [this] { return new ShortcutsSettingsView(settings); }},
                {SettingsTab::privacy, [this] { return new PrivacySettingsView(settings, privacy); }},
            });
        view->resize(560, 560);
        view->show();
        firstFrame(*view);
        return view;
    }
};

void switchTo(benchmark::State& state, TabWindow& window, SettingsTab tab)
{
    const auto view = window.show();
    for (auto _ : state) {
        state.PauseTiming();
        window.navigation.setTab(SettingsTab::general);
        QApplication::processEvents();
        state.ResumeTiming();
        window.navigation.setTab(tab);
        firstFrame(*view);
    }
}

void BM_SwitchingToShortcutsTab(benchmark::State& state)
{
    TabWindow window;
    window.settings.setPopupBindings(reboundBindings());
    switchTo(state, window, SettingsTab::shortcuts);
}
BENCHMARK(BM_SwitchingToShortcutsTab)->Unit(benchmark::kMillisecond);

void BM_RecordedChordStep(benchmark::State& state)
{
    const PopupBindings bindings = reboundBindings();
    RecorderKeyPress press;
    press.facts.keyCode = 35;
    press.facts.characters = QStringLiteral("p");
    press.facts.charactersIgnoringModifiers = QStringLiteral("p");
    press.facts.command = true;
    press.facts.option = true;
    for (auto _ : state) {
        const PopupShortcutRecordingStep step
            = popupShortcutRecordingStep(PopupShortcut::filterText, bindings, false, press);
        benchmark::DoNotOptimize(step);
    }
}
BENCHMARK(BM_RecordedChordStep)->Unit(benchmark::kMicrosecond);

void BM_DerivedCaps(benchmark::State& state)
{
    const PopupBindings bindings = reboundBindings();
    for (auto _ : state) {
        QStringList copy = copyPlainTextCaps(bindings);
        QStringList edit = editContextCaps(bindings);
        benchmark::DoNotOptimize(copy);
        benchmark::DoNotOptimize(edit);
    }
}
BENCHMARK(BM_DerivedCaps)->Unit(benchmark::kMicrosecond);

void BM_SwitchingToPrivacyTabWith200Apps(benchmark::State& state)
{
    TabWindow window;
    QStringList identifiers;
    for (int i = 0; i < 200; ++i)
        identifiers.append(QStringLiteral("org.example.application%1").arg(i));
    window.settings.setExcludedAppBundleIDs(identifiers);
    QHash<QString, QString> names;
    for (int i = 0; i < 200; i += 2)
        names.insert(identifiers[i], QStringLiteral("Application %1").arg(i));
    window.privacy.loadNames = [names](QObject*, std::function<void(PrivacySettingsServices::NameLookup)> ready) {
        ready([names](const QString& id) -> std::optional<QString> {
            const auto found = names.constFind(id);
            return found == names.constEnd() ? std::nullopt : std::optional<QString>(*found);
        });
    };
    switchTo(state, window, SettingsTab::privacy);
}
BENCHMARK(BM_SwitchingToPrivacyTabWith200Apps)->Unit(benchmark::kMillisecond);

} // namespace
