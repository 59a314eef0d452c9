/*
 * Edits the note of a clipboard entry in a text field that grows with its text, inside a frame
 * painted by the editor, with a header above it in the full form. Typing reaches the owner at once
 * as a draft; the note itself is handed over on Return, on loss of focus and on removal, all
 * through one commit step that remembers what it last handed over. Layout settles the header parts
 * for the width first, since they decide where the frame starts, then places the child widgets.
 * Painting relies on those stored parts and positions, so layout has to run before it.
 */
#include "detail/NoteEditor.h"

#include "detail/DetailStyle.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/Keycap.h"
#include "ui/controls/SectionHeader.h"
#include "ui/controls/TovanelButton.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

// None of these lengths is multiplied by uiScale, while fonts and icons are. frameRect,
// fieldWidthAt and heightForWidth add up the same values separately, so a change to how one uses
// them must be matched in the others.
constexpr double kCardInset = 12;
constexpr double kHeaderHeight = 16;
constexpr double kHeaderSpacing = 6;
constexpr double kGroupSpacing = 5;
constexpr double kFrameInsetX = 10;
constexpr double kFrameInsetY = 8;

QColor alertRed()
{
    return QColor::fromRgbF(0.8863, 0.3608, 0.3608);
}

std::optional<QString> itemNote(const ClipboardEntry& entry)
{
    // An entry without a note gives nullopt, which stays distinct from a note that is an empty
    // string.
    return entry.note ? std::optional<QString>(*entry.note) : std::nullopt;
}

// The header is measured with this word and painted with it, so both must take it from here for
// the fit to hold.
QString saveWord()
{
    return QCoreApplication::translate("NoteEditor", "Save");
}

QString titleWord()
{
    return QCoreApplication::translate("NoteEditor", "NOTE");
}

} // namespace

// --- The field ---

NoteTextField::NoteTextField(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    // The field is made as tall as its text by fitHeight, so there is nothing to scroll.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab moves to the next control instead of entering a tab character.
    setTabChangesFocus(true);
    // With no margin the text starts at the field's top left corner, which is where heightAt
    // measures the placeholder from.
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("detail.note.field"));
    setAccessibleName(QCoreApplication::translate("NoteEditor", "Note"));
    setPlaceholderText(QCoreApplication::translate("NoteEditor", "Add a note — searchable"));
    // The layout reports a new size after edits and after rewrapping, so both adjust the height.
    connect(
        document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] { fitHeight(); });
}

int NoteTextField::heightAt(int width) const
{
    const QFontMetricsF metrics(font());
    // An empty field still gets the height of one line.
    double height = std::max(document()->size().height(), metrics.height());
    if (document()->isEmpty() && !placeholderText().isEmpty()) {
        // As the field draws it: word-wrapped in its viewport from the top.
        const QRectF room(0, 0, std::max(1, width), 1e6);
        // A long or translated placeholder can wrap to several lines, so an empty field may need
        // more than one. The 1e6 only leaves the measuring rectangle unbounded downwards.
        height = std::max(height, metrics.boundingRect(room, Qt::TextWordWrap, placeholderText()).height());
    }
    // Rounded up so that the last line is not cut: 15.2 becomes 16.
    return int(std::ceil(height));
}

QSize NoteTextField::sizeHint() const
{
    return {100, heightAt(width())};
}

void NoteTextField::fitHeight()
{
    const int height = heightAt(width());
    // Setting the height resizes the field, which can make the document report its size and lead
    // back here; the comparison ends that loop. The parent is told as well because its own height
    // is computed from this one.
    if (height != this->height()) {
        setFixedHeight(height);
        updateGeometry();
        if (parentWidget())
            parentWidget()->updateGeometry();
    }
}

void NoteTextField::keyPressEvent(QKeyEvent* event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // While an input method is composing, Return belongs to it and goes on to the base class.
    if (returnKey && !m_preedit) {
        if (event->modifiers().testFlag(Qt::ShiftModifier)) {
            // This is a new cursor on the document, not the field's own, so Shift+Return adds the
            // line break at the end of the note wherever the user's cursor stands.
            QTextCursor cursor(document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QStringLiteral("\n"));
        } else if (onReturn) {
            onReturn();
        }
        // Accepted even when no handler is set, so a plain Return neither breaks the line nor
        // travels on to the parent.
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void NoteTextField::inputMethodEvent(QInputMethodEvent* event)
{
    // Set before the base class runs, since that may change the text and call the textChanged
    // handlers. The event that commits a composition has an empty preedit string, which clears the
    // flag.
    m_preedit = !event->preeditString().isEmpty();
    QTextEdit::inputMethodEvent(event);
}

void NoteTextField::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    if (onFocusChange)
        onFocusChange(true);
}

void NoteTextField::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    if (onFocusChange)
        onFocusChange(false);
}

bool NoteTextField::event(QEvent* event)
{
    // Polish covers the first showing, the environment event later changes of scale or theme. The
    // event still goes on to the base class below.
    if (event->type() == EnvironmentChangeEvent::eventType() || event->type() == QEvent::Polish) {
        const ViewEnvironment env = ViewEnvironment::of(this);
        setFont(uiFont(12 * env.uiScale));
        QPalette palette = this->palette();
        palette.setColor(QPalette::Text, env.resolve(DetailStyle::primaryText()));
        palette.setColor(QPalette::PlaceholderText, env.resolve(DetailStyle::faintText()));
        palette.setColor(QPalette::Base, Qt::transparent);
        setPalette(palette);
        // Called directly because a new font also changes the placeholder's height, which the
        // document's size signal does not cover.
        fitHeight();
    }
    return QTextEdit::event(event);
}

// --- The editor ---

NoteEditor::NoteEditor(const ClipboardEntry& entry, bool compact, const PopupBindings& bindings,
    NoteEditorCallbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_compact(compact)
    , m_callbacks(std::move(callbacks))
    , m_note(itemNote(entry))
    , m_text(entry.note ? *entry.note : QString())
    , m_field(new NoteTextField(this))
{
    setObjectName(compact ? QStringLiteral("detail.note.compact") : QStringLiteral("detail.note"));
    // Filled before textChanged is connected, so the initial text is not reported as a draft.
    m_field->setPlainText(m_text);
    m_field->onReturn = [this] {
        // Clearing the focus leads to focusChanged(false), which commits a second time; m_last is
        // already set by then, so that call knows what was handed over.
        commitNote();
        m_field->clearFocus();
    };
    m_field->onFocusChange = [this](bool focused) { focusChanged(focused); };
    connect(m_field, &QTextEdit::textChanged, this, [this] { textEdited(); });
    if (!compact) {
        // The caps and the Remove button are made only in the full form; code that touches them
        // must check for them or return early when compact.
        m_chordCap = new Keycap(QString(), 9.5, 16, 16, this);
        m_returnCap = new Keycap(QStringLiteral("↵"), 9.5, 16, 16, this);
        // Clicks on the caps go through to the editor beneath.
        m_chordCap->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_returnCap->setAttribute(Qt::WA_TransparentForMouseEvents);
        ButtonStyle style;
        style.surface = ButtonStyle::Rounded {5};
        style.labelPadding = 3;
        style.pressScale = 0.97;
        style.hoverBrighten = 0.1;
        m_remove = new TovanelButton(style, this);
        m_remove->setContent(makeTextLabel(QCoreApplication::translate("NoteEditor", "Remove"),
            uiFont(10, QFont::Medium), SchemeColor {alertRed(), alertRed()}));
        m_remove->setObjectName(QStringLiteral("detail.note.remove"));
        m_remove->setAccessibleName(QCoreApplication::translate("NoteEditor", "Remove note"));
        connect(m_remove, &QAbstractButton::clicked, this, [this] { removeNote(); });
    }
    setBindings(bindings);
    refreshHeader();
}

void NoteEditor::setEntry(const ClipboardEntry& entry)
{
    // Only the saved note is replaced. The field and m_text keep the draft, so a refreshed entry
    // does not overwrite what is being typed.
    m_note = itemNote(entry);
}

void NoteEditor::setBindings(const PopupBindings& bindings)
{
    m_chordText = addNoteChordText(bindings);
    if (m_chordCap)
        m_chordCap->setLabel(m_chordText);
    refreshHeader();
}

void NoteEditor::setEditingSession(bool session)
{
    if (m_session == session)
        return;
    // No size depends on the session, so a repaint is enough.
    m_session = session;
    update();
}

double NoteEditor::scale() const
{
    return ViewEnvironment::of(this).uiScale;
}

void NoteEditor::textEdited()
{
    const QString text = m_field->toPlainText();
    // QTextEdit also emits textChanged for formatting changes; only a different plain text counts
    // as a new draft.
    if (text == m_text)
        return;
    m_text = text;
    refreshHeader();
    if (m_callbacks.draftChange)
        m_callbacks.draftChange(m_text);
}

void NoteEditor::commitNote()
{
    // m_note changes only through setEntry, so just after a commit it may still hold the old note.
    // With "abc" typed, Return hands over "abc" and records it in m_last; the commit that follows
    // on focus loss passes the same text along with that record.
    const NoteCommitDecision decision = noteToCommit(m_text, m_note, m_last);
    if (!decision.commit)
        return;
    if (m_callbacks.setNote)
        m_callbacks.setNote(decision.value);
    // A commit without a value means the note is removed, recorded apart from a committed text.
    m_last = decision.value ? NoteLastCommit::committed(*decision.value) : NoteLastCommit::noNote();
}

void NoteEditor::removeNote()
{
    m_field->clear(); // reports the empty draft
    m_text.clear();
    // Committed explicitly because the field may not have the focus, and then clearFocus brings no
    // focusChanged to do it.
    commitNote();
    m_field->clearFocus();
    refreshHeader();
}

void NoteEditor::focusField()
{
    m_field->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = m_field->textCursor();
    // The cursor goes to the end so that typing continues the note.
    cursor.movePosition(QTextCursor::End);
    m_field->setTextCursor(cursor);
}

void NoteEditor::focusChanged(bool focused)
{
    if (focused == m_focused)
        return;
    m_focused = focused;
    // The record of the last commit covers one stay in the field; each new focus starts without
    // one.
    if (focused)
        m_last = NoteLastCommit::nothingYet();
    else
        commitNote();
    refreshHeader();
    update();
    // Reported last, so on leaving the field the owner gets setNote, if there is something to
    // commit, before it hears that the focus is gone.
    if (m_callbacks.focusChange)
        m_callbacks.focusChange(focused);
}

void NoteEditor::refreshHeader()
{
    if (m_compact)
        return;
    // The Remove button keeps its place while hidden, so the header does not shift.
    if (m_remove) {
        // Follows the draft, not the saved note, so the button appears with the first character
        // typed.
        const bool shown = !m_text.isEmpty();
        m_remove->setEnabled(shown);
        QSizePolicy policy = m_remove->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        m_remove->setSizePolicy(policy);
        m_remove->setVisible(shown);
    }
    layoutParts();
    update();
}

QRectF NoteEditor::frameRect() const
{
    if (m_compact)
        return QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Reads the stored header parts, so these must be current. With one header row the frame
    // starts at 12 + 16 + 6 = 34, with two at 12 + 38 + 6 = 56.
    const double top = kCardInset + headerHeight(m_headerParts) + kHeaderSpacing;
    // The half-pixel inset on each side keeps the one-wide outline wholly inside the widget.
    return QRectF(kCardInset, top, width() - 2 * kCardInset, height() - top - kCardInset)
        .adjusted(0.5, 0.5, -0.5, -0.5);
}

void NoteEditor::layoutParts()
{
    const double s = scale();
    // The icon grows with the scale but never shrinks below 10: a scale of 0.8 gives 10, 1.5 gives
    // 15.
    const double iconSize = 10 * std::max(1.0, s);
    // The header first: its lines decide where the frame starts.
    const NoteHeaderParts header = headerAt(width());
    // Moving the hint to a second row changes the header's height by 22, so the parent must ask
    // for the height again.
    if (header.hintBelow != m_headerParts.hintBelow)
        updateGeometry();
    m_headerParts = header;
    const QRectF frame = frameRect();
    const double fieldLeft = frame.left() + kFrameInsetX + (m_compact ? iconSize + 6 : 0);
    const int fieldWidth = fieldWidthAt(width());
    const int fieldHeight = m_field->heightAt(fieldWidth);
    if (m_field->height() != fieldHeight) {
        m_field->setFixedHeight(fieldHeight);
        updateGeometry();
    }
    m_field->setGeometry(int(fieldLeft), int(frame.top() + kFrameInsetY), fieldWidth, fieldHeight);
    if (m_compact)
        return;
    const double titleWidth = QFontMetricsF(sectionHeaderFont(11 * s)).horizontalAdvance(shownTitle());
    // The cap follows the title when both share the first row; otherwise it starts right after the
    // icon's width. On a second row y is 12 + 16 + 6 = 34.
    double x = kCardInset + iconSize + kGroupSpacing;
    if (m_headerParts.title && !m_headerParts.hintBelow)
        x += titleWidth + kGroupSpacing;
    const int y = int(kCardInset + (m_headerParts.hintBelow ? kHeaderHeight + kHeaderSpacing : 0));
    const bool slot = m_headerParts.hint;
    // Both caps take the same place: the shortcut while the field is not focused, ↵ while it is.
    // An entry without shortcut text shows no cap.
    m_chordCap->setVisible(slot && !m_focused && !m_chordText.isEmpty());
    m_returnCap->setVisible(slot && m_focused);
    m_chordCap->setGeometry(int(x), y, m_chordCap->sizeHint().width(), int(kHeaderHeight));
    m_returnCap->setGeometry(int(x), y, m_returnCap->sizeHint().width(), int(kHeaderHeight));
    const QSize removeSize = m_remove->sizeHint();
    // Right-aligned to the card's inset and centred on the first row; a button taller than the
    // row, say 20, starts 2 above it.
    m_remove->setGeometry(int(width() - kCardInset - removeSize.width()),
        int(kCardInset + (kHeaderHeight - removeSize.height()) / 2), removeSize.width(), removeSize.height());
}

QString NoteEditor::shownTitle() const
{
    return sectionHeaderText(titleWord(), true);
}

// Works for a width that is passed in, so heightForWidth can ask about widths the editor does not
// have yet. The fonts here must match those in paintEvent, or the words would not fit as measured.
NoteHeaderParts NoteEditor::headerAt(int width) const
{
    if (m_compact)
        return {};
    const double s = scale();
    const double iconSize = 10 * std::max(1.0, s);
    const QFont wordFont = uiFont(10 * std::max(1.0, s), QFont::Medium);
    const double titleWidth = QFontMetricsF(sectionHeaderFont(11 * s)).horizontalAdvance(shownTitle());
    const double saveWidth = QFontMetricsF(wordFont).horizontalAdvance(saveWord());
    const double chordWidth = m_chordCap->sizeHint().width();
    const double returnWidth = m_returnCap->sizeHint().width();
    // The slot is sized for the wider of its two states, so taking the focus does not rearrange
    // the header. With a chord of 40, a ↵ cap of 16 and a word of 24 it needs max(40, 44) = 44
    // with the word and 40 without.
    const double slotWithWord = std::max(chordWidth, returnWidth + 4 + saveWidth);
    const double slotCaps = std::max(chordWidth, returnWidth);
    return noteHeaderParts(
        width - 2 * kCardInset, {iconSize, titleWidth, slotWithWord, slotCaps, double(m_remove->sizeHint().width())});
}

double NoteEditor::headerHeight(const NoteHeaderParts& parts)
{
    return parts.hintBelow ? 2 * kHeaderHeight + kHeaderSpacing : kHeaderHeight;
}

QSize NoteEditor::sizeHint() const
{
    return {220, heightForWidth(220)};
}

int NoteEditor::fieldWidthAt(int width) const
{
    const double iconSize = 10 * std::max(1.0, scale());
    // The frame (frameRect) less its insets, and in the compact form the quote before the field.
    const double frame = (m_compact ? width : width - 2 * kCardInset) - 1;
    // The 1 taken off above is the frame's half pixel on each side. At scale 1 a width of 220
    // leaves 195 - 20 = 175 in the full form and 219 - 20 - 16 = 183 in the compact one.
    return std::max(10, int(frame - 2 * kFrameInsetX - (m_compact ? iconSize + 6 : 0)));
}

int NoteEditor::heightForWidth(int width) const
{
    const double frameHeight = m_field->heightAt(fieldWidthAt(width)) + 2 * kFrameInsetY;
    if (m_compact)
        return int(std::ceil(frameHeight));
    // The reverse of frameRect. A field 15 tall needs a frame of 31, and with one header row 12 +
    // 16 + 6 + 31 + 12 = 77 in all.
    return int(std::ceil(kCardInset + headerHeight(headerAt(width)) + kHeaderSpacing + frameHeight + kCardInset));
}

void NoteEditor::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    const double s = env.uiScale;
    const QColor accent = env.theme.noteAccent;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_compact) {
        QColor card = env.resolve(DetailStyle::primaryText());
        card.setAlphaF(0.03);
        painter.setPen(Qt::NoPen);
        painter.setBrush(card);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
        // The header: quote, "NOTE" when it fits, "Save" after the ↵ cap while focused when it fits.
        const double iconSize = 10 * std::max(1.0, s);
        const QRectF row(kCardInset, kCardInset, width() - 2 * kCardInset, kHeaderHeight);
        drawSymbol(painter, QRectF(row.left(), row.top(), iconSize, row.height()), QStringLiteral("text.quote"),
            iconSize, accent);
        if (m_headerParts.title) {
            painter.setFont(sectionHeaderFont(11 * s));
            painter.setPen(accent);
            const double x = row.left() + iconSize + kGroupSpacing;
            // The rectangle is wider than the space left, so it does not cut the title; headerAt
            // has already decided that it fits.
            painter.drawText(
                QRectF(x, row.top(), row.width(), row.height()), Qt::AlignLeft | Qt::AlignVCenter, shownTitle());
        }
        if (m_focused && m_headerParts.word) {
            // After the ↵ cap, wherever the layout put it.
            const QRect cap = m_returnCap->geometry();
            painter.setFont(uiFont(10 * std::max(1.0, s), QFont::Medium));
            painter.setPen(accent);
            // QRect::right() is one less than the true edge, hence the 1; the 4 is the gap
            // headerAt counted before the word.
            painter.drawText(QRectF(cap.right() + 1 + 4, cap.top(), row.width(), kHeaderHeight),
                Qt::AlignLeft | Qt::AlignVCenter, saveWord());
        }
    }
    // The field's frame: the accent at 0.08 inside, a one-point line at 0.7 while active, else 0.38.
    const QRectF frame = frameRect();
    QColor fill = accent;
    fill.setAlphaF(0.08);
    QColor line = accent;
    line.setAlphaF(isActive() ? 0.7 : 0.38);
    painter.setBrush(fill);
    painter.setPen(QPen(line, 1));
    painter.drawRoundedRect(frame, 8, 8);
    if (m_compact) {
        const double iconSize = 10 * std::max(1.0, s);
        // The icon is centred in a box one text line high, so it stays beside the first line
        // however tall the note grows.
        const double lineHeight = QFontMetricsF(m_field->font()).height();
        drawSymbol(painter, QRectF(frame.left() + kFrameInsetX, frame.top() + kFrameInsetY, iconSize, lineHeight),
            QStringLiteral("text.quote"), iconSize, accent);
    }
}

void NoteEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

bool NoteEditor::event(QEvent* event)
{
    // The children are placed by hand, without a QLayout, so Qt posts this event here when one of
    // them changes its size hint. The editor places them again and passes the change on to its own
    // parent.
    if (event->type() == QEvent::LayoutRequest) {
        layoutParts();
        updateGeometry();
    }
    // A new scale changes the icon, the title and the caps, and with them which header parts fit.
    if (event->type() == EnvironmentChangeEvent::eventType())
        layoutParts();
    return QWidget::event(event);
}

} // namespace tovanel
