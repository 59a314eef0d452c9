// Writes pictures of the popup's header, footer and toast into the folder given as the first argument (default: a
// new temporary folder). Run with QT_QPA_PLATFORM=offscreen.

#include "GalleryPanel.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "paste/PasteTargetTracker.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/model/header/FilterMenuSession.h"
#include "popup/views/header/FilterControlsBar.h"
#include "popup/views/header/FilterMenuOverlay.h"
#include "popup/views/header/FooterBar.h"
#include "popup/views/header/PopupChromeShells.h"
#include "popup/views/header/ScopeBar.h"
#include "popup/views/header/ScopeBarChipView.h"
#include "popup/views/header/ScopeBarInputs.h"
#include "popup/views/header/ToastOverlay.h"
#include "popup/views/header/ToastView.h"
#include "popup/views/header/TypeMenu.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/FadeSnapshot.h"
#include "ui/PopTransition.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/AppIconCache.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <functional>

using namespace tovanel;

namespace {

using gallery::Panel;

// One popup's worth of state for a picture.
struct Scene {
    // Members are destroyed in reverse order, so the model goes first and the history it refers to
    // goes last. Keep `history` above everything that is built on it.
    ClipboardStore history;
    testing::InMemoryUserDefaults defaults;
    // Built from `defaults`, so it has to be declared after it: members are initialised in
    // declaration order, whatever a constructor lists.
    AppSettings settings {defaults, {}};
    // These three are pointers because they are made in the constructor's body, once the history
    // has its entries.
    std::unique_ptr<CollectionStore> collections;
    std::unique_ptr<ContextStore> contexts;
    std::unique_ptr<PopupModel> model;
    PasteTargetTracker tracker {QString()};
    // Shared by the filter bar and the menu overlay of one picture. The bar's hook presents a menu
    // here and the overlay is built on the same session, so the two need no direct link for
    // opening it.
    FilterMenuSession session;

    // Fills the history before building anything on it, then follows the dependencies: collections
    // need the history, contexts need both, and the model needs all three.
    Scene()
    {
        QList<ClipboardEntry> items;
        // Nine texts, "note 0" with 1 up to "note 8" with 9. The three entries after them use 20
        // to 22, so no number repeats among the twelve.
        for (int i = 0; i < 9; ++i)
            items.append(gallery::copiedClip(ClipboardContentType::Text, QStringLiteral("note %1").arg(i), i + 1));
        items.append(gallery::copiedClip(ClipboardContentType::Image, QStringLiteral("photo"), 20));
        items.append(gallery::copiedClip(ClipboardContentType::Link, QStringLiteral("https://example.org"), 21));
        items.append(gallery::copiedClip(ClipboardContentType::Color, QStringLiteral("#3a7bd5"), 22));
        history.setEntries(items);
        collections = std::make_unique<CollectionStore>(&history, QList<SmartCollection> {}, nullptr);
        contexts = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {}, nullptr);
        model = std::make_unique<PopupModel>(history, collections.get(), contexts.get());
    }
};

// Fixes scheme, scale, theme and motion for one picture's root. The picture functions call it
// straight after making the root, before they add child views.
void environmentFor(QWidget* root, ColorScheme scheme, double scale)
{
    // Captures by value, so the override does not depend on this function's parameters still being
    // alive when it is run.
    ViewEnvironment::setOverride(root, [=](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.uiScale = scale;
        // Resolved from the same scheme as above. `main` builds its probe environment with the
        // same theme call, and the expected colours match the drawn ones only while both agree.
        e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
        e.reduceMotion = true;
        e.animationsArmed = false;
    });
}

// Shows the widget, lets pending events and main-thread work run, and only then renders. The image
// is returned by value, so it stays valid after the caller's root, a local variable, is gone.
QImage grab(QWidget& widget)
{
    // Harmless for a root that is already visible, as the one from `headerPicture` is: showing it
    // again changes nothing.
    widget.show();
    QApplication::processEvents();
    drainMainThread(20);
    return widget.grab().toImage();
}

// Reports a failed save and returns false instead of stopping, so the remaining pictures are still
// attempted and the failure reaches the exit code through `ok`.
bool write(const QImage& image, const QString& path)
{
    // No format is passed, so Qt picks it from the file name's suffix; the names built in this
    // tool end in ".png".
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

QString rgba(QRgb pixel)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel)).arg(qAlpha(pixel));
}

// The colour a translucent ink gives over an opaque background.
QRgb over(const QColor& ink, const QColor& background)
{
    // Mixes each channel by the ink's alpha. Black at alpha 51 (0.2) over white gives 0 * 0.2 +
    // 255 * 0.8 = 204 per channel. The background's own alpha is ignored and the result is opaque.
    const double a = ink.alphaF();
    return qRgb(int(std::lround(ink.red() * a + background.red() * (1 - a))),
        int(std::lround(ink.green() * a + background.green() * (1 - a))),
        int(std::lround(ink.blue() * a + background.blue() * (1 - a))));
}

// The run of rows, from `top` down, whose pixel at column x differs from the background.
int bandHeight(const QImage& image, int x, int top, QRgb background)
{
    // The height check comes first so that no pixel below the image is read. Starting at 24 with
    // the first background row at 62 gives 38; a start row that already has the background colour
    // gives 0.
    int y = top;
    while (y < image.height() && image.pixel(x, y) != background)
        ++y;
    return y - top;
}

// Prints measured against expected values for a person to compare; nothing here changes the exit
// code. Rows and columns are image pixels, which equal widget units only at a device pixel ratio
// of 1.
void probeBand(const char* what, const QImage& image, int top, double expectedHeight, const ViewEnvironment& env,
    const SchemeColor& topLineInk)
{
    const QColor background = env.theme.panelBackground;
    // Near the left edge. The column has to stay clear of controls, or the colours printed below
    // would be a control's and not the band's.
    const int x = 2;
    const int height = bandHeight(image, x, top, background.rgb());
    // The expected colours are layered as the band is: the divider ink over the panel gives the
    // fill, and the line's ink over that fill gives the top line. The fill is sampled three rows
    // down, past the line.
    std::printf("  probe %s: height %d (expected %.2f rounded %ld); top line %s (expected %s); fill %s (expected %s)",
        what, height, expectedHeight, std::lround(expectedHeight), qPrintable(rgba(image.pixel(x, top))),
        qPrintable(rgba(over(env.resolve(topLineInk), over(env.resolve(Palette::barDivider()), background)))),
        qPrintable(rgba(image.pixel(x, top + 3))),
        qPrintable(rgba(over(env.resolve(Palette::barDivider()), background))));
    std::printf("; bottom row %s\n", qPrintable(rgba(image.pixel(x, top + height - 1))));
}

// The header band over a strip of content: the filter bar in it.
QImage headerPicture(Scene& scene, ColorScheme scheme, double s, int width, const std::function<void(Scene&)>& setUp,
    bool openTypes = false)
{
    // Lives on the stack and owns the views parented to it, so they are gone when the function
    // returns. The scene belongs to the caller and outlives them, which the references held by the
    // hook and the views rely on.
    Panel root;
    environmentFor(&root, scheme, s);
    // The height is rounded up so that the band fits whole. At 0.9, 46 * 0.9 = 41.4 gives a root
    // of 42 + 24 = 66 and a shell of 41. An open menu needs room below the band, hence the fixed
    // 380.
    root.resize(width, openTypes ? 380 : int(std::ceil(46 * s)) + 24);
    auto* shell = new PopupHeaderShell(&root);
    shell->setGeometry(0, 0, width, int(std::lround(46 * s)));
    FilterControlsBar::Hooks hooks;
    hooks.setFilterMenu = [&scene](FilterMenu menu) { scene.session.present(menu, false, [] { return 0; }); };
    auto* bar = new FilterControlsBar(*scene.model, scene.settings, scene.session, hooks);
    shell->addLayer(bar);
    // Anchors are measured against the root. The overlay covers exactly the root's rectangle, so
    // the same coordinates hold in it without conversion.
    bar->setAnchorRoot(&root);
    FilterMenuOverlay* overlay = nullptr;
    if (openTypes) {
        overlay = new FilterMenuOverlay(*scene.model, scene.settings, scene.session, &scene.tracker, {}, &root);
        overlay->setGeometry(root.rect());
        // The overlay is the context object, so the connection ends with it and the lambda cannot
        // run on a deleted overlay.
        QObject::connect(
            bar, &FilterControlsBar::anchorsChanged, overlay, [bar, overlay] { overlay->setAnchors(bar->anchors()); });
    }
    // Runs once the views exist, so the bar has to follow the changes through the model.
    // `scopeBand` does the opposite and reads its inputs after `setUp`.
    setUp(scene);
    root.show();
    QApplication::processEvents();
    // By now the root has been shown and its events handled, so the bar is laid out. The anchors
    // are handed over once more before the menu is presented, so that it opens against final
    // positions and does not depend on the signal having fired.
    if (overlay) {
        overlay->setAnchors(bar->anchors());
        scene.session.present(FilterMenu::types, false, [] { return 2; });
    }
    return grab(root);
}

// The footer band: the Return hint, the footer bar and the buttons.
QImage footerPicture(Scene& scene, ColorScheme scheme, double s, const PopupFooterShell::Inputs& inputs,
    const FooterBar::Inputs& barInputs, int width = 480)
{
    // The band sits at the bottom here, under 24 rows of plain panel. That offset is the `top`
    // that `main` passes to `probeBand`, so the two have to change together.
    Panel root;
    environmentFor(&root, scheme, s);
    root.resize(width, int(std::ceil(38 * s)) + 24);
    auto* shell = new PopupFooterShell(scene.settings, &scene.tracker, {}, &root);
    shell->setGeometry(0, 24, width, int(std::lround(38 * s)));
    // The count is passed as a function, so the bar asks for the number of marks when it needs it
    // and does not keep a number from the time it was built.
    auto* bar = new FooterBar(
        scene.settings, &scene.model->marks(), [&scene] { return int(scene.model->marks().markedIDs().size()); });
    shell->addLayer(bar);
    shell->setInputs(inputs);
    bar->setInputs(barInputs);
    return grab(root);
}

QImage toastPicture(Scene& scene, ColorScheme scheme, double s)
{
    Panel root;
    environmentFor(&root, scheme, s);
    root.resize(480, 160);
    // Declared after the root, so it is destroyed first and takes itself off the root's child
    // list. In the reverse order the root would delete an object that lives on the stack.
    ToastOverlay overlay(*scene.model, scene.settings, &root);
    // The overlay is in place and visible before the toast is raised. The toast is not handed to
    // it but goes through the scene's model, which both share.
    root.show();
    // A deletion's toast with its undo, and a second button, in the application's own words.
    scene.model->toasts().showToast(
        QCoreApplication::translate("tovanel::ActionTargets", "Deleted %n clips", nullptr, 3), QStringLiteral("trash"),
        ToastTint::statusRed(), [] {}, [] {},
        QCoreApplication::translate("PasteOrchestrator", "Settings",
            "Toast button after a paste attempt without Accessibility: opens System Settings → Privacy & Security → "
            "Accessibility so the user can grant the permission."));
    return grab(root);
}

// The header band with the scope bar under it, fed from the scene's model; `finish` acts on the shown bar before the
// picture is taken and says how it is taken.
QImage scopeBand(Scene& scene, ColorScheme scheme, double s, int width, const std::function<void(Scene&)>& setUp,
    const std::function<QImage(QWidget& root, ScopeBar* bar)>& finish)
{
    // The root gets its size only near the end, because its height depends on the scope bar's
    // hint. The shell therefore gets an explicit geometry and does not rely on a layout.
    Panel root;
    environmentFor(&root, scheme, s);
    auto* shell = new PopupHeaderShell(&root);
    const int header = int(std::lround(46 * s));
    shell->setGeometry(0, 0, width, header);
    shell->addLayer(new FilterControlsBar(*scene.model, scene.settings, scene.session, {}));
    scene.model->layers().installView(PopupView::contextEditor);
    // Has to come before the bar is filled: the bar's inputs are a single reading of the model,
    // and a later change would not show in the picture.
    setUp(scene);
    auto* bar = new ScopeBar({}, &root);
    bar->setInputs(scopeBarInputsFromModel(*scene.model, scene.settings));
    // The height is asked for after the inputs are set, so that the hint can take them into
    // account. The root then adds 12 rows of panel below the strip.
    bar->setGeometry(0, header, width, bar->sizeHint().height());
    root.resize(width, header + bar->sizeHint().height() + 12);
    root.show();
    QApplication::processEvents();
    // `finish` has to take its picture before it returns, since the root and the bar are destroyed
    // right after. Only the image leaves this function.
    return finish(root, bar);
}

// At rest; `hover` hovers the first chip.
QImage scopePicture(
    Scene& scene, ColorScheme scheme, double s, int width, const std::function<void(Scene&)>& setUp, bool hover = false)
{
    // Capturing by reference is fine here because `scopeBand` calls the function before it
    // returns.
    return scopeBand(scene, scheme, s, width, setUp, [&](QWidget& root, ScopeBar* bar) {
        // With no chips there is nothing to hover, and the picture is the same as one at rest.
        if (hover && !bar->chipViews().isEmpty()) {
            ScopeBarChipView* chip = bar->chipViews().first();
            // No mouse event is sent; the chip is told directly, through both of its entry points.
            chip->setHovering(true);
            chip->hoverReported(true);
        }
        // Printed after the bar has been shown at its final width, so the log tells which tier
        // that width led to, for comparison with the name of the picture.
        std::printf("  scope bar %dpx: tier %d, region %.1f\n", width, int(bar->tier()), bar->chipRegionWidth());
        return grab(root);
    });
}

// Halfway through the strip's entrance: its picture at half opacity, half a strip higher, cut at the strip's top
// edge.
QImage scopeEnteringPicture(
    Scene& scene, ColorScheme scheme, double s, int width, const std::function<void(Scene&)>& setUp)
{
    return scopeBand(scene, scheme, s, width, setUp, [](QWidget& root, ScopeBar* bar) {
        // Lets waiting main-thread work finish first, so that the entrance starts from a settled
        // bar.
        drainMainThread(20);
        PopTransition* entrance = PopTransition::play(
            bar, PopTransition::Direction::enter, true, Motion::quick(), PopTransition::Travel::fromTopEdge);
        // The halfway pose is computed, not waited for, so the picture does not depend on timing.
        const PopTransition::Pose pose
            = PopTransition::poseAt(0.5, false, PopTransition::Travel::fromTopEdge, bar->height());
        entrance->snapshot()->setOpacity(pose.opacity);
        entrance->snapshot()->setPose(pose.scale, pose.offsetY);
        // Grabs the root directly and not through `grab`, which would run events and main-thread
        // work first and could move the entrance on from the pose just set.
        return root.grab().toImage();
    });
}

// Narrows the scene by three things at once: an application, a collection and the image kind. The
// collection is added to the store before it is activated, because activation names it only by its
// id.
void scopeWithCollectionAndKind(Scene& scene, const PasteTargetApp& app, const QString& collectionName)
{
    SmartCollection work;
    work.id = QUuid::createUuid();
    work.name = collectionName;
    work.kind = CollectionKind::manual;
    work.colorID = QStringLiteral("blue");
    scene.collections->add(work);
    scene.model->search().setSourceScope(PopupModel::SourceScope::forApp(app));
    scene.model->search().activateCollection(work.id);
    scene.model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
}

// A context of the application with `sources` applied; its scope set.
void contextScope(Scene& scene, const PasteTargetApp& app, const std::function<void(Scene&, AppContext&)>& sources)
{
    // The order matters: the id is made first, `sources` fills in the rest, the store receives the
    // finished context, and only then does the search refer to it by id.
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = app.bundleID;
    context.appName = app.name;
    context.name = QStringLiteral("Shell work");
    sources(scene, context);
    scene.contexts->upsert(context);
    scene.model->search().setSourceScope(PopupModel::SourceScope::forContext(context.id, app));
}

// Sets all the kinds of source this tool uses on one context: all clips, own clips, two further
// applications, a kind, a collection and a rule. Drawn at widths from 520 down to 200, it shows
// how the same load is shortened.
void everySource(Scene& scene, AppContext& context)
{
    context.includesAllClips = true;
    context.includesOwnClips = true;
    context.extraApps = {{QStringLiteral("org.example.Files"), "Files"}, {QStringLiteral("org.example.Mail"), "Mail"}};
    context.kinds = {ClipboardContentType::Link};
    SmartCollection snippets;
    snippets.id = QUuid::createUuid();
    snippets.name = QStringLiteral("Snippets");
    snippets.kind = CollectionKind::smart;
    snippets.colorID = QStringLiteral("green");
    // The context holds only the collection's id, so the collection itself has to be in the store
    // for its name and colour to be found.
    scene.collections->add(snippets);
    context.collectionIDs = {snippets.id};
    context.extraRule = CollectionRule::simple(QStringLiteral("deploy"));
}

// The counterpart to `everySource`: own clips are switched off, and the all-clips flag and the
// further applications are left as a new context has them. What is set is a collection, a kind and
// a rule.
void collectionAndRule(Scene& scene, AppContext& context)
{
    context.includesOwnClips = false;
    SmartCollection snippets;
    snippets.id = QUuid::createUuid();
    snippets.name = QStringLiteral("Snippets");
    snippets.kind = CollectionKind::smart;
    snippets.colorID = QStringLiteral("green");
    scene.collections->add(snippets);
    context.collectionIDs = {snippets.id};
    context.kinds = {ClipboardContentType::Code};
    context.extraRule = CollectionRule::simple(QStringLiteral("kubectl"));
}

// Draws ten pictures for each pairing of two schemes and two scales, forty in all. `ok` is only
// ever lowered here, so one failed write stays recorded to the end.
void scopeBarPictures(bool& ok, const QString& out, const PasteTargetApp& terminal)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const double s : {1.0, 1.25}) {
            const QString suffix
                = QStringLiteral("%1-%2").arg(scheme == ColorScheme::dark ? "dark" : "light").arg(s, 0, 'f', 2);
            // For "scope-full" in dark at 1.25 this gives "scope-full-dark-1.25.png". The
            // placeholders are filled before the folder is put in front, so a percent sign in the
            // folder's path is left alone.
            const auto file = [&](const QString& name) { return out + QStringLiteral("/%1-%2.png").arg(name, suffix); };
            const auto three = [&terminal](Scene& sc) { scopeWithCollectionAndKind(sc, terminal, "Work"); };
            // Widths at scale 1. They are multiplied by the scale so that the bar keeps about the
            // same room for its contents; 190 at 1.25 is 237.5, cut to 237.
            const std::pair<const char*, int> tiers[] {
                {"scope-full", 480}, {"scope-icons", 260}, {"scope-summary", 190}};
            for (const auto& [name, width] : tiers) {
                // A new scene for each picture, because the set-up functions add collections and
                // change the search. A shared scene would carry one picture's filters into the
                // next.
                Scene scene;
                // `&=` evaluates its right side even when `ok` is already false, so an earlier
                // failure does not skip this picture.
                ok &= write(scopePicture(scene, scheme, s, int(width * s), three), file(name));
            }
            {
                Scene scene;
                ok &= write(scopePicture(scene, scheme, s, int(520 * s),
                                [&terminal](Scene& sc) { contextScope(sc, terminal, everySource); }),
                    file("scope-context"));
            }
            {
                Scene scene;
                ok &= write(scopePicture(scene, scheme, s, int(480 * s),
                                [&terminal](Scene& sc) { contextScope(sc, terminal, collectionAndRule); }),
                    file("scope-context-rule"));
            }
            {
                Scene scene;
                ok &= write(scopePicture(scene, scheme, s, int(360 * s),
                                [&terminal](Scene& sc) { contextScope(sc, terminal, everySource); }),
                    file("scope-context-icons"));
            }
            {
                Scene scene;
                ok &= write(scopePicture(scene, scheme, s, int(200 * s),
                                [&terminal](Scene& sc) { contextScope(sc, terminal, everySource); }),
                    file("scope-context-summary"));
            }
            {
                Scene scene;
                ok &= write(scopePicture(scene, scheme, s, int(480 * s), three, true), file("scope-hover"));
            }
            {
                Scene scene;
                ok &= write(scopeEnteringPicture(scene, scheme, s, int(480 * s), three), file("scope-entering"));
            }
            {
                Scene scene;
                // A name of ten thousand letters is far wider than the strip, so the picture shows
                // what the bar does with a name that cannot fit.
                ok &= write(
                    scopePicture(scene, scheme, s, int(480 * s),
                        [&terminal](Scene& sc) { scopeWithCollectionAndKind(sc, terminal, QString(10000, u'W')); }),
                    file("scope-long-name"));
            }
        }
    }
}

// Waits at most five seconds and then carries on without an error; `appWithIcon` notes a missing
// icon. Main-thread work is run on each turn so the cache can make progress, and the short sleep
// keeps the loop from using a whole core.
void waitForIcons()
{
    QElapsedTimer timer;
    timer.start();
    while (!AppIconCache::shared().isReady() && timer.elapsed() < 5000) {
        drainMainThread(20);
        QThread::msleep(5);
    }
}

// An application of the gallery's own, with a desktop entry and a drawn icon in a data folder of its own, for the
// scope and Return hint pictures. Set up before the application object, so the icon cache reads it.
const QString kGalleryApp = QStringLiteral("org.tovanel.GalleryTerminal");

// Runs before the application object exists, so the icon is made of plain shapes on a QImage. Text
// would need fonts, which need that object.
void installGalleryApplication(const QString& dataHome)
{
    QDir().mkpath(dataHome + QStringLiteral("/applications"));
    QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it has to be cleared, or the corners outside the
    // rounded square would hold leftovers.
    icon.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(46, 52, 64));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
        p.setPen(QPen(QColor(136, 192, 208), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(16, 20), QPointF(28, 32), QPointF(16, 44)}));
        p.drawLine(QPointF(32, 44), QPointF(46, 44));
    }
    // The entry names the icon by its full path, which desktop entries allow, so the picture need
    // not belong to an icon theme.
    const QString iconPath = dataHome + QStringLiteral("/gallery-terminal.png");
    icon.save(iconPath);
    // An application's id is its entry's file name without the suffix, so the file has to be named
    // after `kGalleryApp` for a lookup by that id to find it.
    QFile entry(dataHome + QStringLiteral("/applications/") + kGalleryApp + QStringLiteral(".desktop"));
    entry.open(QIODevice::WriteOnly);
    entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Terminal\nExec=true\nIcon=%1\n")
                    .arg(iconPath)
                    .toUtf8());
    // Replaces the user's own data folder for this process only, so entries installed there do not
    // take part.
    qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
}

// Call it after `waitForIcons`, or a cache that is still loading could be reported as a missing
// icon. The missing icon is only noted and does not fail the run.
PasteTargetApp appWithIcon()
{
    if (!AppIconCache::shared().icon(kGalleryApp))
        std::printf("  note: the gallery's application icon was not found; the scope shows its symbol\n");
    return {kGalleryApp, QStringLiteral("Terminal")};
}

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application object and so destroyed after it: the folder with the entry
    // and the icon stays on disk for as long as the application runs.
    QTemporaryDir dataHome;
    installGalleryApplication(dataHome.path());
    QApplication app(argc, argv);
    DesktopMotionSetting::disableForTesting();
    // Called after the application object is made, since Qt removes the options it knows, such as
    // "-platform", from the arguments. What is left can then be read as the output folder.
    const QString out = gallery::prepareOutput(argc, argv);
    waitForIcons();
    const PasteTargetApp terminal = appWithIcon();

    bool ok = true;
    scopeBarPictures(ok, out, terminal);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const double s : {0.9, 1.0, 1.15}) {
            const QString suffix
                = QStringLiteral("%1-%2").arg(scheme == ColorScheme::dark ? "dark" : "light").arg(s, 0, 'f', 2);
            // Not attached to a widget; it only resolves the colours the probes expect. Scheme,
            // scale and theme have to match what `environmentFor` sets, while motion has no effect
            // on a colour.
            ViewEnvironment env;
            env.colorScheme = scheme;
            env.uiScale = s;
            env.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
            const auto file = [&](const QString& name) { return out + QStringLiteral("/%1-%2.png").arg(name, suffix); };

            {
                Scene scene;
                // Kept in a variable because the same image is both written and probed.
                const QImage image = headerPicture(scene, scheme, s, 480, [](Scene&) {});
                ok &= write(image, file("header-full"));
                std::printf("  scale %.2f %s\n", s, qPrintable(suffix));
                // Uses the same 46 as `headerPicture`. At 0.9 the expected height is 41.4, rounded
                // to 41; at 1.15 it is 52.9, rounded to 53.
                probeBand("header", image, 0, 46 * s, env, PopupHeaderShell::topLine());
            }
            {
                Scene scene;
                // Header widths are not multiplied by the scale, unlike those of the scope bar, so
                // at 1.15 the contents have less room than at 0.9.
                ok &= write(headerPicture(scene, scheme, s, 250, [](Scene&) {}), file("header-icons"));
            }
            {
                Scene scene;
                ok &= write(headerPicture(scene, scheme, s, 480,
                                [](Scene& sc) {
                                    SmartCollection work;
                                    work.id = QUuid::createUuid();
                                    work.name = QStringLiteral("Work projects and the very long tail of a name");
                                    work.kind = CollectionKind::manual;
                                    sc.collections->add(work);
                                    sc.model->search().activateCollection(work.id);
                                    // Adds the keep-open state to the same picture, next to the
                                    // long collection name.
                                    sc.model->layers().setKeepWindowOpen(true);
                                }),
                    file("header-collection"));
            }
            {
                Scene scene;
                ok &= write(headerPicture(scene, scheme, s, 480,
                                [&terminal](Scene& sc) {
                                    sc.model->search().setSourceScope(PopupModel::SourceScope::forApp(terminal));
                                    sc.model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
                                }),
                    file("header-scope-grid"));
            }
            {
                Scene scene;
                ok &= write(headerPicture(
                                scene, scheme, s, 480, [](Scene&) {}, true),
                    file("type-menu"));
            }
            {
                Scene scene;
                // Set before the footer is built, as the shell takes the tracker when it is
                // constructed.
                scene.tracker.setTarget(terminal);
                const QImage image = footerPicture(scene, scheme, s, {false, QStringLiteral("⌃⌘K"), std::nullopt},
                    {QStringLiteral("→"), 12, false, 12});
                ok &= write(image, file("footer-return"));
                // The top is 24, the strip above the footer. The line is drawn in the hairline ink
                // here, not in the header's own line colour, and 38 * 0.9 = 34.2 is expected as
                // 34.
                probeBand("footer", image, 24, 38 * s, env, Palette::hairline());
            }
            {
                Scene scene;
                // Random ids that belong to none of the scene's entries. Only how many there are
                // matters to the function that counts marks for the footer.
                scene.model->marks().toggle(QUuid::createUuid());
                scene.model->marks().toggle(QUuid::createUuid());
                ok &= write(footerPicture(
                                scene, scheme, s, {false, QString(), std::nullopt}, {QStringLiteral("→"), 4, true, 12}),
                    file("footer-marked"));
            }
            {
                Scene scene;
                // The same inputs as the picture before, but with no marks, so what differs
                // between the two comes from the marks alone.
                ok &= write(footerPicture(
                                scene, scheme, s, {false, QString(), std::nullopt}, {QStringLiteral("→"), 4, true, 12}),
                    file("footer-counter"));
            }
            // The key store gave no keys: the counter is followed by the memory note; at the narrow width the hints
            // make room for it.
            for (const int width : {620, 480}) {
                Scene scene;
                scene.settings.setHistoryInMemoryOnly(true);
                scene.tracker.setTarget(terminal);
                ok &= write(footerPicture(scene, scheme, s, {false, QStringLiteral("⌃⌘K"), std::nullopt},
                                {QStringLiteral("→"), 12, false, 12}, width),
                    file(width == 620 ? QStringLiteral("footer-memory") : QStringLiteral("footer-memory-narrow")));
            }
            {
                Scene scene;
                // No target is set on the tracker here, unlike in the memory and Return pictures.
                ok &= write(footerPicture(scene, scheme, s, {true, QStringLiteral("⌃⌘K"), std::nullopt},
                                {QStringLiteral("→"), 0, true, 12}, 400),
                    file("footer-keep-on-top"));
            }
            {
                Scene scene;
                ok &= write(toastPicture(scene, scheme, s), file("toast"));
            }
        }
    }
    // Fails if any picture could not be saved. The probes' figures do not count, so a wrong height
    // or colour shows only in the printed lines.
    return ok ? 0 : 1;
}
