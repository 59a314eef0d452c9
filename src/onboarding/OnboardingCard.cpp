/*
 * Paints and lays out the rounded cards of the welcome window. The icon tile reads the symbol and
 * colour at paint time, while the two labels hold text and palettes that setContent and restyle
 * push into them. The trailing control lives either in the row or in the text column; setTrailing,
 * a resize and a layout request all end in placeTrailing, which picks the place from the width
 * left for the title. Both card classes draw their backing through the same fill function.
 */
#include "onboarding/OnboardingCard.h"

#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/PopTransition.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tovanel {

namespace {

void paintFill(QWidget* widget)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(widget->rect()), OnboardingCard::cornerRadius, OnboardingCard::cornerRadius);
    painter.fillPath(path, ViewEnvironment::of(widget).resolve(OnboardingCard::fill()));
}

// Puts `widget` in the slot's place in the layout; the old one is deleted.
void replacePart(QWidget*& slot, QWidget* widget, QBoxLayout* layout, Qt::Alignment alignment)
{
    // Without this return, passing the current widget again would delete it and then add the
    // dangling pointer to the layout.
    if (slot == widget)
        return;
    // Deleting a widget also takes it out of its layout and parent, whichever layout holds it; a
    // null slot is harmless here.
    delete slot;
    slot = widget;
    if (slot)
        layout->addWidget(slot, 0, alignment);
}

} // namespace

SchemeColor OnboardingCard::fill()
{
    QColor light(Qt::white);
    light.setAlphaF(0.62f);
    QColor dark(Qt::white);
    dark.setAlphaF(0.07f);
    return SchemeColor {light, dark};
}

OnboardingCard::OnboardingCard(QWidget* parent)
    : QWidget(parent)
    , m_iconColor(SchemeColor::same(Qt::black))
    , m_title(new QLabel)
    , m_subtitle(new QLabel)
{
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(14, 14, 14, 14);
    m_row->setSpacing(12);
    m_icon = new PaintedView([](const ViewEnvironment&) { return QSizeF(34, 34); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setRenderHint(QPainter::Antialiasing);
            QColor tile = environment.resolve(m_iconColor);
            // Copied before the alpha is lowered, so the symbol keeps the full icon colour over
            // its pale tile.
            const QColor glyph = tile;
            // Scales the colour's own alpha instead of replacing it: an opaque colour gives 0.14,
            // one at 0.5 gives 0.07.
            tile.setAlphaF(tile.alphaF() * 0.14f);
            QPainterPath path;
            path.addRoundedRect(rect, 9, 9);
            painter.fillPath(path, tile);
            drawSymbol(painter, rect, m_symbol, 18, glyph);
        });
    m_row->addWidget(m_icon, 0, Qt::AlignVCenter);
    auto* text = new QVBoxLayout;
    m_text = text;
    text->setSpacing(2);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(uiFont(13, QFont::DemiBold));
    // Wrapping, as the subtitle: beside a long hot key's caps, or in a longer language, it was cut at its end.
    m_title->setWordWrap(true);
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setFont(uiFont(11.5));
    m_subtitle->setWordWrap(true);
    text->addWidget(m_title);
    text->addWidget(m_subtitle);
    m_row->addLayout(text, 1);
    // placeTrailing subtracts this same 8, so change both together.
    m_row->addSpacing(8);
    for (QWidget* part :
        {static_cast<QWidget*>(m_icon), static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_subtitle)})
        part->setAttribute(Qt::WA_NoSystemBackground);
    restyle();
}

void OnboardingCard::setContent(
    const QString& symbol, const SchemeColor& iconColor, const QString& title, const QString& subtitle)
{
    m_symbol = symbol;
    m_iconColor = iconColor;
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    // A hidden label drops out of the column together with the spacing above it, which an empty
    // but visible one would keep.
    m_subtitle->setVisible(!subtitle.isEmpty());
    m_icon->update();
}

void OnboardingCard::crossfadeContent(const MotionCurve& curve)
{
    // Their pictures carry no backdrop of their own (a grab paints the palette's window colour behind a widget that
    // does not paint one), so only the old content fades over the card.
    for (QWidget* part :
        {static_cast<QWidget*>(m_icon), static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_subtitle)})
        PopTransition::play(part, PopTransition::Direction::exit, false, curve);
}

void OnboardingCard::setTrailing(QWidget* trailing)
{
    if (trailing == m_trailing)
        return;
    // The new control starts in the row, so the flag must say so before placeTrailing compares
    // against it; a stale true would leave a wide control there.
    m_trailingBelow = false;
    replacePart(m_trailing, trailing, m_row, Qt::AlignVCenter);
    placeTrailing();
}

void OnboardingCard::placeTrailing()
{
    if (!m_trailing || width() <= 0)
        return;
    // The texts keep at least their title's width beside the control, or this much of it for a long title.
    constexpr int kTextRoom = 200;
    const QMargins margins = m_row->contentsMargins();
    // With a width of 440 and an icon of 34, 440 - 28 - 34 - 36 - 8 leaves 334. A control 120 wide
    // leaves 214 and stays beside; one 150 wide leaves 184 and goes under a title of 200 or more,
    // but stays beside a title of 160.
    const int beside = width() - margins.left() - margins.right() - m_icon->sizeHint().width() - 3 * m_row->spacing()
        - 8 - m_trailing->sizeHint().width();
    const int needed = std::min(kTextRoom, m_title->fontMetrics().horizontalAdvance(m_title->text()));
    const bool below = beside < needed;
    // Moving the control requests a new layout, which leads back here; the unchanged answer ends
    // that round.
    if (below == m_trailingBelow)
        return;
    m_trailingBelow = below;
    if (below) {
        m_row->removeWidget(m_trailing);
        // Appended at the end of the column, so under a note that is already there.
        m_text->addWidget(m_trailing, 0, Qt::AlignLeft);
    } else {
        m_text->removeWidget(m_trailing);
        m_row->addWidget(m_trailing, 0, Qt::AlignVCenter);
    }
}

void OnboardingCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeTrailing();
}

void OnboardingCard::setNote(QWidget* note)
{
    // With no alignment the note fills the column's width, so its text can use all of it.
    replacePart(m_note, note, m_text, {});
}

QString OnboardingCard::title() const
{
    return m_title->text();
}

QString OnboardingCard::subtitle() const
{
    return m_subtitle->text();
}

QColor OnboardingCard::iconColor() const
{
    return ViewEnvironment::of(this).resolve(m_iconColor);
}

void OnboardingCard::paintEvent(QPaintEvent*)
{
    paintFill(this);
}

bool OnboardingCard::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        restyle();
    // The trailing control's size changed (a recorder armed or let go).
    if (event->type() == QEvent::LayoutRequest)
        placeTrailing();
    return QWidget::event(event);
}

// The labels keep resolved colours in their palettes, so these are set again when the environment
// changes; the fill and the icon resolve theirs at each paint.
void OnboardingCard::restyle()
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPalette title = m_title->palette();
    title.setColor(QPalette::WindowText, environment.resolve(Palette::textPrimary()));
    m_title->setPalette(title);
    QPalette subtitle = m_subtitle->palette();
    subtitle.setColor(QPalette::WindowText, environment.resolve(Palette::textTertiary()));
    m_subtitle->setPalette(subtitle);
}

OnboardingCardFill::OnboardingCardFill(QWidget* content, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the content a child of this widget, which then owns it and paints the fill
    // beneath it.
    layout->addWidget(content);
}

void OnboardingCardFill::paintEvent(QPaintEvent*)
{
    paintFill(this);
}

} // namespace tovanel
