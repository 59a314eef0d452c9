#pragma once

#include <QLineEdit>

#include <functional>

namespace tovanel {

// The one field that edits a row's note in place: frameless and transparent, so the row and its tinted editor box
// show through the text. Every keystroke goes out through `onTextEdited` (the popup model holds the text); the end
// of an edit (Return, Tab, or the focus moving away) runs `onCommit` once; no key cancels, so the text is never put
// back. The list keeps one and lays it over the edited row's note line.
class InlineNoteField final : public QLineEdit {
    Q_OBJECT
public:
    explicit InlineNoteField(QWidget* parent = nullptr);

    std::function<void(const QString&)> onTextEdited;
    std::function<void()> onCommit;

    // The bound text: written only when it differs, so the insertion point and selection stay put.
    void setBoundText(const QString& text);
    // The colour of the typed text and of the insertion point; follows the row's selection look at each update.
    void setTextColor(const QColor& color);
    // The point size is applied when an edit starts; a scale change meanwhile waits for the next edit.
    void setFontSize(double size);

    // Starts an edit: up to nine attempts, each on a later turn of the event loop, to take the keyboard focus once
    // the field is shown in its window; gives up silently after that.
    void requestFocus(int budget = 8);
    // The width for the bound text, or the placeholder when the text is empty, within the proposed width.
    double fittingWidth(std::optional<double> proposedWidth = std::nullopt) const;
    double lineHeight() const;

    int focusAttemptsForTesting() const { return m_focusAttempts; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void endEditing();

    bool m_inSession = false;
    int m_focusAttempts = 0;
};

} // namespace tovanel
