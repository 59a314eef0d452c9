// The collections menus and editors in every shipped language: no text wider than its label.

#include "TranslatedLayout.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "collections/ui/AddToCollectionPicker.h"
#include "collections/ui/CollectionEditor.h"
#include "collections/ui/CollectionMenu.h"
#include "collections/ui/ContextEditor.h"
#include "collections/ui/RuleBuilderSection.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"

#include <QMenu>

using namespace tovanel;
using namespace tovanel::testing;

namespace {

// A window over a small history with collections, a popup model and settings, which the views read while they live.
class CollectionsStage final : public QWidget {
public:
    // Builds the data from the bottom up: entries go into the history, both stores take a pointer
    // to it, the model is built over all three, and only then are collections added and refreshed.
    // A scene can create its views as soon as this returns. The scale is passed on through the
    // environment override alone, so a scene has to resize the stage itself.
    explicit CollectionsStage(double scale = 1)
    {
        // The lambda keeps its own copy of the scale, so it can still be called after the
        // constructor has returned.
        ViewEnvironment::setOverride(this, [scale](ViewEnvironment& e) {
            e.colorScheme = ColorScheme::light;
            e.theme = ThemeTokens::resolve(ThemeID::graphite, ColorScheme::light);
            e.reduceMotion = true;
            e.animationsArmed = false;
            e.uiScale = scale;
        });
        for (int i = 0; i < 4; ++i) {
            ClipboardEntry entry;
            entry.id = QUuid::createUuid();
            entry.kind = ClipboardContentType::Text;
            entry.text = QStringLiteral("note %1").arg(i);
            // Each entry is a minute older than the one before: i = 0 is 60 seconds old and i = 3
            // is 240, so the list runs from newest to oldest.
            entry.copiedAt = Timestamp::fromDateTime(QDateTime::currentDateTime().addSecs(-60 * (i + 1)));
            entry.createdAt = entry.copiedAt;
            items.append(entry);
        }
        history.setEntries(items);
        // The order is needed: the context store takes the collection store's pointer and the
        // model takes both, so each has to exist before the next line.
        collections = std::make_unique<CollectionStore>(&history, QList<SmartCollection> {}, nullptr);
        contexts = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {}, nullptr);
        model = std::make_unique<PopupModel>(history, collections.get(), contexts.get());
        // Two manual collections with a colour and one member each, and between them a smart one
        // without a colour, whose rule looks for "note", a word in all four entries.
        add(QStringLiteral("Work"), QStringLiteral("blue"), CollectionKind::manual, {items[0].id});
        add(QStringLiteral("Notes"), std::nullopt, CollectionKind::smart);
        add(QStringLiteral("Colours and textures"), QStringLiteral("amber"), CollectionKind::manual, {items[1].id});
        collections->refreshStaleResults(Priority::UserInitiated);
        // A fixed number of rounds, not a wait for a condition: work that the refresh queues for
        // the main thread gets fifty chances to run before any view is built.
        for (int i = 0; i < 50; ++i)
            drainMainThread(5);
    }

    // Only a smart collection gets a rule; a manual one keeps the default rule and lists its
    // members by id. The store must already exist when this is called.
    void add(const QString& name, std::optional<QString> colour, CollectionKind kind, QList<QUuid> members = {})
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
    }

    // Declaration order matters: members are destroyed in reverse, so the model goes before the
    // context store, that before the collection store, and the history they point to goes after
    // them all.
    ClipboardStore history;
    InMemoryUserDefaults defaults;
    // Built from the defaults above, so it has to stay declared after them.
    AppSettings settings {defaults, {}};
    std::unique_ptr<CollectionStore> collections;
    std::unique_ptr<ContextStore> contexts;
    std::unique_ptr<PopupModel> model;
    QList<ClipboardEntry> items;
};

// The builder runs after this function has returned, so it captures by value. The scale widens the
// stage but does not heighten it: at 1.25 it is int(412.5) = 412 wide and still 600 high.
LayoutScene menuScene(double scale, bool withTarget)
{
    return {QStringLiteral("collections menu at %1%2").arg(scale).arg(withTarget ? ", with a paste target" : ""),
        [scale, withTarget]() -> std::unique_ptr<QWidget> {
            auto stage = std::make_unique<CollectionsStage>(scale);
            stage->resize(int(330 * scale), 600);
            auto* menu = new CollectionMenu(*stage->model, stage->settings, {}, stage.get());
            CollectionsPanelInputs inputs;
            inputs.isOpen = true;
            inputs.highlight = 0;
            inputs.maxHeight = 560;
            if (withTarget) {
                inputs.targetApp = PasteTargetApp {QStringLiteral("org.example.Editor"), QStringLiteral("Editor")};
                inputs.targetCount = 12;
            }
            // The inputs go in before the height hint is read, so the hint is asked of a filled
            // menu. The panel starts at y = 20 and is at most 560 high, so it ends at 580 or
            // above, within the stage's 600.
            menu->update(inputs);
            menu->setPanelGeometry(QPoint(30, 20), std::min(560, menu->panelHeightHint()));
            return stage;
        }};
}

LayoutScene pickerScene(const QString& query)
{
    return {QStringLiteral("add-to-collection picker, query \"%1\"").arg(query), [query]() -> std::unique_ptr<QWidget> {
                auto stage = std::make_unique<CollectionsStage>();
                stage->resize(460, 420);
                // The model is put into its picking state, for the first entry (a member of
                // "Work"), before the picker is built on it.
                stage->model->collectionEditing().openAddPicker(stage->items[0].id);
                stage->model->collectionEditing().setAddPickerQuery(query);
                auto* picker = new AddToCollectionPicker(*stage->model, stage.get());
                picker->setGeometry(stage->rect());
                return stage;
            }};
}

RuleCondition condition(ConditionTest test, bool negated = false)
{
    return {QUuid::createUuid(), std::move(test), negated};
}

// Both editors get this list. It holds the apps that the rule condition and the context seed below
// refer to, under the same ids.
const QList<SourceAppOption> kApps {{"org.mozilla.firefox", "Firefox"}, {"org.gnome.TextEditor", "Text Editor"}};

// The optional last argument acts on the finished editor, for states that a seed alone does not
// give.
LayoutScene collectionEditorScene(const QString& name, int width, bool isNew, SmartCollection seed,
    std::function<void(CollectionEditor&)> prepare = {})
{
    return {QStringLiteral("collection editor, %1, %2 wide").arg(name).arg(width),
        [width, isNew, seed, prepare]() -> std::unique_ptr<QWidget> {
            auto stage = std::make_unique<CollectionsStage>();
            stage->resize(width, 600);
            CollectionEditor::Callbacks callbacks;
            // Deleting is offered a callback only for an existing collection; for a new one it
            // stays empty.
            if (!isNew)
                callbacks.onDelete = [] {};
            auto* editor = new CollectionEditor(isNew, seed, kApps, stage->settings, std::move(callbacks));
            // The editor is created without a parent. This hands it to the stage, which deletes
            // it, and comes before the geometry because that is relative to the parent.
            editor->setParent(stage.get());
            editor->setGeometry(stage->rect());
            if (prepare) {
                // The steps act on an editor that is already shown and settled; without steps the
                // stage is returned unshown.
                stage->show();
                settleViews();
                prepare(*editor);
            }
            return stage;
        }};
}

LayoutScene contextEditorScene(const QString& name, AppContext seed, bool isNew)
{
    return {
        QStringLiteral("context editor, %1").arg(name), [seed, isNew]() -> std::unique_ptr<QWidget> {
            auto stage = std::make_unique<CollectionsStage>();
            stage->resize(480, 600);
            ContextEditor::Inputs inputs;
            inputs.seed = seed;
            inputs.isNew = isNew;
            inputs.allCollections = stage->collections->collections();
            inputs.knownApps = kApps;
            // A fixed answer in place of a count over the stage's history: one app with 42 clips.
            inputs.historyAppTallies = [] { return QList<SourceAppTally> {{{"org.mozilla.firefox", "Firefox"}, 42}}; };
            ContextEditor::Callbacks callbacks;
            callbacks.onDelete = [] {};
            auto* editor = new ContextEditor(std::move(inputs), std::move(callbacks));
            editor->setParent(stage.get());
            editor->setGeometry(stage->rect());
            return stage;
        }};
}

SmartCollection collection(const QString& name, CollectionKind kind, CollectionRule rule)
{
    SmartCollection c;
    c.id = QUuid::createUuid();
    c.name = name;
    c.kind = kind;
    c.rule = std::move(rule);
    c.colorID = QStringLiteral("green");
    return c;
}

AppContext contextSeed()
{
    AppContext seed;
    seed.id = QUuid::createUuid();
    seed.appBundleID = QStringLiteral("org.gnome.TextEditor");
    seed.appName = QStringLiteral("Text Editor");
    seed.name = seed.appName;
    return seed;
}

} // namespace

TEST_F(TranslatedLayout, CollectionsMenuAndPicker)
{
    expectEverythingFits({menuScene(1, false), menuScene(1, true), menuScene(1.25, true), pickerScene(QString()),
        pickerScene(QStringLiteral("Groceries"))});
}

TEST_F(TranslatedLayout, CollectionAndContextEditors)
{
    // A new collection has an id and a kind but no name and no rule of its own.
    SmartCollection fresh;
    fresh.id = QUuid::createUuid();
    fresh.kind = CollectionKind::manual;
    const SmartCollection simple = collection(
        QStringLiteral("Invoices"), CollectionKind::smart, CollectionRule::simple(QStringLiteral("invoice")));
    // Covers three kinds of test, the image one negated, joined so that a single match is enough.
    const SmartCollection advanced = collection(QStringLiteral("Invoices"), CollectionKind::smart,
        CollectionRule::advanced(GroupOperator::any,
            {condition(ConditionTest::contentContains(QStringLiteral("invoice"))),
                condition(ConditionTest::typeIs(ClipboardContentType::Image), true),
                condition(
                    ConditionTest::sourceAppIs(QStringLiteral("org.mozilla.firefox"), QStringLiteral("Firefox")))}));
    AppContext existing = contextSeed();
    existing.includesAllClips = true;
    existing.kinds = {ClipboardContentType::Image, ClipboardContentType::Link};
    existing.extraRule = CollectionRule::advanced(GroupOperator::all,
        {condition(ConditionTest::contentContains(QStringLiteral("TODO"))), condition(ConditionTest::hasNote(), true)});
    expectEverythingFits({collectionEditorScene(QStringLiteral("new"), 480, true, fresh),
        collectionEditorScene(QStringLiteral("simple rule"), 480, false, simple),
        collectionEditorScene(QStringLiteral("three conditions"), 480, false, advanced),
        collectionEditorScene(QStringLiteral("three conditions"), 360, false, advanced),
        collectionEditorScene(QStringLiteral("new, its rule opened to advanced"), 480, true, fresh,
            [](CollectionEditor& editor) {
                // The seed is manual, so the kind is switched to smart before its rule is opened
                // to advanced.
                editor.selectKind(CollectionKind::smart);
                editor.toggleAdvanced();
            }),
        collectionEditorScene(QStringLiteral("two conditions added"), 480, false, advanced,
            [](CollectionEditor& editor) {
                // The seed brings three conditions, so the editor is checked with five.
                editor.ruleBuilder()->addCondition();
                editor.ruleBuilder()->addCondition();
            }),
        contextEditorScene(QStringLiteral("new"), contextSeed(), true),
        contextEditorScene(QStringLiteral("existing"), existing, false)});
}
