#pragma once

#include <QtPlugin>

class QWidget;

namespace tovanel {

// A multi-line text view of our own that is neither a QTextEdit nor a QPlainTextEdit (the content editor's large
// mode) answers the popup's questions about text views through this interface, so the keyboard's rules treat it as
// they treat the others.
class TextViewSurface {
public:
    virtual ~TextViewSurface() = default;
    virtual bool textIsReadOnly() const = 0;
    virtual bool textHasSelection() const = 0;
    virtual void copyTextSelection() = 0;
    // An empty caret at the end of the text in place of the selection.
    virtual void collapseTextSelectionToEnd() = 0;
};

// The popup's multi-line text views, read through QWidget: the detail page's note, content editor and previews are
// QTextEdit, QPlainTextEdit or a TextViewSurface, and the focus rules, the key state and the mouse monitor ask the
// same questions of each. A null widget is no text view.
bool isTextView(QWidget* widget);
// A text view or a single-line field (QLineEdit): a widget that takes typed text.
bool isTextInput(QWidget* widget);
bool textViewIsReadOnly(QWidget* widget);
bool textViewHasSelection(QWidget* widget);
// Copies the text view's selection to the clipboard; nothing for another widget.
void copyTextViewSelection(QWidget* widget);
// Puts an empty caret at the end of the text of a text view or field that has a selection; nothing otherwise.
void collapseTextSelectionToEnd(QWidget* widget);

} // namespace tovanel

#define TovanelTextViewSurface_iid "io.tovanel.Tovanel.TextViewSurface"
Q_DECLARE_INTERFACE(tovanel::TextViewSurface, TovanelTextViewSurface_iid)
