#include "RootViewTestSupport.h"

#include <QInputMethodEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

class SearchCompositionTest : public RootViewFixture { };

// The query follows the field's text with the input method's text at the field's cursor, wherever the cursor
// stands; the composition's end leaves no composition query and gives the keys back.
TEST_F(SearchCompositionTest, ThePreeditJoinsTheFieldsTextAtItsCursor)
{
    struct Case {
        const char* name;
        const char* text;
        int cursor;
        const char* preedit;
        const char* query; // null: no composition query
    };
    const Case cases[] = {
        {"at the end", "ab", 2, "に", "abに"},
        {"in the middle", "abcd", 2, "に", "abにcd"},
        {"at the start", "abcd", 0, "にほ", "にほabcd"},
        {"ended", "abcd", 2, "", nullptr},
    };
    settings.setSearchWhileConverting(true);
    show();
    QLineEdit* field = root->searchField();
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        field->setText(QString::fromUtf8(testCase.text));
        field->setCursorPosition(testCase.cursor);
        drainMainThread();
        QInputMethodEvent event(QString::fromUtf8(testCase.preedit), {});
        QApplication::sendEvent(field, &event);
        drainMainThread();
        const std::optional<QString>& query = model->search().compositionQuery();
        EXPECT_EQ(query.value_or(QStringLiteral("(none)")),
            testCase.query ? QString::fromUtf8(testCase.query) : QStringLiteral("(none)"));
        EXPECT_EQ(root->keyState().isComposing, testCase.query != nullptr);
    }
}

} // namespace
} // namespace tovanel::testing
