/*
 * Checks the strip of narrowing chips inside a shown root view over the real model. Each test
 * narrows the search through the model, drains the main thread so that the strip catches up,
 * clicks a child widget found by its object name, and then reads both the model and the strip. The
 * callback log is not used here.
 */
#include "popup/views/root/ScopeBarSlot.h"

#include "RootViewTestSupport.h"
#include "popup/views/header/ScopeBar.h"
#include "popup/views/header/ScopeBarChipView.h"

namespace tovanel::testing {
namespace {

const PasteTargetApp kEditor {"org.example.Editor", "Editor"};

class ScopeBarSlotTest : public RootViewFixture {
protected:
    // The base fixture has already built root and its panel, so both can be used here. The
    // collection is added up front because the tests activate it by its id.
    ScopeBarSlotTest()
    {
        work = manualCollection("Work");
        collections->add(work);
        show();
        bar = installScopeBar(*root);
    }

    // Asks whether the bar or a parent below the window is hidden, leaving the window's own
    // visibility out of the answer.
    bool stripShown() const { return bar->isVisibleTo(root->window()); }
    QWidget* chip(const char* layer) const
    {
        return bar->findChild<QWidget*>(QStringLiteral("scope.bar.chip.") + QLatin1String(layer));
    }
    void clickChild(const QString& name)
    {
        // Looked up anew for every click, since a chip can disappear once its narrowing is gone.
        QWidget* widget = bar->findChild<QWidget*>(name);
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(widget, nullptr) << name.toStdString();
        click(widget);
        drainMainThread();
    }
    static void click(QWidget* widget)
    {
        const QPoint at = widget->rect().center();
        // Sent straight to the widget, bypassing hit testing. The last button argument is the
        // state after the event: left held on press, none on release.
        QMouseEvent down(
            QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &down);
        QMouseEvent up(
            QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &up);
    }

    SmartCollection work;
    ScopeBar* bar = nullptr;
};

TEST_F(ScopeBarSlotTest, EachChipTakesBackItsOwnNarrowingAndTheStripFollows)
{
    EXPECT_FALSE(stripShown());
    model->search().changeSourceScope(PopupSourceScope::forApp(kEditor));
    drainMainThread();
    EXPECT_FALSE(stripShown()) << "a lone application scope shows no strip";

    model->search().activateCollection(work.id);
    model->search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Text));
    drainMainThread();
    ASSERT_TRUE(stripShown());
    // One chip each for the application scope, the collection and the kind.
    EXPECT_EQ(bar->chipViews().size(), 3);

    clickChild("scope.bar.chip.collection");
    EXPECT_FALSE(model->search().activeCollectionID().has_value());
    EXPECT_TRUE(model->search().sourceScope().has_value());
    EXPECT_FALSE(model->search().filter().isAll());
    EXPECT_EQ(chip("collection"), nullptr);

    // Puts the collection back, so that the next click has two other narrowings to leave alone.
    model->search().activateCollection(work.id);
    drainMainThread();
    clickChild("scope.bar.chip.scope"); // leaves the scope, keeps the collection and the kind
    EXPECT_FALSE(model->search().sourceScope().has_value());
    EXPECT_TRUE(model->search().activeCollectionID().has_value());
    EXPECT_FALSE(model->search().filter().isAll());
    EXPECT_TRUE(stripShown()) << "collection and kind without a scope: two chips, no controls";
    EXPECT_EQ(bar->findChild<QWidget*>("scope.bar.close"), nullptr);

    clickChild("scope.bar.chip.type");
    EXPECT_TRUE(model->search().filter().isAll());
    EXPECT_FALSE(stripShown()) << "the lone collection left collapses the strip";
}

TEST_F(ScopeBarSlotTest, ThePencilOpensTheContextEditorAndTheCrossLeavesTheScope)
{
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = kEditor.bundleID;
    context.appName = kEditor.name;
    context.name = "Writing";
    context.includesAllClips = true;
    // Stored before the scope names its id, so the id refers to a known context.
    contexts->upsert(context);
    model->search().changeSourceScope(PopupSourceScope::forContext(context.id, kEditor));
    model->search().activateCollection(work.id);
    drainMainThread();
    ASSERT_TRUE(stripShown());
    EXPECT_EQ(bar->inputs().editLabel, "Edit Context");

    clickChild("scope.bar.edit");
    ASSERT_TRUE(model->collectionEditing().editingContext().has_value());
    EXPECT_EQ(model->collectionEditing().editingContext()->id, context.id);
    // The editor is closed again so that the cross is clicked without it open.
    model->collectionEditing().closeContextEditor();

    clickChild("scope.bar.close");
    EXPECT_FALSE(model->search().sourceScope().has_value());
    EXPECT_TRUE(model->search().activeCollectionID().has_value());
    // Only the collection is left, and one narrowing alone shows no strip.
    EXPECT_FALSE(stripShown());
}

} // namespace
} // namespace tovanel::testing
