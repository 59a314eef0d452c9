/*
 * Checks the button styles in two layers: first the pure pieces, which are preset values, the
 * state table, surface shapes, motion curves and the brightness filter, then a real TovanelButton
 * in a shown window. Hover reaches that button only through the arbiter: a test moves the fake
 * platform's pointer, advances its clock and ticks, and the arbiter reports to the button. Presses
 * and releases skip that path and go straight to the button as Qt mouse events. Each test then
 * reads the button's current look and compares it with literal values or with what buttonLook
 * gives for the same state.
 */
#include "settings/ThemeTokens.h"
#include "ui/PaintedView.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonLookEffect.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/TovanelButton.h"
#include "ui/hover/FakeHoverPlatform.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tovanel;
using tovanel::testing::FakeHoverPlatform;

namespace {

// One row of the preset table. The style is held by reference, so a row is valid only while the
// style it was built from lives.
struct PresetCase {
    const char* name;
    const ButtonStyle& style;
    ButtonStyle::Surface surface;
    double padding, hoverScale, pressScale, brighten;
};

std::vector<PresetCase> presets()
{
    using S = ButtonStyle;
    return {
        {"icon", S::icon(), S::Rounded {6}, 5, 1.06, 0.9, 0},
        {"iconCircle", S::iconCircle(), S::Circle {}, 6, 1.08, 0.9, 0},
        {"iconFlush", S::iconFlush(), S::Rounded {6}, 0, 1.06, 0.9, 0},
        {"bare", S::bare(), S::NoSurface {}, 0, 1.02, 0.97, 0.06},
        {"compact", S::compact(), S::Rounded {5}, 3, 1.0, 0.97, 0.1},
        {"chip", S::chip(), S::Capsule {}, 0, 1.04, 0.95, 0.05},
        {"segment", S::segment(), S::Rounded {7}, 0, 1.0, 0.97, 0},
        {"menuRow", S::menuRow(), S::Rounded {6}, 0, 1.0, 0.99, 0},
        {"sheetListRow", S::sheetListRow(), S::Rounded {5}, 0, 1.0, 0.98, 0.1},
        {"settingsControl", S::settingsControl(), S::NoSurface {}, 0, 1.06, 0.94, 0},
    };
}

} // namespace

// Every preset and hand-built style carries exactly its values, and each goes through the state table: idle and
// disabled show nothing; hover shows the 0.07 fill, the style's brightening and hover scale; a press (hovered or
// not) shows the 0.12 fill, darkens by 0.05 and uses the press scale; disabled wins over both.
TEST(ButtonStyle, PresetValuesAndStateTable)
{
    for (const auto& c : presets()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.style.surface, c.surface);
        EXPECT_DOUBLE_EQ(c.style.labelPadding, c.padding);
        EXPECT_DOUBLE_EQ(c.style.hoverScale, c.hoverScale);
        EXPECT_DOUBLE_EQ(c.style.pressScale, c.pressScale);
        EXPECT_DOUBLE_EQ(c.style.hoverBrighten, c.brighten);
        EXPECT_FALSE(c.style.hoverFill.has_value());

        // The three flags are hovered, pressed and enabled; the look lists fill opacity,
        // brightness, scale and label opacity. A hovered chip therefore gives {0.07, 0.05, 1.04,
        // 1}, and a pressed one {0.12, -0.05, 0.95, 1}.
        EXPECT_EQ(buttonLook(c.style, false, false, true), (ButtonLook {0, 0, 1, 1}));
        EXPECT_EQ(buttonLook(c.style, true, false, true), (ButtonLook {0.07, c.brighten, c.hoverScale, 1}));
        const ButtonLook pressed {0.12, -0.05, c.pressScale, 1};
        EXPECT_EQ(buttonLook(c.style, false, true, true), pressed);
        EXPECT_EQ(buttonLook(c.style, true, true, true), pressed);
        // All four hover and press combinations must collapse to the same dimmed look, so neither
        // state can leak through while the button is disabled.
        for (const bool hover : {false, true}) {
            for (const bool press : {false, true}) {
                EXPECT_EQ(buttonLook(c.style, hover, press, false), (ButtonLook {0, 0, 1, 0.4}));
            }
        }
    }
}

TEST(ButtonStyle, SurfacesCompareByKindAndRadius)
{
    using S = ButtonStyle;
    EXPECT_EQ(S::Surface {S::Rounded {6}}, S::Surface {S::Rounded {6}});
    EXPECT_NE(S::Surface {S::Rounded {6}}, S::Surface {S::Rounded {7}});
    EXPECT_NE(S::Surface {S::Capsule {}}, S::Surface {S::Circle {}});
    // A style without a surface gives an empty path, so there is no shape to fill. The circle
    // below takes the shorter side as its diameter: 20 in a 30 × 20 rectangle, moved in by (30 -
    // 20) / 2 = 5.
    EXPECT_TRUE(buttonSurfacePath(S::NoSurface {}, QRectF(0, 0, 30, 20)).isEmpty());
    // A circle in a wide rectangle is its inscribed circle, centred.
    EXPECT_EQ(buttonSurfacePath(S::Circle {}, QRectF(0, 0, 30, 20)).boundingRect(), QRectF(5, 0, 20, 20));
}

TEST(ButtonStyle, CurvesOfHoverAndPress)
{
    EXPECT_EQ(buttonHoverMotion().kind, MotionCurve::Kind::easeInOut);
    EXPECT_DOUBLE_EQ(buttonHoverMotion().duration, 0.12);
    EXPECT_EQ(buttonPressMotion().kind, MotionCurve::Kind::easeOut);
    EXPECT_DOUBLE_EQ(buttonPressMotion().duration, 0.1);
}

// Brightness adds to each channel and keeps alpha; transparent pixels stay transparent, channels clamp.
TEST(ButtonStyle, BrightnessAddsToChannelsOfPremultipliedPixels)
{
    QImage image(3, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgba(100, 100, 100, 255));
    // The stored channels are premultiplied, so the amount added is scaled by alpha: 0.1 × 128 =
    // 12.8 turns 50 into 63 and 0 into 13. The 250 ends at 128 because a premultiplied channel may
    // not exceed its alpha.
    image.setPixel(1, 0, qRgba(50, 0, 250, 128));
    image.setPixel(2, 0, qRgba(0, 0, 0, 0));
    addBrightness(image, 0.1);
    EXPECT_EQ(image.pixel(0, 0), qRgba(126, 126, 126, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgba(63, 13, 128, 128));
    EXPECT_EQ(image.pixel(2, 0), qRgba(0, 0, 0, 0));
    // Works on the result of the first call: 126 - 0.05 × 255 = 113.25, rounded to 113.
    addBrightness(image, -0.05);
    EXPECT_EQ(image.pixel(0, 0), qRgba(113, 113, 113, 255));
}

namespace {

// A shown window with one button at (50, 30), wired to an arbiter that runs on a fake platform.
// Motion is reduced unless a test asks otherwise, so currentLook holds the final look as soon as a
// state changes.
struct ButtonWindow {
    explicit ButtonWindow(const ButtonStyle& style, bool reduceMotion = true)
    {
        // The arbiter takes ownership of the platform; the raw pointer is kept so that tests can
        // go on moving its pointer and clock.
        auto owned = std::make_unique<FakeHoverPlatform>();
        platform = owned.get();
        arbiter = std::make_unique<HoverArbiter>(std::move(owned));
        top.resize(200, 100);
        ViewEnvironment::setOverride(&top, [=](ViewEnvironment& e) {
            e.reduceMotion = reduceMotion;
            e.theme = ThemeTokens::resolve(ThemeID::graphite, ColorScheme::light);
        });
        FakeHoverPlatform::Window w;
        // The window's frame starts at the screen's origin, so the points given to pointAt are
        // window coordinates as well.
        w.frame = QRectF(0, 0, 200, 100);
        platform->windows.insert(&top, w);
        platform->stacking = {&top};
        button = new TovanelButton(style, &top, arbiter.get());
        button->setContent(new PaintedView([](const ViewEnvironment&) { return QSizeF(40, 20); }, nullptr));
        // The size hint includes the label, so the content must be set first: 40 × 20 with the
        // icon style's padding of 5 becomes 50 × 30.
        button->setGeometry(QRect(QPoint(50, 30), button->sizeHint()));
        QObject::connect(button, &QAbstractButton::clicked, [this] { ++clicks; });
        top.show();
        // The first tick lets the arbiter see the new window, which then counts as moved for 0.2
        // s. Stepping the clock by 0.25 s and ticking again ends that wait, so a test's first
        // pointAt can already hover.
        arbiter->tick();
        platform->clock += 0.25;
        arbiter->tick();
    }
    // Moving the pointer changes nothing by itself; the tick makes the arbiter look again, 0.05 s
    // later on the fake clock.
    void pointAt(QPointF p)
    {
        platform->pointer = p;
        platform->clock += 0.05;
        arbiter->tick();
    }
    // sendEvent delivers synchronously, so the look can be checked right after the call. The hover
    // state is not touched, which lets tests press a button that is not hovered.
    void press()
    {
        const QPointF local(5, 5);
        QMouseEvent down(QEvent::MouseButtonPress, local, button->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(button, &down);
    }
    void release()
    {
        const QPointF local(5, 5);
        QMouseEvent up(QEvent::MouseButtonRelease, local, button->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(button, &up);
    }

    FakeHoverPlatform* platform = nullptr;
    std::unique_ptr<HoverArbiter> arbiter;
    // Declared after the arbiter and so destroyed before it: the button, a child of this widget,
    // goes while the arbiter it was given still exists.
    QWidget top;
    TovanelButton* button = nullptr;
    int clicks = 0;
};

} // namespace

TEST(TovanelButton, HoverFromTheArbiterShowsTheHandAndTheHoverLook)
{
    ButtonWindow window(ButtonStyle::icon());
    EXPECT_EQ(window.button->size(), QSize(50, 30)) << "the label and 5 pt of padding on each edge";
    window.pointAt(QPointF(52, 32)); // inside the padding, outside the label
    EXPECT_TRUE(window.button->isHovering());
    EXPECT_EQ(window.button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window.button->currentLook(), buttonLook(ButtonStyle::icon(), true, false, true));
    window.press();
    EXPECT_EQ(window.button->currentLook(), buttonLook(ButtonStyle::icon(), true, true, true));
    window.release();
    EXPECT_EQ(window.clicks, 1) << "a click in the padding hits the button";
    window.pointAt(QPointF(10, 10));
    EXPECT_FALSE(window.button->isHovering());
    EXPECT_EQ(window.button->currentLook(), ButtonLook {});
}

TEST(TovanelButton, DraggingOffAPressedButtonLetsItGo)
{
    ButtonWindow window(ButtonStyle::icon());
    window.press();
    ASSERT_EQ(window.button->currentLook().scale, 0.9);
    // Lies 20 to the left of the button with the left button still held, as in a real drag. The
    // pointer never hovered here, so the scale must return to 1 and not to the hover scale of
    // 1.06.
    const QPointF outside(-20, 5);
    QMouseEvent move(
        QEvent::MouseMove, outside, window.button->mapToGlobal(outside), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.button, &move);
    EXPECT_FALSE(window.button->isDown());
    EXPECT_EQ(window.button->currentLook().scale, 1) << "the look follows the button being let go";
}

TEST(TovanelButton, ADisabledButtonIgnoresHoverAndPressAndShowsNoHand)
{
    ButtonWindow window(ButtonStyle::icon());
    window.pointAt(QPointF(60, 40));
    ASSERT_TRUE(window.button->isHovering());
    window.button->setEnabled(false);
    // Hover must end with the disabling itself, since no tick has run in between.
    EXPECT_FALSE(window.button->isHovering());
    EXPECT_NE(window.button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window.arbiter->registeredCount(), 0) << "no probe while disabled";
    window.pointAt(QPointF(70, 45));
    window.press();
    window.release();
    EXPECT_EQ(window.clicks, 0);
    EXPECT_FALSE(window.button->isHovering());
    EXPECT_EQ(window.button->currentLook(), (ButtonLook {0, 0, 1, 0.4}));
    window.button->setEnabled(true);
    window.pointAt(QPointF(71, 45));
    window.pointAt(QPointF(72, 45)); // the window counts as moved for 0.2 s once it has probes again
    // The moves above advance the clock by only 0.05 s each, too little to outlast the 0.2 s; this
    // step passes it, and the next tick can report hover.
    window.platform->clock += 0.25;
    window.arbiter->tick();
    EXPECT_TRUE(window.button->isHovering()) << "enabled again, it tracks hover again";
}

TEST(TovanelButton, ChangesAnimateUnlessMotionIsReduced)
{
    ButtonWindow reduced(ButtonStyle::chip(), true);
    reduced.pointAt(QPointF(60, 40));
    EXPECT_FALSE(reduced.button->isAnimating());
    EXPECT_EQ(reduced.button->currentLook().scale, 1.04);

    // With motion allowed, the target look jumps at once while the current look still travels from
    // scale 1 to 1.04. The last check relies on being read straight after the tick, when the
    // animation has barely begun.
    ButtonWindow animated(ButtonStyle::chip(), false);
    animated.pointAt(QPointF(60, 40));
    EXPECT_TRUE(animated.button->isAnimating());
    EXPECT_EQ(animated.button->targetLook().scale, 1.04);
    EXPECT_LT(animated.button->currentLook().scale, 1.04);
}

TEST(TovanelButton, AccessibleNameAndSelectedState)
{
    ButtonWindow window(ButtonStyle::segment());
    window.button->setAccessibleName(QStringLiteral("Dark"));
    window.button->setAccessibleSelected(true);
    // Qt keeps ownership of the interface, so it is not deleted here. The same object is asked
    // again after the flag changes, so its state must be read live from the button.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Dark"));
    EXPECT_TRUE(face->state().selected);
    window.button->setAccessibleSelected(false);
    EXPECT_FALSE(face->state().selected);
    EXPECT_EQ(window.button->focusPolicy(), Qt::TabFocus) << "reachable by the keyboard, never by a click";
}
