/*
 * Draws a key cap, a verb and an optional application icon in one row, along with the thin rule
 * that separates such rows. setHint stores the content and asks for a new layout and repaint;
 * sizeHint and paintEvent then go through the same steps with the same constants, so a change to
 * one must be made in the other. PrimaryConfirmHint feeds setHint from the settings, the paste
 * target and the icon cache.
 */
#include "popup/views/header/FooterHint.h"

#include "core/keys/KeyDisplay.h"
#include "paste/PasteTargetTracker.h"
#include "popup/views/header/FooterTexts.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "ui/AccessibleTree.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/Keycap.h"
#include "ui/images/AppIconCache.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tovanel {

FooterHint::FooterHint(const QString& cap, const QString& label, QWidget* parent)
    : QWidget(parent)
{
    setAccessibleContainerRole(this, QAccessible::StaticText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setHint(cap, label);
}

void FooterHint::setHint(
    const QString& cap, const QString& label, const QIcon& appIcon, const std::optional<QString>& appName)
{
    // The footer sets its hints again at every new result: the same hint keeps its pixels and its size.
    if (m_hasHint && cap == m_cap && label == m_label && appIcon.cacheKey() == m_appIcon.cacheKey()
        && appName == m_appName)
        return;
    // Lets the first call through even when cap and label are empty and equal the default members,
    // so the accessible name is still set.
    m_hasHint = true;
    m_cap = cap;
    m_label = label;
    m_appIcon = appIcon;
    m_appName = appName;
    // The application's name joins the verb: "Paste to" and "Editor" are read as "Paste to
    // Editor".
    setAccessibleName(footerHintAccessibleName(label, cap, appName));
    setToolTip(appName.value_or(QString()));
    updateGeometry();
    update();
}

QSizeF FooterHint::naturalSize(const QString& cap, const QString& label, bool hasIcon, double s)
{
    // Font, cap and icon grow with the scale, but the gaps stay at 6 points. At scale 1.5 an icon
    // adds 6 + 30 = 36 to the width. An empty cap takes its gap away with it.
    double width = QFontMetricsF(uiFont(kVerbSize * s)).horizontalAdvance(label);
    double height = QFontMetricsF(uiFont(kVerbSize * s)).height();
    if (!cap.isEmpty()) {
        const QSizeF key = keycapSize(displayKeyText(cap), kCapFont, kCapSize, kCapSize, s);
        width += key.width() + kSpacing;
        height = std::max(height, key.height());
    }
    if (hasIcon) {
        width += kSpacing + kIconSize * s;
        height = std::max(height, kIconSize * s);
    }
    return {width, height};
}

QSize FooterHint::sizeHint() const
{
    const QSizeF size = naturalSize(m_cap, m_label, !m_appIcon.isNull(), ViewEnvironment::of(this).uiScale);
    // The small subtraction keeps floating-point noise from adding a point: 50.0000001 becomes 50,
    // not 51.
    return {int(std::ceil(size.width() - 1e-6)), int(std::ceil(size.height() - 1e-6))};
}

void FooterHint::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    const double s = env.uiScale;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double midY = height() / 2.0;
    double x = 0;
    if (!m_cap.isEmpty()) {
        // The cap is measured and painted in its displayed form, as in naturalSize; using the raw
        // token here would make the widths disagree.
        const QString shown = displayKeyText(m_cap);
        const QSizeF key = keycapSize(shown, kCapFont, kCapSize, kCapSize, s);
        paintKeycap(painter, QRectF(x, midY - key.height() / 2, key.width(), key.height()), shown, kCapFont, s,
            keycapColors(env.colorScheme, env.theme.selection, env.accent, false, false));
        x += key.width() + kSpacing;
    }
    const QFont font = uiFont(kVerbSize * s);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(m_label);
    painter.setFont(font);
    painter.setPen(env.resolve(Palette::textTertiary()));
    // The spare point in the rectangle keeps rounding from clipping the last glyph. It is not
    // added to x, so the icon stays where naturalSize expects it.
    painter.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, m_label);
    x += textWidth;
    if (!m_appIcon.isNull()) {
        x += kSpacing;
        const double side = kIconSize * s;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Asks for twice the device pixels and scales down smoothly: a side of 20 at a device
        // ratio of 2 requests 80 pixels.
        const int pixels = int(std::ceil(side * devicePixelRatioF() * 2));
        painter.drawPixmap(QRectF(x, midY - side / 2, side, side), m_appIcon.pixmap(QSize(pixels, pixels)), QRectF());
    }
}

bool FooterHint::event(QEvent* e)
{
    // A widget built before it joined its window reads the window's environment once it is attached.
    if (e->type() == EnvironmentChangeEvent::eventType() || e->type() == QEvent::ParentChange
        || e->type() == QEvent::Polish)
        updateGeometry();
    return QWidget::event(e);
}

PrimaryConfirmHint::PrimaryConfirmHint(AppSettings& settings, PasteTargetTracker* tracker, QWidget* parent)
    : FooterHint(QStringLiteral("↵"), QString(), parent)
    , m_settings(settings)
    , m_tracker(tracker)
{
    connect(&settings, &AppSettings::enterCopiesInsteadOfPastesChanged, this, &PrimaryConfirmHint::refresh);
    if (tracker != nullptr)
        connect(tracker, &PasteTargetTracker::targetChanged, this, &PrimaryConfirmHint::refresh);
    // An icon may arrive after the target is known; this signal gives refresh another chance to
    // show it.
    connect(&AppIconCache::shared(), &AppIconCache::ready, this, &PrimaryConfirmHint::refresh);
    refresh();
}

void PrimaryConfirmHint::refresh()
{
    const QString cap = QStringLiteral("↵");
    // The copy setting comes first, so a paste target has no effect while Return copies. Leaving
    // out the last two arguments of setHint also clears an icon and name set earlier.
    if (m_settings.enterCopiesInsteadOfPastes()) {
        setHint(cap, primaryConfirmVerb(true, false));
        return;
    }
    if (m_tracker && m_tracker->target()) {
        const PasteTargetApp& target = *m_tracker->target();
        // "Paste to" needs the icon right after it to make sense. Without a usable icon the hint
        // falls through to plain "Paste", with no application name.
        if (const auto icon = AppIconCache::shared().icon(target.bundleID); icon && !icon->isNull()) {
            setHint(cap, primaryConfirmVerb(false, true), *icon, target.name);
            return;
        }
    }
    setHint(cap, primaryConfirmVerb(false, false));
}

FooterSeparator::FooterSeparator(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize FooterSeparator::sizeHint() const
{
    // The height follows the scale while the width stays 1: at scale 1.25, 17.5 is rounded up to
    // 18.
    return {1, int(std::ceil(14 * ViewEnvironment::of(this).uiScale - 1e-6))};
}

void FooterSeparator::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    QPainter painter(this);
    const double h = 14 * env.uiScale;
    // The rule keeps its unrounded height and is centred, so 17.5 in a widget 18 high starts at
    // 0.25.
    painter.fillRect(QRectF(0, (height() - h) / 2, 1, h), colorAt(env.resolve(Palette::textPrimary()), 0.14));
}

} // namespace tovanel
