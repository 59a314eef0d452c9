/*
 * Shows a recognised-text panel, works its buttons and editor, and checks what it hands back
 * through its callbacks. The callbacks append to one shared record, so a repeated commit shows as
 * an extra entry instead of overwriting the first. One test follows a correction from edit to
 * commit; the other starts without text, then supplies it through an update and steps the find.
 */
#include "detail/ContentEditorField.h"
#include "detail/RecognizedTextPanel.h"
#include "ui/controls/DetailPillButton.h"
#include "ui/controls/SecondaryActionButton.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// The callbacks hold this by reference, so each test declares it before the panel and it is
// destroyed after it.
struct Recorded {
    QStringList commits;
    QStringList drafts;
    int recognitions = 0;
    QList<std::optional<DetailFindStatus>> statuses;
};

RecognizedTextPanelCallbacks recording(Recorded& out)
{
    RecognizedTextPanelCallbacks callbacks;
    callbacks.updateOCR = [&out](const QString& text) { out.commits.append(text); };
    callbacks.recognize = [&out] { ++out.recognitions; };
    callbacks.draftChange = [&out](const QString& text) { out.drafts.append(text); };
    callbacks.findStatusChange = [&out](const std::optional<DetailFindStatus>& status) { out.statuses.append(status); };
    return callbacks;
}

// Passing nullopt leaves the entry's recognised text untouched, which is how a test asks for an
// image not yet read.
RecognizedTextPanelInputs imageWith(std::optional<QString> ocr)
{
    RecognizedTextPanelInputs inputs;
    inputs.entry.kind = ClipboardContentType::Image;
    if (ocr)
        inputs.entry.ocrText = *ocr;
    inputs.entry.ocrConfidence = OCRConfidence::Med;
    return inputs;
}

// Inserting through a cursor changes the document as typing does. A failed ASSERT leaves only this
// helper; the calling test carries on.
void typeInto(RecognizedTextPanel& panel, const QString& text)
{
    auto* edit = qobject_cast<QTextEdit*>(panel.editor()->editorWidget());
    ASSERT_NE(edit, nullptr);
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    QApplication::processEvents();
}

TEST(RecognizedTextPanel, CommitsOnceAfterAChangeAndOnRemoval)
{
    Recorded out;
    RecognizedTextPanel panel(imageWith(QStringLiteral("Helo")), recording(out));
    panel.show();
    QApplication::processEvents();
    EXPECT_EQ(panel.state(), RecognizedTextState::showing);
    EXPECT_TRUE(panel.editButton()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.doneButton()->isVisibleTo(&panel));

    panel.editButton()->click();
    ASSERT_EQ(panel.state(), RecognizedTextState::editing);
    EXPECT_TRUE(panel.doneButton()->isVisibleTo(&panel));
    typeInto(panel, QStringLiteral("!"));
    EXPECT_EQ(out.drafts.last(), "Helo!");
    panel.doneButton()->click();
    // Done has already handed over "Helo!", so this second finish must not add another commit.
    panel.finishEditing();
    EXPECT_EQ(out.commits, QStringList {"Helo!"});

    // Leaving while editing commits the change once; a finish with the same draft later adds nothing.
    panel.beginEdit();
    typeInto(panel, QStringLiteral("?"));
    panel.commitIfChanged();
    panel.commitIfChanged();
    // Committing does not end the edit, so the finish below still runs with a draft that was
    // already handed over.
    EXPECT_TRUE(panel.isEditing());
    panel.finishEditing();
    EXPECT_EQ(out.commits, (QStringList {"Helo!", "Helo?"}));
}

TEST(RecognizedTextPanel, WithoutTextOffersRecognitionAndFindsOnlyWhileReading)
{
    Recorded out;
    RecognizedTextPanel panel(imageWith(std::nullopt), recording(out));
    panel.show();
    QApplication::processEvents();
    EXPECT_EQ(panel.state(), RecognizedTextState::empty);
    ASSERT_TRUE(panel.recognizeButton()->isVisibleTo(&panel));
    panel.recognizeButton()->click();
    EXPECT_EQ(out.recognitions, 1);
    panel.beginEdit();
    EXPECT_FALSE(panel.isEditing()) << "nothing to correct yet";

    // The recognised text arrives with the item; find searches it and steps with wrap-around.
    RecognizedTextPanelInputs inputs = imageWith(QStringLiteral("one two one two one"));
    inputs.find = {QStringLiteral("one"), HistorySearch::HighlightMatchMode::Phrase};
    panel.update(inputs);
    // Three occurrences, the first one current (index 0), and no overflow.
    EXPECT_EQ(out.statuses.last(), (DetailFindStatus {3, 0, false}));
    inputs.findNav = {1, -1};
    panel.update(inputs);
    // Stepping by -1 from index 0 wraps to the last of three matches, index 2.
    EXPECT_EQ(out.statuses.last(), (DetailFindStatus {3, 2, false}));
    panel.beginEdit();
    EXPECT_EQ(out.statuses.last(), std::nullopt) << "no find while editing";
}

} // namespace
} // namespace tovanel
