/*
 * Ends a paste request by resetting its flags and the bulk slot together.
 */
#include "paste/OneShotPasteFlags.h"

#include "paste/BulkPasteHandoff.h"

namespace tovanel {

void OneShotPasteFlags::clear(BulkPasteHandoff& handoff)
{
    verbatim = false;
    terminalImage = false;
    plainText = false;
    handoff.cancel();
}

} // namespace tovanel
