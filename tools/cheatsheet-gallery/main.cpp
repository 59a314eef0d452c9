// Renders the cheat sheet's card into PNG files, one per state, scheme and scale, into the folder given as the first
// argument (else a new temporary folder). Run with QT_QPA_PLATFORM=offscreen.

#include "GalleryPanel.h"
#include "onboarding/CheatSheetCard.h"
#include "settings/ThemeTokens.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QVBoxLayout>

#include <cstdio>

using namespace tovanel;

namespace {

struct Variant {
    ColorScheme scheme;
    double scale;
    QString suffix;
};

struct State {
    QString name;
    CheatSheetCardInputs inputs;
    // Defaults to true so that a state can leave it out of its braces.
    bool translucent = true;
};

// Draws one state in one variant on a new host panel, so nothing is left over from the previous
// picture. Returns whether the file was saved.
bool render(const QString& out, const State& state, const Variant& variant)
{
    gallery::Panel host;
    ViewEnvironment::setOverride(&host, [variant](ViewEnvironment& e) {
        e.colorScheme = variant.scheme;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, variant.scheme);
        e.reduceMotion = true;
    });
    // A copy, because the same state is rendered again for the other variants. The scale travels
    // through the card's inputs; the environment override above sets only scheme, theme and
    // motion.
    CheatSheetCardInputs inputs = state.inputs;
    inputs.uiScale = variant.scale;
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(20, 20, 20, 20);
    auto* card = new CheatSheetCard(
        inputs, [] {}, [] {}, &host);
    card->setTranslucent(state.translucent);
    // Pinning the card to its own hint keeps the layout from stretching it. The host then becomes
    // the card plus 20 on each side, so a 300 by 200 card gives a 340 by 240 picture.
    card->setFixedSize(card->sizeHint());
    layout->addWidget(card);
    host.resize(layout->sizeHint());
    host.show();
    // Handling one round of events can post new ones, such as layout requests, so several rounds
    // run before the grab.
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    const QString path = out + QStringLiteral("/%1-%2.png").arg(state.name, variant.suffix);
    const bool ok = host.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The grid, detail and scrolling states are copied from `full`, directly or through `detailText`,
// so a change to `full` reaches them as well.
QList<State> states()
{
    QList<State> result;
    result.append({QStringLiteral("essentials"), {}});
    CheatSheetCardInputs full;
    full.tier = CheatSheetTier::Full;
    full.maxHeight = 1200;
    full.keepOpenCaps = {QStringLiteral("⌃⌘"), QStringLiteral("K")};
    result.append({QStringLiteral("full-list"), full});
    CheatSheetCardInputs grid = full;
    grid.context = CheatSheetContext::grid;
    result.append({QStringLiteral("full-grid"), grid});
    CheatSheetCardInputs detailText = full;
    detailText.context = CheatSheetContext::detail;
    result.append({QStringLiteral("full-detail-text"), detailText});
    CheatSheetCardInputs detailImage = detailText;
    detailImage.activeIsImage = true;
    result.append({QStringLiteral("full-detail-image"), detailImage});
    // Starts from the default inputs, then gives two shortcuts other chords and removes a third,
    // so the picture shows both kinds of change.
    CheatSheetCardInputs rebound;
    rebound.bindings.setOverride(PopupChord {QStringLiteral("j"), true, true, false, false}, PopupShortcut::togglePin);
    rebound.bindings.setOverride(
        PopupChord {QStringLiteral("f"), false, false, true, false}, PopupShortcut::moveSelectionRight);
    rebound.bindings.unbind(PopupShortcut::showRowActions);
    result.append({QStringLiteral("essentials-rebound"), rebound});
    CheatSheetCardInputs scrolling = full;
    // The same content as the full list, with 420 instead of 1200 as the greatest height.
    scrolling.maxHeight = 420;
    result.append({QStringLiteral("full-scrolling"), scrolling});
    result.append({QStringLiteral("essentials-opaque"), {}, false});
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, whose constructor picks the platform plugin. It also replaces
    // a value set by the caller.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesktopMotionSetting::disableForTesting();
    const QString out = gallery::prepareOutput(argc, argv);
    bool ok = true;
    for (const State& state : states()) {
        // Eight states in four variants make 32 files. render() stands on the left of && so that
        // it still runs after an earlier failure.
        for (const Variant& variant : {Variant {ColorScheme::light, 1.0, QStringLiteral("light-1.0")},
                 Variant {ColorScheme::dark, 1.0, QStringLiteral("dark-1.0")},
                 Variant {ColorScheme::light, 1.25, QStringLiteral("light-1.25")},
                 Variant {ColorScheme::dark, 1.25, QStringLiteral("dark-1.25")}})
            ok = render(out, state, variant) && ok;
    }
    return ok ? 0 : 1;
}
