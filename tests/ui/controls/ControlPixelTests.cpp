#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"
#include "ui/PaintedView.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/ColorSwatch.h"
#include "ui/controls/ConfidenceDot.h"
#include "ui/controls/DetailPillButton.h"
#include "ui/controls/InfoGroup.h"
#include "ui/controls/Keycap.h"
#include "ui/controls/SecondaryActionButton.h"
#include "ui/controls/SectionHeader.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// A panel in a known opaque colour under the scheme's environment, with motion off.
class Backdrop final : public QWidget {
public:
    Backdrop(ColorScheme scheme, double scale, QColor colour)
        : m_colour(colour)
    {
        ViewEnvironment::setOverride(this, [=](ViewEnvironment& e) {
            e.colorScheme = scheme;
            e.uiScale = scale;
            e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
            e.reduceMotion = true;
        });
    }
    QImage grabbed()
    {
        show();
        QApplication::processEvents();
        // The window's first focus would ring the first button: these pictures read fills, the ring its own test.
        if (QWidget* focused = focusWidget(); focused && !m_keepFocus)
            focused->clearFocus();
        return grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    void keepFocus() { m_keepFocus = true; }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
    bool m_keepFocus = false;
};

QColor backdropFor(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor(30, 30, 34) : QColor(246, 246, 248);
}

// `over` at its own alpha (times `opacity`) on an opaque `under`, with `brightness` added to the top colour first.
QColor composite(const QColor& under, const QColor& over, double opacity = 1, double brightness = 0)
{
    const double a = over.alphaF() * opacity;
    const auto mix = [&](double u, double o) { return std::clamp(o + brightness, 0.0, 1.0) * a + u * (1 - a); };
    return QColor::fromRgbF(static_cast<float>(mix(under.redF(), over.redF())),
        static_cast<float>(mix(under.greenF(), over.greenF())), static_cast<float>(mix(under.blueF(), over.blueF())));
}

::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance = 2)
{
    const int d = std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
        std::abs(actual.blue() - expected.blue())});
    if (d <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << actual.name().toStdString() << ", expected "
                                         << expected.name().toStdString();
}

PaintedView* emptyLabel(QSizeF size)
{
    return new PaintedView([size](const ViewEnvironment&) { return size; }, nullptr);
}

} // namespace

// The keyboard's ring runs along a focused button's edge over its label, so that a label filling the whole button (a
// switch's track, an accent-filled action) cannot hide it; it shows for every way the keyboard gets there but a click.
TEST(ControlPixels, FocusRingShowsOverALabelThatFillsTheButton)
{
    struct Case {
        const char* name;
        Qt::FocusReason reason;
        bool ring;
    };
    const Case cases[] = {
        {"tab", Qt::TabFocusReason, true},
        {"the window's first focus", Qt::ActiveWindowFocusReason, true},
        {"set by the window", Qt::OtherFocusReason, true},
        {"a click", Qt::MouseFocusReason, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor bg = backdropFor(ColorScheme::light);
        Backdrop panel(ColorScheme::light, 1.0, bg);
        panel.resize(200, 80);
        auto* button = new TovanelButton(ButtonStyle::bare(), &panel);
        button->setContent(new PaintedView([](const ViewEnvironment&) { return QSizeF(100, 30); },
            [](QPainter& painter, const QRectF& rect, const ViewEnvironment&) { painter.fillRect(rect, Qt::red); }));
        button->setGeometry(50, 25, 100, 30);
        panel.keepFocus();
        panel.show();
        QApplication::processEvents();
        button->clearFocus();
        button->setFocus(c.reason);
        ASSERT_TRUE(button->hasFocus());
        const QImage image = panel.grabbed();
        const QColor accent = ViewEnvironment::of(button).resolve(ViewEnvironment::of(button).accent.base);
        EXPECT_EQ(button->showsFocusRing(), c.ring);
        EXPECT_TRUE(near(image.pixelColor(51, 40), c.ring ? accent : QColor(Qt::red), 24)) << "the left edge";
        EXPECT_TRUE(near(image.pixelColor(100, 53), c.ring ? accent : QColor(Qt::red), 24)) << "the bottom edge";
        EXPECT_TRUE(near(image.pixelColor(100, 40), Qt::red)) << "the label inside the ring is untouched";
    }
}

// A hovered segment shows the primary ink at 0.07 in a rounded rectangle of radius 7 at full size; a pressed one
// shows it at 0.12, darkened by 0.05 and shrunk to 97 % about its centre.
TEST(ControlPixels, ButtonFillRadiusAndPressScale)
{
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        const QColor bg = backdropFor(scheme);
        const QColor ink = Palette::textPrimary().resolve(scheme);
        Backdrop panel(scheme, 1.0, bg);
        panel.resize(300, 80);
        auto* hovered = new TovanelButton(ButtonStyle::segment(), &panel);
        hovered->setContent(emptyLabel({100, 30}));
        hovered->setGeometry(20, 20, 100, 30);
        hovered->hoverReported(true);
        auto* pressed = new TovanelButton(ButtonStyle::segment(), &panel);
        pressed->setContent(emptyLabel({100, 30}));
        pressed->setGeometry(160, 20, 100, 30);
        pressed->setPressed(true);
        const QImage image = panel.grabbed();

        const QColor hoverFill = composite(bg, colorAt(ink, 0.07));
        EXPECT_TRUE(near(image.pixelColor(70, 35), hoverFill));
        EXPECT_TRUE(near(image.pixelColor(27, 21), hoverFill)) << "top edge, just past the corner's radius";
        EXPECT_TRUE(near(image.pixelColor(20, 20), bg)) << "the corner lies outside radius 7";
        EXPECT_TRUE(near(image.pixelColor(21, 21), bg));
        EXPECT_TRUE(near(image.pixelColor(19, 35), bg)) << "no growth at hover scale 1";

        const QColor pressFill = composite(bg, colorAt(ink, 0.12), 1, -0.05);
        EXPECT_TRUE(near(image.pixelColor(210, 35), pressFill));
        // 97 % of 100 wide is 97: the left edge moves in by 1.5 px.
        EXPECT_TRUE(near(image.pixelColor(160, 35), bg)) << "shrunk about the centre";
        EXPECT_TRUE(near(image.pixelColor(163, 35), pressFill));
    }
}

// A bare button shows no fill when hovered or pressed; the brightening reaches only what the label draws.
TEST(ControlPixels, BareButtonHasNoFill)
{
    const QColor bg = backdropFor(ColorScheme::light);
    Backdrop panel(ColorScheme::light, 1.0, bg);
    panel.resize(200, 60);
    auto* button = new TovanelButton(ButtonStyle::bare(), &panel);
    button->setContent(emptyLabel({80, 30}));
    button->setGeometry(20, 15, 80, 30);
    button->hoverReported(true);
    QImage image = panel.grabbed();
    EXPECT_TRUE(near(image.pixelColor(60, 30), bg, 0));
    button->setPressed(true);
    image = panel.grabbed();
    EXPECT_TRUE(near(image.pixelColor(60, 30), bg, 0));
}

// A disabled button draws its label at 0.4.
TEST(ControlPixels, DisabledButtonAtFortyPercent)
{
    const QColor bg = backdropFor(ColorScheme::light);
    Backdrop panel(ColorScheme::light, 1.0, bg);
    panel.resize(200, 60);
    auto* button = new TovanelButton(ButtonStyle::compact(), &panel);
    button->setContent(new PaintedView([](const ViewEnvironment&) { return QSizeF(40, 20); },
        [](QPainter& p, const QRectF& r, const ViewEnvironment&) { p.fillRect(r, Qt::black); }));
    button->setGeometry(QRect(QPoint(20, 15), button->sizeHint()));
    button->setEnabled(false);
    const QImage image = panel.grabbed();
    EXPECT_TRUE(near(image.pixelColor(40, 28), composite(bg, Qt::black, 0.4)));
}

// The key's fill is its table colour over the surface, its corners are cut at radius 5 at every scale, and the
// label's ink stays inside the key.
TEST(ControlPixels, KeycapFillAndCornerRadius)
{
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QColor bg = backdropFor(scheme);
        Backdrop panel(scheme, 1.0, bg);
        panel.resize(80, 40);
        auto* cap = new Keycap(QStringLiteral("K"), 11, 30, 18, &panel);
        cap->setGeometry(QRect(QPoint(10, 10), cap->sizeHint()));
        const QImage image = panel.grabbed();
        const KeycapColors colours = cap->colors();
        EXPECT_TRUE(near(image.pixelColor(13, 19), composite(bg, colours.fill))) << "left padding";
        EXPECT_TRUE(near(image.pixelColor(10, 10), bg)) << "corner";
        EXPECT_TRUE(near(image.pixelColor(9, 19), bg));
    }
    // An opaque key makes the curve's coverage readable: radius 5 at scale 1.25 too (a scaled radius of 6.25 would
    // leave the pixel at (2, 1) a quarter uncovered).
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintKeycap(painter, QRectF(QPointF(0, 0), keycapSize(QStringLiteral("K"), 11, 18, 20, 1.25)), QStringLiteral("K"),
        11, 1.25, {Qt::transparent, Qt::black});
    painter.end();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::white));
    EXPECT_LT(image.pixelColor(2, 1).red(), 16);
    EXPECT_LT(image.pixelColor(5, 0).red(), 16);
    EXPECT_LT(image.pixelColor(22, 12).red(), 128) << "22.5 wide";
    EXPECT_EQ(image.pixelColor(23, 12), QColor(Qt::white));
    EXPECT_LT(image.pixelColor(12, 24).red(), 16) << "25 high";
    EXPECT_EQ(image.pixelColor(12, 25), QColor(Qt::white));
}

// The track is the primary ink at 0.07 (light) or 0.10 (dark); the pill is white (light) or white at 0.18 (dark)
// with corners of radius 6 inside the track's 2 pt padding.
TEST(ControlPixels, SegmentedTrackAndPill)
{
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        const QColor bg = backdropFor(scheme);
        Backdrop panel(scheme, 1.0, bg);
        panel.resize(320, 60);
        auto* control = new SegmentedControl(
            {{1, QStringLiteral("One")}, {2, QStringLiteral("Two")}, {3, QStringLiteral("Three")}},
            {[] { return QVariant(2); }, nullptr}, &panel);
        control->setGeometry(10, 10, 300, control->sizeHint().height());
        const QImage image = panel.grabbed();
        const QColor track
            = composite(bg, colorAt(Palette::textPrimary().resolve(scheme), scheme == ColorScheme::dark ? 0.10 : 0.07));
        const QRect unchosen = control->segment(2)->geometry().translated(10, 10);
        EXPECT_TRUE(near(image.pixelColor(unchosen.center().x(), 11), track)) << "the 2 pt padding";
        EXPECT_TRUE(near(image.pixelColor(unchosen.left() + 3, unchosen.center().y()), track));
        EXPECT_TRUE(near(image.pixelColor(10, 10), bg)) << "the track's corner";
        const QRect chosen = control->segment(1)->geometry().translated(10, 10);
        const QColor pill
            = scheme == ColorScheme::dark ? composite(track, colorAt(Qt::white, 0.18)) : QColor(Qt::white);
        EXPECT_TRUE(near(image.pixelColor(chosen.left() + 3, chosen.center().y()), pill));
        EXPECT_TRUE(near(image.pixelColor(chosen.left() + 6, chosen.top()), pill));
        EXPECT_TRUE(near(image.pixelColor(chosen.left(), chosen.top()), track, 3)) << "outside the pill's radius 6";
    }
}

// A swatch whose hex is no colour shows the bare checkerboard (squares of 0.864 on 0.96) inside its border; 20 × 8
// shows filled, empty, filled, the third cut at the right edge. A white swatch keeps its border visible.
TEST(ControlPixels, SwatchCheckerboardAndBorder)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintColorSwatch(painter, QRectF(10, 10, 20, 8), QStringLiteral("#12345"), 0, false);
    paintColorSwatch(painter, QRectF(0, 20, 40, 10), QStringLiteral("#FFFFFF"), 0, false);
    painter.end();
    const QColor ground = QColor::fromRgbF(0.96F, 0.96F, 0.96F);
    const QColor square = composite(ground, colorAt(Qt::black, 0.1));
    EXPECT_TRUE(near(image.pixelColor(14, 14), square, 1)) << "first square filled";
    EXPECT_TRUE(near(image.pixelColor(21, 14), ground, 1)) << "second empty";
    EXPECT_TRUE(near(image.pixelColor(28, 14), square, 1)) << "third filled up to the edge";
    EXPECT_TRUE(near(image.pixelColor(10, 14), composite(square, colorAt(Qt::black, 0.1)), 1)) << "left border";
    EXPECT_TRUE(near(image.pixelColor(29, 14), composite(square, colorAt(Qt::black, 0.1)), 1)) << "right border";
    EXPECT_TRUE(near(image.pixelColor(30, 14), Qt::white, 0)) << "nothing outside";
    EXPECT_TRUE(near(image.pixelColor(20, 25), Qt::white, 0));
    EXPECT_TRUE(near(image.pixelColor(0, 25), composite(Qt::white, colorAt(Qt::black, 0.1)), 1));
}

// The sample's ink sits in the bottom-left corner, 8 pt in, white on black.
TEST(ControlPixels, SwatchSampleInTheCorner)
{
    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintColorSwatch(painter, QRectF(0, 0, 100, 60), QStringLiteral("#000000"), 10, true);
    painter.end();
    int left = 100, bottom = 0;
    // Away from the rounded corners, where the white page shows.
    for (int y = 4; y < 56; ++y) {
        for (int x = 4; x < 96; ++x) {
            if (image.pixelColor(x, y).red() > 128) {
                left = std::min(left, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_NEAR(left, 8, 1.5);
    EXPECT_LE(bottom, 60 - 8);
    EXPECT_GE(bottom, 60 - 8 - 5) << "the letters' baseline stands just above the descent";
    EXPECT_TRUE(near(image.pixelColor(0, 0), Qt::white, 0)) << "corner of radius 10 cut";
}

// The secondary button and the pill sit on the subtle fill with corners of radius 7; the confidence dot is its
// colour in a square of the same colour at 0.18.
TEST(ControlPixels, DetailControlFills)
{
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        const QColor bg = backdropFor(scheme);
        Backdrop panel(scheme, 1.0, bg);
        panel.resize(300, 120);
        auto* secondary = new SecondaryActionButton(QStringLiteral("Recognize"), std::nullopt, &panel);
        secondary->setGeometry(10, 10, 280, 30);
        auto* pill = new DetailPillButton(
            QStringLiteral("pencil"), QStringLiteral("Edit"), std::nullopt, std::nullopt, &panel);
        pill->setGeometry(QRect(QPoint(10, 50), pill->sizeHint()));
        auto* dot = new ConfidenceDot(OCRConfidence::Low, &panel);
        dot->setGeometry(QRect(QPoint(10, 90), dot->sizeHint()));
        const QImage image = panel.grabbed();
        const QColor subtle = composite(bg, Palette::subtleFill().resolve(scheme));
        EXPECT_TRUE(near(image.pixelColor(14, 25), subtle)) << "inside the left padding";
        EXPECT_TRUE(near(image.pixelColor(17, 10), subtle)) << "top edge past the radius";
        EXPECT_TRUE(near(image.pixelColor(10, 10), bg)) << "corner of radius 7";
        EXPECT_TRUE(near(image.pixelColor(11, 11), bg));
        EXPECT_EQ(pill->height(), 28);
        EXPECT_TRUE(near(image.pixelColor(13, 64), subtle));
        EXPECT_TRUE(near(image.pixelColor(10, 50), bg));
        const QColor red = Palette::danger();
        const double squareTop = 90 + (dot->height() - 11) / 2.0; // may fall between pixels
        EXPECT_TRUE(
            near(image.pixelColor(10, static_cast<int>(std::ceil(squareTop))), composite(bg, colorAt(red, 0.18))))
            << "the square's corner";
        EXPECT_TRUE(near(image.pixelColor(15, static_cast<int>(squareTop + 5.5)), red)) << "the dot's centre";
    }
}

// The card is the card fill with corners of radius 8; between rows a 1 pt hairline of the divider colour.
TEST(ControlPixels, InfoGroupCardAndDividers)
{
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        const QColor bg = backdropFor(scheme);
        Backdrop panel(scheme, 1.0, bg);
        panel.resize(300, 200);
        auto* group = new InfoGroup(QStringLiteral("Details"),
            {{QStringLiteral("Kind"), QStringLiteral("Text"), false, std::nullopt},
                {QStringLiteral("Size"), QStringLiteral("12 KB"), false, std::nullopt}},
            &panel);
        group->setGeometry(10, 10, 280, group->sizeHint().height());
        const QImage image = panel.grabbed();
        const QRect card = group->cardRect().translated(10, 10);
        const QColor fill = composite(bg, Palette::thumbnailBackdrop().resolve(scheme));
        EXPECT_TRUE(near(image.pixelColor(card.left() + 4, card.top() + 12), fill));
        EXPECT_TRUE(near(image.pixelColor(card.left() + 9, card.top()), fill)) << "top edge past the radius";
        EXPECT_TRUE(near(image.pixelColor(card.left(), card.top()), bg)) << "corner of radius 8";
        EXPECT_TRUE(near(image.pixelColor(card.left() + 1, card.top() + 1), bg));
        const QRect second = group->rowViews()[1]->geometry().translated(card.topLeft());
        EXPECT_TRUE(near(
            image.pixelColor(card.left() + 4, second.top() - 1), composite(fill, Palette::hairline().resolve(scheme))))
            << "the divider right above the second row";
        EXPECT_TRUE(near(image.pixelColor(card.left() + 4, second.top() - 2), fill));
        EXPECT_EQ(card.top() - 10, group->header()->height() + 8) << "8 pt under the header";
    }
}

// A label inside the button's padding (a text button) leaves the ring's edge free: the ring shows there at rest,
// hovered (brightened) and pressed (scaled), not only where a label reaches.
TEST(ControlPixels, FocusRingShowsAroundAPaddedLabel)
{
    enum class State { rest, hovered, pressed };
    for (const State state : {State::rest, State::hovered, State::pressed}) {
        SCOPED_TRACE(static_cast<int>(state));
        const QColor bg = backdropFor(ColorScheme::light);
        Backdrop panel(ColorScheme::light, 1.0, bg);
        panel.resize(200, 80);
        ButtonStyle style;
        style.surface = ButtonStyle::Rounded {5};
        style.labelPadding = 3;
        style.pressScale = 0.97;
        style.hoverBrighten = 0.1;
        auto* button = new TovanelButton(style, &panel);
        button->setContent(new PaintedView([](const ViewEnvironment&) { return QSizeF(56, 24); },
            [](QPainter& painter, const QRectF& rect, const ViewEnvironment&) { painter.fillRect(rect, Qt::red); }));
        button->setGeometry(50, 25, 62, 30);
        panel.keepFocus();
        panel.show();
        QApplication::processEvents();
        button->setFocus(Qt::TabFocusReason);
        if (state == State::hovered)
            button->hoverReported(true);
        if (state == State::pressed)
            button->setPressed(true);
        const QImage image = panel.grabbed();
        const QColor accent = ViewEnvironment::of(button).resolve(ViewEnvironment::of(button).accent.base);
        EXPECT_TRUE(near(image.pixelColor(51, 40), accent, 40)) << "the left edge";
        EXPECT_TRUE(near(image.pixelColor(80, 53), accent, 40)) << "the bottom edge";
        EXPECT_TRUE(near(image.pixelColor(80, 40), Qt::red, 40)) << "the label";
    }
}
