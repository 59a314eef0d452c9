/*
 * Selects the rows of the clip table that a retention policy pushes out, deletes them, and reports
 * their count with the blob names that no row uses any more. One query loads the removable rows
 * oldest first; the age, count and byte passes then add ids to one shared set, so each later pass
 * starts from what the earlier ones marked. The deletion, the stamp and the lookup of names still
 * in use follow in that order, and an error in any of these steps ends the run. Blob files are not
 * touched here: the caller gets their names.
 */
#include "storage/RetentionTrim.h"

#include "storage/ClipQueries.h"
#include "storage/HistoryMeta.h"
#include "storage/KeptRowPredicate.h"
#include "storage/SQLFragments.h"
#include "storage/StorageSupport.h"

#include <QSet>

namespace tovanel {

using namespace storeinternal;

namespace {

// The condition of the rows no limit removes.
QString exemptRows(const RetentionPolicy& policy)
{
    // The text ends up inside NOT (...), so each further exemption is joined with OR. Without
    // keepForever a pinned row is not exempt here and can still go by age, though the count and
    // byte passes skip it.
    QString exempt = QStringLiteral("cloudState = 'pendingUpload'");
    if (policy.keepForever) {
        exempt += QStringLiteral(" OR isPinned = 1 OR (note IS NOT NULL AND note <> '')");
        if (!policy.protectedIDs.isEmpty()) {
            QStringList literals;
            for (const QUuid& id : policy.protectedIDs) {
                literals.append(uuidSqlLiteral(id));
            }
            exempt += QStringLiteral(" OR id IN (") + literals.join(QLatin1Char(',')) + QLatin1Char(')');
        }
    }

    return exempt;
}

} // namespace

StorageResult<ClipDeletions::Deleted> RetentionTrim::run(const RetentionPolicy& policy, double now)
{
    const QString exempt = exemptRows(policy);
    auto totalValue = m_db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
    if (!totalValue) {
        return totalValue.error();
    }
    const qint64 total = totalValue.value().toInteger().value_or(0);

    QList<Candidate> candidates;
    // The count and byte passes stop as soon as the limit is met, so they depend on the oldest
    // rows coming first; the id settles equal times, which makes the choice repeatable.
    auto read = m_db.forEachRow(
        QStringLiteral("SELECT id, lastCopiedAt, COALESCE(byteSize, 0) AS bytes, blobPath, richBlobPath, "
                       "isPinned\nFROM clip WHERE NOT (")
            + exempt + QStringLiteral(")\nORDER BY lastCopiedAt ASC, id ASC"),
        {}, [&](const Statement& row) {
            candidates.append(Candidate {row.text(0), row.real(1), row.integer(2),
                row.isNull(3) ? std::nullopt : std::optional<QString>(row.text(3)),
                row.isNull(4) ? std::nullopt : std::optional<QString>(row.text(4)), row.integer(5) != 0});
        });
    if (!read) {
        return read.error();
    }

    // These pointers refer to elements of candidates, so that list must not change from here on.
    QList<const Candidate*> unpinned;
    for (const auto& candidate : candidates) {
        if (!candidate.pinned) {
            unpinned.append(&candidate);
        }
    }
    QSet<QString> marked;

    if (policy.maxAge) {
        // The comparison below is strict: with now 1000 and maxAge 100 the cutoff is 900, so a row
        // stamped 900 stays and one stamped 899 goes.
        const double cutoff = now - *policy.maxAge;
        for (const auto& candidate : candidates) {
            if (candidate.ts < cutoff) {
                marked.insert(candidate.id);
            }
        }
    }
    if (policy.maxCount) {
        qint64 remaining = total - marked.size();
        qint64 removable = 0;
        for (const Candidate* candidate : unpinned) {
            if (!marked.contains(candidate->id)) {
                ++removable;
            }
        }
        const qint64 maxCount = *policy.maxCount;
        // With 10 rows, 2 marked by age, 4 other unpinned rows and a limit of 5, remaining is 8
        // and 8 - 4 = 4 is below 5, so the oldest 3 go. With 3 removable rows, 8 - 3 = 5 leaves no
        // room and this pass marks nothing.
        if (maxCount < remaining && remaining - removable < maxCount) {
            for (const Candidate* candidate : unpinned) {
                if (remaining <= maxCount) {
                    break;
                }
                if (!marked.contains(candidate->id)) {
                    marked.insert(candidate->id);
                    --remaining;
                }
            }
        }
    }
    if (policy.maxBytes) {
        auto totalBytesValue = m_db.fetchValue(QStringLiteral("SELECT COALESCE(SUM(byteSize), 0) FROM clip"));
        if (!totalBytesValue) {
            return totalBytesValue.error();
        }
        const qint64 totalBytes = totalBytesValue.value().toInteger().value_or(0);
        qint64 unpinnedBytes = 0;
        for (const Candidate* candidate : unpinned) {
            unpinnedBytes += candidate->bytes;
        }
        // For a total of 100 bytes, 70 of them unpinned, and a limit of 50, the fixed part is 30
        // and the pass runs. If 10 bytes are already marked it starts at 90 and marks the oldest
        // rows until 50 or less remain.
        if (totalBytes - unpinnedBytes < *policy.maxBytes) {
            qint64 remainingBytes = totalBytes;
            for (const auto& candidate : candidates) {
                if (marked.contains(candidate.id)) {
                    remainingBytes -= candidate.bytes;
                }
            }
            for (const Candidate* candidate : unpinned) {
                if (remainingBytes <= *policy.maxBytes) {
                    break;
                }
                if (!marked.contains(candidate->id)) {
                    marked.insert(candidate->id);
                    remainingBytes -= candidate->bytes;
                }
            }
        }
    }

    // Returning here leaves the content stamp as it is when no row goes.
    if (marked.isEmpty()) {
        return ClipDeletions::Deleted {};
    }
    QStringList names;
    QStringList ids;
    for (const auto& candidate : candidates) {
        if (marked.contains(candidate.id)) {
            ids.append(candidate.id);
            if (candidate.blob) {
                names.append(*candidate.blob);
            }
            if (candidate.rich) {
                names.append(*candidate.rich);
            }
        }
    }
    // Marked ids go in chunks inside this one transaction, so a large trim never fails on the parameter limit.
    for (const QStringList& chunk : chunkedForSQL(ids)) {
        StatementArguments arguments;
        for (const QString& id : chunk) {
            arguments.append(id);
        }
        if (auto deleted = m_db.execute(
                QStringLiteral("DELETE FROM clip WHERE id IN (%1)").arg(placeholders(chunk.size())), arguments);
            !deleted) {
            return deleted.error();
        }
    }
    if (auto stamped = HistoryMeta(m_db).bumpContentMutationStamp(nowSeconds()); !stamped) {
        return stamped.error();
    }
    // Names are content-addressed and can be shared: a file another row still names stays.
    auto referenced = ClipQueries(m_db).referencedBlobNames(names);
    if (!referenced) {
        return referenced.error();
    }
    // The lookup ran after the deletions, so the trimmed rows no longer count as users of their
    // own files.
    return ClipDeletions::Deleted {unreferencedNames(names, referenced.value()), static_cast<qint64>(marked.size())};
}

} // namespace tovanel
