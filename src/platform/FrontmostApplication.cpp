/*
 * Supplies the one identity that does not depend on the desktop.
 */
#include "platform/FrontmostApplication.h"

#include "platform/Paths.h"

namespace tovanel {

QString FrontmostApplication::ownBundleIdentifier()
{
    return QString::fromLatin1(kBundleIdentifier);
}

} // namespace tovanel
