#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/ClipboardFilter.h"
#include "paste/PasteTargetApp.h"
#include "popup/model/values/PopupRows.h"
#include "storage/PendingEditRecovery.h"

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

// The values the popup model is made of. PopupModel names each of them as a nested type (PopupModel::SourceScope and
// so on); they live here so that the model's collaborators and tests can use them without the model.

// What the list is narrowed to besides kind and collection: the items copied in one application, or the saved
// context of one application. Equal by case and every payload field.
struct PopupSourceScope {
    enum class Kind { App, Context };
    Kind kind = Kind::App;
    PasteTargetApp app;
    QUuid contextID; // the context's identifier; null for an application scope

    static PopupSourceScope forApp(PasteTargetApp app) { return {Kind::App, std::move(app), QUuid()}; }
    static PopupSourceScope forContext(const QUuid& id, PasteTargetApp app)
    {
        return {Kind::Context, std::move(app), id};
    }
    bool isContext() const { return kind == Kind::Context; }
    bool operator==(const PopupSourceScope&) const = default;
};

// The page the popup shows: the list (or grid), or one item's detail page.
struct PopupRoute {
    std::optional<QUuid> detailID;

    static PopupRoute list() { return {}; }
    static PopupRoute detail(const QUuid& id) { return {id}; }
    bool isList() const { return !detailID.has_value(); }
    bool operator==(const PopupRoute&) const = default;
};

// The input device of the last interaction.
enum class PopupInteractionSource { None, Mouse, Keyboard };

// How much the cheat sheet shows; shared with the cheat-sheet card.
enum class CheatSheetTier { Essentials, Full };

// Whether a row's preview text is cut, as the row reported it.
struct PopupRowTruncation {
    QUuid id;
    bool truncated = false;
    bool operator==(const PopupRowTruncation&) const = default;
};

// What the user is looking at, independent of any version.
struct PopupScopeIdentity {
    QString query;
    ClipboardFilter filter;
    std::optional<QUuid> collectionID;
    std::optional<QString> scopeIdentityToken;
    bool operator==(const PopupScopeIdentity&) const = default;
};

// The inputs a result was computed for. `scopeBundleID` holds the scope's results token, which also moves when a
// context's definition or sources change; `scopeIdentityToken` only names the scope.
struct PopupFilterKey {
    qint64 version = 0;
    QString query;
    ClipboardFilter filter;
    std::optional<QUuid> collectionID;
    qint64 resultsVersion = 0;
    std::optional<QString> scopeBundleID;
    std::optional<QString> scopeIdentityToken;

    PopupScopeIdentity identity() const { return {query, filter, collectionID, scopeIdentityToken}; }
    bool operator==(const PopupFilterKey&) const = default;
};

// The first six fields of a filter key: what a candidate set depends on.
struct PopupRankContextKey {
    qint64 version = 0;
    QString query;
    ClipboardFilter filter;
    std::optional<QUuid> collectionID;
    qint64 resultsVersion = 0;
    std::optional<QString> scopeBundleID;
    bool operator==(const PopupRankContextKey&) const = default;
};

// The candidates of one ranking, in base order, with their searchable bytes. The bytes only decide the size
// thresholds, so they are counted only as far as a decision needs: up to the parallel byte threshold, and not at all
// for candidates that are parallel by their number (which then count as reaching that threshold).
struct PopupRankContext {
    PopupRows base;
    qint64 bytes = 0;
    PopupRankContextKey key;
};

// Where the selection goes when the same listing is recomputed.
struct PopupSelectionReseat {
    enum class Kind { Select, Keep, Clear };
    Kind kind = Kind::Keep;
    QUuid id; // for Select

    static PopupSelectionReseat select(const QUuid& id) { return {Kind::Select, id}; }
    static PopupSelectionReseat keep() { return {Kind::Keep, QUuid()}; }
    static PopupSelectionReseat clear() { return {Kind::Clear, QUuid()}; }
    bool operator==(const PopupSelectionReseat&) const = default;

    // The decision for the current selection, the previously listed ids and the newly listed ids: keep a selection
    // still listed, else its nearest surviving neighbour in the previous rows, else the first new row, else clear.
    static PopupSelectionReseat decide(
        const std::optional<QUuid>& current, const QList<QUuid>& previous, const QList<QUuid>& next);
};

// The first id after the anchor in the list that survives, else the closest one before it; nothing when the anchor is
// not listed or nothing survives.
std::optional<QUuid> nearestSurvivingID(const QList<QUuid>& ids, const QUuid& anchor, const QSet<QUuid>& survivors);

// How the list view moves a reordered pinned row: animated with a spring of these values, or at once when the
// desktop asks for reduced motion.
struct PinnedReorderMotion {
    bool animated = true;
    double response = 0.22; // seconds
    double dampingFraction = 0.85;
    double blendDuration = 0.0;
    bool operator==(const PinnedReorderMotion&) const = default;
};

// A global pointer location in y-up screen points, as the views report it. Compared exactly, coordinate by
// coordinate: a row that slides under a still pointer reports the very same point.
struct PopupScreenPoint {
    double x = 0;
    double y = 0;
    bool operator==(const PopupScreenPoint&) const = default;
};

// What the user sees, independent of the history's content: compared by the promotion of a late capture.
struct PopupViewFingerprint {
    QString query;
    QString debouncedQuery;
    ClipboardFilter filter;
    std::optional<QUuid> collection;
    std::optional<QString> scope; // the scope's identity key; nothing without a scope
    PopupRoute route;
    std::optional<QUuid> selectedID;
    bool operator==(const PopupViewFingerprint&) const = default;
};

// The state at a show, against which a capture that lands shortly after is brought into view only when nothing
// has moved since.
struct PopupPromotionGuard {
    PopupViewFingerprint fingerprint;
    qint64 generation = 0; // the interaction generation when taken
    qint64 captureSeq = 0;
    qint64 reuseVersion = 0;
    bool operator==(const PopupPromotionGuard&) const = default;
};

// The fields of an item that the detail page edits, in the order of the recovery journal's fields.
enum class PopupDetailField { Note, Content, Ocr };

inline PendingEditRecovery::Field recoveryField(PopupDetailField field)
{
    switch (field) {
    case PopupDetailField::Note:
        return PendingEditRecovery::Field::Note;
    case PopupDetailField::Content:
        return PendingEditRecovery::Field::Content;
    case PopupDetailField::Ocr:
        return PendingEditRecovery::Field::Ocr;
    }
    return PendingEditRecovery::Field::Note;
}

// One field of one item: at most one staged edit each.
struct PopupDetailEditKey {
    QUuid id;
    PopupDetailField field = PopupDetailField::Note;
    bool operator==(const PopupDetailEditKey&) const = default;
};

inline size_t qHash(const PopupDetailEditKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.id, static_cast<int>(key.field));
}

// Text typed on the detail page and not yet written, with the store's write fence of its field when it was staged:
// a fence that has moved since means another write of the field overtook it.
struct PopupStagedEdit {
    QString text;
    qint64 generation = 0;
};

} // namespace tovanel
