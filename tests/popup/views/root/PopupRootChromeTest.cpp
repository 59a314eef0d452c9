/*
 * Renders the popup's root view at a fixed 480 by 600 and checks its card, corners and rim by
 * sampling single pixels. Each test picks a colour scheme through the host's environment, sets
 * whether compositing is available, then calls render, which drains the main thread before
 * painting so that earlier changes are applied. Expected colours are worked out from the theme's
 * panel colour, with a small tolerance. The last test walks the view through its toast and menu
 * states, writes pictures on request and checks when the main column ignores the mouse.
 */
#include "RootViewTestSupport.h"
#include "popup/model/header/FilterMenuSession.h"
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

// The root view in a host whose environment gives the colour scheme, rendered onto a transparent image.
class RootChromeTest : public PopupModelFixture {
protected:
    // The root is sized explicitly along with the host, because the pixel tests use fixed
    // coordinates such as row 599 for the bottom rim. Changing this size means changing them too.
    RootChromeTest()
    {
        setHistory({item("alpha"), item("beta"), item("gamma"),
            item("https://example.org/path", false, ClipboardContentType::Link)});
        host.resize(480, 600);
        root = new PopupRootView(*model, settings, nullptr, recordingCallbacks(log), {}, &host);
        root->resize(480, 600);
        host.show();
        drainMainThread();
    }

    // The override sits on the host, not the root, so the view has to pick the scheme up from its
    // surroundings. The scheme is captured by value because the callback may outlive this call.
    void setScheme(ColorScheme scheme)
    {
        ViewEnvironment::setOverride(
            &host, [scheme](ViewEnvironment& environment) { environment.colorScheme = scheme; });
    }

    // With chromeOnly the main column is hidden, so no row or text can cover a sampled pixel.
    // DrawChildren leaves out the window background, which would otherwise fill the corners that
    // must stay transparent.
    QImage render(bool chromeOnly)
    {
        root->mainColumn()->setVisible(!chromeOnly);
        drainMainThread();
        QImage image(root->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        root->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        root->mainColumn()->setVisible(true);
        return image.convertToFormat(QImage::Format_ARGB32);
    }

    // The picture a person would see (grabbed as the screen shows it, graphics effects included): the popup over a
    // mid-grey desktop, saved when a folder is named.
    void save(const QString& name)
    {
        // Without the variable nothing is grabbed or written, yet the Screenshots test still runs
        // its state changes and its mouse checks.
        const QString folder = qEnvironmentVariable("TOVANEL_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        const QImage popup = root->grab().toImage();
        QImage desktop(popup.size() + QSize(40, 40), QImage::Format_ARGB32);
        desktop.fill(QColor(0x70, 0x80, 0x90));
        QPainter painter(&desktop);
        painter.drawImage(20, 20, popup);
        painter.end();
        desktop.save(folder + "/" + name + ".png");
    }

    RecordingLog log;
    InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    QWidget host;
    PopupRootView* root = nullptr;
};

// Source-over blending of one channel: blend(255, 0.55, 100) is 140.25 + 45, which rounds to 185.
int blend(int over, double alpha, int under)
{
    return qRound(over * alpha + under * (1 - alpha));
}

void expectNear(QRgb actual, int r, int g, int b, const char* what)
{
    EXPECT_NEAR(qRed(actual), r, 2) << what;
    EXPECT_NEAR(qGreen(actual), g, 2) << what;
    EXPECT_NEAR(qBlue(actual), b, 2) << what;
}

TEST_F(RootChromeTest, CornersAreClippedAndTheCardIsTranslucentWithCompositing)
{
    root->setCompositingAvailable(true);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        setScheme(scheme);
        const QImage image = render(true);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        // The corner's circle is centred on (12, 12). Even the inner edge of this pixel, at (3,
        // 3), is about 12.7 away, so antialiasing leaves no trace in it.
        EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0) << "outside a 12-point radius";
        const QColor panel = ThemeTokens::resolve(settings.themeID(), scheme).panelBackground;
        const double tint = scheme == ColorScheme::dark ? 0.70 : 0.62;
        // Below the centre the sheen has faded out: the tint alone.
        const QRgb body = image.pixel(240, 500);
        // The tint multiplies the theme's own alpha: an opaque panel colour in the light scheme
        // gives 255 * 0.62, about 158.
        EXPECT_NEAR(qAlpha(body), qRound(255 * panel.alphaF() * tint), 2);
    }
}

TEST_F(RootChromeTest, OpaqueCardAndRimColours)
{
    // No compositing manager: the opaque panel colour, the rim blended over it.
    root->setCompositingAvailable(false);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        setScheme(scheme);
        const QImage image = render(true);
        const QColor panel = ThemeTokens::resolve(settings.themeID(), scheme).panelBackground;
        EXPECT_EQ(qAlpha(image.pixel(240, 300)), 255);
        expectNear(image.pixel(240, 300), panel.red(), panel.green(), panel.blue(), "background");
        const double topAlpha = scheme == ColorScheme::dark ? 0.10 : 0.55;
        expectNear(image.pixel(240, 0), blend(255, topAlpha, panel.red()), blend(255, topAlpha, panel.green()),
            blend(255, topAlpha, panel.blue()), "rim top");
        // The bottom rim lightens a dark card and darkens a light one: a light channel of 200
        // becomes 180.
        const int bottomOver = scheme == ColorScheme::dark ? 255 : 0;
        expectNear(image.pixel(240, 599), blend(bottomOver, 0.10, panel.red()), blend(bottomOver, 0.10, panel.green()),
            blend(bottomOver, 0.10, panel.blue()), "rim bottom");
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
    // Reduce transparency makes the card opaque even with a compositing manager.
    root->setCompositingAvailable(true);
    settings.setReduceTransparency(true);
    EXPECT_EQ(qAlpha(render(true).pixel(240, 500)), 255);
}

TEST_F(RootChromeTest, Screenshots)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString name = scheme == ColorScheme::dark ? "dark" : "light";
        setScheme(scheme);
        root->setCompositingAvailable(true);
        settings.setReduceTransparency(false);
        model->seatDefaultSelection();
        save("root-" + name);
        settings.setReduceTransparency(true);
        save("root-" + name + "-reduce-transparency");
        settings.setReduceTransparency(false);
        model->toasts().showToast(QStringLiteral("Copied"), QStringLiteral("doc.on.doc"), Qt::green);
        drainMainThread();
        save("root-" + name + "-toast");
        // The toast goes before the menu opens, so the menu picture shows the menu alone.
        model->toasts().dismissToast();
        root->menuSession().setOpenMenu(FilterMenu::types);
        drainMainThread();
        EXPECT_TRUE(root->mainColumn()->testAttribute(Qt::WA_TransparentForMouseEvents))
            << "the main column takes no clicks while a menu is open";
        save("root-" + name + "-types-menu");
        // Closing the menu gives the mouse back to the column and lets the next scheme start from
        // the same state.
        root->menuSession().setOpenMenu(FilterMenu::none);
        drainMainThread();
        EXPECT_FALSE(root->mainColumn()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
}

} // namespace
} // namespace tovanel::testing
