#include "settings/ui/SymbolCaption.h"

#include "core/keys/KeyDisplay.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace tovanel {

namespace {

class Glyph final : public QWidget {
public:
    Glyph(QString symbol, double size, SymbolCaption* owner)
        : QWidget(owner)
        , m_symbol(std::move(symbol))
        , m_owner(owner)
    {
        const int side = static_cast<int>(std::ceil(size * 1.3));
        setFixedSize(side, side);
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
    , m_glyph(new Glyph(symbol, size, this))
    , m_label(new QLabel(displayKeyText(text), this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(margins);
    row->setSpacing(5);
    row->addWidget(m_glyph, 0, Qt::AlignTop);
    m_glyph->setVisible(!symbol.isEmpty());
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setFont(uiFont(size, weight));
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(m_label, 1);
    restyle();
}

QString SymbolCaption::text() const
{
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
