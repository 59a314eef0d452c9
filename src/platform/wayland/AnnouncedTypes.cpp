#include "platform/wayland/AnnouncedTypes.h"

#include "platform/linux/PasteboardTargetTable.h"
#include "platform/linux/SelectionReadAhead.h"

namespace tovanel {

namespace {

bool isKnown(const QString& type)
{
    static const QSet<QString> known(target_table::knownTargets().cbegin(), target_table::knownTargets().cend());
    return known.contains(type);
}

} // namespace

AnnouncedTypes::AnnouncedTypes(int limit)
    : m_limit(limit)
{ }

void AnnouncedTypes::add(const char* mimeType)
{
    ++m_heard;
    const QString type = QString::fromUtf8(mimeType);
    if (target_table::isMetaTarget(type) || m_seen.contains(type)) {
        return;
    }
    // An unknown type beyond the first `limit` ones can never be considered: the known ones come first.
    if (!isKnown(type)) {
        if (m_others >= m_limit) {
            m_dropped = true;
            return;
        }
        ++m_others;
    }
    m_seen.insert(type);
    m_kept.append(type);
}

QStringList AnnouncedTypes::considered() const
{
    // As withinLimit cuts the X11 road's list, over what was kept of the announcements.
    qsizetype room = m_limit;
    for (const QString& type : m_kept) {
        if (isKnown(type)) {
            --room;
        }
    }
    QStringList kept;
    for (const QString& type : m_kept) {
        if (isKnown(type)) {
            kept.append(type);
        } else if (room > 0) {
            kept.append(type);
            --room;
        }
    }
    if (m_dropped || kept.size() < m_kept.size()) {
        selection_read_ahead::logCut(m_heard, kept.size());
    }
    return kept;
}

} // namespace tovanel
