/*
 * Drives the detail page's content views as a user would: text editing in normal and large mode,
 * find, formatted JSON, images and colours. Most tests place a view in a shown Window, send it
 * key, mouse or input method events, and read the outcome from callbacks or the view's accessors.
 * Changes from the owner's side are made by altering an inputs struct and passing it to update.
 * Where work runs on the shared pool, the pool is drained before the main thread, so that results
 * handed over by the jobs are delivered before the checks.
 */
#include "detail/ClipPreview.h"
#include "detail/ColorPreview.h"
#include "detail/ContentEditorField.h"
#include "detail/EditableClipPreview.h"
#include "detail/EditedMarker.h"
#include "detail/EditorTextView.h"
#include "detail/ImagePreview.h"
#include "detail/LargeTextView.h"
#include "detail/model/ContentEditorRules.h"
#include "paste/OwnPasteboardWrites.h"
#include "paste/PasteService.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "platform/testing/FakeFrontmostApplication.h"
#include "platform/testing/FakeKeyStrokeSink.h"
#include "platform/testing/FakePasteboard.h"
#include "settings/ThemePalette.h"
#include "ui/controls/DetailPillButton.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"
#include "ui/images/BlobImage.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Each call makes a new id, so two entries with the same text are still different entries.
ClipboardEntry item(ClipboardContentType kind, const QString& text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    return entry;
}

// A window around a view, shown, so focus and reveal behave as on screen.
struct Window {
    // The window must stay declared before the layout, because the layout's initializer takes its
    // address and members are built in that order.
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    Window() { window.resize(480, 600); }
    // Adding the view to the layout makes the window its parent, so the window deletes it and
    // tests must not. Events run before returning so that focus, geometry and first painting are
    // settled. It can be called again to add a second view to the same window.
    template<typename View> View* show(View* view)
    {
        layout->addWidget(view);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        return view;
    }
};

// The text and readText start out equal; a test that later changes the content has to set both.
ContentEditorInputs editorInputs(const QString& text, bool editing)
{
    ContentEditorInputs inputs;
    inputs.text = text;
    inputs.readText = text;
    inputs.editing = editing;
    inputs.font = QFont(QStringLiteral("Inter"), 13);
    inputs.textColor = Qt::black;
    return inputs;
}

QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A key pressed and released on the widget.
void keyClick(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
{
    // Events sent with sendEvent arrive at once and go straight to the widget, so no event loop is
    // needed and the keyboard focus does not decide who gets them.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

void leftClick(QWidget* widget, const QPoint& point)
{
    const QPointF global = widget->mapToGlobal(QPointF(point));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(point), global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &press);
    // The button that caused the event is still the left one, but the set of buttons held is
    // empty, since after the release none is down.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(point), global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(widget, &release);
}

} // namespace

TEST(ContentViewsTests, UnchangedTextWithOddLineEndsCommitsNothingAndFindLandsOnTheSameCharacters)
{
    // A QTextDocument does not keep these characters as they are: "\r\n" becomes one block break,
    // and its plain text gives a no-break space as a space and U+2028 as a newline. A draft taken
    // from the document alone would therefore look edited, and finishing would commit a change
    // nobody made.
    const QString text = QStringLiteral("one\r\ntwo\u00A0three\u2028four");
    int commits = 0;
    EditableClipPreviewInputs inputs;
    inputs.entry = item(ClipboardContentType::Text, text);
    Window window;
    auto* preview = window.show(new EditableClipPreview(inputs, {[&](const QString&) { ++commits; }}));
    preview->beginEdit();
    QApplication::processEvents();
    EXPECT_EQ(preview->draft(), text);
    preview->finishEditing();
    EXPECT_EQ(commits, 0);

    // In the exact text "four" starts at unit 15, but in the document, where "\r\n" takes one
    // position, it starts at 14. Without that mapping the highlight would sit one character too
    // far right.
    inputs.find = DetailFindQuery {QStringLiteral("four"), HistorySearch::HighlightMatchMode::Phrase};
    preview->update(inputs);
    EditorTextView* view = preview->preview()->textEditor()->textView();
    ASSERT_EQ(view->extraSelections().size(), 1);
    EXPECT_EQ(view->extraSelections().first().cursor.selectedText(), QStringLiteral("four"));
    // The view still holds the exact text, line ends and no-break space included.
    EXPECT_EQ(view->exactText(), text);
}

TEST(ContentViewsTests, TheSameChangedDraftIsCommittedOnceAndTypedTextArrivesExactly)
{
    QStringList commits;
    EditableClipPreviewInputs inputs;
    inputs.entry = item(ClipboardContentType::Text, QStringLiteral("a\r\nb"));
    Window window;
    auto* preview = window.show(new EditableClipPreview(inputs, {[&](const QString& text) { commits.append(text); }}));
    preview->beginEdit();
    QApplication::processEvents();
    EditorTextView* view = preview->preview()->textEditor()->textView();
    QTextCursor cursor = view->textCursor();
    cursor.movePosition(QTextCursor::End);
    // The insertion goes through a cursor on the view's document, so it is a real edit. The spaces
    // at the end show that the draft is not trimmed, and the "\r\n" before "b" has to survive the
    // edit.
    cursor.insertText(QStringLiteral("  "));
    view->setTextCursor(cursor);
    EXPECT_EQ(preview->draft(), QStringLiteral("a\r\nb  "));
    // The same draft is offered three times, twice by committing and once by finishing; only the
    // first may reach the callback.
    preview->commitEdit();
    preview->commitEdit();
    preview->finishEditing();
    EXPECT_EQ(commits, QStringList {QStringLiteral("a\r\nb  ")});
}

TEST(ContentViewsTests, PreeditBlocksTheCommitChordAndReturnAddsALine)
{
    int commits = 0;
    int blurs = 0;
    Window window;
    auto* field = window.show(
        new ContentEditorField(editorInputs(QStringLiteral("ab"), true), {{}, [&] { ++commits; }, [&] { ++blurs; }}));
    QApplication::processEvents();
    EditorTextView* view = field->textView();
    view->setFocus();
    // An event with preedit text opens a composition. While it is open, Ctrl+Return belongs to the
    // input method's work, and committing then would drop or split the unfinished text.
    QInputMethodEvent preedit(QStringLiteral("ka"), {});
    QApplication::sendEvent(view, &preedit);
    keyClick(view, Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
    EXPECT_EQ(commits, 0);
    // An event with a commit string and no preedit text ends the composition, so the same chord
    // goes through right after it.
    QInputMethodEvent commitText;
    commitText.setCommitString(QStringLiteral("か"));
    QApplication::sendEvent(view, &commitText);
    keyClick(view, Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
    EXPECT_EQ(commits, 1);
    // Without Ctrl the key is plain typing; its text is "\r", but the line end that lands in the
    // text is "\n".
    keyClick(view, Qt::Key_Return, {}, QStringLiteral("\r"));
    EXPECT_TRUE(view->exactText().endsWith(QLatin1Char('\n')));

    // Ending editing from outside while focused reports one blur.
    field->update(editorInputs(view->exactText(), false));
    EXPECT_EQ(blurs, 1);
}

TEST(ContentViewsTests, DeleteToLineStartJoinsLinesAtALineStart)
{
    Window window;
    QString typed;
    auto* field = window.show(new ContentEditorField(
        editorInputs(QStringLiteral("one\ntwo"), true), {[&](const QString& text) { typed = text; }, {}, {}}));
    QApplication::processEvents();
    EditorTextView* view = field->textView();
    view->setFocus();
    QTextCursor cursor = view->textCursor();
    // Position 4 in "one\ntwo" is just before the "t". Nothing stands between the caret and the
    // start of its line, so the chord removes the line break in front, giving "onetwo".
    cursor.setPosition(4);
    view->setTextCursor(cursor);
    keyClick(view, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(typed, QStringLiteral("onetwo"));
}

TEST(ContentViewsTests, LargeTextsOpenInLargeModeWithTheThumb)
{
    const QString line = QStringLiteral("0123456789012345678901234567890123456789\n");
    // A line has 41 units, so 64001 / 41 + 1 gives 1562 lines, or 64,042 units, cut to 64,001.
    // That is one unit above the longest text that still opens in normal mode, as the 64,000 units
    // further down show.
    QString large = line.repeated(64001 / line.size() + 1).left(64001);
    ASSERT_EQ(large.size(), 64001);
    QScrollArea area;
    area.resize(500, 700);
    area.setWidgetResizable(true);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* field = new ContentEditorField(editorInputs(large, false), {});
    layout->addWidget(field);
    // The stretch takes the spare height of the column, so the field is not pulled taller than it
    // asks to be.
    layout->addStretch(1);
    area.setWidget(content);
    area.show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(field->isLargeMode());
    LargeTextView* view = field->largeView();
    EXPECT_TRUE(view->scrollState()->scrollable());
    EXPECT_LT(view->scrollState()->thumbFraction(), 0.1);
    // Few pieces laid out against more than a thousand in all means that work follows what is
    // visible and not the length of the text.
    EXPECT_LT(view->laidOutPieceCount(), 100);
    EXPECT_GT(view->pieceCount(), 1000);
    EXPECT_GE(view->resolvedHeight(), 220);
    EXPECT_EQ(view->exactText(), large);

    ContentEditorField normal(editorInputs(large.left(64000), false), {});
    EXPECT_FALSE(normal.isLargeMode());
    // The mode is fixed when the field is made.
    normal.update(editorInputs(large, false));
    EXPECT_FALSE(normal.isLargeMode());
}

// Japanese is drawn about an em a character, twice the average Latin letter: the height of the pieces not yet laid
// out is estimated near what laying them out gives, so the thumb does not jump as the text scrolls.
TEST(ContentViewsTests, ALargeJapaneseTextIsEstimatedNearItsLaidOutHeight)
{
    const QString paragraph
        = QStringLiteral("日本語の長い文章を画面の幅で折り返して表示する。").repeated(10) + QLatin1Char('\n');
    // A paragraph has 24 * 10 + 1 = 241 units, and 70000 / 241 + 1 gives 291 of them, or 70,131
    // units, which is enough for large mode.
    const QString text = paragraph.repeated(70000 / paragraph.size() + 1);
    QScrollArea area;
    area.resize(500, 700);
    area.setWidgetResizable(true);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* field = new ContentEditorField(editorInputs(text, false), {});
    layout->addWidget(field);
    layout->addStretch(1);
    area.setWidget(content);
    area.show();
    QApplication::processEvents();
    ASSERT_TRUE(field->isLargeMode());
    LargeTextView* view = field->largeView();
    // This has to be read before the loop, because asking for a range's rectangle lays out the
    // piece that holds it and replaces its estimate with the real height.
    const double estimated = view->documentHeight();
    // An empty range at each paragraph's start is enough to force its layout. The loop includes
    // text.size() because the text ends in a newline, which leaves an empty last line to lay out
    // as well.
    for (qsizetype start = 0; start <= text.size(); start += paragraph.size())
        view->rangeRect(start, 0);
    ASSERT_EQ(view->laidOutPieceCount(), view->pieceCount());
    EXPECT_NEAR(estimated / view->documentHeight(), 1.0, 0.25) << estimated << " vs " << view->documentHeight();
}

TEST(ContentViewsTests, ALongFieldLaysOutItsFirstScreenfulAndTakesItsExactHeightOnceTheRestIsLaidOut)
{
    // A long paragraph and then short lines: the height estimated from the first screenful falls far short.
    QString text = QStringLiteral("word ").repeated(1600) + QLatin1Char('\n');
    // The text stops a little above 60,000 units, below the limit for large mode, so the field
    // uses the EditorTextView that this test is about.
    for (int i = 0; text.size() < 60000; ++i)
        text += QStringLiteral("short line %1\n").arg(i);
    text += QStringLiteral("needle at the end");
    // A block's text layout has no lines until the block has been laid out, so the last block
    // tells whether layout has reached the end.
    const auto lastLineLaidOut
        = [](EditorTextView* view) { return view->document()->lastBlock().layout()->lineCount() > 0; };
    // The document's size covers the whole text only once layout is complete, so the conditions
    // below ask lastLineLaidOut first.
    const auto exactHeight = [](EditorTextView* view) {
        return int(
            std::ceil(intrinsicTextHeight(QFontMetricsF(view->font()).height(), view->document()->size().height())));
    };
    // Runs at most 300 rounds of up to about 10 ms of events and 5 ms of sleep, roughly 4.5
    // seconds when no handler runs long. The condition is asked once more at the end, so a timeout
    // returns false instead of hanging.
    const auto pumpUntil = [](const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        return done();
    };

    // Scrolling: measured and painted from its first screenful; the text edit lays the rest out between events and
    // the field then takes the exact height, which the scroll area's range follows to the last line.
    {
        QScrollArea area;
        area.resize(500, 700);
        area.setWidgetResizable(true);
        area.setVerticalScrollBarPolicy(
            Qt::ScrollBarAlwaysOff); // as the detail page's columns, with their overlay thumb
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        auto* field = new ContentEditorField(editorInputs(text, false), {});
        layout->addWidget(field);
        area.setWidget(content);
        area.show();
        QApplication::processEvents();
        EditorTextView* view = field->textView();
        // The view is already tall although its last line has no layout yet, so this height comes
        // from an estimate.
        EXPECT_GT(view->height(), 1000);
        EXPECT_FALSE(lastLineLaidOut(view)) << "the whole text was laid out to be measured";
        EXPECT_GT(view->document()->firstBlock().layout()->lineCount(), 0);
        ASSERT_TRUE(pumpUntil([&] { return lastLineLaidOut(view) && view->height() == exactHeight(view); }))
            << view->height() << " vs " << exactHeight(view);
        // The bar's maximum follows the field's height, so the scroll is made only after the exact
        // height is in place. With the estimate still in force, the maximum would stop short of
        // the last line.
        area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
        const QRectF end = view->rangeRect(TextRange {text.size() - 6, 6});
        EXPECT_TRUE(visibleRectInEnclosingArea(view).contains(end));
    }

    // Find: a match in the last line, asked for before the rest is laid out, is revealed where it really is.
    QScrollArea area;
    area.resize(500, 700);
    area.setWidgetResizable(true);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto inputs = editorInputs(text, false);
    auto* field = new ContentEditorField(inputs, {});
    layout->addWidget(field);
    area.setWidget(content);
    area.show();
    QApplication::processEvents();
    EditorTextView* view = field->textView();
    // The find below is worth testing only while the end is still an estimate; if layout were
    // already complete, the match would be found in its final place at once.
    ASSERT_FALSE(lastLineLaidOut(view));
    // The range is the last six units of the text, "he end", which lie in its final line.
    const TextRange needle {text.size() - 6, 6};
    inputs.find = DetailFindHighlight {{needle}, 0, matchHighlightColor(ColorScheme::light),
        currentMatchHighlightColor(ColorScheme::light), detailFindCurrentTextColor(), QSizeF(0, 0), 0};
    field->update(inputs);
    // All three must hold together: layout finished, the field at its exact height, and the match
    // in view. The match's rectangle moves as the height is corrected, so being visible earlier
    // would prove nothing.
    EXPECT_TRUE(pumpUntil([&] {
        return lastLineLaidOut(view) && view->height() == exactHeight(view)
            && visibleRectInEnclosingArea(view).contains(view->rangeRect(needle));
    })) << view->height()
        << " vs " << exactHeight(view);
}

// A text of megabytes is edited in place: its owner never holds the buffer the view types into (the next letter would
// copy the whole text), so the edits reach it as a copy of its own after a pause in typing, and at once, exactly as
// typed, at the commit chord. A shorter large text is handed over after each edit.
TEST(ContentViewsTests, ALongTextsEditsReachTheOwnerAsACopyOfItsOwn)
{
    // A line has 30 units, so 80,000 of them make 2,400,000, above the 2,097,152 (1 << 21)
    // asserted next.
    const QString base = QStringLiteral("a line of a text of megabytes\n").repeated(80000);
    ASSERT_GT(base.size(), qsizetype(1) << 21);
    QString handed;
    int changes = 0;
    int commits = 0;
    Window window;
    auto* field = window.show(new ContentEditorField(editorInputs(base, true),
        {[&](const QString& text) {
             handed = text;
             ++changes;
         },
            [&] { ++commits; }}));
    ASSERT_TRUE(field->isLargeMode());
    LargeTextView* view = field->largeView();
    view->setFocus();
    QApplication::processEvents();
    // Qt's key codes for letters equal their upper-case characters, so the code is made from the
    // capital while the event's text carries the small letter that is typed.
    for (const char* letter : {"x", "y"})
        keyClick(view, QChar::fromLatin1(*letter).toUpper().unicode(), {}, QString::fromLatin1(letter));
    EXPECT_EQ(view->exactText(), base + QStringLiteral("xy"));
    // No events have been run since the typing, so a delayed hand-over cannot have fired yet.
    EXPECT_EQ(changes, 0) << "handed over while typing";
    QElapsedTimer waited;
    waited.start();
    // Events run until the pause after typing has passed and the text is handed over; the 20
    // seconds are only a limit for a slow machine.
    while (changes == 0 && waited.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(handed, base + QStringLiteral("xy"));
    // QString copies share one buffer until one of them is changed, so equal text at different
    // addresses proves a deep copy.
    EXPECT_NE(handed.constData(), view->exactText().constData()) << "the owner shares the view's buffer";

    keyClick(view, Qt::Key_Z, {}, QStringLiteral("z"));
    // The letter "z" is still waiting for its pause when the chord arrives, so it has to be handed
    // over first. The two changes counted are "xy" and "xyz".
    keyClick(view, Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(handed, base + QStringLiteral("xyz")) << "the commit came before the last letter was handed over";
}

// Undo takes back what the user did in the same steps in both modes: a run of typing, or of deleting, in one step
// (as the text edit groups them); a letter typed elsewhere after moving is a step of its own. Large mode keeps the
// exact text (its "\r\n" stays) and its own history.
TEST(ContentViewsTests, UndoTakesBackTheSameStepsInBothModes)
{
    // One key press; the text is what it types and stays empty for keys that only move, delete or
    // undo.
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const Key undo {Qt::Key_Z, Qt::ControlModifier, {}};
    const auto typed = [](const char* letters) {
        QList<Key> keys;
        for (const char* c = letters; *c; ++c)
            keys.append({Qt::Key(QChar::fromLatin1(*c).toUpper().unicode()), {}, QString(QChar::fromLatin1(*c))});
        return keys;
    };
    struct Case {
        const char* name;
        QList<Key> keys;
        QString added; // what the keys leave at the end of the text
    };
    const Key left {Qt::Key_Left, {}, {}};
    const Key backspace {Qt::Key_Backspace, {}, {}};
    // In the second case "ab", Left and "c" give "acb", and one undo takes back only the "c". In
    // the third, Left puts the caret before "d", two deletions leave "ad", and one undo brings
    // back both letters.
    const Case cases[] = {
        {"a typed run", typed("yz w") + QList<Key> {undo}, QString()},
        {"typed again after a move", typed("ab") + QList<Key> {left} + typed("c") + QList<Key> {undo},
            QStringLiteral("ab")},
        {"a run of deletions", typed("abcd") + QList<Key> {left, backspace, backspace, undo}, QStringLiteral("abcd")},
    };
    // The small text has 30 units and the large one 90,000, so the same keys run once in each
    // mode.
    const QString small = QStringLiteral("x\r\n").repeated(10);
    const QString large = QStringLiteral("x\r\n").repeated(30000);
    for (const Case& c : cases) {
        for (const QString& base : {small, large}) {
            QString result;
            Window window;
            auto* field = window.show(
                new ContentEditorField(editorInputs(base, true), {[&](const QString& text) { result = text; }}));
            QApplication::processEvents();
            // Taken as a plain QWidget, because the two modes use different editor classes and the
            // keys are sent the same way to both.
            QWidget* view = field->editorWidget();
            view->setFocus();
            QApplication::processEvents();
            for (const Key& key : c.keys)
                keyClick(view, key.key, key.modifiers, key.text);
            EXPECT_EQ(result, base + c.added) << c.name << (field->isLargeMode() ? " (large)" : " (normal)");
        }
    }
}

// Large mode moves by word with Ctrl and the arrows, as a text editor does, and draws the input method's composing
// text where it is typed without putting it into the text until it is committed.
TEST(ContentViewsTests, LargeModeMovesByWordAndShowsTheComposingText)
{
    QString typed;
    // A line has 18 units, with "beta" at 6 and "gamma" at 12, so the word starts expected below
    // are 0, 6, 12, 18 and 24. The 4,000 lines make 72,000 units, enough for large mode.
    const QString large = QStringLiteral("alpha beta, gamma\n").repeated(4000);
    Window window;
    auto* field
        = window.show(new ContentEditorField(editorInputs(large, true), {[&](const QString& text) { typed = text; }}));
    QApplication::processEvents();
    LargeTextView* view = field->largeView();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QApplication::processEvents();
    // The caret is put at 0 first, because each step below starts from where the one before it
    // ended.
    keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    const struct {
        Qt::Key key;
        qsizetype position;
    } steps[] = {
        {Qt::Key_Right, 6}, // "beta"
        {Qt::Key_Right, 12}, // "gamma": punctuation and spaces are passed over
        {Qt::Key_Right, 18}, // the next line's "alpha"
        {Qt::Key_Right, 24},
        {Qt::Key_Left, 18},
        {Qt::Key_Left, 12},
        {Qt::Key_Left, 6},
    };
    for (const auto& step : steps) {
        keyClick(view, step.key, Qt::ControlModifier);
        EXPECT_EQ(view->cursorPosition(), step.position) << int(step.key);
    }
    keyClick(view, Qt::Key_End, Qt::ControlModifier);
    keyClick(view, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    // The last line ends in "gamma" and a newline, 5 + 1 units, so the start of that word is 6
    // before the end.
    EXPECT_EQ(view->cursorPosition(), large.size() - 6); // the last "gamma"
    keyClick(view, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(view->cursorPosition(), large.size()); // no word after it: the end

    // Composing: drawn, not typed; committing types it once.
    keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    const QImage before = view->viewport()->grab().toImage();
    QInputMethodEvent composing(QStringLiteral("\u306B\u307B"), {});
    QApplication::sendEvent(view, &composing);
    EXPECT_EQ(view->exactText(), large);
    EXPECT_NE(view->viewport()->grab().toImage(), before);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u65E5\u672C"));
    QApplication::sendEvent(view, &commit);
    // The committed text stands once at the caret, at the start, and nothing of the composed kana
    // is left in the text.
    EXPECT_EQ(typed, QStringLiteral("\u65E5\u672C") + large);
    EXPECT_EQ(view->exactText(), typed);
}

// In large mode a step to the next match repaints the two matches whose look changes, not the whole view.
TEST(ContentViewsTests, LargeModeStepRepaintsOnlyTheTwoMatchesThatChange)
{
    const QString line = QStringLiteral("find me here and then some more words on the line\n");
    const QString large = line.repeated(64001 / line.size() + 1);
    auto inputs = editorInputs(large, false);
    // A line has 50 units, so the three matches are the word "find" at 0, 50 and 100, at the left
    // edge of the first three lines. The first one is current.
    DetailFindHighlight find {{{0, 4}, {line.size(), 4}, {2 * line.size(), 4}}, 0,
        matchHighlightColor(ColorScheme::light), currentMatchHighlightColor(ColorScheme::light),
        detailFindCurrentTextColor(), QSizeF(0, 0), 0};
    inputs.find = find;
    Window window;
    auto* field = window.show(new ContentEditorField(inputs, {}));
    ASSERT_TRUE(field->isLargeMode());
    LargeTextView* view = field->largeView();
    QApplication::processEvents();

    // Adds up the regions of the paint events that pass through it. It returns false so that the
    // viewport still gets each event and paints as usual.
    struct PaintRecorder : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } recorder;
    // Installed after the first painting has been run, so the recorder sees only what the updates
    // below cause.
    view->viewport()->installEventFilter(&recorder);
    find.current = 1;
    find.navToken = 1;
    inputs.find = find;
    field->update(inputs);
    QApplication::processEvents();
    const QRect first = view->rangeRect(0, 4).toAlignedRect();
    const QRect second = view->rangeRect(line.size(), 4).toAlignedRect();
    EXPECT_TRUE(recorder.painted.contains(first.center()));
    EXPECT_TRUE(recorder.painted.contains(second.center()));
    // The third match looks the same before and after the step, so its place must not be painted.
    EXPECT_FALSE(recorder.painted.contains(view->rangeRect(2 * line.size(), 4).toAlignedRect().center()));
    // The matches are four letters at the left edge, so a region wider than half the viewport
    // would mean that whole lines were repainted.
    EXPECT_LT(recorder.painted.boundingRect().width(), view->viewport()->width() / 2);

    // New colours change every match's look: the whole view.
    recorder.painted = QRegion();
    find.wash = matchHighlightColor(ColorScheme::dark);
    inputs.find = find;
    field->update(inputs);
    QApplication::processEvents();
    EXPECT_EQ(recorder.painted.boundingRect(), view->viewport()->rect());
}

// Find in a text above 64,000 units runs on the pool: nothing is searched while the view updates, the counter
// changes when the matches land, steps asked for meanwhile are taken then in order, and a search overtaken by a new
// query is never shown.
TEST(ContentViewsTests, ALongTextIsSearchedOnThePoolAndStepsTakenMeanwhileApplyWhenItLands)
{
    QString text;
    for (int line = 0; text.size() <= 70'000; ++line)
        text += line % 300 == 7 ? QStringLiteral("a needle in this line\n") : QStringLiteral("only hay in this line\n");
    EditableClipPreviewInputs inputs;
    inputs.entry = item(ClipboardContentType::Text, text);
    QList<std::optional<DetailFindStatus>> statuses;
    EditableClipPreviewCallbacks callbacks;
    callbacks.findStatusChange = [&](const std::optional<DetailFindStatus>& status) { statuses.append(status); };
    Window window;
    auto* preview = window.show(new EditableClipPreview(inputs, callbacks));
    // Drops what was reported while the view was first shown, so that the list holds only reports
    // caused by the query.
    statuses.clear();

    inputs.find = {QStringLiteral("needle"), HistorySearch::HighlightMatchMode::Phrase};
    preview->update(inputs);
    EXPECT_EQ(preview->findCache().computeCount(), 0) << "searched on the GUI thread";
    EXPECT_TRUE(statuses.isEmpty());
    // Each step carries a new number and the direction 1. Both arrive before any match is known,
    // so they have to be kept and applied to the result: from match 0 to 1 and then to 2.
    for (int step = 1; step <= 2; ++step) {
        inputs.findNav = {step, 1};
        preview->update(inputs);
    }
    // The pool comes first and the main thread second: a finished job still has to hand its result
    // over, and in the other order that result could be left waiting.
    ConcurrentPool::shared().drain();
    drainMainThread();
    const qsizetype needles = text.count(QStringLiteral("needle"));
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.last(), (DetailFindStatus {needles, 2, false})) << "both steps taken from the first match";
    // One search serves the query and both steps, as stepping only moves the current match.
    EXPECT_EQ(preview->findCache().computeCount(), 1);

    // A new query before the last one lands: only the newest is shown.
    statuses.clear();
    inputs.find.text = QStringLiteral("hay");
    preview->update(inputs);
    inputs.find.text = QStringLiteral("nothing like it");
    preview->update(inputs);
    ConcurrentPool::shared().drain();
    drainMainThread();
    ASSERT_FALSE(statuses.isEmpty());
    // The whole list is compared, not just its last entry. A report for "hay", which stands in
    // 3,171 lines, would make it longer and fail.
    EXPECT_EQ(statuses, (QList<std::optional<DetailFindStatus>> {DetailFindStatus {0, std::nullopt, false}}));
}

TEST(ContentViewsTests, LargeCompactJSONShowsTheSwitchOnceTheBackgroundJobLands)
{
    // The store outlives a single view, so a result kept from another test could show the
    // formatted text too early. It is emptied again at the end for the tests that follow.
    FormattedAlternateStore::resetForTesting();
    QString json = QStringLiteral("[");
    while (json.size() < 70000)
        json += QStringLiteral("{\"key\":\"value\",\"n\":12},");
    // Each record above ends in a comma, so an empty object is needed before the bracket to keep
    // the JSON valid.
    json += QStringLiteral("{}]");
    EditableClipPreviewInputs inputs;
    inputs.entry = item(ClipboardContentType::Text, json);
    Window window;
    // The formatting job answers through the event loop, which showing the window runs: check before it can land.
    auto* preview = new EditableClipPreview(inputs, {});
    EXPECT_TRUE(preview->toggleRow()->isHidden());
    window.show(preview);
    ConcurrentPool::shared().drain();
    drainMainThread();
    EXPECT_TRUE(preview->toggleRow()->isVisible());
    EXPECT_TRUE(preview->formattedShown());
    EXPECT_EQ(preview->modeToggle()->selectedIndex(), 1);
    EXPECT_TRUE(preview->displayText().startsWith(QStringLiteral("[\n  {\n    \"key\": \"value\",")));
    // Choosing raw by hand overrides the formatted view and must give back the input unit for
    // unit, not a compacted form of the formatted text.
    preview->setUserMode(ContentViewMode::raw);
    EXPECT_EQ(preview->displayText(), json);
    FormattedAlternateStore::resetForTesting();
}

TEST(ContentViewsTests, TinyImagesAreDrawnEnlargedWithoutSmoothing)
{
    auto entry = item(ClipboardContentType::Image, QString());
    entry.pixelWidth = 16;
    entry.pixelHeight = 16;
    entry.thumbnailData = pngOf(16, 16);
    Window window;
    auto* preview = window.show(new ImagePreview(entry, {}));
    // The image may already be there after showing. If not, the loop waits for the load to finish
    // or for 5 seconds, so that an image that never arrives ends at the assertion and not in a
    // hang.
    if (!preview->image()->displayImage()) {
        QEventLoop loop;
        QObject::connect(preview->image(), &BlobImage::loadFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    ASSERT_TRUE(preview->image()->displayImage().has_value());
    // The 16 pixels are drawn at 7 times their size, 112 points, and without smoothing so that
    // they stay sharp squares.
    EXPECT_EQ(preview->displaySize(), QSizeF(112, 112));
    const QImage shown = *preview->image()->displayImage();
    EXPECT_EQ(preview->image()->imageRect(shown).size(), QSizeF(112, 112));
    EXPECT_TRUE(preview->image()->drawsWithoutSmoothing(shown));
    // Without a blob there is nothing to zoom into: no hover, and the label says so.
    EXPECT_FALSE(preview->canZoom());
    EXPECT_EQ(preview->accessibleName(), QStringLiteral("Image preview"));
}

// An image wider than the card fills it to its edges: the card's rounded corners cut the image's corners too.
TEST(ContentViewsTests, AnImageThatFillsTheCardTakesItsRoundedCorners)
{
    auto entry = item(ClipboardContentType::Image, QString());
    entry.pixelWidth = 1200;
    entry.pixelHeight = 600;
    entry.thumbnailData = pngOf(1200, 600);
    Window window;
    auto* preview = new ImagePreview(entry, {});
    // The preview is added by hand so that the stretch can follow it. The empty widget passed to
    // show afterwards is there to get the window shown and its events run.
    window.layout->addWidget(preview);
    window.layout->addStretch(1); // the card only as tall as the image
    window.show(new QWidget);
    if (!preview->image()->displayImage()) {
        QEventLoop loop;
        QObject::connect(preview->image(), &BlobImage::loadFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    ASSERT_TRUE(preview->image()->displayImage().has_value());
    ASSERT_EQ(preview->image()->geometry(), preview->rect());
    // The points below are widget coordinates used as pixels of this image, which match at a
    // device pixel ratio of 1.
    const QImage grabbed = preview->grab().toImage();
    // The limits leave room for blending at the edges, and the alpha test keeps a transparent
    // corner from passing as red.
    const auto isRed = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qAlpha(pixel) > 200; };
    const QRect card = preview->rect();
    EXPECT_TRUE(isRed(grabbed.pixel(card.center())));
    // This point is 3 in from the top but 20 along it, past the curve of the corner, so the image
    // must reach it. The points 1 in from both sides lie in the part that the curve cuts off.
    EXPECT_TRUE(isRed(grabbed.pixel(card.topLeft() + QPoint(20, 3))));
    EXPECT_TRUE(isRed(grabbed.pixel(card.bottomRight() - QPoint(3, 20))));
    EXPECT_FALSE(isRed(grabbed.pixel(card.topLeft() + QPoint(1, 1))));
    EXPECT_FALSE(isRed(grabbed.pixel(card.bottomRight() - QPoint(1, 1))));
}

TEST(ContentViewsTests, ZoomableImagesHintOnHoverAndAskForTheZoom)
{
    auto entry = item(ClipboardContentType::Image, QString());
    // A blob's name is enough to make the preview zoomable; the test does not wait for an image to
    // load.
    entry.blobFilename = QStringLiteral("missing.png");
    entry.ocrText = QStringLiteral("hello");
    int zooms = 0;
    Window window;
    auto* preview = window.show(new ImagePreview(entry, [&] { ++zooms; }));
    EXPECT_EQ(preview->accessibleName(),
        QStringLiteral("Image preview, recognized text available. Click or press Space to zoom."));
    preview->hoverReported(true);
    EXPECT_TRUE(preview->zoomHovering());
    leftClick(preview, preview->rect().center());
    EXPECT_EQ(zooms, 1);
    // Screen readers press it as a button; its parts are not read.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(preview);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    // With no children, a screen reader meets one button and does not walk into the image and the
    // hint inside it.
    EXPECT_EQ(accessible->childCount(), 0);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // The accessible press has to end in the same callback as the click, which brings the count to
    // 2.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(zooms, 2);
}

TEST(ContentViewsTests, ColourRowCopiesThroughTheOwnWrite)
{
    FakePasteboard pasteboard;
    tovanel::testing::FakeKeyStrokeSink keys;
    FakeFrontmostApplication frontmost;
    PasteService service(pasteboard, keys, frontmost);
    int ownWrites = 0;
    // The copy runs from the view's callback through OwnPasteboardWrites to the fake pasteboard,
    // and the counter shows that the write was reported as the app's own. These objects hold
    // references to each other, so they are declared in order of use, before the window.
    OwnPasteboardWrites writes(pasteboard, service, [&] { ++ownWrites; });

    ClipPreviewInputs inputs;
    inputs.entry = item(ClipboardContentType::Color, QStringLiteral(" #1a2b3c "));
    ClipPreviewCallbacks callbacks;
    callbacks.pasteboardWriteString = [&](const QString& text) { writes.writeString(text); };
    Window window;
    auto* preview = window.show(new ClipPreview(inputs, callbacks));
    ColorPreview* colour = preview->colorPreview();
    ASSERT_NE(colour, nullptr);
    // The text is trimmed and put in capitals. The bytes 1A, 2B and 3C are 26, 43 and 60; with 60
    // as the largest and 26 as the smallest, lightness is 86 / 510, about 17%, saturation 34 / 86,
    // about 40%, and hue 60 * (4 - 17 / 34) = 210.
    EXPECT_EQ(colour->rowValues(),
        (QStringList {
            QStringLiteral("#1A2B3C"), QStringLiteral("rgb(26, 43, 60)"), QStringLiteral("hsl(210, 40%, 17%)")}));
    // Buttons follow the order of the rows, so index 1 copies the rgb value.
    colour->copyButtons()[1]->click();
    EXPECT_EQ(pasteboard.string(), QStringLiteral("rgb(26, 43, 60)"));
    EXPECT_EQ(ownWrites, 1);

    // Editing the hex row hides only its own copy button.
    inputs.editing = true;
    inputs.draft = inputs.entry.text;
    preview->update(inputs);
    EXPECT_FALSE(colour->copyButtons()[0]->isEnabled());
    EXPECT_TRUE(colour->copyButtons()[1]->isEnabled());
    EXPECT_TRUE(colour->hexEditor()->textView()->isReadOnly() == false);
}

TEST(ContentViewsTests, FindStepsWrapAndLeavingForTheFindFieldKeepsEditing)
{
    EditableClipPreviewInputs inputs;
    inputs.entry = item(ClipboardContentType::Text, QStringLiteral("ab ab ab"));
    std::optional<DetailFindStatus> status;
    bool findFieldFocused = true;
    EditableClipPreviewCallbacks callbacks;
    callbacks.commitEdit = [](const QString&) {};
    callbacks.findStatusChange = [&](const std::optional<DetailFindStatus>& value) { status = value; };
    callbacks.isFindFieldFocused = [&] { return findFieldFocused; };
    Window window;
    auto* preview = window.show(new EditableClipPreview(inputs, callbacks));
    inputs.find = DetailFindQuery {QStringLiteral("ab"), HistorySearch::HighlightMatchMode::Phrase};
    preview->update(inputs);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status, (DetailFindStatus {3, 0, false}));
    inputs.findNav = {1, 1};
    preview->update(inputs);
    EXPECT_EQ(status->current, 1);
    // From match 1 a step back gives 0, and the next step back wraps round to the last match, 2.
    inputs.findNav = {2, -1};
    preview->update(inputs);
    inputs.findNav = {3, -1};
    preview->update(inputs);
    EXPECT_EQ(status->current, 2);

    preview->beginEdit();
    // Focus has gone to the find field, so the blur must not end the edit. Events are run before
    // the check because an end put off to the event loop would otherwise go unseen.
    preview->handleEditorBlur();
    QApplication::processEvents();
    EXPECT_TRUE(preview->isEditing());
    findFieldFocused = false;
    preview->handleEditorBlur();
    QApplication::processEvents();
    EXPECT_FALSE(preview->isEditing());

    // An image never reports a find status.
    EditableClipPreviewInputs image;
    image.entry = item(ClipboardContentType::Image, QString());
    image.find = inputs.find;
    auto* imagePreview = window.show(new EditableClipPreview(image, callbacks));
    // The image is given the same query as the text, so the missing status comes from the kind of
    // entry and not from an empty query.
    EXPECT_EQ(imagePreview->findStatus(), std::nullopt);
    EXPECT_FALSE(imagePreview->editBar()->isVisible());
}

TEST(ContentViewsTests, EditBarMarkerAndClosingTheFindBarRefocuses)
{
    EditableClipPreviewInputs inputs;
    inputs.entry = item(ClipboardContentType::Code, QStringLiteral("let x = 1"));
    // The edit is set 120 seconds before the current time, which the marker shows as "2m".
    inputs.entry.editedAt = Timestamp::fromDateTime(QDateTime::currentDateTime().addSecs(-120));
    EditableClipPreviewCallbacks callbacks;
    callbacks.commitEdit = [](const QString&) {};
    Window window;
    auto* preview = window.show(new EditableClipPreview(inputs, callbacks));
    EXPECT_TRUE(preview->editButton()->isVisible());
    EXPECT_TRUE(preview->editedMarker()->isVisible());
    EXPECT_EQ(preview->editedMarker()->text(), QStringLiteral("Edited 2m"));
    // A size other than zero stands for an open find bar covering part of the view. When it
    // returns to zero during an edit, the token goes up, which is the signal to give the editor
    // its focus back.
    inputs.findOcclusion = QSizeF(260, 30);
    preview->update(inputs);
    preview->beginEdit();
    // While editing, the Done button takes over and the edited marker is hidden.
    EXPECT_TRUE(preview->doneButton()->isVisible());
    EXPECT_FALSE(preview->editedMarker()->isVisible());
    inputs.findOcclusion = QSizeF(0, 0);
    preview->update(inputs);
    EXPECT_EQ(preview->findRefocusToken(), 1);
}

TEST(ContentViewsTests, MovingTheCurrentMatchRepaintsOnlyItAndRangesPastTheEndPaintNothing)
{
    auto inputs = editorInputs(QStringLiteral("ab ab ab"), false);
    DetailFindHighlight find {{{0, 2}, {3, 2}, {6, 2}}, 0, matchHighlightColor(ColorScheme::light),
        currentMatchHighlightColor(ColorScheme::light), detailFindCurrentTextColor(), QSizeF(0, 0), 0};
    inputs.find = find;
    Window window;
    auto* field = window.show(new ContentEditorField(inputs, {}));
    EditorTextView* view = field->textView();
    // Showing the field has already painted the highlights, so the counts below are compared with
    // this one and not with zero.
    const int fullBefore = view->fullHighlightPaints();
    find.current = 1;
    find.navToken = 1;
    inputs.find = find;
    field->update(inputs);
    EXPECT_EQ(view->fullHighlightPaints(), fullBefore);
    EXPECT_EQ(view->currentOnlyHighlightPaints(), 1);
    // The selections stand in the order of the matches, so index 1 is the new current match and
    // index 0 has gone back to the ordinary wash.
    EXPECT_EQ(view->extraSelections()[1].format.background().color(), find.currentFill);
    EXPECT_EQ(view->extraSelections()[0].format.background().color(), find.wash);
    find.wash = matchHighlightColor(ColorScheme::dark);
    inputs.find = find;
    field->update(inputs);
    // A new wash changes the look of the matches that are not current, so repainting the current
    // one alone is not enough.
    EXPECT_EQ(view->fullHighlightPaints(), fullBefore + 1);

    // A shorter text: the range past its end is kept in place but selects nothing.
    inputs.readText = QStringLiteral("ab ab");
    inputs.text = inputs.readText;
    field->update(inputs);
    // "ab ab" has 5 units, so the range starting at 6 lies past the end. It stays as an empty
    // selection because dropping it would break the match between selection and match indexes, on
    // which moving the current match relies.
    ASSERT_EQ(view->extraSelections().size(), 3);
    EXPECT_FALSE(view->extraSelections()[2].cursor.hasSelection());
    EXPECT_TRUE(view->extraSelections()[1].cursor.hasSelection());
}
