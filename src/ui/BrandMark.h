#pragma once

#include "ui/BrandArtwork.h"

namespace tovanel {

// The logo mark alone (the welcome window's header).
class BrandMark final : public BrandArtwork {
    Q_OBJECT

public:
    static constexpr const char* kResource = ":/brand/LogoMark.svg";
    explicit BrandMark(QWidget* parent = nullptr);
};

} // namespace tovanel
