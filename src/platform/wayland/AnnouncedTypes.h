#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace tovanel {

// The types another client's offer announces, one event each, kept within the X11 road's bounds as they come: every
// type capture knows and the first `limit` others, each once, meta targets left out. The compositor sends all of an
// offer's types in one go and drops a client that falls behind: a hostile offer of a hundred thousand types costs one
// look-up each here, and never more memory than the bounds.
class AnnouncedTypes {
public:
    explicit AnnouncedTypes(int limit = 0);

    void add(const char* mimeType);
    // The types considered, in the owner's order: every known one, then the others while there is room within the
    // limit (as the X11 road cuts its list of targets). Logs the cut.
    QStringList considered() const;
    // How many types the offer announced, repeats and meta targets included.
    qsizetype heard() const { return m_heard; }

private:
    int m_limit = 0;
    QStringList m_kept;
    QSet<QString> m_seen;
    int m_others = 0;
    qsizetype m_heard = 0;
    bool m_dropped = false;
};

} // namespace tovanel
