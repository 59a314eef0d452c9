#pragma once

#include "detail/ContentEditorInputs.h"

#include <QWidget>

namespace tovanel {

class EditorTextView;
class LargeTextView;

// The field in which the detail page shows an item's text and edits it in place. Its mode is decided once, when it
// is made: texts longer than 64,000 UTF-16 units get the large view (its own scrolling, only the visible part laid
// out, the overlay thumb), shorter ones the normal view, as tall as its text. It holds no item and writes nothing:
// the text leaves through the callbacks.
class ContentEditorField final : public QWidget {
    Q_OBJECT
public:
    ContentEditorField(const ContentEditorInputs& inputs, ContentEditorCallbacks callbacks, QWidget* parent = nullptr);

    // One update with the owner's current values; what did not change is not written.
    void update(const ContentEditorInputs& inputs);
    void setCallbacks(ContentEditorCallbacks callbacks);
    // Hands over an edit not handed over yet (the large view hands a long text's edits over after a pause).
    void flushPendingText();

    bool isLargeMode() const { return m_large != nullptr; }
    EditorTextView* textView() const { return m_text; }
    LargeTextView* largeView() const { return m_large; }
    // The widget that takes the keyboard focus.
    QWidget* editorWidget() const;

private:
    EditorTextView* m_text = nullptr;
    LargeTextView* m_large = nullptr;
};

} // namespace tovanel
