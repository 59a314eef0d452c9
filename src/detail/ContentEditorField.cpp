/*
 * Wraps one of two text views behind a single interface and forwards updates, callbacks and focus
 * to the one that was made. Exactly one of the two pointers is set in the constructor and neither
 * changes afterwards, so the other methods just test the large one.
 */
#include "detail/ContentEditorField.h"

#include "detail/EditorTextView.h"
#include "detail/LargeTextView.h"
#include "detail/model/ContentEditorRules.h"

#include <QVBoxLayout>

namespace tovanel {

ContentEditorField::ContentEditorField(
    const ContentEditorInputs& inputs, ContentEditorCallbacks callbacks, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the text shown at construction counts. A text that grows or shrinks past the limit
    // later stays in its view until the owner makes a new field.
    if (usesLargeDocumentMode(inputs.displayedText().size())) {
        m_large = new LargeTextView(inputs, std::move(callbacks), this);
        layout->addWidget(m_large);
    } else {
        m_text = new EditorTextView(inputs, std::move(callbacks), this);
        layout->addWidget(m_text);
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Only the normal view's height depends on its width.
    policy.setHeightForWidth(m_text != nullptr);
    setSizePolicy(policy);
    setFocusProxy(editorWidget());
}

void ContentEditorField::update(const ContentEditorInputs& inputs)
{
    if (m_large)
        m_large->update(inputs);
    else
        m_text->update(inputs);
}

void ContentEditorField::setCallbacks(ContentEditorCallbacks callbacks)
{
    if (m_large)
        m_large->setCallbacks(std::move(callbacks));
    else
        m_text->setCallbacks(std::move(callbacks));
}

// Does nothing for the normal view.
void ContentEditorField::flushPendingText()
{
    if (m_large)
        m_large->flushText();
}

QWidget* ContentEditorField::editorWidget() const
{
    return m_large ? static_cast<QWidget*>(m_large) : static_cast<QWidget*>(m_text);
}

} // namespace tovanel
