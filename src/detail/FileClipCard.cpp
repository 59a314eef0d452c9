/*
 * Shows a copied file as a card: a picture of its content when there is one, else its icon, name
 * and path, plus a preview button while the pointer is over it. Showing the card, a hover change
 * or a new revalidation token starts an existence check on a background pool. The answer comes
 * back to the main thread, where the probe state decides, for the card's present trigger, whether
 * the button may show. The card's height follows the content being shown, so a change of content
 * asks the parent for a new layout.
 */
#include "detail/FileClipCard.h"

#include "clipboard/EntryTexts.h"
#include "clipboard/FilePathBytes.h"
#include "detail/DetailStyle.h"
#include "platform/BytePathFile.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "ui/PaintedView.h"
#include "ui/PopTransition.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"
#include "ui/hover/HoverHint.h"
#include "ui/images/FileContentPreview.h"
#include "ui/images/FileContentTile.h"
#include "ui/images/FileIconCache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextLayout>

#include <algorithm>

namespace tovanel {

namespace {

constexpr int kMaxPixel = 960;
constexpr double kMinPictureHeight = 200;
constexpr double kMaxPictureHeight = 360;
constexpr double kChipInset = 8;

// The picture on a faint backdrop, clipped to the card's rounded corners.
class PictureFrame final : public QWidget {
public:
    PictureFrame(const FilePreview& preview, QWidget* parent)
        : QWidget(parent)
        , m_preview(preview)
    {
        setAccessibleName(preview.kind == FileContentPreviewKind::video
                ? QCoreApplication::translate("FileClipCard", "Video preview")
                : QCoreApplication::translate("FileClipCard", "File preview"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), DetailStyle::kCornerRadius, DetailStyle::kCornerRadius);
        painter.setClipPath(shape);
        painter.fillPath(shape, QColor::fromRgbF(0, 0, 0, 0.04));
        FileContentTile::paint(painter, QRectF(rect()), m_preview, {0, Qt::AlignCenter, 56});
    }

private:
    FilePreview m_preview;
};

// The fallback: the file's icon (40 × scale), its name on one line and its path on up to two, on the quiet fill.
class FileHeader final : public QWidget {
public:
    FileHeader(const ClipboardEntry& entry, QWidget* parent)
        : QWidget(parent)
        , m_entry(entry)
        // A file chosen in a list holds its path escaped (FilePathBytes): shown with U+FFFD for a byte not UTF-8.
        , m_shownPath(FilePathBytes::displayText(FilePathBytes::unescaped(entry.text.toString())))
    {
        // The cache is shared, so changes to other files' icons arrive here too. The comparison
        // uses the entry's own text, the same key paintEvent() asks the cache for, not the shown
        // path.
        connect(&FileIconCache::shared(), &FileIconCache::iconChanged, this, [this](const QString& path) {
            if (path == m_entry.text)
                update();
        });
    }
    QSize sizeHint() const override { return {200, heightForWidth(200)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const double s = ViewEnvironment::of(this).uiScale;
        const QFont pathFont = monospacedFont(11.5 * s);
        // Must use the same fonts, text width and line breaking as paintEvent(), or the painted
        // lines would not fit the height reserved here.
        const qsizetype lines = FileClipCard::pathLines(m_shownPath, pathFont, textWidth(width, s)).size();
        const double text = QFontMetricsF(uiFont(13 * s, QFont::DemiBold)).height() + 2
            + double(std::max<qsizetype>(1, lines)) * QFontMetricsF(pathFont).height();
        // Rounded up so a fractional text height is not cut. At scale 1 the icon's 40 sets the
        // minimum: 12 + 40 + 12 = 64.
        return int(std::ceil(12 + std::max(40 * s, text) + 12));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ViewEnvironment env = ViewEnvironment::of(this);
        const double s = env.uiScale;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), DetailStyle::kCornerRadius, DetailStyle::kCornerRadius);
        painter.fillPath(shape, env.resolve(DetailStyle::textFill()));
        const QRectF icon(12, (height() - 40 * s) / 2, 40 * s, 40 * s);
        FileIconCache::shared().icon(m_entry.text).paint(&painter, icon.toRect());
        const double left = icon.right() + 12;
        // At scale 1 and a width of 300 the icon ends at 52, the text starts at 64 and gets 300 -
        // 12 - 40 - 12 - 12 = 224, which leaves 12 at the right edge.
        const double available = textWidth(width(), s);
        const QFont nameFont = uiFont(13 * s, QFont::DemiBold);
        const QFont pathFont = monospacedFont(11.5 * s);
        const QStringList path = FileClipCard::pathLines(m_shownPath, pathFont, available);
        const double nameHeight = QFontMetricsF(nameFont).height();
        const double pathHeight = QFontMetricsF(pathFont).height();
        // Centres the name, the gap of 2 and the path lines as one block, so a one-line path sits
        // level with the icon just as a two-line one does.
        const double top = (height() - nameHeight - 2 - pathHeight * double(path.size())) / 2;
        painter.setFont(nameFont);
        painter.setPen(env.resolve(DetailStyle::primaryText()));
        painter.drawText(QRectF(left, top, available, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(nameFont).elidedText(EntryTexts::displayTitle(m_entry), Qt::ElideRight, available));
        painter.setFont(pathFont);
        painter.setPen(env.resolve(DetailStyle::secondaryText()));
        for (qsizetype line = 0; line < path.size(); ++line)
            painter.drawText(QRectF(left, top + nameHeight + 2 + pathHeight * double(line), available, pathHeight),
                Qt::AlignLeft | Qt::AlignVCenter, path.at(line));
    }

private:
    // The text column: what the padding and the icon with its gap leave.
    static double textWidth(int width, double s) { return std::max(0.0, width - 12 - 40 * s - 12 - 12); }

    ClipboardEntry m_entry;
    // For measuring and drawing only: a byte replaced by U+FFFD can't be turned back, so icon
    // lookups go by the entry's text.
    QString m_shownPath;
};

} // namespace

// The existence check is held as a function that probe() copies into a pool task, so whatever is
// stored there runs off the main thread and must not touch widgets.
FileClipCard::FileClipCard(
    const ClipboardEntry& entry, std::function<void()> activate, std::function<void()> preview, QWidget* parent)
    : QWidget(parent)
    , fileExists([](const QString& path) { return BytePathFile::exists(FilePathBytes::unescaped(path)); })
    , m_entry(entry)
    , m_activate(std::move(activate))
    , m_previewAction(std::move(preview))
{
    setObjectName(QStringLiteral("detail.preview.file"));
    // The popup's own hint bubble, as every other hint of the page, rather than the desktop's tooltip.
    new HoverHint(this, QCoreApplication::translate("FileClipCard", "Double-click to reveal in File Manager"));
    setAccessibleName(EntryTexts::displayTitle(entry));
    setAttribute(Qt::WA_Hover);
    m_preview = new FileContentPreview(
        entry.text, kMaxPixel,
        [](const FilePreview& picture) -> QWidget* { return new PictureFrame(picture, nullptr); },
        [entry]() -> QWidget* { return new FileHeader(entry, nullptr); }, this);
    // Lets a double-click on the picture or header reach the card, which handles it. The button is
    // a sibling of the preview and still takes its own clicks.
    m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture arrives after the card is laid out: its height follows then.
    m_preview->installEventFilter(this);

    ButtonStyle style;
    style.surface = ButtonStyle::Circle {};
    style.labelPadding = 6;
    style.hoverScale = 1.08;
    style.pressScale = 0.9;
    m_chip = new TovanelButton(style, this);
    m_chip->setContent(new PaintedView(
        [](const ViewEnvironment& env) { return QSizeF(11 * env.uiScale + 4, 11 * env.uiScale + 4); },
        [](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            // The chip's disc stands in for the thin material behind the eye.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(env.colorScheme == ColorScheme::dark ? QColor::fromRgbF(0.15, 0.15, 0.16, 0.85)
                                                                  : QColor::fromRgbF(1, 1, 1, 0.85));
            painter.drawEllipse(rect.adjusted(-6, -6, 6, 6));
            drawSymbol(painter, rect, QStringLiteral("eye"), 11 * env.uiScale, env.resolve(DetailStyle::primaryText()));
        }));
    m_chip->setObjectName(QStringLiteral("detail.preview.file.quicklook"));
    m_chip->setAccessibleName(QCoreApplication::translate("FileClipCard", "Preview"));
    connect(m_chip, &QAbstractButton::clicked, this, [this] {
        if (m_previewAction)
            m_previewAction();
    });
    m_chip->hide();
}

// Gives one line when the path is empty or fits, else two. Both the header's height and its
// painting count on these lines. With room for 20 characters, "/srv/data/reports/summary.txt" (29)
// splits after 18 into "/srv/data/reports/" and "summary.txt".
QStringList FileClipCard::pathLines(const QString& path, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    if (path.isEmpty() || metrics.horizontalAdvance(path) <= width)
        return {path};
    // The first line breaks where the path allows (after a slash, else anywhere); the second takes the rest, cut in
    // the middle when it is still too long, so the file's name at the end stays readable.
    QTextLayout layout(path, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    // The text column can shrink to 0; a line width of at least 1 here and a split of at least 1
    // below keep the first line from being empty.
    first.setLineWidth(std::max(1.0, width));
    layout.endLayout();
    const int split = std::max(1, first.textLength());
    const QString rest = path.mid(split);
    return {path.left(split), metrics.elidedText(rest, Qt::ElideMiddle, width)};
}

// Built afresh at each use, so refreshChip() asks about the card as it is now, while a running
// check keeps the trigger it began with.
FileQuickLookProbeTrigger FileClipCard::currentTrigger() const
{
    return {m_entry.text, m_token, m_hovering, m_hoverGeneration};
}

// The generation rises on entry only, so two hovers never share a trigger: entering gives (true,
// 5), leaving (false, 5), entering again (true, 6). Leaving probes as well, and the refresh in
// there takes the button away without waiting for the file check.
void FileClipCard::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    if (hovering)
        m_hoverGeneration += 1;
    probe();
}

// Registers the run first, then refreshes the button for the new trigger, then checks the file on
// the pool, since a file system call can block.
void FileClipCard::probe()
{
    const FileQuickLookProbeTrigger trigger = currentTrigger();
    const int generation = m_probe.start(trigger);
    refreshChip();
    QPointer<FileClipCard> self(this);
    // The task gets copies of all it needs and leaves the card alone; the card may be destroyed
    // before the check ends, so the pointer is tested only back on the main thread.
    ConcurrentPool::shared().post(Priority::Utility, [self, trigger, generation, exists = fileExists] {
        const bool found = exists(trigger.path);
        postToMain([self, trigger, generation, found] {
            if (!self)
                return;
            // The trigger and generation go back with the result so that the probe state can tell
            // which run it belongs to; the button then follows the current trigger, which may have
            // changed meanwhile.
            self->m_probe.answer(trigger, generation, found);
            self->refreshChip();
        });
    });
}

void FileClipCard::refreshChip()
{
    const bool shown = m_hovering && m_previewAction && m_probe.visibleFor(currentTrigger());
    // Refreshes come more often than changes, twice for each probe alone; without this return each
    // would run a transition again.
    if (shown == m_chipShown)
        return;
    m_chipShown = shown;
    const ViewEnvironment env = ViewEnvironment::of(this);
    if (shown) {
        m_chip->show();
        // Keeps the button above the preview, whose area it overlaps.
        m_chip->raise();
        PopTransition::enter(m_chip, env);
    } else {
        PopTransition::exit(m_chip, env);
        m_chip->hide();
    }
}

// A picture takes its own proportions within the limits. At a width of 300, a 600 × 600 picture
// gives 300, a 1600 × 900 one 168.75, raised to 200, and a 300 × 900 one 900, lowered to 360.
int FileClipCard::heightForWidth(int width) const
{
    if (m_preview->showsSuccess()) {
        const std::optional<FilePreview> shown = m_preview->shownPreview();
        // Stays at the maximum when the preview succeeded but has no usable image to take
        // proportions from.
        double height = kMaxPictureHeight;
        if (shown && !shown->image.isNull() && shown->image.width() > 0)
            height = double(width) * shown->image.height() / shown->image.width();
        return int(std::clamp(height, kMinPictureHeight, kMaxPictureHeight));
    }
    if (const QWidget* content = m_preview->content())
        return content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
    // Holds a place until the preview has any content to measure.
    return 72;
}

QSize FileClipCard::sizeHint() const
{
    return {300, heightForWidth(300)};
}

void FileClipCard::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    setHovering(true);
}

void FileClipCard::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHovering(false);
}

void FileClipCard::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_activate)
        m_activate();
}

// The card has no layout of its own, so the preview and the button, in the top right corner, are
// placed by hand here.
void FileClipCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_preview->setGeometry(rect());
    const QSize chip = m_chip->sizeHint();
    m_chip->setGeometry(int(width() - kChipInset - chip.width()), int(kChipInset), chip.width(), chip.height());
}

// A token that changes while the card is hidden is only stored, so showing the card has to start
// the check.
void FileClipCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    probe();
}

bool FileClipCard::eventFilter(QObject* watched, QEvent* event)
{
    // The event is sent while the new child is still being added. Queuing the call lets the
    // preview finish its switch first, so heightForWidth() measures the new content.
    if (watched == m_preview && event->type() == QEvent::ChildAdded)
        QMetaObject::invokeMethod(
            this, [this] { updateGeometry(); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

bool FileClipCard::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType()) {
        const qint64 token = ViewEnvironment::of(this).previewRevalidationToken;
        if (token != m_token) {
            m_token = token;
            if (isVisible())
                probe();
        }
    }
    // Without a layout, a child's changed size hint reaches the card as this event; it is passed
    // on so that the card's parent measures the card again.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

} // namespace tovanel
