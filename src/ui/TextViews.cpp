/*
 * Answers questions about a widget's text, and acts on its selection, without the caller knowing
 * which kind of editor it holds. Each function tries the Qt editor classes first and then the
 * TextViewSurface interface, and forwards to the first that matches. A null or unrelated widget
 * matches none, so the questions answer false and the actions do nothing.
 */
#include "ui/TextViews.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tovanel {

namespace {

TextViewSurface* surfaceOf(QWidget* widget)
{
    // The cast succeeds only for a class that names the interface in Q_INTERFACES; inheriting from
    // TextViewSurface alone gives null here.
    return qobject_cast<TextViewSurface*>(widget);
}

template<typename Editor> void collapseEditorSelection(Editor* editor)
{
    QTextCursor cursor = editor->textCursor();
    if (!cursor.hasSelection())
        return;
    // The default move mode carries the anchor along, which drops the selection: with 2 to 5
    // selected in ten characters, both ends land on 10. The cursor is a copy, so the editor
    // changes only once it is set back.
    cursor.movePosition(QTextCursor::End);
    editor->setTextCursor(cursor);
}

} // namespace

bool isTextView(QWidget* widget)
{
    return qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) || surfaceOf(widget);
}

bool isTextInput(QWidget* widget)
{
    return qobject_cast<QLineEdit*>(widget) || isTextView(widget);
}

bool textViewIsReadOnly(QWidget* widget)
{
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return edit->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->isReadOnly();
    if (TextViewSurface* surface = surfaceOf(widget))
        return surface->textIsReadOnly();
    return false;
}

bool textViewHasSelection(QWidget* widget)
{
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return edit->textCursor().hasSelection();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->textCursor().hasSelection();
    if (TextViewSurface* surface = surfaceOf(widget))
        return surface->textHasSelection();
    return false;
}

void copyTextViewSelection(QWidget* widget)
{
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        edit->copy();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->copy();
    else if (TextViewSurface* surface = surfaceOf(widget))
        surface->copyTextSelection();
}

void collapseTextSelectionToEnd(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        // Without a selection the caret stays where the user left it.
        if (line->hasSelectedText())
            line->setCursorPosition(int(line->text().size()));
    } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
        collapseEditorSelection(edit);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        collapseEditorSelection(plain);
    } else if (TextViewSurface* surface = surfaceOf(widget)) {
        surface->collapseTextSelectionToEnd();
    }
}

} // namespace tovanel
