#include "ui/UiFont.h"

#include <gtest/gtest.h>

using namespace tovanel;

// The interface's families reach every view font in their order, the desktop's own without them; pinned families
// (tests, pictures) win over both.
TEST(UiFont, TheInterfaceFamiliesComeInTheirOrderAndPinnedOnesWin)
{
    const QStringList ui {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP")};
    const QStringList monospaced {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK JP")};
    pinFontFamilies({}, {});
    setInterfaceFamilies(ui, monospaced);
    // The colour emoji font comes after them.
    const QString emoji = QStringLiteral("Noto Color Emoji");
    EXPECT_EQ(uiFont(12).families(), ui + QStringList {emoji});
    EXPECT_EQ(uiFont(12, QFont::DemiBold).families(), ui + QStringList {emoji});
    EXPECT_EQ(monospacedFont(12).families(), monospaced + QStringList {emoji});
    setInterfaceFamilies({}, {});
    EXPECT_NE(uiFont(12).families(), ui);
    setInterfaceFamilies(ui, monospaced);
    pinFontFamilies(QStringLiteral("Inter"), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(uiFont(12).family(), QStringLiteral("Inter"));
    setInterfaceFamilies({}, {});
}
