/*
 * Compares each measurement with the last one and calls the report only when there is news. The
 * remembered reading belongs to one item, so another item's measurement clears it and counts as a
 * first one.
 */
#include "popup/views/rows/RowTruncationProbe.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "popup/views/rows/ClipRowLayout.h"

namespace tovanel {

void RowTruncationProbe::measure(const QUuid& itemID, double fullWidth, double displayedWidth, const Report& report)
{
    const bool truncated = truncationReading(fullWidth, displayedWidth);
    if (m_itemID != itemID) {
        m_itemID = itemID;
        m_last.reset();
    }
    if (!m_last) {
        if (diagnosticsEnabled()) {
            static const log::Logger logger(QStringLiteral("sidepreview"));
            logger.info(QStringLiteral("probe: full=%1 displayed=%2 truncated=%3")
                            .arg(fullWidth, 0, 'f', 6)
                            .arg(displayedWidth, 0, 'f', 6)
                            .arg(truncated ? QStringLiteral("true") : QStringLiteral("false")));
        }
    } else if (*m_last == truncated) {
        // An unchanged reading ends here, so repaints of the same row stay silent.
        return;
    }
    // Stored before the report, so a measurement made from inside the callback already compares
    // with the new reading.
    m_last = truncated;
    if (report) {
        report(itemID, truncated);
    }
}

void RowTruncationProbe::reset()
{
    m_itemID.reset();
    m_last.reset();
}

} // namespace tovanel
