#pragma once

#include "core/ClipboardContentType.h"
#include "core/ClipboardFilter.h"
#include "core/rules/AppContext.h"
#include "core/rules/CollectionKind.h"
#include "core/rules/SmartCollection.h"
#include "popup/model/values/PopupModelTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace tovanel {

// What the scope bar under the search field shows: one chip per narrowing besides the query (the application or
// context scope, the active collection, the kind filter) and, for a context scope alone, the context's sources as
// small pills. Values only, and the pure rules that make them from plain values; the views gather those values from
// the popup model and its stores (the labels of a context's extra rule come from the editors' rule chips).

// Which narrowing a chip stands for; a state holds at most one chip per layer.
enum class ScopeBarLayer { scope, collection, type };
// "scope", "collection", "type": the tail of the chip's accessible identifier.
QString scopeBarLayerRawValue(ScopeBarLayer layer);

// A collection as the bar shows it: its kind picks the symbol, its colour tints it, its name is the label.
struct ScopeBarCollectionFace {
    CollectionKind kind = CollectionKind::smart;
    std::optional<QString> colorID;
    QString name;
    bool operator==(const ScopeBarCollectionFace&) const = default;
};

struct ScopeBarChip {
    struct AppScope {
        QString bundleID;
        QString name;
        bool operator==(const AppScope&) const = default;
    };
    struct ContextScope {
        QString name;
        bool operator==(const ContextScope&) const = default;
    };
    using Collection = ScopeBarCollectionFace;
    struct Type {
        ClipboardContentType kind = ClipboardContentType::Text;
        bool operator==(const Type&) const = default;
    };
    using Kind = std::variant<AppScope, ContextScope, Collection, Type>;

    ScopeBarLayer layer = ScopeBarLayer::scope;
    Kind kind;

    // "scope.app:<bundle id>", "scope.ctx", "coll:<name>" or "type:<raw kind>"; distinct within a state.
    QString id() const;
    // The label: the application, context or collection name, or the kind's localised name.
    QString text() const;
    bool operator==(const ScopeBarChip&) const = default;
};

// One source of a context as a pill, in the order the alternatives are declared.
struct ContextStripPill {
    struct AllClips {
        bool operator==(const AllClips&) const = default;
    };
    struct OwnApp {
        QString bundleID;
        QString name;
        bool operator==(const OwnApp&) const = default;
    };
    struct App {
        QString bundleID;
        QString name;
        bool operator==(const App&) const = default;
    };
    struct Kind {
        ClipboardContentType kind = ClipboardContentType::Text;
        bool operator==(const Kind&) const = default;
    };
    using Collection = ScopeBarCollectionFace;
    struct Rule {
        QString label;
        bool operator==(const Rule&) const = default;
    };
    // How many further sources did not fit; always 1 or more.
    struct Overflow {
        int count = 1;
        bool operator==(const Overflow&) const = default;
    };
    using Value = std::variant<AllClips, OwnApp, App, Kind, Collection, Rule, Overflow>;

    Value value;

    // "All Clips", the application name, the kind's localised name, the collection name, the rule label or "+n".
    QString label() const;
    // Rule and overflow pills have no icon: the icon tier counts them into its plus chip.
    bool hasIcon() const;
    bool isOverflow() const { return std::holds_alternative<Overflow>(value); }
    bool operator==(const ContextStripPill&) const = default;
};

struct ScopeBarState {
    // At most this many source pills show, the overflow pill not counted.
    static constexpr int kPillLimit = 4;

    QList<ScopeBarChip> chips; // scope, collection, type, each at most once
    QList<ContextStripPill> sourcePills; // only for a context scope with no collection and no kind filter
    int sourceSummaryCount = 0; // every source of the context, shown or not; 0 without pills
    bool showsControls = false; // a source scope is set: the strip offers the edit handle and ✕
    bool editsExistingContext = false; // the edit handle edits a saved context rather than setting one up

    bool hasChips() const { return !chips.isEmpty(); }
    bool operator==(const ScopeBarState&) const = default;

    // The pure rule. A lone application scope, collection or kind filter collapses to the empty state (no strip);
    // a lone context chip stays. A context that was deleted shows its application instead.
    // `ruleLabels` are the chip labels of the context's extra rule.
    static ScopeBarState make(const std::optional<PopupSourceScope>& scope, const std::optional<AppContext>& context,
        const QStringList& ruleLabels, const QList<SmartCollection>& boundCollections, bool appHasContext,
        const std::optional<ScopeBarCollectionFace>& activeCollection, ClipboardFilter filter);

    struct Pills {
        QList<ContextStripPill> pills;
        int count = 0;
        bool operator==(const Pills&) const = default;
    };
    // The visible pills of a context and the count of all its sources.
    static Pills contextPills(
        const AppContext& context, const QStringList& ruleLabels, const QList<SmartCollection>& boundCollections);

    struct Budget {
        int middleShown = 0;
        int rulesShown = 0;
        int overflow = 0;
        bool operator==(const Budget&) const = default;
    };
    // The reserved pills (all clips, own clips) use the room first, then applications, kinds and collections; rule
    // labels get what is left, so they are the first to end in the overflow.
    static Budget pillBudget(int middle, int rules, int reserved, int limit);

    struct IconTier {
        QList<ContextStripPill> pills;
        int hiddenCount = 0;
        bool operator==(const IconTier&) const = default;
    };
    // The pills that carry an icon, in order, and how many sources the rest stand for.
    static IconTier iconTier(const QList<ContextStripPill>& pills);
};

// The collection's face; an empty name reads "Untitled" (a name of spaces stays as it is).
ScopeBarCollectionFace scopeBarCollectionFace(const SmartCollection& collection);

} // namespace tovanel
