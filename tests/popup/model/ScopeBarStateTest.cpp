/*
 * Checks the bar that tells how the popup's list is narrowed, from its contents to its width and
 * wording. A scope, a collection and a kind filter become chips in that order, and a context
 * standing alone also lists its sources as pills. Width estimates of chips and pills then choose
 * between the full strip, icons and a one-line summary. The hint texts are built from the current
 * key bindings, so they change when a command is rebound.
 */
#include "popup/model/header/ScopeBarState.h"

#include "core/keys/PopupShortcut.h"
#include "popup/model/header/ScopeBarMeasure.h"
#include "popup/model/header/ScopeBarTexts.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using Pill = ContextStripPill;
using Face = ScopeBarCollectionFace;
using namespace ScopeBarMeasure;

const PasteTargetApp kEditor {"org.example.Editor", "Editor"};

// Has no sources at all: own clips are switched off, so a test that counts pills sees just what it
// adds.
AppContext editorContext()
{
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = kEditor.bundleID;
    context.appName = kEditor.name;
    context.name = QStringLiteral("Writing");
    context.includesOwnClips = false;
    return context;
}

SmartCollection collection(const QString& name, CollectionKind kind = CollectionKind::manual)
{
    SmartCollection out;
    out.id = QUuid::createUuid();
    out.name = name;
    out.kind = kind;
    return out;
}

const ClipboardFilter kAll = ClipboardFilter::all();
const ClipboardFilter kImages = ClipboardFilter::ofKind(ClipboardContentType::Image);
const Face kWork {CollectionKind::manual, QStringLiteral("blue"), QStringLiteral("Work")};

// The identifiers carry a prefix for the layer, so one comparison checks which chips there are and
// their order.
QStringList chipIDs(const ScopeBarState& state)
{
    QStringList ids;
    for (const ScopeBarChip& chip : state.chips)
        ids.append(chip.id());
    return ids;
}

TEST(ScopeBarState, ChipsFollowTheNarrowingsAndALoneOneCollapses)
{
    const AppContext context = editorContext();
    const auto app = PopupSourceScope::forApp(kEditor);
    // A context scope also carries its application, which is what the bar falls back to once the
    // context is deleted.
    const auto ctx = PopupSourceScope::forContext(context.id, kEditor);
    struct Case {
        const char* name;
        std::optional<PopupSourceScope> scope;
        std::optional<AppContext> context; // the store's context for the scope's id
        // Decides for an application scope whether the controls edit a saved context or set up a
        // new one.
        bool appHasContext;
        std::optional<Face> active;
        ClipboardFilter filter;
        QStringList ids;
        // Controls need an application or context chip, so a collection with a kind shows chips
        // without them.
        bool controls;
        bool editsExisting;
    };
    // One narrowing alone gives no chips, and two or more give one each. The exception is a
    // context that still exists: it keeps its chip even when alone. A deleted one counts as its
    // application and collapses like it.
    const QList<Case> cases {
        {"nothing", std::nullopt, std::nullopt, false, std::nullopt, kAll, {}, false, false},
        {"application scope alone", app, std::nullopt, false, std::nullopt, kAll, {}, false, false},
        {"collection alone", std::nullopt, std::nullopt, false, kWork, kAll, {}, false, false},
        {"kind alone", std::nullopt, std::nullopt, false, std::nullopt, kImages, {}, false, false},
        {"application and kind", app, std::nullopt, false, std::nullopt, kImages,
            {"scope.app:org.example.Editor", "type:image"}, true, false},
        {"application with a saved context edits it", app, std::nullopt, true, std::nullopt, kImages,
            {"scope.app:org.example.Editor", "type:image"}, true, true},
        {"context without sources stays", ctx, context, true, std::nullopt, kAll, {"scope.ctx"}, true, true},
        {"deleted context alone collapses", ctx, std::nullopt, false, std::nullopt, kAll, {}, false, false},
        {"deleted context shows its application", ctx, std::nullopt, false, std::nullopt, kImages,
            {"scope.app:org.example.Editor", "type:image"}, true, false},
        {"context and collection", ctx, context, true, kWork, kAll, {"scope.ctx", "coll:Work"}, true, true},
        {"all three in order", ctx, context, true, kWork, kImages, {"scope.ctx", "coll:Work", "type:image"}, true,
            true},
        {"collection and kind, no controls", std::nullopt, std::nullopt, false, kWork, kImages,
            {"coll:Work", "type:image"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopeBarState state
            = ScopeBarState::make(c.scope, c.context, {}, {}, c.appHasContext, c.active, c.filter);
        EXPECT_EQ(chipIDs(state), c.ids);
        EXPECT_EQ(state.showsControls, c.controls);
        EXPECT_EQ(state.editsExistingContext, c.editsExisting);
        // The context used here has no sources, so even the case where it stands alone has no
        // pills.
        EXPECT_TRUE(state.sourcePills.isEmpty());
        EXPECT_EQ(state.sourceSummaryCount, 0);
    }
}

TEST(ScopeBarState, ChipTextsAndUntitledCollections)
{
    const AppContext context = editorContext();
    // The kind filter is there to have all three layers present, so that the texts can be checked
    // by index.
    const ScopeBarState state = ScopeBarState::make(PopupSourceScope::forContext(context.id, kEditor), context, {}, {},
        true, Face {CollectionKind::smart, std::nullopt, QString()}, kImages);
    ASSERT_EQ(state.chips.size(), 3);
    EXPECT_EQ(state.chips[0].text(), "Writing");
    EXPECT_EQ(state.chips[1].text(), "Untitled");
    // The identifier is built from the replaced name, not from the empty one.
    EXPECT_EQ(state.chips[1].id(), "coll:Untitled");
    EXPECT_EQ(state.chips[2].text(), "Image");
    // Only an empty name is replaced.
    const ScopeBarState spaces = ScopeBarState::make(std::nullopt, std::nullopt, {}, {}, false,
        Face {CollectionKind::manual, std::nullopt, QStringLiteral("  ")}, kImages);
    // Two spaces are kept as they are: the name isn't trimmed before the check.
    EXPECT_EQ(spaces.chips[0].text(), "  ");
}

TEST(ScopeBarState, SourcePillsSpendTheBudgetInOrder)
{
    // Ten sources: all clips, own clips, three applications, two kinds, two rules and one
    // collection. The first two take half of the four places, two applications take the rest, and
    // 10 - 4 = 6 go into the overflow.
    AppContext full = editorContext();
    full.includesAllClips = true;
    full.includesOwnClips = true;
    full.extraApps = {{"a.one", "One"}, {"a.two", "Two"}, {"a.three", "Three"}};
    full.kinds = {ClipboardContentType::Link, ClipboardContentType::Code};
    const QList<SmartCollection> bound {collection(QString(), CollectionKind::smart)};
    const ScopeBarState::Pills pills = ScopeBarState::contextPills(full, {"rule a", "rule b"}, bound);
    EXPECT_EQ(pills.pills,
        (QList<Pill> {{Pill::AllClips {}}, {Pill::OwnApp {kEditor.bundleID, kEditor.name}},
            {Pill::App {"a.one", "One"}}, {Pill::App {"a.two", "Two"}}, {Pill::Overflow {6}}}));
    // The count covers the hidden sources as well, not just the pills shown.
    EXPECT_EQ(pills.count, 10);
    EXPECT_EQ(pills.pills.last().label(), "+6");

    AppContext kinds = editorContext();
    kinds.kinds = {ClipboardContentType::Text, ClipboardContentType::Link, ClipboardContentType::Code,
        ClipboardContentType::Image};
    EXPECT_EQ(ScopeBarState::contextPills(kinds, {}, {}).pills.size(), 4); // exactly four: no overflow
    kinds.kinds.append(ClipboardContentType::File);
    const ScopeBarState::Pills five = ScopeBarState::contextPills(kinds, {}, {});
    // The overflow pill comes on top of the four places, so a fifth source gives four pills and
    // "+1".
    EXPECT_EQ(five.pills.last(), Pill {Pill::Overflow {1}});
    EXPECT_EQ(five.count, 5);

    const ScopeBarState::Pills rule = ScopeBarState::contextPills(editorContext(), {"contains todo"}, {});
    EXPECT_EQ(rule.pills, QList<Pill> {Pill {Pill::Rule {"contains todo"}}});
    EXPECT_EQ(rule.count, 1);

    // A bound collection's pill is named like the chip: "Untitled" for an empty name.
    const ScopeBarState::Pills named = ScopeBarState::contextPills(editorContext(), {}, bound);
    const Pill untitled {Face {CollectionKind::smart, std::nullopt, "Untitled"}};
    EXPECT_EQ(named.pills, QList<Pill> {untitled});
}

TEST(ScopeBarState, PillsShowOnlyForAContextAlone)
{
    AppContext context = editorContext();
    context.includesAllClips = true;
    const auto scope = PopupSourceScope::forContext(context.id, kEditor);
    const ScopeBarState alone = ScopeBarState::make(scope, context, {}, {}, true, std::nullopt, kAll);
    EXPECT_EQ(alone.sourcePills, QList<Pill> {Pill {Pill::AllClips {}}});
    EXPECT_EQ(alone.sourceSummaryCount, 1);
    // A collection or a kind beside the context takes the pills away, although the context and its
    // sources are unchanged.
    EXPECT_TRUE(ScopeBarState::make(scope, context, {}, {}, true, kWork, kAll).sourcePills.isEmpty());
    EXPECT_TRUE(ScopeBarState::make(scope, context, {}, {}, true, std::nullopt, kImages).sourcePills.isEmpty());
    // An application scope never shows a context's pills.
    EXPECT_TRUE(ScopeBarState::make(PopupSourceScope::forApp(kEditor), context, {}, {}, true, std::nullopt, kImages)
                    .sourcePills.isEmpty());
}

TEST(ScopeBarState, BudgetAndIconTier)
{
    struct Case {
        int middle, rules, reserved, limit;
        // In order: middle pills shown, rules shown, and the number hidden from both.
        ScopeBarState::Budget expected;
    };
    // The room is the limit less the reserved places. Middle pills take it first and rules get
    // what is left. For 5, 2, 2, 4 the room is 2, both places go to middle pills, and 3 + 2 = 5
    // are hidden. For 0, 6, 1, 4 three rules fit and three are hidden.
    const QList<Case> cases {
        {5, 2, 2, 4, {2, 0, 5}},
        {1, 3, 0, 4, {1, 3, 0}},
        {0, 6, 1, 4, {0, 3, 3}},
        {3, 0, 6, 4, {0, 0, 3}}, // more reserved than the limit leaves no room, never a negative one
        {0, 0, 0, 4, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScopeBarState::pillBudget(c.middle, c.rules, c.reserved, c.limit), c.expected)
            << c.middle << " " << c.rules << " " << c.reserved;

    const QList<Pill> pills {
        {Pill::AllClips {}}, {Pill::App {"a", "A"}}, {Pill::App {"b", "B"}}, {Pill::Rule {"r"}}, {Pill::Overflow {3}}};
    const ScopeBarState::IconTier tier = ScopeBarState::iconTier(pills);
    // A rule has no icon, so it drops out at this size. The hidden count joins it to those the
    // overflow already stood for: 1 + 3 = 4.
    EXPECT_EQ(tier.pills, pills.first(3));
    EXPECT_EQ(tier.hiddenCount, 4);
}

TEST(ScopeBarMeasure, EstimatesCountGraphemesAndCapLabels)
{
    // An ASCII character counts 5.5 and any other tested here 10.5, so six letters give 33. The
    // last argument is the cap, set high here to keep it out of the way.
    EXPECT_DOUBLE_EQ(textEstimate("Safari", 1, 1000), 33);
    EXPECT_DOUBLE_EQ(textEstimate("a\r\nb", 1, 1000), 16.5); // CR LF is one narrow character
    EXPECT_DOUBLE_EQ(textEstimate(QStringLiteral("e\u0301"), 1, 1000), 10.5); // one grapheme, not ASCII alone
    EXPECT_DOUBLE_EQ(textEstimate(QStringLiteral("\U0001F600"), 1, 1000), 10.5);
    EXPECT_DOUBLE_EQ(textEstimate(QStringLiteral("漢字漢字漢字漢字漢字"), 1, 1000), 105);
    // A name of many thousand characters stops counting past the cap.
    EXPECT_LT(textEstimate(QString(10000, u'x'), 1, 72), 72 + 5.5 + 0.01);

    const auto chip = [](const QString& name) {
        return ScopeBarChip {ScopeBarLayer::scope, ScopeBarChip::AppScope {"id", name}};
    };
    // The label's 33 and a fixed 36 for the rest of the chip.
    EXPECT_DOUBLE_EQ(estimatedChipsWidth({chip("Safari")}, 1), 69);
    EXPECT_DOUBLE_EQ(estimatedChipsWidth({chip("Safari")}, 0.9), 69); // compact counts as 1
    EXPECT_DOUBLE_EQ(estimatedChipsWidth({chip("Safari")}, 1.15), 69 * 1.15);
    // Twenty letters would take 110, so the label is held to 72.
    EXPECT_DOUBLE_EQ(estimatedChipsWidth({chip("abcdefghijklmnopqrst")}, 1), 72 + 36);
    EXPECT_DOUBLE_EQ(estimatedChipsWidth({chip("漢字漢字漢字漢字漢字")}, 1), 72 + 36);
    // Two chips have one gap of 8 between them.
    EXPECT_DOUBLE_EQ(estimatedChipsWidth({chip("Safari"), chip("Safari")}, 1), 69 * 2 + 8);
    EXPECT_DOUBLE_EQ(estimatedChipsWidth({}, 1), 0);

    // Three characters and 20 of padding. An icon would add 16, as it does for the all-clips pill
    // below.
    EXPECT_DOUBLE_EQ(estimatedPillsWidth({Pill {Pill::Overflow {12}}}, 1), 16.5 + 20); // no icon
    // The rule has no icon: 2 * 5.5 + 20 = 31. A gap of 6 follows, then nine characters with
    // padding and icon.
    EXPECT_DOUBLE_EQ(estimatedPillsWidth({Pill {Pill::Rule {"ab"}}, Pill {Pill::AllClips {}}}, 1),
        (11 + 20) + 6 + (9 * 5.5 + 20 + 16));
}

TEST(ScopeBarMeasure, TierAtAndAroundItsBoundaries)
{
    struct Case {
        int count;
        double available, needed, scale;
        StripTier expected;
    };
    // Content that fits exactly is still full. Below that, icons need 160 for three items and 120
    // for two, and anything narrower gets the summary. The icon width grows with a scale above 1
    // but doesn't shrink below it.
    const QList<Case> cases {
        {0, 1, 500, 1, StripTier::full},
        {3, 200, 200, 1, StripTier::full},
        {3, 199.9, 200, 1, StripTier::iconOnly},
        {3, 160, 300, 1, StripTier::iconOnly},
        {3, 159.9, 300, 1, StripTier::summary},
        {2, 120, 300, 1, StripTier::iconOnly},
        {2, 119, 300, 1, StripTier::summary},
        {2, 120, 300, 1.15, StripTier::summary}, // 138 needed at the large size
        {2, 120, 300, 0.9, StripTier::iconOnly},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stripTier(c.count, c.available, c.needed, c.scale), c.expected) << c.count << " " << c.available;

    // Not measured yet: full, whatever the content.
    ScopeBarState state;
    state.chips = {{ScopeBarLayer::scope, ScopeBarChip::AppScope {"id", "Editor"}},
        {ScopeBarLayer::type, ScopeBarChip::Type {ClipboardContentType::Image}}};
    EXPECT_EQ(tierFor(state, 0, 1), StripTier::full);
    // The two chips are estimated at 69 + 8 + 63.5 = 140.5, so 130 is too narrow for the full
    // strip but enough for two icons, which need 120.
    EXPECT_EQ(tierFor(state, 130, 1), StripTier::iconOnly);
    EXPECT_EQ(tierFor(state, 100, 1), StripTier::summary);
    // Pills add their row and the separator.
    const double chipsOnly = estimatedChipsWidth(state.chips, 1);
    // Exactly the estimated width still counts as fitting.
    EXPECT_EQ(tierFor(state, chipsOnly, 1), StripTier::full);
    state.sourcePills = {Pill {Pill::AllClips {}}};
    EXPECT_NE(tierFor(state, chipsOnly, 1), StripTier::full);
}

PopupChord chord(const QString& key, bool command, bool option = false, bool shift = false)
{
    PopupChord out;
    out.key = key;
    out.command = command;
    out.option = option;
    out.shift = shift;
    return out;
}

TEST(ScopeBarTexts, HintsNameTheLiveChord)
{
    using namespace ScopeBarTexts;
    // Tells which commands would act at the moment. With these values keepOnTop acts and findNext
    // doesn't, which the last two cases rely on.
    const Probe probe {true, true, true, false, true};
    struct Case {
        const char* name;
        std::function<void(PopupBindings&)> bind;
        QString clearHint;
        QString editHintExisting;
    };
    // The edit chord isn't bound by itself: it is the scope command's chord with Shift added, so
    // it follows a rebinding and vanishes with an unbound one. The hint drops the key as well when
    // another command that would act holds that chord.
    const QList<Case> cases {
        {"default", [](PopupBindings&) {}, "Switch to All Clips (⌘B)", "Edit Context (⇧⌘B)"},
        {"rebound", [](PopupBindings& b) { b.setOverride(chord("b", true, true), PopupShortcut::scopePreviousApp); },
            "Switch to All Clips (⌥⌘B)", "Edit Context (⌥⇧⌘B)"},
        {"unbound", [](PopupBindings& b) { b.setOverride(PopupChord(), PopupShortcut::scopePreviousApp); },
            "Switch to All Clips", "Edit Context"},
        // The scope command on the shifted chord itself: pressing it switches the scope, so the edit hint names no key.
        {"shifted",
            [](PopupBindings& b) { b.setOverride(chord("b", true, false, true), PopupShortcut::scopePreviousApp); },
            "Switch to All Clips (⇧⌘B)", "Edit Context"},
        {"taken and acting",
            [](PopupBindings& b) { b.setOverride(chord("b", true, false, true), PopupShortcut::keepOnTop); },
            "Switch to All Clips (⌘B)", "Edit Context"},
        {"taken but idle in the list",
            [](PopupBindings& b) { b.setOverride(chord("b", true, false, true), PopupShortcut::findNext); },
            "Switch to All Clips (⌘B)", "Edit Context (⇧⌘B)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that overrides don't add up.
        PopupBindings bindings;
        c.bind(bindings);
        EXPECT_EQ(clearScopeHint(bindings), c.clearHint);
        EXPECT_EQ(editHint(bindings, probe, true), c.editHintExisting);
    }
    // Without a saved context the label changes, the hint keeps its wording.
    EXPECT_EQ(editLabel(false), "Set Up Context…");
    EXPECT_EQ(editHint(PopupBindings(), probe, false), "Edit Context (⇧⌘B)");
    EXPECT_EQ(clearScopeLabel(), "Switch to All Clips");
}

TEST(ScopeBarTexts, ChipHintsAndSummaries)
{
    using namespace ScopeBarTexts;
    const PopupBindings bindings;
    ScopeBarState state;
    state.chips = {{ScopeBarLayer::scope, ScopeBarChip::AppScope {"id", "Editor"}}, {ScopeBarLayer::collection, kWork},
        {ScopeBarLayer::type, ScopeBarChip::Type {ClipboardContentType::Image}}};
    // The scope chip names a key because clearing the scope has a command; the other two chips
    // just say what a click removes.
    EXPECT_EQ(chipHint(state.chips[0], bindings), "Switch to All Clips (⌘B)");
    EXPECT_EQ(chipHint(state.chips[1], bindings), "Remove Work");
    EXPECT_EQ(chipHint(state.chips[2], bindings), "Remove Image");
    EXPECT_EQ(summaryLabel(state), "Editor, Work, Image");
    state.sourcePills = {Pill {Pill::AllClips {}}, Pill {Pill::Overflow {3}}};
    // Once there are pills the label names them instead of the chips, with the overflow as its
    // count.
    EXPECT_EQ(summaryLabel(state), "All Clips, +3");
    // One source takes the singular.
    EXPECT_EQ(summaryText(1), "1 source");
    EXPECT_EQ(summaryText(10), "10 sources");
}

} // namespace
} // namespace tovanel
