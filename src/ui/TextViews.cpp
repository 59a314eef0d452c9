#include "popup/views/root/TextViews.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace tovanel {

bool isTextView(QWidget* widget)
{
    return qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
}

bool textViewIsReadOnly(QWidget* widget)
{
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return edit->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->isReadOnly();
    return false;
}

bool textViewHasSelection(QWidget* widget)
{
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return edit->textCursor().hasSelection();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->textCursor().hasSelection();
    return false;
}

void copyTextViewSelection(QWidget* widget)
{
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        edit->copy();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->copy();
}

} // namespace tovanel
