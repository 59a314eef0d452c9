/*
 * Checks the row of colour dots, and one dot by itself, with simulated mouse events. A click hands
 * the colour id to the callback and moves the selection; an empty optional means no colour and
 * belongs to the None dot. The second test switches on reduced motion, so the scale can be read
 * right after each event without waiting for an animation.
 */
#include "collections/ui/CollectionColorPicker.h"

#include "UiEvents.h"
#include "collections/ui/ColorDot.h"
#include "ui/ViewEnvironment.h"

#include <QEnterEvent>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace tovanel::testing;

TEST(CollectionColorPicker, DotsSelectionAndClicks)
{
    QList<std::optional<QString>> chosen;
    CollectionColorPicker picker(std::nullopt, [&](const std::optional<QString>& id) { chosen.append(id); });
    picker.resize(picker.sizeHint());
    // One dot for None, followed by seven colours.
    ASSERT_EQ(picker.dots().size(), 8);
    EXPECT_EQ(picker.dots().first()->accessibleName(), "None");
    EXPECT_EQ(picker.dots().at(7)->accessibleName(), "Stone");
    EXPECT_TRUE(picker.dots().first()->isSelected());

    ColorDot* blue = picker.dots().at(5);
    mouseClick(blue, Qt::LeftButton, {}, blue->rect().center());
    mouseClick(blue, Qt::LeftButton, {}, blue->rect().center()); // no toggling off
    EXPECT_EQ(chosen, (QList<std::optional<QString>> {"blue", "blue"}));
    EXPECT_TRUE(blue->isSelected());
    EXPECT_FALSE(picker.dots().first()->isSelected());
    // Only the circle is hit: a corner of the dot's square is not.
    mouseClick(blue, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(chosen.size(), 2);

    // An id without a dot must not fall back to None, as that would show a choice that was not
    // made.
    picker.setColorID(QStringLiteral("teal")); // outside the palette: no dot
    for (ColorDot* dot : picker.dots())
        EXPECT_FALSE(dot->isSelected());
    mouseClick(picker.dots().first(), Qt::LeftButton, {}, picker.dots().first()->rect().center());
    EXPECT_EQ(chosen.last(), std::nullopt);
}

TEST(CollectionColorPicker, HoverAndPressScalesAtOnceUnderReduceMotion)
{
    QWidget host;
    // Set on the parent before the dot is made, and expected to reach the dot as its child.
    ViewEnvironment::setOverride(&host, [](ViewEnvironment& env) { env.reduceMotion = true; });
    ColorDot dot(QStringLiteral("red"), false, {}, &host);
    dot.resize(dot.sizeHint());
    QEnterEvent enter(QPointF(13, 13), QPointF(13, 13), QPointF(13, 13));
    QCoreApplication::sendEvent(&dot, &enter);
    EXPECT_DOUBLE_EQ(dot.shownScale(), 1.18);
    mousePress(&dot, Qt::LeftButton, {}, dot.rect().center());
    EXPECT_DOUBLE_EQ(dot.shownScale(), 0.9);
    // A press that leaves the dot keeps its look until the release.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&dot, &leave);
    EXPECT_DOUBLE_EQ(dot.shownScale(), 0.9);
    // The pointer has left by now, so the release leads to the resting scale of 1.0 and not back
    // to the hover scale of 1.18.
    mouseRelease(&dot, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_DOUBLE_EQ(dot.shownScale(), 1.0);
}

} // namespace
} // namespace tovanel
