#pragma once

class QWidget;

namespace tovanel {

// The popup's multi-line text views, read through QWidget: the detail page's note, content editor and previews are
// QTextEdit or QPlainTextEdit, and the focus rules, the key state and the mouse monitor ask the same questions of
// either. A null widget is no text view.
bool isTextView(QWidget* widget);
bool textViewIsReadOnly(QWidget* widget);
bool textViewHasSelection(QWidget* widget);
// Copies the text view's selection to the clipboard; nothing for another widget.
void copyTextViewSelection(QWidget* widget);

} // namespace tovanel
