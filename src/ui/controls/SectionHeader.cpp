/*
 * Draws a small section title and picks its ink at paint time. The constructor sets the font and
 * the text once, while textColor looks the tint up in the current view environment on each paint,
 * so a change of environment needs only the repaint that event asks for.
 */
#include "ui/controls/SectionHeader.h"

#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QPainter>

namespace tovanel {

QString sectionHeaderText(const QString& text, bool uppercased)
{
    return uppercased ? text.toUpper() : text;
}

QFont sectionHeaderFont(double size)
{
    QFont font = uiFont(size, QFont::DemiBold);
    // The tracking grows with the size: 11 gives 0.66 after each letter.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.06 * size);
    return font;
}

SectionHeader::SectionHeader(const QString& text, double size, SectionHeaderTint tint, bool uppercased, QWidget* parent)
    : QLabel(parent)
    , m_tint(tint)
{
    setTextFormat(Qt::PlainText);
    setFont(sectionHeaderFont(size));
    setText(sectionHeaderText(text, uppercased));
    // The accessible name keeps the caller's casing, even when the drawn text is upper-cased.
    setAccessibleName(text);
}

QColor SectionHeader::textColor() const
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    switch (m_tint) {
    case SectionHeaderTint::muted:
        return environment.resolve(Palette::textTertiary());
    case SectionHeaderTint::faint:
        return environment.resolve(Palette::textQuaternary());
    case SectionHeaderTint::inherit:
        break;
    }
    return palette().color(QPalette::WindowText);
}

bool SectionHeader::event(QEvent* e)
{
    if (e->type() == EnvironmentChangeEvent::eventType()) {
        update();
    }
    return QLabel::event(e);
}

void SectionHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(textColor());
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}

} // namespace tovanel
