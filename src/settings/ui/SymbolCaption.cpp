/*
 * Lays out a symbol beside wrapping text and gives both the same colour. The colour comes from the
 * ink function, evaluated against the current environment: the label gets it through its palette,
 * while the glyph asks its owner each time it paints. An environment change therefore runs
 * restyle, which resets the palette and repaints the glyph.
 */
#include "settings/ui/SymbolCaption.h"

#include "core/keys/KeyDisplay.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

class Glyph final : public QWidget {
public:
    // As tall as the caption's first line, so the symbol is centred on it whatever the lines below.
    Glyph(QString symbol, double size, double lineHeight, SymbolCaption* owner)
        : QWidget(owner)
        , m_symbol(std::move(symbol))
        , m_owner(owner)
    {
        // The square leaves 30 % around the nominal size, rounded up to whole pixels: size 11
        // gives 14.3, so 15. A line height of 17.5 then makes the widget 15 by 18, while one of
        // 13.2 leaves it 15 by 15.
        const int side = static_cast<int>(std::ceil(size * 1.3));
        setFixedSize(side, std::max(side, static_cast<int>(std::ceil(lineHeight))));
        m_size = size;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        drawSymbol(painter, QRectF(rect()), m_symbol, m_size, m_owner->textColor());
    }

private:
    QString m_symbol;
    double m_size = 11;
    SymbolCaption* m_owner;
};

} // namespace

SymbolCaption::SymbolCaption(const QString& symbol, const QString& text, double size, QFont::Weight weight, Ink ink,
    const QMargins& margins, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_size(size)
    , m_ink(std::move(ink))
    , m_glyph(new Glyph(symbol, size, QFontMetricsF(uiFont(size, weight)).height(), this))
    , m_label(new QLabel(displayKeyText(text), this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(margins);
    row->setSpacing(5);
    row->addWidget(m_glyph, 0, Qt::AlignTop);
    // The layout skips a hidden widget along with its spacing, so without a symbol the text starts
    // at the left margin.
    m_glyph->setVisible(!symbol.isEmpty());
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    // From the top: centred in a row taller than its lines, the text sank below the symbol, which then stood alone.
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setFont(uiFont(size, weight));
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(m_label, 1);
    restyle();
}

QString SymbolCaption::text() const
{
    // Returns the text as displayed, after displayKeyText, which may differ from the string that
    // was passed in.
    return m_label->text();
}

void SymbolCaption::setText(const QString& text)
{
    m_label->setText(displayKeyText(text));
}

void SymbolCaption::setTextSelectable(bool selectable)
{
    m_label->setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

QColor SymbolCaption::textColor() const
{
    return m_ink(ViewEnvironment::of(this));
}

bool SymbolCaption::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        restyle();
    return QWidget::event(event);
}

void SymbolCaption::restyle()
{
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, textColor());
    m_label->setPalette(palette);
    m_glyph->update();
}

} // namespace tovanel
