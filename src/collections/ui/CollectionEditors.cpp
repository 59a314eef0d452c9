/*
 * Gives the popup one full-size layer for the collection editor and one for the context editor.
 * Each layer gets two functions from install: one names what the model has under edit, the other
 * builds an editor for it. When the model signals a change, the layer's sync compares that name
 * with the one it last showed and swaps the editor if they differ. Save, Cancel and Delete call
 * the model and leave the layer alone, so an editor goes away through the same signal that brought
 * it.
 */
#include "collections/ui/CollectionEditors.h"

#include "collections/CollectionStore.h"
#include "collections/ui/CollectionEditor.h"
#include "collections/ui/ContextEditor.h"
#include "popup/model/PopupModel.h"
#include "popup/views/root/PopupRootView.h"

#include <QPointer>

namespace tovanel {

namespace {

// The layer of one editor: it fills the popup and holds the editor of the current opening, if any.
class EditorLayer final : public QWidget {
public:
    using Make = std::function<EditorCard*()>;
    using Key = std::function<QString()>;

    EditorLayer(Make make, Key key)
        : m_make(std::move(make))
        , m_key(std::move(key))
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

    // A new opening gets a new editor; a closed one none.
    void sync()
    {
        const QString key = m_key();
        // A repeated signal for the same id keeps the present editor and whatever the user has
        // typed in it.
        if (key == m_shownKey)
            return;
        if (m_editor) {
            // Hidden at once but destroyed later, since sync may be running inside a callback of
            // this very editor.
            m_editor->hide();
            m_editor->deleteLater();
            m_editor = nullptr;
        }
        // Stored before the editor is built, so a sync that arrives during building finds the key
        // unchanged and returns.
        m_shownKey = key;
        if (key.isEmpty())
            return;
        m_editor = m_make();
        m_editor->setParent(this);
        m_editor->setGeometry(rect());
        // Qt hides a widget when its parent changes, so the editor has to be shown explicitly.
        m_editor->show();
    }
    EditorCard* editor() const { return m_editor; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (m_editor)
            m_editor->setGeometry(rect());
    }

private:
    Make m_make;
    Key m_key;
    QString m_shownKey;
    QPointer<EditorCard> m_editor;
};

} // namespace

void CollectionEditors::install(PopupRootView& root, std::function<void(const QString&)> perfMark)
{
    PopupModel& model = root.model();
    AppSettings& settings = root.settings();
    // The context editor asks the root for its tallies later on, when the root may be gone.
    QPointer<PopupRootView> guard(&root);

    auto* collectionLayer = new EditorLayer(
        [&model, &settings, perfMark]() -> EditorCard* {
            // Dereferenced without a test because sync calls this function after the key function
            // has found something under edit.
            const CollectionEditing::EditingCollection& editing = *model.collectionEditing().editing();
            CollectionEditor::Callbacks callbacks;
            callbacks.onSave
                = [&model](const SmartCollection& collection) { model.collectionEditing().saveCollection(collection); };
            callbacks.onCancel = [&model] { model.collectionEditing().closeCollectionEditor(); };
            if (!editing.isNew) {
                // A copy of the id, so Delete names the collection this editor was opened for even
                // if the model's state has moved on.
                const QUuid id = editing.seed.id;
                callbacks.onDelete = [&model, id] { model.collectionEditing().deleteEditingCollection(id); };
            }
            auto* editor
                = new CollectionEditor(editing.isNew, editing.seed, editing.knownApps, settings, std::move(callbacks));
            editor->perfMark = perfMark;
            return editor;
        },
        [&model] {
            return model.collectionEditing().editing() ? model.collectionEditing().editing()->id.toString() : QString();
        });
    root.setLayerWidget(PopupRootView::Layer::collectionEditor, collectionLayer);
    QObject::connect(&model.collectionEditing(), &CollectionEditing::editingChanged, collectionLayer,
        [collectionLayer] { collectionLayer->sync(); });
    // The signal reports later changes; this call picks up an edit that was already open at
    // install.
    collectionLayer->sync();

    auto* contextLayer = new EditorLayer(
        [&model, guard, perfMark]() -> EditorCard* {
            ContextEditor::Inputs inputs;
            inputs.seed = *model.collectionEditing().editingContext();
            inputs.isNew = model.collectionEditing().isEditingNewContext();
            if (CollectionStore* store = model.collections()) {
                inputs.allCollections = store->collections();
                inputs.collectionsKnown = store->knownCollectionIDs().has_value();
            } else {
                inputs.collectionsKnown = false;
            }
            inputs.knownApps = model.collectionEditing().contextEditorKnownApps();
            // Passed as a function, so the tallies are read when asked for; once the root is gone
            // the list is empty.
            inputs.historyAppTallies
                = [guard] { return guard ? guard->historyAppTallies() : QList<SourceAppTally> {}; };
            ContextEditor::Callbacks callbacks;
            callbacks.onSave = [&model](const AppContext& context) { model.collectionEditing().saveContext(context); };
            callbacks.onCancel = [&model] { model.collectionEditing().closeContextEditor(); };
            if (!inputs.isNew) {
                // Copied before inputs, which owns the seed, is moved into the editor.
                const QUuid id = inputs.seed.id;
                callbacks.onDelete = [&model, id] { model.collectionEditing().deleteContext(id); };
            }
            auto* editor = new ContextEditor(std::move(inputs), std::move(callbacks));
            editor->perfMark = perfMark;
            return editor;
        },
        [&model] {
            return model.collectionEditing().editingContext()
                ? model.collectionEditing().editingContext()->id.toString()
                : QString();
        });
    root.setLayerWidget(PopupRootView::Layer::contextEditor, contextLayer);
    QObject::connect(&model.collectionEditing(), &CollectionEditing::editingContextChanged, contextLayer,
        [contextLayer] { contextLayer->sync(); });
    contextLayer->sync();
}

} // namespace tovanel
