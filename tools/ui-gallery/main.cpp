// Writes the interface kit's pieces and controls as PNG files into the folder given as the first argument (default: a
// new temporary folder), one file per piece, scheme and scale. Run with QT_QPA_PLATFORM=offscreen.

#include "GalleryPanel.h"
#include "GallerySupport.h"
#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"
#include "ui/HintCenter.h"
#include "ui/SystemSymbols.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/hover/HintBubbleHost.h"
#include "ui/images/BlobImage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QUuid>
#include <QWidget>

#include <cstdio>

using namespace tovanel;
using gallery::environmentFor;
using gallery::Panel;
using gallery::save;

namespace {

// The named symbols in a row, tinted with the primary ink.
class SymbolStrip final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The environment is read on each paint, so the override set on the strip decides both the
    // background and the ink.
    void paintEvent(QPaintEvent*) override
    {
        const auto env = ViewEnvironment::of(this);
        QPainter p(this);
        p.fillRect(rect(), env.theme.panelBackground);
        const char* names[] = {"magnifyingglass", "pin.fill", "doc.on.doc", "trash", "xmark.circle.fill", "checkmark",
            "photo", "link", "tray.full", "exclamationmark.triangle.fill", "no.such.symbol"};
        // Cells are 24 wide and start 32 apart: the eleventh begins at 8 + 10 * 32 = 328 and ends
        // at 352, inside the strip's width of 368. A twelfth would end at 384, so a longer list
        // needs a wider strip in main.
        double x = 8;
        for (const char* name : names) {
            p.setPen(QColor(0, 0, 0, 20));
            p.drawRect(QRectF(x, 8, 24, 24));
            // In 8-bit terms the ink is about 26, 26, 31 in the light scheme and 242, 242, 247 in
            // the dark one.
            drawSymbol(p, QRectF(x, 8, 24, 24), QString::fromLatin1(name), 16,
                QColor::fromRgbF(env.colorScheme == ColorScheme::dark ? 0.949f : 0.102f,
                    env.colorScheme == ColorScheme::dark ? 0.949f : 0.102f,
                    env.colorScheme == ColorScheme::dark ? 0.9686f : 0.1216f));
            x += 32;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, whose constructor picks the platform plugin. A value that
    // is already set and not empty is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // "--zoom in.png x y w h factor out.png": a piece of a picture enlarged with square pixels, for looking closely.
    if (argc == 9 && QString::fromLatin1(argv[1]) == QLatin1String("--zoom")) {
        // Nine arguments are the program name, `--zoom` and seven values; with any other count the
        // run goes on to the gallery.
        const QImage in(QString::fromLocal8Bit(argv[2]));
        // Text that is not a number gives 0, which leaves nothing to scale, so the save fails and
        // the exit code is 1.
        const int factor = QString::fromLatin1(argv[7]).toInt();
        const QImage piece = in.copy(QString::fromLatin1(argv[3]).toInt(), QString::fromLatin1(argv[4]).toInt(),
            QString::fromLatin1(argv[5]).toInt(), QString::fromLatin1(argv[6]).toInt());
        // The fast transformation repeats pixels instead of blending them: a 40 by 20 piece with
        // factor 8 becomes 320 by 160, each pixel a block of 8 by 8.
        return piece.scaled(piece.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                   .save(QString::fromLocal8Bit(argv[8]))
            ? 0
            : 1;
    }
    const QString out = gallery::prepareOutput(argc, argv);
    // Each save below stands to the left of `&& ok`, so a failure doesn't stop the later pictures
    // from being written, yet it still turns the exit code to 1.
    bool ok = true;

    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString schemeName = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const double scale : {1.0, 1.15}) {
            // Comparing doubles exactly works here because the scale comes straight from the list
            // above. The dark scheme at 1.15 gives "dark-1.15".
            const QString suffix = QStringLiteral("%1-%2").arg(schemeName, scale == 1.0 ? "1.0" : "1.15");

            // Hint bubbles: a short one below its anchor and a wrapped one above an anchor near the bottom.
            {
                // Declared before the panel so that it is destroyed after it: the panel's
                // environment holds this address.
                HintCenter center;
                Panel panel;
                panel.resize(430, 260);
                environmentFor(&panel, scheme, scale, &center);
                new HintBubbleHost(&panel);
                center.show(QUuid::createUuid(), QStringLiteral("Copy to Clipboard"), QRectF(160, 20, 110, 28),
                    HintAlignment::centered);
                ok = save(panel, out + QStringLiteral("/hint-short-%1.png").arg(suffix)) && ok;
                // The same panel and centre serve the second picture. This anchor ends at y = 240
                // of 260, leaving 20 below it, while the first ended at 48.
                center.show(QUuid::createUuid(),
                    QStringLiteral("A longer hint that explains what the row holds and why it is pinned, so it wraps "
                                   "at the width limit over several lines of text"),
                    QRectF(20, 200, 300, 40), HintAlignment::leading);
                ok = save(panel, out + QStringLiteral("/hint-wrapped-%1.png").arg(suffix)) && ok;
            }

            // The scroll thumb of content twice as tall as its area, scrolled half way.
            {
                Panel panel;
                panel.resize(120, 300);
                environmentFor(&panel, scheme, scale, nullptr);
                ScrollIndicatorState state([] {});
                auto* thumb = new ScrollIndicatorThumb(&state, &panel);
                thumb->setGeometry(panel.rect());
                // The offset can run from 0 to 600 - 300 = 300, so 150 is half way. The area's 300
                // matches the panel's height.
                state.publish({600, 300, 150});
                state.flash();
                ok = save(panel, out + QStringLiteral("/scroll-thumb-%1.png").arg(suffix)) && ok;
            }

            // A blob image without data (its placeholder) beside one with an image.
            {
                Panel panel;
                // Room for two pictures of 120 by 90 at the given scale, plus the margins and a
                // gap: 264 by 106 at 1.0, and 300 by 119 at 1.15, where the cast drops the half
                // from 119.5.
                panel.resize(static_cast<int>(2 * 120 * scale + 24), static_cast<int>(90 * scale + 16));
                environmentFor(&panel, scheme, scale, nullptr);
                auto* layout = new QHBoxLayout(&panel);
                layout->setContentsMargins(8, 8, 8, 8);
                // Scheme and scale are captured by value and applied by hand, so at 1.15 the
                // corner radius is 6.9 and the symbol size 25.3.
                const auto placeholder = [scheme, scale](QPainter& p, const QRectF& r) {
                    p.setRenderHint(QPainter::Antialiasing);
                    p.setPen(Qt::NoPen);
                    p.setBrush(Palette::thumbnailBackdrop().resolve(scheme));
                    p.drawRoundedRect(r, 6 * scale, 6 * scale);
                    drawSymbol(p, r, u"photo", 22 * scale, Palette::textTertiary().resolve(scheme));
                };
                for (const bool withImage : {false, true}) {
                    auto* image = new BlobImage(&panel);
                    image->setPlaceholder(placeholder);
                    image->setContentMode(BlobImage::ContentMode::fit);
                    if (withImage) {
                        image->setFallbackData(gallery::samplePicture());
                    }
                    layout->addWidget(image);
                }
                ok = save(panel, out + QStringLiteral("/blob-image-%1.png").arg(suffix)) && ok;
            }

            ok = gallery::renderControls(out, scheme, scale, suffix) && ok;

            // The strip's cells have fixed sizes and its file name carries the scheme alone, so
            // without this check the 1.15 pass would overwrite the picture from the 1.0 pass.
            if (scale == 1.0) {
                SymbolStrip strip;
                strip.resize(368, 40);
                environmentFor(&strip, scheme, scale, nullptr);
                ok = save(strip, out + QStringLiteral("/symbols-%1.png").arg(schemeName)) && ok;
            }
        }
    }
    return ok ? 0 : 1;
}
