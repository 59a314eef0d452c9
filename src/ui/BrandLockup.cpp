/*
 * Picks the SVG for the orientation and hands it to BrandArtwork, which does the drawing; resource
 * is static because it runs before the base is built.
 */
#include "ui/BrandLockup.h"

namespace tovanel {

BrandLockup::BrandLockup(Orientation orientation, QWidget* parent)
    : BrandArtwork(resource(orientation), parent)
    , m_orientation(orientation)
{
    setObjectName(QStringLiteral("brand.lockup"));
}

QString BrandLockup::resource(Orientation orientation)
{
    return orientation == Orientation::stacked ? QStringLiteral(":/brand/LogoLockupStacked.svg")
                                               : QStringLiteral(":/brand/LogoLockupHorizontal.svg");
}

} // namespace tovanel
