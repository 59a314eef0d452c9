#pragma once

#include "ui/BrandArtwork.h"

namespace tovanel {

// The logo with its word mark, side by side or the word under the mark (the About tab shows the first).
class BrandLockup final : public BrandArtwork {
    Q_OBJECT

public:
    enum class Orientation { horizontal, stacked };

    explicit BrandLockup(Orientation orientation, QWidget* parent = nullptr);
    Orientation orientation() const { return m_orientation; }
    static QString resource(Orientation orientation);

private:
    Orientation m_orientation;
};

} // namespace tovanel
