#pragma once

#include <QString>
#include <QStringList>

namespace tovanel {

// The archive temporaries (ArchiveTemporary) that a data folder's exports have made and not yet published or
// removed, by path, in a small file of the data directory ("archive-temporaries.json", a JSON array of paths). An
// export may write to any folder, and the sweep of a folder runs only before the next export to it: without the
// record, the temporary of an export killed in a folder never written to again would stay there for good. A path is
// recorded before its file is made and forgotten once the file is published or removed; the next launch removes what
// the record still names (and only that, and only where the name is a temporary's and no running export holds it).
class ArchiveTemporaryRecord {
public:
    explicit ArchiveTemporaryRecord(const QString& dataDirectory);

    // False when the record cannot be written: the export goes on, its temporary then known only by its folder's sweep.
    bool add(const QString& path) const;
    void forget(const QString& path) const;
    QStringList paths() const;
    // Removes every recorded temporary that no running export holds, and forgets it, as it forgets the paths whose
    // file is gone or whose name is not a temporary's (which it leaves alone). Result: the paths removed.
    QStringList removeStale() const;

private:
    bool write(const QStringList& paths) const;

    QString m_file;
};

} // namespace tovanel
