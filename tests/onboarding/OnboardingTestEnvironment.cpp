#include "ui/DesktopMotionSetting.h"
#include "ui/UiFont.h"

#include <gtest/gtest.h>

namespace {

// The cheat sheet's tests measure text: they draw with the same fonts everywhere and never ask the desktop about
// motion.
class OnboardingTestEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        tovanel::DesktopMotionSetting::disableForTesting();
        tovanel::pinFontFamilies(QStringLiteral("Inter"), QStringLiteral("DejaVu Sans Mono"));
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new OnboardingTestEnvironment);

} // namespace
