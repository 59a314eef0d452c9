/*
 * Turns the current scope, collection and kind filter into the chips, source pills and flags of
 * the scope bar. The state is built in layer order, the pills are added only when a context scope
 * stands alone, and a state that would show one plain chip is thrown away at the end. A context's
 * sources pass through a budget that decides which get a pill and which are only counted; the icon
 * tier later reduces those pills once more. Nothing is stored between calls.
 */
#include "popup/model/header/ScopeBarState.h"

#include <QCoreApplication>

#include <algorithm>

namespace tovanel {

namespace {

// Joins the call operators of several lambdas into one object, so std::visit picks the lambda by
// the alternative held. A variant alternative that no lambda accepts stops the build, which points
// out each visit to extend.
template<class... F> struct Overloaded : F... {
    using F::operator()...;
};
template<class... F> Overloaded(F...) -> Overloaded<F...>;

ScopeBarChip scopeChip(const PopupSourceScope& scope, const std::optional<AppContext>& context)
{
    // A context scope whose context is absent falls through to the application chip, so the strip
    // still names its source.
    if (scope.isContext() && context)
        return {ScopeBarLayer::scope, ScopeBarChip::ContextScope {context->name}};
    return {ScopeBarLayer::scope, ScopeBarChip::AppScope {scope.app.bundleID, scope.app.name}};
}

} // namespace

QString scopeBarLayerRawValue(ScopeBarLayer layer)
{
    switch (layer) {
    case ScopeBarLayer::scope:
        return QStringLiteral("scope");
    case ScopeBarLayer::collection:
        return QStringLiteral("collection");
    case ScopeBarLayer::type:
        return QStringLiteral("type");
    }
    // Reached only for a value outside the enumerators; without a default label, compilers can
    // warn when a new layer is not handled.
    return {};
}

ScopeBarCollectionFace scopeBarCollectionFace(const SmartCollection& collection)
{
    //: The scope bar's chip or pill of a collection that has no name.
    const QString name
        = collection.name.isEmpty() ? QCoreApplication::translate("ScopeBar", "Untitled") : collection.name;
    return {collection.kind, collection.colorID, name};
}

QString ScopeBarChip::id() const
{
    return std::visit(Overloaded {
                          [](const AppScope& app) { return QStringLiteral("scope.app:") + app.bundleID; },
                          [](const ContextScope&) { return QStringLiteral("scope.ctx"); },
                          [](const Collection& collection) { return QStringLiteral("coll:") + collection.name; },
                          [](const Type& type) { return QStringLiteral("type:") + contentTypeRawValue(type.kind); },
                      },
        kind);
}

QString ScopeBarChip::text() const
{
    return std::visit(Overloaded {
                          [](const AppScope& app) { return app.name; },
                          [](const ContextScope& context) { return context.name; },
                          [](const Collection& collection) { return collection.name; },
                          [](const Type& type) { return contentTypeLocalizedName(type.kind); },
                      },
        kind);
}

QString ContextStripPill::label() const
{
    return std::visit(Overloaded {
                          [](const AllClips&) {
                              //: The scope bar's pill of a context that takes the whole history.
                              return QCoreApplication::translate("ScopeBar", "All Clips");
                          },
                          [](const OwnApp& app) { return app.name; },
                          [](const App& app) { return app.name; },
                          [](const Kind& kind) { return contentTypeLocalizedName(kind.kind); },
                          [](const Collection& collection) { return collection.name; },
                          [](const Rule& rule) { return rule.label; },
                          [](const Overflow& overflow) { return QStringLiteral("+%1").arg(overflow.count); },
                      },
        value);
}

bool ContextStripPill::hasIcon() const
{
    // estimatedPillsWidth adds an icon slot by this answer, and iconTier makes the same split with
    // its own tests. A new pill without an icon has to be added in both places.
    return !std::holds_alternative<Rule>(value) && !std::holds_alternative<Overflow>(value);
}

ScopeBarState ScopeBarState::make(const std::optional<PopupSourceScope>& scope,
    const std::optional<AppContext>& context, const QStringList& ruleLabels,
    const QList<SmartCollection>& boundCollections, bool appHasContext,
    const std::optional<ScopeBarCollectionFace>& activeCollection, ClipboardFilter filter)
{
    ScopeBarState state;
    // The context counts only for a context scope: an application scope never shows another scope's context.
    const std::optional<AppContext> scopeContext = scope && scope->isContext() ? context : std::nullopt;
    if (scope) {
        state.chips.append(scopeChip(*scope, scopeContext));
        // The flag can be true for an application scope too, when the application has a context
        // that is not the active scope.
        state.editsExistingContext = appHasContext || scopeContext.has_value();
    }
    if (activeCollection) {
        ScopeBarCollectionFace face = *activeCollection;
        // The face comes from the caller and may not have gone through scopeBarCollectionFace, so
        // the empty name is replaced here as well. The chip's id is built from the replaced name.
        if (face.name.isEmpty())
            face.name = QCoreApplication::translate("ScopeBar", "Untitled");
        state.chips.append({ScopeBarLayer::collection, face});
    }
    if (const std::optional<ClipboardContentType> kind = filter.kind())
        state.chips.append({ScopeBarLayer::type, ScopeBarChip::Type {*kind}});
    // A collection or kind filter narrows further than the context's sources, so the pills and
    // their count stay at their defaults beside such a chip.
    if (scopeContext && !activeCollection && filter.isAll()) {
        const Pills pills = contextPills(*scopeContext, ruleLabels, boundCollections);
        state.sourcePills = pills.pills;
        state.sourceSummaryCount = pills.count;
    }
    state.showsControls = scope.has_value();

    // One narrowing alone says nothing the filter bar does not already say; a context says what it gathers.
    const bool loneChip = state.chips.size() == 1 && state.sourcePills.isEmpty()
        && !std::holds_alternative<ScopeBarChip::ContextScope>(state.chips.first().kind);
    // The empty state also drops showsControls, so a lone application scope offers no edit handle.
    // Scope plus kind filter gives two chips and is kept.
    if (loneChip)
        return {};
    return state;
}

ScopeBarState::Pills ScopeBarState::contextPills(
    const AppContext& context, const QStringList& rules, const QList<SmartCollection>& bound)
{
    // The order of these three loops decides who is cut: the budget keeps the front of the list,
    // so collections go first, then kinds, then applications.
    QList<ContextStripPill> middle;
    for (const ContextAppSource& app : context.extraApps)
        middle.append({ContextStripPill::App {app.bundleID, app.name}});
    for (ClipboardContentType kind : context.kinds)
        middle.append({ContextStripPill::Kind {kind}});
    for (const SmartCollection& collection : bound)
        middle.append({scopeBarCollectionFace(collection)});
    const int reserved = (context.includesAllClips ? 1 : 0) + (context.includesOwnClips ? 1 : 0);
    // With all clips, own clips, 3 middle sources and 2 rules, reserved is 2 and the limit of 4
    // leaves room for 2. Two middle pills show, no rule does, and the overflow is 1 + 2 = 3,
    // giving five pills with "+3" last and a count of 7.
    const Budget budget = pillBudget(int(middle.size()), int(rules.size()), reserved, kPillLimit);

    Pills result;
    if (context.includesAllClips)
        result.pills.append({ContextStripPill::AllClips {}});
    if (context.includesOwnClips)
        result.pills.append({ContextStripPill::OwnApp {context.appBundleID, context.appName}});
    // The budget never exceeds either list's size, which first() and the at() below rely on.
    result.pills.append(middle.first(budget.middleShown));
    for (qsizetype i = 0; i < budget.rulesShown; ++i)
        result.pills.append({ContextStripPill::Rule {rules.at(i)}});
    if (budget.overflow >= 1)
        result.pills.append({ContextStripPill::Overflow {budget.overflow}});
    result.count = reserved + int(middle.size()) + int(rules.size());
    return result;
}

ScopeBarState::Budget ScopeBarState::pillBudget(int middle, int rules, int reserved, int limit)
{
    // Reserved pills are shown whatever the limit, so a limit below their number must give no room
    // rather than a negative one. They never enter the overflow.
    const int room = std::max(0, limit - reserved);
    Budget budget;
    budget.middleShown = std::min(room, middle);
    budget.rulesShown = std::min(room - budget.middleShown, rules);
    budget.overflow = middle + rules - budget.middleShown - budget.rulesShown;
    return budget;
}

ScopeBarState::IconTier ScopeBarState::iconTier(const QList<ContextStripPill>& pills)
{
    IconTier tier;
    for (const ContextStripPill& pill : pills) {
        // An overflow pill stands for several sources and adds its count, a rule adds one. An
        // application, a collection, two rules and "+3" give two pills and a hiddenCount of 5. For
        // pills made by contextPills, the kept pills plus hiddenCount equal the full source count.
        if (const auto* overflow = std::get_if<ContextStripPill::Overflow>(&pill.value))
            tier.hiddenCount += overflow->count;
        else if (std::holds_alternative<ContextStripPill::Rule>(pill.value))
            tier.hiddenCount += 1;
        else
            tier.pills.append(pill);
    }
    return tier;
}

} // namespace tovanel
