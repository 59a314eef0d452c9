#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Counts the environment change events it receives.
class CountingWidget final : public QWidget {
public:
    using QWidget::QWidget;
    int changes = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == EnvironmentChangeEvent::eventType()) {
            ++changes;
        }
        return QWidget::event(e);
    }
};

} // namespace

TEST(ViewEnvironment, OverridesApplyFromTheTopDownAndReachOnlyTheirSubtree)
{
    QWidget root;
    auto* child = new CountingWidget(&root);
    auto* grandchild = new CountingWidget(child);
    auto* sibling = new CountingWidget(&root);

    ViewEnvironment::setOverride(&root, [](ViewEnvironment& e) {
        e.colorScheme = ColorScheme::dark;
        e.uiScale = 1.15;
    });
    ViewEnvironment::setOverride(child, [](ViewEnvironment& e) { e.uiScale = 0.9; });

    const auto atGrandchild = ViewEnvironment::of(grandchild);
    EXPECT_EQ(atGrandchild.colorScheme, ColorScheme::dark);
    EXPECT_DOUBLE_EQ(atGrandchild.uiScale, 0.9);
    EXPECT_DOUBLE_EQ(ViewEnvironment::of(sibling).uiScale, 1.15);
    EXPECT_EQ(ViewEnvironment::of(nullptr).colorScheme, ViewEnvironment::application().colorScheme);

    const int siblingBefore = sibling->changes;
    const int grandchildBefore = grandchild->changes;
    ViewEnvironment::setOverride(child, [](ViewEnvironment& e) { e.showsPointerHandCursor = false; });
    EXPECT_EQ(grandchild->changes, grandchildBefore + 1);
    EXPECT_EQ(sibling->changes, siblingBefore);
    EXPECT_FALSE(ViewEnvironment::of(grandchild).showsPointerHandCursor);
    EXPECT_DOUBLE_EQ(ViewEnvironment::of(grandchild).uiScale, 1.15) << "a replaced override no longer applies";

    ViewEnvironment::clearOverride(child);
    EXPECT_TRUE(ViewEnvironment::of(grandchild).showsPointerHandCursor);
}

TEST(ViewEnvironment, ApplicationValueReachesEveryWindowAndMotionFollowsBothSwitches)
{
    CountingWidget window;
    const ViewEnvironment saved = ViewEnvironment::application();
    ViewEnvironment changed = saved;
    changed.reduceMotion = true;
    const int before = window.changes;
    ViewEnvironment::setApplication(changed);
    EXPECT_EQ(window.changes, before + 1);
    EXPECT_TRUE(ViewEnvironment::of(&window).reduceMotion);
    EXPECT_FALSE(ViewEnvironment::of(&window).animates());
    ViewEnvironment::setApplication(saved);

    ViewEnvironment e;
    EXPECT_TRUE(e.animates());
    e.animationsArmed = false;
    EXPECT_FALSE(e.animates());
}

TEST(ViewEnvironment, InterfaceScales)
{
    EXPECT_DOUBLE_EQ(ViewEnvironment::scaleFor(InterfaceSize::compact), 0.9);
    EXPECT_DOUBLE_EQ(ViewEnvironment::scaleFor(InterfaceSize::standard), 1.0);
    EXPECT_DOUBLE_EQ(ViewEnvironment::scaleFor(InterfaceSize::large), 1.15);
}

TEST(UiFont, KeepsFractionalSizesAndWeightsInThePinnedFamilies)
{
    const QFont font = uiFont(18.4, QFont::DemiBold);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Inter"));
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    // The em in logical pixels keeps its fraction: 18.4, not 18.
    EXPECT_NEAR(font.pointSizeF() * 96.0 / 72.0, 18.4, 1e-9);
    const QString sample = QStringLiteral("Clipboard history 0123456789");
    // Qt's font engine lays glyphs out at the nearest whole pixel size, so 18.6 draws as 19, never cut down to 18.
    EXPECT_GT(
        QFontMetricsF(uiFont(18.6)).horizontalAdvance(sample), QFontMetricsF(uiFont(18.0)).horizontalAdvance(sample));
    EXPECT_EQ(QFontInfo(monospacedFont(12)).family(), QStringLiteral("DejaVu Sans Mono"));
}

// How many pixels of the text drawn in black on white have a colour of their own (a hue, not a grey).
int colouredPixels(const QFont& font, const QString& text)
{
    QImage image(160, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
    }
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.hsvSaturation() > 80 && pixel.value() > 40)
                ++coloured;
        }
    }
    return coloured;
}

// Emoji in a clip draw in colour in the rows and pages (the interface font has none of them): neither as empty boxes
// nor in a font's black outline.
TEST(UiFont, EmojiDrawInColourWithTheInterfaceAndMonospacedFonts)
{
    const QString emoji[] = {QStringLiteral("\U0001F680"), QStringLiteral("\U0001F389"),
        QStringLiteral("\U0001F44D\U0001F3FD"), QStringLiteral("\u2705")};
    for (const QFont& font : {uiFont(24), monospacedFont(24)}) {
        SCOPED_TRACE(font.family().toStdString());
        for (const QString& text : emoji)
            EXPECT_GT(colouredPixels(font, text), 40) << text.toStdString();
        EXPECT_EQ(colouredPixels(font, QStringLiteral("Ag")), 0) << "letters keep the family's black";
    }
    // The desktop's font goes by an alias ("Sans Serif"): the letters still come from the font it stands for, not
    // from the emoji font behind it.
    pinFontFamilies(QString(), QString());
    const QString desktop = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    const QString drawn = QFontInfo(uiFont(12)).family();
    pinFontFamilies(QStringLiteral("Inter"), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(drawn, desktop);
}

TEST(SystemSymbols, EveryEntryHasAGlyphInTheFontAndUnknownNamesDrawNothing)
{
    for (const char* name : {"magnifyingglass", "pin.fill", "xmark.circle.fill", "checkmark", "doc.on.doc",
             "exclamationmark.triangle.fill", "tray.full", "chevron.up.chevron.down", "trash.fill"}) {
        const auto glyph = symbolGlyph(QString::fromLatin1(name));
        ASSERT_TRUE(glyph.has_value()) << name;
        EXPECT_TRUE(QRawFont::fromFont(symbolFont(14)).supportsCharacter(static_cast<uint>(*glyph))) << name;
    }
    EXPECT_FALSE(symbolGlyph(u"no.such.symbol").has_value());
    EXPECT_FALSE(symbolGlyph(u"").has_value());

    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    EXPECT_FALSE(drawSymbol(painter, QRectF(0, 0, 40, 40), u"no.such.symbol", 20, Qt::black));
    painter.end();
    EXPECT_EQ(image.pixelColor(20, 20).alpha(), 0);
    bool anyInk = false;
    for (int y = 0; y < 40 && !anyInk; ++y) {
        for (int x = 0; x < 40 && !anyInk; ++x) {
            anyInk = image.pixelColor(x, y).alpha() != 0;
        }
    }
    EXPECT_FALSE(anyInk);

    QPainter inked(&image);
    EXPECT_TRUE(drawSymbol(inked, QRectF(0, 0, 40, 40), u"magnifyingglass", 20, Qt::black));
    inked.end();
    int inkedPixels = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            inkedPixels += image.pixelColor(x, y).alpha() > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(inkedPixels, 20);
}

// "Unpin" must read as the pin crossed out, not as another object: the same pin glyph with a stroke through it.
TEST(SystemSymbols, PinSlashIsThePinCrossedOut)
{
    const auto render = [](QStringView name) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        EXPECT_TRUE(drawSymbol(painter, QRectF(0, 0, 40, 40), name, 24, Qt::black));
        painter.end();
        return image;
    };
    const auto inked = [](const QImage& image, int x, int y) { return image.pixelColor(x, y).alpha() > 128; };
    EXPECT_EQ(symbolGlyph(u"pin.slash"), symbolGlyph(u"pin"));
    const QImage pin = render(u"pin");
    const QImage slashed = render(u"pin.slash");
    int pinInk = 0;
    int kept = 0;
    int added = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            pinInk += inked(pin, x, y) ? 1 : 0;
            kept += inked(pin, x, y) && inked(slashed, x, y) ? 1 : 0;
            added += !inked(pin, x, y) && inked(slashed, x, y) ? 1 : 0;
        }
    }
    // Most of the pin is still there, and a stroke was added.
    EXPECT_GT(kept, pinInk / 2);
    EXPECT_LT(kept, pinInk);
    EXPECT_GT(added, 10);
    // The stroke runs along the diagonal, into the corners the pin leaves empty.
    EXPECT_TRUE(inked(slashed, 20 - 9, 20 - 9) || inked(slashed, 20 - 8, 20 - 8));
    EXPECT_TRUE(inked(slashed, 20 + 9, 20 + 9) || inked(slashed, 20 + 8, 20 + 8));
}
