#pragma once

#include "detail/ContentEditorInputs.h"
#include "detail/model/EditorTextMapping.h"

#include <QTextEdit>

#include <array>
#include <optional>

namespace tovanel {

// The text view of a content editor field in normal mode: no scrolling of its own, as tall as its text at its width,
// read-only or editing. A long text is laid out down to its first screenful when it is measured and the rest of its
// height estimated from that; the text edit lays the rest out in steps between events, and the exact height replaces
// the estimate when it reaches the end (a match to reveal has it laid out at once, and is revealed again once the
// enclosing scroll area has the exact height). It keeps the exact text itself (the
// document changes line ends and no-break spaces) and applies the document's edits to it. Find highlights are extra
// selections, never edits of the document. A QTextEdit rather than a QPlainTextEdit: the plain layout ignores a
// block's line height, which the editor's line spacing needs.
class EditorTextView final : public QTextEdit {
    Q_OBJECT
public:
    EditorTextView(const ContentEditorInputs& inputs, ContentEditorCallbacks callbacks, QWidget* parent = nullptr);

    void update(const ContentEditorInputs& inputs);
    void setCallbacks(ContentEditorCallbacks callbacks) { m_callbacks = std::move(callbacks); }

    // The exact text the view holds.
    const QString& exactText() const { return m_exact; }
    const std::optional<QString>& lastSetText() const { return m_lastSetText; }
    // How often the highlights were painted in full or only at the current match (for tests).
    int fullHighlightPaints() const { return m_fullPaints; }
    int currentOnlyHighlightPaints() const { return m_currentPaints; }
    bool hasPreedit() const { return m_preedit; }
    // The rectangle of an exact range in the view's coordinates.
    QRectF rangeRect(const TextRange& exactRange) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void setExactText(const QString& text);
    void applyFormat(const ContentEditorInputs& inputs, bool force);
    void applyFind(const std::optional<DetailFindHighlight>& find, bool force, bool editing);
    void reveal(const std::optional<DetailFindHighlight>& previous, const DetailFindHighlight& next, bool editing);
    void documentChanged();
    void focusAtEnd();
    void deleteToLineStart();
    void updateCentring();
    // The document's height at a width: exact once the text is laid out to its end, else the first screenful laid
    // out and the rest estimated from it (`estimated` tells which).
    double documentHeightAt(double width, bool* estimated = nullptr) const;
    double laidOutOrEstimatedHeight(bool* estimated) const;
    bool layoutReachesTheEnd() const;
    // The text edit lays the rest out in steps between events; once it reaches the end, estimated heights at its
    // width give way to the exact one (true when one did).
    bool layoutProgressed();
    static constexpr int kRevealRetries = 3;
    void scrollToCurrentMatch(int retriesLeft = kRevealRetries);

    ContentEditorCallbacks m_callbacks;
    QString m_exact;
    CrLfIndex m_index;
    std::optional<QString> m_lastSetText;
    std::optional<DetailFindHighlight> m_lastFind;
    QList<QTextEdit::ExtraSelection> m_selections;
    bool m_editing = false;
    bool m_settingText = false;
    bool m_preedit = false;
    bool m_centerVertically = false;
    double m_lineSpacing = -1;
    int m_lastRefocusToken = 0;
    int m_topInset = 0;
    int m_fullPaints = 0;
    int m_currentPaints = 0;
    // The heights measured for the document's current revision, by width: a layout asks for a few widths in turn,
    // and each measurement lays the whole text out.
    struct MeasuredHeight {
        int width = -1;
        int height = 0;
        bool estimated = false;
    };
    mutable std::array<MeasuredHeight, 4> m_measured {};
    mutable int m_nextMeasured = 0;
    mutable int m_cachedRevision = -1;
    // A match revealed before the height was exact is revealed again when the enclosing scroll area's range changes.
    QMetaObject::Connection m_revealRetry;
};

// Scrolls the nearest enclosing scroll area so that `rect` (in `widget`'s coordinates) shows; nothing outside one.
void scrollIntoEnclosingArea(QWidget* widget, const QRectF& rect);
// The part of `widget` that the nearest enclosing scroll area shows, in `widget`'s coordinates; the whole widget
// outside one.
QRectF visibleRectInEnclosingArea(const QWidget* widget);

} // namespace tovanel
