/*
 * Gives BrandArtwork the mark's SVG and sets the object name.
 */
#include "ui/BrandMark.h"

namespace tovanel {

BrandMark::BrandMark(QWidget* parent)
    : BrandArtwork(QString::fromLatin1(kResource), parent)
{
    setObjectName(QStringLiteral("brand.mark"));
}

} // namespace tovanel
