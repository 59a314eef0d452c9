#include "detail/model/RecognizedTextEditing.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

ClipboardEntry image(std::optional<QString> ocr)
{
    ClipboardEntry entry;
    entry.kind = ClipboardContentType::Image;
    if (ocr)
        entry.ocrText = *ocr;
    return entry;
}

} // namespace

TEST(RecognizedTextEditingTests, StatesAndBeginNeedText)
{
    RecognizedTextEditing editing;
    EXPECT_EQ(editing.state(image(std::nullopt)), RecognizedTextState::empty);
    EXPECT_EQ(editing.state(image(QString())), RecognizedTextState::empty);
    EXPECT_EQ(editing.state(image(QStringLiteral(" "))), RecognizedTextState::showing);
    EXPECT_FALSE(editing.begin(image(QString())));
    EXPECT_FALSE(editing.editing());
    ASSERT_TRUE(editing.begin(image(QStringLiteral("Helo"))));
    EXPECT_EQ(editing.draft(), "Helo");
    EXPECT_EQ(editing.state(image(QStringLiteral("Helo"))), RecognizedTextState::editing);
    EXPECT_FALSE(editing.begin(image(QStringLiteral("Helo")))); // already editing
}

TEST(RecognizedTextEditingTests, CommitsOncePerChangeAndNeverTheUnchangedText)
{
    const ClipboardEntry item = image(QStringLiteral("Helo"));
    RecognizedTextEditing editing;
    ASSERT_TRUE(editing.begin(item));
    EXPECT_EQ(editing.finish(item), std::nullopt); // unchanged: nothing

    ASSERT_TRUE(editing.begin(item));
    EXPECT_TRUE(editing.setDraft(QStringLiteral("Hello")));
    // The page leaving commits and leaves editing on; a later finish with the same draft commits nothing more.
    EXPECT_EQ(editing.commitIfChanged(item), QStringLiteral("Hello"));
    EXPECT_TRUE(editing.editing());
    EXPECT_EQ(editing.finish(item), std::nullopt);
    EXPECT_FALSE(editing.editing());
    EXPECT_EQ(editing.finish(item), std::nullopt);

    // Clearing everything commits the empty text, exactly as typed.
    ASSERT_TRUE(editing.begin(item));
    editing.setDraft(QString());
    EXPECT_EQ(editing.finish(item), QString());
    // Not editing: no draft report, no commit.
    EXPECT_FALSE(editing.setDraft(QStringLiteral("x")));
    EXPECT_EQ(editing.commitIfChanged(item), std::nullopt);
}
