/*
 * Shows a note whose warning look is driven by one eased value between 0 and 1. Setting a note
 * stores the text and the flag, then sends the flag to the easing, which calls back into the
 * restyling as its value moves. That restyling derives the triangle's visibility, the text's left
 * margin and the ink from the same value, so the three stay in step. A change of environment runs
 * it again, because the muted ink is resolved against the environment.
 */
#include "backup/ui/BackupNoteRow.h"

#include "settings/ThemePalette.h"
#include "ui/EasedFlag.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace tovanel {

namespace {

constexpr int symbolWidth = 11;
// Between the triangle and the text.
constexpr int symbolSpacing = 4;

// Blends each channel linearly, alpha included: alpha 0.4 towards 1.0 at amount 0.5 gives 0.7. At
// or beyond either end the given colour comes back untouched, so amounts outside 0 to 1 can't push
// a channel out of range.
QColor mixed(const QColor& from, const QColor& to, double amount)
{
    if (amount <= 0.0)
        return from;
    if (amount >= 1.0)
        return to;
    const auto channel = [amount](double a, double b) { return a + (b - a) * amount; };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
        static_cast<float>(channel(from.greenF(), to.greenF())), static_cast<float>(channel(from.blueF(), to.blueF())),
        static_cast<float>(channel(from.alphaF(), to.alphaF())));
}

} // namespace

BackupNoteRow::BackupNoteRow(QWidget* parent)
    : QWidget(parent)
{
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_tint = new EasedFlag(
        Motion::quick(), [this] { restyle(); }, this);
    // The triangle stands at the leading edge, outside the layout, under the text: the text's indent opens its space.
    m_symbol = new PaintedView([](const ViewEnvironment&) { return QSizeF(symbolWidth, 14); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment&) {
            painter.setOpacity(m_tint->value());
            drawSymbol(painter, QRectF(rect.left(), rect.top() + 2, symbolWidth, symbolWidth),
                QStringLiteral("exclamationmark.triangle.fill"), 10, Palette::caution());
        },
        this);
    m_symbol->setGeometry(0, 0, symbolWidth, 14);
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setFont(uiFont(11));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_row->addWidget(m_text, 1);
    // Restyling dereferences the layout, easing, symbol and label, so it has to wait until all
    // four exist.
    restyle();
}

void BackupNoteRow::setNote(const QString& text, bool warning)
{
    m_text->setText(text);
    // Stored before the easing is told, so a restyle it triggers already sees the new flag.
    m_warning = warning;
    m_tint->set(warning, isVisible() && ViewEnvironment::of(this).animates());
    restyle();
}

double BackupNoteRow::warningAmount() const
{
    return m_tint->value();
}

QString BackupNoteRow::text() const
{
    return m_text->text();
}

bool BackupNoteRow::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        restyle();
    return QWidget::event(event);
}

void BackupNoteRow::restyle()
{
    // The text moves aside for the triangle as it fades in, and back as it fades out.
    const double amount = m_tint->value();
    // The flag keeps the triangle shown at the start of a fade-in, when the amount is still 0; the
    // amount keeps it shown during a fade-out, when the flag is already false.
    m_symbol->setVisible(m_warning || amount > 0.0);
    m_symbol->update();
    // Rounded to whole pixels: halfway, 15 * 0.5 = 7.5 becomes 8.
    const int indent = static_cast<int>(std::lround((symbolWidth + symbolSpacing) * amount));
    if (m_row->contentsMargins().left() != indent)
        m_row->setContentsMargins(indent, 0, 0, 0);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText,
        mixed(ViewEnvironment::of(this).resolve(Palette::textTertiary()), Palette::caution(), amount));
    m_text->setPalette(palette);
}

} // namespace tovanel
