/*
 * Pairs clicks using only the memory the caller passes in, so separate holders never complete each
 * other's double click.
 */
#include "popup/model/list/RowClick.h"

namespace tovanel::RowClick {

bool isDoubleClick(std::optional<Previous>& remembered, const QUuid& id, Timestamp now, double interval)
{
    if (remembered && remembered->id == id && now.secondsSince(remembered->time) <= interval) {
        remembered.reset();
        return true;
    }
    remembered = Previous {id, now};
    return false;
}

} // namespace tovanel::RowClick
