#pragma once

#include <QString>

namespace tovanel {

// The spoken form of a footer hint: the verb, a colon and a space, and the key token's spoken name ("Paste: Return").
// A small table of its own until the clip rows' spoken-key names take its place.
QString footerHintSpokenLabel(const QString& verb, const QString& keyToken);

} // namespace tovanel
