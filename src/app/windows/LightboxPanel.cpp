/*
 * Shows one clipboard image in a window that takes no keyboard focus, and passes the title bar's
 * close and maximise on to its owner instead of acting on them. setEntry hands the image child the
 * name to load, with something to paint in the meantime. Resizes come from two sides: those made
 * inside setFrameFromOwner or correctAspect are marked by a shared flag, while resizeEvent takes
 * the rest for the user's and starts a timer that ends in correctAspect.
 */
#include "app/windows/LightboxPanel.h"

#include "clipboard/ClipboardEntry.h"
#include "settings/ThemePalette.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/BlobImage.h"
#include "ui/images/ImageCache.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tovanel {

namespace {

constexpr int kFullPixel = 4096;
constexpr int kPlaceholderPixel = 2048;
// Used both for the image child and in the placeholder's own test, so that the two agree on where
// hard pixels end.
constexpr double kHardPixelSide = 64;
constexpr int kAspectSettleMs = 150;

QColor windowColor(const ViewEnvironment& env)
{
    return env.resolve(Palette::windowOpaque());
}

} // namespace

LightboxPanel::LightboxPanel(QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setProperty("tovanelRole", QStringLiteral("lightbox"));
    setObjectName(QStringLiteral("lightboxPanel"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing must neither delete the panel, which its owner shows again, nor count as the
    // application's last window going.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_image = new BlobImage(this);
    m_image->setObjectName(QStringLiteral("detail.lightbox"));
    m_image->setFocusPolicy(Qt::NoFocus);
    m_image->setContentMode(BlobImage::ContentMode::fit);
    m_image->setImageAlignment(Qt::AlignCenter);
    m_image->setThumbnailMaxPixel(kFullPixel);
    m_image->setNearestNeighborMaxSide(kHardPixelSide);
    //: Lightbox: accessibility label for the zoomed image panel
    m_image->setAccessibleName(QCoreApplication::translate("Lightbox",
        "Image at full size. Press Space or Escape, or click the close button, to close; use the zoom button to "
        "resize to full window size."));
    layout->addWidget(m_image);
    resize(640, 480);
}

LightboxPanel::~LightboxPanel() = default;

void LightboxPanel::setEntry(const ClipboardEntry& entry)
{
    const std::optional<QString> name = entry.blobFilename ? std::optional<QString>(*entry.blobFilename) : std::nullopt;
    // While the full picture loads, the cached 2048 one stands in, stretched; else the window colour.
    std::optional<QImage> cached;
    if (name)
        cached = ImageCache::shared().cachedImage(*name, kPlaceholderPixel);
    // The painter below keeps its own copy of the cached picture, so it can still draw after the
    // cache has dropped it.
    QPointer<LightboxPanel> self(this);
    m_image->setPlaceholder([cached, self](QPainter& painter, const QRectF& rect) {
        if (!cached || cached->isNull() || !self) {
            painter.fillRect(rect, windowColor(ViewEnvironment::of(self)));
            return;
        }
        // Fitted and centred by hand: a 2048 x 1024 picture in a 1000 x 1000 area becomes 1000 x
        // 500, with 250 left free above and below.
        const QSizeF size = QSizeF(cached->size()).scaled(rect.size(), Qt::KeepAspectRatio);
        const QRectF target(
            rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2, size.width(), size.height());
        painter.setRenderHint(
            QPainter::SmoothPixmapTransform, std::max(cached->width(), cached->height()) > kHardPixelSide);
        painter.drawImage(target, *cached);
    });
    m_image->setName(name);
    m_image->update();
}

void LightboxPanel::setAspect(const std::optional<QSizeF>& aspect)
{
    // A zero or negative side counts as no aspect, which keeps the division in correctAspect away
    // from zero.
    m_aspect = aspect && aspect->width() > 0 && aspect->height() > 0 ? aspect : std::nullopt;
}

void LightboxPanel::setFrameFromOwner(const QRect& rect)
{
    // The flag is up only during the call, so it marks just the resize events delivered inside
    // setGeometry.
    m_ownerResize = true;
    setGeometry(rect);
    m_ownerResize = false;
}

void LightboxPanel::closeEvent(QCloseEvent* event)
{
    // The window never closes itself: the owner hides it once the popup's state says so.
    event->ignore();
    if (onCancel)
        onCancel();
}

void LightboxPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMaximized))
        return;
    // Maximise toggles our own zoom frame, centred and no larger than the image's zoom size.
    QPointer<LightboxPanel> self(this);
    // Left to the next turn of the event loop, so the state is not changed again from inside its
    // own change event. The maximised state is cleared before onZoom, which lets the owner set a
    // frame on a normal window. Clearing it brings another state change, but that one ends at the
    // test above.
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->setWindowState(self->windowState() & ~Qt::WindowMaximized);
        if (self->onZoom)
            self->onZoom();
    });
}

void LightboxPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_ownerResize || !m_aspect || m_correctionPending || !isVisible())
        return;
    // One correction at a time: further resizes during the 150 ms do not restart the timer, and
    // correctAspect reads the size as it is when the timer fires. A drag that goes on after that
    // starts a new one.
    m_correctionPending = true;
    QPointer<LightboxPanel> self(this);
    QTimer::singleShot(kAspectSettleMs, this, [self] {
        if (self) {
            self->m_correctionPending = false;
            self->correctAspect();
        }
    });
}

void LightboxPanel::correctAspect()
{
    if (!m_aspect || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const double ratio = m_aspect->width() / m_aspect->height();
    // For an aspect of 1600 x 900 and a window 800 wide, the height becomes 450, whatever it was
    // before.
    const QSize now = size();
    // The width the user chose leads; the height follows within the window's limits.
    QSize wanted(now.width(), int(std::lround(now.width() / ratio)));
    wanted = wanted.expandedTo(minimumSize()).boundedTo(maximumSize());
    // A difference of one pixel may be mere rounding and is left, so the window does not twitch
    // after a resize that already fits.
    if (std::abs(wanted.height() - now.height()) <= 1)
        return;
    m_ownerResize = true;
    resize(wanted);
    m_ownerResize = false;
}

void LightboxPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), windowColor(ViewEnvironment::of(this)));
}

} // namespace tovanel
