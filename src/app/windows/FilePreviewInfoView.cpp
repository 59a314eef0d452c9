/*
 * Turns the facts about a file into lines of text and paints them, centred, under a large icon and
 * the name. The lines are made by a static function that touches no widget, handed in through the
 * setter and kept as they are, so painting only measures, elides and places them.
 */
#include "app/windows/FilePreviewInfoView.h"

#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/FileIconCache.h"

#include <QFileIconProvider>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

namespace tovanel {

namespace {

constexpr double kMargin = 24;
constexpr double kIconSide = 128;

} // namespace

FilePreviewInfoView::FilePreviewInfoView(QWidget* parent)
    : QWidget(parent)
{ }

void FilePreviewInfoView::setFile(const QString& path, const QString& name, QStringList details, bool folder)
{
    m_folder = folder;
    m_path = path;
    m_name = name;
    m_details = std::move(details);
    update();
}

QStringList FilePreviewInfoView::detailsOf(const FilePreviewFacts& facts)
{
    QStringList lines;
    const QLocale locale;
    if (facts.view == FilePreviewFacts::View::folder) {
        // A capped count is only a lower bound, hence the other wording; below the cap, tr picks
        // the plural form from the number.
        if (facts.entriesCapped)
            //: File preview window: a folder with more entries than were counted
            lines.append(tr("More than %1 items").arg(locale.toString(facts.entryCount)));
        else
            //: File preview window: the number of entries in a folder
            lines.append(tr("%n items", nullptr, facts.entryCount));
    } else {
        if (!facts.typeName.isEmpty())
            lines.append(facts.typeName);
        // In steps of 1024 with one decimal: 1536 bytes reads 1.5 kB in English.
        lines.append(locale.formattedDataSize(facts.size, 1, QLocale::DataSizeTraditionalFormat));
    }
    if (facts.modified)
        //: File preview window: when the file was last changed
        lines.append(tr("Modified %1").arg(locale.toString(*facts.modified, QLocale::LongFormat)));
    return lines;
}

void FilePreviewInfoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ViewEnvironment env = ViewEnvironment::of(this);
    const QFont nameFont = uiFont(17, QFont::DemiBold);
    const QFont detailFont = uiFont(13);
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF detailMetrics(detailFont);
    const double lineGap = 4;
    // Each detail line brings the gap above it, the first one's being the gap under the name, so
    // this sum matches the steps y takes below.
    const double height = kIconSide + 16 + nameMetrics.height() + m_details.size() * (detailMetrics.height() + lineGap);
    // A block of 200 in a height of 600 starts at 200; one too tall starts at the margin and runs
    // off the bottom, so the icon stays in view before the details do.
    double y = std::max(kMargin, (this->height() - height) / 2);
    const QRectF iconFrame((width() - kIconSide) / 2, y, kIconSide, kIconSide);
    static const QIcon folderIcon = QFileIconProvider().icon(QFileIconProvider::Folder);
    const QIcon icon = m_folder ? folderIcon : FileIconCache::shared().icon(m_path);
    const QPixmap pixmap = icon.pixmap(QSize(int(kIconSide), int(kIconSide)), devicePixelRatioF());
    if (!pixmap.isNull()) {
        // Logical size, so a 256 pixel pixmap at ratio 2 counts as 128. The scale also enlarges:
        // 64 by 32 becomes 128 by 64. The source rectangle below stays in the pixmap's own pixels.
        QSizeF drawn = pixmap.deviceIndependentSize();
        drawn.scale(iconFrame.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRectF(iconFrame.center().x() - drawn.width() / 2,
                               iconFrame.center().y() - drawn.height() / 2, drawn.width(), drawn.height()),
            pixmap, QRectF(pixmap.rect()));
    }
    y += kIconSide + 16;
    const double textWidth = width() - 2 * kMargin;
    painter.setFont(nameFont);
    painter.setPen(env.resolve(Palette::textPrimary()));
    painter.drawText(QRectF(kMargin, y, textWidth, nameMetrics.height()), Qt::AlignHCenter | Qt::AlignTop,
        nameMetrics.elidedText(m_name, Qt::ElideMiddle, textWidth));
    y += nameMetrics.height() + lineGap;
    painter.setFont(detailFont);
    painter.setPen(env.resolve(Palette::textSecondary()));
    for (const QString& line : m_details) {
        painter.drawText(QRectF(kMargin, y, textWidth, detailMetrics.height()), Qt::AlignHCenter | Qt::AlignTop,
            detailMetrics.elidedText(line, Qt::ElideRight, textWidth));
        y += detailMetrics.height() + lineGap;
    }
}

} // namespace tovanel
