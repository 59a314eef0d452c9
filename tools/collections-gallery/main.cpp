// Writes pictures of the collections menus into the folder given as the first argument (default: a new temporary
// folder). Run with QT_QPA_PLATFORM=offscreen.

#include "EditorScenes.h"
#include "GalleryPanel.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "collections/ui/AddToCollectionPicker.h"
#include "collections/ui/CollectionColorPicker.h"
#include "collections/ui/CollectionMenu.h"
#include "collections/ui/CollectionRowContextMenu.h"
#include "collections/ui/ColorDot.h"
#include "collections/ui/SmartFolderRow.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"
#include "settings/ThemeTokens.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <functional>

using namespace tovanel;

namespace {

using gallery::Panel;

// The data behind the pictures: a history of six text clips, the collection and context stores
// over it, and the popup model over all three. The declaration order matters, since destruction
// runs in reverse: the model goes before the stores it was given, and the stores before the
// history they point to. Most pictures use a new Scene, so collections added for one do not show
// up in another.
struct Scene {
    ClipboardStore history;
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    std::unique_ptr<CollectionStore> collections;
    std::unique_ptr<ContextStore> contexts;
    std::unique_ptr<PopupModel> model;
    // Kept beside the history so that collections and the add picker can refer to clips by id.
    QList<ClipboardEntry> items;

    Scene()
    {
        // Makes "note 0" to "note 5". The shared word is the one add uses as the rule of smart
        // collections.
        for (int i = 0; i < 6; ++i)
            items.append(gallery::copiedClip(ClipboardContentType::Text, QStringLiteral("note %1").arg(i), i + 1));
        history.setEntries(items);
        // Each step needs the one before: the context store takes the collection store, and the
        // model takes both.
        collections = std::make_unique<CollectionStore>(&history, QList<SmartCollection> {}, nullptr);
        contexts = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {}, nullptr);
        model = std::make_unique<PopupModel>(history, collections.get(), contexts.get());
    }

    // Adds a collection and returns a copy, mainly for its id; later changes in the store do not
    // show in that copy. A smart collection gets the rule "note", while a manual one holds just
    // the clips passed as members.
    SmartCollection add(const QString& name, std::optional<QString> colour = std::nullopt,
        CollectionKind kind = CollectionKind::manual, QList<QUuid> members = {})
    {
        SmartCollection collection;
        collection.id = QUuid::createUuid();
        collection.name = name;
        collection.kind = kind;
        collection.colorID = std::move(colour);
        collection.members = std::move(members);
        if (kind == CollectionKind::smart)
            collection.rule = CollectionRule::simple(QStringLiteral("note"));
        collections->add(collection);
        return collection;
    }

    // Publishes every collection's results, so the open menu shows counts.
    void publishAll()
    {
        // Call this after the collections have been added, as the refresh works on those present
        // now.
        collections->refreshStaleResults(Priority::UserInitiated);
        // The results come in through the main-thread queue, so it is drained for a fixed 100
        // rounds before anything is drawn.
        for (int i = 0; i < 100; ++i)
            drainMainThread(10);
    }

    // Four cases for the row layout: a coloured manual collection, a smart one without colour, a
    // name with an ampersand and markup that should read as plain text, and a name too long for
    // the panel. The members come from the first three clips of the constructor.
    void sampleCollections()
    {
        add(QStringLiteral("Work"), QStringLiteral("blue"), CollectionKind::manual, {items[0].id, items[1].id});
        add(QStringLiteral("Notes"), std::nullopt, CollectionKind::smart);
        add(QStringLiteral("Recipes & <b>menus</b>"), QStringLiteral("amber"), CollectionKind::manual, {items[2].id});
        add(QStringLiteral("Travel plans for the long summer holiday in the mountains"), QStringLiteral("green"));
    }
};

// Fixes colours, scale and theme for root and turns motion off, so that pictures show settled
// states. Callers set it before they create the child widgets. The lambda holds copies of scheme
// and scale, as it can run after this function has returned.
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

// Showing a widget that is already visible does nothing, so callers can show it earlier and work
// on it before they come here.
QImage grab(QWidget& widget)
{
    widget.show();
    QApplication::processEvents();
    drainMainThread(20);
    return widget.grab().toImage();
}

// The format follows from the extension of path, and a failure is printed as well as returned.
bool write(const QImage& image, const QString& path)
{
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Pictures the collections menu on a panel of its own, in the state that inputs describes. The
// scene is used but gets no new collections, so one scene can serve for several pictures.
QImage menuPicture(Scene& scene, ColorScheme scheme, double s, const CollectionsPanelInputs& inputs)
{
    Panel root;
    environmentFor(&root, scheme, s);
    // The width grows with the scale and is rounded up: 330 at 1.25 gives 412.5, so 413. The
    // height comes from maxHeight alone: 560 gives 620, enough for the menu at y 20 and at least
    // 40 below it.
    root.resize(int(std::ceil(330 * s)), int(std::ceil(inputs.maxHeight + 60)));
    auto* menu = new CollectionMenu(*scene.model, scene.settings, {}, &root);
    menu->update(inputs);
    // The height hint is read after update, so that it reflects these inputs, and is capped at
    // maxHeight; a longer list has to scroll inside the panel.
    menu->setPanelGeometry(QPoint(30, 20), std::min(int(inputs.maxHeight), menu->panelHeightHint()));
    root.show();
    QApplication::processEvents();
    // The highlight arrives after the opening, as the keys move it.
    CollectionsPanelInputs start = inputs;
    // Starts at row 0 and then moves to the wanted row. For the twelve-folder picture that is a
    // step from 0 to 9 in an open menu, which is how a row further down comes into view.
    start.highlight = 0;
    menu->update(start);
    menu->setPanelGeometry(QPoint(30, 20), std::min(int(inputs.maxHeight), menu->panelHeightHint()));
    QApplication::processEvents();
    menu->update(inputs);
    return grab(root);
}

// Shows a collection row, its context menu and the colour submenu side by side. It adds a
// collection to the scene, so give it a scene that no other picture depends on.
QImage rowMenuPicture(Scene& scene, ColorScheme scheme, double s)
{
    Panel root;
    environmentFor(&root, scheme, s);
    root.resize(320, 120);
    const SmartCollection work = scene.add(QStringLiteral("Work"), QStringLiteral("blue"));
    auto* row = new SmartFolderRow(&root);
    CollectionMenuRules::FolderRowInputs inputs;
    inputs.collection = work;
    inputs.shortcut = QStringLiteral("⌘1");
    // The callbacks do nothing, since no entry is chosen here.
    row->setInputs(inputs, {[] {}, [] {}, [](const std::optional<QString>&) {}, [] {}});
    row->setGeometry(10, 10, 270, int(30 * s));
    root.show();
    QApplication::processEvents();
    // Needs the row to be shown and placed already, because the menu's position is mapped from a
    // point inside it.
    QMenu* menu = row->contextMenu().popup(row, row->mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    // Relies on the colour entry being the first action of the menu and having a submenu.
    QMenu* colours = menu->actions().first()->menu();
    colours->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
    QApplication::processEvents();
    drainMainThread(20);
    // The three grabs are taken while both menus are still open, so the row appears as it does
    // under its menu.
    const QImage rowImage = root.grab().toImage();
    const QImage menuImage = menu->grab().toImage();
    const QImage coloursImage = colours->grab().toImage();
    // The 20 covers two gaps of 10. With widths 320, 200 and 150 the image is 690 wide, and the
    // parts start at 0, 330 and 540.
    QImage out(rowImage.width() + menuImage.width() + coloursImage.width() + 20,
        std::max({rowImage.height(), menuImage.height(), coloursImage.height()}), QImage::Format_ARGB32);
    // Needed because a new QImage starts with undefined pixels; the colour also fills the gaps.
    out.fill(QColor(0x70, 0x80, 0x90));
    QPainter painter(&out);
    painter.drawImage(0, 0, rowImage);
    painter.drawImage(rowImage.width() + 10, 0, menuImage);
    painter.drawImage(rowImage.width() + menuImage.width() + 20, 0, coloursImage);
    // Ends painting before the image is returned, so that no painter is still active on it.
    painter.end();
    colours->close();
    menu->close();
    return out;
}

QImage colourPickerPicture(ColorScheme scheme, double s)
{
    Panel root;
    environmentFor(&root, scheme, s);
    root.resize(260, 120);
    // At rest with no colour; "blue" selected; "blue" selected with "green" hovered and "red" pressed.
    auto* rest = new CollectionColorPicker(std::nullopt, {}, &root);
    // The three pickers stand 37 apart, at 5, 42 and 79. These offsets do not grow with the scale.
    rest->setGeometry(QRect(QPoint(10, 5), rest->sizeHint()));
    auto* selected = new CollectionColorPicker(QStringLiteral("blue"), {}, &root);
    selected->setGeometry(QRect(QPoint(10, 42), selected->sizeHint()));
    auto* active = new CollectionColorPicker(QStringLiteral("blue"), {}, &root);
    active->setGeometry(QRect(QPoint(10, 79), active->sizeHint()));
    root.show();
    QApplication::processEvents();
    // Events are sent straight to the dots, so no real pointer is needed and the result does not
    // depend on where it is.
    QEnterEvent enter(QPointF(13, 13), QPointF(13, 13), QPointF(13, 13));
    // Index 4 is the green dot and index 1 below is the red one; a change in the order of the dots
    // has to be followed here.
    QCoreApplication::sendEvent(active->dots().at(4), &enter);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(13, 13), QPointF(13, 13), Qt::LeftButton, Qt::LeftButton, {});
    // No release follows, so the dot stays pressed and the click is not completed.
    QCoreApplication::sendEvent(active->dots().at(1), &press);
    return grab(root);
}

// Pictures the picker that adds the scene's first clip to collections. A non-empty query stands
// for what has been typed in its field.
QImage pickerPicture(Scene& scene, ColorScheme scheme, double s, const QString& query, int height = 420)
{
    Panel root;
    environmentFor(&root, scheme, s);
    root.resize(460, height);
    // The picker takes its state from the model, so the model is opened for the clip and given the
    // query before the widget is built.
    scene.model->collectionEditing().openAddPicker(scene.items[0].id);
    scene.model->collectionEditing().setAddPickerQuery(query);
    auto* picker = new AddToCollectionPicker(*scene.model, &root);
    picker->setGeometry(root.rect());
    return grab(root);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Done before any widget exists, so that the motion setting of the desktop in use does not
    // affect the pictures.
    DesktopMotionSetting::disableForTesting();
    const QString out = gallery::prepareOutput(argc, argv);
    bool ok = true;
    // Two schemes by two scales make four passes, and each writes the full set of pictures.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const double s : {1.0, 1.25}) {
            // Two decimals keep the names uniform, as in "light-1.00" and "dark-1.25".
            const QString suffix
                = QStringLiteral("%1-%2").arg(scheme == ColorScheme::dark ? "dark" : "light").arg(s, 0, 'f', 2);
            // Turns "menu-target" into "menu-target-dark-1.25.png" inside the output folder. It
            // refers to out and suffix by reference, which holds because it is used only within
            // this pass.
            const auto file = [&](const QString& name) { return out + QStringLiteral("/%1-%2.png").arg(name, suffix); };
            // The base state, which the other menu pictures copy and then change.
            CollectionsPanelInputs open;
            open.isOpen = true;
            open.highlight = 0;
            open.maxHeight = 560;
            {
                Scene scene;
                scene.sampleCollections();
                scene.publishAll();
                ok &= write(menuPicture(scene, scheme, s, open), file("menu-no-target"));
            }
            {
                Scene scene;
                scene.sampleCollections();
                scene.publishAll();
                // Comes after publishAll, so the collection already has its results when it
                // becomes the active one.
                scene.model->search().activateCollection(scene.collections->collections().first().id);
                CollectionsPanelInputs target = open;
                target.targetApp = PasteTargetApp {QStringLiteral("org.example.Editor"), QStringLiteral("Editor")};
                // Given directly and not counted from the scene, which has six clips.
                target.targetCount = 12;
                target.highlight = 1;
                ok &= write(menuPicture(scene, scheme, s, target), file("menu-target"));
            }
            {
                Scene scene;
                // Every third folder is purple and every fourth is smart, so 12 is both, while 1,
                // 2, 5, 7, 10 and 11 are plain.
                for (int i = 1; i <= 12; ++i)
                    scene.add(QStringLiteral("Folder %1").arg(i),
                        i % 3 == 0 ? std::optional<QString>(QStringLiteral("purple")) : std::nullopt,
                        i % 4 == 0 ? CollectionKind::smart : CollectionKind::manual);
                scene.publishAll();
                CollectionsPanelInputs twelve = open;
                twelve.highlight = 9; // the ninth collection, the last with a hint
                ok &= write(menuPicture(scene, scheme, s, twelve), file("menu-twelve"));
            }
            {
                Scene scene;
                scene.sampleCollections();
                CollectionsPanelInputs none = open;
                // None of the sample names contains this text, so no collection row is left to
                // show a count and nothing is published first.
                none.filterText = QStringLiteral("zzz");
                ok &= write(menuPicture(scene, scheme, s, none), file("menu-no-match"));
            }
            {
                // No collection yet, over an application: the paste-target row and "New Collection…".
                Scene scene;
                CollectionsPanelInputs empty = open;
                empty.targetApp = PasteTargetApp {QStringLiteral("org.example.Editor"), QStringLiteral("Editor")};
                empty.targetCount = 12;
                ok &= write(menuPicture(scene, scheme, s, empty), file("menu-empty-target"));
                // Uses the same scene again, which is still without collections, this time with no
                // target application.
                ok &= write(menuPicture(scene, scheme, s, open), file("menu-empty"));
            }
            {
                Scene scene;
                ok &= write(rowMenuPicture(scene, scheme, s), file("row-menu"));
            }
            ok &= write(colourPickerPicture(scheme, s), file("colour-picker"));
            {
                Scene scene;
                ok &= write(pickerPicture(scene, scheme, s, QString()), file("picker-empty"));
            }
            {
                Scene scene;
                scene.sampleCollections();
                // Matches none of the sample names, and has spaces at both ends to show what the
                // picker makes of them.
                ok &= write(pickerPicture(scene, scheme, s, QStringLiteral("  Groceries ")), file("picker-create"));
            }
            {
                Scene scene;
                scene.sampleCollections();
                // Folders 5 and 10 hold the first clip, as does "Work" from the samples, so three
                // of the 18 collections contain the clip the picker is opened for. The height of
                // 360 is too low to show them all at once.
                for (int i = 1; i <= 14; ++i)
                    scene.add(QStringLiteral("Folder %1").arg(i), std::nullopt, CollectionKind::manual,
                        i % 5 == 0 ? QList<QUuid> {scene.items[0].id} : QList<QUuid> {});
                ok &= write(pickerPicture(scene, scheme, s, QString(), 360), file("picker-checks-scrolling"));
            }
            ok &= writeEditorPictures(scheme, s, file);
        }
    }
    // The exit code is 1 if any picture failed to save, though the rest have still been tried.
    return ok ? 0 : 1;
}
