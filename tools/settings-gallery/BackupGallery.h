#pragma once

#include "settings/SchemeColor.h"

#include <QString>

// The backup sheets' pictures: the export sheet fresh, with a mismatch, with no encryption, running, failed and done;
// the restore sheet asking for a passphrase, in Replace mode, for an unreadable file, running and done; and the
// Storage tab's backup card on the fallback store.
bool writeBackupGallery(const QString& out, tovanel::ColorScheme scheme, double scale, const QString& suffix);
