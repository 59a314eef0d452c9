/*
 * Builds in-memory fixtures for tests about application contexts: a context tied to one
 * application, history entries attributed to an application, and a projection of entries to their
 * texts so that results compare as plain string lists.
 */
#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/rules/AppContext.h"

#include <QStringList>

namespace tovanel::testsupport {

inline AppContext appContext(const QString& bundleID, QList<QUuid> collectionIDs = {})
{
    AppContext context;
    // A fresh id on each call keeps two contexts for the same application distinct.
    context.id = QUuid::createUuid();
    context.appBundleID = bundleID;
    context.appName = bundleID;
    context.name = bundleID;
    context.collectionIDs = std::move(collectionIDs);
    context.createdAt = Timestamp::fromReferenceSeconds(700000000.5);
    return context;
}

// A history item from an application (none when the bundle identifier is empty).
inline ClipboardEntry appItem(
    const QString& text, const QString& bundleID, ClipboardContentType kind = ClipboardContentType::Text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    if (!bundleID.isEmpty()) {
        entry.sourceAppBundleID = bundleID;
        entry.sourceApp = bundleID;
    }
    return entry;
}

// Keeps order and duplicates, so a comparison also checks the sequence of the entries.
inline QStringList texts(const QList<ClipboardEntry>& entries)
{
    QStringList out;
    for (const ClipboardEntry& entry : entries)
        out.append(entry.text);
    return out;
}

} // namespace tovanel::testsupport
