/*
 * Renders the collection editor and the context editor in a fixed set of states and saves the
 * pictures as image files. writeEditorPictures runs the whole series: it builds a seed collection
 * or context, puts an editor on a fresh Stage, works the editor where the state calls for it, then
 * grabs and writes the result. The order within a picture matters: the editor is placed before the
 * stage is shown, and it is worked only after it has been shown and pending events have run. Menus
 * are windows of their own, so they are grabbed apart from the card. A failed write is remembered
 * in the result but does not stop the pictures after it.
 */
#include "EditorScenes.h"

#include "GalleryPanel.h"
#include "collections/ui/CollectionEditor.h"
#include "collections/ui/ConditionRow.h"
#include "collections/ui/ContextEditor.h"
#include "collections/ui/EditorKit.h"
#include "collections/ui/RuleBuilderSection.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"
#include "ui/FadeSnapshot.h"
#include "ui/PopTransition.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

#include <cmath>
#include <cstdio>

using namespace tovanel;

namespace {

// What sits under the card: a plain popup-coloured field of the given size.
struct Stage {
    gallery::Panel root;
    testing::InMemoryUserDefaults defaults;
    // Built from defaults, so it has to stay declared after it: members are initialised in
    // declaration order.
    AppSettings settings {defaults, {}};

    Stage(ColorScheme scheme, double scale, QSize size)
    {
        // The lambda copies scheme and scale, so it does not depend on the constructor's arguments
        // still being alive when it runs. Reduced motion and unarmed animations let a grab show a
        // settled state instead of a frame from partway through a transition.
        ViewEnvironment::setOverride(&root, [=](ViewEnvironment& e) {
            e.colorScheme = scheme;
            e.uiScale = scale;
            e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
            e.reduceMotion = true;
            e.animationsArmed = false;
        });
        // The size is not multiplied by the scale. A 480 by 600 stage stays that size at 1.25, so
        // the larger scale also shows how the editor copes with relatively less room.
        root.resize(size);
    }
    // Takes an editor made without a parent and gives it to root, which from then on owns and
    // deletes it. Call it before root is shown, because Qt does not by itself show a child added
    // to a parent that is already visible. The geometry is set once and does not follow a later
    // resize of root.
    template<typename Editor> Editor* place(Editor* editor)
    {
        editor->setParent(&root);
        editor->setGeometry(root.rect());
        return editor;
    }
    QImage grab()
    {
        root.show();
        // Handling Qt events can queue main-thread work and the other way round, so the two take
        // turns for four rounds before the picture is taken.
        for (int i = 0; i < 4; ++i) {
            QApplication::processEvents();
            drainMainThread(10);
        }
        // Draws root and its child widgets. An open QMenu is a separate window and would not
        // appear here.
        return root.grab().toImage();
    }
};

// The extension of path decides the image format. The outcome is printed for failures too, and the
// caller folds the returned flag into its own result.
bool write(const QImage& image, const QString& path)
{
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Gives the condition a new id, so two conditions with the same test still count as different
// ones.
RuleCondition condition(ConditionTest test, bool negated = false)
{
    return {QUuid::createUuid(), std::move(test), negated};
}

// Leaves the members unset, so a manual collection made here starts with no clips. A colour of
// std::nullopt means that none is chosen.
SmartCollection collection(const QString& name, CollectionKind kind, CollectionRule rule, std::optional<QString> colour)
{
    SmartCollection c;
    c.id = QUuid::createUuid();
    c.name = name;
    c.kind = kind;
    c.rule = std::move(rule);
    c.colorID = std::move(colour);
    return c;
}

// The apps both editors are told about. threeConditions and contextSeed use the same identifiers,
// so the apps they name are among the known ones.
const QList<SourceAppOption> kApps {{"org.mozilla.firefox", "Firefox"}, {"org.gnome.TextEditor", "Text Editor"}};

// Makes one picture of a collection editor built from seed. The optional prepare step gets the
// editor once it is visible, and whatever it changes is settled by the event rounds in
// Stage::grab. The seed is const and every call builds its own stage and editor, so one picture's
// edits do not reach the next.
QImage collectionPicture(ColorScheme scheme, double s, QSize size, bool isNew, const SmartCollection& seed,
    const std::function<void(CollectionEditor&)>& prepare = {})
{
    Stage stage(scheme, s, size);
    CollectionEditor::Callbacks callbacks;
    // Only an existing collection gets a delete callback; for a new one it stays empty, as there
    // is nothing to delete yet. The callback does nothing, so a click on delete changes no data.
    if (!isNew)
        callbacks.onDelete = [] {};
    auto* editor = stage.place(new CollectionEditor(isNew, seed, kApps, stage.settings, std::move(callbacks)));
    // Shown and given one round of events before prepare, which may click buttons or look up rows.
    stage.root.show();
    QApplication::processEvents();
    if (prepare)
        prepare(*editor);
    return stage.grab();
}

// One condition of each sort: a text match, a negated type and a source app. The type condition
// must stay second, because the type menu picture picks its row with at(1).
SmartCollection threeConditions()
{
    return collection(QStringLiteral("Invoices"), CollectionKind::smart,
        CollectionRule::advanced(GroupOperator::any,
            {condition(ConditionTest::contentContains(QStringLiteral("invoice"))),
                condition(ConditionTest::typeIs(ClipboardContentType::Image), true),
                condition(
                    ConditionTest::sourceAppIs(QStringLiteral("org.mozilla.firefox"), QStringLiteral("Firefox")))}),
        QStringLiteral("amber"));
}

// Builds a context editor on the stage, whose root owns the returned pointer; it must not be used
// once the stage is gone. The delete callback is set here even when isNew is true.
ContextEditor* contextEditor(Stage& stage, const AppContext& seed, bool isNew, QList<SmartCollection> collections)
{
    ContextEditor::Inputs inputs;
    inputs.seed = seed;
    inputs.isNew = isNew;
    inputs.allCollections = std::move(collections);
    inputs.knownApps = kApps;
    // Counts in falling order: 42, 7 and 3. The app with 7 is missing from kApps, so the editor
    // also meets an app it knows from the history alone.
    inputs.historyAppTallies = [] {
        return QList<SourceAppTally> {{{"org.mozilla.firefox", "Firefox"}, 42}, {{"org.gnome.Terminal", "Terminal"}, 7},
            {{"org.gnome.TextEditor", "Text Editor"}, 3}};
    };
    ContextEditor::Callbacks callbacks;
    callbacks.onDelete = [] {};
    return stage.place(new ContextEditor(std::move(inputs), std::move(callbacks)));
}

// A context with just an id, an app and that app's name as its own. Callers fill in types,
// collections and rules as their picture needs them.
AppContext contextSeed()
{
    AppContext seed;
    seed.id = QUuid::createUuid();
    seed.appBundleID = QStringLiteral("org.gnome.TextEditor");
    seed.appName = QStringLiteral("Text Editor");
    seed.name = seed.appName;
    return seed;
}

// The add menu and its three submenus side by side, as they open one after the other.
QImage addMenuPicture(ColorScheme scheme, double s)
{
    Stage stage(scheme, s, QSize(480, 520));
    const SmartCollection work = collection(
        QStringLiteral("Work"), CollectionKind::manual, CollectionRule::simple({}), QStringLiteral("blue"));
    const SmartCollection codes = collection(
        QStringLiteral("Codes"), CollectionKind::smart, CollectionRule::simple(QStringLiteral("x")), std::nullopt);
    AppContext seed = contextSeed();
    // The context already has one type and one of the two collections, so the menu is built over a
    // mix of used and unused choices.
    seed.kinds = {ClipboardContentType::Image};
    seed.collectionIDs = {work.id};
    ContextEditor* editor = contextEditor(stage, seed, false, {work, codes});
    // Grabbed first, which also shows the editor and lets it settle before its menu is built.
    const QImage card = stage.grab();
    // Built without a parent, so nothing else would delete it; the unique_ptr does.
    std::unique_ptr<QMenu> menu(editor->buildAddMenu(nullptr));
    QList<QImage> parts {card};
    // popup returns at once, where exec would wait for a choice and block the run.
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    parts.append(menu->grab().toImage());
    for (QAction* action : menu->actions()) {
        // Entries without a submenu, separators included, add no part of their own.
        if (!action->menu())
            continue;
        action->menu()->popup(QPoint(0, 0));
        QApplication::processEvents();
        parts.append(action->menu()->grab().toImage());
        // Closed before the next one opens, while the main menu stays up until the loop is done.
        action->menu()->close();
    }
    menu->close();
    int width = 0, height = 0;
    for (const QImage& part : parts) {
        // Each part takes its width plus a gap of 10. Parts 480 and 200 wide give 700: the second
        // is drawn at 490 and ends at 690, which leaves the last gap at the right edge.
        width += part.width() + 10;
        height = std::max(height, part.height());
    }
    QImage out(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it must be filled. The colour shows in the gaps and
    // below the shorter parts.
    out.fill(QColor(0x70, 0x80, 0x90));
    QPainter painter(&out);
    int x = 0;
    for (const QImage& part : parts) {
        painter.drawImage(x, 0, part);
        x += part.width() + 10;
    }
    return out;
}

} // namespace

// Writes the whole series for one scheme and scale. The write is on the right of &=, which does
// not short-circuit, so later pictures are still made after a failure; with && in front they would
// be skipped.
bool writeEditorPictures(ColorScheme scheme, double s, const std::function<QString(const QString&)>& file)
{
    bool ok = true;
    const QSize popup(480, 600);
    // Has an id and a kind but no name or colour, as the starting point for a collection not yet
    // created.
    SmartCollection fresh;
    fresh.id = QUuid::createUuid();
    fresh.kind = CollectionKind::manual;
    ok &= write(collectionPicture(scheme, s, popup, true, fresh), file("editor-new-collection"));
    ok &= write(collectionPicture(scheme, s, popup, true, fresh,
                    [](CollectionEditor& editor) {
                        editor.nameField()->setText(QStringLiteral("Invoices"));
                        // QLineEdit emits textEdited for typing but not for setText, so it is
                        // emitted by hand to let the editor react as if the name had been typed.
                        Q_EMIT editor.nameField()->textEdited(editor.nameField()->text());
                        editor.selectKind(CollectionKind::smart);
                    }),
        file("editor-new-auto"));
    // Seed for the next several pictures, each of which begins again from this simple match.
    const SmartCollection simple = collection(QStringLiteral("Invoices"), CollectionKind::smart,
        CollectionRule::simple(QStringLiteral("invoice")), QStringLiteral("green"));
    ok &= write(collectionPicture(scheme, s, popup, false, simple), file("editor-auto-simple"));
    // Halfway through the card's entrance: its picture at half opacity, 3 points low, at 0.985 of its size.
    ok &= write(collectionPicture(scheme, s, popup, false, simple,
                    [](CollectionEditor& editor) {
                        PopTransition* entrance
                            = PopTransition::play(&editor, PopTransition::Direction::enter, true, Motion::menu());
                        // The pose is computed for 0.5 and put on the snapshot by hand, so the
                        // picture does not have to catch the motion at the right moment.
                        const PopTransition::Pose pose = PopTransition::poseAt(0.5, false);
                        entrance->snapshot()->setOpacity(pose.opacity);
                        entrance->snapshot()->setPose(pose.scale, pose.offsetY);
                    }),
        file("editor-entrance-halfway"));
    // Worked as a user does: from the simple match to the rule builder, the first condition's field to "type is",
    // then a second condition added.
    ok &= write(collectionPicture(scheme, s, popup, false, simple,
                    [](CollectionEditor& editor) {
                        editor.toggleAdvanced();
                        // Events run after the switch so that the builder has its rows before they
                        // are read. first() needs at least one row, which comes from the simple
                        // match.
                        QApplication::processEvents();
                        editor.ruleBuilder()->rows().first()->pickKind(CondKind::typeIs);
                        QApplication::processEvents();
                    }),
        file("editor-advanced-type-is"));
    ok &= write(collectionPicture(scheme, s, popup, false, simple,
                    [](CollectionEditor& editor) {
                        editor.toggleAdvanced();
                        QApplication::processEvents();
                        editor.ruleBuilder()->rows().first()->pickKind(CondKind::typeIs);
                        QApplication::processEvents();
                        // Found by object name, so the string here has to stay the same as the
                        // name the editor gives its button.
                        editor.findChild<QAbstractButton*>(QStringLiteral("collection.editor.addCondition"))->click();
                        QApplication::processEvents();
                    }),
        file("editor-advanced-added"));
    // The same in a low popup, where the card holds the most it can and its body scrolls.
    ok &= write(collectionPicture(scheme, s, QSize(480, 420), false, simple,
                    [](CollectionEditor& editor) {
                        editor.toggleAdvanced();
                        QApplication::processEvents();
                        editor.ruleBuilder()->rows().first()->pickKind(CondKind::typeIs);
                        QApplication::processEvents();
                    }),
        file("editor-advanced-type-is-low"));
    ok &= write(collectionPicture(scheme, s, QSize(480, 420), false, simple,
                    [](CollectionEditor& editor) {
                        editor.toggleAdvanced();
                        QApplication::processEvents();
                        editor.ruleBuilder()->rows().first()->pickKind(CondKind::typeIs);
                        QApplication::processEvents();
                        editor.findChild<QAbstractButton*>(QStringLiteral("collection.editor.addCondition"))->click();
                        QApplication::processEvents();
                    }),
        file("editor-advanced-added-low"));
    // The "type is" condition's type drop-down, open.
    {
        // Does not go through collectionPicture, since that returns the card and the wanted
        // picture is of the menu window alone.
        Stage stage(scheme, s, popup);
        auto* editor = stage.place(new CollectionEditor(false, threeConditions(), kApps, stage.settings, {}));
        stage.root.show();
        QApplication::processEvents();
        // Index 1 is the type condition in threeConditions.
        ConditionRow* typeRow = editor->ruleBuilder()->rows().at(1);
        // A row can hold several pickers, and the type's is expected to be the last one found. A
        // picker added after it would change which menu is pictured.
        auto* typePicker = typeRow->findChildren<EditorKit::PopupPicker*>().last();
        const std::unique_ptr<QMenu> menu = typePicker->buildMenu();
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        ok &= write(menu->grab().toImage(), file("editor-type-menu"));
        menu->close();
    }
    ok &= write(collectionPicture(scheme, s, popup, false, threeConditions()), file("editor-auto-advanced-wide"));
    // The same rule at 360 wide instead of 480, to show how the rows fit a narrow card.
    ok &= write(
        collectionPicture(scheme, s, QSize(360, 600), false, threeConditions()), file("editor-auto-advanced-narrow"));
    // Starts from a pattern that is valid, so the error in the picture comes from the edit and not
    // from the seed.
    const SmartCollection pattern = collection(QStringLiteral("Codes"), CollectionKind::smart,
        CollectionRule::advanced(GroupOperator::all, {condition(ConditionTest::contentRegex(QStringLiteral("a")))}),
        std::nullopt);
    ok &= write(collectionPicture(scheme, s, popup, false, pattern,
                    [](CollectionEditor& editor) {
                        QLineEdit* field = editor.ruleBuilder()->rows().first()->valueField();
                        // The group is never closed, which makes this an invalid regular
                        // expression. As with the name, the signal below stands in for typing.
                        field->setText(QStringLiteral("(ab"));
                        Q_EMIT field->textEdited(field->text());
                    }),
        file("editor-pattern-error"));
    const SmartCollection manual = collection(
        QStringLiteral("Work"), CollectionKind::manual, CollectionRule::simple({}), QStringLiteral("blue"));
    // A single click, so the picture holds the request for confirmation.
    ok &= write(collectionPicture(
                    scheme, s, popup, false, manual, [](CollectionEditor& editor) { editor.deleteButton()->click(); }),
        file("editor-delete-confirmation"));

    {
        Stage stage(scheme, s, popup);
        contextEditor(stage, contextSeed(), true, {});
        ok &= write(stage.grab(), file("context-new"));
    }
    {
        Stage stage(scheme, s, popup);
        const SmartCollection work = collection(
            QStringLiteral("Work"), CollectionKind::manual, CollectionRule::simple({}), QStringLiteral("red"));
        const SmartCollection codes
            = collection(QString(), CollectionKind::smart, CollectionRule::simple(QStringLiteral("x")), std::nullopt);
        // Fills every part of the context: all clips, an extra app, two types, two collections and
        // a rule with a negated condition. The ids in collectionIDs belong to the same two
        // collections that are handed to the editor below.
        AppContext seed = contextSeed();
        seed.includesAllClips = true;
        seed.extraApps = {{QStringLiteral("org.mozilla.firefox"), QStringLiteral("Firefox")}};
        seed.kinds = {ClipboardContentType::Image, ClipboardContentType::Link};
        seed.collectionIDs = {work.id, codes.id};
        seed.extraRule = CollectionRule::advanced(GroupOperator::all,
            {condition(ConditionTest::contentContains(QStringLiteral("TODO"))),
                condition(ConditionTest::hasNote(), true)});
        contextEditor(stage, seed, false, {work, codes});
        ok &= write(stage.grab(), file("context-existing"));
    }
    {
        Stage stage(scheme, s, popup);
        ContextEditor* editor = contextEditor(stage, contextSeed(), false, {});
        stage.root.show();
        QApplication::processEvents();
        // The seed has no extra rule, so the conditions are brought up by this call, made once the
        // editor is visible.
        editor->revealConditions();
        ok &= write(stage.grab(), file("context-rule-revealed"));
    }
    ok &= write(addMenuPicture(scheme, s), file("context-add-menu"));
    return ok;
}
