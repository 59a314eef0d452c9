/*
 * Drives an inline note field with synthesized key events and focus changes, and checks what it
 * reports back through its callbacks. The tests of typing, committing and bound text share Host,
 * which records the callbacks and gives focus a second widget to move to. They focus the field
 * before anything else, because a commit on leaving needs focus to lose. The focus-retry and width
 * tests use a bare field that is never shown.
 */
#include "popup/views/list/InlineNoteField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

void keyClick(QWidget* widget, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

void keyClicks(QWidget* widget, const QString& text)
{
    // Qt's letter key codes run in order from Key_A: 'h' becomes 'H', 7 past 'A', so Key_H is sent
    // while the text stays lowercase.
    for (const QChar c : text)
        keyClick(widget, Qt::Key_A + (c.toUpper().unicode() - 'A'), QString(c));
}

struct Host {
    QWidget window;
    // The window must be declared first: both initializers take its address, and as parent it
    // deletes both widgets.
    InlineNoteField* field = new InlineNoteField(&window);
    QLineEdit* other = new QLineEdit(&window);
    QStringList edits;
    int commits = 0;

    Host()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        field->onTextEdited = [this](const QString& text) { edits << text; };
        field->onCommit = [this] { ++commits; };
    }
    void showAndFocus()
    {
        window.show();
        window.activateWindow();
        field->requestFocus();
        // Focus may arrive only once events are processed, so this polls for up to 20 rounds and
        // stops early when it has it.
        for (int i = 0; i < 20 && !field->hasFocus(); ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());
    }
};

} // namespace

TEST(InlineNoteFieldTest, WritesEveryKeystrokeAndCommitsOnReturnOnce)
{
    Host host;
    host.showAndFocus();
    keyClicks(host.field, QStringLiteral("hi"));
    // Each callback carries the whole text so far, not the character just typed.
    EXPECT_EQ(host.edits, (QStringList {QStringLiteral("h"), QStringLiteral("hi")}));
    keyClick(host.field, Qt::Key_Return);
    EXPECT_EQ(host.commits, 1);
    // The row ends the edit and the field loses focus: no second commit for the same edit.
    host.other->setFocus();
    EXPECT_EQ(host.commits, 1);
}

TEST(InlineNoteFieldTest, CommitsWhenFocusMovesAwayAndNoKeyCancels)
{
    Host host;
    host.showAndFocus();
    keyClicks(host.field, QStringLiteral("note"));
    keyClick(host.field, Qt::Key_Escape);
    EXPECT_EQ(host.field->text(), QStringLiteral("note"));
    EXPECT_EQ(host.commits, 0);
    host.other->setFocus();
    EXPECT_EQ(host.commits, 1);
}

TEST(InlineNoteFieldTest, BoundTextIsWrittenOnlyWhenItDiffers)
{
    Host host;
    host.showAndFocus();
    host.field->setBoundText(QStringLiteral("abc"));
    // Rewriting the text would send the cursor to the end, 3, so a cursor still at 1 proves the
    // equal write was skipped.
    host.field->setCursorPosition(1);
    host.field->setBoundText(QStringLiteral("abc"));
    EXPECT_EQ(host.field->cursorPosition(), 1);
    host.field->setBoundText(QStringLiteral("abcd"));
    EXPECT_EQ(host.field->text(), QStringLiteral("abcd"));
    EXPECT_TRUE(host.edits.isEmpty()); // outside writes are not echoed back
}

TEST(InlineNoteFieldTest, FocusAttemptsStopAfterNine)
{
    InlineNoteField field; // never shown
    field.requestFocus();
    // Twenty rounds outlast the nine attempts, so the count shows the field's own limit rather
    // than the loop running out.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(field.focusAttemptsForTesting(), 9);
    EXPECT_FALSE(field.hasFocus());
}

TEST(InlineNoteFieldTest, WidthFollowsTextOrPlaceholder)
{
    InlineNoteField field;
    const double placeholder = field.fittingWidth();
    EXPECT_GE(placeholder, 44);
    EXPECT_LE(placeholder, 150);
    field.setText(QString(200, u'w'));
    EXPECT_EQ(field.fittingWidth(), 150);
    EXPECT_EQ(field.fittingWidth(100.0), 100);
    EXPECT_EQ(field.placeholderText(), QStringLiteral("Add note…"));
}
