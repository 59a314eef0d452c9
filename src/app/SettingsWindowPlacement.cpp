/*
 * Finds the screen a window is on, works out its place on another, and turns its frame into text
 * and back. movedOnto() takes its starting screen from screenHolding() and leaves the mapping to
 * PopupPositioner. The functions keep no state.
 */
#include "app/SettingsWindowPlacement.h"

#include "paste/PopupPositioner.h"

#include <QStringList>

namespace tovanel::SettingsWindowPlacement {

namespace {

QRectF rectOf(const UpRect& rect)
{
    return QRectF(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

int screenHolding(const QRectF& window, const QList<ScreenFrames>& screens)
{
    if (screens.isEmpty())
        return -1;
    int best = 0;
    double bestArea = 0;
    for (int index = 0; index < screens.size(); ++index) {
        const QRectF shared = window.intersected(rectOf(screens[index].frame));
        const double area = shared.isEmpty() ? 0 : shared.width() * shared.height();
        // The comparison is strict, so a window 800 wide split 400 and 400 between two screens of
        // equal overlap height stays with the first.
        if (area > bestArea) {
            bestArea = area;
            best = index;
        }
    }
    return best;
}

std::optional<QPointF> movedOnto(const QRectF& window, const QList<ScreenFrames>& screens, int target)
{
    if (target < 0 || target >= screens.size())
        return std::nullopt;
    // The range check has already ruled out an empty list, so this cannot be -1 and is a valid
    // index below.
    const int current = screenHolding(window, screens);
    if (current == target)
        return std::nullopt;
    return PopupPositioner::mapAcrossScreens(
        window.topLeft(), window.size(), screens[current].visibleFrame, screens[target].visibleFrame);
}

QRectF raisedToMinimum(const QRectF& window, double minimumWidth, double minimumHeight)
{
    return QRectF(
        window.topLeft(), QSizeF(std::max(window.width(), minimumWidth), std::max(window.height(), minimumHeight)));
}

QString frameText(const QRectF& frame)
{
    return QStringLiteral("%1 %2 %3 %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

std::optional<QRectF> frameFromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    double values[4];
    for (int index = 0; index < 4; ++index) {
        bool ok = false;
        values[index] = parts[index].toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    // The text "10 20 0 500" reads as four numbers but is refused for its zero width. Negative
    // positions pass, since a screen may lie left of or above the origin.
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return QRectF(values[0], values[1], values[2], values[3]);
}

} // namespace tovanel::SettingsWindowPlacement
