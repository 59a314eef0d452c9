/*
 * Lists a directory through QDir, then drops the names that do not fit.
 */
#include "platform/DirectoryListing.h"

namespace tovanel {

QStringList directoryEntriesNamed(
    const QDir& directory, QStringView prefix, QStringView suffix, QDir::Filters filters, QDir::SortFlags sort)
{
    QStringList names = directory.entryList(filters, sort);
    names.removeIf([&](const QString& name) {
        // The length test stops prefix and suffix from overlapping: "ab" and "bc" must not match
        // "abc", since 3 < 4.
        return name.size() < prefix.size() + suffix.size() || !name.startsWith(prefix, Qt::CaseInsensitive)
            || !name.endsWith(suffix, Qt::CaseInsensitive);
    });
    return names;
}

} // namespace tovanel
