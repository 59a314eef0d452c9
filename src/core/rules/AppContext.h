#pragma once

#include "core/ClipboardContentType.h"
#include "core/rules/CollectionRule.h"
#include "core/rules/ContextAppSource.h"
#include "platform/Timestamp.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

// A saved scope for one application: when the popup opens for that application it shows the items this context
// selects (its sources), narrowed by the optional extra rule.
struct AppContext {
    QUuid id;
    QString appBundleID; // the application it is for; contexts are keyed by it, compared exactly
    QString appName;
    QString name; // the context's own display name
    QList<QUuid> collectionIDs; // collections whose members are a source
    QList<ContextAppSource> extraApps; // further applications whose items are a source
    QList<ClipboardContentType> kinds; // kinds whose items are a source
    std::optional<CollectionRule> extraRule; // every selected item must also satisfy it
    bool regexLastUsed = false; // the rule builder's memory; resolution never reads it
    bool includesAllClips = false; // the whole history is a source
    bool includesOwnClips = true; // the application's own items are a source
    Timestamp createdAt;

    bool operator==(const AppContext&) const = default;

    // False only for the plain default scope: own items and nothing else, no extra rule. A context that leaves out its
    // own items and names nothing else is customised, and so is one with a blank simple extra rule.
    bool isCustomized() const;

    // True when nothing is a source: both includes off, no collections, applications or kinds, and no extra rule or
    // a simple one that is blank after trimming. An advanced extra rule always counts as a source.
    bool hasNoSources() const;

    // "extraApps", "kinds" and "extraRule" are written only when present; every other member always.
    QJsonObject toJson() const;
    // "id" and "appBundleID" are required; "appName" falls back to the bundle identifier and "name" to the app name
    // (only when absent or null); "includesOwnClips" defaults to true; "createdAt" to `decodingTime`.
    static ModelDecodeResult<AppContext> fromJson(const QJsonValue& value, Timestamp decodingTime);

    // The contexts file's content: one compact JSON array in list order; one bad record refuses the whole list.
    static QByteArray listToJsonData(const QList<AppContext>& contexts);
    static ModelDecodeResult<QList<AppContext>> listFromJsonData(const QByteArray& data, Timestamp decodingTime);
};

size_t qHash(const AppContext& context, size_t seed = 0) noexcept;

} // namespace tovanel
