#include "ui/DesktopMotionSetting.h"
#include "ui/UiFont.h"

#include <gtest/gtest.h>

namespace {

// The menus draw with the pinned fonts and never ask the desktop about motion, so results repeat.
class CollectionsUiTestEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        tovanel::DesktopMotionSetting::disableForTesting();
        tovanel::pinFontFamilies(QStringLiteral("Inter"), QStringLiteral("DejaVu Sans Mono"));
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new CollectionsUiTestEnvironment);

} // namespace
