// The Shortcuts, Paste and Privacy tabs' costs, each with its target and why:
// - building the Shortcuts tab (34 recorders, the derived rows) to its first frame: under 50 ms (it is built afresh at
//   every switch to the tab);
// - one recorded chord validated against all bindings: under 50 µs (it runs on the key press);
// - both derived caps: under 100 µs (worked out at every change of the bindings, liveness probes included);
// - the Privacy tab with 200 excluded applications to its first frame: under 30 ms (names from the desktop entries'
//   index, built once per tab).

#include "core/keys/ShortcutRecording.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/ShortcutsDerivedCaps.h"
#include "settings/AppSettings.h"
#include "settings/ui/PrivacySettingsView.h"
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

void BM_ShortcutsTabToFirstFrame(benchmark::State& state)
{
    testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {});
    settings.setPopupBindings(reboundBindings());
    for (auto _ : state) {
        ShortcutsSettingsView view(settings);
        view.resize(520, 2600);
        view.show();
        firstFrame(view);
    }
}
BENCHMARK(BM_ShortcutsTabToFirstFrame)->Unit(benchmark::kMillisecond);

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

void BM_PrivacyTabWith200AppsToFirstFrame(benchmark::State& state)
{
    testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {});
    QStringList identifiers;
    for (int i = 0; i < 200; ++i)
        identifiers.append(QStringLiteral("org.example.application%1").arg(i));
    settings.setExcludedAppBundleIDs(identifiers);
    QHash<QString, QString> names;
    for (int i = 0; i < 200; i += 2)
        names.insert(identifiers[i], QStringLiteral("Application %1").arg(i));
    PrivacySettingsServices services;
    services.loadNames = [names](QObject*, std::function<void(PrivacySettingsServices::NameLookup)> ready) {
        ready([names](const QString& id) -> std::optional<QString> {
            const auto found = names.constFind(id);
            return found == names.constEnd() ? std::nullopt : std::optional<QString>(*found);
        });
    };
    for (auto _ : state) {
        PrivacySettingsView view(settings, services);
        view.resize(520, 900);
        view.show();
        firstFrame(view);
    }
}
BENCHMARK(BM_PrivacyTabWith200AppsToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
