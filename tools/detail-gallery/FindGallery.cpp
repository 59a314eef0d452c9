// Find in an item and the image's recognised text in the whole page: the find bar over a text with matches (the
// footer's counter badge below), over an image's recognised text, the recognised-text panel empty, showing and
// editing; and the full-size image window's content for a 16 × 16 picture (hard pixels) and for a photo.

#include "FindGallery.h"

#include "GalleryPanel.h"
#include "PopupScene.h"
#include "app/windows/LightboxGeometry.h"
#include "app/windows/LightboxPanel.h"
#include "detail/DetailBody.h"
#include "detail/DetailFindWidget.h"
#include "detail/DetailFooter.h"
#include "detail/DetailTopBar.h"
#include "detail/EditableClipPreview.h"
#include "detail/RecognizedTextPanel.h"
#include "detail/model/DetailFooterHints.h"
#include "popup/views/root/PopupActionsPort.h"
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/BlobImage.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

namespace tovanel::findpages {

namespace {

// Draws find bars, recognised-text panels, whole popups and full-size image panels from clips made
// up in memory, and saves them as PNG files. renderFind makes the clips once, then walks four
// scheme and scale variants and passes them to renderPanel, renderInPopup and renderLightbox.
// Those set the view environment, build and show the widgets, and end in save. Widgets finish
// layout and loading in later events, so settle runs the event loop with short sleeps between, 8 ×
// 15 = 120 ms by default, before anything is measured or grabbed. One failed write turns the final
// result false without stopping the pictures after it.
void settle(int rounds = 8)
{
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QThread::msleep(15);
    }
}

// Settles first, so callers may change a widget and save at once. A failed write is printed and
// returned, not thrown, and the caller folds it into its own result.
bool save(QWidget& widget, const QString& path)
{
    settle();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Gives encoded bytes, the form setFallbackData is handed in renderLightbox. The format is named
// because a buffer has no file extension to take it from.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Integer division makes squares of 4 × 4 pixels: (0, 0) gives 0 and orange, (4, 0) gives 1 and
// blue, (4, 4) gives 2 and orange again. Hard edges like these show at once whether enlarging
// blurs them.
QImage tinyPicture()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, (x / 4 + y / 4) % 2 ? QColor(0x4E, 0x84, 0xC4) : QColor(0xE0, 0x99, 0x2E));
    return image;
}

QImage photo()
{
    // A new QImage holds undefined pixels. The sky's 560 rows and the 240 below them add up to the
    // full 800, so both fills must change together with the height.
    QImage image(1200, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 560);
    sky.setColorAt(0, QColor(0x1F, 0x4E, 0x8C));
    sky.setColorAt(1, QColor(0xE8, 0x9F, 0x5A));
    painter.fillRect(0, 0, 1200, 560, sky);
    painter.fillRect(0, 560, 1200, 240, QColor(0x1B, 0x3A, 0x55));
    painter.setBrush(QColor(0xF6, 0xD3, 0x6B));
    painter.setPen(Qt::NoPen);
    // With a radius of 70 the disc ends at row 540, 20 rows above the horizon at 560.
    painter.drawEllipse(QPointF(820, 470), 70, 70);
    return image;
}

// Sizes the panel from the entry's pixel size within a 1440 × 900 area, so the entry must carry
// the picture's real width and height before initialSize is asked. No interface scale is set here,
// which is why renderFind calls it for scale 1.0 alone.
bool renderLightbox(
    const QString& out, const QString& name, const QImage& picture, ColorScheme scheme, const QString& suffix)
{
    ClipboardEntry entry;
    entry.kind = ClipboardContentType::Image;
    entry.pixelWidth = picture.width();
    entry.pixelHeight = picture.height();
    entry.imageFormat = QStringLiteral("png");
    LightboxPanel panel;
    ViewEnvironment::setOverride(&panel, [=](ViewEnvironment& e) { e.colorScheme = scheme; });
    panel.setEntry(entry);
    panel.image()->setFallbackData(png(picture));
    const QSizeF size = LightboxGeometry::initialSize(LightboxGeometry::pixelSize(entry), QSizeF(1440, 900));
    panel.resize(size.toSize());
    panel.show();
    // Waits for the image to be ready for display, at most 40 rounds of 15 ms, about 600 ms of
    // sleep. If it never comes, the panel is saved as it stands and the result still tells just
    // whether the file was written.
    for (int i = 0; i < 40 && !panel.image()->displayImage(); ++i)
        settle(1);
    // A grab holds the widget's content and not the window's frame, so the title is printed to be
    // checked by eye.
    std::printf("lightbox title: %s\n", qPrintable(LightboxGeometry::title(entry)));
    return save(panel, out + QStringLiteral("/lightbox-%1-%2.png").arg(name, suffix));
}

// A panel `width` wide, painted like the popup's card, holding what `fill` makes; grown to the content's height.
bool renderPanel(
    const QString& path, ColorScheme scheme, double scale, int width, const std::function<QWidget*(QWidget*)>& fill)
{
    ::gallery::Panel panel;
    // Set before `fill` runs, so the content is built under a parent that already has its scheme,
    // scale and theme. The values are captured by copy and do not depend on this call's variables.
    ViewEnvironment::setOverride(&panel, [=](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.uiScale = scale;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
        e.reduceMotion = true;
    });
    auto* column = new QVBoxLayout(&panel);
    column->setContentsMargins(16, 16, 16, 16);
    QWidget* content = fill(&panel);
    column->addWidget(content);
    // The stretch takes up spare height, so the content stays at the top instead of being pulled
    // tall when the panel is higher than it needs.
    column->addStretch(1);
    panel.resize(int(width * scale), 100);
    panel.show();
    settle();
    // The height depends on the width through wrapped text, so it is asked for after a first
    // layout at the final width. `width` is given for scale 1.0: 460 becomes 575 at 1.25. Contents
    // lower than 120 still get a panel 120 high.
    panel.resize(int(width * scale), std::max(120, column->totalHeightForWidth(int(width * scale))));
    return save(panel, path);
}

// The status is handed in by the caller, so a count can be shown without running a search. The
// parent owns the bar, and placing it is left to the caller.
DetailFindWidget* findBar(QWidget* parent, const QString& query, const std::optional<DetailFindStatus>& status)
{
    auto* bar = new DetailFindWidget({}, parent);
    bar->setQuery(query);
    bar->setStatus(status);
    return bar;
}

// The find bar in the whole popup: on a text's page, on an image's page over its recognised text, and on a text long
// enough for the editor's large mode (searched on the pool), first and after a step to the next match.
bool renderInPopup(const QString& out, const ClipboardEntry& textClip, const ClipboardEntry& recognised,
    const ClipboardEntry& largeClip, ColorScheme scheme, double scale, const QString& suffix)
{
    pages::Scene scene;
    scene.build({textClip, recognised, largeClip});
    ViewEnvironment::setOverride(scene.panel.get(), [=](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.reduceMotion = true;
    });
    // The asked scale goes to the page's three parts one by one, while the panel's own override
    // sets just scheme and motion.
    for (QWidget* widget : {static_cast<QWidget*>(scene.page->topBar()), static_cast<QWidget*>(scene.page->body()),
             static_cast<QWidget*>(scene.page->footer())})
        ViewEnvironment::setOverride(widget, [=](ViewEnvironment& e) { e.uiScale = scale; });
    scene.panel->resize(int(720 * scale), int(480 * scale));
    scene.panel->show();
    settle();
    bool ok = true;
    for (const auto& [name, entry, needle] :
        {std::tuple {QStringLiteral("popup-find-text"), textClip, QStringLiteral("release")},
            std::tuple {QStringLiteral("popup-find-ocr"), recognised, QStringLiteral("report")}}) {
        // The order matters: the page is opened and settled before find is opened on it, and the
        // query follows. The search's results come in during the settling inside save. Find is
        // closed again so the next clip starts without it.
        scene.model->notes().openDetail(entry.id);
        settle();
        scene.root->actionsPort().openDetailFind();
        scene.model->layers().setDetailFindQuery(needle);
        ok &= save(*scene.panel, out + QStringLiteral("/%1-%2.png").arg(name, suffix));
        scene.root->actionsPort().closeDetailFind();
    }
    scene.model->notes().openDetail(largeClip.id);
    settle();
    scene.root->actionsPort().openDetailFind();
    scene.model->layers().setDetailFindQuery(QStringLiteral("release"));
    ok &= save(*scene.panel, out + QStringLiteral("/popup-find-large-%1.png").arg(suffix));
    // Steps one match forward in the page left open by the previous picture, so the two files
    // differ by that step alone.
    scene.page->stepFind(1);
    ok &= save(*scene.panel, out + QStringLiteral("/popup-find-large-next-%1.png").arg(suffix));
    scene.root->actionsPort().closeDetailFind();
    // Goes back to the list and runs the pending events while the scene still exists, since all of
    // it is destroyed on return.
    scene.model->layers().setRoute(PopupRoute::list());
    settle();
    return ok;
}

} // namespace

bool renderFind(const QString& out)
{
    const QString text = QStringLiteral(
        "Release checklist\n\n- tag the release build\n- write the release notes\n- send the release mail to the "
        "list\n- archive the release artefacts");
    ClipboardEntry textClip = ::gallery::copiedClip(ClipboardContentType::Text, text, 12);
    ClipboardEntry recognised = ::gallery::copiedClip(ClipboardContentType::Image, QString(), 30);
    recognised.ocrText = QStringLiteral("Quarterly report\nRevenue grew in every region\nreport due Friday");
    recognised.ocrConfidence = OCRConfidence::High;
    ClipboardEntry bare = ::gallery::copiedClip(ClipboardContentType::Image, QString(), 60);
    // The text and its line break are 137 characters, so 500 copies make 68,500, long enough for
    // the editor's large mode.
    ClipboardEntry largeClip = ::gallery::copiedClip(ClipboardContentType::Text, (text + u'\n').repeated(500), 90);
    const DetailFindQuery release {QStringLiteral("release"), HistorySearch::HighlightMatchMode::Phrase};
    const DetailFindQuery report {QStringLiteral("report"), HistorySearch::HighlightMatchMode::Phrase};

    // Each variant writes ten pictures, and the two at scale 1.0 add two lightboxes, 44 files in
    // all. The suffix keeps their names apart. `&=` does not short-circuit, so a failure does not
    // skip later drawings.
    bool ok = true;
    for (const auto& [scheme, scale, suffix] : {std::tuple {ColorScheme::light, 1.0, QStringLiteral("light-1.0")},
             std::tuple {ColorScheme::dark, 1.0, QStringLiteral("dark-1.0")},
             std::tuple {ColorScheme::light, 1.25, QStringLiteral("light-1.25")},
             std::tuple {ColorScheme::dark, 1.25, QStringLiteral("dark-1.25")}}) {
        const auto path = [&](const QString& name) { return out + QStringLiteral("/%1-%2.png").arg(name, suffix); };
        // The bar over a text with its matches, the second current.
        ok &= renderPanel(path(QStringLiteral("find-text")), scheme, scale, 460, [&](QWidget* parent) {
            auto* box = new QWidget(parent);
            auto* layout = new QVBoxLayout(box);
            layout->setContentsMargins(0, 22, 0, 0);
            EditableClipPreviewInputs inputs;
            inputs.entry = textClip;
            inputs.find = release;
            inputs.findOcclusion = QSizeF(260 * scale, 30 * scale);
            auto* preview = new EditableClipPreview(inputs, {}, box);
            // The step is sent as an update after construction, so the preview sees it change from
            // none to one forward and moves on from its starting match.
            inputs.findNav = {1, 1};
            preview->update(inputs);
            layout->addWidget(preview);
            auto* bar = findBar(box, QStringLiteral("release"), DetailFindStatus {4, 1, false});
            const double width = DetailFindWidget::barWidth(scale, DetailFindWidget::kFieldMaxWidth * scale);
            // The box has no final width until it is laid out, so placing waits for the event
            // loop, which renderPanel runs after showing the panel. By then this lambda's caller
            // has returned, hence the captures by value. The later resize changes the height
            // alone, so the place stays right.
            QTimer::singleShot(0, bar, [bar, box, width, scale] {
                // The bar ends 8 scaled pixels from the box's right edge. Its top is 7 at both
                // scales used: 22 - 15 = 7 and 22 - 18.75 = 3.25 are both above 0. It would drop
                // to 0 from a scale of about 1.47.
                bar->setBarGeometry(QRect(int(box->width() - 8 * scale - width), int(22 - 15 * scale > 0 ? 7 : 0),
                    int(width), int(DetailFindWidget::kBarHeight * scale)));
                bar->raise();
            });
            return box;
        });
        // The bar's states: empty, no match, capped, and the footer's badge and Next match.
        ok &= renderPanel(path(QStringLiteral("find-bar-states")), scheme, scale, 360, [&](QWidget* parent) {
            auto* box = new QWidget(parent);
            auto* layout = new QVBoxLayout(box);
            layout->setSpacing(int(12 * scale));
            const double width = DetailFindWidget::barWidth(scale, DetailFindWidget::kFieldMaxWidth * scale);
            for (const auto& [query, status] : {std::pair {QString(), std::optional<DetailFindStatus>()},
                     std::pair {QStringLiteral("zebra"), std::optional(DetailFindStatus {0, std::nullopt, false})},
                     std::pair {QStringLiteral("ab"), std::optional(DetailFindStatus {2000, 1499, true})}}) {
                // A child is clipped to its parent, so the slot is larger than the bar by the
                // shadow's margins on all sides and the bar sits inset by them.
                auto* slot = new QWidget(box);
                const QMargins margins = DetailFindWidget::shadowMargins(scale);
                slot->setFixedSize(int(width) + margins.left() + margins.right(),
                    int(DetailFindWidget::kBarHeight * scale) + margins.top() + margins.bottom());
                auto* bar = findBar(slot, query, status);
                bar->setBarGeometry(
                    QRect(margins.left(), margins.top(), int(width), int(DetailFindWidget::kBarHeight * scale)));
                layout->addWidget(slot);
            }
            auto* footer = new DetailFooter([] {}, box);
            footer->setGroups(detailFooterGroups(
                textClip, PopupBindings(), false, WebSearchEngine::Off, DetailFindStatus {17, 1, false}, false));
            footer->setFixedHeight(int(30 * scale));
            layout->addWidget(footer);
            return box;
        });
        // The recognised text: found, showing, editing and empty.
        for (const auto& [name, entry, find, editing] :
            {std::tuple {QStringLiteral("find-ocr"), recognised, report, false},
                std::tuple {QStringLiteral("ocr-showing"), recognised, DetailFindQuery {}, false},
                std::tuple {QStringLiteral("ocr-editing"), recognised, DetailFindQuery {}, true},
                std::tuple {QStringLiteral("ocr-empty"), bare, DetailFindQuery {}, false}}) {
            ok &= renderPanel(path(name), scheme, scale, 420, [&](QWidget* parent) {
                RecognizedTextPanelInputs inputs;
                inputs.entry = entry;
                inputs.find = find;
                auto* panel = new RecognizedTextPanel(inputs, {}, parent);
                // Editing starts from the finished panel through the same call for any entry, so
                // the editing picture differs from the showing one by this step alone.
                if (editing)
                    panel->beginEdit();
                return panel;
            });
        }
        ok &= renderInPopup(out, textClip, recognised, largeClip, scheme, scale, suffix);
        if (scale == 1.0) {
            ok &= renderLightbox(out, QStringLiteral("tiny"), tinyPicture(), scheme, suffix);
            ok &= renderLightbox(out, QStringLiteral("photo"), photo(), scheme, suffix);
        }
    }
    return ok;
}

} // namespace tovanel::findpages
