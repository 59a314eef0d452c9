/*
 * Shows an image entry at a size that fits its area and offers a zoom through click, hover hint
 * and screen reader. A new entry or zoom callback goes through refresh, which feeds the blob
 * image, adds or removes the hover probe and lays the children out again. The probe's reports
 * drive one animation, whose progress the overlay reads as it paints. Whether zooming is possible
 * is worked out afresh from the callback and the entry's blob name, so cursor, label, role and
 * click agree.
 */
#include "detail/ImagePreview.h"

#include "detail/DetailStyle.h"
#include "detail/model/ImageDisplaySize.h"
#include "storage/ImageArtefacts.h"
#include "ui/SystemSymbols.h"
#include "ui/ViewEnvironment.h"
#include "ui/hover/CursorOnHover.h"
#include "ui/images/BlobImage.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

constexpr double kMinimumHeight = 200;
constexpr int kThumbnailMaxPixel = 2048;

// Draws the hover tint and the zoom hint above the image; takes no clicks.
class ZoomOverlay final : public QWidget {
public:
    explicit ZoomOverlay(ImagePreview* preview)
        : QWidget(preview)
        , m_preview(preview)
    {
        // The overlay covers the whole preview, so without this it would take the clicks meant for
        // the zoom.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const double progress = m_preview->hintProgress();
        if (progress <= 0)
            return;
        const ViewEnvironment environment = ViewEnvironment::of(this);
        const double s = environment.uiScale;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), DetailStyle::kCornerRadius, DetailStyle::kCornerRadius);
        // The tint carries the progress in its own alpha and is drawn before the painter's opacity
        // is set; after it, the progress would count twice.
        painter.fillPath(shape, colorAt(environment.resolve(Palette::textPrimary()), 0.04 * progress));

        // The hint: the symbol inset 5 on a circle of thin material, 8 in from the top-trailing corner. Under reduce
        // motion it only fades; otherwise it also grows from 0.97 and rises from 6 points below.
        const double symbolSize = 11 * s;
        // At scale 1 the circle is 11 + 10 = 21 across; in a preview 300 wide it spans 271 to 292,
        // 8 from the top. Halfway in, it is drawn at 0.985 of that size with its centre 3 lower.
        const double diameter = symbolSize + 2 * 5;
        QRectF circle(width() - 8 - diameter, 8, diameter, diameter);
        painter.setOpacity(progress);
        if (!environment.reduceMotion) {
            const double scale = 0.97 + 0.03 * progress;
            const QPointF centre = circle.center() + QPointF(0, 6 * (1 - progress));
            circle = QRectF(centre - QPointF(diameter * scale / 2, diameter * scale / 2),
                QSizeF(diameter * scale, diameter * scale));
        }
        const bool dark = environment.colorScheme == ColorScheme::dark;
        painter.setPen(QPen(dark ? QColor::fromRgbF(1, 1, 1, 0.12f) : QColor::fromRgbF(0, 0, 0, 0.08f), 0.5));
        painter.setBrush(
            dark ? QColor::fromRgbF(0.16f, 0.16f, 0.18f, 0.82f) : QColor::fromRgbF(0.98f, 0.98f, 0.99f, 0.82f));
        painter.drawEllipse(circle);
        drawSymbol(painter, circle, u"arrow.up.left.and.arrow.down.right", symbolSize,
            environment.resolve(Palette::textTertiary()));
    }

private:
    ImagePreview* m_preview;
};

// The preview is one accessible element, its children not read: a button that zooms when it can, else a picture.
class ImagePreviewAccessible final : public QAccessibleWidget {
public:
    explicit ImagePreviewAccessible(ImagePreview* preview)
        : QAccessibleWidget(preview, preview->canZoom() ? QAccessible::Button : QAccessible::Graphic)
    { }

    ImagePreview* preview() const { return static_cast<ImagePreview*>(widget()); }

    QAccessible::Role role() const override
    {
        // Asked anew each time, because a new entry or callback can turn the picture into a button
        // or back after this object was made with a fixed role.
        return preview()->canZoom() ? QAccessible::Button : QAccessible::Graphic;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QStringList actionNames() const override
    {
        return preview()->canZoom() ? QStringList {pressAction()} : QStringList {};
    }
    void doAction(const QString& name) override
    {
        // The preview checks for itself whether it can zoom, so a press that arrives after the
        // zoom has gone does nothing.
        if (name == pressAction())
            preview()->zoom();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* imagePreviewAccessibleFactory(const QString& className, QObject* object)
{
    // Qt asks the installed factories by class name, namespace included. Null for other classes
    // leaves them to the remaining factories.
    if (className == QLatin1String("tovanel::ImagePreview") && object->isWidgetType())
        return new ImagePreviewAccessible(static_cast<ImagePreview*>(object));
    return nullptr;
}

} // namespace

QString imagePreviewAccessibleLabel(bool canZoom, bool hasRecognizedText)
{
    if (canZoom && hasRecognizedText)
        //: Detail: accessibility label of an image preview that has recognized text and can be zoomed
        return QCoreApplication::translate(
            "ClipPreview", "Image preview, recognized text available. Click or press Space to zoom.");
    if (canZoom)
        //: Detail: accessibility label of an image preview that can be zoomed
        return QCoreApplication::translate("ClipPreview", "Image preview. Click or press Space to zoom.");
    if (hasRecognizedText)
        //: Detail: accessibility label of an image preview that has recognized text
        return QCoreApplication::translate("ClipPreview", "Image preview, recognized text available");
    //: Detail: accessibility label of an image preview
    return QCoreApplication::translate("ClipPreview", "Image preview");
}

ImagePreview::ImagePreview(const ClipboardEntry& entry, std::function<void()> onZoom, QWidget* parent)
    : QWidget(parent)
    , m_entry(entry)
    , m_onZoom(std::move(onZoom))
    , m_image(new BlobImage(this))
    , m_overlay(new ZoomOverlay(this))
{
    // A function-local static runs its initialiser once, so the factory is installed with the
    // first preview and not again for later ones.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(imagePreviewAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("detail.preview.image"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_image->setContentMode(BlobImage::ContentMode::fit);
    m_image->setImageAlignment(Qt::AlignCenter);
    m_image->setThumbnailMaxPixel(kThumbnailMaxPixel);
    m_image->setPlaceholder([this](QPainter& painter, const QRectF& rect) {
        const ViewEnvironment environment = ViewEnvironment::of(this);
        QPainterPath shape;
        shape.addRoundedRect(rect, DetailStyle::kCornerRadius, DetailStyle::kCornerRadius);
        painter.fillPath(shape, environment.resolve(DetailStyle::textFill()));
        drawSymbol(painter, rect, u"photo", 28 * environment.uiScale, environment.resolve(Palette::textTertiary()));
    });
    m_hint.setStartValue(0.0);
    m_hint.setEndValue(1.0);
    connect(&m_hint, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_hintProgress = value.toDouble();
        m_overlay->update();
    });
    // Comes last, since it uses the image, the overlay and the animation set up above.
    refresh();
}

ImagePreview::~ImagePreview() = default;

void ImagePreview::setEntry(const ClipboardEntry& entry)
{
    m_entry = entry;
    refresh();
}

void ImagePreview::setOnZoom(std::function<void()> onZoom)
{
    m_onZoom = std::move(onZoom);
    refresh();
}

void ImagePreview::setMaximumImageHeight(double height)
{
    // Keeps the upper bound at or above the lower one, which std::clamp in heightForWidth
    // requires: a height of 150 becomes 200.
    m_maxHeight = std::max(kMinimumHeight, height);
    updateGeometry();
}

bool ImagePreview::canZoom() const
{
    // Both are needed: a callback to ask, and a stored blob. An entry with only thumbnail data is
    // shown but does not zoom.
    return m_onZoom && m_entry.blobFilename.has_value();
}

void ImagePreview::zoom()
{
    if (canZoom())
        m_onZoom();
}

std::optional<QSizeF> ImagePreview::displaySize() const
{
    // The entry's recorded pixel size comes first; the thumbnail's own size stands in when that
    // gives none. With neither, callers must cope with an unknown size.
    if (auto size = detailImageDisplaySize(m_entry.pixelWidth, m_entry.pixelHeight))
        return size;
    if (m_entry.thumbnailData) {
        if (const auto pixels = imagePixelSize(*m_entry.thumbnailData))
            return detailImageDisplaySize(pixels->width, pixels->height);
    }
    return std::nullopt;
}

void ImagePreview::refresh()
{
    m_image->setName(m_entry.blobFilename ? std::optional<QString>(*m_entry.blobFilename) : std::nullopt);
    m_image->setEntryID(m_entry.id);
    m_image->setFallbackData(m_entry.thumbnailData ? std::optional<QByteArray>(*m_entry.thumbnailData) : std::nullopt);
    m_image->setNearestNeighborMaxSide(detailImageNearestNeighborLimit(m_entry.pixelWidth, m_entry.pixelHeight));
    const bool zoomable = canZoom();
    // The probe exists just while zooming is possible, so repeated refreshes keep the one already
    // there.
    if (zoomable && !m_probe) {
        m_probe = new WidgetHoverProbe(
            this, [this](bool hovering) { hoverReported(hovering); }, true);
    } else if (!zoomable && m_probe) {
        delete m_probe;
        m_probe = nullptr;
        // A deleted probe can no longer report that the pointer left, so the hover state is ended
        // here and the hint goes out.
        hoverReported(false);
    }
    setCursor(zoomable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const bool recognized = m_entry.ocrText && !m_entry.ocrText->isEmpty();
    setAccessibleName(imagePreviewAccessibleLabel(zoomable, recognized));
    updateGeometry();
    // Called directly because a new entry may need another image frame while the preview keeps its
    // size, and then no resize event comes.
    layoutImage();
}

void ImagePreview::hoverReported(bool hovering)
{
    hovering = hovering && canZoom();
    // A repeated report of the same state must not restart the running animation.
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    const ViewEnvironment environment = ViewEnvironment::of(this);
    m_hint.stop();
    if (!environment.animates()) {
        m_hintProgress = hovering ? 1 : 0;
        m_overlay->update();
        return;
    }
    // Starts from wherever the hint is now: if the pointer leaves at 0.4, it fades from 0.4 to 0
    // without first jumping to 1.
    m_hint.setStartValue(m_hintProgress);
    m_hint.setEndValue(hovering ? 1.0 : 0.0);
    m_hint.setDuration(Motion::hover().durationMilliseconds());
    m_hint.setEasingCurve(Motion::hover().easingCurve());
    m_hint.start();
}

int ImagePreview::heightForWidth(int width) const
{
    double height = kMinimumHeight;
    if (const auto size = displaySize()) {
        // Only shrinks, never enlarges. A display size of 600 × 500 in a width of 300 gives 500 ×
        // 0.5 = 250; one 50 tall still gets the minimum of 200. An unknown size reserves the
        // maximum height.
        const double scale = size->width() > width ? width / size->width() : 1.0;
        height = size->height() * scale;
    } else {
        height = m_maxHeight;
    }
    return static_cast<int>(std::ceil(std::clamp(height, kMinimumHeight, m_maxHeight)));
}

QSize ImagePreview::sizeHint() const
{
    // Before the first layout there may be no width yet, so 320 stands in to give the height
    // something to work from.
    const int width = this->width() > 0 ? this->width() : 320;
    return {width, heightForWidth(width)};
}

void ImagePreview::layoutImage()
{
    // The image keeps its display size, shrunk to fit the area, centred.
    QSizeF size = QSizeF(rect().size());
    if (const auto display = displaySize())
        size = display->scaled(QSizeF(rect().size()).boundedTo(*display), Qt::KeepAspectRatio);
    const QRectF frame(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    const QRect placed = frame.toAlignedRect();
    m_image->setGeometry(placed);
    // The whole area is a rounded card: an image that fills it to a corner takes the corner's curve.
    m_image->setRoundedClip(QRectF(rect()).translated(-placed.topLeft()), DetailStyle::kCornerRadius);
    m_overlay->setGeometry(rect());
    m_overlay->raise();
}

void ImagePreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutImage();
}

void ImagePreview::mouseReleaseEvent(QMouseEvent* event)
{
    // The release decides: a press dragged off the preview before letting go does not zoom.
    if (event->button() == Qt::LeftButton && canZoom() && rect().contains(event->position().toPoint())) {
        zoom();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

bool ImagePreview::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType()) {
        // Colours and scale are read while painting, so a changed environment needs a repaint of
        // both this widget and the overlay.
        QWidget::update();
        m_overlay->update();
    }
    return QWidget::event(event);
}

void ImagePreview::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), DetailStyle::kCornerRadius, DetailStyle::kCornerRadius);
    // Stays visible as a backdrop wherever the fitted image leaves part of the area free.
    painter.fillPath(shape, QColor::fromRgbF(0, 0, 0, 0.04f));
}

} // namespace tovanel
