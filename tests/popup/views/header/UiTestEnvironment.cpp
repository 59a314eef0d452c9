#include "ui/DesktopMotionSetting.h"
#include "ui/UiFont.h"

#include <gtest/gtest.h>

namespace {

// Every test of the kit draws with the same fonts and never asks the desktop about motion, so results repeat.
class UiTestEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        tovanel::DesktopMotionSetting::disableForTesting();
        tovanel::pinFontFamilies(QStringLiteral("Inter"), QStringLiteral("DejaVu Sans Mono"));
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new UiTestEnvironment);

} // namespace
