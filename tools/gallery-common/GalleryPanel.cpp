/*
 * Prepares the process for a gallery run and makes the sample data that the galleries draw.
 * prepareOutput changes state for the whole application, the fonts and the language, so it has to
 * run before anything is painted. The two sample makers keep no state and build a new value on
 * each call.
 */
#include "GalleryPanel.h"

#include "core/TimestampLocale.h"
#include "platform/EnglishTranslator.h"
#include "platform/ShippedTranslations.h"
#include "platform/linux/HanGlyphLanguage.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QUuid>
#include <QtGlobal>

using namespace tovanel;

namespace gallery {

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ViewEnvironment::of(this).theme.panelBackground);
}

QString prepareOutput(int argc, char** argv)
{
    pinFontFamilies(QStringLiteral("Inter"), QStringLiteral("DejaVu Sans Mono"));
    // The pictures in another language ("de", "zh-Hant"), as the application shows it when that language is chosen.
    const QString language = qEnvironmentVariable("TOVANEL_GALLERY_LANGUAGE");
    if (!language.isEmpty()) {
        EnglishTranslator::installForApplication();
        const QString installed = ShippedTranslations::installForApplication({language});
        // The language that the installation reports, not the one asked for, goes to both calls,
        // so they agree with the translation in use.
        HanGlyphLanguage::applyForInterface(installed);
        setPreferredLocalizations({installed});
    }
    QTemporaryDir temporary;
    // Without this, the folder would be deleted when the object is destroyed on return.
    temporary.setAutoRemove(false);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    QDir().mkpath(out);
    return out;
}

QByteArray samplePicture()
{
    QImage image(320, 200, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(250, 210, 150));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(60, 110, 70));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(-60, 130, 440, 160));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ClipboardEntry copiedClip(ClipboardContentType kind, const QString& text, int minutesAgo)
{
    ClipboardEntry e;
    // A version 5 UUID is a hash of its input, so clips with equal text share an id even when
    // their kinds differ.
    e.id = QUuid::createUuidV5(QUuid(), text);
    e.kind = kind;
    e.text = text;
    e.copiedAt = Timestamp::fromDateTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo));
    e.createdAt = e.copiedAt;
    return e;
}

} // namespace gallery
