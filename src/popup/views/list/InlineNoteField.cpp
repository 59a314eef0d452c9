/*
 * Edits one line of note text and reports keystrokes and the end of the edit through two
 * callbacks. Focus or typing opens a session; Return, Enter or a real loss of focus closes it in
 * endEditing, which commits only if one is open. Text set from outside does not open a session.
 */
#include "popup/views/list/InlineNoteField.h"

#include "popup/model/notes/RowNoteLine.h"
#include "ui/UiFont.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace tovanel {

InlineNoteField::InlineNoteField(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("row.note.field"));
    setAccessibleName(QCoreApplication::translate("NoteEditor", "Note"));
    setFrame(false);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0px; }"));
    setPlaceholderText(tr("Add note…", "Inline note field placeholder"));
    setFontSize(11.5);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // textEdited fires for user edits but not for setText, so text bound from the model is not
    // sent back to it. Typing also reopens the session after Return, when the field may still have
    // the focus.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_inSession = true;
        if (onTextEdited)
            onTextEdited(text);
    });
}

void InlineNoteField::setBoundText(const QString& text)
{
    if (this->text() != text)
        setText(text);
}

void InlineNoteField::setTextColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Window, Qt::transparent);
    QColor placeholder = color;
    // Replaces the colour's own alpha instead of scaling it.
    placeholder.setAlphaF(0.45F);
    p.setColor(QPalette::PlaceholderText, placeholder);
    setPalette(p);
}

void InlineNoteField::setFontSize(double size)
{
    setFont(uiFont(size));
}

void InlineNoteField::requestFocus(int budget)
{
    QPointer<InlineNoteField> self(this);
    QTimer::singleShot(0, this, [self, budget] {
        if (!self)
            return;
        ++self->m_focusAttempts;
        if (self->isVisible() && self->window()->isVisible()) {
            self->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The budget counts the retries left: a budget of 2 allows three attempts, with 2, 1 and
        // 0.
        if (budget > 0)
            self->requestFocus(budget - 1);
    });
}

double InlineNoteField::fittingWidth(std::optional<double> proposedWidth) const
{
    const QString sample = text().isEmpty() ? placeholderText() : text();
    return RowNoteLine::fieldWidth(QFontMetricsF(font()).horizontalAdvance(sample), proposedWidth);
}

double InlineNoteField::lineHeight() const
{
    return std::ceil(QFontMetricsF(font()).height());
}

void InlineNoteField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        endEditing();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InlineNoteField::focusInEvent(QFocusEvent* event)
{
    m_inSession = true;
    QLineEdit::focusInEvent(event);
}

void InlineNoteField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A window that merely loses activation keeps the field's focus inside it: the edit goes on.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        endEditing();
}

void InlineNoteField::endEditing()
{
    if (!m_inSession)
        return;
    // Cleared before the callback: a commit that hides the field makes it lose the focus, and
    // focusOutEvent then finds no open session and does not commit again.
    m_inSession = false;
    if (onCommit)
        onCommit();
}

} // namespace tovanel
