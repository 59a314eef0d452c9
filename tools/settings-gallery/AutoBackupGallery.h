#pragma once

#include "settings/SchemeColor.h"

#include <QString>

// The automatic-backup card's pictures: the card off, on with its totals, with the custom interval, busy and after a
// failure; the destination sheet managed, with the migration note, with a kept passphrase, with a mismatch, without
// encryption and deferred; the what's-included sheet fresh, amber, with six collections and its applications
// dropdown of nine; the restore picker empty and with nine archives (one from another computer); the manage sheet
// with nine archives, an inline delete and a failed deletion.
bool writeAutoBackupGallery(const QString& out, tovanel::ColorScheme scheme, double scale, const QString& suffix);
