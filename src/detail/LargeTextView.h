#pragma once

#include "detail/ContentEditorInputs.h"
#include "detail/model/LargeTextIndex.h"
#include "platform/Cancellation.h"
#include "ui/TextViews.h"

#include <QAbstractScrollArea>
#include <QTextLayout>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace tovanel {

class OverlayScrollIndicator;
class ScrollIndicatorState;

// The content editor field's large mode: a scroll area of its own over the exact text that never lays the whole
// text out. The text is cut into pieces once (paragraphs, long ones at character boundaries every few thousand
// units); only the pieces on screen are laid out, the others' heights are estimated and corrected as they are laid
// out. Its height follows its surroundings (at least 220, leaving 80 below it, 360 until it knows); the overlay thumb
// shows where it is. Editing changes the same text, with an undo history of its own. To the popup's keyboard rules
// it is a text view like the normal mode's (read-only while not editing).
class LargeTextView final : public QAbstractScrollArea, public TextViewSurface {
    Q_OBJECT
    Q_INTERFACES(tovanel::TextViewSurface)
public:
    LargeTextView(const ContentEditorInputs& inputs, ContentEditorCallbacks callbacks, QWidget* parent = nullptr);
    ~LargeTextView() override;

    void update(const ContentEditorInputs& inputs);
    void setCallbacks(ContentEditorCallbacks callbacks) { m_callbacks = std::move(callbacks); }
    // Hands the text as typed to textChanged now if it has not had it: the edits of a text of megabytes reach it
    // after a pause in typing.
    void flushText();

    const QString& exactText() const { return m_exact; }
    ScrollIndicatorState* scrollState() const;
    double resolvedHeight() const { return m_resolvedHeight; }
    // The pieces cut so far, and whether that is the whole text.
    int pieceCount() const { return static_cast<int>(m_pieces.size()); }
    bool isFullyIndexed() const { return m_indexComplete; }
    int laidOutPieceCount() const;
    // The document's height as known now (laid-out pieces exact, the rest estimated).
    double documentHeight() const;
    // After the owner scrolls it from the keyboard: the thumb follows and shows.
    void publishScrollMetrics();
    // Scrolls by a page (+1 down, -1 up).
    void scrollByPage(int direction);
    // The rectangle of an exact range in document coordinates (the piece is laid out for it).
    QRectF rangeRect(qsizetype start, qsizetype length);
    qsizetype cursorPosition() const { return m_cursor; }
    bool hasPreedit() const { return m_preedit; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool textIsReadOnly() const override { return !m_editing; }
    bool textHasSelection() const override { return m_cursor != m_anchor; }
    void copyTextSelection() override;
    void collapseTextSelectionToEnd() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Piece {
        double height = 0;
        bool exact = false;
        qsizetype wideUnits = 0; // its Han, kana and Hangul units, about an em wide each
        std::unique_ptr<QTextLayout> layout;
    };
    struct Edit {
        qsizetype start = 0;
        QString removed;
        QString inserted;
    };

    void setText(const QString& text);
    // Cuts the text again from its start: its head at once, the rest a stretch at a time.
    void rebuildPieces();
    void indexMore(qsizetype budget);
    void scheduleIndexing();
    // Cuts until the position, or the offset, lies in the pieces cut so far (or the whole text is cut).
    void ensureIndexed(qsizetype position);
    void ensureIndexedToOffset(double y);
    // The piece that holds the position, cut first when needed.
    qsizetype pieceIndexAt(qsizetype position);
    // The piece the cursor is in, or -1 while it lies beyond what is cut.
    qsizetype cursorPiece() const;
    double indexedHeight() const;
    // Estimates the heights of the pieces [from, to) (their wide units counted only when the text may have some).
    void estimatePieces(qsizetype from, qsizetype to, bool wide);
    void applySplice(const LargeTextSplice& splice);
    double estimatedHeight(const TextPiece& piece, qsizetype wideUnits, double line) const;
    double lineHeight() const;
    void layoutPiece(qsizetype index);
    void recomputeOffsets() const;
    void updateScrollRange();
    void resolveHeight();
    qsizetype positionAt(const QPointF& viewportPoint);
    qsizetype firstPieceAtOffset(double y) const;
    void replace(qsizetype start, qsizetype length, const QString& inserted, bool recordUndo = true);
    void publishText();
    void takeOwnCopy();
    void adoptOwnCopy();
    void dropOwnCopy();
    void recordEdit(const Edit& edit);
    void undoOrRedo(bool undo);
    void moveCursor(qsizetype position, bool keepAnchor);
    void moveVertically(int lines, bool keepAnchor);
    void ensureCursorVisible();
    void scrollRectToVisible(const QRectF& documentRect);
    void applyFind(const std::optional<DetailFindHighlight>& find, bool force, bool editing);
    // Repaints the on-screen part of one match (by its index in the find's ranges), if it shows.
    void repaintMatch(const DetailFindHighlight& find, std::optional<qsizetype> index);
    void deleteToLineStart();
    void focusAtEnd();
    QList<QTextLayout::FormatRange> formatsFor(qsizetype index) const;

    ContentEditorCallbacks m_callbacks;
    QString m_exact;
    // The text is cut into pieces up to `m_indexedTo` (just after a line break, or its end once complete): a text of
    // megabytes opens with its head cut, the rest following a few megabytes at a time between events.
    static constexpr qsizetype kIndexHead = qsizetype(1) << 18;
    static constexpr qsizetype kIndexStep = qsizetype(1) << 22;
    QList<TextPiece> m_pieces;
    qsizetype m_indexedTo = 0;
    bool m_indexComplete = true;
    bool m_indexingScheduled = false;
    std::vector<Piece> m_state;
    mutable std::vector<double> m_offsets;
    mutable bool m_offsetsDirty = true;
    QFont m_font;
    QColor m_textColor;
    double m_lineSpacing = 0;
    double m_layoutWidth = -1;
    double m_averageCharWidth = 7;
    double m_wideCharWidth = 13;
    bool m_editing = false;
    bool m_preedit = false;
    QString m_preeditText; // the input method's composing text, drawn at the cursor
    int m_preeditCursor = 0;
    int m_lastRefocusToken = 0;
    std::optional<QString> m_lastSetText;
    std::optional<DetailFindHighlight> m_find;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    QList<Edit> m_undo;
    QList<Edit> m_redo;
    // Edits change a text of megabytes in place, so it must be shared with nobody: from this many units on, the owner
    // gets a copy of its own, made on the pool once typing pauses (or the text itself at once when it commits or the
    // field loses the keyboard); a shorter text is handed over after each edit.
    static constexpr qsizetype kPublishOnThePoolFrom = qsizetype(1) << 21;
    static constexpr int kPublishPause = 250;
    static constexpr qsizetype kEditRoom = qsizetype(1) << 16;
    QTimer m_publishTimer;
    quint64 m_revision = 0;
    quint64 m_publishedRevision = 0;
    CancellationToken m_publishJob;
    // The text a publication copies on the pool. The next edit takes it back (waiting at most for the slice being
    // copied), so that the text is not shared when the edit changes it: a letter typed while the copy ran copied all
    // of a 50 MB text on this thread (100 to 170 ms).
    struct PublishSource {
        std::mutex lock;
        std::atomic<bool> withdrawn = false;
        QString text;
    };
    std::shared_ptr<PublishSource> m_publishSource;
    // Takes the text back from a publication still under way, which is then dropped (the next pause publishes).
    void withdrawPublication();
    // The copy of the item's text made on the pool when editing begins, for the first edit to take.
    struct OwnCopy {
        std::mutex lock;
        std::condition_variable done;
        bool started = false;
        bool finished = false;
        bool abandoned = false;
        quint64 revision = 0;
        QString text;
    };
    std::shared_ptr<OwnCopy> m_ownCopy;
    double m_resolvedHeight;
    OverlayScrollIndicator* m_indicator = nullptr;
    QWidget* m_watchedViewport = nullptr;
};

} // namespace tovanel
