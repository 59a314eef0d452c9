// Writes pictures of the types menu as the popup's keyboard commands leave it into the folder given as the first
// argument (default: a new temporary folder): opened on the current filter (images), then moved two rows down with
// the keyboard. Run with QT_QPA_PLATFORM=offscreen.

#include "GalleryPanel.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/actions/PopupActions.h"
#include "popup/views/header/FilterControlsBar.h"
#include "popup/views/header/FilterMenuOverlay.h"
#include "popup/views/header/PopupChromeShells.h"
#include "popup/views/header/TypeMenu.h"
#include "settings/AppSettings.h"
#include "settings/ThemeTokens.h"
#include "support/BenchActionsHost.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QPainter>

#include <cmath>
#include <cstdio>

using namespace tovanel;

namespace {

using gallery::Panel;

// The popup's state for one picture; the actions reach it through the benchmarks' host, which has no window.
struct Scene {
    // Declaration order matters: the collections take a pointer to the history, and the contexts
    // take pointers to both. Members are destroyed in reverse, so each one goes before those it
    // was given.
    ClipboardStore history;
    testing::InMemoryUserDefaults defaults;
    AppSettings appSettings {defaults, {}};
    CollectionStore collections {&history, {}, nullptr};
    ContextStore contexts {&history, &collections, {}, nullptr};
    std::unique_ptr<PopupModel> popupModel;
    std::unique_ptr<bench::BenchActionsHost> host;

    Scene()
    {
        // Five content types are present, with two images among the eleven clips, so the image
        // filter chosen later has something to match.
        QList<ClipboardEntry> items;
        for (int i = 0; i < 6; ++i)
            items.append(gallery::copiedClip(ClipboardContentType::Text, QStringLiteral("note %1").arg(i), i + 1));
        items.append(gallery::copiedClip(ClipboardContentType::Image, QStringLiteral("photo"), 20));
        items.append(gallery::copiedClip(ClipboardContentType::Image, QStringLiteral("screenshot"), 22));
        items.append(gallery::copiedClip(ClipboardContentType::Link, QStringLiteral("https://example.org"), 21));
        items.append(gallery::copiedClip(ClipboardContentType::File, QStringLiteral("/home/user/report.pdf"), 23));
        items.append(gallery::copiedClip(ClipboardContentType::Color, QStringLiteral("#3a7bd5"), 24));
        history.setEntries(items);
        // These two are built here, not in member initialisers, so that the model starts on a
        // filled history. The host receives the model by reference and is declared after it, so it
        // is destroyed first.
        popupModel = std::make_unique<PopupModel>(history, &collections, &contexts);
        host = std::make_unique<bench::BenchActionsHost>(*popupModel, appSettings);
        host->search = true;
    }

    PopupModel& model() { return *popupModel; }
};

// Fixes scheme, scale and theme for everything under the root. Reduced motion and unarmed
// animations keep a grab from catching a half-finished transition. The lambda captures by value,
// so it doesn't depend on this call's arguments staying alive.
void environmentFor(QWidget* root, ColorScheme scheme, double scale)
{
    ViewEnvironment::setOverride(root, [=](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.uiScale = scale;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
        e.reduceMotion = true;
        e.animationsArmed = false;
    });
}

// Builds the header bar and the menu overlay around a fresh scene, drives the menu through the
// same actions object that the bar's hook uses, and grabs the result. No filter or highlight
// carries over from one picture to the next.
QImage typesMenuPicture(ColorScheme scheme, double s)
{
    Scene scene;
    PopupActions::Services services = PopupActions::defaultServices();
    // An empty function takes the place of the default service, so opening or moving the menu does
    // nothing about hovering here.
    services.suppressHoverUntilMouseMoves = [] {};
    PopupActions actions(*scene.host, services);
    // Declared after the scene and the actions, so it is destroyed before them, together with its
    // child widgets that refer to the model and the session.
    Panel root;
    environmentFor(&root, scheme, s);
    root.resize(480, 400);
    auto* shell = new PopupHeaderShell(&root);
    // The header grows with the scale: 46 at 1.0, and 52.9 rounded to 53 at 1.15. The root's size
    // stays the same.
    shell->setGeometry(0, 0, 480, int(std::lround(46 * s)));
    FilterControlsBar::Hooks hooks;
    hooks.setFilterMenu = [&actions](FilterMenu menu) { actions.filterMenu().setFilterMenu(menu); };
    auto* bar = new FilterControlsBar(scene.model(), scene.appSettings, scene.host->session, hooks);
    shell->addLayer(bar);
    bar->setAnchorRoot(&root);
    auto* overlay
        = new FilterMenuOverlay(scene.model(), scene.appSettings, scene.host->session, &scene.host->tracker, {}, &root);
    overlay->setGeometry(root.rect());
    root.show();
    QApplication::processEvents();
    // The anchors are read only after the root was shown and its events were handled, when the
    // layout has given the bar's controls their positions.
    overlay->setAnchors(bar->anchors());

    // Images are the current filter; the menu opens on their row and the keyboard moves two rows down.
    scene.model().search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
    actions.filterMenu().setFilterMenu(FilterMenu::types);
    // Kept before the two moves so that the printed line can show both the starting row and the
    // final one.
    const int opened = scene.host->session.menuHighlight();
    actions.filterMenu().moveMenuHighlight(+1);
    actions.filterMenu().moveMenuHighlight(+1);
    std::printf("  opened on row %d, highlight now on row %d of %d\n", opened, scene.host->session.menuHighlight(),
        actions.filterMenu().menuRowCount());
    // Pending updates from the highlight moves are handled before the grab.
    QApplication::processEvents();
    drainMainThread(20);
    return root.grab().toImage();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DesktopMotionSetting::disableForTesting();
    const QString out = gallery::prepareOutput(argc, argv);
    bool ok = true;
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        // Two schemes at two scales give four files, with names such as
        // types-menu-keyboard-dark-1.15.png; the scale is printed with two decimals, so 1.0
        // appears as 1.00.
        for (const double s : {1.0, 1.15}) {
            const QString path = out
                + QStringLiteral("/types-menu-keyboard-%1-%2.png")
                      .arg(scheme == ColorScheme::dark ? "dark" : "light")
                      .arg(s, 0, 'f', 2);
            const bool saved = typesMenuPicture(scheme, s).save(path);
            std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
            // A failed save is remembered without stopping the remaining pictures, and turns the
            // exit status into 1.
            ok &= saved;
        }
    }
    return ok ? 0 : 1;
}
