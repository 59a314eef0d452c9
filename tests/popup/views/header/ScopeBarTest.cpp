#include "popup/views/header/ScopeBar.h"

#include "HeaderTestSupport.h"
#include "popup/views/header/ScopeBarChipView.h"
#include "popup/views/header/ScopeBarInputs.h"
#include "popup/views/header/ScopeBarLabels.h"
#include "ui/FadeSnapshot.h"
#include "ui/HintCenter.h"
#include "ui/PopTransition.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QVBoxLayout>

using namespace tovanel;
using namespace tovanel::testing;

namespace {

using ScopeBarMeasure::StripTier;

const PasteTargetApp kEditor {"org.example.Editor", "Editor"};

// Hint delays the test lets run out by hand. The list is shared, so a piece deleted after the test still finds it.
struct ManualDelays {
    using Pending = std::vector<std::function<void()>*>;
    struct Delay final : HintDelay {
        explicit Delay(std::shared_ptr<Pending> pending)
            : pending(std::move(pending))
        {
            this->pending->push_back(&fire);
        }
        ~Delay() override { std::erase(*pending, &fire); }
        void start(std::function<void()> f) override { fire = std::move(f); }
        void cancel() override { fire = nullptr; }
        bool isPending() const override { return fire != nullptr; }
        std::shared_ptr<Pending> pending;
        std::function<void()> fire;
    };
    HintDelayFactory factory()
    {
        return [pending = pending] { return std::make_unique<Delay>(pending); };
    }
    void elapse()
    {
        for (std::function<void()>* fire : Pending(*pending)) {
            if (*fire)
                std::exchange(*fire, nullptr)();
        }
    }
    std::shared_ptr<Pending> pending = std::make_shared<Pending>();
};

ScopeBarInputs twoChips(const QString& collectionName = QStringLiteral("Work"))
{
    ScopeBarInputs inputs;
    inputs.state.chips = {{ScopeBarLayer::scope, ScopeBarChip::AppScope {kEditor.bundleID, kEditor.name}},
        {ScopeBarLayer::collection, ScopeBarCollectionFace {CollectionKind::manual, std::nullopt, collectionName}}};
    inputs.state.showsControls = true;
    inputs.chipHints = {"Switch to All Clips (⌘B)", "Remove " + collectionName};
    inputs.clearHint = "Switch to All Clips (⌘B)";
    inputs.editHint = "Edit Context (⇧⌘B)";
    inputs.editLabel = "Set Up Context…";
    inputs.canEditContext = true;
    return inputs;
}

class ScopeBarTest : public ::testing::Test {
protected:
    ScopeBarTest()
    {
        ViewEnvironment::setOverride(&bar, [this](ViewEnvironment& environment) {
            environment.hintCenter = &hints;
            environment.reduceMotion = reduceMotion;
        });
        bar.resize(600, bar.sizeHint().height());
    }
    // The pieces the strip retired are deleted with the test's own objects still there.
    ~ScopeBarTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    HintCenter hints;
    bool reduceMotion = true;
    ManualDelays delays;
    QList<ScopeBarLayer> removed;
    int edits = 0;
    int clears = 0;
    ScopeBar bar {{[this](ScopeBarLayer layer) { removed.append(layer); }, [this] { ++edits; }, [this] { ++clears; }},
        nullptr, delays.factory()};
};

} // namespace

TEST_F(ScopeBarTest, ChipsRemoveTheirNarrowingAndTheControlsEditOrLeaveTheScope)
{
    bar.setInputs(twoChips());
    bar.show();
    const QList<ScopeBarChipView*> chips = bar.chipViews();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0]->objectName(), "scope.bar.chip.scope");
    EXPECT_EQ(chips[1]->objectName(), "scope.bar.chip.collection");
    EXPECT_EQ(chips[0]->accessibleName(), "Switch to All Clips (Ctrl+B)");
    click(chips[1]);
    click(chips[0]);
    EXPECT_EQ(removed, (QList<ScopeBarLayer> {ScopeBarLayer::collection, ScopeBarLayer::scope}));

    auto* edit = bar.findChild<QWidget*>("scope.bar.edit");
    auto* close = bar.findChild<QWidget*>("scope.bar.close");
    ASSERT_TRUE(edit && close);
    EXPECT_EQ(edit->accessibleName(), "Set Up Context…");
    EXPECT_EQ(close->accessibleName(), "Switch to All Clips");
    EXPECT_LT(edit->x(), close->x());
    EXPECT_LE(bar.chipRegion()->geometry().right(), edit->x()); // the controls keep their size; the chips give way
    click(edit);
    click(close);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(clears, 1);

    // Without the context editor the pencil is left out rather than leading nowhere.
    ScopeBarInputs noEditor = twoChips();
    noEditor.canEditContext = false;
    bar.setInputs(noEditor);
    EXPECT_EQ(bar.findChild<QWidget*>("scope.bar.edit"), nullptr);
    EXPECT_NE(bar.findChild<QWidget*>("scope.bar.close"), nullptr);
}

TEST_F(ScopeBarTest, HoveringAChipShowsTheCrossAndItsHintAfterTheDelay)
{
    bar.setInputs(twoChips());
    bar.show();
    ScopeBarChipView* chip = bar.chipViews().at(0);
    EXPECT_DOUBLE_EQ(chip->crossFade(), 0);
    chip->setHovering(true);
    EXPECT_DOUBLE_EQ(chip->crossFade(), 1) << "under reduce motion the cross replaces the icon at once";

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(chip, &enter);
    EXPECT_FALSE(hints.payload().has_value()) << "nothing before the delay";
    delays.elapse();
    ASSERT_TRUE(hints.payload().has_value());
    EXPECT_EQ(hints.payload()->text, "Switch to All Clips (Ctrl+B)");

    // A chip keeps its view, and its hover, while the others change.
    ScopeBarInputs changed = twoChips(QStringLiteral("Home"));
    bar.setInputs(changed);
    EXPECT_EQ(bar.chipViews().at(0), chip);
    EXPECT_TRUE(chip->isHovering());
}

TEST_F(ScopeBarTest, TheTierIsDecidedOnlyWhenTheWidthMovesByMoreThanHalfAPoint)
{
    bar.setInputs(twoChips()); // not shown yet: the strip reports no width of its own
    EXPECT_EQ(bar.tier(), StripTier::full);
    const double needed = ScopeBarMeasure::estimatedChipsWidth(bar.inputs().state.chips, 1);
    ASSERT_TRUE(bar.updateChipRegionWidth(needed - 0.25));
    EXPECT_EQ(bar.tier(), StripTier::iconOnly);
    EXPECT_FALSE(bar.updateChipRegionWidth(needed + 0.25)); // moved by exactly 0.5
    EXPECT_EQ(bar.tier(), StripTier::iconOnly);
    EXPECT_TRUE(bar.updateChipRegionWidth(needed + 0.35));
    EXPECT_EQ(bar.tier(), StripTier::full);

    // On screen, the strip reports its region's width, and again after every resize.
    bar.show();
    EXPECT_EQ(bar.tier(), StripTier::full);
    bar.resize(150, bar.height());
    EXPECT_EQ(bar.tier(), StripTier::summary);
    EXPECT_LE(bar.chipRegionWidth(), 150 - 24 - 6);
}

TEST_F(ScopeBarTest, TheSummaryChipIsOneElementNamedByTheLabelsItStandsFor)
{
    bar.setInputs(twoChips());
    bar.resize(130, bar.height());
    bar.show();
    ASSERT_EQ(bar.tier(), StripTier::summary);
    EXPECT_TRUE(bar.chipViews().isEmpty());
    auto* summary = bar.findChild<QWidget*>("scope.bar.summary");
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->accessibleName(), "Editor, Work");
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(summary);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->childCount(), 0);
    EXPECT_EQ(element->text(QAccessible::Name), "Editor, Work");
}

TEST_F(ScopeBarTest, ContextPillsInTheIconTierKeepTheirIconsAndCountTheRest)
{
    ScopeBarInputs inputs = twoChips();
    inputs.state.chips = {{ScopeBarLayer::scope, ScopeBarChip::ContextScope {"Writing"}}};
    inputs.chipHints = {"Switch to All Clips (⌘B)"};
    inputs.state.sourcePills = {{ContextStripPill::AllClips {}}, {ContextStripPill::OwnApp {"o", "Own"}},
        {ContextStripPill::App {"a", "A"}}, {ContextStripPill::App {"b", "B"}}, {ContextStripPill::Overflow {3}}};
    inputs.state.sourceSummaryCount = 7;
    bar.setInputs(inputs);
    bar.show();
    ASSERT_EQ(bar.tier(), StripTier::full);
    for (int p = 0; p < 5; ++p)
        EXPECT_NE(bar.findChild<QWidget*>(QStringLiteral("scope.bar.source.%1").arg(p)), nullptr) << p;
    EXPECT_EQ(bar.findChild<QWidget*>("scope.bar.source.0")->accessibleName(), "Set Up Context…");
    click(bar.findChild<QWidget*>("scope.bar.source.2"));
    EXPECT_EQ(edits, 1);

    // The region is the strip less its 12-point sides, the two 18-point controls with 2 between, and 6 before them.
    bar.resize(68 + 6 * 40 + 40, bar.height());
    ASSERT_EQ(bar.tier(), StripTier::iconOnly);
    EXPECT_NE(bar.findChild<QWidget*>("scope.bar.source.3"), nullptr);
    EXPECT_EQ(bar.findChild<QWidget*>("scope.bar.source.4"), nullptr);
    auto* plus = bar.findChild<QWidget*>("scope.bar.plus");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->accessibleName(), "All Clips, Own, A, B, +3");

    bar.resize(68 + 6 * 40 + 39, bar.height());
    ASSERT_EQ(bar.tier(), StripTier::summary);
    EXPECT_EQ(bar.chipViews().size(), 1); // the chip stays, as an icon
    EXPECT_FALSE(bar.chipViews().at(0)->showsLabel());
    EXPECT_EQ(bar.findChild<QWidget*>("scope.bar.summary")->accessibleName(), "All Clips, Own, A, B, +3");
}

TEST_F(ScopeBarTest, AVeryLongNameIsCutAndTheStripStaysOneLine)
{
    const QString name(10000, u'W');
    bar.setInputs(twoChips(name));
    bar.show();
    const QString cut = bar.labels().cut(name, 1);
    EXPECT_TRUE(cut.endsWith(u'…'));
    EXPECT_LE(QFontMetricsF(uiFont(10)).horizontalAdvance(cut), 72);
    ScopeBarChipView* chip = bar.chipViews().at(1);
    EXPECT_LE(chip->sizeHint().width(), 72 + 12 + 4 + 20 + 2);
    EXPECT_EQ(chip->height(), chip->sizeHint().height());
    EXPECT_EQ(bar.height(), 28);
    const int measured = bar.labels().measuredCount(); // one per label shown
    bar.grab();
    bar.setInputs(twoChips(name + u'W'));
    bar.setInputs(twoChips(name));
    bar.grab();
    EXPECT_EQ(bar.labels().measuredCount(), measured + 1) << "a label is measured once while the strip lives";
}

// The strip in a column as the root view holds it: shown while it has chips, above what it narrows.
TEST(ScopeBarStrip, ComesInFromItsTopEdgeAndLeavesToItWithAFade)
{
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new ScopeBar({}, &column);
    layout->addWidget(bar);
    layout->addWidget(new QWidget(&column), 1);
    bar->hide();
    QObject::connect(bar, &ScopeBar::hasChipsChanged, bar, [bar] { bar->setVisible(bar->hasChips()); });
    bool reduceMotion = false;
    bool armed = true;
    ViewEnvironment::setOverride(&column, [&](ViewEnvironment& environment) {
        environment.reduceMotion = reduceMotion;
        environment.animationsArmed = armed;
    });
    column.resize(500, 300);
    column.show();
    const auto running = [](QObject* owner) -> PopTransition* {
        for (PopTransition* transition : owner->findChildren<PopTransition*>(QString(), Qt::FindDirectChildrenOnly))
            if (transition->snapshot()->isVisible())
                return transition;
        return nullptr;
    };

    // In: on screen and laid out at once, drawn only by its picture, which starts one strip higher, unscaled, unseen.
    bar->setInputs(twoChips());
    ASSERT_TRUE(bar->isVisible());
    PopTransition* entrance = running(bar);
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->snapshot()->geometry(), QRect(0, 0, 500, 28));
    EXPECT_EQ(entrance->snapshot()->offsetY(), -28);
    EXPECT_EQ(entrance->snapshot()->scale(), 1);
    EXPECT_EQ(entrance->snapshot()->opacity(), 0);
    EXPECT_NE(bar->graphicsEffect(), nullptr);
    entrance->finish();
    EXPECT_EQ(bar->graphicsEffect(), nullptr);

    // Out: hidden at once (the column closes up), its last picture left in its place to slide up and fade.
    bar->setInputs({});
    EXPECT_TRUE(bar->isHidden());
    PopTransition* exit = running(&column);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->snapshot()->geometry(), QRect(0, 0, 500, 28));
    EXPECT_EQ(exit->snapshot()->offsetY(), 0);
    EXPECT_EQ(exit->snapshot()->opacity(), 1);
    EXPECT_TRUE(bar->chipViews().isEmpty()) << "the chips go with the strip, without transitions of their own";
    exit->finish();

    // Under reduce motion a fade alone; while the popup's animations are not armed, at once.
    reduceMotion = true;
    bar->setInputs(twoChips());
    entrance = running(bar);
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->snapshot()->offsetY(), 0);
    entrance->finish();
    bar->setInputs({});
    ASSERT_NE(running(&column), nullptr);
    running(&column)->finish();
    armed = false;
    bar->setInputs(twoChips());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(running(bar), nullptr);
    EXPECT_EQ(bar->graphicsEffect(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ScopeBarLabels, CutsAtGraphemeBoundariesWithAFakeMeasure)
{
    // Ten points per UTF-16 unit: a grapheme of several units is wide and must stay whole or go whole.
    const TextWidth measure = [](const QString& text) { return 10.0 * text.size(); };
    struct Case {
        QString label;
        double scale;
        QString expected;
    };
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // 8 units, one grapheme
    const QList<Case> cases {
        {"Short", 1, "Short"}, {"abcdefgh", 1, "abcdef…"}, // 80 > 72; six letters and the ellipsis are 70
        {QStringLiteral("abcde\u0301fgh"), 1, QStringLiteral("abcde\u0301…")}, {"ab" + family + "cd", 1, "ab…"},
        {family + family, 1, "…"}, {"abcdefgh", 0.9, "abcdef…"}, // compact counts as 1
        {"abcdefghij", 1.15, "abcdefg…"}, // 82.8 points
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScopeBarLabels::truncatedLabel(c.label, c.scale, measure), c.expected) << c.label.toStdString();
}

TEST_F(HeaderFixture, ScopeBarInputsGatherTheModelAndTheEditHintsProbe)
{
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = kEditor.bundleID;
    context.appName = kEditor.name;
    context.name = "Writing";
    context.includesAllClips = true;
    context.includesOwnClips = false;
    const SmartCollection gone = manualCollection("Gone");
    context.collectionIDs = {gone.id}; // never added: left out of the pills and the count
    contexts = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {context}, nullptr);
    ClipboardEntry picture = item("", false, ClipboardContentType::Image);
    ClipboardEntry words = item("words");
    setHistory({picture, words});
    makeModel();

    model->search().setSourceScope(PopupSourceScope::forContext(context.id, kEditor));
    ScopeBarInputs inputs = scopeBarInputsFromModel(*model, settings);
    EXPECT_EQ(inputs.state.chips.size(), 1);
    EXPECT_EQ(inputs.state.sourcePills, QList<ContextStripPill> {ContextStripPill {ContextStripPill::AllClips {}}});
    EXPECT_EQ(inputs.state.sourceSummaryCount, 1);
    EXPECT_TRUE(inputs.state.editsExistingContext);
    EXPECT_EQ(inputs.editLabel, "Edit Context");
    EXPECT_EQ(inputs.chipHints, QStringList {"Switch to All Clips (⌘B)"});

    // An image without recognised text is not editable; text is; an unknown id is not.
    EXPECT_FALSE(scopeBarSelectionIsEditable(*model, picture.id));
    EXPECT_TRUE(scopeBarSelectionIsEditable(*model, words.id));
    EXPECT_FALSE(scopeBarSelectionIsEditable(*model, QUuid::createUuid()));
    EXPECT_FALSE(scopeBarSelectionIsEditable(*model, std::nullopt));

    // The feed hands over once per turn after a change.
    int applied = 0;
    ScopeBarFeed feed(*model, settings, [&applied](const ScopeBarInputs&) { ++applied; });
    model->search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
    model->search().setQuery("x");
    EXPECT_EQ(applied, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(applied, 1);

    // The selection is read by the edit hint alone: a move hands over while the scope's strip carries the hint, and
    // not once the kind chip is all that is left.
    for (const bool scoped : {true, false}) {
        SCOPED_TRACE(scoped ? "scoped" : "kind chip only");
        if (!scoped) {
            model->search().changeSourceScope(std::nullopt);
            QCoreApplication::processEvents();
        }
        const int before = applied;
        model->selection().setSelectedID(words.id);
        model->selection().setSelectedID(picture.id);
        QCoreApplication::processEvents();
        EXPECT_EQ(applied, before + (scoped ? 1 : 0));
    }
}
