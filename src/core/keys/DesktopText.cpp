/*
 * Swaps fixed phrases first, then hands the result to displayKeyText() for the chords.
 */
#include "core/keys/DesktopText.h"

#include "core/keys/KeyDisplay.h"

namespace tovanel {

QString desktopText(QString text)
{
    text.replace(QStringLiteral("macOS"), QStringLiteral("the desktop"));
    // Must precede the next replacement, which would turn "the menu bar icon" into "the tray icon
    // icon".
    text.replace(QStringLiteral("menu bar icon"), QStringLiteral("tray icon"));
    text.replace(QStringLiteral("the menu bar"), QStringLiteral("the tray icon"));
    return displayKeyText(text);
}

} // namespace tovanel
