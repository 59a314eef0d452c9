// Find in an item and the image's recognised text in the whole page: the find bar over a text with matches (the
// footer's counter badge below), over an image's recognised text, the recognised-text panel empty, showing and
// editing; and the full-size image window's content for a 16 × 16 picture (hard pixels) and for a photo.

#include "FindGallery.h"

#include "GalleryPanel.h"
#include "app/LightboxGeometry.h"
#include "app/LightboxPanel.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "detail/DetailBody.h"
#include "detail/DetailFooter.h"
#include "detail/DetailPage.h"
#include "detail/DetailTopBar.h"
#include "detail/RecognizedTextPanel.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/root/PopupActionsPort.h"
#include "popup/views/root/PopupRootView.h"
#include "settings/AppSettings.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/BlobImage.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QThread>

#include <cstdio>

namespace tovanel::findpages {

namespace {

struct Scene {
    ClipboardStore history;
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    CollectionStore collections {&history, {}, nullptr};
    ContextStore contexts {&history, &collections, {}, nullptr};
    std::unique_ptr<PopupModel> model;
    PopupRootView* root = nullptr;
    std::unique_ptr<PopupPanel> panel;
    DetailPage* page = nullptr;
};

void settle(int rounds = 8)
{
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QThread::msleep(15);
    }
}

bool save(QWidget& widget, const QString& path)
{
    settle();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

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
    QImage image(1200, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 560);
    sky.setColorAt(0, QColor(0x1F, 0x4E, 0x8C));
    sky.setColorAt(1, QColor(0xE8, 0x9F, 0x5A));
    painter.fillRect(0, 0, 1200, 560, sky);
    painter.fillRect(0, 560, 1200, 240, QColor(0x1B, 0x3A, 0x55));
    painter.setBrush(QColor(0xF6, 0xD3, 0x6B));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(820, 470), 70, 70);
    return image;
}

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
    for (int i = 0; i < 40 && !panel.image()->displayImage(); ++i)
        settle(1);
    std::printf("lightbox title: %s\n", qPrintable(LightboxGeometry::title(entry)));
    return save(panel, out + QStringLiteral("/lightbox-%1-%2.png").arg(name, suffix));
}

} // namespace

bool renderFind(const QString& out)
{
    ClipboardEntry text = ::gallery::copiedClip(ClipboardContentType::Text,
        QStringLiteral("Release checklist\n\n- tag the release build\n- write the release notes\n- send the release "
                       "mail to the list\n- archive the release artefacts"),
        12);
    ClipboardEntry recognised = ::gallery::copiedClip(ClipboardContentType::Image, QString(), 30);
    recognised.thumbnailData = ::gallery::samplePicture();
    recognised.pixelWidth = 1280;
    recognised.pixelHeight = 720;
    recognised.imageFormat = QStringLiteral("png");
    recognised.blobFilename = QStringLiteral("gallery-missing-blob.png");
    recognised.ocrText = QStringLiteral("Quarterly report\nRevenue grew in every region\nreport due Friday");
    recognised.ocrConfidence = OCRConfidence::High;
    ClipboardEntry bare = ::gallery::copiedClip(ClipboardContentType::Image, QString(), 60);
    bare.thumbnailData = ::gallery::samplePicture();
    bare.pixelWidth = 640;
    bare.pixelHeight = 400;
    bare.imageFormat = QStringLiteral("png");
    bare.blobFilename = QStringLiteral("gallery-missing-blob.png");

    bool ok = true;
    for (const auto& [scheme, scale, suffix] : {std::tuple {ColorScheme::light, 1.0, QStringLiteral("light-1.0")},
             std::tuple {ColorScheme::dark, 1.0, QStringLiteral("dark-1.0")},
             std::tuple {ColorScheme::light, 1.25, QStringLiteral("light-1.25")},
             std::tuple {ColorScheme::dark, 1.25, QStringLiteral("dark-1.25")}}) {
        Scene scene;
        scene.history.setEntries({text, recognised, bare});
        scene.model = std::make_unique<PopupModel>(scene.history, &scene.collections, &scene.contexts);
        scene.root = new PopupRootView(*scene.model, scene.settings, nullptr, {}, {});
        scene.panel = std::make_unique<PopupPanel>(scene.root);
        scene.page = DetailPage::install(*scene.root);
        ViewEnvironment::setOverride(scene.panel.get(), [=](ViewEnvironment& e) {
            e.colorScheme = scheme;
            e.reduceMotion = true;
        });
        for (QWidget* widget : {static_cast<QWidget*>(scene.page->topBar()), static_cast<QWidget*>(scene.page->body()),
                 static_cast<QWidget*>(scene.page->footer())})
            ViewEnvironment::setOverride(widget, [=](ViewEnvironment& e) { e.uiScale = scale; });
        scene.panel->show();
        scene.panel->resize(int(720 * scale), int(480 * scale));

        // A text page with the bar open on three matches, the second current; the footer shows the badge.
        scene.model->openDetail(text.id);
        settle();
        scene.root->actionsPort().openDetailFind();
        scene.model->layers().setDetailFindQuery(QStringLiteral("release"));
        settle();
        scene.root->state().detailFindNav = {1, 1};
        Q_EMIT scene.root->stateChanged(RootStateChange::detailFindNav);
        ok &= save(*scene.panel, out + QStringLiteral("/find-text-%1.png").arg(suffix));
        // The field gives the keyboard away: the footer's Next match button comes back.
        scene.page->body()->setFocus();
        ok &= save(*scene.panel, out + QStringLiteral("/find-text-unfocused-%1.png").arg(suffix));
        scene.root->actionsPort().closeDetailFind();

        // The recognised text of an image, found and scrolled to; then the panel showing, editing and empty.
        scene.model->openDetail(recognised.id);
        settle();
        scene.root->actionsPort().openDetailFind();
        scene.model->layers().setDetailFindQuery(QStringLiteral("report"));
        settle();
        scene.page->body()->contentScroll()->ensureWidgetVisible(scene.page->body()->recognizedTextPanel());
        ok &= save(*scene.panel, out + QStringLiteral("/find-ocr-%1.png").arg(suffix));
        scene.root->actionsPort().closeDetailFind();
        settle();
        ok &= save(*scene.panel, out + QStringLiteral("/ocr-showing-%1.png").arg(suffix));
        if (RecognizedTextPanel* ocr = scene.page->body()->recognizedTextPanel()) {
            ocr->beginEdit();
            ok &= save(*scene.panel, out + QStringLiteral("/ocr-editing-%1.png").arg(suffix));
            ocr->finishEditing();
        }
        scene.model->openDetail(bare.id);
        settle();
        scene.page->body()->contentScroll()->ensureWidgetVisible(scene.page->body()->recognizedTextPanel());
        ok &= save(*scene.panel, out + QStringLiteral("/ocr-empty-%1.png").arg(suffix));

        if (scale == 1.0) {
            ok &= renderLightbox(out, QStringLiteral("tiny"), tinyPicture(), scheme, suffix);
            ok &= renderLightbox(out, QStringLiteral("photo"), photo(), scheme, suffix);
        }
        scene.model->layers().setRoute(PopupRoute::list());
        scene.panel.reset();
        settle();
    }
    return ok;
}

} // namespace tovanel::findpages
