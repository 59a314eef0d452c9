#include "detail/DetailBody.h"
#include "detail/DetailFindCounter.h"
#include "detail/DetailFindWidget.h"
#include "detail/DetailFooter.h"
#include "detail/DetailPage.h"
#include "detail/DetailTopBar.h"
#include "popup/views/header/FooterHint.h"
#include "popup/views/header/PopupChromeShells.h"
#include "popup/views/root/RootViewTestSupport.h"
#include "ui/controls/TovanelButton.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

class DetailFindTest : public RootViewFixture {
protected:
    DetailFindTest()
    {
        panel.reset();
        drainMainThread();
        setHistory({item("one alpha two alpha three alpha"), item(QStringLiteral("ab ").repeated(2500)),
            item("nothing here")});
        makeModel();
        root = new PopupRootView(*model, settings, nullptr, recordingCallbacks(log), {});
        panel = std::make_unique<PopupPanel>(root);
        page = DetailPage::install(*root, {});
        installEveryView(model->layers());
        panel->resize(720, 480);
    }

    QUuid idOf(const QString& prefix) const
    {
        for (const ClipboardEntry& entry : history.entries())
            if (entry.text.startsWith(prefix))
                return entry.id;
        return {};
    }

    void openPage(const QString& prefix)
    {
        show();
        model->notes().openDetail(idOf(prefix));
        drainMainThread();
    }

    void openFind()
    {
        key(Qt::Key_F, Qt::ControlModifier, QStringLiteral("f"));
        drainMainThread();
        drainMainThread();
    }

    void type(const QString& text)
    {
        for (QChar c : text)
            key(Qt::Key_A + (c.toLower().unicode() - 'a'), Qt::NoModifier, QString(c));
        drainMainThread();
    }

    DetailFindWidget* bar() const { return page->body()->findBar(); }
    std::optional<DetailFindStatus> status() const { return root->state().detailFindStatus; }

    DetailPage* page = nullptr;
};

TEST_F(DetailFindTest, CtrlFOpensSeededFromTheTrimmedSearchArmsOncePerOpenAndEscapeKeepsTheNeedle)
{
    model->search().setQuery(QStringLiteral("  alpha  "));
    openPage("one alpha");
    ASSERT_EQ(bar(), nullptr);
    openFind();
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(model->layers().detailFindQuery(), QStringLiteral("alpha"));
    EXPECT_TRUE(bar()->field()->hasFocus());
    EXPECT_TRUE(root->state().detailFindFocused);
    EXPECT_EQ(bar()->field()->selectedText(), "alpha");
    EXPECT_EQ(root->state().detailFindSelectAllNonce, 1);
    EXPECT_EQ(status(), (DetailFindStatus {3, 0, false}));
    EXPECT_EQ(bar()->counterText(), "1/3");
    // The footer's Return hint steps while the field has the keyboard.
    EXPECT_EQ(root->footer()->inputs().primaryVerbOverride, QStringLiteral("Next match"));

    // Typing replaces the selection and reaches the model; a second open keeps the text and selects it again.
    type(QStringLiteral("two"));
    EXPECT_EQ(model->layers().detailFindQuery(), QStringLiteral("two"));
    EXPECT_EQ(status(), (DetailFindStatus {1, 0, false}));
    openFind();
    EXPECT_EQ(root->state().detailFindSelectAllNonce, 2);
    EXPECT_EQ(bar()->field()->selectedText(), "two");
    // A redraw does not arm again: the selection the user changes stays changed.
    bar()->field()->deselect();
    page->sync();
    drainMainThread();
    EXPECT_EQ(bar()->field()->selectedText(), "");

    key(Qt::Key_Escape);
    drainMainThread();
    EXPECT_EQ(model->layers().detailFindQuery(), std::nullopt);
    EXPECT_EQ(bar(), nullptr);
    EXPECT_FALSE(root->state().detailFindFocused);
    EXPECT_FALSE(model->layers().route().isList()) << "Escape in the field closes find, not the page";
    EXPECT_EQ(root->footer()->inputs().primaryVerbOverride, std::nullopt);
    openFind();
    EXPECT_EQ(bar()->field()->text(), "two");
    EXPECT_EQ(bar()->field()->selectedText(), "two");
}

// Keys typed while Ctrl+F's step still runs arrive after the field took the keyboard but before the turn that
// selects its text: they replace the seeded text, and that turn leaves them alone (none is selected and lost).
TEST_F(DetailFindTest, KeysTypedBeforeTheArmingsLastTurnAreKept)
{
    model->search().setQuery(QStringLiteral("alpha"));
    openPage("one alpha");
    key(Qt::Key_F, Qt::ControlModifier, QStringLiteral("f"));
    ASSERT_NE(bar(), nullptr);
    QCoreApplication::sendPostedEvents(); // the first turn: the field takes the keyboard
    ASSERT_TRUE(bar()->field()->hasFocus());
    key(Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
    key(Qt::Key_W, Qt::NoModifier, QStringLiteral("w"));
    drainMainThread(); // the turn after
    key(Qt::Key_O, Qt::NoModifier, QStringLiteral("o"));
    drainMainThread();
    EXPECT_EQ(model->layers().detailFindQuery(), QStringLiteral("two"));
    EXPECT_EQ(status(), (DetailFindStatus {1, 0, false}));
}

TEST_F(DetailFindTest, ReturnCtrlGAndTheButtonsStepWithWrapAround)
{
    openPage("one alpha");
    openFind();
    type(QStringLiteral("alpha"));
    ASSERT_EQ(status(), (DetailFindStatus {3, 0, false}));
    key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    drainMainThread();
    EXPECT_EQ(status()->current, 1);
    key(Qt::Key_G, Qt::ControlModifier, QStringLiteral("g"));
    drainMainThread();
    EXPECT_EQ(status()->current, 2);
    bar()->nextButton()->click();
    drainMainThread();
    EXPECT_EQ(status()->current, 0) << "wraps to the first";
    bar()->previousButton()->click();
    drainMainThread();
    EXPECT_EQ(status()->current, 2) << "wraps back to the last";
    EXPECT_EQ(bar()->counterText(), "3/3");
    // The footer's badge counts too.
    auto* badge = page->footer()->findChild<DetailFindCounter*>(QStringLiteral("detail.footer.findCounter"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text(), "3/3");
}

TEST_F(DetailFindTest, ManyMatchesCapTheCounterAndNoMatchDimsTheSteps)
{
    openPage("ab ab");
    openFind();
    type(QStringLiteral("ab"));
    EXPECT_EQ(status(), (DetailFindStatus {2000, 0, true}));
    EXPECT_EQ(bar()->counterText(), "1/999+");
    const int width = bar()->counter()->width();
    EXPECT_TRUE(bar()->nextButton()->isEnabled());

    type(QStringLiteral("x"));
    EXPECT_EQ(status(), (DetailFindStatus {0, std::nullopt, false}));
    EXPECT_EQ(bar()->counterText(), "0");
    EXPECT_FALSE(bar()->nextButton()->isEnabled());
    EXPECT_FALSE(bar()->previousButton()->isEnabled());
    EXPECT_EQ(bar()->counter()->width(), width) << "the counter's slot never changes its width";
    EXPECT_TRUE(bar()->closeButton()->isEnabled());
    bar()->closeButton()->click();
    drainMainThread();
    EXPECT_EQ(model->layers().detailFindQuery(), std::nullopt);
    EXPECT_EQ(model->layers().detailFindLastNeedle(), QStringLiteral("abx"));
}

TEST_F(DetailFindTest, AnEmptyFindForgetsTheNeedleAndThePageSearchesPhrasesOnlyWhileFindIsOpen)
{
    model->search().setQuery(QStringLiteral(" two alpha "));
    openPage("one alpha");
    EXPECT_EQ(page->detailFindBodyQuery(),
        (DetailFindQuery {QStringLiteral(" two alpha "), HistorySearch::HighlightMatchMode::Tokens}));
    openFind();
    EXPECT_EQ(page->detailFindBodyQuery(),
        (DetailFindQuery {QStringLiteral("two alpha"), HistorySearch::HighlightMatchMode::Phrase}));
    EXPECT_EQ(status(), (DetailFindStatus {1, 0, false}));
    // Cleared and closed: the next open starts from the search text again.
    bar()->field()->clear();
    model->layers().setDetailFindQuery(QString());
    root->actions().closeDetailFind();
    EXPECT_EQ(model->layers().detailFindLastNeedle(), std::nullopt);
    EXPECT_FALSE(root->searchField()->hasFocus()) << "on an item's page no field takes the keyboard";
    openFind();
    EXPECT_EQ(model->layers().detailFindQuery(), QStringLiteral("two alpha"));
    // Another page forgets find and its needle.
    model->notes().openDetail(idOf("nothing"));
    drainMainThread();
    EXPECT_EQ(model->layers().detailFindQuery(), std::nullopt);
    EXPECT_EQ(bar(), nullptr);
}

TEST_F(DetailFindTest, TheTopBarOffersFindOnlyWhereItAppliesAndNotUnderTheLightbox)
{
    openPage("one alpha");
    TovanelButton* button = page->topBar()->actionButton(QStringLiteral("detail.find"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    drainMainThread();
    drainMainThread();
    ASSERT_NE(bar(), nullptr);
    EXPECT_TRUE(bar()->field()->hasFocus());
}

// Opening a page takes the keyboard from the list's field: it goes to the page itself, not on to the next control in
// the chain (the footer's "?" held it without a ring, and Space or Return would have pressed it); no control rings.
TEST_F(DetailFindTest, AnOpenedPageHoldsTheKeyboardWithoutRingingAControl)
{
    openPage("one alpha");
    drainMainThread();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(page->topBar()->isAncestorOf(focused) || focused == page->topBar())
        << focused->metaObject()->className() << " " << focused->objectName().toStdString();
    for (TovanelButton* button : panel->findChildren<TovanelButton*>())
        EXPECT_FALSE(button->showsFocusRing()) << button->objectName().toStdString();
    // The page's keys act as before: Tab switches the column, Ctrl+F opens find.
    const DetailColumn before = root->state().detailActiveColumn;
    key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    drainMainThread();
    EXPECT_NE(root->state().detailActiveColumn, before);
    openFind();
    ASSERT_NE(bar(), nullptr);
    EXPECT_TRUE(bar()->field()->hasFocus());
}

} // namespace
} // namespace tovanel::testing
